// The engine against a scripted back end, on virtual time: chunks and
// marks, retries and their waits, row isolation, the breaker, the lost-update
// guard, the debounce, single flight and the follow-up run, and the pull's
// revision rule with the row skips and the per-parish mark.

#include "app/data_sync/sync_fixture.h"

#include <QUuid>

#include "app/baptism_data/baptism_fixtures.h"
#include "core/registers/register_local_store.h"
#include "core/sync/local_record_marks.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "core/composition/feature_registry.h"
#include "core/config/settings.h"
#include "core/error/exceptions.h"
#include "features/monitoring/data/monitoring_service.h"
#include "platform/backend/backend_error.h"
#include "platform/sql/sql_error.h"
#include "core/utils/test_environment.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "core/sync/sync_tables.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Drives one simulated device's sync engine against a fake back end and checks both ends. A test
// seeds local rows and outbox entries, sets hooks and delays on the fake, and lets awaitVirtual
// move the virtual clock until the engine's future completes. The fake records each request with
// its rows and time, so assertions compare those calls with the local tables, the outbox states,
// the status provider and the captured log lines. Naming tables to the engine pushes pending work
// before it pulls, which is why pull tests often make the upsert hook throw first. The derived
// fixtures reuse this device, clock and fake, adding remote rows, queued changes, single-record
// pushes or monitoring.
class SyncEngineTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the clock, folder and log capture declared above
  // the device outlive it and stay usable while the engine winds down.
  VirtualTime time;
  SyncFolder folder;
  LogCapture logs;
  // Shared with the device, so a test can change hooks, delays and remote rows between two runs
  // and the same engine meets the new script on its next call.
  std::shared_ptr<FakeApi> api = std::make_shared<FakeApi>();
  std::unique_ptr<SyncDevice> device;

  // The parish needs its configuration row because priests refer to one, and it must be selected
  // because the engine takes the current parish from there, both for the placeholder in payloads
  // and for the mark of a pull.
  void SetUp() override {
    device = std::make_unique<SyncDevice>(QStringLiteral("engine"), api);
    device->addConfiguration(QStringLiteral("p1"));
    device->selectParish(QStringLiteral("p1"));
  }
  void TearDown() override {
    // These callbacks belong to the writer class and not to a device, so they would outlive this
    // test. They are cleared before the device goes, so that a late enqueue or fetch request
    // cannot call into an engine that no longer exists.
    OutboxWriter::onEnqueued() = {};
    OutboxWriter::onFetchRequested() = {};
    device.reset();
  }
  // Yields the number of records the back end took, not of entries or requests: three entries of
  // one record count as 1, and a refused row counts as 0.
  qint64 run(bool force = false) { return awaitVirtual(time, device->engine().processOutbox(force)); }
  // Gives the newest entry of a record as "status:retries". A successful run also raises the
  // count, so "sent:1" means sent by its first run, while "queued:0" means no finished run has
  // counted against the entry.
  QString status(const QString &recordId) {
    return device->text(QStringLiteral("SELECT status || ':' || retries FROM sync_outbox WHERE record_id = ? ORDER BY created_at DESC LIMIT 1"),
                        {recordId});
  }
  qint64 synced(const QString &id) { return device->number(QStringLiteral("SELECT is_synced FROM priests WHERE id = ?"), {id}); }
};

