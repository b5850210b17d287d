#pragma once

// The one shape of a record on its way up: its outbox payload as the push
// sends it, and an edit form's patch made from that same row.

#include <QString>
#include <initializer_list>

#include "platform/json/json.h"

namespace sarvel::sync {

// The payload prepared for the back end: keys and dates converted, the
// parish filled in, without payment keys, and every date-time column of the
// table as UTC text whatever its name (the key rule of the preparation misses
// names such as "timestamp" or "effective_from").
Json outgoingRow(const Json &payload, const QString &table, const QString &parishId = {});

// The row as the back end's table takes it: the remote column names, the
// author (this device unless the row names one), a marriage's date filled
// in, a deletion narrowed to its own columns, a parish to its public ones.
Json backendRow(const QString &table, const Json &row, const QString &deviceId);

// An edit's patch: the outgoing row under the back end's column names, as
// the push's upsert writes it, without what an edit never changes (the id,
// the parish, the deletion, the revision, the times and the author) and the
// keys in `also`. The back end refuses a patch that names a column it lacks.
Json editPatchOf(const QString &table, const Json &payload, std::initializer_list<const char *> also = {});

}  // namespace sarvel::sync
