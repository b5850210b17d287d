#pragma once

// Two process-wide notes about local records that the synchronisation engine
// and the registers share, safe from any thread (the engine consults them on
// the database worker):
// - the deleted records that the command history can still restore: while a
//   hold on them lives, the engine keeps their rows marked deleted instead of
//   removing them, so that an undo finds them;
// - the records the engine removed from a local table, with the moment: a
//   copy of the back end read before that moment is stale and never stores
//   the record again.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace sarvel::sync {

// Released when the last copy of the token goes (the command leaves the history).
using DeletionHold = std::shared_ptr<const void>;

// Holds the rows of ids in table as deleted rows while the token lives.
DeletionHold holdDeletedRows(const QString &table, const QStringList &ids);
bool isDeletionHeld(const QString &table, const QString &id);

// Notes that the engine removed the row of id from table now.
void noteRowRemoved(const QString &table, const QString &id);
// When the row of id was last removed from table, if it was within the
// notes kept (the newest few thousand).
std::optional<QDateTime> rowRemovedAt(const QString &table, const QString &id);

}  // namespace sarvel::sync
