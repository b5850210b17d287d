/*
 * Gives the smart import its access to the table confirmations. Every read and write runs on the
 * session passed in, so the caller decides which transaction it belongs to. Lookups reduce a row
 * to an ImportRecord; updateExisting takes such a record, reads the full row again by its id and
 * writes the differences.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_import_config.h"

#include "data/local/app_database.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_row_changes.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_row_query.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {
// An empty certificate number stays empty here, while toImportRecord puts the id in its place.
ImportRecord recordOf(const data::local::Confirmation &row) {
  return ImportRecord{row.id, row.parishId, row.certificateNumber, row.isDeleted};
}
}  // namespace

ConfirmationImportConfig::ConfirmationImportConfig(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

ImportRecord ConfirmationImportConfig::toImportRecord(const Confirmation &e) const {
  // Entries without a number thus keep distinct keys: ids a1 and b2 give a1 and b2, not one shared
  // empty text.
  return ImportRecord{e.id, e.parishId, e.certificateNumber.isEmpty() ? e.id : e.certificateNumber, e.isDeleted};
}

QCoro::Task<std::optional<ImportRecord>> ConfirmationImportConfig::findById(Session &tx, QString id) {
  const auto &table = database_->confirmations();
  auto reading = tx.selectOne(table, selectWhere(table.id().eq(id)));
  const auto row = co_await reading;
  if (!row) co_return std::nullopt;
  co_return recordOf(*row);
}

QCoro::Task<std::optional<ImportRecord>> ConfirmationImportConfig::findByActNumber(Session &tx, QString parishId,
                                                                                  QString number) {
  // Without this test a blank number could match any entry stored without one. Only the test
  // trims: " 12" is looked up with its space.
  if (number.trimmed().isEmpty()) co_return std::nullopt;
  const auto &table = database_->confirmations();
  auto query = selectWhere(table.parishId().eq(parishId) && table.certificateNumber().eq(number));
  // If several rows carry the number, the one with the lowest rowid is taken, so a repeated lookup
  // meets the same row.
  query.orderBy = QStringLiteral("rowid");
  auto reading = tx.selectOne(table, query);
  const auto row = co_await reading;
  if (!row) co_return std::nullopt;
  co_return recordOf(*row);
}

QCoro::Task<> ConfirmationImportConfig::insertRecord(Session &tx, Confirmation entry) {
  const auto value = ConfirmationMapper::toCompanion(entry);
  auto writing = tx.insertOnConflictUpdate(database_->confirmations(), value);
  co_await writing;
}

QCoro::Task<> ConfirmationImportConfig::updateExisting(Session &tx, Confirmation entry, ImportRecord existing) {
  const auto &table = database_->confirmations();
  auto reading = tx.selectOne(table, selectWhere(table.id().eq(existing.id)));
  const auto stored = co_await reading;
  // A row that has gone since it was matched is passed over without an error.
  if (!stored) co_return;
  // With the default options a book place missing from the entry clears the stored one. The time
  // is set after the comparison, so updated_at is written even when nothing else differs.
  auto changes = confirmationRowChanges(*stored, entry);
  changes.updatedAt = platform::system::nowUtc();
  auto writing = tx.update(table, changes, table.id().eq(existing.id));
  co_await writing;
}

Json ConfirmationImportConfig::toOutboxPayload(const Confirmation &entry) const {
  return ConfirmationMapper::toOutboxPayload(entry);
}

Confirmation ConfirmationImportConfig::withId(const Confirmation &entry, const QString &id) const {
  return entry.copyWith({.id = id});
}

}  // namespace sarvel
