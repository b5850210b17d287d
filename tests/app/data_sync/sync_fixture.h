#pragma once

// A device for the engine's tests: its own local database and provider
// container, a back-end access that is either a scripted fake or the local
// back end, and helpers that save rows the way the data sources do.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "data/remote/postgrest_api.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/sql/codec.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"
#include "support/test_support.h"

namespace sarvel::test {

// Scripted REST access: records every call; a hook may fail a call.
class FakeApi : public PostgrestApi {
 public:
  struct Call {
    QString table;
    std::vector<Json> rows;
    qint64 atMs = 0;
  };
  std::vector<Call> upserts;
  std::vector<std::pair<QString, QStringList>> deletes;
  QStringList selects;
  QHash<QString, std::vector<Json>> remoteRows;  // what select answers, per table
  std::function<UpsertReport(const Call &, int callNo)> onUpsert;  // throws to fail
  std::function<void(const QString &table)> onSelect;
  std::function<void(const QString &table, const QStringList &ids)> onDelete;  // throws to fail
  qint64 upsertDelayMs = 0;
  std::function<void()> whileInFlight;
  qint64 selectDelayMs = 0;

  QHash<QString, qint64> selectDelayOf;  // per table, on top of selectDelayMs

  QCoro::Task<std::vector<Json>> select(QString table, SelectOptions) override {
    selects << table;
    const qint64 delayMs = selectDelayMs + selectDelayOf.value(table);
    if (delayMs > 0) co_await platform::system::delay(delayMs);
    if (onSelect) onSelect(table);
    co_return remoteRows.value(table);
  }
  QCoro::Task<UpsertReport> upsert(QString table, std::vector<Json> rows, QString) override {
    Call call{table, rows, platform::system::timeSource().monotonicMs()};
    upserts.push_back(call);
    const int n = int(upserts.size());
    if (upsertDelayMs > 0) {
      if (whileInFlight) {
        auto hook = std::exchange(whileInFlight, {});
        hook();
      }
      co_await platform::system::delay(upsertDelayMs);
    }
    if (onUpsert) co_return onUpsert(call, n);
    co_return UpsertReport{};
  }
  QCoro::Task<> deleteByIds(QString table, QStringList ids, QList<qint64> revisions) override {
    deletes.emplace_back(table, ids);
    if (onDelete) onDelete(table, ids);
    co_return;
  }
  int upsertsOf(const QString &table) const {
    int n = 0;
    for (const auto &c : upserts) n += c.table == table;
    return n;
  }
};

// The selected parish of a test: a value the test sets.
class TestSelectedParish : public SelectedParishIdNotifier {
 public:
  explicit TestSelectedParish(std::shared_ptr<std::optional<QString>> value) : value_(std::move(value)) {}
  std::optional<QString> build() override { return *value_; }

 private:
  std::shared_ptr<std::optional<QString>> value_;
};

struct SyncDevice {
  QString scope;
  std::shared_ptr<data::local::AppDatabase> db;
  std::shared_ptr<PostgrestApi> api;
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::shared_ptr<std::optional<QString>> parish = std::make_shared<std::optional<QString>>();
  std::unique_ptr<platform::state::ProviderContainer> container;

  SyncDevice(QString scopeName, std::shared_ptr<PostgrestApi> rest,
             std::shared_ptr<platform::backend::SupabaseClient> backendClient = {})
      : scope(std::move(scopeName)), api(std::move(rest)), client(std::move(backendClient)) {
    db = data::local::openAppDatabase(scope);
    auto selected = parish;
    std::vector<platform::state::Override> overrides{
        appDatabaseProvider.overrideWithValue(db), postgrestApiProvider.overrideWithValue(api),
        selectedParishIdProvider.overrideWith([selected] { return std::make_shared<TestSelectedParish>(selected); })};
    if (client) overrides.push_back(sync::supabaseProvider.overrideWithValue(client));
    container = std::make_unique<platform::state::ProviderContainer>(std::move(overrides));
  }
  ~SyncDevice() {
    container.reset();
    if (db && !db->isClosed()) await(db->close());
  }
  ImprovedSyncService &engine() { return *container->read(improvedSyncServiceProvider); }
  std::shared_ptr<ImprovedSyncService> engineRef() { return container->read(improvedSyncServiceProvider); }
  void selectParish(const QString &id) {
    *parish = id;
    container->invalidate(selectedParishIdProvider);
  }

  platform::sql::QueryResult query(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) {
    return await(db->customSelect(sql, std::move(args)));
  }
  void exec(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) {
    await(db->customStatement(sql, std::move(args)));
  }
  QString text(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) {
    const auto r = query(sql, std::move(args));
    if (r.empty() || r.row(0).at(0).isNull()) return QStringLiteral("null");
    const auto &v = r.row(0).at(0);
    return v.isText() ? v.text() : QString::number(v.integer());
  }
  qint64 number(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) { return text(sql, std::move(args)).toLongLong(); }

