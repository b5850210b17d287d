// Two devices of one parish (two local databases, two signed-in clients, one
// local back end) converging through push and pull: new rows, edits of the
// same record on both sides, deletions, offline edits sent later, a parish
// switch; and the same with the back end's injected faults.

#include "app/data_sync/sync_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/sync/sync_tables.h"
#include "platform/backend/client_fixture.h"
#include "platform/backend/session_storage.h"

#include <QThread>

using namespace sarvel;
using namespace sarvel::test;

namespace {

class SyncDevicesTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  SkippedRetryWaits waits;
  QString email;
  std::unique_ptr<SyncDevice> a, b;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    backend().sql("INSERT INTO public.parish_configurations (id, name, address_city) VALUES "
                  "('p1', 'Parafia p1', 'Toruń'), ('p2', 'Parafia p2', 'Gniezno')");
    auto anna = member("anna", "p1");
    backend().grantParish(anna.userId, "p2");
    email = anna.email;
    a = device("devA", std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)));
    b = device("devB", signedIn());
  }
  void TearDown() override {
    OutboxWriter::onEnqueued() = {};
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  std::shared_ptr<platform::backend::SupabaseClient> signedIn() {
    std::shared_ptr<platform::backend::SupabaseClient> client(newClient());
    await(client->auth().signInWithPassword(email, kPassword));
    return client;
  }
  std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client,
                                     int timeoutMs = 3000) {
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, timeoutMs);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  static SyncResult sync(SyncDevice &d) {
    auto engine = d.engineRef();
    return await(engine->synchronizeAll(), 60000);
  }
  static QString lastName(SyncDevice &d, const QString &id) {
    return d.text("SELECT last_name FROM priests WHERE id = ?", {id});
  }
  qint64 remoteLive(const QString &parish) {
    return backend()
        .sql(QStringLiteral("SELECT count(*) AS n FROM public.priests WHERE parish_id = '%1' AND NOT is_deleted").arg(parish))[0]["n"]
        .get<qint64>();
  }
  static qint64 localLive(SyncDevice &d, const QString &parish) {
    return d.number("SELECT COUNT(*) FROM priests WHERE parish_id = ? AND is_deleted = 0", {parish});
  }
};

TEST_F(SyncDevicesTest, TwoDevicesConvergeOnNewRowsEditsDeletionsAndAParishSwitch) {
  // An older row of the second parish, there before either device pulls.
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name) VALUES ('old2', 'p2', 'Adam', 'Starszy')");
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  EXPECT_EQ(b->text("SELECT city FROM parishes WHERE id = 'p1'"), QString::fromUtf8("Toruń"));  // mirrored

  a->savePriest("r1", "Nowak");
  const SyncResult pushed = sync(*a);
  EXPECT_TRUE(pushed.success);
  EXPECT_GE(pushed.pushed, 1);
  EXPECT_EQ(a->number("SELECT is_synced FROM priests WHERE id = 'r1'"), 1);
  sync(*b);
  EXPECT_EQ(lastName(*b, "r1"), "Nowak");
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'r1'"), 0);  // never queued back

  // The same record edited on both devices; the later edit wins everywhere.
  a->savePriest("r1", "Edycja A");
  sync(*a);
  b->savePriest("r1", "Edycja B");
  sync(*b);
  sync(*a);
  EXPECT_EQ(lastName(*a, "r1"), "Edycja B");
  EXPECT_EQ(lastName(*b, "r1"), "Edycja B");

  // Offline edits on A (every request dropped), sent once the back end answers.
  backend().dropNext("/rest/v1/", 200);
  a->savePriest("r2", "Offline");
  const SyncResult offline = sync(*a);
  EXPECT_FALSE(offline.success && offline.pushed > 0);
  backend().clearFaults();
  await(a->engineRef()->retryAllFailedOutboxItems(), 60000);
  sync(*a);
  sync(*b);
  EXPECT_EQ(lastName(*b, "r2"), "Offline");

  // A deletion on B reaches A.
  b->savePriest("r1", "Edycja B", "p1", true);
  sync(*b);
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM priests WHERE id = 'r1'"), 0);
  sync(*a);
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM priests WHERE id = 'r1'"), 0);
  EXPECT_EQ(backend().sql("SELECT is_deleted FROM public.priests WHERE id = 'r1'")[0]["is_deleted"], true);

  // A parish switch pulls that parish's older rows.
  EXPECT_EQ(lastName(*a, "old2"), "null");
  a->selectParish("p2");
  sync(*a);
  EXPECT_EQ(lastName(*a, "old2"), "Starszy");

  EXPECT_EQ(localLive(*a, "p1"), remoteLive("p1"));
  EXPECT_EQ(localLive(*b, "p1"), remoteLive("p1"));
}

