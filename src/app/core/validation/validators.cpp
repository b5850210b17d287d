#include "core/validation/validators.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

std::optional<QString> Validators::validateRequired(const QString &text, const QString &label) {
  if (text.trimmed().isEmpty()) return tr4("Pole %1 jest wymagane", "The field %1 is required", "Le champ %1 est obligatoire", "Il campo %1 è obbligatorio").arg(label);
  return std::nullopt;
}

std::optional<QString> Validators::validatePostalCode(const QString &text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return tr4("Kod pocztowy jest wymagany", "The postal code is required", "Le code postal est obligatoire", "Il codice postale è obbligatorio");
  static const QRegularExpression pattern(QStringLiteral("^\\d{2}-\\d{3}$"));
  if (!pattern.match(trimmed).hasMatch()) return tr4("Format kodu pocztowego musi mieć postać 00-000", "The postal code must have the form 00-000",
                "Le code postal doit avoir la forme 00-000", "Il codice postale deve avere la forma 00-000");
  return std::nullopt;
}

std::optional<QString> Validators::validateNrb(const QString &text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  static const QRegularExpression separators(QStringLiteral("[\\s\\-]"));
  QString digits = text;
  digits.remove(separators);
  if (digits.size() != 26) return tr4("Numer konta musi zawierać dokładnie 26 cyfr", "The account number must have exactly 26 digits",
                "Le numéro de compte doit comporter exactement 26 chiffres", "Il numero di conto deve avere esattamente 26 cifre");
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return tr4("Numer konta może zawierać tylko cyfry", "The account number may contain digits only",
                  "Le numéro de compte ne peut contenir que des chiffres", "Il numero di conto può contenere solo cifre");
  // IBAN check (ISO 7064 MOD 97-10) with the country code PL as 25 21.
  const QString number = digits.mid(2) + QStringLiteral("2521") + digits.left(2);
  int remainder = 0;
  for (qsizetype i = 0; i < number.size(); i += 7) {
    const QString chunk = QString::number(remainder) + number.mid(i, 7);
    remainder = static_cast<int>(chunk.toLongLong() % 97);
  }
  if (remainder != 1) return tr4("Niepoprawny numer konta bankowego (błędna suma kontrolna)", "Invalid bank account number (wrong check digits)",
                "Numéro de compte bancaire invalide (clé de contrôle erronée)",
                "Numero di conto bancario non valido (cifre di controllo errate)");
  return std::nullopt;
}

}  // namespace sarvel
