#pragma once

// How a register's local data source stores many records at once: each
// incoming record is matched with a local one (by id, else by parish and act
// number), inserted or overwritten inside one transaction with its audit rows,
// and afterwards handed to the outbox.
//
// The database is reached only through the transaction handle Tx that the
// data source's runner passes in, so audit rows belong to the import's
// transaction and vanish with it when it rolls back.

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/exceptions.h"
#include "core/utils/json_line.h"
#include "platform/json/json.h"
#include "platform/system/log.h"

namespace sarvel {

// The register's adapter.
template <typename T, typename Tx>
class SmartImportConfig {
 public:
  virtual ~SmartImportConfig() = default;
  virtual ImportRecord toImportRecord(const T &record) const = 0;
  // The local record with that id, deleted or not; the base adapter finds nothing.
  virtual QCoro::Task<std::optional<ImportRecord>> findById(Tx &tx, QString id) {
    co_return std::nullopt;
  }
  // The first local record of the parish with that business key, deleted or not.
  virtual QCoro::Task<std::optional<ImportRecord>> findByActNumber(Tx &tx, QString parishId, QString actNumber) = 0;
  // Throws when the database refuses the record (a duplicate key, say).
  virtual QCoro::Task<> insertRecord(Tx &tx, T record) = 0;
  virtual QCoro::Task<> updateExisting(Tx &tx, T record, ImportRecord existing) = 0;
  virtual Json toOutboxPayload(const T &record) const = 0;
  // The record carrying another id.
  virtual T withId(const T &record, const QString &id) const = 0;
};

// What the data source supplies around the algorithm.
template <typename Tx>
struct SmartImportEnv {
  // The local table written; the audit rows' table and the kind of the log lines.
  QString auditTableName;
  // Runs the block as one transaction: commit when it completes, roll back and rethrow when it fails.
  std::function<QCoro::Task<>(std::function<QCoro::Task<>(Tx &)>)> runTransaction;
  // Writes one audit row inside the transaction (action, parish id, record id, old and new values).
  std::function<QCoro::Task<>(Tx &, QString, QString, QString, std::optional<QString>, std::optional<QString>)> logAudit;
  // The outbox writer's batch enqueue; absent for registers that the backfill sends later.
  std::function<QCoro::Task<>(std::vector<Json>, QString)> enqueueOutboxBatch;
};

namespace smart_import_detail {

// One JSON line per write; the values are escaped, so a key read from a file
// cannot break the line apart.
inline void logLine(const char *kind, const QString &table, std::initializer_list<std::pair<const char *, QString>> rest) {
  platform::system::printLine(flatJsonLine({kind, table}, rest));
}

inline QString actNumberJson(const QString &actNumber) { return flatJsonLine({{"actNumber", actNumber}}); }

// What the id lookup found is passed on when it is already known, so each
// record costs one lookup by id.
template <typename T, typename Tx>
QCoro::Task<std::optional<ImportRecord>> findExisting(SmartImportConfig<T, Tx> &config, Tx &tx, ImportRecord key,
                                                      const std::optional<ImportRecord> *knownById = nullptr) {
  std::optional<ImportRecord> byId;
  if (knownById) {
    byId = *knownById;
  } else {
    auto looking = config.findById(tx, key.id);
    byId = co_await looking;
  }
  if (byId) co_return byId;
  if (key.actNumber.isEmpty()) co_return std::nullopt;
  auto byNumber = config.findByActNumber(tx, key.parishId, key.actNumber);
  co_return co_await byNumber;
}

// A record with an id of its own, and the local record of that id (none for a fresh id).
template <typename T>
struct OwnedRecord {
  T record;
  std::optional<ImportRecord> byId;
};

// Ids from a file are kept only in UUID form and only within the importing
// parish; any other id (or one of another parish's record) gets a fresh one,
// so an import never overwrites a record of another parish.
template <typename T, typename Tx>
QCoro::Task<OwnedRecord<T>> ownId(SmartImportConfig<T, Tx> &config, Tx &tx, T record) {
  const ImportRecord key = config.toImportRecord(record);
  if (!QUuid::fromString(key.id).isNull()) {
    auto looking = config.findById(tx, key.id);
    auto byId = co_await looking;
    if (!byId || byId->parishId == key.parishId) {
      OwnedRecord<T> kept{std::move(record), byId};
      co_return kept;
    }
  }
  OwnedRecord<T> fresh{config.withId(record, QUuid::createUuid().toString(QUuid::WithoutBraces)), std::nullopt};
  co_return fresh;
}

template <typename T, typename Tx>
QCoro::Task<> queue(SmartImportConfig<T, Tx> &config, const SmartImportEnv<Tx> &env, const std::vector<T> &records) {
  if (!env.enqueueOutboxBatch || records.empty()) co_return;
  std::vector<Json> payloads;
  payloads.reserve(records.size());
  for (const auto &r : records) payloads.push_back(config.toOutboxPayload(r));
  try {
    auto queuing = env.enqueueOutboxBatch(std::move(payloads), env.auditTableName);
    co_await queuing;
  } catch (...) {
    platform::system::printLine(QStringLiteral("Błąd kolejkowania importu do outbox: ") +
                                describeError(std::current_exception()));
  }
}

template <typename Tx>
QCoro::Task<> audit(const SmartImportEnv<Tx> &env, Tx &tx, QString action, QString parishId, QString recordId,
                    std::optional<QString> oldValues, std::optional<QString> newValues) {
  if (!env.logAudit) co_return;
  try {
    auto auditing = env.logAudit(tx, action, parishId, recordId, oldValues, newValues);
    co_await auditing;
  } catch (...) {
    // Auditing never stops an import.
  }
}

}  // namespace smart_import_detail

// No counts; every existing record is overwritten, and every given record is queued.
// An overwritten record is queued under the id it is stored under (a match
// by act number keeps the local id), so the outbox never names a record that
// does not exist here.
template <typename T, typename Tx>
QCoro::Task<> smartImportBatch(SmartImportConfig<T, Tx> &config, SmartImportEnv<Tx> env, std::vector<T> records) {
  using namespace smart_import_detail;
  const QString table = env.auditTableName;
  // The block is a named local: g++ 12 mishandles a lambda coroutine made inside the co_await expression.
  std::function<QCoro::Task<>(Tx &)> block = [&](Tx &tx) -> QCoro::Task<> {
    for (auto &given : records) {
      auto owning = ownId(config, tx, given);
      auto owned = co_await owning;
      given = owned.record;
      const T &record = given;
      const ImportRecord key = config.toImportRecord(record);
      auto finding = findExisting(config, tx, key, &owned.byId);
      auto existing = co_await finding;
      if (!existing && key.isDeleted) continue;
      if (!existing) {
        std::exception_ptr insertError;
        try {
          auto step1 = config.insertRecord(tx, record);
          co_await step1;
        } catch (...) {
          insertError = std::current_exception();
        }
        if (insertError) {
          auto step2 = findExisting(config, tx, key);
          auto now = co_await step2;
          if (!now) std::rethrow_exception(insertError);
          auto step3 = config.updateExisting(tx, record, *now);
          co_await step3;
          logLine("duplicate_handled", table, {{"existingId", now->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
          given = config.withId(record, now->id);
          continue;
        }
        logLine("local_insert", table, {{"id", key.id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
        auto step4 = audit(env, tx, QStringLiteral("create"), key.parishId, key.id, std::nullopt, actNumberJson(key.actNumber));
        co_await step4;
        continue;
      }
      // An incoming live record never revives a soft-deleted local one.
      if (existing->isDeleted && !key.isDeleted) continue;
      auto step5 = config.updateExisting(tx, record, *existing);
      co_await step5;
      logLine("duplicate_handled", table, {{"existingId", existing->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
      auto step6 = audit(env, tx, QStringLiteral("duplicate"), key.parishId, existing->id, actNumberJson(existing->actNumber),
                     actNumberJson(key.actNumber));
      co_await step6;
      given = config.withId(record, existing->id);
    }
  };
  auto running = env.runTransaction(block);
  co_await running;
  auto queuing = queue(config, env, records);
  co_await queuing;
}

// Counts what happened; a record that fails counts as an error and the rest go on.
// When the transaction itself fails, nothing of the batch was written: nothing
// is queued, nothing counts as written, and every record of the batch counts as an error.
template <typename T, typename Tx>
QCoro::Task<ImportStats> smartImportBatchWithStats(SmartImportConfig<T, Tx> &config, SmartImportEnv<Tx> env,
                                                   std::vector<T> records, bool overwriteDuplicates) {
  using namespace smart_import_detail;
  const QString table = env.auditTableName;
  ImportStats stats;
  std::vector<T> written;
  std::exception_ptr transactionError;
  try {
    std::function<QCoro::Task<>(Tx &)> block = [&](Tx &tx) -> QCoro::Task<> {
      for (const auto &given : records) {
        std::exception_ptr itemError;
        try {
          auto step7 = ownId(config, tx, given);
          auto owned = co_await step7;
          const T record = owned.record;
          const ImportRecord key = config.toImportRecord(record);
          auto step8 = findExisting(config, tx, key, &owned.byId);
          auto existing = co_await step8;
          if (existing && existing->isDeleted && !key.isDeleted) continue;
          if (existing) {
            if (overwriteDuplicates) {
              auto step9 = config.updateExisting(tx, record, *existing);
              co_await step9;
              ++stats.updated;
              written.push_back(config.withId(record, existing->id));
              logLine("duplicate_handled", table, {{"existingId", existing->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
              auto step10 = audit(env, tx, QStringLiteral("update_import"), key.parishId, existing->id,
                             actNumberJson(existing->actNumber), actNumberJson(key.actNumber));
              co_await step10;
            } else {
              ++stats.duplicates;
              logLine("duplicate_skipped", table, {{"existingId", existing->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
            }
            continue;
          }
          if (key.isDeleted) continue;
          std::exception_ptr insertError;
          try {
            auto step11 = config.insertRecord(tx, record);
            co_await step11;
          } catch (...) {
            insertError = std::current_exception();
          }
          if (!insertError) {
            ++stats.inserted;
            written.push_back(record);
            logLine("local_insert", table, {{"id", key.id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
            auto step12 = audit(env, tx, QStringLiteral("create"), key.parishId, key.id, std::nullopt, actNumberJson(key.actNumber));
            co_await step12;
            continue;
          }
          auto step13 = findExisting(config, tx, key);
          auto now = co_await step13;
          if (!now) std::rethrow_exception(insertError);
          if (!overwriteDuplicates) {
            ++stats.duplicates;
            logLine("duplicate_skipped", table, {{"existingId", now->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
          } else {
            auto step14 = config.updateExisting(tx, record, *now);
            co_await step14;
            ++stats.updated;
            written.push_back(config.withId(record, now->id));
            logLine("duplicate_handled", table, {{"existingId", now->id}, {"parishId", key.parishId}, {"actNumber", key.actNumber}});
          }
        } catch (...) {
          itemError = std::current_exception();
        }
        if (itemError) {
          platform::system::printLine(QStringLiteral("smartImportBatchWithStats item error: ") + describeError(itemError));
          ++stats.errors;
        }
      }
    };
    auto running = env.runTransaction(block);
    co_await running;
  } catch (...) {
    transactionError = std::current_exception();
  }
  if (transactionError) {
    // The rollback took every write of the batch with it.
    platform::system::printLine(QStringLiteral("smartImportBatchWithStats transaction error: ") +
                                describeError(transactionError));
    ImportStats failed;
    failed.errors = static_cast<int>(records.size());
    co_return failed;
  }
  auto queuing = queue(config, env, written);
  co_await queuing;
  co_return stats;
}

}  // namespace sarvel
