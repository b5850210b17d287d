#include "core/registers/kind_json_text.h"

#include "core/registers/kind_json.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/json_line.h"

namespace sarvel::registers::kindjson {

void appendKey(QString &out, QLatin1String key) {
  // One write of the whole key (a payload has some forty): `,"key":`.
  const bool comma = out.size() > 1;
  const qsizetype at = out.size();
  out.resize(at + key.size() + 3 + (comma ? 1 : 0));
  QChar *d = out.data() + at;
  if (comma) *d++ = QLatin1Char(',');
  *d++ = QLatin1Char('"');
  for (const char ch : key) *d++ = QLatin1Char(ch);
  *d++ = QLatin1Char('"');
  *d = QLatin1Char(':');
}

void appendMember(QString &out, QLatin1String key, const QString &value) {
  appendKey(out, key);
  appendJsonText(out, value);
}

void appendMember(QString &out, QLatin1String key, const std::optional<QString> &value) {
  if (value) return appendMember(out, key, *value);
  appendKey(out, key);
  out += QLatin1String("null");
}

void appendMember(QString &out, QLatin1String key, const QDateTime &value) {
  appendKey(out, key);
  // isoText's own spelling only for the years it writes otherwise.
  const int year = value.date().year();
  if (value.isValid() && (year < 0 || year > 9999)) return appendJsonText(out, isoText(value));
  out += QLatin1Char('"');
  appendIso8601Text(out, value);
  out += QLatin1Char('"');
}

void appendMember(QString &out, QLatin1String key, const std::optional<QDateTime> &value) {
  if (value) return appendMember(out, key, *value);
  appendKey(out, key);
  out += QLatin1String("null");
}

void appendMember(QString &out, QLatin1String key, bool value) {
  appendKey(out, key);
  out += value ? QLatin1String("true") : QLatin1String("false");
}

void appendMember(QString &out, QLatin1String key, qint64 value) {
  appendKey(out, key);
  out += QString::number(value);
}

void appendMember(QString &out, QLatin1String key, const std::optional<qint64> &value) {
  if (value) return appendMember(out, key, *value);
  appendKey(out, key);
  out += QLatin1String("null");
}

}  // namespace sarvel::registers::kindjson
