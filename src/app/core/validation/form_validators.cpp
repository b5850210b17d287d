#include "core/validation/form_validators.h"

#include <QRegularExpression>
#include <cstring>

#include "l10n/generated/app_localizations.h"

namespace sarvel {
namespace {

bool isBlank(const std::optional<QString> &v) { return !v || QStringView(*v).trimmed().isEmpty(); }

bool matchesWhole(const QString &text, const QRegularExpression &re) { return re.match(text).hasMatch(); }

// Whether a text of ASCII characters only is made of ASCII letters, digits
// (when `digits`), white space (when `spaces`) and the `marks`, as the
// expressions below tell; none for any other text, which they decide. Most
// act and document numbers are ASCII, and an import checks one per row.
std::optional<bool> asciiMadeOf(QStringView text, bool digits, bool spaces, const char *marks) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x80) return std::nullopt;
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) continue;
    if (digits && u >= u'0' && u <= u'9') continue;
    if (spaces && (u == u' ' || (u >= 0x09 && u <= 0x0d))) continue;
    if (u != 0 && std::strchr(marks, char(u))) continue;
    return false;
  }
  return !text.isEmpty();
}

QString requiredText(const QString &label) {
  return tr4("%1 jest wymagane", "%1 is required", "%1 est obligatoire", "%1 è obbligatorio").arg(label);
}
QString minLengthText(const QString &label, int n) {
  if (n == 2)
    return tr4("%1 musi mieć co najmniej 2 znaki", "%1 must have at least 2 characters",
               "%1 doit comporter au moins 2 caractères", "%1 deve avere almeno 2 caratteri")
        .arg(label);
  return tr4("%1 musi mieć co najmniej %2 znaków", "%1 must have at least %2 characters",
             "%1 doit comporter au moins %2 caractères", "%1 deve avere almeno %2 caratteri")
      .arg(label)
      .arg(n);
}

// "Letters" are every alphabet's, with combining marks for decomposed accents ("ń" typed as n + U+0301).
#define SARVEL_FORM_LETTERS "\\p{L}\\p{M}"

}  // namespace

Validator FormValidators::required(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return requiredText(label);
    return std::nullopt;
  };
}

Validator FormValidators::name(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return requiredText(label);
    static const QRegularExpression letters(QStringLiteral("^[" SARVEL_FORM_LETTERS "\\s\\-.]+$"));
    if (!matchesWhole(*v, letters)) return tr4("%1 może zawierać tylko litery, spacje, myślniki i kropki",
                                                     "%1 may contain only letters, spaces, hyphens and full stops",
                                                     "%1 ne peut contenir que des lettres, des espaces, des tirets et des points",
                                                     "%1 può contenere solo lettere, spazi, trattini e punti")
          .arg(label);
    if (v->trimmed().size() < 2) return minLengthText(label, 2);
    return std::nullopt;
  };
}

Validator FormValidators::religion(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return requiredText(label);
    if (v->trimmed().size() < 2) return minLengthText(label, 2);
    return std::nullopt;
  };
}

Validator FormValidators::address(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return requiredText(label);
    if (v->trimmed().size() < 5) return minLengthText(label, 5);
    return std::nullopt;
  };
}

Validator FormValidators::sacramentNumber(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v))
      return tr4("Numer %1 jest wymagany", "The %1 number is required", "Le numéro %1 est obligatoire",
                 "Il numero %1 è obbligatorio")
          .arg(label);
    static const QRegularExpression allowed(QStringLiteral("^[0-9" SARVEL_FORM_LETTERS "/\\-]+$"));
    const QStringView number = QStringView(*v).trimmed();
    const std::optional<bool> ascii = asciiMadeOf(number, true, false, "/-");
    if (!(ascii ? *ascii : matchesWhole(number.toString(), allowed)))
      return tr4("Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki",
                 "The %1 number may contain only digits, letters, hyphens and slashes",
                 "Le numéro %1 ne peut contenir que des chiffres, des lettres, des tirets et des barres obliques",
                 "Il numero %1 può contenere solo cifre, lettere, trattini e barre")
          .arg(label);
    return std::nullopt;
  };
}

std::optional<QString> FormValidators::documentNumber(const std::optional<QString> &v) {
  if (isBlank(v))
    return tr4("Numer aktu urodzenia jest wymagany", "The birth certificate number is required",
               "Le numéro de l'acte de naissance est obligatoire", "Il numero dell'atto di nascita è obbligatorio");
  static const QRegularExpression allowed(QStringLiteral("^[" SARVEL_FORM_LETTERS "0-9\\s\\-./]+$"));
  const std::optional<bool> ascii = asciiMadeOf(*v, true, true, "-./");
  if (!(ascii ? *ascii : matchesWhole(*v, allowed)))
    return tr4("Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki",
               "The birth certificate number may contain only letters, digits, spaces, hyphens, full stops and slashes",
               "Le numéro de l'acte de naissance ne peut contenir que des lettres, des chiffres, des espaces, des tirets, "
               "des points et des barres obliques",
               "Il numero dell'atto di nascita può contenere solo lettere, cifre, spazi, trattini, punti e barre");
  return std::nullopt;
}

std::optional<QString> FormValidators::notes(const std::optional<QString> &v) {
  if (!isBlank(v) && v->size() > 1000) return tr4("Notatki nie mogą być dłuższe niż 1000 znaków", "Notes may not be longer than 1000 characters",
               "Les notes ne peuvent pas dépasser 1000 caractères", "Le note non possono superare i 1000 caratteri");
  return std::nullopt;
}

std::optional<QString> FormValidators::age(const std::optional<QString> &v) {
  if (isBlank(v)) return std::nullopt;
  static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  if (!matchesWhole(*v, whole)) return tr4("Wiek musi być liczbą", "The age must be a number", "L'âge doit être un nombre",
                                         "L'età deve essere un numero");
  bool ok = false;
  const qlonglong n = v->trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 150) return tr4("Wiek musi być między 0 a 150", "The age must be between 0 and 150",
                                                    "L'âge doit être compris entre 0 et 150", "L'età deve essere tra 0 e 150");
  return std::nullopt;
}

}  // namespace sarvel

#undef SARVEL_FORM_LETTERS
