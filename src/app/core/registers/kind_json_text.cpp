#include "core/registers/kind_json_text.h"

#include <cstring>

#include "core/registers/kind_json.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/json_line.h"

namespace sarvel::registers::kindjson {

// Named apart: the unity build merges translation units.
inline bool kindJsonNeedsEscape(char16_t u) { return u < 0x20 || u == u'"' || u == u'\\' || QChar::isSurrogate(u); }

void appendMember(QString &out, QStringView keyText, const QString &value) {
  const char16_t *p = reinterpret_cast<const char16_t *>(value.constData());
  const qsizetype n = value.size();
  qsizetype plain = 0;
  while (plain < n && !kindJsonNeedsEscape(p[plain])) ++plain;
  if (plain < n) {
    out.append(keyText);
    appendJsonText(out, value);
    return;
  }
  // Nothing to escape, as in most of a record's texts: key and value in one write.
  const qsizetype at = out.size();
  out.resize(at + keyText.size() + n + 2);
  char16_t *d = reinterpret_cast<char16_t *>(out.data()) + at;
  std::memcpy(d, keyText.data(), std::size_t(keyText.size()) * sizeof(char16_t));
  d += keyText.size();
  *d++ = u'"';
  if (n) std::memcpy(d, p, std::size_t(n) * sizeof(char16_t));
  d[n] = u'"';
}

void appendMember(QString &out, QStringView keyText, const std::optional<QString> &value) {
  if (value) return appendMember(out, keyText, *value);
  out.append(keyText);
  out += QLatin1String("null");
}

void appendMember(QString &out, QStringView keyText, const QDateTime &value) {
  out.append(keyText);
  // isoText's own spelling only for the years it writes otherwise.
  if (value.isValid() && value.timeSpec() != Qt::UTC) {
    const int year = value.date().year();
    if (year < 0 || year > 9999) return appendJsonText(out, isoText(value));
  } else if (value.isValid()) {
    const qint64 ms = value.toMSecsSinceEpoch();
    // Before 0001-01-01 or from 10000-01-01 on, UTC: the years outside four digits.
    if (ms < -62135596800000LL || ms >= 253402300800000LL) return appendJsonText(out, isoText(value));
  }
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
