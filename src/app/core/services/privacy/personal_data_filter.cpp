/*
 * Removes personal details from text with regular expressions compiled once. One function cuts the
 * house number off a street; the other runs a fixed sequence of replacements over a copy of the
 * text.
 */
#include "core/services/privacy/personal_data_filter.h"

#include <QRegularExpression>

namespace sarvel::privacy {

std::pair<QString, QString> splitHouseNumber(const QString &street) {
  // A number (with a letter), optionally "/flat" or "m. flat", at the end.
  static const QRegularExpression tail(QStringLiteral(
      "(\\s+\\d+\\s*[A-Za-z]?(\\s*(/|m\\.|m|lok\\.|lok)\\s*\\d+\\s*[A-Za-z]?)?)\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = tail.match(street);
  // A match at position 0 would leave no street at all, so such text stays whole in the first
  // part.
  if (!m.hasMatch() || m.capturedStart(1) == 0) return {street, QString()};
  // "Lipowa 12/3" gives "Lipowa" and " 12/3": the blank stays with the tail, so joining both parts
  // restores the input.
  return {street.left(m.capturedStart(1)), street.mid(m.capturedStart(1))};
}

QString maskPersonalData(const QString &text) {
  QString out = text;
  static const QRegularExpression email(QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"));
  static const QRegularExpression pesel(QStringLiteral("(?<!\\d)\\d{11}(?!\\d)"));
  // Polish numbers as written: 601 234 567, 601-234-567, 12 345 67 89, with or without +48.
  static const QRegularExpression phone(QStringLiteral(
      "(?<![\\w.:/-])(\\+48[\\s-]?)?(\\d{3}[\\s-]?\\d{3}[\\s-]?\\d{3}|\\d{2}[\\s-]?\\d{3}[\\s-]?\\d{2}[\\s-]?\\d{2})(?![\\w.:/-])"));
  // Database details name the offending value: "Key (last_name)=(Kowalski)".
  static const QRegularExpression detail(QStringLiteral("\\(([^()]*)\\)=\\(([^()]*)\\)"));
  static const QRegularExpression quoted(QStringLiteral("(\"[^\"\\n]{1,200}\"|'[^'\\n]{1,200}'|„[^”\\n]{1,200}”|«[^»\\n]{1,200}»)"));
  out.replace(email, QStringLiteral("[e-mail]"));
  // The column name is kept for diagnosis: "(last_name)=(Kowalski)" becomes "(last_name)=(…)".
  out.replace(detail, QStringLiteral("(\\1)=(…)"));
  out.replace(quoted, QStringLiteral("\"…\""));
  out.replace(pesel, QStringLiteral("[PESEL]"));
  out.replace(phone, QStringLiteral("[telefon]"));
  return out;
}

}  // namespace sarvel::privacy
