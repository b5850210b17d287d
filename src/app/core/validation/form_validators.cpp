#include "core/validation/form_validators.h"

#include <QRegularExpression>

namespace sarvel {
namespace {

bool isBlank(const std::optional<QString> &v) { return !v || v->trimmed().isEmpty(); }

bool matchesWhole(const QString &text, const QRegularExpression &re) { return re.match(text).hasMatch(); }

// "Letters" are every alphabet's, with combining marks for decomposed accents ("ń" typed as n + U+0301).
#define SARVEL_FORM_LETTERS "\\p{L}\\p{M}"

}  // namespace

Validator FormValidators::required(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return label + QStringLiteral(" jest wymagane");
    return std::nullopt;
  };
}

Validator FormValidators::name(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return label + QStringLiteral(" jest wymagane");
    static const QRegularExpression letters(QStringLiteral("^[" SARVEL_FORM_LETTERS "\\s\\-.]+$"));
    if (!matchesWhole(*v, letters)) return label + QStringLiteral(" może zawierać tylko litery, spacje, myślniki i kropki");
    if (v->trimmed().size() < 2) return label + QStringLiteral(" musi mieć co najmniej 2 znaki");
    return std::nullopt;
  };
}

Validator FormValidators::religion(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return label + QStringLiteral(" jest wymagane");
    if (v->trimmed().size() < 2) return label + QStringLiteral(" musi mieć co najmniej 2 znaki");
    return std::nullopt;
  };
}

Validator FormValidators::address(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return label + QStringLiteral(" jest wymagane");
    if (v->trimmed().size() < 5) return label + QStringLiteral(" musi mieć co najmniej 5 znaków");
    return std::nullopt;
  };
}

Validator FormValidators::sacramentNumber(const QString &label) {
  return [label](const std::optional<QString> &v) -> std::optional<QString> {
    if (isBlank(v)) return QStringLiteral("Numer ") + label + QStringLiteral(" jest wymagany");
    static const QRegularExpression allowed(QStringLiteral("^[0-9" SARVEL_FORM_LETTERS "/\\-]+$"));
    if (!matchesWhole(v->trimmed(), allowed))
      return QStringLiteral("Numer ") + label + QStringLiteral(" może zawierać tylko cyfry, litery, myślniki i ukośniki");
    return std::nullopt;
  };
}

std::optional<QString> FormValidators::documentNumber(const std::optional<QString> &v) {
  if (isBlank(v)) return QStringLiteral("Numer aktu urodzenia jest wymagany");
  static const QRegularExpression allowed(QStringLiteral("^[" SARVEL_FORM_LETTERS "0-9\\s\\-./]+$"));
  if (!matchesWhole(*v, allowed))
    return QStringLiteral(
        "Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki");
  return std::nullopt;
}

std::optional<QString> FormValidators::notes(const std::optional<QString> &v) {
  if (!isBlank(v) && v->size() > 1000) return QStringLiteral("Notatki nie mogą być dłuższe niż 1000 znaków");
  return std::nullopt;
}

std::optional<QString> FormValidators::age(const std::optional<QString> &v) {
  if (isBlank(v)) return std::nullopt;
  static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
  if (!matchesWhole(*v, whole)) return QStringLiteral("Wiek musi być liczbą");
  bool ok = false;
  const qlonglong n = v->trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 150) return QStringLiteral("Wiek musi być między 0 a 150");
  return std::nullopt;
}

}  // namespace sarvel

#undef SARVEL_FORM_LETTERS
