#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include <QSet>

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "features/data_sync/data/outbox_writer.h"
#include "features/sacraments/baptisms/data/datasources/baptism_import_config.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
namespace local = data::local;
using platform::state::Stream;
using platform::state::Subscription;

namespace {

const QString kTable = QStringLiteral("baptisms");

void writeLine(const char *kind, const Baptism &b) {
  Json line = Json::object();
  line[kind] = "baptisms";
  line["id"] = b.id();
  line["parishId"] = b.parishId();
  platform::system::printLine(json::dump(line));
}

// A CacheException passes unchanged; anything else becomes the friendly one.
[[noreturn]] void rethrowAsCacheError(const std::exception_ptr &failure, const QString &defaultMessage) {
  try {
    std::rethrow_exception(failure);
  } catch (const CacheException &) {
    throw;
  } catch (...) {
  }
  DatabaseErrorHandler::throwFriendlyError(failure, defaultMessage);
}

Json deletePayload(const QString &id, const std::optional<QString> &parishId) {
  Json j = Json::object();
  j["id"] = id;
  if (parishId) j["parish_id"] = *parishId;
  j["is_deleted"] = true;
  j["updated_at"] = baptismNowIsoUtc();
  return j;
}

}  // namespace

struct BaptismLocalDatasourceImpl::Shared {
  std::shared_ptr<local::AppDatabase> database;
  std::shared_ptr<local::DatabaseRequestQueue> queue;
  UuidGenerator uuid;
  std::shared_ptr<OutboxWriter> outbox;
  std::shared_ptr<LocalDataSourceMixins> mixins;

  const local::BaptismsTable &table() const { return database->baptisms(); }

  QCoro::Task<std::optional<local::Baptism>> findRow(QString id) {
    sql::SelectQuery query;
    query.where = table().id().eq(id);
    auto reading = database->selectOne(table(), query);
    co_return co_await reading;
  }

  // Refuses an act number that another live record of the parish stores.
  QCoro::Task<> checkDuplicate(const Baptism &b) {
    const QString number = b.baptismNumber().trimmed();
    if (number.isEmpty()) co_return;
    auto reading = database->customSelect(
        // The condition names the unique index of live act numbers, so the lookup uses it.
        QStringLiteral("SELECT 1 FROM baptisms WHERE parish_id = ? AND baptism_number = ? AND baptism_number != '' "
                       "AND is_deleted = 0 AND id != ? LIMIT 1"),
        {b.parishId(), number, b.id()});
    const auto rows = co_await reading;
    if (!rows.empty()) throw CacheException(duplicateActNumberMessage(number));
  }

  // The audit entry, the outbox entry and the diagnostic line of a stored add or update.
  QCoro::Task<> recordChange(QString action, const char *lineKind, Baptism b, std::optional<QString> oldValues) {
    auto auditing = mixins->logAudit(*database, action, b.parishId(), b.id(), oldValues, baptismAuditValues(b));
    co_await auditing;
    auto queuing = outbox->enqueueOutbox(baptismToOutboxPayload(b), b.id(), kTable);
    co_await queuing;
    writeLine(lineKind, b);
  }

  QCoro::Task<> ensureParishes(const std::vector<Baptism> &records) {
    QSet<QString> seen;
    for (const auto &r : records) {
      if (r.parishId().isEmpty() || seen.contains(r.parishId())) continue;
      seen.insert(r.parishId());
      auto ensuring = mixins->ensureParishExists(*database, r.parishId());
      co_await ensuring;
    }
  }
};

BaptismLocalDatasourceImpl::BaptismLocalDatasourceImpl(std::shared_ptr<local::AppDatabase> database,
                                                       std::shared_ptr<local::DatabaseRequestQueue> queue,
                                                       UuidGenerator uuid)
    : shared_(std::make_shared<Shared>()) {
  shared_->database = database;
  shared_->queue = std::move(queue);
  shared_->uuid = std::move(uuid);
  shared_->outbox = std::make_shared<OutboxWriter>(database);
  shared_->mixins = std::make_shared<LocalDataSourceMixins>(database, QString::fromLatin1(auditTableName), shared_->outbox);
}

BaptismLocalDatasourceImpl::~BaptismLocalDatasourceImpl() = default;

QString BaptismLocalDatasourceImpl::duplicateActNumberMessage(const QString &number) {
  return QStringLiteral("Numer aktu chrztu \"") + number +
         QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być unikalny.");
}

