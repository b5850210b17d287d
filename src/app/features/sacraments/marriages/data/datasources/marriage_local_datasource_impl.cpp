#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "core/sync/outbox_writer.h"
#include "features/sacraments/marriages/data/datasources/marriage_import_config.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_rows.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/marriage_error_text.h"
#include "features/sacraments/marriages/domain/entities/marriage_json.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::AppDatabase;
using marriage_errors::textOf;
using platform::system::printLine;

struct MarriageLocalDatasourceImpl::Shared {
  std::shared_ptr<AppDatabase> database;
  std::shared_ptr<data::local::DatabaseRequestQueue> queue;
  UuidGenerator uuid;
  std::shared_ptr<OutboxWriter> outbox;
  std::shared_ptr<LocalDataSourceMixins> mixins;
  std::shared_ptr<MarriageLocalStore> store;
};

namespace {

const QString kTableName = QStringLiteral("marriages");
const QString kTag = QStringLiteral("[MarriageLocalDebug] ");

QString nowIsoUtc() { return toIso8601Text(platform::system::nowUtc().toUTC()); }

// The audit values of a marriage: its act number only.
QString auditValues(const QString &certificateNumber) {
  Json j = Json::object();
  j["certificateNumber"] = certificateNumber.toStdString();
  return json::dump(j);
}

void logJsonLine(std::initializer_list<std::pair<const char *, QString>> members) {
  Json line = Json::object();
  for (const auto &[k, v] : members) line[k] = v.toStdString();
  printLine(json::dump(line));
}

// Another live marriage of the parish already holds the trimmed number.
QCoro::Task<> checkDuplicateActNumber(std::shared_ptr<MarriageLocalStore> store, Marriage marriage) {
  auto checking = store->engine().checkActNumber(marriage.parishId, marriage.certificateNumber, marriage.id);
  co_await checking;
}

QCoro::Task<std::optional<data::local::Marriage>> storedRow(std::shared_ptr<AppDatabase> db, QString id) {
  const auto &table = db->marriages();
  sql::SelectQuery query;
  query.where = table.id().eq(id);
  auto reading = db->selectOne(table, query);
  co_return co_await reading;
}

// The refusal of a duplicate act number reaches the caller as it is.
void rethrowCacheException(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const CacheException &) {
    throw;
  } catch (...) {
  }
}

sql::Where liveOfParish(const data::local::MarriagesTable &table, const QString &parishId) {
  return table.parishId().eq(parishId) && table.isDeleted().eq(false);
}

}  // namespace

MarriageLocalDatasourceImpl::MarriageLocalDatasourceImpl(std::shared_ptr<AppDatabase> database,
                                                         std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                                         UuidGenerator uuid)
    : shared_(std::make_shared<Shared>()) {
  shared_->database = database;
  shared_->queue = std::move(queue);
  shared_->uuid = std::move(uuid);
  shared_->outbox = std::make_shared<OutboxWriter>(database);
  shared_->mixins = std::make_shared<LocalDataSourceMixins>(database, kTableName, shared_->outbox);
  shared_->store = std::make_shared<MarriageLocalStore>(database, shared_->queue, shared_->outbox);
}

MarriageLocalDatasourceImpl::~MarriageLocalDatasourceImpl() = default;

Json MarriageLocalDatasourceImpl::outboxPayload(const Marriage &m) {
  using namespace marriage_json;
  Json j = Json::object();
  j["id"] = text(m.id);
  j["parish_id"] = text(m.parishId);
  j["date_of_marriage"] = date(m.marriageDate);
  j["place_of_marriage"] = text(m.marriagePlace);
  j["certificate_number"] = text(m.certificateNumber);
  j["given_by"] = text(m.priestPerforming);
  j["husband_witness_name"] = text(m.husbandWitnessName);
  j["wife_witness_name"] = text(m.wifeWitnessName);
  j["notes"] = text(m.notes);
  j["husband_first_name"] = text(m.husbandFirstName);
  j["husband_last_name"] = text(m.husbandLastName);
  j["husband_religion"] = text(m.husbandReligion);
  j["husband_birth_date"] = date(m.husbandBirthDate);
  j["husband_birth_place"] = text(m.husbandBirthPlace);
  j["wife_first_name"] = text(m.wifeFirstName);
  j["wife_last_name"] = text(m.wifeLastName);
  j["wife_religion"] = text(m.wifeReligion);
  j["wife_birth_date"] = date(m.wifeBirthDate);
  j["wife_birth_place"] = text(m.wifeBirthPlace);
  j["banns_published_dates"] = marriageDatesJson(m.bannsPublishedDates);
  j["is_deleted"] = m.isDeleted;
  j["updated_at"] = nowIsoUtc().toStdString();
  return j;
}

