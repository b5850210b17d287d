#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "core/sync/outbox_writer.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_import_config.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_row_changes.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_row_query.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::AppDatabase;
using Row = data::local::Confirmation;

namespace {

const QString kTable = QString::fromLatin1(ConfirmationMapper::kTable);

void writeLine(const char *kind, const QString &id, const QString &parishId) {
  Json line = Json::object();
  line[kind] = kTable.toStdString();
  line["id"] = id.toStdString();
  line["parishId"] = parishId.toStdString();
  platform::system::printLine(json::dump(line));
}

QString nowIsoUtc() { return toIso8601Text(platform::system::nowUtc().toUTC()); }

std::vector<Confirmation> entriesOf(const std::vector<Row> &rows) {
  std::vector<Confirmation> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(ConfirmationMapper::fromLocalRow(r));
  return out;
}

Json deletionPayload(const QString &id, const std::optional<QString> &parishId) {
  Json p = Json::object();
  p["id"] = id.toStdString();
  if (parishId) p["parish_id"] = parishId->toStdString();
  p["is_deleted"] = true;
  p["updated_at"] = nowIsoUtc().toStdString();
  return p;
}

// Marks rows deleted and not synchronised; revision and deleted_at stay.
data::local::ConfirmationsCompanion deletionMark() {
  data::local::ConfirmationsCompanion c;
  c.isSynced = false;
  c.isDeleted = true;
  c.updatedAt = platform::system::nowUtc();
  return c;
}

}  // namespace

