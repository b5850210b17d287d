/*
 * Reads dates written in several notations into one date plus its display text, and holds two
 * small helpers for picking a field by key and joining name parts.
 */
#include "core/registers/ui/register_form_support.h"

#include <QRegularExpression>

namespace sarvel::registers {

namespace {

QDateTime formSupportCarryOver(int year, int month, int day) {
  // Month 13 is January of the next year, day 0 the last day of the month before.
  QDate date(year, 1, 1);
  // Counting from 1 January accepts out-of-range parts: 31.02.2024 goes to 1 February, then 30
  // days on to 2 March 2024.
  date = date.addMonths(month - 1).addDays(day - 1);
  return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

}  // namespace

FlexibleDate RegisterFormSupport::parseFlexibleDate(const QString &value) {
  const QString text = value.trimmed();
  if (text.isEmpty()) return {};
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
  // With no end anchor, whatever follows the day is ignored: "2024-05-03T14:30" gives midnight of
  // 3 May.
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  // The day comes first, so "03/04/2024" is 3 April.
  static const QRegularExpression slashed(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
  static const QRegularExpression dashed(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
  std::optional<QDateTime> date;
  if (auto m = dotted.match(text); m.hasMatch()) {
    date = formSupportCarryOver(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  } else if (auto m2 = iso.match(text); m2.hasMatch()) {
    date = formSupportCarryOver(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
  } else if (auto m3 = slashed.match(text); m3.hasMatch()) {
    date = formSupportCarryOver(m3.captured(3).toInt(), m3.captured(2).toInt(), m3.captured(1).toInt());
  } else if (auto m4 = dashed.match(text); m4.hasMatch()) {
    date = formSupportCarryOver(m4.captured(3).toInt(), m4.captured(2).toInt(), m4.captured(1).toInt());
  } else {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The compact forms: "20240503" gives midnight, "20240503T143000" keeps its time.
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (parsed.isValid()) date = parsed;
  }
  // A text that does not read comes back trimmed as the display, without a date.
  if (!date || !date->isValid()) return {std::nullopt, text};
  return {date, displayDate(*date)};
}

std::optional<QString> RegisterFormSupport::firstPresent(const QMap<QString, QString> &fields, const QStringList &keys) {
  for (const auto &k : keys) {
    const auto it = fields.constFind(k);
    // Presence decides, not content: an empty value under an earlier key wins over a filled later
    // one.
    if (it != fields.constEnd()) return it.value();
  }
  return std::nullopt;
}

QString RegisterFormSupport::joinName(const QStringList &parts) {
  QStringList kept;
  for (const auto &p : parts)
    if (!p.trimmed().isEmpty()) kept << p.trimmed();
  return kept.join(QLatin1Char(' '));
}

}  // namespace sarvel::registers
