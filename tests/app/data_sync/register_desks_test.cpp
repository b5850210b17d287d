// Two desks of one parish writing the registers through their own stores and
// repositories, against the local back end: records given the same act
// number on both desks while they were apart stay open to edits, renumbering
// and deletion on either desk; a deletion's mark held up in the network past
// its undo changes nothing.

#include "app/data_sync/sync_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "core/sync/local_record_marks.h"
#include "core/utils/test_environment.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Both desks are signed in to one account, each through its own client and session and with its
// own local database, so they learn of each other's records through the back end.
class RegisterDesksTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  SkippedRetryWaits waits;
  std::unique_ptr<SyncDevice> a, b;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
    // Inserted before the desks first synchronise, because the intentions written in the tests
    // below name this type.
    backend().sql("INSERT INTO public.intention_types (id, parish_id, name) VALUES ('desks-type', 'p1', 'Za zmarłych')");
    auto anna = member("anna", "p1");
    std::shared_ptr<platform::backend::SupabaseClient> second(newClient());
    await(second->auth().signInWithPassword(anna.email, kPassword));
    a = device("deskA", std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)));
    b = device("deskB", second);
    sync(*a);
    sync(*b);
  }
  void TearDown() override {
    // The hook is static and outlives the desks, so it is emptied before they go and nothing
    // enqueued during the teardown runs it.
    OutboxWriter::onEnqueued() = {};
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  static std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    // The API gets a bare pointer to the client, so the client must live as long as the API; the
    // device is given the shared pointer as well.
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  static void sync(SyncDevice &d) { await(d.engineRef()->synchronizeAll(), 60000); }
  // A new repository is made on each call, but over the desk's own database, so separate calls see
  // the same records.
  static std::shared_ptr<FuneralRepositoryImpl> funerals(SyncDevice &d) {
    return std::make_shared<FuneralRepositoryImpl>(std::make_shared<FuneralLocalDatasourceImpl>(d.db),
                                                   std::make_shared<FuneralRemoteDatasourceImpl>(d.api, d.client));
  }
  static std::shared_ptr<IntentionRepositoryImpl> intentions(SyncDevice &d) {
    return std::make_shared<IntentionRepositoryImpl>(
        d.db, std::make_shared<IntentionRemoteDatasourceImpl>(d.api, d.client, std::make_shared<NamedDeviceId>(d.scope)));
  }
  // The column is cast to text, so a boolean reads "true" or "false". A row that does not exist
  // and a NULL both read "null", which the tests use to see whether a record has arrived.
  std::string remote(const QString &table, const QString &id, const QString &column) {
    const auto rows = backend().sql(QStringLiteral("SELECT %1::text AS v FROM public.%2 WHERE id = '%3'").arg(column, table, id));
    if (rows.empty() || rows[0]["v"].is_null()) return "null";
    return rows[0]["v"].get<std::string>();
  }
};

// Works on a copy and keeps the id, so the result is an edit of the same record. Without a number
// the act number stays as it was, which is how a clashing record is saved under its clashing
// number.
Funeral renamed(Funeral f, const QString &notes, const QString &number = {}) {
  f.notes = notes;
  if (!number.isEmpty()) f.funeralActNumber = number;
  return f;
}

