#pragma once

// Readers of a back-end row written by older clients or by the back end
// itself: every value is taken in its text form, and a key is tried, then
// its older names in order where the one before gives nothing. The readers
// of a kind whose rows carry such aliases (the strict ones are generated
// from the description, core/registers/kind_json.h).

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <optional>

#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/json/json.h"

namespace sarvel::registers::lenient {

using Keys = std::initializer_list<const char *>;

inline bool present(const Json &row, const char *key) {
  return row.is_object() && row.contains(key) && !row[key].is_null();
}

// The first of the keys that is not null; null when none is.
inline const Json &value(const Json &row, Keys keys) {
  static const Json null;
  for (const char *k : keys)
    if (present(row, k)) return row[k];
  return null;
}

// That value's text (an empty text is a value); none for null.
inline std::optional<QString> text(const Json &row, Keys keys) {
  const Json &v = value(row, keys);
  if (v.is_null()) return std::nullopt;
  return SyncSchemaMapper::textForm(v);
}

// The first text that is not empty; none when none is.
inline std::optional<QString> filled(const Json &row, Keys keys) {
  for (const char *k : keys)
    if (auto t = text(row, {k}); t && !t->isEmpty()) return t;
  return std::nullopt;
}

// The first value that reads as a date-time; none when none does.
inline std::optional<QDateTime> date(const Json &row, Keys keys) {
  for (const char *k : keys)
    if (const auto t = text(row, {k}))
      if (auto d = parseIso8601Text(*t)) return d;
  return std::nullopt;
}

}  // namespace sarvel::registers::lenient