TEST_F(SyncEngineTest, ChunksOfAHundredMarkEntriesAndRowsAndFillThePlaceholderParish) {
  // Padding to three digits gives r000 to r100, so the ids sort in the order they were saved and
  // the chunk boundary falls just before r100.
  for (int i = 0; i < 101; ++i) device->savePriest(QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0')), "Nowak");
  device->exec("UPDATE priests SET parish_id = 'p1'");
  // With this entry there are 101 + 1 = 102 priests records, which split into chunks of 100 and 2.
  // It comes last, so it is row 1 of the second chunk, behind r100. It has an outbox entry but no
  // priests row, and it still counts as sent.
  await(OutboxWriter(device->db).enqueueOutbox(Json{{"id", "x"}, {"parish_id", "default"}}, "x", "priests"));
  await(OutboxWriter(device->db).enqueueOutbox(Json{{"id", "p9"}, {"name", "P"}}, "p9", "parishes"));
  EXPECT_EQ(run(), 102);
  ASSERT_EQ(api->upsertsOf("priests"), 2);
  EXPECT_EQ(api->upserts[0].rows.size(), 100u);
  EXPECT_EQ(api->upserts[1].rows.size(), 2u);
  EXPECT_EQ(api->upserts[1].rows[1]["parish_id"], "p1");  // "default" took the current parish
  // The stored payload carries the operation under "_op" for the engine's own use; it has to be
  // stripped, since the back end would otherwise receive a field that is no column of the table.
  EXPECT_FALSE(api->upserts[0].rows[0].contains("_op"));
  EXPECT_EQ(api->upsertsOf("parishes"), 0);
  EXPECT_EQ(status("r000"), "sent:1");
  EXPECT_EQ(status("p9"), "queued:0");  // parishes entries stay queued
  EXPECT_EQ(synced("r050"), 1);
  const auto s = device->container->read(syncStatusProvider);
  EXPECT_EQ(s.outboxQueued, 1);  // the parishes entry, from the final snapshot
  EXPECT_EQ(s.pushedByTable.value("priests"), 102);
}

TEST_F(SyncEngineTest, TwoChunksOfATableAreOutAtOnceNeverThree) {
  // 250 records make chunks of 100, 100 and 50, the least that shows a third chunk waiting for one
  // of the first two.
  for (int i = 0; i < 250; ++i) device->savePriest(QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')), "Nowak");
  api->upsertDelayMs = 200;
  EXPECT_EQ(run(), 250);
  ASSERT_EQ(api->upserts.size(), 3u);
  // Each answer takes 200 ms, so a gap below that between the first two sends proves they
  // overlapped. The third send at 200 ms or later shows that it waited for a free place.
  EXPECT_LT(api->upserts[1].atMs - api->upserts[0].atMs, 200);  // sent while the first is out
  EXPECT_GE(api->upserts[2].atMs - api->upserts[0].atMs, 200);  // only after the first came back
  EXPECT_EQ(api->upserts[2].rows.size(), 50u);
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'sent'"), 250);
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM priests WHERE is_synced = 1"), 250);
}

TEST_F(SyncEngineTest, ARecordWithSeveralEntriesIsSentOnceWithTheLastPayloadAndAllAreMarked) {
  // The writer keeps one pending entry per record; a database written by an
  // older version may hold several.
  device->savePriest("a", "Nowak");
  // Clones the pending entry of "a" under a new id and request id, with another last name and a
  // later creation time. LIMIT 1 may pick either existing entry for the second copy, but adding 2
  // seconds makes it the newest in both cases, since the first copy is just 1 second after the
  // entry it came from.
  const auto copyEntry = [&](const char *id, const char *lastName, qint64 ageSeconds) {
    device->exec("INSERT INTO sync_outbox (id, table_name, record_id, payload_json, request_id, status, retries, "
                 "priority, created_at) SELECT ?, table_name, record_id, json_set(payload_json, '$.last_name', ?), ?, "
                 "status, retries, priority, created_at + ? FROM sync_outbox WHERE record_id = 'a' LIMIT 1",
                 {QString::fromUtf8(id), QString::fromUtf8(lastName), QString::fromUtf8(id), ageSeconds});
  };
  copyEntry("older-copy", "Nowak", 1);
  copyEntry("newest-copy", "Kowalski", 2);
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"), 3);
  // Three entries, one record: the return value and the single row sent follow the record, while
  // the final check wants the three entries marked. One left queued would send an outdated name in
  // a later run.
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(api->upserts.size(), 1u);
  ASSERT_EQ(api->upserts[0].rows.size(), 1u);
  EXPECT_EQ(api->upserts[0].rows[0]["last_name"], "Kowalski");
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'sent'"), 3);
}

TEST_F(SyncEngineTest, AFailingChunkIsTriedThreeTimesWithGrowingWaits) {
  device->savePriest("a", "Nowak");
  // The second argument is the number of the call, counted from 1, so calls 1 and 2 fail and call
  // 3 succeeds. An empty report means that no row was refused.
  api->onUpsert = [](const FakeApi::Call &, int n) -> UpsertReport {
    if (n < 3) throw ServerException("HTTP 500");
    return {};
  };
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(api->upserts.size(), 3u);
  // The waits are taken from the send times the fake recorded on the virtual clock, so the bounds
  // do not depend on how fast the machine is.
  const qint64 first = api->upserts[1].atMs - api->upserts[0].atMs;
  const qint64 second = api->upserts[2].atMs - api->upserts[1].atMs;
  EXPECT_GE(first, 500);
  EXPECT_LE(first, 634);  // 500 + up to 124, plus the 10 ms steps of the test clock
  EXPECT_GE(second, 2000);
  // The same sum as for the first wait: 2000, at most 499 on top, and 10 for the clock step.
  EXPECT_LE(second, 2509);
  // Attempts inside one run do not count as retries. Two failures and a success leave 1, the count
  // for the run as a whole.
  EXPECT_EQ(status("a"), "sent:1");
  EXPECT_EQ(synced("a"), 1);
}

TEST_F(SyncEngineTest, APoisonRowIsIsolatedAndOnlyItsEntryFails) {
  SkippedRetryWaits waits;  // their bounds are checked above
  for (const char *id : {"a", "b", "c", "d", "bad"}) device->savePriest(id, "Nowak");  // each success after a failure closes the breaker again
  // A batch fails whatever it holds, so the engine can find the culprit only by sending the rows
  // one by one; then just "bad" is refused.
  api->onUpsert = [](const FakeApi::Call &call, int) -> UpsertReport {
    if (call.rows.size() > 1) throw ServerException("HTTP 400 in batch");
    if (call.rows[0]["id"] == "bad") throw ServerException("HTTP 400 bad row");
    return {};
  };
  EXPECT_EQ(run(), 4);
  // The chunk of five is tried three times, then each of its rows goes out once by itself. A
  // refused single row is not tried again within this isolation, or there would be more than eight
  // calls.
  EXPECT_EQ(api->upserts.size(), 3u + 5u);
  EXPECT_EQ(status("bad"), "error:1");
  EXPECT_EQ(status("a"), "sent:1");
  EXPECT_EQ(synced("bad"), 0);
  // "bad" is the last row sent, after four successes that each reset the count, so its own failure
  // is the single one left.
  EXPECT_EQ(device->container->read(syncCircuitBreakerProvider)->failureCount(), 1);
  EXPECT_TRUE(logs.contains("\"sync\":\"poison_pill_isolated\",\"table\":\"priests\",\"record_id\":\"bad\""));
  EXPECT_TRUE(logs.contains("outbox_batch_failed_isolating_poison_pill"));
  EXPECT_EQ(device->container->read(syncStatusProvider).outboxErrors, 1);
}

TEST_F(SyncEngineTest, ASaveWhileTheChunkIsInFlightStaysQueued) {
  device->savePriest("a", "Nowak");
  api->upsertDelayMs = 200;
  SyncDevice *d = device.get();
  // Runs between the send and its answer. The save changes both the row and its pending entry, so
  // the engine must compare them with what it sent before marking either; marking by record id
  // alone would lose "Kowalski".
  api->whileInFlight = [d] { d->savePriest("a", "Kowalski"); };
  run();
  ASSERT_EQ(api->upserts.size(), 1u);
  EXPECT_EQ(api->upserts[0].rows[0]["last_name"], "Nowak");
  // The newer save starts afresh: the run that sent the older content leaves neither a "sent"
  // status nor a retry on it.
  EXPECT_EQ(status("a"), "queued:0");  // the newer save is not lost
  EXPECT_EQ(synced("a"), 0);
  api->upsertDelayMs = 0;
  run();
  EXPECT_EQ(api->upserts.back().rows[0]["last_name"], "Kowalski");
  EXPECT_EQ(status("a"), "sent:1");
  EXPECT_EQ(synced("a"), 1);
}

TEST_F(SyncEngineTest, RowsTheBackEndDidNotTakeAreNeverMarkedSent) {
  device->savePriest("a", "Nowak");
  device->savePriest("b", "Nowak");
  device->exec("UPDATE sync_outbox SET payload_json = 'not json' WHERE record_id = 'c'");
  await(OutboxWriter(device->db).enqueueOutbox(Json{{"id", "c"}}, "c", "priests"));
  // Valid JSON, but an array and not an object, so it holds no record to send. The entry has to
  // end as an error without holding up "a" and "b" from the same run.
  device->exec("UPDATE sync_outbox SET payload_json = '[1]' WHERE record_id = 'c'");
  // The request as a whole succeeds here, yet the report names a refused row. The engine must
  // therefore read the report row by row and not take a call without an exception as success for
  // the chunk.
  api->onUpsert = [](const FakeApi::Call &, int) {
    UpsertReport report;
    report.failedRowIds = {"b"};
    return report;
  };
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(status("a"), "sent:1");
  EXPECT_EQ(status("b"), "error:1");
  EXPECT_EQ(status("c"), "error:1");  // never decoded, never sent
  EXPECT_EQ(synced("a"), 1);
  EXPECT_EQ(synced("b"), 0);
}

TEST_F(SyncEngineTest, ARowTheBackEndTookKeepsTheBackEndsChangeTimeUnlessChangedMeanwhile) {
  device->savePriest("a", "Nowak");
  device->savePriest("b", "Nowak");
  // Read from "a" but compared with "b" at the end as well: both saves and the edit made in flight
  // fall in the same whole second, which is all the column keeps.
  const qint64 localTime = device->number("SELECT updated_at FROM priests WHERE id = 'a'");
  // The back end stamps its own clock, seconds after the device's write (a
  // record sent again after its first answer was lost).
  const QDateTime stamped = platform::system::nowUtc().addMSecs(2'600);
  api->upsertDelayMs = 200;
  SyncDevice *d = device.get();
  api->whileInFlight = [d] { d->savePriest("b", "Kowalski"); };
  // The report carries a change time for both rows. The engine may copy it to "a", which is as it
  // was sent, but not to "b": that would put the back end's time on an edit the back end has not
  // seen.
  api->onUpsert = [stamped](const FakeApi::Call &, int) {
    UpsertReport report;
    report.changedAt.insert("a", stamped);
    report.changedAt.insert("b", stamped);
    return report;
  };
  run();
  EXPECT_EQ(device->number("SELECT updated_at FROM priests WHERE id = 'a'"), stamped.toSecsSinceEpoch());
  // Guards the check above it: 2.6 seconds reach a different whole second, so "a" cannot have
  // passed by simply keeping its own time.
  EXPECT_NE(stamped.toSecsSinceEpoch(), localTime);
  EXPECT_EQ(synced("a"), 1);
  EXPECT_EQ(device->text("SELECT last_name || is_synced FROM priests WHERE id = 'b'"), "Kowalski0")
      << "an edit made while the row was out keeps its own time and stays to be sent";
  EXPECT_EQ(device->number("SELECT updated_at FROM priests WHERE id = 'b'"), localTime);
}

TEST_F(SyncEngineTest, TheBreakerOpensAfterThreeFailuresAndLetsRunsThroughAfterThirtySeconds) {
  ScopedTestEnvironmentOverride real(false);
  SkippedRetryWaits waits;
  device->savePriest("a", "Nowak");
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("HTTP 503"); };
  // Puts the entry back to queued before each run. Its retries are left alone, so they climb to 3
  // by the end of the loop.
  for (int i = 0; i < 3; ++i) {
    device->exec("UPDATE sync_outbox SET status = 'queued'");
    run();
  }
  // Three runs of three attempts each. The breaker counts a failed chunk and not each attempt;
  // otherwise it would have opened within the first run and later calls would be missing here.
  EXPECT_EQ(api->upserts.size(), 9u);
  EXPECT_EQ(status("a"), "error:3");
  logs.clear();
  // With the breaker open, the outbox run ends quietly with 0 and makes no request, as the
  // unchanged call count shows. The full synchronisation below reports the refusal to its caller
  // instead.
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(logs.contains("\"sync\":\"circuit_breaker_open\""));
  EXPECT_EQ(api->upserts.size(), 9u);
  const SyncResult refused = awaitVirtual(time, device->engine().synchronizeAll());
  EXPECT_FALSE(refused.success);
  EXPECT_TRUE(refused.message->contains("Circuit Breaker OPEN"));
  // Thirty seconds on, a run is let through again. The entry still stands at "error" with 3
  // retries and is picked up without being queued anew, and its success closes the breaker.
  time.advance(30000);
  api->onUpsert = {};
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(device->container->read(syncCircuitBreakerProvider)->state(), CircuitState::closed);
}

TEST_F(SyncEngineTest, EveryChangeRestartsThe350MsDebounce) {
  // The engine is created before the first save, so that it is there to hear of the change;
  // nothing in this test calls it directly.
  auto engine = device->engineRef();
  device->savePriest("a", "Nowak");
  time.advance(300);
  device->savePriest("b", "Nowak");
  // The first save is at 0 ms and the second at 300 ms. By 649 ms a timer not restarted would have
  // fired at 350 ms; the restarted one is due at 650 ms, which the last single millisecond
  // reaches.
  time.advance(349);
  // The condition is never true, so this just lets pending events run for a moment. Without it,
  // the empty check could pass merely because a started push had not yet got as far as the fake.
  processEventsUntil([] { return false; }, 50);
  EXPECT_TRUE(api->upserts.empty());
  time.advance(1);
  processEventsUntil([&] { return !api->upserts.empty(); }, 3000);
  ASSERT_EQ(api->upserts.size(), 1u);
  EXPECT_EQ(api->upserts[0].rows.size(), 2u);
}

TEST_F(SyncEngineTest, AFetchAskedForByAStoreOfReceivedCopiesPullsTheNamedTables) {
  auto engine = device->engineRef();
  OutboxWriter::requestFetch({"intention_types", "intentions"});
  // Waits for the engine to be idle and not just for the second select, so that no pull is still
  // writing when the fixture is taken down.
  processEventsUntil([&] { return api->selects.size() >= 2 && !engine->isSyncing(); }, 3000);
  EXPECT_EQ(api->selects, (QStringList{"intention_types", "intentions"}));
}

TEST_F(SyncEngineTest, TwoOutboxCallsShareOneRun) {
  device->savePriest("a", "Nowak");
  api->upsertDelayMs = 100;
  auto engine = device->engineRef();
  auto first = engine->processOutbox();
  // Nothing was saved between the two calls, so the second joins the run under way, even though it
  // asks for a forced one. Both callers get that run's result, 1, and the back end sees one
  // request.
  auto second = engine->processOutbox(true);
  EXPECT_EQ(awaitVirtual(time, std::move(first)), 1);
  EXPECT_EQ(awaitVirtual(time, std::move(second)), 1);
  EXPECT_EQ(api->upserts.size(), 1u);
}

TEST_F(SyncEngineTest, AChangeSavedWhileARunIsUnderWayGoesUpWithTheCallMadeAfterIt) {
  device->savePriest("a", "Nowak");
  api->upsertDelayMs = 100;
  auto engine = device->engineRef();
  auto first = engine->processOutbox();
  // The run has read its entries and waits for the back end when the next change is saved.
  ASSERT_TRUE(processEventsUntil([&] { return api->upserts.size() == 1u; }));
  device->savePriest("b", "Kowalski");
  // Unlike two calls made back to back, this one comes after the run has read its entries, so
  // joining it alone would leave "b" behind. A follow-up run is added and the caller gets the sum:
  // 1 for "a" and 1 for "b".
  auto second = engine->processOutbox();
  EXPECT_EQ(awaitVirtual(time, std::move(first)), 1);
  EXPECT_EQ(awaitVirtual(time, std::move(second)), 2) << "the run it met, then one for what came after";
  ASSERT_EQ(api->upserts.size(), 2u);
  EXPECT_EQ(api->upserts[1].rows.size(), 1u);
  EXPECT_EQ(api->upserts[1].rows[0]["id"], "b");
  EXPECT_EQ(synced("b"), 1);
}

TEST_F(SyncEngineTest, APullAskedForDuringARunRunsAfterItAndItsCallerGetsTheRealResult) {
  // Keeps the first pull waiting for its answer while the second is asked for; without the delay
  // they might not overlap.
  api->selectDelayMs = 100;
  api->remoteRows["baptisms"] = {};
  auto engine = device->engineRef();
  auto first = engine->synchronizeTables(QStringList{"priests"});
  api->remoteRows["family_roles"] = {Json{{"id", "fr1"}, {"parish_id", "p1"}, {"name", "Ojciec"},
                                         {"updated_at", "2026-01-15T09:00:00.000Z"}}};
  auto second = engine->synchronizeTables(QStringList{"family_roles"});
  const SyncResult a = awaitVirtual(time, std::move(first));
  const SyncResult b = awaitVirtual(time, std::move(second));
  EXPECT_TRUE(a.success);
  EXPECT_TRUE(b.success);
  // The second caller gets the count of its own tables' pull and not that of the run it had to
  // wait for. The order of the selects shows that the two ran one after the other.
  EXPECT_EQ(b.pulled, 1);
  EXPECT_EQ(api->selects, (QStringList{"priests", "family_roles"}));
  EXPECT_FALSE(engine->isSyncing());
}

// ---- pull ------------------------------------------------------------------

class SyncPullTest : public SyncEngineTest {
 protected:
  static Json remotePriest(const QString &id, int revision, const QString &updatedAt, const QString &lastName) {
    // The title is an explicit null, which is how a cleared value arrives. The row says it is not
    // synchronised, yet a stored copy must end up marked as synchronised, or the device would send
    // it straight back.
    return Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"first_name", "Jan"},
                {"last_name", lastName.toStdString()}, {"revision", revision}, {"is_deleted", false},
                {"title", nullptr}, {"updated_at", updatedAt.toStdString()}, {"created_at", "2026-01-01T00:00:00.000Z"},
                {"is_synced", false}};
  }
  // As the back end keeps a funeral: no priest title.
  static Json remoteFuneral(const char *id, const char *firstName, const char *number) {
    // The act number travels as "document_number" and is stored locally as funeral_act_number.
    // Creation time matters too: of two funerals sharing a number, the one created later is
    // flagged.
    return Json{{"id", id}, {"parish_id", "p1"}, {"document_number", number}, {"deceased_first_name", firstName},
                {"deceased_last_name", "Nowak"}, {"birth_date", "1940-01-01T00:00:00.000Z"}, {"birth_place", "Toruń"},
                {"death_place", "Toruń"}, {"cause_of_death", ""}, {"diocese", "toruńska"},
                {"death_date", "2026-01-10T00:00:00.000Z"}, {"funeral_date", "2026-01-14T00:00:00.000Z"},
                {"revision", 1}, {"updated_at", "2026-01-15T10:00:00.000Z"}, {"created_at", "2026-01-15T10:00:00.000Z"}};
  }
  // Pushes the outbox first, then fetches priests. The count is of rows received, including those
  // that could not be stored.
  qint64 pull() { return awaitVirtual(time, device->engine().synchronizeTables(QStringList{"priests"})).pulled; }
  // Gives the text "null" when there is no such row, which is how tests check that a row was not
  // stored.
  QString lastName(const QString &id) { return device->text("SELECT last_name FROM priests WHERE id = ?", {id}); }
};

