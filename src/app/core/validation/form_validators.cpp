/*
 * Checks form texts and answers with a Polish message, or with nothing when the text passes. The
 * checks that need a label are made by factories whose closures keep their own copy of it, so they
 * can outlive the call; the others are checks themselves. Blankness is looked at first, because
 * that also covers the absent value and lets the later steps dereference the optional. The first
 * rule broken decides the message.
 */
#include "core/validation/form_validators.h"

#include <QRegularExpression>
#include <cstring>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

// An absent value counts as blank, and the short circuit keeps it from being dereferenced.
bool isBlank(const std::optional<QString> &v) { return !v || QStringView(*v).trimmed().isEmpty(); }

// The expression must bring its own ^ and $, since a match anywhere in the text is enough here.
bool matchesWhole(const QString &text, const QRegularExpression &re) { return re.match(text).hasMatch(); }

// Whether a text of ASCII characters only is made of ASCII letters, digits
// (when `digits`), white space (when `spaces`) and the `marks`, as the
// expressions below tell; none for any other text, which they decide. Most
// act and document numbers are ASCII, and an import checks one per row.
std::optional<bool> asciiMadeOf(QStringView text, bool digits, bool spaces, const char *marks) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // A bad ASCII character met earlier has already given false, which the expressions would say
    // too: "1#ń" is refused at the "#".
    if (u >= 0x80) return std::nullopt;
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) continue;
    if (digits && u >= u'0' && u <= u'9') continue;
    if (spaces && (u == u' ' || (u >= 0x09 && u <= 0x0d))) continue;
    // strchr also finds the null that ends `marks`, so a null character in the text has to be kept
    // out first.
    if (u != 0 && std::strchr(marks, char(u))) continue;
    return false;
  }
  // Empty text is refused, just as the "+" in the expressions refuses it.
  return !text.isEmpty();
}

QString requiredText(const QString &label) {
  return QCoreApplication::translate("FormValidators", "%1 jest wymagane").arg(label);
}
QString minLengthText(const QString &label, int n) {
  // Polish says "znaki" after 2 but "znaków" after 5, the two lengths asked for in these checks.
  if (n == 2)
    return QCoreApplication::translate("FormValidators", "%1 musi mieć co najmniej 2 znaki")
        .arg(label);
  return QCoreApplication::translate("FormValidators", "%1 musi mieć co najmniej %2 znaków")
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
    if (!matchesWhole(*v, letters)) return QCoreApplication::translate("FormValidators", "%1 może zawierać tylko litery, spacje, myślniki i kropki")
          .arg(label);
    // Spaces at the ends pass the expression, so the length is taken without them: " A " counts as
    // 1 and is refused.
    if (v->trimmed().size() < 2) return minLengthText(label, 2);
    return std::nullopt;
  };
}

Validator FormValidators::religion(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return requiredText(label);
    // Only the length is limited here; digits and punctuation are accepted.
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
      return QCoreApplication::translate("FormValidators", "Numer %1 jest wymagany")
          .arg(label);
    static const QRegularExpression allowed(QStringLiteral("^[0-9" SARVEL_FORM_LETTERS "/\\-]+$"));
    const QStringView number = QStringView(*v).trimmed();
    // These arguments must allow the same characters as the expression above, or ASCII and other
    // numbers would follow different rules. "12/2024" is settled here, "12/Ł" gives none and goes
    // to the expression, and "12 /3" fails for its inner space.
    const std::optional<bool> ascii = asciiMadeOf(number, true, false, "/-");
    if (!(ascii ? *ascii : matchesWhole(number.toString(), allowed)))
      return QCoreApplication::translate("FormValidators", "Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki")
          .arg(label);
    return std::nullopt;
  };
}

std::optional<QString> FormValidators::documentNumber(const std::optional<QString> &v) {
  if (isBlank(v))
    return QCoreApplication::translate("FormValidators", "Numer aktu urodzenia jest wymagany");
  static const QRegularExpression allowed(QStringLiteral("^[" SARVEL_FORM_LETTERS "0-9\\s\\-./]+$"));
  // White space is allowed in this number, so the text is tested untrimmed: "12/2024 A" passes.
  const std::optional<bool> ascii = asciiMadeOf(*v, true, true, "-./");
  if (!(ascii ? *ascii : matchesWhole(*v, allowed)))
    return QCoreApplication::translate("FormValidators", "Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki");
  return std::nullopt;
}

std::optional<QString> FormValidators::notes(const std::optional<QString> &v) {
  // A blank text passes at any length; otherwise spaces at the ends count, and exactly 1000 is
  // still accepted.
  if (!isBlank(v) && v->size() > 1000) return QCoreApplication::translate("FormValidators", "Notatki nie mogą być dłuższe niż 1000 znaków");
  return std::nullopt;
}

std::optional<QString> FormValidators::age(const std::optional<QString> &v) {
  if (isBlank(v)) return std::nullopt;
  static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  // The sign is let through so that "-5" gets the range message below, while "12.5" is told it is
  // not a number.
  if (!matchesWhole(*v, whole)) return QCoreApplication::translate("FormValidators", "Wiek musi być liczbą");
  bool ok = false;
  const qlonglong n = v->trimmed().toLongLong(&ok);
  // `ok` is false when the digits overflow 64 bits, so a very long number is reported as out of
  // range too.
  if (!ok || n < 0 || n > 150) return QCoreApplication::translate("FormValidators", "Wiek musi być między 0 a 150");
  return std::nullopt;
}

}  // namespace sarvel

#undef SARVEL_FORM_LETTERS
