/*
 * Reads and writes the priests in the local table, each write changing the row first and then
 * queuing the change in the outbox. Updates and deletions mark the row unsynchronised, stamp the
 * current time and raise its revision. A deletion only sets a flag, so the row remains:
 * listPriests leaves it out, while findPriest still returns it.
 */
#include "core/parish/data/datasources/priests_local_datasource.h"

#include "data/local/app_database.h"
#include "data/local/tables/priests_table.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace local = data::local;

namespace {

const QString kPriestsTable = QStringLiteral("priests");

// A missing title is sent as an explicit null, not left out of the payload.
Json titleJson(const Priest &priest) { return priest.title() ? Json(*priest.title()) : Json(); }

// The deletion flag comes from the caller rather than from the priest. The payload carries no
// revision of its own.
Json upsertPayload(const Priest &priest, bool isDeleted) {
  Json p = Json::object();
  p["id"] = priest.id();
  p["parish_id"] = priest.parishId();
  p["first_name"] = priest.firstName();
  p["last_name"] = priest.lastName();
  p["title"] = titleJson(priest);
  p["is_main"] = priest.isMain();
  p["is_deleted"] = isDeleted;
  p["is_synced"] = false;
  return p;
}

// Every local change raises the revision, which the queued payload then
// carries: the pull compares it before the change times.
auto raisedRevision() { return decltype(local::PriestsCompanion::revision)::expression(QStringLiteral("\"revision\" + 1")); }

}  // namespace

PriestsLocalDataSourceImpl::PriestsLocalDataSourceImpl(std::shared_ptr<local::AppDatabase> database)
    : database_(database), outbox_(database) {}

QCoro::Task<std::vector<Priest>> PriestsLocalDataSourceImpl::listPriests(QString parishId) {
  // The coroutine's own copy keeps the database alive across the await; the table reference below
  // points into it.
  auto database = database_;
  const auto &table = database->priests();
  auto reading = database->select(table, {table.parishId().eq(parishId) && table.isDeleted().eq(false)});
  const auto rows = co_await reading;
  std::vector<Priest> out;
  out.reserve(rows.size());
  for (const auto &row : rows) out.push_back(Priest::fromModel(row));
  co_return out;
}

// Looks by id alone, so a priest of any parish is found, deleted or not.
QCoro::Task<std::optional<Priest>> PriestsLocalDataSourceImpl::findPriest(QString id) {
  auto database = database_;
  const auto &table = database->priests();
  auto reading = database->selectOne(table, {table.id().eq(id)});
  const auto row = co_await reading;
  if (!row) co_return std::nullopt;
  co_return Priest::fromModel(*row);
}

QCoro::Task<> PriestsLocalDataSourceImpl::addPriest(Priest priest) {
  auto database = database_;
  const OutboxWriter outbox = outbox_;
  local::PriestsCompanion row;
  row.id = priest.id();
  row.parishId = priest.parishId();
  row.firstName = priest.firstName();
  row.lastName = priest.lastName();
  row.title = priest.title();
  row.createdAt = priest.createdAt();
  row.updatedAt = priest.updatedAt();
  row.isSynced = priest.isSynced();
  row.isDeleted = priest.isDeleted();
  row.isMain = priest.isMain();
  // An id already in the table is overwritten instead of failing. The times and the synchronised
  // flag are stored as the priest carries them.
  auto writing = database->insertOnConflictUpdate(database->priests(), row);
  co_await writing;
  auto queuing = outbox.enqueueOutbox(upsertPayload(priest, false), priest.id(), kPriestsTable);
  co_await queuing;
}

// Sets only the columns listed here; parish, creation time and deletion flag of the stored row
// stay. The change time comes from the clock, not from the priest passed in.
QCoro::Task<> PriestsLocalDataSourceImpl::updatePriest(Priest priest) {
  auto database = database_;
  const OutboxWriter outbox = outbox_;
  const auto &table = database->priests();
  local::PriestsCompanion row;
  row.firstName = priest.firstName();
  row.lastName = priest.lastName();
  row.title = priest.title();
  row.isMain = priest.isMain();
  row.isSynced = false;
  row.updatedAt = platform::system::nowUtc().toUTC();
  // Computed by the database from the stored value, so no earlier read is needed: 4 becomes 5.
  row.revision = raisedRevision();
  auto writing = database->update(table, row, table.id().eq(priest.id()));
  co_await writing;
  // Queued after the update, because the entry is to carry the raised revision.
  auto queuing = outbox.enqueueOutbox(upsertPayload(priest, priest.isDeleted()), priest.id(), kPriestsTable);
  co_await queuing;
}

// Gives back the revision after the deletion: a row at 3 is raised to 4 and 4 is returned. The
// result is 0 when no row has that id.
QCoro::Task<qint64> PriestsLocalDataSourceImpl::deletePriest(QString id) {
  auto database = database_;
  const OutboxWriter outbox = outbox_;
  const auto &table = database->priests();
  local::PriestsCompanion row;
  row.isDeleted = true;
  row.isSynced = false;
  row.updatedAt = platform::system::nowUtc().toUTC();
  row.revision = raisedRevision();
  auto writing = database->update(table, row, table.id().eq(id));
  co_await writing;
  // A deletion needs only the id and the flags, so the priest is not read first.
  const Json payload = {{"id", id.toStdString()}, {"is_deleted", true}, {"is_synced", false}};
  auto queuing = outbox.enqueueOutbox(payload, id, kPriestsTable, QStringLiteral("delete"));
  co_await queuing;
  // Must run after the update, or it would return the revision from before the deletion.
  auto reading = database->customSelect(QStringLiteral("SELECT revision FROM priests WHERE id = ?"), {id});
  const auto rows = co_await reading;
  co_return rows.empty() || !rows.row(0).at(0).isInteger() ? qint64(0) : rows.row(0).at(0).integer();
}

}  // namespace sarvel