TEST_F(SyncPullTest, TheRevisionRuleAgainstPendingEntriesAndUnsynchronisedRows) {
  // Pending entry of revision 2 (two saves); the device keeps its edits offline.
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  device->savePriest("higher", "Local");  // rev 1
  device->savePriest("higher", "Local");  // rev 2
  device->savePriest("lower", "Local");
  device->savePriest("lower", "Local");
  device->savePriest("lower", "Local");   // rev 3
  device->exec("UPDATE sync_outbox SET status = 'error', retries = 1");
  // A minute ahead of the local saves, so the remote copies are the later ones throughout. That
  // "lower" still keeps its local value shows that the revision is compared before the time: 3
  // against 2.
  const QString now = sync::isoUtcText(platform::system::nowUtc().addSecs(60));
  api->remoteRows["priests"] = {remotePriest("higher", 3, now, "Remote"), remotePriest("lower", 2, now, "Remote"),
                                remotePriest("new", 0, now, "Remote")};
  device->exec("UPDATE sync_outbox SET retries = 10");  // not sent by the push, still pending for the rule
  pull();
  EXPECT_EQ(lastName("higher"), "Remote");
  // The losing entry must go together with the overwritten row; left in the outbox, it would later
  // send the old local value over the newer remote one.
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'higher'"), 0);
  EXPECT_TRUE(logs.contains("\"sync\":\"conflict_remote_wins\",\"table\":\"priests\",\"id\":\"higher\",\"remoteRev\":3,\"localRev\":2"));
  EXPECT_EQ(lastName("lower"), "Local");
  // Three saves, yet one entry: the writer folds them together while the record is still pending.
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'lower'"), 1);
  EXPECT_EQ(lastName("new"), "Remote");
  // Stored remote rows are synchronised and never queued back.
  EXPECT_EQ(synced("new"), 1);
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'new'"), 0);

  // No entry, unsynchronised local row of a higher revision: kept.
  device->exec("DELETE FROM sync_outbox");
  // Sets up the case that no entry covers: the row itself is unsynchronised at revision 5 and
  // meets a remote 4 that is two minutes later. The higher revision wins here too, and the log
  // names this rule separately.
  device->exec("UPDATE priests SET is_synced = 0, revision = 5, last_name = 'Mine' WHERE id = 'new'");
  api->remoteRows["priests"] = {remotePriest("new", 4, sync::isoUtcText(platform::system::nowUtc().addSecs(120)), "Theirs")};
  pull();
  EXPECT_EQ(lastName("new"), "Mine");
  EXPECT_TRUE(logs.contains("local_unsynced_preserved"));
}

TEST_F(SyncPullTest, EqualRevisionsWithinOneSecondCompareTheChangesToTheMillisecond) {
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  // The queued local change: its time as read back from the local table (a
  // whole second, as epoch milliseconds or as text) or to the millisecond,
  // and the moment its entry was queued.
  struct Case {
    const char *id;
    Json localAt;
    // Refines a local time that has no milliseconds of its own, provided both belong to the same
    // save. The cases place the border between 1.004 seconds after the local second, which still
    // counts, and 5 seconds, which does not.
    const char *queuedAt;
    const char *remoteAt;
    const char *kept;
  };
  // Revisions are equal, so time decides. "queued-later" is stored as 10:00:00, placed at .800 by
  // its queue time and beats .500. "precise-local" has its own .300, so its queue time is ignored
  // and it loses to .500. "queued-elsewhere" was queued 5 seconds on, so it stays at .000 and
  // loses. "same-instant" is a tie at .500, which the local change wins.
  const std::vector<Case> cases = {
      {"queued-later", Json(1768471200000LL), "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.500Z", "Local"},
      {"text-second", Json("2026-01-15T10:00:00.000Z"), "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.500Z", "Local"},
      {"micro-offset", Json(1768471200000LL), "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.500123+00:00", "Local"},
      {"remote-later", Json(1768471200000LL), "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.900Z", "Remote"},
      {"precise-local", Json("2026-01-15T10:00:00.300Z"), "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.500Z", "Remote"},
      {"queued-next-second", Json(1768471200000LL), "2026-01-15T10:00:01.004Z", "2026-01-15T10:00:00.500Z", "Local"},
      {"queued-elsewhere", Json(1768471200000LL), "2026-01-15T10:00:05.000Z", "2026-01-15T10:00:00.500Z", "Remote"},
      {"same-instant", Json("2026-01-15T10:00:00.500Z"), "2026-01-15T10:00:00.900Z", "2026-01-15T10:00:00.500Z", "Local"},
  };
  std::vector<Json> remote;
  for (const auto &c : cases) {
    device->savePriest(c.id, "Local");  // revision 1
    // The local time goes through json(?) so that a number stays a number and a text stays a
    // quoted text in the payload; bound plainly, both would be stored as text. Ten retries keep
    // the entry from being pushed while it still counts as pending.
    device->exec("UPDATE sync_outbox SET payload_json = json_set(payload_json, '$.updated_at', json(?), '$._queued_at', ?), "
                 "retries = 10 WHERE record_id = ?",
                 {QString::fromStdString(c.localAt.dump()), QString::fromUtf8(c.queuedAt), QString::fromUtf8(c.id)});
    remote.push_back(remotePriest(c.id, 1, c.remoteAt, "Remote"));
  }
  api->remoteRows["priests"] = remote;
  pull();
  for (const auto &c : cases) EXPECT_EQ(lastName(c.id), c.kept) << c.id;
}

