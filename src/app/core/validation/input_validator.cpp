#include "core/validation/input_validator.h"

#include <QRegularExpression>

namespace sarvel {

Result<QString> InputValidator::validateEmail(const QString &text) {
  if (text.isEmpty()) return ValidationFailure(QStringLiteral("Email jest wymagany"));
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
  if (!pattern.match(text).hasMatch()) return ValidationFailure(QStringLiteral("Nieprawidłowy format email"));
  if (text.size() > kMaxEmailLength) return ValidationFailure(QStringLiteral("Email jest za długi"));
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
    return ValidationFailure(QStringLiteral("Nieprawidłowy format numeru telefonu"));
  return normalized;
}

}  // namespace sarvel
