// The marriage repository over a real local database and the local back end:
// direct writes after the local one and the mark-synced update, a failing
// back end that leaves the local change and its outbox entry, deletions, and
// the one live subscription per process that keeps the local table filled.

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include "app/toolkit/baptism_import_fixture.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/test_environment.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "core/sync/sync_schema_mapper.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"
#include "features/sacraments/marriages/data/models/marriage_model.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"
#include "marriage_fixture.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Patches and locks are not this test's subject: they are accepted and forgotten.
class MarriageQuietChannel : public RecordPresenceChannel {
 public:
  // Nothing is awaited in these bodies, so each task is finished as soon as it is called and a
  // caller that awaits it goes straight on.
  QCoro::Task<> subscribe() override { co_return; }
  QCoro::Task<> trackPresence(Json) override { co_return; }
  QCoro::Task<> untrackPresence() override { co_return; }
  QCoro::Task<> unsubscribe() override { co_return; }
  // Both streams come from the one controller below, to which nothing in this class adds, so a
  // listener can subscribe but receives no presence and no event.
  platform::state::Stream<Json> presence() const override { return streams_.stream(); }
  platform::state::Stream<Json> events() const override { return streams_.stream(); }

 private:
  platform::state::StreamController<Json> streams_;
};

// Lets the edit dialog run its collaboration steps without a back end for them: a lock request is
// granted, a patch is answered with an empty object, and each joined record gets a channel of its
// own.
class MarriageQuietCollaboration : public RecordCollaboration {
 public:
  std::shared_ptr<RecordPresenceChannel> joinRecord(QString, QString) override {
    return std::make_shared<MarriageQuietChannel>();
  }
  QCoro::Task<bool> acquireRecordLock(QString, QString) override { co_return true; }
  QCoro::Task<> refreshRecordLock(QString, QString) override { co_return; }
  QCoro::Task<> releaseRecordLock(QString, QString) override { co_return; }
  QCoro::Task<Json> applyPatch(QString, QString, Json) override { co_return Json::object(); }
  QString currentUserId() const override { return {}; }
};

// Sets up one device of one parish member: a local database, the local and remote sources, and the
// repository over both. The tests act through the repository, then look at the two sides
// separately, with localOne for the device and remoteRow for the back end.
class MarriageRepositoryBackendTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    // The live subscription belongs to the repository class and not to an instance, so one left
    // from an earlier test would still be there. Each test has to start with none for
    // followedParishId and the counted log lines to mean anything.
    MarriageRepositoryImpl::cancelLiveSubscription();
    makeParish("p1");
    makeParish("p2");
    anna_ = member("anna", "p1");
    // The member belongs to p1 and is granted p2 as well, because the watch test moves from one
    // parish to the other with the same signed-in client.
    backend().grantParish(anna_.userId, "p2");
    real_ = std::make_unique<RealDatabase>();
    local_ = std::make_shared<MarriageLocalDatasourceImpl>(real_->db);
    // The API and the remote source are given the same device name, and the tests expect to find
    // it in updated_by on the rows this device writes.
    auto api = std::make_shared<SupabasePostgrestApi>(
        anna_.client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-M"); }, 5000);
    auto device = std::make_shared<NamedDeviceId>(QStringLiteral("device-M"));
    remote_ = std::make_shared<MarriageRemoteDatasourceImpl>(api, anna_.client.get(), device);
    repository_ = std::make_shared<MarriageRepositoryImpl>(local_, remote_);
  }
  void TearDown() override {
    // Cancelling comes first because the subscription writes received rows through the local
    // source, which works on the database that is reset next.
    MarriageRepositoryImpl::cancelLiveSubscription();
    real_.reset();
    BackendClientTest::TearDown();
  }

  // Gives the first value of the result's first column. With no matching row it gives an empty
  // string, so comparing with "0" or "1" fails the check instead of reading past the end.
  QString localOne(const QString &sql) const { return real_->column(sql).value(0); }
  // Reads the table in the back end itself, past the repository and the remote source, so a fault
  // in their reading cannot hide one in their writing. A missing row comes back as JSON null,
  // which is what the is_null() checks look for.
  Json remoteRow(const QString &id) {
    const Json rows = backend().sql("SELECT * FROM public.marriages WHERE id = '" + id + "'");
    return rows.empty() ? Json() : rows[0];
  }
  // The condition never holds, so the event loop runs for the whole time. It serves to show that
  // something does not arrive, which cannot be waited for.
  static void quietFor(int ms) { processEventsUntil([] { return false; }, ms); }

  Member anna_;
  std::unique_ptr<RealDatabase> real_;
  std::shared_ptr<MarriageLocalDatasourceImpl> local_;
  std::shared_ptr<MarriageRemoteDatasourceImpl> remote_;
  std::shared_ptr<MarriageRepositoryImpl> repository_;
};

}  // namespace