ConfirmationLocalDatasourceImpl::ConfirmationLocalDatasourceImpl(std::shared_ptr<AppDatabase> database,
                                                                 std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : database_(database),
      queue_(std::move(queue)),
      outbox_(std::make_shared<OutboxWriter>(database)),
      mixins_(database, kTable, outbox_) {}

platform::state::Stream<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::watchConfirmations(
    QString parishId) {
  auto database = database_;
  using Stream = platform::state::Stream<std::vector<Confirmation>>;
  return Stream([database, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    const auto &table = database->confirmations();
    auto query = selectWhere(table.parishId().eq(parishId) && table.isDeleted().eq(false));
    query.orderBy = table.dateOfConfirmation().desc();
    std::function<void(const std::vector<Row> &)> deliver = [onData](const std::vector<Row> &rows) {
      onData(entriesOf(rows));
    };
    auto watch = std::make_shared<sql::WatchSubscription>(
        database->watchSelect(table, query, deliver, std::move(onError)));
    // The database stays open while someone listens.
    return platform::state::Subscription([watch, database] { watch->cancel(); });
  });
}

QCoro::Task<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::fetchConfirmationsBefore(QString parishId,
                                                                                                QDateTime before,
                                                                                                int limit) {
  auto database = database_;
  const auto &table = database->confirmations();
  auto query = selectWhere(table.parishId().eq(parishId) && table.isDeleted().eq(false) &&
                         table.dateOfConfirmation().lt(before));
  query.orderBy = table.dateOfConfirmation().desc();
  query.limit = limit;
  auto reading = database->select(table, query);
  const auto rows = co_await reading;
  co_return entriesOf(rows);
}

QCoro::Task<std::optional<Confirmation>> ConfirmationLocalDatasourceImpl::getConfirmationById(QString id) {
  auto database = database_;
  const auto &table = database->confirmations();
  std::optional<Row> row;
  std::exception_ptr failure;
  try {
    auto reading = database->selectOne(table, selectWhere(table.id().eq(id)));
    row = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd pobierania bierzmowania: ") + describeError(failure));
  if (!row) co_return std::nullopt;
  co_return ConfirmationMapper::fromLocalRow(*row);
}

QCoro::Task<QStringList> ConfirmationLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  auto database = database_;
  auto reading = database->customSelect(
      QStringLiteral("SELECT certificate_number FROM confirmations WHERE parish_id = ? AND is_deleted = 0"),
      {parishId});
  const auto rows = co_await reading;
  QStringList out;
  for (int i = 0; i < rows.rowCount(); ++i) out << rows.row(i).at(0).text();
  co_return out;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::checkDuplicateActNumber(const Confirmation &entry) const {
  const QString number = entry.certificateNumber.trimmed();
  if (number.isEmpty()) co_return;
  auto database = database_;
  const auto &table = database->confirmations();
  auto query = selectWhere(table.parishId().eq(entry.parishId) && table.certificateNumber().eq(number) &&
                         table.isDeleted().eq(false) && table.id().ne(entry.id));
  auto reading = database->selectOne(table, query);
  const auto clash = co_await reading;
  if (clash)
    throw CacheException(QStringLiteral("Numer świadectwa bierzmowania \"") + number +
                         QStringLiteral("\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii "
                                        "musi być unikalny."));
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addConfirmation(Confirmation entry) {
  auto writing = write(std::move(entry), false);
  co_await writing;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::updateConfirmation(Confirmation entry) {
  auto writing = write(std::move(entry), true);
  co_await writing;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::write(Confirmation entry, bool isUpdate) {
  auto database = database_;
  auto outbox = outbox_;
  const auto mixins = mixins_;
  const auto &table = database->confirmations();
  std::exception_ptr failure;
  try {
    auto checking = checkDuplicateActNumber(entry);
    co_await checking;
    std::optional<QString> oldValues;
    if (isUpdate) {
      auto reading = database->selectOne(table, selectWhere(table.id().eq(entry.id)));
      const auto current = co_await reading;
      if (current)
        oldValues = ConfirmationMapper::auditValuesJson(current->certificateNumber, current->bookNumber,
                                                        current->pageNumber, current->entryNumberInBook);
      auto value = ConfirmationMapper::toCompanion(entry, true);
      value.revision = current ? current->revision + 1 : qint64(1);
      value.updatedAt = platform::system::nowUtc().toUTC();
      auto updating = database->update(table, value, table.id().eq(entry.id));
      co_await updating;
    } else {
      auto mirroring = mixins.ensureParishExists(*database, entry.parishId);
      co_await mirroring;
      // A plain insert: an id already stored, deleted or not, is refused.
      auto inserting = database->insert(table, ConfirmationMapper::toCompanion(entry));
      co_await inserting;
    }
    auto auditing = mixins.logAudit(*database, isUpdate ? QStringLiteral("update") : QStringLiteral("create"),
                                    entry.parishId, entry.id, oldValues, ConfirmationMapper::auditValuesJson(entry));
    co_await auditing;
    auto queueing = outbox->enqueueOutbox(ConfirmationMapper::toOutboxPayload(entry), entry.id, kTable);
    co_await queueing;
    writeLine(isUpdate ? "local_update" : "local_insert", entry.id, entry.parishId);
  } catch (const CacheException &) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    DatabaseErrorHandler::throwFriendlyError(failure, isUpdate ? QStringLiteral("Błąd aktualizacji bierzmowania")
                                                               : QStringLiteral("Błąd dodawania bierzmowania"));
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::deleteConfirmation(QString id) {
  auto database = database_;
  auto outbox = outbox_;
  const auto mixins = mixins_;
  const auto &table = database->confirmations();
  std::exception_ptr failure;
  try {
    auto marking = database->update(table, deletionMark(), table.id().eq(id));
    co_await marking;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd usuwania bierzmowania: ") + describeError(failure));
  try {
    auto reading = database->selectOne(table, selectWhere(table.id().eq(id)));
    const auto row = co_await reading;
    const QString parishId = row ? row->parishId : QString();
    auto auditing = mixins.logAudit(*database, QStringLiteral("delete"), parishId, id);
    co_await auditing;
    if (row) {
      auto queueing = outbox->enqueueOutbox(deletionPayload(id, parishId), id, kTable, QStringLiteral("delete"));
      co_await queueing;
    }
  } catch (...) {
    // The row is marked; what follows is bookkeeping and never fails the delete.
  }
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::deleteMultipleConfirmations(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto database = database_;
  auto outbox = outbox_;
  std::exception_ptr failure;
  try {
    std::function<QCoro::Task<>(sql::Transaction &)> body = [database, ids](sql::Transaction &tx) -> QCoro::Task<> {
      const auto &table = database->confirmations();
      const auto mark = deletionMark();
      // Chunks keep each statement under SQLite's limit of bound values.
      for (qsizetype start = 0; start < ids.size(); start += 500) {
        const QStringList part = ids.mid(start, 500);
        std::vector<sql::SqlValue> chunk;
        for (const auto &id : part) chunk.emplace_back(id);
        auto marking = tx.update(table, mark, table.id().isIn(chunk));
        co_await marking;
      }
    };
    auto running = database->transaction(body);
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw CacheException(QStringLiteral("Błąd masowego usuwania bierzmowań: ") + describeError(failure));
  // The outbox writer works on the database itself, so the entries follow the
  // committed marks; one that fails does not stop the others.
  for (const auto &id : ids) {
    try {
      auto queueing = outbox->enqueueOutbox(deletionPayload(id, std::nullopt), id, kTable, QStringLiteral("delete"));
      co_await queueing;
    } catch (...) {
    }
  }
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::mirrorParishOf(const std::vector<Confirmation> &entries) const {
  if (entries.empty()) co_return;
  auto database = database_;
  const auto mixins = mixins_;
  auto mirroring = mixins.ensureParishExists(*database, entries.front().parishId);
  co_await mirroring;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addMultipleConfirmations(std::vector<Confirmation> entries) {
  auto database = database_;
  auto queue = queue_;
  const auto mixins = mixins_;
  auto mirroring = mirrorParishOf(entries);
  co_await mirroring;
  ConfirmationImportConfig config(database);
  auto importing = mixins.smartImportBatch(config, std::move(entries), queue.get());
  co_await importing;
}

QCoro::Task<ImportStats> ConfirmationLocalDatasourceImpl::addMultipleConfirmationsWithStats(
    std::vector<Confirmation> entries, bool overwriteDuplicates) {
  auto database = database_;
  const auto mixins = mixins_;
  auto mirroring = mirrorParishOf(entries);
  co_await mirroring;
  ConfirmationImportConfig config(database);
  auto importing = mixins.smartImportBatchWithStats(config, std::move(entries), overwriteDuplicates);
  co_return co_await importing;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::storeRemoteConfirmations(std::vector<Confirmation> entries) {
  if (entries.empty()) co_return;
  auto database = database_;
  const auto mixins = mixins_;
  std::function<QCoro::Task<>(sql::Transaction &)> body = [database, mixins,
                                                           entries](sql::Transaction &tx) -> QCoro::Task<> {
    const auto &table = database->confirmations();
    ConfirmationImportConfig config(database);
    auto mirroring = mixins.ensureParishExists(tx, entries.front().parishId);
    co_await mirroring;
    for (const auto &given : entries) {
      if (given.id.isEmpty()) continue;
      const Confirmation entry = given.copyWith({.isSynced = true});
      std::exception_ptr failure;
      try {
        auto byId = tx.selectOne(table, selectWhere(table.id().eq(entry.id)));
        auto stored = co_await byId;
        if (!stored && !entry.certificateNumber.trimmed().isEmpty()) {
          auto query = selectWhere(table.parishId().eq(entry.parishId) &&
                                 table.certificateNumber().eq(entry.certificateNumber));
          query.orderBy = table.isDeleted().asc();
          auto byNumber = tx.selectOne(table, query);
          stored = co_await byNumber;
        }
        if (!stored) {
          if (entry.isDeleted) continue;
          auto value = ConfirmationMapper::toCompanion(entry);
          value.updatedAt = entry.updatedAt;
          auto inserting = tx.insert(table, value);
          co_await inserting;
          auto auditing = mixins.logAudit(tx, QStringLiteral("create"), entry.parishId, entry.id, std::nullopt,
                                          ConfirmationMapper::auditValuesJson(entry));
          co_await auditing;
          continue;
        }
        // Deleted here, or changed here and not sent yet: the local entry wins
        // and its outbox entry carries it.
        if (stored->isDeleted || !stored->isSynced) continue;
        auto changes = confirmationRowChanges(*stored, entry, {.keepStoredBookPlace = true});
        if (!entry.certificateNumber.trimmed().isEmpty() && entry.certificateNumber != stored->certificateNumber)
          changes.certificateNumber = entry.certificateNumber;
        if (!hasRowChanges(changes)) continue;
        changes.updatedAt = entry.updatedAt;
        auto writing = tx.update(table, changes, table.id().eq(stored->id));
        co_await writing;
        auto auditing = mixins.logAudit(
            tx, QStringLiteral("update"), stored->parishId, stored->id,
            ConfirmationMapper::auditValuesJson(stored->certificateNumber, stored->bookNumber, stored->pageNumber,
                                                stored->entryNumberInBook),
            ConfirmationMapper::auditValuesJson(entry));
        co_await auditing;
      } catch (...) {
        failure = std::current_exception();
      }
      // One refused row (say, a number taken by a local entry) leaves the others.
      if (failure)
        platform::system::printLine(QStringLiteral("[Confirmations] Remote row not stored (") + entry.id +
                                    QStringLiteral("): ") + describeError(failure));
    }
  };
  auto running = database->transaction(body);
  co_await running;
}

}  // namespace sarvel
