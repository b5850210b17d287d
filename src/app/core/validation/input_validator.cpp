#include "core/validation/input_validator.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

Result<QString> InputValidator::validateEmail(const QString &text) {
  if (text.isEmpty()) return ValidationFailure(tr4("Email jest wymagany", "The e-mail is required", "L'e-mail est obligatoire", "L'e-mail è obbligatoria"));
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
  if (!pattern.match(text).hasMatch()) return ValidationFailure(tr4("Nieprawidłowy format email", "Invalid e-mail format", "Format d'e-mail invalide", "Formato e-mail non valido"));
  if (text.size() > kMaxEmailLength) return ValidationFailure(tr4("Email jest za długi", "The e-mail is too long", "L'e-mail est trop long", "L'e-mail è troppo lunga"));
  return text.trimmed().toLower();
}

QString InputValidator::normalizePhoneNumber(const QString &text) {
  static const QRegularExpression separators(QStringLiteral("[\\s\\-()]"));
  QString out = text.trimmed();
  out.remove(separators);
  if (out.startsWith(QLatin1String("00"))) out = QLatin1Char('+') + out.mid(2);
  if (out.startsWith(QLatin1String("++"))) {
    qsizetype n = 0;
    while (n < out.size() && out.at(n) == u'+') ++n;
    out = QLatin1Char('+') + out.mid(n);
  }
  return out;
}

Result<QString> InputValidator::validatePhoneNumber(const QString &text) {
  if (text.trimmed().isEmpty()) return QString();
  const QString normalized = normalizePhoneNumber(text);
  static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9]{9,15}$"));
  if (!pattern.match(normalized).hasMatch())
    return ValidationFailure(tr4("Nieprawidłowy format numeru telefonu", "Invalid phone number format",
                                 "Format de numéro de téléphone invalide", "Formato del numero di telefono non valido"));
  return normalized;
}

}  // namespace sarvel