TEST_F(RegisterDesksTest, TwoFuneralsGivenOneActNumberApartStayOpenToEditsRenumberingAndDeletionOnBothDesks) {
  // Apart: desk A's funeral never left it before desk B gave its own the same number a second later.
  backend().dropNext("/rest/v1/", 1000);
  const Funeral onA = sampleFuneral("a1b2c3d4-0000-4000-8000-00000000a001", "p1", "12/2026");
  ASSERT_TRUE(await(funerals(*a)->addFuneral(onA)).isSuccess());
  // Keeps the two adds in different seconds, so that times stored in whole seconds still tell
  // which came later.
  waitForNextSecond();
  const Funeral onB = renamed(sampleFuneral("a1b2c3d4-0000-4000-8000-00000000b001", "p1", "12/2026"), "z B");
  ASSERT_TRUE(await(funerals(*b)->addFuneral(onB)).isSuccess());
  // Cleared before the retries, or they would be dropped like the first attempts.
  backend().clearFaults();
  // A goes twice: its first round sends its funeral, B's round sends its own and takes A's, and
  // A's second round takes B's. The check that follows reads "2:1" as two records under the number
  // with one clash flag between them.
  for (SyncDevice *d : {a.get(), b.get(), a.get()}) {
    await(d->engineRef()->retryAllFailedOutboxItems(), 60000);
    sync(*d);
  }
  // Each desk holds both, one of them flagged.
  for (SyncDevice *d : {a.get(), b.get()})
    ASSERT_EQ(d->text("SELECT COUNT(*) || ':' || SUM(act_number_clash) FROM funerals WHERE funeral_act_number = "
                      "'12/2026' AND is_deleted = 0"),
              "2:1")
        << d->scope.toStdString();

  // Each desk edits both records as they are numbered; A renumbers B's, B deletes A's.
  struct Step {
    SyncDevice *desk;
    // An update writes the whole record; a deletion uses only its id.
    Funeral record;
    bool remove;
  };
  // The order matters. Each update starts from the original onA or onB with new notes, so the last
  // write to a record decides what it holds: B's funeral ends with "A o cudzym" and 13/2026, and
  // A's is deleted while it still has 12/2026.
  const Step steps[] = {
      {a.get(), renamed(onA, "A o swoim"), false},
      {a.get(), renamed(onB, "A o cudzym"), false},
      {b.get(), renamed(onA, "B o cudzym"), false},
      {b.get(), renamed(onB, "B o swoim"), false},
      {a.get(), renamed(onB, "A o cudzym", "13/2026"), false},
      {b.get(), onA, true},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE((s.desk->scope + " " + s.record.id + " " + s.record.notes.value_or(QString())).toStdString());
    auto repository = funerals(*s.desk);
    const auto done = s.remove ? await(repository->deleteFuneral(s.record.id)) : await(repository->updateFuneral(s.record));
    EXPECT_TRUE(done.isSuccess()) << (done.isSuccess() ? std::string() : done.failure().message().toStdString());
    // Only the desk that wrote synchronises. Desk B's first edit is therefore made before any
    // synchronisation has brought it desk A's two edits.
    sync(*s.desk);
  }
  // Two rounds each, so what either desk sends in the first is taken by the other in the second.
  for (SyncDevice *d : {a.get(), b.get(), a.get(), b.get()}) sync(*d);

  for (SyncDevice *d : {a.get(), b.get()}) {
    SCOPED_TRACE(d->scope.toStdString());
    // All live funerals are joined into one string, so a second one left over would fail the
    // comparison too. The flag is 0 again because no other live record shares the number.
    EXPECT_EQ(d->text("SELECT group_concat(id || '|' || funeral_act_number || '|' || notes || '|' || act_number_clash, "
                      "' ') FROM funerals WHERE is_deleted = 0"),
              onB.id + "|13/2026|A o cudzym|0")
        << "the renumbered record holds its own number, the other one is gone";
  }
  EXPECT_EQ(remote("funerals", onA.id, "is_deleted"), "true");
  // The back end keeps the act number in document_number, unlike the local funeral_act_number.
  EXPECT_EQ(remote("funerals", onB.id, "document_number"), "13/2026");
  // The office's own number check still holds against every live record.
  Funeral third = sampleFuneral("a1b2c3d4-0000-4000-8000-00000000a002", "p1", "13/2026");
  // The number now belongs to B's funeral. A clash that came about between desks is tolerated, but
  // a new record entered with a number already in use is refused.
  EXPECT_FALSE(await(funerals(*a)->addFuneral(third)).isSuccess());
}

