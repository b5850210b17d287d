/*
 * Checks single form fields and gives a Polish message for the first rule broken, or none. Spaces
 * around a text are ignored, and the caller's text is left unchanged, so a value that passes may
 * still hold spaces or dashes.
 */
#include "core/validation/validators.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

std::optional<QString> Validators::validateRequired(const QString &text, const QString &label) {
  if (text.trimmed().isEmpty()) return QCoreApplication::translate("Validators", "Pole %1 jest wymagane").arg(label);
  return std::nullopt;
}

std::optional<QString> Validators::validatePostalCode(const QString &text) {
  // The pattern sees the trimmed text, so " 00-950 " passes while "00950" fails for want of the
  // dash.
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QCoreApplication::translate("Validators", "Kod pocztowy jest wymagany");
  static const QRegularExpression pattern(QStringLiteral("^\\d{2}-\\d{3}$"));
  if (!pattern.match(trimmed).hasMatch()) return QCoreApplication::translate("Validators", "Format kodu pocztowego musi mieć postać 00-000");
  return std::nullopt;
}

std::optional<QString> Validators::validateNrb(const QString &text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  static const QRegularExpression separators(QStringLiteral("[\\s\\-]"));
  QString digits = text;
  digits.remove(separators);
  // Length is judged before content: "PL" typed before 26 digits makes 28 characters and gets this
  // message, not the one about digits.
  if (digits.size() != 26) return QCoreApplication::translate("Validators", "Numer konta musi zawierać dokładnie 26 cyfr");
  // The checksum relies on this, since toLongLong gives 0 for a chunk with any other character in
  // it.
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return QCoreApplication::translate("Validators", "Numer konta może zawierać tylko cyfry");
  // IBAN check (ISO 7064 MOD 97-10) with the country code PL as 25 21.
  const QString number = digits.mid(2) + QStringLiteral("2521") + digits.left(2);
  // The 30-digit number is too long for a 64-bit integer, so it is reduced seven digits at a time.
  // The remainder so far, at most 96, is written before the next chunk, which makes 9 digits at
  // most; the fifth and last chunk has only 2.
  int remainder = 0;
  for (qsizetype i = 0; i < number.size(); i += 7) {
    const QString chunk = QString::number(remainder) + number.mid(i, 7);
    remainder = static_cast<int>(chunk.toLongLong() % 97);
  }
  if (remainder != 1) return QCoreApplication::translate("Validators", "Niepoprawny numer konta bankowego (błędna suma kontrolna)");
  return std::nullopt;
}

}  // namespace sarvel