Stream<std::vector<Baptism>> BaptismLocalDatasourceImpl::watchBaptisms(QString parishId) {
  auto s = shared_;
  return Stream<std::vector<Baptism>>([s, parishId](Stream<std::vector<Baptism>>::DataFn onData,
                                                    Stream<std::vector<Baptism>>::ErrorFn onError) {
    const auto &table = s->table();
    sql::SelectQuery query;
    query.where = table.parishId().eq(parishId) && table.isDeleted().eq(false);
    query.orderBy = table.baptismDate().desc();
    auto watching = std::make_shared<sql::WatchSubscription>(s->database->watchSelect(
        table, query,
        [onData](const std::vector<local::Baptism> &rows) {
          std::vector<Baptism> out;
          out.reserve(rows.size());
          for (const auto &r : rows) out.push_back(baptismFromRow(r));
          onData(out);
        },
        [onError](std::exception_ptr error) {
          if (onError) onError(error);
        }));
    return Subscription([watching] { watching->cancel(); });
  });
}

QCoro::Task<std::vector<Baptism>> BaptismLocalDatasourceImpl::fetchBaptismsBefore(QString parishId, QDateTime before,
                                                                                 int limit) {
  auto s = shared_;
  const auto &table = s->table();
  sql::SelectQuery query;
  query.where = table.parishId().eq(parishId) && table.isDeleted().eq(false) && table.baptismDate().lt(before);
  query.orderBy = table.baptismDate().desc();
  query.limit = limit;
  auto reading = s->database->select(table, query);
  const auto rows = co_await reading;
  std::vector<Baptism> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(baptismFromRow(r));
  co_return out;
}

