// The sync auditor against the local back end: what it compares, the repairs
// it starts (a catch-up of the tables behind, a forced push when the device
// holds more), when it skips; and the system status dialog's operations.

#include "app/data_sync/sync_fixture.h"
#include "features/data_sync/application/system_status_actions.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/domain/services/sync_auditor_service.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Each test starts with one signed-in device, a, on parish p1, which exists both on the back end
// and as a stored configuration. Tests put the two sides out of step with raw SQL, run an audit,
// then read its report, its log lines and the row counts of both sides.
class SyncAuditorTest : public BackendClientTest {
 protected:
  // Declared before the device, so the folder and the skipped waits exist before it is built and
  // outlive it.
  SyncFolder folder;
  SkippedRetryWaits waits;
  std::unique_ptr<SyncDevice> a;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
    auto anna = member("anna", "p1");
    a = device("devA", std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)));
    a->addConfiguration("p1");
  }
  void TearDown() override {
    // The device goes first, while the back end its client talks to is still up.
    a.reset();
    BackendClientTest::TearDown();
  }
  // The API object gets only a raw pointer to the client, so the shared pointer handed to the
  // device has to keep that client alive. No configuration is stored here: a test that needs one
  // adds it, and the test without a parish relies on its absence.
  std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  // An empty result means the audit was skipped, which is different from a report that finds
  // differences.
  static std::optional<SyncAuditReport> audit(SyncDevice &d, bool force = false) {
    auto auditor = d.container->read(syncAuditorServiceProvider);
    return await(auditor->runAuditAndReconcile(force), 30000);
  }
  // Leaves out deleted rows just as localPriests does, so the two counts can be compared.
  qint64 remotePriests() {
    return backend().sql("SELECT count(*) AS n FROM public.priests WHERE parish_id = 'p1' AND NOT is_deleted")[0]["n"]
        .get<qint64>();
  }
  qint64 localPriests() { return a->number("SELECT COUNT(*) FROM priests WHERE parish_id = 'p1' AND is_deleted = 0"); }
};

TEST_F(SyncAuditorTest, RowsOnlyTheBackEndHasAreFetchedAndRowsOnlyTheDeviceHasAreSent) {
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name) VALUES "
                "('r1', 'p1', 'Adam', 'Zdalny'), ('r2', 'p1', 'Piotr', 'Zdalny'), ('x1', 'p1', 'Jan', 'Usunięty')");
  backend().sql("UPDATE public.priests SET is_deleted = true WHERE id = 'x1'");  // not counted
  // A live offering category stored here that never got an outbox entry.
  a->exec("INSERT OR IGNORE INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'Parafia p1', 'Toruń', '87-100', 0, 0)");
  // Written straight to the table, past the outbox, so an ordinary push has no entry to send: the
  // device holds 1 category, the back end 0.
  a->exec("INSERT INTO offering_categories (id, parish_id, name, is_synced, is_deleted, revision, created_at, "
          "updated_at) VALUES ('c1', 'p1', 'Na kwiaty', 0, 0, 1, ?, ?)",
          {platform::system::nowUtc(), platform::system::nowUtc()});

  LogCapture log;
  const auto report = audit(*a);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->inSync);
  // The list names priests alone (0 here, 2 live rows there); offering_categories is ahead on the
  // device, so pulling it would not help.
  EXPECT_TRUE(log.contains("[SyncAuditor] 🛠️ Wyzwalanie catch-up pull dla: [priests]")) << log.lines().join("\n").toStdString();
  EXPECT_TRUE(log.contains("[SyncAuditor] 🛠️ Wyzwalanie wymuszonego outbox push/backfill"));
  // The two differences are priests, 0 against 2, and offering_categories, 1 against 0.
  EXPECT_TRUE(log.contains("[SyncAuditor] Zakończono audyt. Zgodność: 2 rozbieżności"));
  // The repairs run on their own; the audit did not wait for them.
  ASSERT_TRUE(processEventsUntil([&] { return localPriests() == 2; }, 20000));
  ASSERT_TRUE(processEventsUntil(
      [&] { return backend().sql("SELECT count(*) AS n FROM public.offering_categories WHERE id = 'c1'")[0]["n"] == 1; },
      20000));
  // The rows can arrive before the run ends, and the second audit should not meet a sync still in
  // progress.
  ASSERT_TRUE(processEventsUntil([&] { return !a->engine().isSyncing(); }, 20000));

  // A separate capture, because the first one already holds the repair lines that must be absent
  // now.
  LogCapture again;
  const auto second = audit(*a);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->inSync);
  EXPECT_TRUE(again.contains("[SyncAuditor] Zakończono audyt. Zgodność: 100%"));
  EXPECT_FALSE(again.contains("Wyzwalanie"));
}