QCoro::Task<> MarriageLocalDatasourceImpl::addMarriage(Marriage marriage) {
  auto s = shared_;
  printLine(kTag + QStringLiteral("addMarriage: Adding marriage with ID: ") + marriage.id);
  printLine(kTag + QStringLiteral("📋 Certificate Number: \"") + marriage.certificateNumber + QLatin1Char('"'));
  std::exception_ptr failure;
  try {
    auto checking = checkDuplicateActNumber(s->store, marriage);
    co_await checking;
    auto ensuring = s->mixins->ensureParishExists(*s->database, marriage.parishId);
    co_await ensuring;
    printLine(kTag + QStringLiteral("💾 Inserting into marriages table..."));
    auto row = marriage_rows::fullRow(marriage);
    // Undoing a deletion hands the record back under its own id: the softly
    // deleted row takes the record again instead of blocking the insert.
    auto looking = storedRow(s->database, marriage.id);
    const auto existing = co_await looking;
    const auto &table = s->database->marriages();
    if (existing && existing->isDeleted) {
      row.revision = existing->revision + 1;
      auto writing = s->database->update(table, row, table.id().eq(marriage.id));
      co_await writing;
    } else {
      auto writing = s->database->insert(table, row);
      co_await writing;
    }
    auto auditing = s->mixins->logAudit(*s->database, QStringLiteral("create"), marriage.parishId, marriage.id,
                                        std::nullopt, auditValues(marriage.certificateNumber));
    co_await auditing;
    auto queueing = s->outbox->enqueueOutbox(outboxPayload(marriage), marriage.id, kTableName);
    co_await queueing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    rethrowCacheException(failure);
    printLine(kTag + QStringLiteral("addMarriage: Error: ") + textOf(failure));
    DatabaseErrorHandler::throwFriendlyError(failure, QStringLiteral("Błąd dodawania małżeństwa"));
  }
  printLine(kTag + QStringLiteral("addMarriage: Successfully added marriage with ID: ") + marriage.id);
  logJsonLine({{"local_insert", kTableName},
               {"id", marriage.id},
               {"parishId", marriage.parishId},
               {"certificateNumber", marriage.certificateNumber}});
}

QCoro::Task<> MarriageLocalDatasourceImpl::updateMarriage(Marriage marriage) {
  auto s = shared_;
  printLine(kTag + QStringLiteral("updateMarriage: Updating marriage with ID: ") + marriage.id);
  std::exception_ptr failure;
  try {
    auto checking = checkDuplicateActNumber(s->store, marriage);
    co_await checking;
    auto looking = storedRow(s->database, marriage.id);
    const auto stored = co_await looking;
    auto row = marriage_rows::fullRow(marriage);
    row.revision = stored ? stored->revision + 1 : 1;
    row.updatedAt = platform::system::nowUtc();
    const auto &table = s->database->marriages();
    auto writing = s->database->update(table, row, table.id().eq(marriage.id));
    co_await writing;
    std::optional<QString> oldValues;
    if (stored) oldValues = auditValues(stored->certificateNumber);
    auto auditing = s->mixins->logAudit(*s->database, QStringLiteral("update"), marriage.parishId, marriage.id,
                                        oldValues, auditValues(marriage.certificateNumber));
    co_await auditing;
    auto queueing = s->outbox->enqueueOutbox(outboxPayload(marriage), marriage.id, kTableName);
    co_await queueing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    rethrowCacheException(failure);
    printLine(kTag + QStringLiteral("updateMarriage: Error: ") + textOf(failure));
    DatabaseErrorHandler::throwFriendlyError(failure, QStringLiteral("Błąd aktualizacji małżeństwa"));
  }
  printLine(kTag + QStringLiteral("updateMarriage: Successfully updated marriage with ID: ") + marriage.id);
  logJsonLine({{"local_update", kTableName}, {"id", marriage.id}, {"parishId", marriage.parishId}});
}