TEST_F(SyncPullTest, AnUnsentRowWithoutAnEntryKeepsItsChangeAgainstARemoteEditInTheSameSecond) {
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  pull();  // runs the outbox back-fill, so the rows below stay without an entry
  // The local row keeps whole seconds: 1768471200 is 2026-01-15T10:00:00Z.
  struct Case {
    const char *id;
    int localRev;
    qint64 localAt;
    int remoteRev;
    const char *remoteAt;
    const char *kept;
  };
  // Revision first, then whole seconds. At equal revision a remote .500 in the local row's own
  // second cannot be proved later, so the local edit stays; 10:00:01.200 lies in the next second
  // and wins. Revision 3 wins even within the same second, and revision 1 loses although it is 5
  // seconds later.
  const std::vector<Case> cases = {
      {"same-second", 2, 1768471200, 2, "2026-01-15T10:00:00.500Z", "Local"},
      {"same-second-start", 2, 1768471200, 2, "2026-01-15T10:00:00.000Z", "Local"},
      {"remote-next-second", 2, 1768471200, 2, "2026-01-15T10:00:01.200Z", "Remote"},
      {"remote-earlier-second", 2, 1768471201, 2, "2026-01-15T10:00:00.900Z", "Local"},
      {"remote-higher-revision", 2, 1768471200, 3, "2026-01-15T10:00:00.500Z", "Remote"},
      {"remote-lower-revision", 2, 1768471200, 1, "2026-01-15T10:00:05.000Z", "Local"},
  };
  std::vector<Json> remote;
  for (const auto &c : cases) {
    // Written straight to the table, so no outbox entry comes with it: the row's own revision,
    // time and unsynchronised flag are all the engine has to go by.
    device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, updated_at) "
                 "VALUES (?, 'p1', 'Jan', 'Local', 0, ?, 0, ?)",
                 {QString::fromUtf8(c.id), qint64(c.localRev), c.localAt});
    remote.push_back(remotePriest(c.id, c.remoteRev, c.remoteAt, "Remote"));
  }
  // If a back-fill had queued these rows, the finer comparison by queue time would decide and the
  // cases below would test the wrong rule.
  ASSERT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE table_name = 'priests'"), 0);
  api->remoteRows["priests"] = remote;
  pull();
  EXPECT_FALSE(logs.contains("conflict_remote_wins")) << "no entry took part";
  for (const auto &c : cases) EXPECT_EQ(lastName(c.id), c.kept) << c.id;
  EXPECT_TRUE(logs.contains("\"sync\":\"local_unsynced_fresher_preserved\",\"table\":\"priests\",\"id\":\"same-second\""));
}

TEST_F(SyncPullTest, ABackEndTimeLateInItsSecondIsStoredInThatSecond) {
  // The back end stamps microseconds; a whole-second column keeps the second they fall in, never the next.
  api->remoteRows["priests"] = {remotePriest("late", 1, "2026-01-15T10:00:00.999700Z", "Remote"),
                                remotePriest("offset", 1, "2026-01-15T11:00:00.999999+01:00", "Remote"),
                                remotePriest("comma", 1, "2026-01-15T10:00:00,9996Z", "Remote")};
  pull();
  for (const char *id : {"late", "offset", "comma"})
    EXPECT_EQ(device->number("SELECT updated_at FROM priests WHERE id = ?", {QString::fromLatin1(id)}), 1768471200) << id;
}

TEST_F(SyncPullTest, ClearedValuesClearABadRowIsSkippedAndTheMarkIsPerParish) {
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, title, is_synced, revision, created_at, updated_at) "
               "VALUES ('t', 'p1', 'Jan', 'Nowak', 'ks.', 1, 1, 0, 0)");
  // Has a title locally and an explicit null remotely. A present null overwrites, unlike a key
  // that is absent, which leaves the local value alone.
  Json cleared = remotePriest("t", 2, "2026-01-15T10:00:00.000Z", "Nowak");
  Json bad = remotePriest("bad", 1, "2026-01-15T10:00:01.000Z", "Zły");
  // Makes just this row impossible to store. It lies between the other two in time, at 10:00:01,
  // so the mark must stop at 10:00:00 even though the row at 10:00:02.500 is stored.
  bad["created_at"] = "not a date";
  Json good = remotePriest("g", 1, "2026-01-15T10:00:02.500Z", "Dobry");
  api->remoteRows["priests"] = {cleared, bad, good};
  // The bad row is counted as well: this is what came from the back end, not what reached the
  // table.
  EXPECT_EQ(pull(), 3);
  EXPECT_EQ(device->text("SELECT title FROM priests WHERE id = 't'"), "null");  // cleared remotely, cleared here
  EXPECT_EQ(lastName("g"), "Dobry");
  EXPECT_EQ(lastName("bad"), "null");
  EXPECT_TRUE(logs.contains("\"sync\":\"pull_row_skipped\",\"table\":\"priests\""));
  // The mark: per table and parish, whole seconds in UTC; never past the row
  // that was not stored, so that the next pull fetches it again.
  EXPECT_EQ(device->number("SELECT last_sync FROM sync_timestamps WHERE table_name = 'priests@p1'"),
            QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0), Qt::UTC).toSecsSinceEpoch());
  bad["created_at"] = "2026-01-01T00:00:00.000Z";
  api->remoteRows["priests"] = {bad, good};
  pull();
  EXPECT_EQ(lastName("bad"), QString::fromUtf8("Zły"));
  // With the bad row mended, nothing holds the mark back. It moves to the newest row,
  // 10:00:02.500, cut to the whole second 10:00:02.
  EXPECT_EQ(device->number("SELECT last_sync FROM sync_timestamps WHERE table_name = 'priests@p1'"),
            QDateTime(QDate(2026, 1, 15), QTime(10, 0, 2), Qt::UTC).toSecsSinceEpoch());
  // A parish that was never pulled reads as the epoch and not as an invalid date, so its first
  // pull asks for everything. The mark of p1 does not leak into it.
  const QDateTime other = await(device->engine().getLastSyncTimestamp("priests", "p2"));
  EXPECT_EQ(other.toMSecsSinceEpoch(), 0);
}

TEST_F(SyncPullTest, ARemoteDeletionRemovesTheRowOrSoftDeletesItWhenOthersReferToIt) {
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, updated_at) "
               "VALUES ('gone', 'p1', 'Jan', 'Nowak', 1, 1, 0, 0)");
  device->addConfiguration("p2");
  Json deleted = remotePriest("gone", 2, "2026-01-15T10:00:00.000Z", "Nowak");
  // Sent as text here and as a boolean further down; the engine has to read both as a deletion.
  deleted["is_deleted"] = "true";
  api->remoteRows["priests"] = {deleted};
  pull();
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM priests WHERE id = 'gone'"), 0);

  // A configuration referred to by priests: kept, marked deleted.
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, updated_at) "
               "VALUES ('k', 'p2', 'Jan', 'Nowak', 1, 1, 0, 0)");
  // The priest "k" still refers to this configuration, so removing the row would break that
  // reference. The engine falls back to setting the flag and logs that it did.
  api->remoteRows["parish_configurations"] = {Json{{"id", "p2"}, {"name", "Druga"}, {"is_deleted", true}, {"revision", 3},
                                                   {"updated_at", "2026-01-15T11:00:00.000Z"}}};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  EXPECT_EQ(device->number("SELECT is_deleted FROM parish_configurations WHERE id = 'p2'"), 1);
  EXPECT_TRUE(logs.contains("remote_delete_kept_soft"));
}

// A change stored and queued as the data sources do: the row's revision
// raised, a payload of the record's values without revision or time.
class SyncQueuedChangeTest : public SyncPullTest {
 protected:
  void storeAndQueue(const QString &id, const QString &lastName, bool deleted = false) {
    // The first call inserts revision 1, and each further call for the same id raises it by one.
    // The change time stays 0 throughout, so the engine cannot place such a change by the row's
    // time and must use the moment it was queued.
    device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, is_deleted, revision, created_at, "
                 "updated_at) VALUES (?, 'p1', 'Jan', ?, 0, ?, 1, 0, 0) ON CONFLICT (id) DO UPDATE SET "
                 "last_name = excluded.last_name, is_deleted = excluded.is_deleted, is_synced = 0, revision = revision + 1",
                 {id, lastName, deleted});
    await(OutboxWriter(device->db).enqueueOutbox(Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"first_name", "Jan"},
                                                      {"last_name", lastName.toStdString()}, {"is_deleted", deleted}},
                                                 id, "priests", deleted ? "delete" : "upsert"));
  }
  // A back-end time relative to the device's clock, for copies stamped after the local change.
  QString later(int seconds) { return sync::isoUtcText(platform::system::nowUtc().addSecs(seconds)); }
};

TEST_F(SyncQueuedChangeTest, AQueuedEditOrDeletionOutranksAnOlderCopyOfTheBackEnd) {
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  // Deletions go up by a call of their own, so this hook has to fail as well; otherwise the
  // soft-deleted row would be delivered and removed before the pull meets it.
  api->onDelete = [](const QString &, const QStringList &) { throw ServerException("offline"); };
  storeAndQueue("edited", "Local");
  storeAndQueue("edited", "Local");  // revision 2
  storeAndQueue("deleted", "Local");
  storeAndQueue("deleted", "Local", true);
  // Without their own revision in the payload, the pending changes have to be ranked by the row's:
  // 2 against the remote 1. Were a missing revision taken as 0, the copies below would win, being
  // both higher and later.
  device->exec("UPDATE sync_outbox SET retries = 10");  // kept pending, not sent by the push
  // The back end's copies: revision 1, written there after the local changes were queued.
  api->remoteRows["priests"] = {remotePriest("edited", 1, later(30), "Old"), remotePriest("deleted", 1, later(30), "Old")};
  pull();
  EXPECT_EQ(lastName("edited"), "Local");
  EXPECT_EQ(device->number("SELECT is_deleted FROM priests WHERE id = 'deleted'"), 1);
  EXPECT_FALSE(logs.contains("conflict_remote_wins"));
  // One entry per record is left, for the edit and for the deletion; the pull dropped neither.
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')"), 2);
}