  void addConfiguration(const QString &id, const QString &name = QStringLiteral("Parafia")) {
    const QDateTime now = platform::system::nowUtc();
    exec(QStringLiteral("INSERT OR IGNORE INTO parish_configurations (id, name, is_synced, created_at, updated_at) VALUES (?, ?, 1, ?, ?)"),
         {id, name, now, now});
  }

  // A save of a priest as a data source does it: the row (revision up, not
  // synchronised), then its outbox entry.
  void savePriest(const QString &id, const QString &lastName, const QString &parishId = QStringLiteral("p1"),
                  bool deleted = false) {
    const QDateTime now = platform::system::nowUtc();
    exec(QStringLiteral("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, is_deleted, revision, "
                        "created_at, updated_at) VALUES (?, ?, 'Jan', ?, 0, ?, 1, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                        "last_name = excluded.last_name, is_deleted = excluded.is_deleted, is_synced = 0, "
                        "revision = revision + 1, updated_at = excluded.updated_at"),
         {id, parishId, lastName, deleted, now, now});
    await(OutboxWriter(db).enqueueOutbox(priestPayload(id), id, QStringLiteral("priests"),
                                         deleted ? QStringLiteral("delete") : QStringLiteral("upsert")));
  }
  Json priestPayload(const QString &id) {
    const auto r = query(QStringLiteral("SELECT id, parish_id, first_name, last_name, is_deleted, revision, created_at, "
                                        "updated_at FROM priests WHERE id = ?"),
                         {id});
    const auto row = r.row(0);
    return Json{{"id", row.at(0).text().toStdString()},
                {"parish_id", row.at(1).isNull() ? Json() : Json(row.at(1).text().toStdString())},
                {"first_name", row.at(2).text().toStdString()},
                {"last_name", row.at(3).text().toStdString()},
                {"is_deleted", row.at(4).integer() != 0},
                {"revision", row.at(5).integer()},
                {"created_at", row.at(6).integer() * 1000},
                {"updated_at", row.at(7).integer() * 1000}};
  }
};

// One documents folder for the devices of a test.
struct SyncFolder {
  TempDir documents;
  SyncFolder() { data::local::setDocumentsFolderOverride(documents.path()); }
  ~SyncFolder() { data::local::setDocumentsFolderOverride({}); }
};

// The waits between the attempts of a chunk, taken at once: a test against
// the real back end keeps every attempt and the order of events, without
// sitting through half a second and two seconds per failed chunk. What the
// engine asked for is kept, so a test can still check the waits' bounds.
class SkippedRetryWaits : public platform::system::TimeSource {
 public:
  SkippedRetryWaits() { ImprovedSyncService::setRetryTimeSource(this); }
  ~SkippedRetryWaits() override { ImprovedSyncService::setRetryTimeSource(nullptr); }
  SkippedRetryWaits(const SkippedRetryWaits &) = delete;
  SkippedRetryWaits &operator=(const SkippedRetryWaits &) = delete;

  QDateTime now() const override { return platform::system::timeSource().now(); }
  qint64 monotonicMs() const override { return platform::system::timeSource().monotonicMs(); }
  platform::system::TimerId start(qint64 intervalMs, bool, std::function<void()> callback) override {
    asked.push_back(intervalMs);
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(callback));
    return ++lastId_;
  }
  void cancel(platform::system::TimerId) override {}
  bool isActive(platform::system::TimerId) const override { return false; }

  std::vector<qint64> asked;

 private:
  platform::system::TimerId lastId_ = 0;
};

// Processes events while moving virtual time on, 10 ms a step, until the flag is set.
inline void waitVirtually(VirtualTime &time, const std::atomic<bool> &done, qint64 limitMs) {
  qint64 moved = 0;
  while (!done.load()) {
    processEventsUntil([&done] { return done.load(); }, 5);
    if (done.load()) break;
    time.advance(10);
    moved += 10;
    if (moved > limitMs) throw std::runtime_error("task did not finish in virtual time");
  }
}

// Runs a task while moving virtual time on, 10 ms a step.
template <typename T>
T awaitVirtual(VirtualTime &time, QCoro::Task<T> &&task, qint64 limitMs = 120000) {
  QCoro::Task<T> running = std::move(task);
  auto awaiter = running.operator co_await();
  if (!awaiter.await_ready()) waitVirtually(time, *detail::finishedFlag(awaiter), limitMs);
  return awaiter.await_resume();
}

}  // namespace sarvel::test