TEST_F(SyncDevicesTest, TwoEditsWithinOneSecondOnTwoDevicesKeepTheLaterOne) {
  ASSERT_TRUE(sync(*a).success);
  a->savePriest("s1", "Pierwsza");
  sync(*a);
  sync(*b);
  ASSERT_EQ(lastName(*b, "s1"), "Pierwsza");
  // Both edits in one second of the clock, the local tables' precision: start
  // at the beginning of a second.
  const qint64 intoSecond = platform::system::nowUtc().toMSecsSinceEpoch() % 1000;
  if (intoSecond > 50) QThread::msleep(unsigned(1000 - intoSecond + 5));
  a->savePriest("s1", "Edycja A");
  sync(*a);  // the back end holds A's edit, revision 2
  QThread::msleep(30);
  // B's later edit of the same revision cannot be sent yet; the pull of the
  // same run meets A's edit against B's queued one.
  b->savePriest("s1", "Edycja B");
  backend().failNext("/rest/v1/priests", 500, {}, 3);
  sync(*b);
  EXPECT_EQ(lastName(*b, "s1"), "Edycja B") << "the later edit stays on its device";
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 's1' AND status IN ('queued', 'error')"), 1);
  sync(*b);
  sync(*a);
  EXPECT_EQ(lastName(*a, "s1"), "Edycja B");
  EXPECT_EQ(lastName(*b, "s1"), "Edycja B");
  EXPECT_EQ(backend().sql("SELECT last_name FROM public.priests WHERE id = 's1'")[0]["last_name"], "Edycja B");
}

TEST_F(SyncDevicesTest, AnOlderRevisionArrivingAfterANewerOneNeverReplacesIt) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  a->savePriest("s1", "Pierwsza");
  // A's request as it went out, to come again later (a send repeated after
  // its revision was delivered, or an outbox held back while B went on).
  a->exec("CREATE TABLE held_entry AS SELECT * FROM sync_outbox WHERE record_id = 's1'");
  ASSERT_TRUE(sync(*a).success);
  sync(*b);
  ASSERT_EQ(lastName(*b, "s1"), "Pierwsza");
  b->savePriest("s1", "Edycja B");
  ASSERT_TRUE(sync(*b).success);
  ASSERT_EQ(backend().sql("SELECT revision FROM public.priests WHERE id = 's1'")[0]["revision"], 2);

  a->exec("DELETE FROM sync_outbox WHERE record_id = 's1'");
  a->exec("INSERT INTO sync_outbox SELECT * FROM held_entry");
  sync(*a);
  const Json stored = backend().sql("SELECT last_name, revision FROM public.priests WHERE id = 's1'")[0];
  EXPECT_EQ(stored["last_name"], "Edycja B") << "the back end keeps the newer revision";
  EXPECT_EQ(stored["revision"], 2);
  sync(*a);
  EXPECT_EQ(lastName(*a, "s1"), "Edycja B");
  EXPECT_EQ(a->number("SELECT revision FROM priests WHERE id = 's1'"), 2);
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')"), 0);
  sync(*b);
  EXPECT_EQ(lastName(*b, "s1"), "Edycja B");

  // A write that names no revision (a deletion mark, a patch) keeps the row's.
  backend().sql("UPDATE public.priests SET first_name = 'Piotr' WHERE id = 's1'");
  EXPECT_EQ(backend().sql("SELECT first_name, revision FROM public.priests WHERE id = 's1'")[0],
            (Json{{"first_name", "Piotr"}, {"revision", 2}}));
  // Nor is a deletion mark that names none ranked above the stored row: a
  // late one would otherwise outrank the change that came after it.
  backend().sql("UPDATE public.priests SET is_deleted = true WHERE id = 's1'");
  EXPECT_EQ(backend().sql("SELECT revision FROM public.priests WHERE id = 's1'")[0]["revision"], 2);
  // A mark under an older revision than the stored one is skipped.
  backend().sql("UPDATE public.priests SET is_deleted = false, revision = 5 WHERE id = 's1'");
  backend().sql("UPDATE public.priests SET is_deleted = true, revision = 4 WHERE id = 's1'");
  EXPECT_EQ(backend().sql("SELECT is_deleted, revision FROM public.priests WHERE id = 's1'")[0],
            (Json{{"is_deleted", false}, {"revision", 5}}));
}