TEST_F(MarriageRepositoryBackendTest, AddWritesLocallyThenDirectlyAndMarksTheRowSynced) {
  // The marriage has no priest, to show how a missing one is sent, and its banns time is given in
  // UTC, so that the expected text 2024-05-05T10:00:00.000Z is the same in whatever time zone the
  // test runs.
  Marriage m = fullMarriage("m1", "p1", "4/2024");
  m.priestPerforming.reset();
  m.bannsPublishedDates = QList<QDateTime>{QDateTime(QDate(2024, 5, 5), QTime(10, 0), Qt::UTC)};
  AddMarriage add(repository_);
  EXPECT_TRUE(await(add.call(m)).isSuccess());

  // Marking flips the flag only: no new revision and no second audit entry;
  // the entry of the delivered revision is sent and never goes up again.
  EXPECT_EQ(localOne("SELECT is_synced || '|' || revision FROM marriages WHERE id = 'm1'"), "1|0");
  EXPECT_EQ(real_->column("SELECT action FROM audit_logs ORDER BY rowid"), (QStringList{"create"}));
  EXPECT_EQ(real_->column("SELECT status FROM sync_outbox WHERE record_id = 'm1'"), QStringList{"sent"});

  const Json row = remoteRow("m1");
  // Stops the test here when the row is missing, so that the field checks below do not each fail
  // on a null row.
  ASSERT_FALSE(row.is_null());
  EXPECT_EQ(row["document_number"], "4/2024");
  EXPECT_EQ(row["minister"], "") << "a marriage without a priest";
  EXPECT_EQ(row["groom_witness"], "Tomasz Zieliński");
  EXPECT_EQ(row["place_of_marriage"], "Kościół św. Anny");
  EXPECT_EQ(row["updated_by"], "device-M");
  EXPECT_EQ(row["banns_published_dates"], Json::array({"2024-05-05T10:00:00.000Z"}));

  // The direct row itself: the model's names with the minister and the banns.
  const Json direct = MarriageRemoteDatasourceImpl::directRow(m, "device-M");
  EXPECT_TRUE(direct["priest_performing"].is_null());
  // One missing priest is sent in two ways: null under priest_performing, but an empty string
  // under minister. Changing one of them to match the other breaks the stored row checked above.
  EXPECT_EQ(direct["minister"], "");
  EXPECT_EQ(direct["banns_published_dates"], Json::array({"2024-05-05T10:00:00.000Z"}));

  // What the back end holds reads back as the same marriage.
  const auto fetched = await(remote_->fetchMarriages("p1"));
  ASSERT_EQ(fetched.size(), 1u);
  // The two sides name their fields differently: document_number in the back end's row is
  // certificateNumber in the model, and groom_witness is husbandWitnessName. The fetch has to map
  // them back.
  EXPECT_EQ(fetched[0].certificateNumber, "4/2024");
  EXPECT_EQ(fetched[0].husbandWitnessName, QString("Tomasz Zieliński"));
  EXPECT_EQ(fetched[0].marriagePlace, m.marriagePlace);

  // Update: local, then its outbox entry pushed at once and marked — the revision rises once.
  Marriage changed = m;
  changed.notes = QStringLiteral("poprawka");
  EXPECT_TRUE(await(repository_->updateMarriage(changed)).isSuccess());
  // The expected list has exactly one element, so the add and the update together leave a single
  // outbox row for the record and not one for each change.
  EXPECT_EQ(real_->column("SELECT status FROM sync_outbox WHERE record_id = 'm1'"), QStringList{"sent"});
  // The add left revision 0 and the update makes it 1. Marking the row afterwards must not count
  // as a change, or this would read 1|2.
  EXPECT_EQ(localOne("SELECT is_synced || '|' || revision FROM marriages WHERE id = 'm1'"), "1|1");
  EXPECT_EQ(remoteRow("m1")["notes"], "poprawka");
}

