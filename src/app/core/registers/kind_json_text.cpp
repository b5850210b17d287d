/*
 * Appends JSON members straight to a text, one overload per field type, without building a Json
 * value. The key text is copied as it stands, so the caller must supply the quoted key, its colon
 * and any comma before it.
 */
#include "core/registers/kind_json_text.h"

#include "core/registers/kind_json.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/json_line.h"

namespace sarvel::registers::kindjson {

void appendMember(QString &out, QStringView keyText, const QString &value) { appendJsonText(out, keyText, value); }

// None is written as null rather than left out, so the key appears either way.
void appendMember(QString &out, QStringView keyText, const std::optional<QString> &value) {
  if (value) return appendMember(out, keyText, *value);
  out.append(keyText);
  out += QLatin1String("null");
}

void appendMember(QString &out, QStringView keyText, const QDateTime &value) {
  out.append(keyText);
  // isoText's own spelling only for the years it writes otherwise.
  if (value.isValid() && value.timeSpec() != Qt::UTC) {
    // For a value not in UTC the year is taken in its own zone, as isoText does.
    const int year = value.date().year();
    if (year < 0 || year > 9999) return appendJsonText(out, isoText(value));
  } else if (value.isValid()) {
    // Comparing milliseconds spares working out the calendar date: 253402300799999, the last one
    // of 9999, still takes the direct path below.
    const qint64 ms = value.toMSecsSinceEpoch();
    // Before 0001-01-01 or from 10000-01-01 on, UTC: the years outside four digits.
    if (ms < -62135596800000LL || ms >= 253402300800000LL) return appendJsonText(out, isoText(value));
  }
  // The quotes are added by hand because appendIso8601Text, unlike appendJsonText, writes the bare
  // date. Invalid values also arrive here, as both branches above require a valid one.
  out += QLatin1Char('"');
  appendIso8601Text(out, value);
  out += QLatin1Char('"');
}

void appendMember(QString &out, QStringView keyText, const std::optional<QDateTime> &value) {
  if (value) return appendMember(out, keyText, *value);
  out.append(keyText);
  out += QLatin1String("null");
}

void appendMember(QString &out, QStringView keyText, bool value) {
  out.append(keyText);
  out += value ? QLatin1String("true") : QLatin1String("false");
}

void appendMember(QString &out, QStringView keyText, qint64 value) {
  out.append(keyText);
  out += QString::number(value);
}

void appendMember(QString &out, QStringView keyText, const std::optional<qint64> &value) {
  if (value) return appendMember(out, keyText, *value);
  out.append(keyText);
  out += QLatin1String("null");
}

}  // namespace sarvel::registers::kindjson
