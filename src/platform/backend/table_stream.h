#pragma once

// The live row stream of one back-end table: the whole set of rows matching
// an equality filter, delivered when listened to and again, in full, after
// every insert, update or delete of a matching row. Each listener gets its
// own realtime channel, left when the subscription is cancelled.

#include <QString>
#include <vector>

#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel::platform::backend {

class SupabaseClient;

struct TableStreamOptions {
  QString table;
  QString primaryKey = QStringLiteral("id");
  QString eqColumn;  // empty: every row of the table
  QString eqValue;
  QString schema = QStringLiteral("public");
};

// Errors (the first read, the channel) reach the listener's error callback
// as BackendError; the stream then stays silent until cancelled.
state::Stream<std::vector<Json>> streamTable(SupabaseClient *client, TableStreamOptions options);

}  // namespace sarvel::platform::backend