TEST_F(MarriageRepositoryBackendTest, AFailingBackEndLeavesTheLocalChangeAndItsOutboxEntry) {
  // The fault is set for twenty requests, so that a repeated attempt within the same call would
  // meet it too and could not deliver the row after all.
  backend().failNext("/rest/v1/marriages", 503, Json{{"message", "unavailable"}}, 20);
  // Success here speaks for the local write. A failed upload does not turn it into a failure,
  // because the outbox entry still holds the change for a later delivery.
  EXPECT_TRUE(await(repository_->addMarriage(fullMarriage("m1", "p1", "8/2024"))).isSuccess());
  EXPECT_EQ(localOne("SELECT is_synced || '|' || revision FROM marriages WHERE id = 'm1'"), "0|0");
  EXPECT_EQ(real_->count("sync_outbox"), 1);
  EXPECT_EQ(real_->column("SELECT action FROM audit_logs"), QStringList{"create"});
  // From here on the back end would accept a row. The absence of m2 and x2 further down therefore
  // shows that they were not sent, and not that sending them failed.
  backend().clearFaults();
  EXPECT_TRUE(remoteRow("m1").is_null());

  // A taken act number fails locally and never reaches the back end.
  const auto refused = await(repository_->addMarriage(fullMarriage("m2", "p1", "8/2024")));
  ASSERT_TRUE(refused.isFailure());
  EXPECT_TRUE(refused.failure().is<DatabaseFailure>());
  // Just the start of the message is compared, up to the quoted act number that tells the user
  // which one is taken.
  EXPECT_TRUE(refused.failure().message().startsWith(QString::fromUtf8("Numer aktu małżeństwa \"8/2024\"")));
  EXPECT_TRUE(remoteRow("m2").is_null());

  // The counting import writes no direct row either.
  AddMultipleMarriagesWithStats import(repository_);
  const auto stats = await(import.call({fullMarriage(uuidFor("x1"), "p1", "8/2024"), fullMarriage(uuidFor("x2"), "p1", "9/2024")}));
  ASSERT_TRUE(stats.isSuccess());
  // Of the two records, x1 repeats the number 8/2024 that m1 holds and x2 brings the new 9/2024,
  // so two of the counts are 1 and the others stay 0.
  EXPECT_EQ(stats.value().counts(), (ImportStats{1, 0, 0, 1}));
  EXPECT_TRUE(remoteRow(uuidFor("x2")).is_null());
}

TEST_F(MarriageRepositoryBackendTest, ARowTheBackEndKeptIncompleteIsNotMarkedSynced) {
  // The server does not know "notes" once: the row is stored without it.
  backend().failNext("/rest/v1/marriages", 400,
                     Json{{"code", "PGRST204"}, {"message", "Could not find the 'notes' column of 'marriages' in the schema cache"}});
  // PGRST204 is PostgREST's code for a column it does not find in its schema cache. The caller
  // still gets success, since the local row is complete; what the back end lacks shows only in the
  // flag and the outbox entry checked below.
  EXPECT_TRUE(await(repository_->addMarriage(fullMarriage("m1", "p1", "1/2024"))).isSuccess());
  EXPECT_TRUE(remoteRow("m1")["notes"].is_null());
  EXPECT_EQ(localOne("SELECT is_synced || '|' || revision FROM marriages WHERE id = 'm1'"), "0|0")
      << "the outbox still has to send the whole record";
  EXPECT_EQ(real_->count("sync_outbox"), 1);
}

