#pragma once

// The minister named on a baptism record. Not the parish's clergy record
// (sarvel::Priest), hence its own namespace.

#include <QString>
#include <optional>

namespace sarvel::baptisms {

class Priest {
 public:
  Priest() = default;
  Priest(std::optional<QString> title, QString firstName, QString lastName)
      : title_(std::move(title)), firstName_(std::move(firstName)), lastName_(std::move(lastName)) {}
  virtual ~Priest() = default;

  const std::optional<QString> &title() const { return title_; }
  const QString &firstName() const { return firstName_; }
  const QString &lastName() const { return lastName_; }
  // First and last name joined by one space, untrimmed and without the title.
  QString fullName() const { return firstName_ + QLatin1Char(' ') + lastName_; }

  // Equal when of the same class with equal fields.
  friend bool operator==(const Priest &a, const Priest &b);
  bool sameFields(const Priest &o) const {
    return title_ == o.title_ && firstName_ == o.firstName_ && lastName_ == o.lastName_;
  }

 private:
  std::optional<QString> title_;
  QString firstName_;
  QString lastName_;
};

size_t qHash(const Priest &p, size_t seed = 0);

}  // namespace sarvel::baptisms