TEST_F(SyncDevicesTest, AQueuedDeletionWhoseUploadFailedKeepsItsRowUntilTheOutboxDeliversIt) {
  ASSERT_TRUE(sync(*a).success);
  a->savePriest("d1", "Nowak");
  ASSERT_TRUE(sync(*a).success);
  a->savePriest("d1", "Nowak", "p1", true);
  // Every try of the outbox fails; the requests after them would answer.
  backend().failNext("/rest/v1/priests", 500, {}, 3);
  sync(*a);
  EXPECT_EQ(a->text("SELECT is_deleted || ',' || is_synced || ',' || revision FROM priests WHERE id = 'd1'"), "1,0,2")
      << "the deleted row stays while its deletion waits in the outbox";
  EXPECT_EQ(a->text("SELECT status FROM sync_outbox WHERE record_id = 'd1'"), "error");
  EXPECT_EQ(backend().sql("SELECT is_deleted FROM public.priests WHERE id = 'd1'")[0]["is_deleted"], false)
      << "sent through its entry only, never a second way";

  backend().clearFaults();
  sync(*a);
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM priests WHERE id = 'd1'"), 0) << "removed once delivered";
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')"), 0);
  EXPECT_EQ(backend().sql("SELECT is_deleted, revision FROM public.priests WHERE id = 'd1'")[0],
            (Json{{"is_deleted", true}, {"revision", 2}}));
  sync(*b);
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM priests WHERE id = 'd1' AND is_deleted = 0"), 0);
}

TEST_F(SyncDevicesTest, TheParishMirrorHoldsWhicheverParishTableArrivesLast) {
  // The parishes answer after the configurations were pulled and mirrored
  // (the push's look-up of the parish takes the first delay).
  backend().delayNext("/rest/v1/parishes", 1200, 2);
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->text("SELECT city FROM parishes WHERE id = 'p1'"), QString::fromUtf8("Toruń"));
  // And a later pull of the parishes alone keeps them too.
  backend().sql("UPDATE public.parishes SET name = name WHERE id = 'p1'");
  ASSERT_TRUE(await(a->engineRef()->synchronizeTables(QStringList{"parishes"}), 60000).success);
  EXPECT_EQ(a->text("SELECT city FROM parishes WHERE id = 'p1'"), QString::fromUtf8("Toruń"));
}

TEST_F(SyncDevicesTest, FaultsOfTheBackEndEndInTheSameRowsEverywhere) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  for (int i = 0; i < 5; ++i) a->savePriest(QStringLiteral("f%1").arg(i), "Nowak");
  // A row the back end refuses (a parish the user has no rights to) in the same chunk.
  a->exec("INSERT INTO parish_configurations (id, name, is_synced, created_at, updated_at) VALUES ('px', 'Obca', 1, 0, 0)");
  a->savePriest("poison", "Obcy", "px");
  backend().failNext("/rest/v1/priests", 500, {}, 2);
  backend().dropNext("/rest/v1/baptisms", 1);
  backend().delayNext("/rest/v1/masses", 5000, 1);  // longer than the client's time limit
  sync(*a);
  EXPECT_EQ(a->text("SELECT status FROM sync_outbox WHERE record_id = 'poison'"), "error");
  EXPECT_EQ(a->number("SELECT is_synced FROM priests WHERE id = 'poison'"), 0);
  backend().clearFaults();
  b->savePriest("g1", "Drugi");
  backend().failNext("/rest/v1/priests", 503, {}, 1);
  sync(*b);
  sync(*a);
  sync(*b);
  EXPECT_EQ(remoteLive("p1"), 6);
  EXPECT_EQ(localLive(*a, "p1"), 6);
  EXPECT_EQ(localLive(*b, "p1"), 6);
  EXPECT_EQ(lastName(*b, "f4"), "Nowak");
  EXPECT_EQ(lastName(*a, "g1"), "Drugi");
  // Every failed attempt waited as the back-off says, only not in real time.
  ASSERT_FALSE(waits.asked.empty());
  for (const qint64 ms : waits.asked) EXPECT_TRUE((ms >= 500 && ms < 625) || (ms >= 2000 && ms < 2500)) << ms;
}