TEST_F(MarriageRepositoryBackendTest, DeletionsReachTheBackEndOnlyForStoredRecords) {
  // All three records carry an empty act number in the same parish and all three are accepted, so
  // an empty number does not count as taken, unlike the repeated 8/2024 in the test above.
  ASSERT_TRUE(await(repository_->addMarriage(fullMarriage("m1", "p1", ""))).isSuccess());
  ASSERT_TRUE(await(repository_->addMarriage(fullMarriage("m2", "p1", ""))).isSuccess());
  ASSERT_TRUE(await(repository_->addMarriage(fullMarriage("m3", "p1", ""))).isSuccess());

  EXPECT_TRUE(await(repository_->deleteMarriage("m1")).isSuccess());
  // A deletion sets a flag and keeps the row, locally and on the back end. That is why getMarriage
  // can still return m1 later in this test.
  EXPECT_EQ(localOne("SELECT is_deleted FROM marriages WHERE id = 'm1'"), "1");
  EXPECT_EQ(remoteRow("m1")["is_deleted"], true);
  EXPECT_EQ(remoteRow("m1")["updated_by"], "device-M");

  // The capture starts after the deletion of m1, whose own call to the back end must not be among
  // the lines searched below.
  LogCapture log;
  // Deleting an unknown id counts as success with nothing to do, while reading one further down is
  // a failure. Callers can repeat a deletion without handling an error.
  EXPECT_TRUE(await(repository_->deleteMarriage("nobody")).isSuccess());
  EXPECT_FALSE(log.contains("[MarriageRemoteDebug] deleteMarriage")) << "the back end is not asked";

  EXPECT_TRUE(await(repository_->deleteMultipleMarriages("p1", {"m2", "m3"})).isSuccess());
  EXPECT_EQ(remoteRow("m3")["is_deleted"], true);
  EXPECT_EQ(real_->column("SELECT is_deleted FROM marriages WHERE id IN ('m2', 'm3')"), (QStringList{"1", "1"}));

  const auto missing = await(repository_->getMarriage("nobody"));
  ASSERT_TRUE(missing.isFailure());
  EXPECT_EQ(missing.failure(), DatabaseFailure("Marriage not found"));
  EXPECT_TRUE(await(repository_->getMarriage("m1")).value().isDeleted) << "deleted records are returned too";

  // Their deletions went up as their entries and are marked delivered.
  EXPECT_EQ(real_->column("SELECT is_deleted || is_synced FROM marriages WHERE id IN ('m2', 'm3')"), (QStringList{"11", "11"}));
  EXPECT_EQ(localOne("SELECT count(*) FROM sync_outbox WHERE record_id IN ('m2', 'm3') AND status != 'sent'"), "0");

  // A bulk add of the deleted ones: the import passes over them, and nothing sends or brings them back.
  std::vector<Marriage> again;
  for (const char *id : {"m2", "m3"}) again.push_back(fullMarriage(id, "p1", ""));
  // Success does not mean that the records are live again: skipping both of them is a valid
  // outcome of the import.
  EXPECT_TRUE(await(repository_->addMultipleMarriages(again)).isSuccess());
  // Each "11" is is_deleted and is_synced side by side, so both rows are still deleted and still
  // marked as delivered. A skipped record that lost its synced flag would show as "10".
  EXPECT_EQ(real_->column("SELECT is_deleted || is_synced FROM marriages WHERE id IN ('m2', 'm3')"), (QStringList{"11", "11"}));
  EXPECT_EQ(remoteRow("m2")["is_deleted"], true);

  // A deletion whose read cannot run is a failure, never taken for a record already gone.
  await(real_->db->close());
  // The record m1 exists, but with the database closed nobody can tell. Were the failed read
  // treated like an absent row, this would return success as it did for "nobody". Closing has to
  // stay the last step, as no local query works after it.
  const auto unread = await(repository_->deleteMarriage("m1"));
  ASSERT_TRUE(unread.isFailure());
  EXPECT_TRUE(unread.failure().message().startsWith("Failed to delete marriage: ")) << unread.failure().message().toStdString();
}

