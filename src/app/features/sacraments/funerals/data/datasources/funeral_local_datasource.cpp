#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"

#include <QSet>

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "data/local/tables/funerals_table.h"
#include "core/sync/outbox_writer.h"
#include "features/sacraments/funerals/data/datasources/funeral_import_config.h"
#include "features/sacraments/funerals/data/mappers/funeral_mapper.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::FuneralRow;
using data::local::FuneralsCompanion;

namespace {

const QString kAddFailed = QStringLiteral("Błąd dodawania pogrzebu");
const QString kUpdateFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
const QString kBulkDeleteFailed = QStringLiteral("Błąd masowego usuwania pogrzebów");

QString nowUtcText() { return toIso8601Text(platform::system::nowUtc().toUTC()); }

void logWrite(const char *kind, const Funeral &funeral) {
  Json line = Json::object();
  line[kind] = "funerals";
  line["id"] = funeral.id;
  line["parishId"] = funeral.parishId;
  platform::system::printLine(json::dump(line));
}

std::vector<Funeral> toDomain(const std::vector<FuneralRow> &rows) {
  std::vector<Funeral> out;
  out.reserve(rows.size());
  for (const auto &row : rows) out.push_back(FuneralMapper::toDomain(row));
  return out;
}

// A CacheException keeps its own message; anything else gets the friendly one.
[[noreturn]] void rethrowAsCacheException(const std::exception_ptr &error, const QString &defaultMessage) {
  try {
    std::rethrow_exception(error);
  } catch (const CacheException &) {
    throw;
  } catch (...) {
    DatabaseErrorHandler::throwFriendlyError(std::current_exception(), defaultMessage);
  }
}

}  // namespace

FuneralLocalDatasourceImpl::FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> requestQueue)
    : database_(database),
      requestQueue_(std::move(requestQueue)),
      outbox_(std::make_shared<OutboxWriter>(database)),
      mixins_(database, kTable, outbox_) {}

Json FuneralLocalDatasourceImpl::outboxPayload(const Funeral &f) {
  Json j = f.toJsonPicking({"id", "parish_id", "funeral_act_number", "deceased_first_name", "deceased_last_name",
                            "birth_date", "birth_place", "death_place", "cause_of_death", "priest_title", "diocese",
                            "death_date", "funeral_date", "burial_place", "priest_performing", "notes",
                            "rosary_date_time", "church_ceremony_date_time", "cemetery_name", "cemetery_plot",
                            "allow_online_intentions", "is_published_on_web", "is_deleted"});
  j["updated_at"] = nowUtcText();
  return j;
}

QString FuneralLocalDatasourceImpl::auditValues(const Funeral &f) {
  Json j = Json::object();
  j["funeralDate"] = toIso8601Text(f.funeralDate);
  j["deceased"] = f.deceasedFirstName + QLatin1Char(' ') + f.deceasedLastName;
  return json::dump(j);
}

platform::state::Stream<std::vector<Funeral>> FuneralLocalDatasourceImpl::watchFunerals(QString parishId) {
  auto database = database_;
  using Rows = std::vector<FuneralRow>;
  return platform::state::Stream<std::vector<Funeral>>(
      [database, parishId](platform::state::Stream<std::vector<Funeral>>::DataFn onData,
                           platform::state::Stream<std::vector<Funeral>>::ErrorFn onError) {
        const auto &table = database->funerals();
        sql::SelectQuery query;
        query.where = table.isDeleted().eq(false) && table.parishId().eq(parishId);
        query.orderBy = table.funeralDate().desc();
        std::function<void(const Rows &)> deliver = [onData](const Rows &rows) { onData(toDomain(rows)); };
        auto watching = std::make_shared<sql::WatchSubscription>(
            database->watchSelect(table, query, deliver, [onError](std::exception_ptr e) { onError(e); }));
        return platform::state::Subscription([watching] { watching->cancel(); });
      });
}

QCoro::Task<std::optional<Funeral>> FuneralLocalDatasourceImpl::getFuneralById(QString id) {
  auto database = database_;
  const auto &table = database->funerals();
  sql::SelectQuery query;
  query.where = table.id().eq(id);
  auto reading = database->selectOne(table, query);
  const auto row = co_await reading;
  if (!row) co_return std::nullopt;
  co_return FuneralMapper::toDomain(*row);
}

