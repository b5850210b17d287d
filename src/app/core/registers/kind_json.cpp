/*
 * Turns members of a JSON row into typed values and back. The lenient readers (boolean, integer,
 * the date-times) fall back to a default, none or the current time when a value does not read,
 * while text, flag and dateList throw a FormatException. Date texts in looser spellings are first
 * rewritten by readIsoDateTime into one extended form, which parseIso8601Text then reads.
 */
#include "core/registers/kind_json.h"

#include <QRegularExpression>

#include "core/error/exceptions.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/sql/codec.h"
#include "platform/system/time_source.h"

namespace sarvel::registers::kindjson {

std::optional<QDateTime> readIsoDateTime(const QString &text) {
  // The year group is greedy but gives digits back: in "20240131" it first takes six, then settles
  // on 2024 so that 01 and 31 can match. Hours, minutes, seconds, fraction and zone are optional,
  // each needing the part before it except the zone, which needs only the hour.
  static const QRegularExpression pattern(QStringLiteral(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?[+-]\d\d(?::?\d\d)?)?)?$)"));
  const auto m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const int year = m.captured(1).toInt(&ok);
  // The pattern lets a sign and up to six year digits through, but the rewritten form has room for
  // four only.
  if (!ok || year < 0 || year > 9999) return std::nullopt;
  // Missing time parts become 00: "20240131 10+02" ends as 2024-01-31T10:00:00+02:00.
  QString canonical = QStringLiteral("%1-%2-%3T%4:%5:%6")
                          .arg(year, 4, 10, QLatin1Char('0'))
                          .arg(m.captured(2), m.captured(3))
                          .arg(m.capturedLength(4) ? m.captured(4) : QStringLiteral("00"))
                          .arg(m.capturedLength(5) ? m.captured(5) : QStringLiteral("00"))
                          .arg(m.capturedLength(6) ? m.captured(6) : QStringLiteral("00"));
  if (m.capturedLength(7)) canonical += QLatin1Char('.') + m.captured(7);
  QString zone = m.captured(8).trimmed();
  if (!zone.isEmpty() && zone.compare(QLatin1String("z"), Qt::CaseInsensitive) != 0) {
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    // An offset is brought to sign, hours, colon, minutes, so "+0530" becomes "+05:30" and "-03"
    // becomes "-03:00".
    zone = zone.left(1) + digits.left(2) + QLatin1Char(':') + (digits.size() >= 4 ? digits.mid(2, 2) : QStringLiteral("00"));
  }
  return parseIso8601Text(canonical + zone);
}

std::optional<QString> text(const Json &map, const char *key, const char *kind) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) {
    throw FormatException(QStringLiteral("%1 field \"%2\" is not a text")
                              .arg(QString::fromUtf8(kind), QString::fromUtf8(key)));
  }
  return QString::fromStdString(it->get<std::string>());
}

QDateTime requiredDateTime(const Json &map, const char *key, std::initializer_list<const char *> fallbacks,
                           const char *kind) {
  std::optional<QString> found = text(map, key, kind);
  for (const char *other : fallbacks) {
    const auto candidate = text(map, other, kind);
    if ((!found || found->isEmpty()) && candidate && !candidate->isEmpty()) found = candidate;
  }
  if (found && !found->isEmpty()) {
    // The first non-empty text decides. If it does not parse, the result is the current time, even
    // when a later fallback holds a good date.
    if (auto parsed = readIsoDateTime(*found)) return *parsed;
  }
  return platform::system::nowUtc().toLocalTime();
}

std::optional<QDateTime> optionalDateTime(const Json &map, const char *key) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  // A number is read through its digits: 20240131 without quotes gives 31 January 2024. A list or
  // an object gives a text that the pattern refuses.
  const QString text =
      it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
  if (text.isEmpty()) return std::nullopt;
  return readIsoDateTime(text);
}

bool boolean(const Json &map, const char *key, bool fallback) {
  const auto it = map.find(key);
  if (it == map.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  // Only whole numbers count, non-zero being true. A 1.0, like a null or an unknown text, ends at
  // the fallback.
  if (it->is_number_integer())
    return it->is_number_unsigned() ? it->get<std::uint64_t>() != 0 : it->get<std::int64_t>() != 0;
  if (it->is_string()) {
    const QString text = QString::fromStdString(it->get<std::string>()).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  }
  return fallback;
}

std::optional<qint64> integer(const Json &map, const char *key) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  // The fraction is cut towards zero, so 3.9 gives 3 and -3.9 gives -3. The text "3.9" gives none,
  // while " 42 " gives 42.
  if (it->is_number_float()) return static_cast<qint64>(it->get<double>());
  if (it->is_string()) {
    bool ok = false;
    const qint64 v = QString::fromStdString(it->get<std::string>()).trimmed().toLongLong(&ok);
    if (ok) return v;
  }
  return std::nullopt;
}

namespace {

// A missing key and a map that is no object both look like null. The static null lets the result
// be a reference in every case.
const Json &present(const Json &map, const char *key) {
  static const Json null;
  const auto it = map.is_object() ? map.find(key) : map.end();
  return it == map.end() ? null : *it;
}

FormatException refusal(const char *key, const QString &what) {
  return FormatException(QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\" ") + what);
}

}  // namespace

bool flag(const Json &map, const char *key) {
  const Json &v = present(map, key);
  if (v.is_null()) return false;
  // Unlike boolean(), this takes neither 1 nor "true".
  if (!v.is_boolean()) throw refusal(key, QStringLiteral("is not a boolean: ") + SyncSchemaMapper::textForm(v));
  return v.get<bool>();
}

std::optional<QList<QDateTime>> dateList(const Json &map, const char *key) {
  const Json &v = present(map, key);
  if (v.is_null()) return std::nullopt;
  if (!v.is_array()) throw refusal(key, QStringLiteral("is not a list: ") + SyncSchemaMapper::textForm(v));
  // An empty list stays an empty list, distinct from the none given for null. One bad item fails
  // the whole list.
  QList<QDateTime> dates;
  for (const auto &item : v) {
    if (!item.is_string())
      throw refusal(key, QStringLiteral("holds a value that is not a text: ") + SyncSchemaMapper::textForm(item));
    const QString text = QString::fromStdString(item.get<std::string>());
    const auto parsed = parseIso8601Text(text);
    if (!parsed) throw refusal(key, QStringLiteral("holds an invalid date: ") + text);
    dates.append(*parsed);
  }
  return dates;
}

QString isoText(const QDateTime &value) {
  const int year = value.date().year();
  // The year is the one in the value's own time zone. An invalid value goes to toIso8601Text
  // whatever its year.
  return value.isValid() && (year < 0 || year > 9999) ? platform::sql::isoText(value) : toIso8601Text(value);
}

Json backendValue(const FieldValue &value, bool utc) {
  return std::visit(
      [utc](const auto &v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return Json(nullptr);
        else if constexpr (std::is_same_v<V, QString>)
          return Json(v.toStdString());
        else if constexpr (std::is_same_v<V, QDateTime>)
          return v.isValid() ? Json(toIso8601Text(utc ? v.toUTC() : v).toStdString()) : Json(nullptr);
        else
          return Json(v);
      },
      value);
}

Json picking(const Json &all, std::initializer_list<const char *> keys) {
  Json picked = Json::object();
  // at() throws for a key that `all` lacks, so each name must be present there.
  for (const char *key : keys) picked[key] = all.at(key);
  return picked;
}

}  // namespace sarvel::registers::kindjson