TEST_F(MarriageRepositoryBackendTest, ABulkAddSendsWhatItStoredUnderTheIdsItWasStoredUnder) {
  const QString own = uuidFor("own"), matched = uuidFor("matched"), fresh = uuidFor("fresh");
  // This act is stored first, so that the first record of the file below meets its number 3/2024
  // under a different id.
  ASSERT_TRUE(await(repository_->addMarriage(fullMarriage(own, "p1", "3/2024"))).isSuccess());
  Marriage overOwn = fullMarriage(matched, "p1", "3/2024");  // the stored act under another id
  overOwn.notes = QStringLiteral("z pliku");
  const std::vector<Marriage> file{overOwn,
                                   fullMarriage("12", "p1", "4/2024"),  // a spreadsheet's row number: a fresh id
                                   fullMarriage(fresh, "p1", "5/2024")};
  EXPECT_TRUE(await(repository_->addMultipleMarriages(file)).isSuccess());
  // The new id is chosen while storing, so the test finds it by the act number, which the file and
  // the table share.
  const QString twelve = localOne("SELECT id FROM marriages WHERE certificate_number = '4/2024'");
  ASSERT_NE(twelve, "12");
  // What was stored, sent right away: no outbox run has happened.
  for (const QString &id : {own, twelve, fresh}) {
    EXPECT_FALSE(remoteRow(id).is_null()) << id.toStdString();
    EXPECT_EQ(localOne("SELECT is_synced FROM marriages WHERE id = '" + id + "'"), "1") << id.toStdString();
    EXPECT_EQ(localOne("SELECT status FROM sync_outbox WHERE record_id = '" + id + "'"), "sent")
        << "the direct upload delivered it: " << id.toStdString();
  }
  EXPECT_EQ(remoteRow(own)["notes"], "z pliku") << "the file's values over the stored act";
  EXPECT_EQ(remoteRow(twelve)["document_number"], "4/2024");
  EXPECT_TRUE(remoteRow(matched).is_null()) << "the file's own id of a stored act never reaches the back end";
  EXPECT_TRUE(remoteRow("12").is_null());
  // The audit log and the outbox must use the id a record was stored under. An entry under one of
  // these two ids would point to a marriage that does not exist in the table.
  for (const QString &id : {matched, QStringLiteral("12")}) {
    EXPECT_EQ(localOne("SELECT count(*) FROM audit_logs WHERE record_id = '" + id + "'"), "0") << id.toStdString();
    EXPECT_EQ(localOne("SELECT count(*) FROM sync_outbox WHERE record_id = '" + id + "'"), "0") << id.toStdString();
  }
}

TEST_F(MarriageRepositoryBackendTest, WatchKeepsOneLiveSubscriptionAndStoresReceivedRowsAsCopies) {
  // Rows another device wrote to both parishes.
  auto other = member("bartek", "p1");
  backend().grantParish(other.userId, "p2");
  // The other device writes through an API object of its own, so its rows reach the back end
  // without passing this device's repository or local database.
  SupabasePostgrestApi otherApi(other.client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-B"); }, 5000);
  auto row = [](const QString &id, const QString &parish, const QString &number) {
    return MarriageRemoteDatasourceImpl::directRow(fullMarriage(id, parish, number), "device-B");
  };
  // The rows exist before the first watch is asked for, so they have to come in through its fetch
  // and not through the live stream.
  await(otherApi.upsert("marriages", {row(uuidFor("a1"), "p1", "1/A"), row(uuidFor("b1"), "p2", "1/B")}));

  LogCapture log;
  // Both listeners push their lists here, so back() is the latest one received. It is declared
  // before the subscriptions because their callbacks hold a reference to it.
  std::vector<std::vector<Marriage>> seen;
  auto watchA = repository_->watchMarriages("p1");
  auto subA = watchA.listen([&](const Result<std::vector<Marriage>> &r) { seen.push_back(r.value()); });
  // The followed parish is set by the time the call returns, with no event processed in between.
  EXPECT_EQ(MarriageRepositoryImpl::followedParishId(), "p1");
  subA.cancel();
  auto subB = repository_->watchMarriages("p2").listen([&](const Result<std::vector<Marriage>> &r) { seen.push_back(r.value()); });
  auto again = std::make_shared<MarriageRepositoryImpl>(local_, remote_);  // another instance shares the subscription
  auto subB2 = again->watchMarriages("p2").listen([](const Result<std::vector<Marriage>> &) {});
  EXPECT_EQ(MarriageRepositoryImpl::followedParishId(), "p2");
  // Asking for the watch fetches, whether or not anyone listens.
  const auto unheard = repository_->watchMarriages("p2");

  // Row a1 of p1 has to arrive as well, although its listener was cancelled at once and p2 is
  // followed by now: a fetch stores its rows whether or not somebody still listens.
  ASSERT_TRUE(processEventsUntil([&] {
    return localOne("SELECT count(*) FROM marriages WHERE id IN ('" + uuidFor("a1") + "', '" + uuidFor("b1") + "')") == "2";
  }));
  // The watch was asked for four times, once for p1 and three times for p2, and each call fetches,
  // so four fetches have to finish before the lines are counted. A stream is opened only when the
  // parish changes, once for p1 and once for p2, which gives the two below.
  ASSERT_TRUE(processEventsUntil([&] { return log.lines().filter("fetchMarriages: Mapped").size() == 4; }));
  EXPECT_EQ(log.lines().filter("fetchMarriages: Fetching marriages for parish ID").size(), 4);
  EXPECT_EQ(log.lines().filter("watchMarriages: Streaming marriages for parish ID").size(), 2)
      << "the second watch of p2 keeps the subscription";
  // A received row is stored as synced at once, since the back end already holds it and there is
  // nothing to deliver.
  EXPECT_EQ(localOne("SELECT is_synced FROM marriages WHERE id = '" + uuidFor("b1") + "'"), "1");

  // A change on the back end arrives through the live stream: stored, not audited, not queued.
  await(otherApi.upsert("marriages", {row(uuidFor("b2"), "p2", "2/B")}));
  ASSERT_TRUE(processEventsUntil([&] { return localOne("SELECT count(*) FROM marriages WHERE id = '" + uuidFor("b2") + "'") == "1"; }));
  // The listener of p2 gets the whole list again after the change and not just the new row: b1
  // from the fetch and b2 from the stream make two.
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty() && seen.back().size() == 2; }));
  // Nothing was added locally in this test, so the whole tables can be checked: one entry in
  // either would mean that a received row was taken for a local change.
  EXPECT_EQ(real_->count("sync_outbox"), 0);
  EXPECT_EQ(real_->count("audit_logs"), 0);
  // Parish p1 is no longer followed live.
  await(otherApi.upsert("marriages", {row(uuidFor("a2"), "p1", "2/A")}));
  // An upsert to p1 would have had time to arrive if the old subscription were still alive beside
  // the new one.
  quietFor(500);
  EXPECT_EQ(localOne("SELECT count(*) FROM marriages WHERE id = '" + uuidFor("a2") + "'"), "0");
}