TEST_F(SyncQueuedChangeTest, AnImportDuringAnUploadStaysUnsentAndTheUploadsEchoDoesNotRevertIt) {
  storeAndQueue("a", "Nowak");
  api->upsertDelayMs = 200;
  SyncDevice *d = device.get();
  // The raw pointer is enough, since the fixture's device outlives the run. The hook raises the
  // revision and queues through the batch call, the other way into the outbox besides the single
  // one.
  api->whileInFlight = [d] {
    // The import writes the record again while its first version is out.
    d->exec("UPDATE priests SET last_name = 'Import', revision = revision + 1, is_synced = 0 WHERE id = 'a'");
    await(OutboxWriter(d->db).enqueueOutboxBatch({Json{{"id", "a"}, {"parish_id", "p1"}, {"first_name", "Jan"},
                                                       {"last_name", "Import"}, {"is_deleted", false}}},
                                                 "priests"));
  };
  run();
  EXPECT_EQ(synced("a"), 0) << "the row changed since it was sent";
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'a' AND status IN ('queued', 'error')"), 1);
  // The first upload comes back: revision 1, stamped by the back end after the import.
  api->upsertDelayMs = 0;
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  device->exec("UPDATE sync_outbox SET retries = 10");
  // This is what the device itself sent, coming back 5 seconds after the import. By time it would
  // win; by revision, 1 against the import's 2, it must lose, or the import would be undone by an
  // echo of its own predecessor.
  api->remoteRows["priests"] = {remotePriest("a", 1, later(5), "Nowak")};
  pull();
  EXPECT_EQ(lastName("a"), "Import");
  api->onUpsert = {};
  // Makes the entry eligible for the push again, after ten retries had kept it out.
  device->exec("UPDATE sync_outbox SET retries = 0");
  run();
  EXPECT_EQ(api->upserts.back().rows[0]["last_name"], "Import");
  // The queued payload has no revision, so the value sent is taken from the row, which the import
  // had raised to 2.
  EXPECT_EQ(api->upserts.back().rows[0]["revision"], 2);
  EXPECT_EQ(synced("a"), 1);
}

TEST_F(SyncQueuedChangeTest, APendingChangeWithoutItsOwnTimeIsPlacedByItsQueueTimeToTheMillisecond) {
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("offline"); };
  struct Case {
    const char *id;
    const char *queuedAt;
    const char *remoteAt;
    const char *kept;
  };
  // Equal revisions and no change time, so the queue time decides alone: .800 is later than the
  // remote .500 and keeps the local value, .300 is earlier and loses.
  const std::vector<Case> cases = {
      {"queued-later", "2026-01-15T10:00:00.800Z", "2026-01-15T10:00:00.500Z", "Local"},
      {"remote-later", "2026-01-15T10:00:00.300Z", "2026-01-15T10:00:00.500Z", "Remote"},
  };
  std::vector<Json> remote;
  for (const auto &c : cases) {
    storeAndQueue(c.id, "Local");  // revision 1, as the remote copy
    // The entry's creation time is set to the whole second, 10:00:00, which would lose to .500 in
    // both cases. The first case can pass only if the milliseconds under "_queued_at" are used.
    device->exec("UPDATE sync_outbox SET payload_json = json_set(payload_json, '$._queued_at', ?), retries = 10, "
                 "created_at = ? WHERE record_id = ?",
                 {QString::fromUtf8(c.queuedAt), qint64(1768471200), QString::fromUtf8(c.id)});
    remote.push_back(remotePriest(c.id, 1, c.remoteAt, "Remote"));
  }
  api->remoteRows["priests"] = remote;
  pull();
  for (const auto &c : cases) EXPECT_EQ(lastName(c.id), c.kept) << c.id;
}

TEST_F(SyncPullTest, AChildPulledBeforeItsParentIsStoredInTheSameRunAndTheMarkWaitsForIt) {
  device->exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', '', '', 0, 0)");
  const QString at = "2026-01-15T10:00:00.000Z";
  api->remoteRows["families"] = {Json{{"id", "f1"}, {"parish_id", "p1"}, {"updated_at", at}, {"created_at", at}}};
  api->remoteRows["family_members"] = {Json{{"id", "m1"}, {"parish_id", "p1"}, {"family_id", "f1"}, {"first_name", "Anna"},
                                            {"last_name", "Nowak"}, {"function", "matka"}, {"updated_at", at},
                                            {"created_at", at}}};
  // The parent's table answers last, so the child's rows are applied first.
  api->selectDelayOf["families"] = 300;
  // The families answer takes 300 ms, so the member arrives while its family is still missing and
  // is skipped once. After the families are in, the same run fetches the members again, hence two
  // selects of that table and a logged skip for a row that ends up stored.
  const SyncResult r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"families", "family_members"}));
  EXPECT_TRUE(r.success);
  EXPECT_TRUE(logs.contains("\"sync\":\"pull_row_skipped\",\"table\":\"family_members\""));
  EXPECT_EQ(device->text("SELECT first_name FROM family_members WHERE id = 'm1'"), "Anna");
  EXPECT_EQ(api->selects.count("family_members"), 2);
  EXPECT_EQ(device->number("SELECT last_sync FROM sync_timestamps WHERE table_name = 'family_members@p1'"),
            QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0), Qt::UTC).toSecsSinceEpoch());

  // A row that cannot be stored at all: the mark stays before it, however
  // many later rows of the table were stored.
  api->selectDelayOf.clear();
  api->remoteRows["families"] = {};
  // The orphan names a family that does not exist, so fetching again cannot help. "m2" is an hour
  // later and can be stored, which tempts the mark past the orphan.
  api->remoteRows["family_members"] = {
      Json{{"id", "orphan"}, {"parish_id", "p1"}, {"family_id", "nobody"}, {"first_name", "X"}, {"last_name", "Y"},
           {"function", "syn"}, {"updated_at", "2026-01-15T11:00:00.000Z"}, {"created_at", at}},
      Json{{"id", "m2"}, {"parish_id", "p1"}, {"family_id", "f1"}, {"first_name", "Ewa"}, {"last_name", "Nowak"},
           {"function", "córka"}, {"updated_at", "2026-01-15T12:00:00.000Z"}, {"created_at", at}}};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"family_members"}));
  EXPECT_EQ(device->text("SELECT first_name FROM family_members WHERE id = 'm2'"), "Ewa");
  // One second before the row that failed: 11:00:00 becomes 10:59:59, not the 12:00:00 of the
  // stored row. The next pull then asks for the orphan again, at the price of fetching "m2" twice.
  EXPECT_EQ(device->number("SELECT last_sync FROM sync_timestamps WHERE table_name = 'family_members@p1'"),
            QDateTime(QDate(2026, 1, 15), QTime(10, 59, 59), Qt::UTC).toSecsSinceEpoch());
}

TEST_F(SyncPullTest, AColumnTheBackEndDoesNotCarryTakesItsLocalDefaultInANewRowOnly) {
  device->exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', '', '', 0, 0)");
  const auto funeral = [](const char *id, const char *firstName) { return remoteFuneral(id, firstName, "F/1"); };
  api->remoteRows["funerals"] = {funeral("fu1", "Jan")};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  EXPECT_FALSE(logs.contains("pull_row_skipped"));
  // In SQL, joining text with NULL gives NULL, so this comparison also shows that the missing
  // title was stored as a value and not as NULL.
  EXPECT_EQ(device->text("SELECT deceased_first_name || '|' || priest_title FROM funerals WHERE id = 'fu1'"), "Jan|");
  // A title known on this device alone. The copy pulled next does not mention the column, so an
  // update must leave it as it is; filling in the default again would erase it.
  device->exec("UPDATE funerals SET priest_title = 'ks. kan.' WHERE id = 'fu1'");
  Json edited = funeral("fu1", "Józef");
  edited["revision"] = 2;
  edited["updated_at"] = "2026-01-15T11:00:00.000Z";
  api->remoteRows["funerals"] = {edited};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  EXPECT_EQ(device->text("SELECT deceased_first_name || '|' || priest_title FROM funerals WHERE id = 'fu1'"),
            QString::fromUtf8("Józef|ks. kan."));
}

TEST_F(SyncPullTest, APulledRegisterRowIsAuditedWithItsActsKeyValuesBeforeAndAfter) {
  device->exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', '', '', 0, 0)");
  api->remoteRows["funerals"] = {remoteFuneral("fu1", "Jan", "F/1")};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  // The same copy again (a pull that meets the stored row, as every run and realtime event may) is no change.
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  // Three pulls of the same copy and one audit entry: a row equal to the stored one must not be
  // recorded, or the log would grow with each synchronisation.
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM audit_logs WHERE record_id = 'fu1'"), 1);
  Json edited = remoteFuneral("fu1", "Józef", "F/1");
  edited["revision"] = 2;
  edited["updated_at"] = "2026-01-15T11:00:00.000Z";
  edited["funeral_date"] = "2026-01-16T09:30:00.000Z";
  api->remoteRows["funerals"] = {edited};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM audit_logs WHERE record_id = 'fu1'"), 2)
      << "one entry for the change, none for its copy pulled again";
  // Joins the audited fields with a bar so that one comparison covers them. An insert has no
  // values before, and a NULL would turn the whole text into NULL, hence the dash in its place.
  const auto audit = [&](const char *action) {
    return device->text("SELECT affected_table || '|' || record_id || '|' || COALESCE(old_values, '-') || '|' || "
                        "new_values FROM audit_logs WHERE action = ?",
                        {QString::fromLatin1(action)})
        .toStdString();
  };
  EXPECT_EQ(audit("sync_insert"), std::string(R"(funerals|fu1|-|{"funeralDate":"2026-01-14T00:00:00.000Z","deceased":"Jan Nowak"})"));
  // The values before as read back from the local row (its date's zone aside), then the copy's.
  const QStringList update = QString::fromStdString(audit("sync_update")).split(QLatin1Char('|'));
  ASSERT_EQ(update.size(), 4);
  EXPECT_EQ(update[0] + update[1], "funeralsfu1");
  // Dropping the zone letter on one side makes the check independent of how the local date is read
  // back. The names are joined into one "deceased" value, so a changed first name shows there.
  EXPECT_EQ(QString(update[2]).remove(QLatin1Char('Z')), R"({"funeralDate":"2026-01-14T00:00:00.000","deceased":"Jan Nowak"})");
  EXPECT_EQ(update[3], QString::fromUtf8(R"({"funeralDate":"2026-01-16T09:30:00.000Z","deceased":"Józef Nowak"})"));
}