TEST_F(SyncAuditorTest, SkipsWithoutASessionOrAParishAndWhileAnotherAuditRuns) {
  LogCapture log;
  {
    // The client never signs in, but device() selects p1, so the missing session is the only
    // reason to skip.
    auto anonymous = device("devN", std::shared_ptr<platform::backend::SupabaseClient>(newClient()));
    EXPECT_FALSE(audit(*anonymous));
    EXPECT_TRUE(log.contains("[SyncAuditor] Brak aktywnej sesji Supabase – pomijam audyt"));
  }
  {
    auto bartek = member("bartek", "p1");
    auto lost = device("devP", std::shared_ptr<platform::backend::SupabaseClient>(std::move(bartek.client)));
    *lost->parish = std::nullopt;  // nothing selected and no configuration stored
    // The parish was changed behind the provider's back, so its cached value has to be dropped
    // before the audit reads it.
    lost->container->invalidate(selectedParishIdProvider);
    EXPECT_FALSE(audit(*lost));
    EXPECT_TRUE(log.contains("[SyncAuditor] Brak aktywnej parafii – pomijam audyt"));
  }

  // One audit at a time, unless the status dialog forces another.
  auto auditor = a->container->read(syncAuditorServiceProvider);
  // A QCoro task starts running when called, so the audit is already under way on the next line
  // though nothing has awaited it.
  auto first = std::make_shared<QCoro::Task<std::optional<SyncAuditReport>>>(auditor->runAuditAndReconcile());
  ASSERT_TRUE(auditor->isRunning());
  EXPECT_FALSE(await(auditor->runAuditAndReconcile()));
  auto actions = a->container->read(systemStatusActionsProvider);
  // Runs while the first audit's task is still waiting to be collected, so the force has to get
  // past the check that refused the plain call.
  await(actions->runForcedAudit(), 30000);
  const auto report = await(std::move(*first), 30000);
  EXPECT_TRUE(report && report->inSync);
  // Of the five audits asked for in this test, only the first plain one on a and the forced one
  // finish; the three skipped ones must not log an end.
  EXPECT_EQ(log.lines().filter("Zakończono audyt").size(), 2);
  EXPECT_FALSE(auditor->isRunning());
}

TEST_F(SyncAuditorTest, TheStatusDialogSendsFailedEntriesAgainOrDropsThem) {
  a->savePriest("f1", "Odrzucony");
  // Puts the queued entry into the failed state directly, without needing a back end fault.
  a->exec("UPDATE sync_outbox SET status = 'error', retries = 5");
  auto actions = a->container->read(systemStatusActionsProvider);
  // Raw SQL does not tell the status notifier anything, so the count of one failed entry is
  // recorded by hand for health() to report.
  a->container->notifier(syncStatusProvider).recordOutboxSnapshot(0, 1);
  EXPECT_EQ(actions->health().outboxErrors, 1);
  EXPECT_EQ(actions->health().level, HealthLevel::error);
  EXPECT_EQ(await(actions->retryFailedEntries(), 30000), 1);
  EXPECT_EQ(backend().sql("SELECT last_name FROM public.priests WHERE id = 'f1'")[0]["last_name"], "Odrzucony");

  a->savePriest("f2", "Porzucony");
  // Limited to f2, so the entry of f1, already delivered, does not become a failed one again.
  a->exec("UPDATE sync_outbox SET status = 'error', retries = 5 WHERE record_id = 'f2'");
  a->container->notifier(syncStatusProvider).recordOutboxSnapshot(0, 1);
  await(actions->clearFailedEntries());
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'error'"), 0);
  // The one remote priest is f1, sent by the retry above.
  EXPECT_EQ(remotePriests(), 1) << "a dropped entry is not sent";
  // No snapshot is recorded by hand this time: clearing the entries has to bring the reported
  // count down itself.
  EXPECT_EQ(actions->health().outboxErrors, 0);
}

}  // namespace
