#include "core/utils/iso8601_text.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace sarvel {

namespace {

void iso8601AppendDigits(QString &out, int value, int width) {
  char16_t digits[4];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = char16_t(u'0' + value % 10);
    value /= 10;
  }
  out.append(QStringView(digits, width));
}

}  // namespace

void appendIso8601Text(QString &out, const QDateTime &value) {
  if (!value.isValid()) return;
  const QDate date = value.date();
  const int year = date.year();
  if (year < 1 || year > 9999) {
    // Outside four digits the format's own rules apply.
    out += value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  } else {
    // Written by hand: the format string is parsed again at every call, and
    // an import writes two of these per record.
    const QTime time = value.time();
    iso8601AppendDigits(out, year, 4);
    out += QLatin1Char('-');
    iso8601AppendDigits(out, date.month(), 2);
    out += QLatin1Char('-');
    iso8601AppendDigits(out, date.day(), 2);
    out += QLatin1Char('T');
    iso8601AppendDigits(out, time.hour(), 2);
    out += QLatin1Char(':');
    iso8601AppendDigits(out, time.minute(), 2);
    out += QLatin1Char(':');
    iso8601AppendDigits(out, time.second(), 2);
    out += QLatin1Char('.');
    iso8601AppendDigits(out, time.msec(), 3);
  }
  if (value.timeSpec() == Qt::UTC) out += QLatin1Char('Z');
}

QString toIso8601Text(const QDateTime &value) {
  QString out;
  appendIso8601Text(out, value);
  return out;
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