TEST_F(SyncPullTest, AnotherDevicesRecordOfTheSameActNumberIsStoredBesideTheLocalOneAndTheLaterIsFlagged) {
  device->exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', '', '', 0, 0)");
  api->remoteRows["funerals"] = {remoteFuneral("mine", "Jan", "F/7")};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  ASSERT_EQ(device->text("SELECT deceased_first_name FROM funerals WHERE id = 'mine'"), "Jan");
  // Made later on another desk, with the same number.
  Json theirs = remoteFuneral("theirs", "Józef", "F/7");
  // Created at 12:00, two hours after "mine", so this incoming copy is the later of the pair
  // sharing F/7 and is the one to be flagged.
  theirs["created_at"] = theirs["updated_at"] = "2026-01-15T12:00:00.000Z";
  // Made earlier than the local one: the local record is the later of that pair.
  Json earlier = remoteFuneral("earlier", "Anna", "F/8");
  // Created at 09:00 but changed at 12:00. Against the local record of 10:00 it is the earlier by
  // creation and the later by change, so this pair shows that creation time decides which one is
  // flagged.
  earlier["created_at"] = "2026-01-15T09:00:00.000Z";
  earlier["updated_at"] = "2026-01-15T12:00:00.000Z";
  device->exec("INSERT INTO funerals (id, parish_id, funeral_act_number, deceased_first_name, deceased_last_name, "
               "birth_date, birth_place, death_place, cause_of_death, priest_title, diocese, death_date, funeral_date, "
               "is_synced, created_at, updated_at) VALUES ('local8', 'p1', 'F/8', 'Ewa', 'Nowak', 0, '', '', '', '', "
               "'', 0, 0, 1, strftime('%s', '2026-01-15T10:00:00'), strftime('%s', '2026-01-15T10:00:00'))");
  api->remoteRows["funerals"] = {theirs, earlier};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  // Name, act number, clash flag and deletion flag in one text, so each check also shows that
  // flagging neither renamed, renumbered nor deleted the record.
  const auto stored = [&](const char *id) {
    return device->text("SELECT deceased_first_name || '|' || funeral_act_number || '|' || act_number_clash || '|' || "
                        "is_deleted FROM funerals WHERE id = ?",
                        {QString::fromLatin1(id)});
  };
  EXPECT_EQ(stored("mine"), "Jan|F/7|0|0");
  EXPECT_EQ(stored("theirs"), QString::fromUtf8("Józef|F/7|1|0")) << "stored, the later one flagged";
  EXPECT_EQ(stored("earlier"), "Anna|F/8|0|0");
  EXPECT_EQ(stored("local8"), "Ewa|F/8|1|0") << "the local record is the later of its pair";
  // Raising the revision for a mere flag would make the local copy outrank the remote ones and
  // count as an edit to send.
  EXPECT_EQ(device->number("SELECT revision FROM funerals WHERE id = 'local8'"), 0) << "the flag is no change of the record";
  EXPECT_TRUE(logs.contains(R"({"sync":"pull_act_number_clash_flagged","table":"funerals","id":"theirs","flagged":"copy"})"));
  EXPECT_FALSE(logs.contains("pull_row_skipped"));
  EXPECT_EQ(device->number("SELECT last_sync FROM sync_timestamps WHERE table_name = 'funerals@p1'"),
            QDateTime(QDate(2026, 1, 15), QTime(12, 0, 0), Qt::UTC).toSecsSinceEpoch())
      << "stored, so the mark moves past them";

  // A later copy with a number of its own clears the flag; one still sharing it keeps it.
  theirs["document_number"] = "F/9";
  theirs["revision"] = 2;
  theirs["updated_at"] = "2026-01-15T13:00:00.000Z";
  // An unrelated edit that keeps F/8. Applying it must work out the clash again and come to the
  // same result: "local8" stays flagged and this copy does not.
  earlier["notes"] = "uwagi";
  earlier["updated_at"] = "2026-01-15T13:00:00.000Z";
  api->remoteRows["funerals"] = {theirs, earlier};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"funerals"}));
  EXPECT_EQ(stored("theirs"), QString::fromUtf8("Józef|F/9|0|0"));
  EXPECT_EQ(stored("local8"), "Ewa|F/8|1|0");
  EXPECT_EQ(stored("earlier"), "Anna|F/8|0|0");
}

TEST_F(SyncPullTest, ARemoteDeletionKeptSoftIsNeverSentBack) {
  device->addConfiguration("p2");
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, updated_at) "
               "VALUES ('k', 'p2', 'Jan', 'Nowak', 1, 1, 0, 0)");
  api->remoteRows["parish_configurations"] = {Json{{"id", "p2"}, {"name", "Druga"}, {"is_deleted", true}, {"revision", 3},
                                                   {"updated_at", "2026-01-15T11:00:00.000Z"}}};
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  ASSERT_EQ(device->number("SELECT is_deleted FROM parish_configurations WHERE id = 'p2'"), 1);
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  // Each run pushes deletions before it pulls. The kept row is flagged as deleted just like one
  // deleted here, so it must also count as synchronised, or the next two runs would send the
  // deletion back to where it came from.
  EXPECT_TRUE(api->deletes.empty());
  EXPECT_EQ(api->upsertsOf("parish_configurations"), 0);
}

TEST_F(SyncEngineTest, PaymentKeysNeverEnterAnOutboxPayload) {
  device->exec("UPDATE parish_configurations SET is_synced = 0, stripe_secret_key = 'sk_live_x', "
               "stripe_webhook_secret = 'whsec_y', stripe_publishable_key = 'pk_z' WHERE id = 'p1'");
  // The configuration row is unsynchronised and has no entry, so this forced run queues it from
  // the table. That is the first way a key could get into a payload; the direct enqueue below is
  // the second.
  run(true);
  const QString payload = device->text("SELECT payload_json FROM sync_outbox WHERE table_name = 'parish_configurations'");
  // Proves that a payload was written at all; without it, the checks for absent text would also
  // pass on an empty outbox.
  EXPECT_TRUE(payload.contains("\"id\":\"p1\"")) << payload.toStdString();
  EXPECT_FALSE(payload.contains("sk_live_x"));
  EXPECT_FALSE(payload.contains("whsec_y"));
  EXPECT_FALSE(payload.contains("stripe_"));
  await(OutboxWriter(device->db).enqueueOutbox(Json{{"id", "p1"}, {"stripe_secret_key", "sk"}}, "p1", "parish_configurations"));
  EXPECT_FALSE(device->text("SELECT payload_json FROM sync_outbox WHERE table_name = 'parish_configurations'").contains("stripe"));
}

}  // namespace

TEST_F(SyncEngineTest, DropTableOnTheApplicationsDatabaseIsRefusedLoudly) {
  try {
    device->exec("DROP TABLE family_roles");
    // Reached only if the statement did not throw. It records the failure and leaves the test by
    // returning, so the handler below cannot swallow it.
    FAIL() << "the drop ran";
  } catch (const platform::sql::SqlError &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("DROP TABLE refused")) << e.what();
  }
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'family_roles'"), 1);
}

// ---- pending deletions, the single-record push, monitoring reports ---------

namespace {

// Works on its own copy. The order of ids within one delete call is not part of what is tested, so
// both sides are compared sorted.
QStringList sortedIds(QStringList ids) {
  ids.sort();
  return ids;
}

TEST_F(SyncEngineTest, SoftDeletedRowsArePushedThenRemovedUnlessReferredToOrDeletedMeanwhile) {
  run();  // the engine's first back-fill: the rows below have no outbox entry
  device->addConfiguration("p2");
  // "d1" and "d2" are deletions waiting to be sent, "live" and "late" are ordinary rows deleted in
  // later steps, and "k" exists to keep a reference to p2.
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, is_deleted, revision, created_at, "
               "updated_at) VALUES ('d1', 'p1', 'Jan', 'A', 0, 1, 2, 0, 0), ('d2', 'p1', 'Jan', 'B', 0, 1, 2, 0, 0), "
               "('live', 'p1', 'Jan', 'C', 1, 0, 1, 0, 0), ('late', 'p1', 'Jan', 'D', 1, 0, 1, 0, 0), "
               "('k', 'p2', 'Jan', 'E', 1, 0, 1, 0, 0)");
  device->exec("UPDATE parish_configurations SET is_deleted = 1, is_synced = 0 WHERE id = 'p2'");
  const auto count = [&](const QString &where) { return device->number("SELECT COUNT(*) FROM priests WHERE " + where); };