QCoro::Task<std::optional<Baptism>> BaptismLocalDatasourceImpl::getBaptismById(QString id) {
  auto s = shared_;
  std::optional<Baptism> out;
  std::exception_ptr failure;
  try {
    auto reading = s->findRow(id);
    const auto row = co_await reading;
    if (row) out.emplace(baptismFromRow(*row));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd pobierania chrztu: ") + baptismErrorText(failure));
  co_return out;
}

QCoro::Task<> BaptismLocalDatasourceImpl::addBaptism(Baptism b) {
  auto s = shared_;
  std::exception_ptr failure;
  try {
    auto checking = s->checkDuplicate(b);
    co_await checking;
    auto ensuring = s->mixins->ensureParishExists(*s->database, b.parishId());
    co_await ensuring;
    auto finding = s->findRow(b.id());
    const auto stored = co_await finding;
    const auto &table = s->table();
    if (stored && stored->isDeleted) {
      // The undo of a deletion brings the record back under its own id.
      auto row = baptismToCompanion(b);
      row.deletedAt = std::optional<QDateTime>();
      row.revision = stored->revision + 1;
      auto writing = s->database->update(table, row, table.id().eq(b.id()));
      co_await writing;
    } else {
      auto writing = s->database->insert(table, baptismToCompanion(b));
      co_await writing;
    }
    auto recording = s->recordChange(QStringLiteral("create"), "local_insert", b, std::nullopt);
    co_await recording;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheError(failure, QStringLiteral("Błąd dodawania chrztu"));
}

QCoro::Task<> BaptismLocalDatasourceImpl::updateBaptism(Baptism b) {
  auto s = shared_;
  std::exception_ptr failure;
  try {
    auto checking = s->checkDuplicate(b);
    co_await checking;
    auto finding = s->findRow(b.id());
    const auto stored = co_await finding;
    std::optional<QString> oldValues;
    if (stored)
      oldValues = baptismAuditValues(stored->baptismNumber, stored->baptizedFirstName, stored->baptizedLastName,
                                     stored->baptismDate);
    const auto &table = s->table();
    auto row = baptismToCompanion(b);
    row.revision = stored ? stored->revision + 1 : 1;
    row.updatedAt = platform::system::nowUtc().toUTC();
    auto writing = s->database->update(table, row, table.id().eq(b.id()));
    co_await writing;
    auto recording = s->recordChange(QStringLiteral("update"), "local_update", b, oldValues);
    co_await recording;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) rethrowAsCacheError(failure, QStringLiteral("Błąd aktualizacji chrztu"));
}

QCoro::Task<> BaptismLocalDatasourceImpl::deleteBaptism(QString id) {
  auto s = shared_;
  const auto &table = s->table();
  std::exception_ptr failure;
  try {
    local::BaptismsCompanion mark;
    mark.isSynced = false;
    mark.isDeleted = true;
    mark.deletedAt = std::optional<QDateTime>(platform::system::nowUtc().toUTC());
    auto writing = s->database->update(table, mark, table.id().eq(id));
    co_await writing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd usuwania chrztu: ") + baptismErrorText(failure));

  // Best effort: the deletion itself stands.
  try {
    auto finding = s->findRow(id);
    const auto stored = co_await finding;
    auto auditing = s->mixins->logAudit(*s->database, QStringLiteral("delete"), stored ? stored->parishId : QString(), id);
    co_await auditing;
    if (stored) {
      auto queuing = s->outbox->enqueueOutbox(deletePayload(id, stored->parishId), id, kTable, QStringLiteral("delete"));
      co_await queuing;
    }
  } catch (...) {
  }
}

QCoro::Task<> BaptismLocalDatasourceImpl::deleteMultipleBaptisms(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto s = shared_;
  std::exception_ptr failure;
  try {
    // The marks in one transaction; the outbox entries after it, since the
    // outbox writer's statements would wait for the transaction to end.
    const QDateTime now = platform::system::nowUtc().toUTC();
    std::function<QCoro::Task<>(sql::Transaction &)> body = [s, ids, now](sql::Transaction &tx) -> QCoro::Task<> {
      const auto &table = s->table();
      local::BaptismsCompanion mark;
      mark.isSynced = false;
      mark.isDeleted = true;
      mark.deletedAt = std::optional<QDateTime>(now);
      constexpr qsizetype chunk = 500;
      for (qsizetype start = 0; start < ids.size(); start += chunk) {
        std::vector<sql::SqlValue> values;
        for (const auto &id : ids.mid(start, chunk)) values.emplace_back(id);
        auto writing = tx.update(table, mark, table.id().isIn(values));
        co_await writing;
      }
    };
    auto marking = s->database->transaction(body);
    co_await marking;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd masowego usuwania chrztów: ") + baptismErrorText(failure));
  for (const auto &id : ids) {
    try {
      auto queuing = s->outbox->enqueueOutbox(deletePayload(id, std::nullopt), id, kTable, QStringLiteral("delete"));
      co_await queuing;
    } catch (...) {
      // The next one is queued all the same.
    }
  }
}

QCoro::Task<> BaptismLocalDatasourceImpl::addMultipleBaptisms(std::vector<Baptism> baptisms) {
  if (baptisms.empty()) co_return;
  auto s = shared_;
  std::exception_ptr failure;
  try {
    auto ensuring = s->ensureParishes(baptisms);
    co_await ensuring;
    BaptismImportConfig config(s->database, s->uuid);
    auto importing = s->mixins->smartImportBatch(config, std::move(baptisms), s->queue.get());
    co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd dodawania wielu chrztów: ") + baptismErrorText(failure));
}

QCoro::Task<ImportStats> BaptismLocalDatasourceImpl::addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                                                 bool overwriteDuplicates) {
  auto s = shared_;
  auto ensuring = s->ensureParishes(baptisms);
  co_await ensuring;
  BaptismImportConfig config(s->database, s->uuid);
  auto importing = s->mixins->smartImportBatchWithStats(config, std::move(baptisms), overwriteDuplicates);
  co_return co_await importing;
}

QCoro::Task<> BaptismLocalDatasourceImpl::storeRemoteBaptisms(std::vector<Baptism> baptisms) {
  if (baptisms.empty()) co_return;
  auto s = shared_;
  std::exception_ptr failure;
  try {
    auto ensuring = s->ensureParishes(baptisms);
    co_await ensuring;
    BaptismImportConfig config(s->database, s->uuid);
    // A received record is a copy of the back end, not a local change.
    auto env = s->mixins->smartImportEnv(s->queue.get());
    env.logAudit = {};
    env.enqueueOutboxBatch = {};
    auto importing = smartImportBatch(config, std::move(env), std::move(baptisms));
    co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd dodawania wielu chrztów: ") + baptismErrorText(failure));
}

QCoro::Task<QStringList> BaptismLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  auto s = shared_;
  auto reading = s->database->customSelect(
      QStringLiteral("SELECT baptism_number FROM baptisms WHERE parish_id = ? AND is_deleted = 0"), {parishId});
  const auto rows = co_await reading;
  QStringList out;
  for (int i = 0; i < rows.rowCount(); ++i) out << rows.row(i).at(0).text();
  co_return out;
}

}  // namespace sarvel
