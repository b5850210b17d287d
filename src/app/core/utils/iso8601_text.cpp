#include "core/utils/iso8601_text.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace sarvel {

QString toIso8601Text(const QDateTime &value) {
  if (!value.isValid()) return {};
  const QString text = value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  return value.timeSpec() == Qt::UTC ? text + QLatin1Char('Z') : text;
}

std::optional<QDateTime> parseIso8601Text(const QString &input) {
  static const QRegularExpression pattern(QStringLiteral(
      R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?$)"));
  const auto m = pattern.match(input.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!date.isValid()) return std::nullopt;
  int ms = 0;
  if (const QString fraction = m.captured(7); !fraction.isEmpty()) {
    ms = (fraction + QStringLiteral("00")).left(3).toInt();
  }
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
  if (!time.isValid()) return std::nullopt;
  const QString zone = m.captured(8);
  if (zone.isEmpty()) return QDateTime(date, time, Qt::LocalTime);
  int offsetSeconds = 0;
  if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) != 0) {
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
    offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
  }
  return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

}  // namespace sarvel