TEST_F(RegisterDesksTest, ADeletionMarkHeldUpInTheNetworkPastItsUndoLeavesTheIntentionOnEveryDesk) {
  Intention intention;
  intention.id = QStringLiteral("c0ffee00-0000-4000-8000-00000000a001");
  intention.parishId = QStringLiteral("p1");
  intention.intentionTypeId = QStringLiteral("desks-type");
  intention.intentionDate = QDateTime(QDate(2026, 3, 1), QTime(18, 0), Qt::LocalTime);
  intention.description = QString::fromUtf8("Za śp. Jana");
  intention.orderedBy = QStringLiteral("Rodzina");
  intention.createdAt = intention.updatedAt = platform::system::nowUtc();
  auto onA = intentions(*a);
  ASSERT_TRUE(await(onA->addIntention(intention)).isSuccess());
  // Joins the deletion flag and the revision, for example "false@2", so a late mark that changed
  // either one would show.
  const auto remoteState = [&] {
    return remote("intentions", intention.id, "is_deleted") + "@" + remote("intentions", intention.id, "revision");
  };
  // The add goes up without a synchronisation. It must be stored before the delay below is set, or
  // the delay would catch the add instead of the deletion.
  ASSERT_TRUE(processEventsUntil([&] { return remote("intentions", intention.id, "is_deleted") == "false"; }, 10000));
  sync(*a);
  sync(*b);
  ASSERT_EQ(b->number("SELECT COUNT(*) FROM intentions WHERE id = ? AND is_deleted = 0", {intention.id}), 1);

  // The deletion's own mark is held up on its way; the undo a moment later
  // (the calendar's re-add of what it showed) goes up and is taken first.
  backend().delayNext("/rest/v1/intentions", 2500, 1);
  // Taken before the deletion and released only after the re-add, so it covers both writes.
  auto hold = sync::holdDeletedRows(QStringLiteral("intentions"), {intention.id});
  ASSERT_TRUE(await(onA->deleteIntention(intention.id)).isSuccess());
  // Read between the two writes, while the row still carries the deletion's revision; the re-add
  // raises it.
  const qint64 deletion = a->number("SELECT revision FROM intentions WHERE id = ?", {intention.id});
  ASSERT_TRUE(await(onA->addIntention(intention)).isSuccess());
  hold.reset();
  const qint64 undo = a->number("SELECT revision FROM intentions WHERE id = ?", {intention.id});
  // The whole case rests on this order: the late mark can be told from the newer undo by its lower
  // revision.
  ASSERT_GT(undo, deletion);
  ASSERT_TRUE(processEventsUntil([&] { return remoteState() == "false@" + std::to_string(undo); }, 10000))
      << remoteState();
  // The held mark arrives now, after the undo.
  processEventsUntil([] { return false; }, 3500);
  // The 3500 ms just waited outlast the 2500 ms delay, so the mark has had time to arrive, and the
  // row still carries the undo's revision.
  EXPECT_EQ(remoteState(), "false@" + std::to_string(undo)) << "the late mark is older than the undo";

  for (SyncDevice *d : {a.get(), b.get(), a.get(), b.get()}) sync(*d);
  for (SyncDevice *d : {a.get(), b.get()})
    EXPECT_EQ(d->text("SELECT is_deleted || '@' || revision FROM intentions WHERE id = ?", {intention.id}),
              "0@" + QString::number(undo))
        << d->scope.toStdString();
  // Read again after the rounds, to show that no desk sent the deletion up once more.
  EXPECT_EQ(remoteState(), "false@" + std::to_string(undo));
}