TEST_F(MarriageRepositoryBackendTest, DateBannsAndPriestComeBackFromTheBackEndUnderEveryName) {
  Marriage m = fullMarriage("m1", "p1", "6/2024");
  // Midnight in local time is the value most easily damaged on the way. In a zone two hours ahead
  // of UTC, 12 May 00:00 is 11 May 22:00 UTC, so a time read back without its zone would land on
  // the day before.
  const QList<QDateTime> banns{QDateTime(QDate(2024, 5, 5), QTime(0, 0), Qt::LocalTime),
                               QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime)};
  m.bannsPublishedDates = banns;
  EXPECT_TRUE(await(repository_->addMarriage(m)).isSuccess());
  // Prints a time as it stands in its own zone. A value that came back in UTC would show another
  // hour wherever local time differs from UTC, so the checks ask for local times and not just for
  // the same instant.
  const auto wallClock = [](const QDateTime &d) { return d.toString("yyyy-MM-dd HH:mm"); };

  // Both names of the date and of the priest are there, whichever shape wrote the row.
  const Json row = remoteRow("m1");
  ASSERT_FALSE(row.is_null());
  EXPECT_FALSE(row["date_of_marriage"].is_null());
  EXPECT_EQ(row["date_of_marriage"], row["marriage_date"]);
  EXPECT_EQ(row["given_by"], "ks. Piotr Wiśniewski");
  // What a pull stores locally from that row.
  const Json pulled = SyncSchemaMapper::mapRemoteToLocal("marriages", row);
  EXPECT_EQ(pulled["date_of_marriage"], row["marriage_date"]);
  // The list must survive the mapping from remote to local names as well, as losing it would leave
  // a pulled record without its banns.
  EXPECT_EQ(pulled["banns_published_dates"].size(), 2u);

  // Read back directly by the back-end source.
  const auto fetched = await(remote_->fetchMarriages("p1"));
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(wallClock(fetched[0].marriageDate), "2024-06-15 14:30");
  EXPECT_EQ(fetched[0].priestPerforming, QString("ks. Piotr Wiśniewski"));
  ASSERT_TRUE(fetched[0].bannsPublishedDates.has_value());
  ASSERT_EQ(fetched[0].bannsPublishedDates->size(), 2);
  EXPECT_EQ(wallClock(fetched[0].bannsPublishedDates->at(1)), "2024-05-12 00:00");

  // A second device watching the parish stores the same record with its banns.
  RealDatabase second;
  // The second device has a database of its own but shares the remote source. Its watch is the
  // first in this test, so the live subscription of the process stores into the second database
  // and not into the first.
  auto secondLocal = std::make_shared<MarriageLocalDatasourceImpl>(second.db);
  auto secondRepo = std::make_shared<MarriageRepositoryImpl>(secondLocal, remote_);
  auto sub = secondRepo->watchMarriages("p1").listen([](const Result<std::vector<Marriage>> &) {});
  ASSERT_TRUE(processEventsUntil([&] { return second.column("SELECT count(*) FROM marriages").value(0) == "1"; }));
  const auto onSecond = await(secondLocal->getMarriageById("m1"));
  ASSERT_TRUE(onSecond.has_value());
  EXPECT_EQ(wallClock(onSecond->marriageDate), "2024-06-15 14:30");
  EXPECT_EQ(onSecond->priestPerforming, QString("ks. Piotr Wiśniewski"));
  ASSERT_TRUE(onSecond->bannsPublishedDates.has_value());
  EXPECT_EQ(onSecond->bannsPublishedDates->size(), 2);
  sub.cancel();

  // A row written without banns (an older client) leaves the stored dates alone.
  Json older = MarriageRemoteDatasourceImpl::directRow(m, "device-B");
  // The key is removed rather than set to null or to an empty list. An upsert changes just the
  // columns it is sent, so the back end keeps the two dates it has.
  older.erase("banns_published_dates");
  older["notes"] = "z innego urządzenia";
  older["updated_at"] = "2030-01-01T00:00:00.000Z";
  auto other = member("bartek", "p1");
  SupabasePostgrestApi otherApi(other.client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-B"); }, 5000);
  await(otherApi.upsert("marriages", {older}));
  EXPECT_EQ(remoteRow("m1")["banns_published_dates"].size(), 2u) << "the back end keeps its list";
  // The watch above fills the second database, so the row is stored into the first one by hand.
  // Resetting the optional says that the row brings no list; the two local dates must then stay
  // while the new notes replace the old ones.
  await(local_->storeRemoteMarriages({[&] {
    Marriage copy = MarriageModel::fromJson(remoteRow("m1")).toEntity();
    copy.bannsPublishedDates.reset();
    copy.isSynced = true;
    return copy;
  }()}));
  const auto kept = await(local_->getMarriageById("m1"));
  // Both the record and its list are optional, and both are checked before the line below reads
  // through them.
  ASSERT_TRUE(kept && kept->bannsPublishedDates);
  EXPECT_EQ(kept->bannsPublishedDates->size(), 2) << "no list is not an empty list";
  EXPECT_EQ(kept->notes, QString("z innego urządzenia"));
}

