/*
 * Checks sign-in and contact texts and, for e-mail addresses and telephone numbers, returns the
 * form to keep, so callers should go on with the result and not with what was typed. A telephone
 * number is normalised before it is matched, while an address is matched first and lower-cased
 * last. The password check changes nothing and names only the first rule broken.
 */
#include "core/validation/input_validator.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

Result<QString> InputValidator::validateEmail(const QString &text) {
  if (text.isEmpty()) return ValidationFailure(QCoreApplication::translate("InputValidator", "Email jest wymagany"));
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
  if (!pattern.match(text).hasMatch()) return ValidationFailure(QCoreApplication::translate("InputValidator", "Nieprawidłowy format email"));
  if (text.size() > kMaxEmailLength) return ValidationFailure(QCoreApplication::translate("InputValidator", "Email jest za długi"));
  return text.trimmed().toLower();
}

QString InputValidator::normalizePhoneNumber(const QString &text) {
  static const QRegularExpression separators(QStringLiteral("[\\s\\-()]"));
  QString out = text.trimmed();
  out.remove(separators);
  // Separators are gone by now, so "00 48 600 700 800" is seen as "0048600700800" and becomes
  // "+48600700800".
  if (out.startsWith(QLatin1String("00"))) out = QLatin1Char('+') + out.mid(2);
  // This comes after the "00" step because that step can create a double plus: "00+48600700800"
  // turns into "++48600700800" and only then into "+48600700800".
  if (out.startsWith(QLatin1String("++"))) {
    qsizetype n = 0;
    while (n < out.size() && out.at(n) == u'+') ++n;
    out = QLatin1Char('+') + out.mid(n);
  }
  return out;
}

Result<QString> InputValidator::validatePhoneNumber(const QString &text) {
  // Blank is a success with an empty number, not a failure.
  if (text.trimmed().isEmpty()) return QString();
  const QString normalized = normalizePhoneNumber(text);
  // The digits of a country code count towards the 9 to 15: "600700800" has 9 and "+48600700800"
  // has 11.
  static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9]{9,15}$"));
  if (!pattern.match(normalized).hasMatch())
    return ValidationFailure(QCoreApplication::translate("InputValidator", "Nieprawidłowy format numeru telefonu"));
  return normalized;
}

std::optional<QString> InputValidator::passwordProblem(const QString &text) {
  // Only unaccented Latin letters count, so "Ł" does not serve as the capital.
  static const QRegularExpression upper(QStringLiteral("[A-Z]")), lower(QStringLiteral("[a-z]")),
      digit(QStringLiteral("[0-9]"));
  if (text.isEmpty()) return QCoreApplication::translate("InputValidator", "Proszę wprowadzić hasło");
  if (text.size() < 8) return QCoreApplication::translate("InputValidator", "Hasło musi mieć co najmniej 8 znaków");
  if (!upper.match(text).hasMatch())
    return QCoreApplication::translate("InputValidator", "Hasło musi zawierać co najmniej jedną wielką literę");
  if (!lower.match(text).hasMatch())
    return QCoreApplication::translate("InputValidator", "Hasło musi zawierać co najmniej jedną małą literę");
  if (!digit.match(text).hasMatch()) return QCoreApplication::translate("InputValidator", "Hasło musi zawierać co najmniej jedną cyfrę");
  const QString lowered = text.toLower();
  // A common word is refused anywhere inside the password and in any case: "MyQwerty99" meets the
  // other rules but contains "qwerty".
  for (const char *common : {"password", "password123", "12345678", "qwerty", "abc123"})
    if (lowered.contains(QLatin1String(common)))
      return QCoreApplication::translate("InputValidator", "To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła.");
  return std::nullopt;
}

}  // namespace sarvel
