/*
 * Settles which of two records keeps a contested act number by comparing creation seconds and then
 * ids. The table name picks the number's column, a query finds the current holder, and a write
 * happens only when that stored record loses; otherwise the result leaves the flagging to the
 * caller.
 */
#include "core/sync/act_number_clash.h"

#include "data/local/tables/kind_roles.h"
#include "platform/sql/connection.h"

namespace sarvel::sync {

namespace sql = platform::sql;

QString actNumberColumnOf(const QString &table) {
  const auto *roles = data::local::kindRolesOf(table);
  return roles ? roles->actNumber : QString();
}

namespace {

// A null or text time counts as 0, so a copy without a creation time ranks as earlier than a
// record with a positive one.
qint64 clashSecondsOf(const sql::SqlValue &v) {
  if (v.isInteger()) return v.integer();
  if (v.isReal()) return qint64(v.real());
  return 0;
}

}  // namespace

ActNumberClash settleActNumberClash(sql::Connection &c, const QString &table, const QString &parishId,
                                    const QString &number, const QString &incomingId,
                                    const sql::SqlValue &incomingCreatedAt) {
  const QString act = actNumberColumnOf(table);
  if (act.isEmpty() || number.trimmed().isEmpty()) return ActNumberClash::None;
  const auto holder = c.select(QStringLiteral("SELECT id, created_at FROM %1 WHERE parish_id = ? AND %2 = ? AND is_deleted = 0 "
                                              "AND %3 = 0 AND id != ? LIMIT 1")
                                   .arg(table, act, QLatin1String(kActNumberClashColumn)),
                               {sql::SqlValue(parishId), sql::SqlValue(number), sql::SqlValue(incomingId)});
  if (holder.empty()) return ActNumberClash::None;
  const auto row = holder.row(0);
  const QString heldId = row.at(0).text();
  const qint64 heldAt = clashSecondsOf(row.at(1));
  const qint64 incomingAt = clashSecondsOf(incomingCreatedAt);
  // With b held and a incoming, both at 100, a > b is false and b is flagged here; a device
  // holding a that receives b gets FlagIncoming, so b is flagged there too.
  const bool incomingLater = incomingAt > heldAt || (incomingAt == heldAt && incomingId > heldId);
  if (incomingLater) return ActNumberClash::FlagIncoming;
  // The flag is the device's own note: the record's revision, times and sync state stay.
  c.execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE id = ?").arg(table, QLatin1String(kActNumberClashColumn)),
            {sql::SqlValue(heldId)});
  return ActNumberClash::FlaggedStored;
}

}  // namespace sarvel::sync
