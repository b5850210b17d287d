#include "core/registers/register_local_store.h"

#include <algorithm>
#include <utility>

namespace sarvel::registers::local_store {

QCoro::Task<> writeAdded(std::shared_ptr<RegisterStore> store, const platform::sql::Table &table, ColumnsValue value,
                         std::optional<SyncedMark> stored) {
  const WritePolicy &policy = store->description().policy;
  if (policy.addStampsChangeTime)
    value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  if (stored && stored->isDeleted && policy.reviveDeletedOnAdd) {
    // The undo of a deletion brings the record back under its own id.
    value.columns.set(QStringLiteral("deleted_at"), platform::sql::SqlValue());
    value.columns.set(QStringLiteral("revision"), stored->revision + 1);
    auto writing = store->database()->update(table, value, table.columnNamed(QStringLiteral("id"))->eq(value.text));
    co_await writing;
  } else if (policy.upsertOnAdd) {
    // Written over a stored row (the re-add of an undo, a deleted row among
    // them) it is a change of that row: its revision goes above the stored
    // one, so that it outranks the deletion everywhere.
    if (stored) value.columns.set(QStringLiteral("revision"), stored->revision + 1);
    auto writing = store->database()->insertOnConflictUpdate(table, value);
    co_await writing;
  } else {
    auto writing = store->database()->insert(table, value);
    co_await writing;
  }
}

QCoro::Task<> writeUpdated(std::shared_ptr<RegisterStore> store, const platform::sql::Table &table, ColumnsValue value,
                           std::optional<qint64> storedRevision, bool checksNumber) {
  value.columns.set(QStringLiteral("revision"), storedRevision ? *storedRevision + 1 : qint64(1));
  value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  // Its new number was checked before: a record flagged for a shared act
  // number holds its own now. One that kept its number keeps its flag, which
  // the unique index of live numbers leaves out.
  if (checksNumber && !store->description().actNumberColumn.isEmpty() &&
      table.info().column(QLatin1String(sync::kActNumberClashColumn)))
    value.columns.set(QLatin1String(sync::kActNumberClashColumn), false);
  auto writing = store->database()->update(table, value, table.columnNamed(QStringLiteral("id"))->eq(value.text));
  co_await writing;
}

QString auditAction(const RegisterStore &store, QString fallback) {
  const QString &own = store.description().policy.singleWriteAuditAction;
  return own.isEmpty() ? fallback : own;
}

std::vector<StoredImport> storedImports(const ImportOutcome &outcome, std::size_t count) {
  std::vector<StoredImport> stored;
  count = std::min(count, outcome.storedIds.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (outcome.storedIds[i].isEmpty()) continue;
    stored.push_back(StoredImport{i, outcome.storedIds[i],
                                  i < outcome.storedRevisions.size() ? outcome.storedRevisions[i] : std::nullopt});
  }
  return stored;
}

}  // namespace sarvel::registers::local_store