TEST_F(RegisterDesksTest, ADeletionMarkThatOvertakesItsRecordsAddLeavesTheIntentionDeletedEverywhere) {
  Intention intention;
  intention.id = QStringLiteral("c0ffee00-0000-4000-8000-00000000b002");
  intention.parishId = QStringLiteral("p1");
  intention.intentionTypeId = QStringLiteral("desks-type");
  intention.intentionDate = QDateTime(QDate(2026, 3, 2), QTime(18, 0), Qt::LocalTime);
  intention.description = QString::fromUtf8("Za śp. Annę");
  intention.orderedBy = QStringLiteral("Rodzina");
  intention.createdAt = intention.updatedAt = platform::system::nowUtc();
  auto onA = intentions(*a);
  // The add's own upsert is held up on its way; the deletion's mark a moment
  // later finds no row yet, and the add arrives after it.
  backend().delayNext("/rest/v1/intentions", 2000, 1);
  // The add has to return before its upload is answered, otherwise the deletion on the next line
  // could not overtake it.
  ASSERT_TRUE(await(onA->addIntention(intention)).isSuccess());
  ASSERT_TRUE(await(onA->deleteIntention(intention.id)).isSuccess());
  // Anything but "null" means that a row now exists. The value is not checked yet, because the
  // late add may show as live until the desks have synchronised.
  ASSERT_TRUE(processEventsUntil([&] { return remote("intentions", intention.id, "is_deleted") != "null"; }, 10000));
  processEventsUntil([] { return false; }, 500);
  for (SyncDevice *d : {a.get(), b.get(), a.get(), b.get()}) sync(*d);
  EXPECT_EQ(remote("intentions", intention.id, "is_deleted"), "true");
  for (SyncDevice *d : {a.get(), b.get()})
    EXPECT_EQ(d->number("SELECT COUNT(*) FROM intentions WHERE id = ? AND is_deleted = 0", {intention.id}), 0)
        << d->scope.toStdString();
}

}  // namespace

TEST_F(RegisterDesksTest, AFuneralGoesUpAtOnceAsItsOutboxEntryMarkedAsTheOutboxRunMarksIt) {
  // Holds for the whole test. The checks below read the back end straight after each await without
  // running events in between, so the upload must be finished inside the repository call.
  ScopedTestEnvironmentOverride outside(false);
  auto repository = funerals(*a);
  // Joins every entry of the record, so two of them would read like "sent:1,queued:0". A single
  // pair after several saves shows that one entry stands for the record.
  const auto entry = [this](const QString &id) {
    return a->text("SELECT group_concat(status || ':' || retries) FROM sync_outbox WHERE table_name = 'funerals' AND "
                   "record_id = ?",
                   {id});
  };
  // Reads as revision, deleted, synced: "2|1|0" is revision 2, deleted and not yet delivered.
  const auto local = [this](const QString &id) {
    return a->text("SELECT revision || '|' || is_deleted || '|' || is_synced FROM funerals WHERE id = ?", {id});
  };
  Funeral f = sampleFuneral("a1b2c3d4-0000-4000-8000-00000000c001", "p1", "20/2026");
  ASSERT_TRUE(await(repository->addFuneral(f)).isSuccess());
  // A new record starts at revision 0 and each later save adds one: the update makes it 1 and the
  // deletion 2.
  EXPECT_EQ(remote("funerals", f.id, "revision"), "0");
  EXPECT_EQ(local(f.id), "0|0|1");
  EXPECT_EQ(entry(f.id), "sent:1") << "the entry that went is done, as after an outbox run";

  ASSERT_TRUE(await(repository->updateFuneral(renamed(f, "poprawka"))).isSuccess());
  EXPECT_EQ(remote("funerals", f.id, "revision"), "1");
  EXPECT_EQ(remote("funerals", f.id, "notes"), "poprawka");
  EXPECT_EQ(local(f.id), "1|0|1");

  // The back end away: the save stands, its entry waits, and the outbox run delivers and marks it alike.
  backend().failNext("/rest/v1/funerals", 503, Json{{"message", "unavailable"}}, 20);
  ASSERT_TRUE(await(repository->deleteFuneral(f.id)).isSuccess());
  EXPECT_EQ(remote("funerals", f.id, "is_deleted"), "false");
  EXPECT_EQ(local(f.id), "2|1|0");
  // The failed direct attempt is not counted as a retry and does not put the entry in error, so
  // the ordinary outbox run below picks it up.
  EXPECT_EQ(entry(f.id), "queued:0");
  backend().clearFaults();
  await(a->engineRef()->processOutbox(false), 60000);
  EXPECT_EQ(remote("funerals", f.id, "is_deleted"), "true");
  EXPECT_EQ(remote("funerals", f.id, "revision"), "2");
  EXPECT_EQ(local(f.id), "2|1|1");
  // One delivery by the outbox run leaves the same mark as the direct upload of the add did.
  EXPECT_EQ(entry(f.id), "sent:1");
}