  // Only the named tables' deletions go; a row others still refer to stays soft-deleted.
  SyncResult r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  EXPECT_TRUE(r.success);
  ASSERT_EQ(api->deletes.size(), 1u);
  EXPECT_EQ(api->deletes[0], (std::pair<QString, QStringList>{"parish_configurations", {"p2"}}));
  EXPECT_EQ(device->number("SELECT is_deleted FROM parish_configurations WHERE id = 'p2'"), 1);
  // Naming the configurations must not send or remove the deletions waiting in priests.
  EXPECT_EQ(count("id IN ('d1', 'd2')"), 2);
  // Its deletion was delivered: the next runs do not send it again.
  r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"parish_configurations"}));
  EXPECT_TRUE(r.success);
  EXPECT_EQ(api->deletes.size(), 1u);
  EXPECT_EQ(device->number("SELECT is_synced FROM parish_configurations WHERE id = 'p2'"), 1);

  // A row soft-deleted while the call is out is not among the sent ids: it stays for the next push.
  SyncDevice *d = device.get();
  // Soft-deletes one more row after the ids of the call were chosen. The clean-up must go by the
  // ids it sent and not by the deleted flag, or "late" would vanish locally without the back end
  // having heard of it.
  api->onDelete = [d](const QString &, const QStringList &) {
    d->exec("UPDATE priests SET is_deleted = 1, is_synced = 0 WHERE id = 'late'");
  };
  r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"priests"}));
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.pushed, 2);
  ASSERT_EQ(api->deletes.size(), 2u);
  EXPECT_EQ(api->deletes[1].first, "priests");
  EXPECT_EQ(sortedIds(api->deletes[1].second), (QStringList{"d1", "d2"}));
  EXPECT_EQ(count("id IN ('d1', 'd2')"), 0);
  EXPECT_EQ(count("id = 'late' AND is_deleted = 1"), 1);
  EXPECT_TRUE(logs.contains("\"sync\":\"push_delete\",\"table\":\"priests\",\"count\":2"));

  // A failed call leaves the rows soft-deleted, the run succeeds, the next push sends them.
  device->exec("UPDATE priests SET is_deleted = 1, is_synced = 0 WHERE id = 'live'");
  api->onDelete = [](const QString &, const QStringList &) { throw ServerException("HTTP 503"); };
  r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"priests"}));
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.pushed, 0);
  EXPECT_TRUE(logs.contains("\"sync\":\"push_delete_error\",\"table\":\"priests\""));
  // "late" from the step before and "live" from this one: the failed call removed neither, so both
  // can go with the next push.
  EXPECT_EQ(count("is_deleted = 1"), 2);
  // A failed deletion is logged and tried again later; it neither fails the run nor counts as an
  // error of the table.
  EXPECT_EQ(device->container->read(syncStatusProvider).errorsByTable.value("priests"), 0);
  api->onDelete = {};
  r = awaitVirtual(time, device->engine().synchronizeTables(QStringList{"priests"}));
  EXPECT_EQ(sortedIds(api->deletes.back().second), (QStringList{"late", "live"}));
  EXPECT_EQ(count("is_deleted = 1"), 0);
  EXPECT_EQ(count("id = 'k'"), 1);
}

class SyncSingleRecordTest : public SyncEngineTest {
 protected:
  // Pushes one record past the regular run and waits for it; false covers both a record that was
  // not found and a back end that refused it.
  bool single(const QString &id, const QString &table = QStringLiteral("priests")) {
    return awaitVirtual(time, device->engine().syncSingleRecord(id, table));
  }
};

TEST_F(SyncSingleRecordTest, SendsThePendingEntrysPayloadAndMarksEveryEntrySent) {
  device->savePriest("a", "Nowak");
  device->exec("UPDATE priests SET last_name = 'Zmieniony' WHERE id = 'a'");  // changed since, no newer entry
  // In this state the regular run would leave the entry alone. The single push is not bound by
  // that limit and does not change the count either, so the entry ends as "sent:10".
  device->exec("UPDATE sync_outbox SET status = 'error', retries = 10 WHERE record_id = 'a'");
  ASSERT_TRUE(single("a"));
  ASSERT_EQ(api->upserts.size(), 1u);
  ASSERT_EQ(api->upserts[0].rows.size(), 1u);
  const Json &row = api->upserts[0].rows[0];
  EXPECT_EQ(row["last_name"], "Nowak");
  EXPECT_FALSE(row.contains("request_id"));
  EXPECT_FALSE(row.contains("_op"));
  EXPECT_EQ(status("a"), "sent:10");  // retries untouched
  EXPECT_EQ(synced("a"), 1);
  EXPECT_TRUE(logs.contains("\"sync\":\"single_record_synced\",\"table\":\"priests\",\"id\":\"a\""));
  const auto s = device->container->read(syncStatusProvider);
  EXPECT_EQ(s.outboxQueued, 0);  // the snapshot after the push
  EXPECT_EQ(s.outboxErrors, 0);
  // A run clears away entries sent before it began, not those it sends itself, which is why other
  // tests can still read "sent:1" straight after a run.
  run();  // the next outbox run sweeps the sent entries
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'a'"), 0);
}

TEST_F(SyncSingleRecordTest, ReadsTheLocalRowWithoutAnEntryAndRefusesWhatItCannotFindOrSend) {
  device->exec("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, updated_at) "
               "VALUES ('row', 'p1', 'Jan', 'Lokalny', 0, 3, 1768467600, 1768467600)");
  ASSERT_TRUE(single("row"));
  // A reference into the fake's list of calls: read it before another upsert is recorded, since a
  // growing list may move its elements.
  const Json &sent = api->upserts.back().rows[0];
  EXPECT_EQ(sent["last_name"], "Lokalny");
  EXPECT_EQ(sent["parish_id"], "p1");
  EXPECT_EQ(sent["revision"], 3);
  // The row stores 1768467600 as whole seconds; on the wire it becomes an ISO text in UTC with
  // milliseconds.
  EXPECT_EQ(sent["updated_at"], "2026-01-15T09:00:00.000Z");
  EXPECT_EQ(synced("row"), 1);

  // family_roles records are sent only from an outbox entry; their rows are never read.
  EXPECT_FALSE(single("fr", "family_roles"));
  EXPECT_FALSE(single("nobody"));
  EXPECT_TRUE(logs.contains("\"sync\":\"single_record_not_found\",\"table\":\"family_roles\",\"id\":\"fr\""));
  // Neither refusal reached the back end: the one call on record is still that of "row".
  EXPECT_EQ(api->upserts.size(), 1u);

  // A back-end failure: false, the entry and the row keep their state for the regular run.
  device->savePriest("b", "Nowak");
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("HTTP 500"); };
  EXPECT_FALSE(single("b"));
  // Unlike a failed outbox run, a failed single push costs no retry and leaves the entry queued.
  EXPECT_EQ(status("b"), "queued:0");
  EXPECT_EQ(synced("b"), 0);
  EXPECT_TRUE(logs.contains("\"sync\":\"single_record_error\",\"table\":\"priests\",\"id\":\"b\""));
}

TEST_F(SyncSingleRecordTest, ASaveWhileThePushIsOutStaysQueuedAndUnsynchronised) {
  device->savePriest("a", "Nowak");
  api->upsertDelayMs = 200;
  SyncDevice *d = device.get();
  api->whileInFlight = [d] { d->savePriest("a", "Kowalski"); };
  // True although a newer save is waiting: the answer concerns the content that was sent. The
  // entry and the row stay open for "Kowalski", by the same comparison as in an outbox run.
  ASSERT_TRUE(single("a"));
  EXPECT_EQ(api->upserts[0].rows[0]["last_name"], "Nowak");
  EXPECT_EQ(status("a"), "queued:0");
  EXPECT_EQ(synced("a"), 0);
  api->upsertDelayMs = 0;
  run();
  EXPECT_EQ(api->upserts.back().rows[0]["last_name"], "Kowalski");
  EXPECT_EQ(synced("a"), 1);
}

// Turns on error recording for the engine's failures. The monitoring service and the settings are
// single shared instances, so they are reset on both sides of a test; otherwise events of one test
// would be read as those of the next.
class SyncMonitoringTest : public SyncEngineTest {
 protected:
  SkippedRetryWaits waits;
  void SetUp() override {
    SyncEngineTest::SetUp();
    MonitoringService::instance().resetForTests();
    // An address nobody answers: the events are recorded all the same.
    LoadedSettings::instance().load(".env", [](const QString &) {
      // The reader passed in answers for whatever path it is asked, so no file on disk takes part.
      // The settings must be loaded before init, which is where the service starts from them.
      return std::optional<QByteArray>("SENTRY_DSN=https://pub@127.0.0.1:9/1\n");
    });
    await(MonitoringService::instance().init());
  }
  void TearDown() override {
    MonitoringService::instance().resetForTests();
    LoadedSettings::instance().clear();
    SyncEngineTest::TearDown();
  }
  // The newest event's extra fields. At least one event must have been recorded, since taking the
  // last element of an empty list is an error in Qt.
  static Json lastExtra() { return MonitoringService::instance().sentEvents().last()["extra"]; }
};

TEST_F(SyncMonitoringTest, ReportsNameTheTableTheCountAndTheRetriesOfTheCase) {
  device->savePriest("a", "Nowak");
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("HTTP 500"); };
  run();
  Json extra = lastExtra();
  EXPECT_EQ(extra["hint"], "Outbox Sync Failed for priests (single item)");
  EXPECT_EQ(extra["table"], "priests");
  EXPECT_EQ(extra["items_count"], 1);
  // For a chunk of one row the report gives the count before this failure, so a first failure
  // shows 0.
  EXPECT_EQ(extra["retries"], 0);
  EXPECT_TRUE(extra.contains("auth_uid"));

  device->savePriest("b", "Nowak");
  // "a" is still in error from the first run and goes out again with "b". The batch fails, "a"
  // passes alone and "b" does not, so the last event is the isolation report for "b".
  api->onUpsert = [](const FakeApi::Call &call, int) -> UpsertReport {
    if (call.rows.size() > 1 || call.rows[0]["id"] == "b") throw ServerException("HTTP 400");
    return {};
  };
  run();
  extra = lastExtra();
  EXPECT_EQ(extra["hint"], "Outbox Poison Pill Isolated for priests (recordId: b)");
  EXPECT_EQ(extra["record_id"], "b");
  // Here the failure just met is included, so a fresh entry shows 1 where the single-item report
  // shows 0.
  EXPECT_EQ(extra["retries"], 1);

  api->selectDelayMs = 0;
  api->onSelect = [](const QString &) { throw platform::backend::PostgrestError("XX000", "boom", {}, {}, 500); };
  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"priests"}));
  extra = lastExtra();
  EXPECT_EQ(extra["table"], "priests");
  EXPECT_EQ(extra["code"], "XX000");
}

}  // namespace

// ---- sign-out --------------------------------------------------------------

