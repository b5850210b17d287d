/*
 * Keeps one parent's names, age, religion and address as a value without setters; to change one
 * field, a new object is built from the old one's getters, as the form notifier's applyParent
 * does.
 */
#pragma once

// The father or the mother on a baptism record.

#include <QString>
#include <optional>

namespace sarvel {

class Parent {
 public:
  Parent() = default;
  Parent(QString firstName, QString lastName, std::optional<QString> maidenName, std::optional<int> age,
         QString religion, QString address)
      : firstName_(std::move(firstName)),
        lastName_(std::move(lastName)),
        maidenName_(std::move(maidenName)),
        age_(age),
        religion_(std::move(religion)),
        address_(std::move(address)) {}
  virtual ~Parent() = default;

  const QString &firstName() const { return firstName_; }
  const QString &lastName() const { return lastName_; }
  const std::optional<QString> &maidenName() const { return maidenName_; }
  const std::optional<int> &age() const { return age_; }
  const QString &religion() const { return religion_; }
  const QString &address() const { return address_; }

  // Equal when of the same class with equal fields.
  friend bool operator==(const Parent &a, const Parent &b);
  // Ignores the class, which operator== is declared to take into account. An absent maiden name is
  // not equal to one that is present but empty, though BaptismPageTraits::printable treats both
  // alike.
  bool sameFields(const Parent &o) const {
    return firstName_ == o.firstName_ && lastName_ == o.lastName_ && maidenName_ == o.maidenName_ &&
           age_ == o.age_ && religion_ == o.religion_ && address_ == o.address_;
  }

 private:
  QString firstName_;
  QString lastName_;
  std::optional<QString> maidenName_;
  std::optional<int> age_;
  QString religion_;
  QString address_;
};

size_t qHash(const Parent &p, size_t seed = 0);

}  // namespace sarvel
