#pragma once

// Validators of the record forms; messages in Polish only. A validator takes
// the field's text (possibly absent) and gives an error message, or none when
// the value is accepted.

#include <QString>
#include <functional>
#include <optional>

namespace sarvel {

using Validator = std::function<std::optional<QString>(const std::optional<QString> &)>;

class FormValidators {
 public:
  static Validator required(const QString &label);
  static Validator name(const QString &label);
  static Validator religion(const QString &label);
  static Validator address(const QString &label);
  // label is the genitive noun of the act ("chrztu", "aktu zgonu"), completing "Numer ".
  static Validator sacramentNumber(const QString &label);
  static std::optional<QString> documentNumber(const std::optional<QString> &value);
  static std::optional<QString> notes(const std::optional<QString> &value);
  static std::optional<QString> age(const std::optional<QString> &value);
};

}  // namespace sarvel
