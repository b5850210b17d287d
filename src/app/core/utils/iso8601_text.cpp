#include "core/utils/iso8601_text.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace sarvel {

namespace {

char16_t *iso8601Digits(char16_t *d, int value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    d[i] = char16_t(u'0' + value % 10);
    value /= 10;
  }
  return d + width;
}

struct Iso8601Parts {
  int year, month, day, hour, minute, second, msec;
};

// A UTC instant's calendar parts straight from its count of days (the
// proleptic Gregorian calendar QDate keeps): QDate works out its year, month
// and day again for each of the three, and an import writes three dates a record.
Iso8601Parts iso8601UtcParts(qint64 msecs) {
  constexpr qint64 kDay = 86400000;
  qint64 days = msecs / kDay;
  qint64 inDay = msecs % kDay;
  if (inDay < 0) {
    inDay += kDay;
    --days;
  }
  // Days since 1970-01-01 to a civil date, counted in 400-year eras from 0000-03-01.
  const qint64 z = days + 719468;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const qint64 doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const qint64 mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
  const int ms = int(inDay);
  return {year, month, day, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

}  // namespace

void appendIso8601Text(QString &out, const QDateTime &value) {
  if (!value.isValid()) return;
  const bool utc = value.timeSpec() == Qt::UTC;
  Iso8601Parts p;
  if (utc) {
    p = iso8601UtcParts(value.toMSecsSinceEpoch());
  } else {
    const QDate date = value.date();
    const QTime time = value.time();
    date.getDate(&p.year, &p.month, &p.day);
    p.hour = time.hour();
    p.minute = time.minute();
    p.second = time.second();
    p.msec = time.msec();
  }
  if (p.year < 1 || p.year > 9999) {
    // Outside four digits the format's own rules apply.
    out += value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (utc) out += QLatin1Char('Z');
    return;
  }
  // Written by hand into one buffer: the format string is parsed again at
  // every call, and an import writes three of these per record.
  char16_t text[24];
  char16_t *d = iso8601Digits(text, p.year, 4);
  *d++ = u'-';
  d = iso8601Digits(d, p.month, 2);
  *d++ = u'-';
  d = iso8601Digits(d, p.day, 2);
  *d++ = u'T';
  d = iso8601Digits(d, p.hour, 2);
  *d++ = u':';
  d = iso8601Digits(d, p.minute, 2);
  *d++ = u':';
  d = iso8601Digits(d, p.second, 2);
  *d++ = u'.';
  d = iso8601Digits(d, p.msec, 3);
  if (utc) *d++ = u'Z';
  out.append(QStringView(text, d - text));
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