TEST_F(SyncDevicesTest, AFuneralReachesTheOtherDeviceThoughTheBackEndKeepsNoPriestTitle) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  a->exec("INSERT INTO funerals (id, parish_id, funeral_act_number, deceased_first_name, deceased_last_name, birth_date, "
          "birth_place, death_place, cause_of_death, priest_title, diocese, death_date, funeral_date, is_synced, revision, "
          "created_at, updated_at) VALUES ('fu1', 'p1', 'F/1/2026', 'Jan', 'Nowak', 0, 'Toruń', 'Toruń', '', 'ks. kan.', "
          "'toruńska', 1768000000, 1768100000, 0, 1, 1768100000, 1768100000)");
  // The funeral register's payload: the title is among its keys, the REST layer leaves it out.
  await(OutboxWriter(a->db).enqueueOutbox(
      Json{{"id", "fu1"}, {"parish_id", "p1"}, {"funeral_act_number", "F/1/2026"}, {"deceased_first_name", "Jan"},
           {"deceased_last_name", "Nowak"}, {"birth_date", "1970-01-01T00:00:00.000Z"}, {"birth_place", "Toruń"},
           {"death_place", "Toruń"}, {"cause_of_death", ""}, {"priest_title", "ks. kan."}, {"diocese", "toruńska"},
           {"death_date", "2026-01-09T23:06:40.000Z"}, {"funeral_date", "2026-01-11T02:53:20.000Z"},
           {"is_deleted", false}},
      "fu1", "funerals"));
  ASSERT_TRUE(sync(*a).success);
  ASSERT_EQ(a->number("SELECT is_synced FROM funerals WHERE id = 'fu1'"), 1);
  LogCapture logs;
  ASSERT_TRUE(sync(*b).success);
  EXPECT_FALSE(logs.contains("pull_row_skipped"));
  EXPECT_EQ(b->text("SELECT deceased_first_name || '|' || funeral_act_number || '|' || priest_title || '|' || revision "
                    "FROM funerals WHERE id = 'fu1'"),
            "Jan|F/1/2026||1");
}

// A record's history holds what the office did to it: its creation here,
// and a change made on another device, but not the back end's copy of what
// this device itself just sent.
TEST_F(SyncDevicesTest, ARecordsHistoryHoldsItsCreationAndOtherDevicesChangesButNotItsOwnCopyComingBack) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  const auto history = [](SyncDevice &d) {
    QStringList out;
    const auto rows = d.query("SELECT action FROM audit_logs WHERE record_id = 'fu-kit' ORDER BY created_at, rowid");
    for (int i = 0; i < rows.rowCount(); ++i) out << rows.row(i).at(0).text();
    return out;
  };
  FuneralLocalDatasourceImpl onA(a->db), onB(b->db);
  await(onA.addFuneral(sampleFuneral("fu-kit", "p1", "F/9/2026")));
  ASSERT_TRUE(sync(*a).success);
  ASSERT_EQ(a->number("SELECT is_synced FROM funerals WHERE id = 'fu-kit'"), 1);
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(history(*a), QStringList{"create"});

  ASSERT_TRUE(sync(*b).success);
  EXPECT_EQ(history(*b), QStringList{"sync_insert"});
  Funeral edited = sampleFuneral("fu-kit", "p1", "F/9/2026");
  edited.deceasedFirstName = QStringLiteral("Józef");
  await(onB.updateFuneral(edited));
  ASSERT_TRUE(sync(*b).success);
  ASSERT_TRUE(sync(*b).success);
  EXPECT_EQ(history(*b), QStringList({"sync_insert", "update"}));

  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->text("SELECT deceased_first_name FROM funerals WHERE id = 'fu-kit'"), QString::fromUtf8("Józef"));
  EXPECT_EQ(history(*a), QStringList({"create", "sync_update"}));
}

