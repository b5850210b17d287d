#pragma once

// The readers and writers that the generated JSON forms of a record kind
// call, one per field type. A kind's description may name a reader of its
// own for a field; these are the defaults.

#include <QDateTime>
#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

#include "core/registers/record_kind.h"
#include "platform/json/json.h"

namespace sarvel::registers::kindjson {

// A text member: absent and null give none; any other kind of value fails the
// reading with a FormatException naming the kind and the key.
std::optional<QString> text(const Json &map, const char *key, const char *kind);
inline QString textOr(const Json &map, const char *key, const char *kind) {
  return text(map, key, kind).value_or(QString());
}

// A date-time in any ISO 8601 spelling (basic or extended form, hours only, a
// blank before the zone); none for one that does not read.
std::optional<QDateTime> readIsoDateTime(const QString &text);

// A required date-time: the key, else the first fallback that holds one,
// else now (local). Every fallback is read so that a wrongly typed one fails
// the row whichever is used.
QDateTime requiredDateTime(const Json &map, const char *key, std::initializer_list<const char *> fallbacks,
                           const char *kind);
// Any kind of value is taken through its text form.
std::optional<QDateTime> optionalDateTime(const Json &map, const char *key);

// true/false, numbers and the texts "true"/"1"/"false"/"0"; else the fallback.
bool boolean(const Json &map, const char *key, bool fallback);
std::optional<qint64> integer(const Json &map, const char *key);

// The strict readers of a row otherwise read through its values' text forms:
// a flag must be a boolean (none is false), a list of dates a list of ISO 8601
// texts (none is none); anything else fails the row with a FormatException.
bool flag(const Json &map, const char *key);
std::optional<QList<QDateTime>> dateList(const Json &map, const char *key);

// ISO 8601; years beyond 0 to 9999 take a sign and six digits.
QString isoText(const QDateTime &value);

inline Json put(const QString &v) { return Json(v.toStdString()); }
inline Json put(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }
inline Json put(const QDateTime &v) { return Json(isoText(v).toStdString()); }
inline Json put(const std::optional<QDateTime> &v) { return v ? put(*v) : Json(nullptr); }
inline Json put(bool v) { return Json(v); }
inline Json put(qint64 v) { return Json(v); }
inline Json put(const std::optional<qint64> &v) { return v ? Json(*v) : Json(nullptr); }
inline Json put(double v) { return Json(v); }
inline Json put(const std::optional<double> &v) { return v ? Json(*v) : Json(nullptr); }
// A list of date-times as a list of their texts.
inline Json put(const QList<QDateTime> &v) {
  Json list = Json::array();
  for (const auto &d : v) list.push_back(put(d));
  return list;
}
inline Json put(const std::optional<QList<QDateTime>> &v) { return v ? put(*v) : Json(nullptr); }

// The members of `all` named by keys, in the order given.
Json picking(const Json &all, std::initializer_list<const char *> keys);

// A field's value as the back end's row takes it: texts, flags and numbers
// as they are, a date as ISO 8601 of the value as held (in UTC where asked),
// none and an invalid date as null.
Json backendValue(const FieldValue &value, bool utc);

// The row of a direct upsert, every field: the leading keys first, in the
// order given, then the others in field order;
// the created and updated times in UTC, and the device as "updated_by".
template <typename E>
Json directRow(const FieldTable<E> &table, const E &entity, const QString &deviceId,
               std::initializer_list<const char *> leading = {}) {
  Json row = Json::object();
  const auto put = [&](const FieldInfo<E> &f) {
    const std::string_view key(f.key);
    row[f.key] = backendValue(f.get(entity), key == "created_at" || key == "updated_at");
  };
  for (const char *key : leading)
    if (const auto *f = table.byKey(QString::fromLatin1(key))) put(*f);
  for (const auto &f : table.fields)
    if (!row.contains(f.key)) put(f);
  row["updated_by"] = deviceId.toStdString();
  return row;
}

}  // namespace sarvel::registers::kindjson
