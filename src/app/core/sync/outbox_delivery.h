#pragma once

// How a change goes up, whoever sends it: the record's pending outbox entry
// is shaped into the back end's row, upserted, and what the back end took is
// marked. The sync engine's runs and a repository's send right after a
// write share these steps, so both carry the same revision and mark alike.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "data/remote/postgrest_api.h"
#include "platform/json/json.h"

namespace sarvel::platform::sql {
class Connection;
}

namespace sarvel::sync {

// One pending change of one record.
struct OutboxEntry {
  // The entry's id; empty for the row of a kind that queues no entry for a
  // single write, sent as the back-fill would queue it.
  QString id;
  QString table;
  QString recordId;
  QString payloadJson;
  qint64 retries = 0;
  QString status;
};

// What the back end took of a push: the records delivered whole, those it
// refused (or that never went, not decoding), and its change time of each.
struct Delivery {
  QSet<QString> delivered;
  QSet<QString> refused;
  QHash<QString, QDateTime> changedAt;
  // An entry's retries count this attempt (an outbox run's); the push of a
  // single record on request leaves them as they were.
  bool countsAttempt = true;
};

// The pending entry of each record that has one, read on the worker; with
// `rowsWithoutEntry`, a stored row without one goes as its back-fill payload.
std::vector<OutboxEntry> pendingEntriesOn(platform::sql::Connection &c, const QString &table,
                                          const QStringList &recordIds, bool rowsWithoutEntry = false);

// The entries' payloads as the back end takes them (outgoingRow), the empty
// parish filled with `parishId`; `sentIds` gets the record of each row, in
// order. An entry that does not decode is left out.
std::vector<Json> outgoingRowsOf(const std::vector<OutboxEntry> &entries, const QString &table,
                                 const QString &parishId, QStringList &sentIds);

// The outcome of an upsert of the rows of `sentIds` for the given entries.
Delivery deliveryOf(const UpsertReport &report, const QStringList &sentIds, const std::vector<OutboxEntry> &entries);

// Marks a push, in one transaction the function holds: each entry still
// holding what went out is marked sent (delivered) or "error" with one more
// retry (refused); the row of each delivered record is marked synchronised
// while it keeps the revision and deletion state sent, with the back end's
// change time, and a placeholder parish becomes `parishId`. `entries` may
// hold several entries of a record; the last is the one that went. Returns
// how many rows were marked.
qint64 markDeliveredOn(platform::sql::Connection &c, const QString &table, const std::vector<OutboxEntry> &entries,
                       const Delivery &delivery, const QString &parishId = {});

}  // namespace sarvel::sync
