#pragma once

// The one rule that tells an e-mail address from a telephone number, and
// normalises both. Messages are Polish only.

#include <QString>
#include <optional>

#include "core/error/result.h"

namespace sarvel {

class InputValidator {
 public:
  static constexpr int kMaxEmailLength = 254;

  // The address trimmed and lower-cased, or a ValidationFailure. The pattern
  // is matched against the text as given, so blanks around it fail.
  static Result<QString> validateEmail(const QString &text);
  // The normalised number ("" for a blank text), or a ValidationFailure.
  static Result<QString> validatePhoneNumber(const QString &text);
  // Separators removed, "00" turned into "+", several leading "+" into one.
  static QString normalizePhoneNumber(const QString &text);
  // What a new password lacks (the account's rules: 8 characters, a capital
  // and a small letter, a digit, not a common password), or none.
  static std::optional<QString> passwordProblem(const QString &text);
};

}  // namespace sarvel
