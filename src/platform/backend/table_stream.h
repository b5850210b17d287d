#pragma once

// The live row stream of one back-end table: the whole set of rows matching
// an equality filter, delivered when listened to and again, in full, after
// inserts, updates or deletes of matching rows. Changes that arrive together
// (the echoes of another desk's import) are delivered once, on the next turn
// of the event loop. Each listener gets its own realtime channel, left when
// the subscription is cancelled.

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
  int pageSize = 1000;  // rows per request of a read
};

// Rows are kept in ascending order of the primary key's text. The channel is
// joined before the rows are read, so no change falls between the two.
// Errors (a read, the channel) reach the listener's error callback as
// BackendError. A channel that rejoins after a lost connection reads the
// rows again and delivers them in full; after a failed read the stream waits
// for that rejoin or for cancellation. No callback runs after cancellation.
state::Stream<std::vector<Json>> streamTable(SupabaseClient *client, TableStreamOptions options);

// One delivery of streamTableChanges: the whole set after the first read
// (whole), else what the changes that arrived together, or a read again
// after a rejoin, did: the
// rows it wrote and the keys (primary key texts) of the rows it removed, a
// row moved out of the filter included.
struct TableRowsChange {
  bool whole = false;
  std::vector<Json> rows;
  std::vector<QString> removedKeys;
};

// The same stream as streamTable, delivering each change alone instead of
// the whole list again, for listeners that keep their own copy of the rows:
// a change then costs what it touches, not the size of the table.
state::Stream<TableRowsChange> streamTableChanges(SupabaseClient *client, TableStreamOptions options);

}  // namespace sarvel::platform::backend
