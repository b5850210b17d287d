#pragma once

// Times of changes as the synchronisation compares them: instants at
// millisecond precision in UTC, as the back end keeps them (it stores
// microseconds), never texts or whole seconds. The local tables keep whole
// seconds only, so a local change time read back from them is refined by the
// moment its outbox entry was queued, when that moment lies within the same
// second.

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

#include "platform/json/json.h"
#include "platform/sql/codec.h"

namespace sarvel::sync {

// ISO 8601 text (any fraction, cut to milliseconds; "Z", an offset, or no zone for local time) or
// epoch milliseconds; none when absent, null or unreadable.
inline std::optional<QDateTime> changeTimeOf(const Json &value) {
  if (value.is_string()) {
    const QDateTime t = platform::sql::parseIso(QString::fromStdString(value.get<std::string>()));
    if (!t.isValid()) return std::nullopt;
    return t.toUTC();
  }
  if (value.is_number_integer()) return QDateTime::fromMSecsSinceEpoch(value.get<qint64>(), QTimeZone::utc());
  return std::nullopt;
}

inline std::optional<QDateTime> changeTimeOf(const Json &row, const char *key) {
  if (!row.is_object()) return std::nullopt;
  const auto it = row.find(key);
  if (it == row.end()) return std::nullopt;
  return changeTimeOf(*it);
}

// The change time of a row: its updated_at, else its created_at.
inline std::optional<QDateTime> rowChangeTime(const Json &row) {
  if (auto t = changeTimeOf(row, "updated_at")) return t;
  return changeTimeOf(row, "created_at");
}

// The change time of a queued payload. A whole-second time was read back
// from a local table: the edit happened somewhere in that second, and the
// entry's queue time ("_queued_at", milliseconds, taken right after the
// write) tells where, when it falls within it. A write at a second's end may
// be queued early in the next one: the edit then lies at that second's end.
inline std::optional<QDateTime> pendingChangeTime(const Json &payload) {
  auto t = rowChangeTime(payload);
  if (!t || t->toMSecsSinceEpoch() % 1000 != 0) return t;
  const auto queued = changeTimeOf(payload, "_queued_at");
  if (!queued) return t;
  const qint64 start = t->toMSecsSinceEpoch();
  const qint64 at = queued->toMSecsSinceEpoch();
  if (at >= start && at < start + 1000) return queued;
  if (at >= start + 1000 && at < start + 2000) return QDateTime::fromMSecsSinceEpoch(start + 999, QTimeZone::utc());
  return t;
}

// Whether change a is strictly later than change b.
inline bool isLaterChange(const QDateTime &a, const QDateTime &b) {
  return a.toMSecsSinceEpoch() > b.toMSecsSinceEpoch();
}

}  // namespace sarvel::sync