QCoro::Task<> MarriageLocalDatasourceImpl::deleteMarriage(QString id) {
  auto s = shared_;
  printLine(kTag + QStringLiteral("deleteMarriage: Deleting marriage with ID: ") + id);
  const auto &table = s->database->marriages();
  std::exception_ptr failure;
  try {
    data::local::MarriagesCompanion mark;
    mark.isDeleted = true;
    mark.isSynced = false;
    mark.updatedAt = platform::system::nowUtc();
    auto writing = s->database->update(table, mark, table.id().eq(id));
    co_await writing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    printLine(kTag + QStringLiteral("deleteMarriage: Error: ") + textOf(failure));
    throw CacheException(QStringLiteral("Błąd usuwania małżeństwa: ") + textOf(failure));
  }
  try {
    auto looking = storedRow(s->database, id);
    const auto stored = co_await looking;
    auto auditing = s->mixins->logAudit(*s->database, QStringLiteral("delete"), stored ? stored->parishId : QString(), id);
    co_await auditing;
    if (stored) {
      Json payload = Json::object();
      payload["id"] = id.toStdString();
      payload["parish_id"] = stored->parishId.toStdString();
      payload["is_deleted"] = true;
      payload["updated_at"] = nowIsoUtc().toStdString();
      auto queueing = s->outbox->enqueueOutbox(payload, id, kTableName, QStringLiteral("delete"));
      co_await queueing;
    }
  } catch (...) {
    // The deletion stands; its audit entry and upload are best effort.
  }
  printLine(kTag + QStringLiteral("deleteMarriage: Successfully deleted marriage with ID: ") + id);
}

