/*
 * Keeps one sponsor's name, age, religion and address as a value filled by the constructor,
 * without setters: a change means building a new object, as the form notifier's applyGodparent
 * does.
 */
#pragma once

// The godfather or the godmother on a baptism record.

#include <QString>
#include <optional>

namespace sarvel {

class Godparent {
 public:
  Godparent() = default;
  Godparent(QString firstName, QString lastName, std::optional<int> age, QString religion, QString address)
      : firstName_(std::move(firstName)),
        lastName_(std::move(lastName)),
        age_(age),
        religion_(std::move(religion)),
        address_(std::move(address)) {}
  virtual ~Godparent() = default;

  const QString &firstName() const { return firstName_; }
  const QString &lastName() const { return lastName_; }
  const std::optional<int> &age() const { return age_; }
  const QString &religion() const { return religion_; }
  const QString &address() const { return address_; }

  // Equal when of the same class with equal fields.
  friend bool operator==(const Godparent &a, const Godparent &b);
  // Compares values only, not classes, so a derived object with the same values passes here. A
  // null and an empty QString count as equal, while an absent age differs from 0.
  bool sameFields(const Godparent &o) const {
    return firstName_ == o.firstName_ && lastName_ == o.lastName_ && age_ == o.age_ && religion_ == o.religion_ &&
           address_ == o.address_;
  }

 private:
  QString firstName_;
  QString lastName_;
  std::optional<int> age_;
  QString religion_;
  QString address_;
};

size_t qHash(const Godparent &g, size_t seed = 0);

}  // namespace sarvel