TEST_F(MarriageRepositoryBackendTest, AnEntrySavedInTheDialogReachesTheBackEndAndASecondDevice) {
  ScopedTestEnvironmentOverride realDialog{false};
  // Gives the form its parish text and its single priest. The test types neither, so the place of
  // marriage and "ks. Jan Kowalski" in the saved row show that the dialog filled them in from
  // here.
  RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
    registers::RegisterFormContext ctx;
    ctx.parishText = QStringLiteral("Parafia św. Anny, Kraków");
    ctx.priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), true}};
    co_return ctx;
  };
  platform::state::ProviderContainer container(std::vector<platform::state::Override>{
      marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(repository_)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
      currentParishProvider.overrideWithValue(
          std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
      registerFormContextProvider.overrideWithValue(loader),
      recordCollaborationProvider.overrideWithValue(
          std::static_pointer_cast<RecordCollaboration>(std::make_shared<MarriageQuietCollaboration>())),
      testModeProvider.overrideWithValue(false),
  });
  platform::state::ProviderContainer::setGlobal(&container);
  QWidget window;
  window.resize(1280, 860);
  window.show();
  // The coroutine below ends at a time the test does not control, so the result and the end mark
  // are shared, and whichever side finishes last releases them.
  auto result = std::make_shared<std::optional<bool>>();
  auto done = std::make_shared<bool>(false);
  // Just the parish is given and no existing marriage, so the dialog opens for a new entry and
  // proposes a number itself.
  MarriageEditDialog::Input input;
  input.parishId = QStringLiteral("p1");
  // Everything is passed as a parameter and nothing is captured. A coroutine keeps its parameters
  // in its own frame, but captures live in the lambda object, a temporary that is gone once this
  // statement ends, while the coroutine still waits for the dialog.
  platform::state::detach([](QWidget *w, platform::state::ProviderContainer *c, MarriageEditDialog::Input in,
                             std::shared_ptr<std::optional<bool>> out, std::shared_ptr<bool> end) -> QCoro::Task<> {
    auto showing = MarriageEditDialog::show(w, *c, in);
    *out = co_await showing;
    *end = true;
  }(&window, &container, input, result, done));
  MarriageEditDialog *form = nullptr;
  // The dialog appears and loads its data while events are processed. The fields are ready to be
  // read only when isCompleted() holds, and the pointer stays null until the dialog exists.
  ASSERT_TRUE(processEventsUntil([&] {
    form = window.findChild<MarriageEditDialog *>("marriageEditDialog");
    return form && form->isCompleted();
  }));
  // The parish has no marriages yet, so the proposed number is the first of the current year, such
  // as 1/2025 in 2025. The year comes from the platform clock and not from the marriage date typed
  // below.
  EXPECT_EQ(form->controller("certificateNumber")->text(),
            QStringLiteral("1/%1").arg(platform::system::nowUtc().toLocalTime().date().year()));
  // A name is typed as one text and stored in two parts: "Marek Zając" is found below by the last
  // name Zając, and "Zofia Lis" comes back with the first name Zofia.
  form->controller("husbandName")->setText("Marek Zając");
  form->controller("wifeName")->setText("Zofia Lis");
  form->controller("husbandWitness")->setText("Adam Nowicki");
  form->controller("marriageDate")->setText("20.07.2024");
  form->saveButton()->click();
  // The click just starts the save. The mark is set after the dialog has closed and its result has
  // been written, so the result may be read from here on.
  ASSERT_TRUE(processEventsUntil([&] { return *done; }, 10000));
  EXPECT_EQ(*result, std::optional<bool>(true));

  const QString id = localOne("SELECT id FROM marriages WHERE husband_last_name = 'Zając'");
  ASSERT_FALSE(id.isEmpty());
  // The row is waited for rather than read at once, so the check does not depend on the upload
  // having ended by the time the dialog closes.
  ASSERT_TRUE(processEventsUntil([&] { return !remoteRow(id).is_null(); }, 5000));
  const Json row = remoteRow(id);
  EXPECT_EQ(row["groom_witness"], "Adam Nowicki");
  EXPECT_EQ(row["given_by"], "ks. Jan Kowalski");
  EXPECT_EQ(row["place_of_marriage"], "Parafia św. Anny, Kraków");
  EXPECT_EQ(localOne("SELECT is_synced FROM marriages WHERE id = '" + id + "'"), "1");

  // Another device of the parish reads it back whole.
  auto other = member("bartek", "p1");
  auto otherApi = std::make_shared<SupabasePostgrestApi>(
      other.client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-B"); }, 5000);
  // This source has no local database behind it, so what it returns can come only from the back
  // end.
  MarriageRemoteDatasourceImpl otherRemote(otherApi, other.client.get(),
                                           std::make_shared<NamedDeviceId>(QStringLiteral("device-M")));
  const auto seen = await(otherRemote.fetchMarriages("p1"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].wifeFirstName, "Zofia");
  EXPECT_EQ(seen[0].husbandWitnessName, QString("Adam Nowicki"));
  EXPECT_EQ(seen[0].marriageDate.date(), QDate(2024, 7, 20));
  EXPECT_EQ(seen[0].priestPerforming, QString("ks. Jan Kowalski"));
  // The global holds a plain pointer to the container in this function, so it is cleared while the
  // container still exists.
  platform::state::ProviderContainer::setGlobal(nullptr);
}