QCoro::Task<> MarriageLocalDatasourceImpl::deleteMultipleMarriages(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto s = shared_;
  std::exception_ptr failure;
  try {
    std::function<QCoro::Task<>(sql::Transaction &)> body = [s, ids](sql::Transaction &tx) -> QCoro::Task<> {
      const auto &table = s->database->marriages();
      std::vector<sql::SqlValue> values(ids.begin(), ids.end());
      data::local::MarriagesCompanion mark;
      mark.isDeleted = true;
      mark.isSynced = false;
      mark.updatedAt = platform::system::nowUtc();
      auto writing = tx.update(table, mark, table.id().isIn(values));
      co_await writing;
    };
    auto running = s->database->transaction(body);
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd masowego usuwania małżeństw: ") + textOf(failure));
  // Queued after the commit: the outbox writes through the database, which
  // waits for an open transaction to end.
  for (const QString &id : ids) {
    Json payload = Json::object();
    payload["id"] = id.toStdString();
    payload["is_deleted"] = true;
    payload["updated_at"] = nowIsoUtc().toStdString();
    try {
      auto queueing = s->outbox->enqueueOutbox(payload, id, kTableName, QStringLiteral("delete"));
      co_await queueing;
    } catch (...) {
      // One entry that cannot be queued does not stop the others.
    }
  }
}

QCoro::Task<std::optional<Marriage>> MarriageLocalDatasourceImpl::getMarriageById(QString id) {
  auto s = shared_;
  std::optional<data::local::Marriage> row;
  std::exception_ptr failure;
  try {
    auto looking = storedRow(s->database, id);
    row = co_await looking;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd pobierania małżeństwa: ") + textOf(failure));
  if (!row) co_return std::nullopt;
  co_return marriage_rows::toEntity(*row);
}

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::getMarriages(QString parishId) {
  auto s = shared_;
  printLine(kTag + QStringLiteral("getMarriages: Fetching for parish ") + parishId);
  std::vector<data::local::Marriage> rows;
  std::exception_ptr failure;
  try {
    const auto &table = s->database->marriages();
    sql::SelectQuery query;
    query.where = liveOfParish(table, parishId);
    auto reading = s->database->select(table, query);
    rows = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    printLine(kTag + QStringLiteral("getMarriages error: ") + textOf(failure));
    throw CacheException(QStringLiteral("Błąd pobierania małżeństw: ") + textOf(failure));
  }
  co_return marriage_rows::toEntities(rows);
}

platform::state::Stream<std::vector<Marriage>> MarriageLocalDatasourceImpl::watchMarriages(QString parishId) {
  auto db = shared_->database;
  using Stream = platform::state::Stream<std::vector<Marriage>>;
  return Stream([db, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    const auto &table = db->marriages();
    sql::SelectQuery query;
    query.where = liveOfParish(table, parishId);
    query.orderBy = table.dateOfMarriage().desc();
    auto watching = db->watchSelect(
        table, query,
        [onData](const std::vector<data::local::Marriage> &rows) { onData(marriage_rows::toEntities(rows)); },
        onError);
    return platform::state::Subscription([watching]() mutable { watching.cancel(); });
  });
}

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::fetchMarriagesBefore(QString parishId, QDateTime before,
                                                                                   int limit) {
  auto db = shared_->database;
  const auto &table = db->marriages();
  sql::SelectQuery query;
  query.where = liveOfParish(table, parishId) && table.dateOfMarriage().lt(before);
  query.orderBy = table.dateOfMarriage().desc();
  query.limit = limit;
  auto reading = db->select(table, query);
  const auto rows = co_await reading;
  co_return marriage_rows::toEntities(rows);
}

QCoro::Task<QStringList> MarriageLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return shared_->store->actNumbers(parishId);
}

QCoro::Task<> MarriageLocalDatasourceImpl::addMultipleMarriages(std::vector<Marriage> marriages) {
  auto s = shared_;
  const QString count = QString::number(marriages.size());
  printLine(kTag + QStringLiteral("addMultipleMarriages: Adding ") + count + QStringLiteral(" marriages."));
  std::exception_ptr failure;
  try {
    MarriageImportConfig config(s->database, s->mixins);
    auto importing = s->mixins->smartImportBatch<Marriage>(config, std::move(marriages), s->queue.get());
    co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    printLine(kTag + QStringLiteral("addMultipleMarriages: Error: ") + textOf(failure));
    DatabaseErrorHandler::throwFriendlyError(failure, QStringLiteral("Błąd dodawania wielu małżeństw"));
  }
  printLine(kTag + QStringLiteral("addMultipleMarriages: Successfully added ") + count + QStringLiteral(" marriages."));
}

QCoro::Task<ImportStats> MarriageLocalDatasourceImpl::addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                                   bool overwriteDuplicates) {
  auto s = shared_;
  MarriageImportConfig config(s->database, s->mixins);
  auto importing = s->mixins->smartImportBatchWithStats<Marriage>(config, std::move(marriages), overwriteDuplicates);
  co_return co_await importing;
}

QCoro::Task<> MarriageLocalDatasourceImpl::storeRemoteMarriages(std::vector<Marriage> marriages) {
  auto s = shared_;
  std::exception_ptr failure;
  try {
    // A copy of the back end is no local change: no audit and no outbox
    // entry, never over an unsent local change, the local banns kept.
    auto importing = s->store->import(std::move(marriages), registers::ImportMode::Received);
    co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    printLine(kTag + QStringLiteral("storeRemoteMarriages: Error: ") + textOf(failure));
    DatabaseErrorHandler::throwFriendlyError(failure, QStringLiteral("Błąd dodawania wielu małżeństw"));
  }
}

}  // namespace sarvel
