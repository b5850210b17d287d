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

std::optional<QString> InputValidator::passwordProblem(const QString &text) {
  static const QRegularExpression upper(QStringLiteral("[A-Z]")), lower(QStringLiteral("[a-z]")),
      digit(QStringLiteral("[0-9]"));
  if (text.isEmpty()) return tr4("Proszę wprowadzić hasło", "Please enter your password", "Veuillez saisir votre mot de passe", "Inserisci la password");
  if (text.size() < 8) return tr4("Hasło musi mieć co najmniej 8 znaków", "The password must have at least 8 characters", "Le mot de passe doit comporter au moins 8 caractères", "La password deve avere almeno 8 caratteri");
  if (!upper.match(text).hasMatch())
    return tr4("Hasło musi zawierać co najmniej jedną wielką literę", "The password must contain at least one capital letter", "Le mot de passe doit contenir au moins une majuscule", "La password deve contenere almeno una lettera maiuscola");
  if (!lower.match(text).hasMatch())
    return tr4("Hasło musi zawierać co najmniej jedną małą literę", "The password must contain at least one lower-case letter", "Le mot de passe doit contenir au moins une minuscule", "La password deve contenere almeno una lettera minuscola");
  if (!digit.match(text).hasMatch()) return tr4("Hasło musi zawierać co najmniej jedną cyfrę", "The password must contain at least one digit", "Le mot de passe doit contenir au moins un chiffre", "La password deve contenere almeno una cifra");
  const QString lowered = text.toLower();
  for (const char *common : {"password", "password123", "12345678", "qwerty", "abc123"})
    if (lowered.contains(QLatin1String(common)))
      return tr4("To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła.", "This password is too common. Use a safer password.", "Ce mot de passe est trop courant. Choisissez-en un plus sûr.", "Questa password è troppo comune. Usane una più sicura.");
  return std::nullopt;
}

}  // namespace sarvel