TEST_F(SyncDevicesTest, ADeletionSentWithFullRowsInOneChunkKeepsTheServersValues) {
  ASSERT_TRUE(sync(*a).success);
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name, title) VALUES "
                "('gone', 'p1', 'Adam', 'Stary', 'ks.')");
  backend().sql("INSERT INTO public.marriages (id, parish_id, husband_first_name, wife_first_name, notes, marriage_date) "
                "VALUES ('mg', 'p1', 'Jan', 'Anna', 'uwagi', '2020-06-20T12:00:00Z')");
  a->savePriest("kept", "Nowy");
  // The registers' deletion payload: the record's id and parish and the mark.
  const OutboxWriter outbox(a->db);
  for (const char *table : {"priests", "marriages"}) {
    const char *id = QString::fromLatin1(table) == "priests" ? "gone" : "mg";
    await(outbox.enqueueOutbox(Json{{"id", id}, {"parish_id", "p1"}, {"is_deleted", true},
                                    {"updated_at", sync::isoUtcText(platform::system::nowUtc()).toStdString()}},
                               id, table, "delete"));
  }
  await(outbox.enqueueOutbox(Json{{"id", "mk"}, {"parish_id", "p1"}, {"husband_first_name", "Piotr"},
                                  {"wife_first_name", "Ewa"}, {"is_deleted", false}},
                             "mk", "marriages"));
  ASSERT_TRUE(sync(*a).success);
  const Json gone = backend().sql("SELECT is_deleted, first_name, last_name, title FROM public.priests WHERE id = 'gone'")[0];
  EXPECT_EQ(gone["is_deleted"], true);
  EXPECT_EQ(gone["first_name"], "Adam");
  EXPECT_EQ(gone["last_name"], "Stary");
  EXPECT_EQ(gone["title"], "ks.");
  EXPECT_EQ(backend().sql("SELECT last_name FROM public.priests WHERE id = 'kept'")[0]["last_name"], "Nowy");
  const Json mg = backend().sql("SELECT is_deleted, notes, husband_first_name, "
                                "to_char(marriage_date AT TIME ZONE 'UTC', 'YYYY-MM-DD') AS d FROM public.marriages "
                                "WHERE id = 'mg'")[0];
  EXPECT_EQ(mg["is_deleted"], true);
  EXPECT_EQ(mg["notes"], "uwagi");
  EXPECT_EQ(mg["husband_first_name"], "Jan");
  EXPECT_EQ(mg["d"], "2020-06-20") << "the date of marriage is not the time of deletion";
  EXPECT_EQ(backend().sql("SELECT husband_first_name FROM public.marriages WHERE id = 'mk'")[0]["husband_first_name"], "Piotr");
}

TEST_F(SyncDevicesTest, AnExpiredAccessTokenDuringASyncIsRefreshedAndTheRunGoesOn) {
  ASSERT_TRUE(sync(*a).success);
  // A device whose clock still trusts its token while the back end finds it expired.
  platform::backend::Session session = *a->client->auth().currentSession();
  const QString expired = signToken(session.user.id, -60);
  session.accessToken = expired;
  auto storage = std::make_shared<platform::backend::InMemorySessionStorage>();
  await(storage->write("sarvel.auth.session", QString::fromStdString(session.toJson().dump())));
  std::shared_ptr<platform::backend::SupabaseClient> client(newClient(storage));
  await(client->auth().initialize());
  ASSERT_EQ(client->auth().currentSession()->accessToken, expired);
  auto c = device("devC", client);
  c->addConfiguration("p1");
  c->savePriest("e1", QString::fromUtf8("Wygasła"));

  LogCapture logs;
  const SyncResult r = sync(*c);
  EXPECT_TRUE(r.success) << r.message.value_or(QString()).toStdString();
  // Refused as the hosted service refuses it, then one refresh and the same request again.
  EXPECT_TRUE(logs.contains(R"({"api":"postgrest_auth_retry","code":"PGRST303","message":"JWT expired"})"));
  EXPECT_NE(client->auth().currentSession()->accessToken, expired);
  EXPECT_EQ(c->number("SELECT is_synced FROM priests WHERE id = 'e1'"), 1);
  EXPECT_EQ(c->text("SELECT status FROM sync_outbox WHERE record_id = 'e1'"), "sent");
  EXPECT_EQ(backend().sql("SELECT last_name FROM public.priests WHERE id = 'e1'")[0]["last_name"], "Wygasła");
  EXPECT_EQ(c->text("SELECT city FROM parishes WHERE id = 'p1'"), QString::fromUtf8("Toruń"));  // the pull ran too
  sync(*b);
  EXPECT_EQ(lastName(*b, "e1"), QString::fromUtf8("Wygasła"));
}

}  // namespace
