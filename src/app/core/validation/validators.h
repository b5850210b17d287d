#pragma once

// Checks of the parish fields of the sign-up form. Each gives the message to
// show under the field, or none when the text is valid.

#include <QString>
#include <optional>

namespace sarvel {

class Validators {
 public:
  static std::optional<QString> validateRequired(const QString &text, const QString &label);
  static std::optional<QString> validatePostalCode(const QString &text);
  // A Polish bank account number (NRB); blank is valid, since the field is optional.
  static std::optional<QString> validateNrb(const QString &text);
};

}  // namespace sarvel