QCoro::Task<std::vector<Funeral>> FuneralLocalDatasourceImpl::fetchFuneralsBefore(QString parishId, QDateTime before) {
  auto database = database_;
  const auto &table = database->funerals();
  sql::SelectQuery query;
  query.where = table.isDeleted().eq(false) && table.parishId().eq(parishId) && table.funeralDate().lt(before);
  query.orderBy = table.funeralDate().desc();
  query.limit = 500;
  auto reading = database->select(table, query);
  const auto rows = co_await reading;
  co_return toDomain(rows);
}

QCoro::Task<QStringList> FuneralLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  auto database = database_;
  auto reading = database->customSelect(
      QStringLiteral("SELECT funeral_act_number FROM funerals WHERE parish_id = ? AND is_deleted = 0"), {parishId});
  const auto rows = co_await reading;
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << rows.row(i).at(0).text();
  co_return numbers;
}

QCoro::Task<> FuneralLocalDatasourceImpl::checkActNumber(const Funeral &funeral) const {
  const QString number = funeral.funeralActNumber.trimmed();
  if (number.isEmpty()) co_return;
  auto database = database_;
  auto reading = database->customSelect(
      QStringLiteral("SELECT 1 FROM funerals WHERE parish_id = ? AND funeral_act_number = ? AND is_deleted = 0 "
                     "AND id != ? LIMIT 1"),
      {funeral.parishId, number, funeral.id});
  const auto rows = co_await reading;
  if (!rows.empty()) {
    throw CacheException(QStringLiteral("Numer aktu zgonu / pogrzebu \"") + number +
                         QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii "
                                        "musi być unikalny."));
  }
}

