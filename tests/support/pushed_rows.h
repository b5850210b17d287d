#pragma once

// What a back end took of a push, as the tests of the marks and the fake
// back-end sources make it.

#include <QStringList>
#include <vector>

#include "core/sync/outbox_delivery.h"
#include "data/remote/postgrest_api.h"
#include "platform/json/json.h"

namespace sarvel::test {

// Every record of the entries delivered.
inline sync::Delivery deliveredAll(const std::vector<sync::OutboxEntry> &entries) {
  sync::Delivery d;
  for (const auto &e : entries) d.delivered.insert(e.recordId);
  return d;
}

inline QString pushedId(const Json &row) {
  const auto it = row.find("id");
  return it != row.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

inline bool pushedDeletion(const Json &row) {
  const auto it = row.find("is_deleted");
  return it != row.end() && (*it == true || *it == 1);
}

// The call a fake back end notes for each pushed row: "upsert:<id>", or
// "delete:<id>@<parish>" for a deletion.
inline QString pushedCall(const Json &row) {
  if (!pushedDeletion(row)) return QStringLiteral("upsert:") + pushedId(row);
  const auto parish = row.find("parish_id");
  return QStringLiteral("delete:") + pushedId(row) + QLatin1Char('@') +
         (parish != row.end() && parish->is_string() ? QString::fromStdString(parish->get<std::string>()) : QString());
}

}  // namespace sarvel::test