namespace {

TEST(SyncSignOutTest, UserAThenUserBLeavesNothingOfAInTheSyncState) {
  VirtualTime time;
  SkippedRetryWaits waits;
  SyncFolder folder;
  LogCapture logs;
  auto api = std::make_shared<FakeApi>();
  auto dbA = data::local::openAppDatabase(QStringLiteral("signout_a"));
  auto dbB = data::local::openAppDatabase(QStringLiteral("signout_b"));
  // User and parish sit behind shared pointers so that the overrides read their current value
  // whenever a provider is built again, which is what makes the switch of user take effect.
  auto user = std::make_shared<QString>(QStringLiteral("A"));
  auto parish = std::make_shared<std::optional<QString>>(QStringLiteral("p1"));
  // One container serves both users, as in the running application. Only the database provider
  // looks at the user; the fake back end is shared, so its list of calls shows whether anything of
  // A goes out under B.
  auto container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWith([user, dbA, dbB](const platform::state::Ref &) { return *user == "A" ? dbA : dbB; }),
      postgrestApiProvider.overrideWithValue(std::shared_ptr<PostgrestApi>(api)),
      selectedParishIdProvider.overrideWith([parish] { return std::make_shared<TestSelectedParish>(parish); })});
  const QDateTime now = platform::system::nowUtc();
  for (const auto &db : {dbA, dbB})
    await(db->customStatement("INSERT INTO parish_configurations (id, name, is_synced, created_at, updated_at) VALUES ('p1', 'P', 1, ?, ?)",
                              {now, now}));
  const auto remote = [](const char *id) {
    return Json{{"id", id}, {"parish_id", "p1"}, {"first_name", "Jan"}, {"last_name", "A"}, {"revision", 1},
                {"is_deleted", false}, {"updated_at", "2026-01-15T08:00:00.000Z"}, {"created_at", "2026-01-15T08:00:00.000Z"}};
  };

  // A: a change the back end refuses, a pull, and a run still out at sign-out.
  await(dbA->customStatement("INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, revision, created_at, "
                             "updated_at) VALUES ('a1', 'p1', 'Jan', 'A', 0, 1, ?, ?)",
                             {now, now}));
  await(OutboxWriter(dbA).enqueueOutbox(Json{{"id", "a1"}, {"parish_id", "p1"}, {"last_name", "A"}, {"revision", 1}}, "a1", "priests"));
  // Holding a reference keeps A's engine alive after the reset, so the test can watch how it ends.
  auto engineA = container->read(improvedSyncServiceProvider);
  api->remoteRows["priests"] = {remote("ra")};
  api->onUpsert = [](const FakeApi::Call &, int) -> UpsertReport { throw ServerException("HTTP 500"); };
  // The push fails and the pull succeeds, which gives A both an error count and a pulled count;
  // without them, the empty state checked for B would prove nothing.
  awaitVirtual(time, engineA->synchronizeTables(QStringList{"priests"}));
  ASSERT_EQ(container->read(syncStatusProvider).outboxErrors, 1);
  ASSERT_EQ(container->read(syncStatusProvider).pulledByTable.value("priests"), 1);
  api->selectDelayMs = 1000;
  api->remoteRows["priests"] = {remote("late_for_a")};
  auto outForA = engineA->synchronizeTables(QStringList{"priests"});
  // Steps the clock by hand, 10 ms at a time, and stops once the second select is recorded.
  // Awaiting the future instead would carry the pull through its 1000 ms delay to the end, and
  // there would be no run left to interrupt.
  for (int step = 0; step < 400 && api->selects.size() < 2; ++step) {
    processEventsUntil([] { return false; }, 5);
    time.advance(10);
  }
  ASSERT_EQ(api->selects.size(), 2);  // the pull is out when the user signs out
  ASSERT_GE(container->read(syncCircuitBreakerProvider)->failureCount(), 1);

  *user = QStringLiteral("B");
  appFeatures().resetUserBoundState(*container);
  // The interrupted call still completes and reports failure, so a caller waiting for it is not
  // left hanging.
  const SyncResult ended = awaitVirtual(time, std::move(outForA));
  EXPECT_FALSE(ended.success);
  EXPECT_TRUE(engineA->retired());

  // Nothing of A: not the counts, the breaker, the engine, the rows or the marks.
  const SyncStatus fresh = container->read(syncStatusProvider);
  EXPECT_EQ(fresh.outboxErrors, 0);
  EXPECT_TRUE(fresh.pulledByTable.isEmpty());
  EXPECT_TRUE(fresh.pushedByTable.isEmpty());
  EXPECT_TRUE(fresh.errorsByTable.isEmpty());
  EXPECT_EQ(container->read(syncCircuitBreakerProvider)->failureCount(), 0);
  auto engineB = container->read(improvedSyncServiceProvider);
  EXPECT_NE(engineB.get(), engineA.get());
  const auto countIn = [](const std::shared_ptr<data::local::AppDatabase> &db, const QString &sql) {
    return await(db->customSelect(sql)).row(0).at(0).integer();
  };
  EXPECT_EQ(countIn(dbB, "SELECT COUNT(*) FROM priests"), 0);
  EXPECT_EQ(countIn(dbB, "SELECT COUNT(*) FROM sync_timestamps"), 0);
  // The answer came in after the reset and is dropped altogether: it is written neither to B's
  // database nor to A's own.
  EXPECT_EQ(countIn(dbA, "SELECT COUNT(*) FROM priests WHERE id = 'late_for_a'"), 0);

  // B's runs send B's outbox only and pull into B's database.
  api->onUpsert = {};
  api->selectDelayMs = 0;
  const std::size_t before = api->upserts.size();
  // A's refused entry still lies in A's outbox. A result of 0 and an unchanged number of calls
  // show that B's engine does not read it.
  EXPECT_EQ(awaitVirtual(time, engineB->processOutbox()), 0);
  EXPECT_EQ(api->upserts.size(), before);
  api->remoteRows["priests"] = {remote("rb")};
  EXPECT_TRUE(awaitVirtual(time, engineB->synchronizeTables(QStringList{"priests"})).success);
  EXPECT_EQ(countIn(dbB, "SELECT COUNT(*) FROM priests WHERE id = 'rb'"), 1);
  EXPECT_EQ(countIn(dbA, "SELECT COUNT(*) FROM priests WHERE id = 'rb'"), 0);

  // The writer's callback goes first, then the container with its providers, and the databases
  // last, so that neither can still reach a database already closed.
  OutboxWriter::onEnqueued() = {};
  container.reset();
  await(dbA->close());
  await(dbB->close());
}

}  // namespace

namespace {

// A name-based UUID: the same name gives the same id on each run, in plain form without braces, so
// it can be compared with the ids stored as text.
QString heldUuid(const char *name) { return QUuid::createUuidV5(QUuid(), QString::fromLatin1(name)).toString(QUuid::WithoutBraces); }

}  // namespace

TEST_F(SyncPullTest, ADeletionTheHistoryCanUndoKeepsItsRowThroughPushAndPullAndItsRestoreQueuesTheRow) {
  auto store = std::make_shared<registers::RegisterLocalStore<BaptismRegister>>(device->db);
  const QString held = heldUuid("held"), pushed = heldUuid("pushed"), pulled = heldUuid("pulled"),
                heldPulled = heldUuid("held-pulled");
  // Numbers the acts from 1/2026 in the order of the list, so "held" has 1/2026, the value looked
  // for at the end.
  int n = 0;
  for (const QString &id : {held, pushed, pulled, heldPulled})
    await(store->add(baptism(id, "p1", QString::number(++n) + "/2026")));
  device->exec("UPDATE baptisms SET is_synced = 1");
  await(store->softDelete(held));
  await(store->softDelete(pushed));
  // Kept in a variable for the rest of the test. Of the four rows, "held" and "pushed" are deleted
  // here, "pulled" and "heldPulled" by the back end, and one of each pair is on hold. "heldPulled"
  // is put on hold before its deletion arrives.
  const auto hold = sync::holdDeletedRows("baptisms", {held, heldPulled});
  // Deleted on another device: the pull brings the deletions.
  const auto remoteDeletion = [](const QString &id) {
    return Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"is_deleted", true}, {"revision", 0},
                {"updated_at", sync::isoUtcText(platform::system::nowUtc().addSecs(60)).toStdString()}};
  };
  api->remoteRows["baptisms"] = {remoteDeletion(pulled), remoteDeletion(heldPulled)};

  awaitVirtual(time, device->engine().synchronizeTables(QStringList{"baptisms"}));
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM baptisms WHERE id IN (?, ?)", {pushed, pulled}), 0);
  EXPECT_EQ(device->number("SELECT COUNT(*) FROM baptisms WHERE is_deleted = 1 AND id IN (?, ?)", {held, heldPulled}), 2)
      << "kept for the undo";
  // Removal leaves a record of when the row went, whether by push or by pull; a row kept for the
  // undo has none.
  EXPECT_TRUE(sync::rowRemovedAt("baptisms", pushed).has_value());
  EXPECT_TRUE(sync::rowRemovedAt("baptisms", pulled).has_value());
  EXPECT_FALSE(sync::rowRemovedAt("baptisms", held).has_value());

  // The undo after the sync: the row is back, with a higher revision, and queued whole.
  const qint64 revision = device->number("SELECT revision FROM baptisms WHERE id = ?", {held});
  EXPECT_EQ(await(store->restore(QStringLiteral("p1"), {held})), 1);
  // The restore raises the revision by one, so the returned row outranks the copies that still
  // carry the deletion.
  EXPECT_EQ(device->number("SELECT revision FROM baptisms WHERE id = ? AND is_deleted = 0", {held}), revision + 1);
  // The payload holds the act number and the upsert operation, so the whole record is queued and
  // not just a cleared flag. That is needed because the back end has already received the
  // deletion.
  EXPECT_EQ(device->text("SELECT json_extract(payload_json, '$.baptism_number') FROM sync_outbox WHERE record_id = ? "
                         "AND status = 'queued' AND payload_json LIKE '%\"_op\":\"upsert\"%'",
                         {held}),
            "1/2026");
}