QCoro::Task<> FuneralLocalDatasourceImpl::addFuneral(Funeral funeral) {
  auto database = database_;
  auto ensuring = ensureParish(funeral.parishId);
  co_await ensuring;
  auto checking = checkActNumber(funeral);
  co_await checking;
  std::exception_ptr failure;
  try {
    auto writing = database->insertOnConflictUpdate(database->funerals(), FuneralMapper::toCompanion(funeral));
    co_await writing;
    auto auditing = mixins_.logAudit(*database, QStringLiteral("create"), funeral.parishId, funeral.id, std::nullopt,
                                     auditValues(funeral));
    co_await auditing;
    auto queuing = outbox_->enqueueOutbox(outboxPayload(funeral), funeral.id, kTable);
    co_await queuing;
    logWrite("local_insert", funeral);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheException(failure, kAddFailed);
}

QCoro::Task<> FuneralLocalDatasourceImpl::updateFuneral(Funeral funeral) {
  auto database = database_;
  auto checking = checkActNumber(funeral);
  co_await checking;
  std::exception_ptr failure;
  try {
    const auto &table = database->funerals();
    sql::SelectQuery query;
    query.where = table.id().eq(funeral.id);
    auto reading = database->selectOne(table, query);
    const std::optional<FuneralRow> stored = co_await reading;
    std::optional<QString> oldValues;
    if (stored) oldValues = auditValues(FuneralMapper::toDomain(*stored));

    FuneralsCompanion update = FuneralMapper::toCompanion(funeral);
    update.id = sql::Field<QString>::absent();
    update.revision = stored ? stored->revision + 1 : qint64(1);
    update.updatedAt = platform::system::nowUtc();
    auto writing = database->update(table, update, table.id().eq(funeral.id));
    co_await writing;
    auto auditing =
        mixins_.logAudit(*database, QStringLiteral("update"), funeral.parishId, funeral.id, oldValues, auditValues(funeral));
    co_await auditing;
    auto queuing = outbox_->enqueueOutbox(outboxPayload(funeral), funeral.id, kTable);
    co_await queuing;
    logWrite("local_update", funeral);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheException(failure, kUpdateFailed);
}

QCoro::Task<> FuneralLocalDatasourceImpl::deleteFuneral(QString id) {
  auto database = database_;
  auto reading = getFuneralById(id);
  const std::optional<Funeral> existing = co_await reading;
  if (!existing) co_return;
  Funeral::Changes changes;
  changes.isDeleted = true;
  changes.isSynced = false;
  changes.updatedAt = platform::system::nowUtc();
  auto updating = updateFuneral(existing->copyWith(changes));
  co_await updating;
  std::exception_ptr failure;
  try {
    auto auditing = mixins_.logAudit(*database, QStringLiteral("delete"), existing->parishId, id);
    co_await auditing;
    Json payload = Json::object();
    payload["id"] = id;
    payload["parish_id"] = existing->parishId;
    payload["is_deleted"] = true;
    payload["updated_at"] = nowUtcText();
    auto queuing = outbox_->enqueueOutbox(payload, id, kTable, QStringLiteral("delete"));
    co_await queuing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheException(failure, kUpdateFailed);
}

QCoro::Task<> FuneralLocalDatasourceImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto database = database_;
  std::vector<sql::SqlValue> keys;
  keys.reserve(ids.size());
  for (const auto &id : ids) keys.emplace_back(id);
  const std::function<QCoro::Task<void>(sql::Transaction &)> body = [database, keys](sql::Transaction &tx) -> QCoro::Task<void> {
    const auto &table = database->funerals();
    FuneralsCompanion marks;
    marks.isSynced = false;
    marks.isDeleted = true;
    marks.updatedAt = platform::system::nowUtc();
    auto writing = tx.update(table, marks, table.id().isIn(keys));
    co_await writing;
  };
  std::exception_ptr failure;
  try {
    auto running = database->transaction(body);
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheException(failure, kBulkDeleteFailed);
  // The outbox is written through the database itself, so its entries follow
  // the committed transaction; one failing entry does not stop the others.
  for (const auto &id : ids) {
    Json payload = Json::object();
    payload["id"] = id;
    payload["is_deleted"] = true;
    payload["updated_at"] = nowUtcText();
    try {
      auto queuing = outbox_->enqueueOutbox(payload, id, kTable, QStringLiteral("delete"));
      co_await queuing;
    } catch (...) {
    }
  }
}

// Two writes of one parish may race to mirror it (a fetch and a realtime
// list, say): when the insert fails because the other one won, the parish is there.
QCoro::Task<> FuneralLocalDatasourceImpl::ensureParish(const QString &parishId) const {
  auto database = database_;
  std::exception_ptr failure;
  try {
    auto ensuring = mixins_.ensureParishExists(*database, parishId);
    co_await ensuring;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  auto checking = database->customSelect(QStringLiteral("SELECT 1 FROM parishes WHERE id = ? LIMIT 1"), {parishId});
  const auto rows = co_await checking;
  if (rows.empty()) std::rethrow_exception(failure);
}

QCoro::Task<> FuneralLocalDatasourceImpl::ensureParishes(const std::vector<Funeral> &funerals) const {
  QSet<QString> seen;
  for (const auto &f : funerals) {
    if (f.parishId.isEmpty() || seen.contains(f.parishId)) continue;
    seen.insert(f.parishId);
    auto ensuring = ensureParish(f.parishId);
    co_await ensuring;
  }
}

QCoro::Task<> FuneralLocalDatasourceImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  auto ensuring = ensureParishes(funerals);
  co_await ensuring;
  FuneralImportConfig config(database_);
  auto importing = mixins_.smartImportBatch(config, std::move(funerals), requestQueue_.get());
  co_await importing;
}

QCoro::Task<ImportStats> FuneralLocalDatasourceImpl::addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                                  bool overwriteDuplicates) {
  auto ensuring = ensureParishes(funerals);
  co_await ensuring;
  FuneralImportConfig config(database_);
  auto importing = mixins_.smartImportBatchWithStats(config, std::move(funerals), overwriteDuplicates);
  co_return co_await importing;
}

QCoro::Task<> FuneralLocalDatasourceImpl::storeRemoteFunerals(std::vector<Funeral> funerals) {
  auto ensuring = ensureParishes(funerals);
  co_await ensuring;
  FuneralImportConfig config(database_, FuneralImportConfig::Source::backend);
  auto env = mixins_.smartImportEnv(requestQueue_.get());
  // What came from the back end is neither sent back nor audited as an import.
  env.logAudit = {};
  env.enqueueOutboxBatch = {};
  auto storing = smartImportBatch(config, std::move(env), std::move(funerals));
  co_await storing;
}

}  // namespace sarvel
