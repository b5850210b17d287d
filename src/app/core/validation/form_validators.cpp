#include "core/validation/form_validators.h"

#include <QRegularExpression>

#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

bool isBlank(const std::optional<QString> &v) { return !v || v->trimmed().isEmpty(); }

bool matchesWhole(const QString &text, const QRegularExpression &re) { return re.match(text).hasMatch(); }

QString requiredText(const QString &label) {
  return QCoreApplication::translate("FormValidators", "%1 jest wymagane").arg(label);
}
QString minLengthText(const QString &label, int n) {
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
      return QCoreApplication::translate("FormValidators", "Numer %1 jest wymagany")
          .arg(label);
    static const QRegularExpression allowed(QStringLiteral("^[0-9" SARVEL_FORM_LETTERS "/\\-]+$"));
    if (!matchesWhole(v->trimmed(), allowed))
      return QCoreApplication::translate("FormValidators", "Numer %1 może zawierać tylko cyfry, litery, myślniki i ukośniki")
          .arg(label);
    return std::nullopt;
  };
}

std::optional<QString> FormValidators::documentNumber(const std::optional<QString> &v) {
  if (isBlank(v))
    return QCoreApplication::translate("FormValidators", "Numer aktu urodzenia jest wymagany");
  static const QRegularExpression allowed(QStringLiteral("^[" SARVEL_FORM_LETTERS "0-9\\s\\-./]+$"));
  if (!matchesWhole(*v, allowed))
    return QCoreApplication::translate("FormValidators", "Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki");
  return std::nullopt;
}

std::optional<QString> FormValidators::notes(const std::optional<QString> &v) {
  if (!isBlank(v) && v->size() > 1000) return QCoreApplication::translate("FormValidators", "Notatki nie mogą być dłuższe niż 1000 znaków");
  return std::nullopt;
}

std::optional<QString> FormValidators::age(const std::optional<QString> &v) {
  if (isBlank(v)) return std::nullopt;
  static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  if (!matchesWhole(*v, whole)) return QCoreApplication::translate("FormValidators", "Wiek musi być liczbą");
  bool ok = false;
  const qlonglong n = v->trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 150) return QCoreApplication::translate("FormValidators", "Wiek musi być między 0 a 150");
  return std::nullopt;
}

}  // namespace sarvel

#undef SARVEL_FORM_LETTERS
