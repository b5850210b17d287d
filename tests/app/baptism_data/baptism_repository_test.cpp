// The repository over the real local store and a scripted back end: failure
// kinds and messages, deletions that survive an unreachable back end, the one
// live subscription per process, remote copies stored without audit or
// outbox, and the marking of a directly uploaded bulk addition.

#include <gtest/gtest.h>

#include <QUuid>

#include "support/pushed_rows.h"
#include "baptism_fixtures.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"
#include "local_database_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::StreamController;

namespace {

// A back end whose answers the test sets.
class BaptismScriptedRemote : public BaptismRemoteDatasource {
 public:
  std::vector<Baptism> rows;
  // Makes the fetch, the deletions and the uploads throw, each with the message of its own
  // operation. Watching is not affected: a test puts errors on a stream through its controller.
  bool failing = false;
  int fetches = 0;
  QStringList watched;
  QStringList deleted;
  std::vector<QStringList> uploads;
  // One controller for each parish, created when its key is first used. Tests reach the same
  // controller by the parish id to send rows or errors and to see whether anyone still listens.
  std::map<QString, StreamController<std::vector<Baptism>>> streams;

  QCoro::Task<std::vector<Baptism>> fetchBaptisms(QString) override {
    // Counted before the failure check, so a refused fetch counts too.
    ++fetches;
    // Thrown inside a coroutine, so the exception is kept in the task and comes out where the task
    // is awaited.
    if (failing) throw ServerException("Błąd pobierania chrztów z serwera: offline");
    co_return std::vector<Baptism>(rows);
  }
  platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString parishId) override {
    watched << parishId;
    return streams[parishId].stream();
  }
  QCoro::Task<> deleteBaptism(QString id, qint64) override {
    if (failing) throw ServerException("Błąd usuwania chrztu z serwera: offline");
    deleted << id;
    co_return;
  }
  QCoro::Task<> deleteMultipleBaptisms(QStringList ids, QList<qint64>) override {
    if (failing) throw ServerException("Błąd masowego usuwania chrztów z serwera: offline");
    deleted << ids;
    co_return;
  }
  QCoro::Task<> addMultipleBaptisms(std::vector<Baptism> baptisms) override {
    if (failing) throw ServerException("Błąd synchronizacji chrztów z serwerem: offline");
    QStringList ids;
    for (const auto &b : baptisms) ids << b.id();
    uploads.push_back(ids);
    co_return;
  }
  // The repository's road: deletions and uploads as rows.
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override {
    // The first row decides which message a failing batch gets: one deletion gives the single
    // text, two give the bulk text, anything else the upload text. A batch that succeeds is sorted
    // row by row below.
    const bool deletions = !rows.empty() && pushedDeletion(rows.front());
    if (failing)
      throw ServerException(deletions ? (rows.size() == 1 ? "Błąd usuwania chrztu z serwera: offline"
                                                          : "Błąd masowego usuwania chrztów z serwera: offline")
                                      : "Błąd synchronizacji chrztów z serwerem: offline");
    QStringList ids;
    // The condition picks the list to append to: deletions go to the member that tests read, the
    // others to the local list of this upload.
    for (const auto &r : rows) (pushedDeletion(r) ? deleted : ids) << pushedId(r);
    // A batch made up of deletions adds no entry, so the size of uploads counts the batches that
    // carried records.
    if (!ids.isEmpty()) uploads.push_back(ids);
    co_return UpsertReport{};
  }
};

class BaptismRepositoryTest : public ::testing::Test {
 protected:
  // The live subscription belongs to the process and not to a repository. One left over from an
  // earlier test would still hold p1, and a watch that expects to open its own would find it
  // taken, so it is closed on both sides of each test.
  void SetUp() override { BaptismRepositoryImpl::closeLiveSubscription(); }
  void TearDown() override { BaptismRepositoryImpl::closeLiveSubscription(); }

  // The order of these members matters: the store is built from the database and the repository
  // from the store. They go in reverse order, so the database is closed after its users and the
  // log records until the end.
  LogCapture log;
  LocalDatabase local;
  std::shared_ptr<BaptismLocalDatasourceImpl> store = std::make_shared<BaptismLocalDatasourceImpl>(local.db);
  std::shared_ptr<BaptismScriptedRemote> remote = std::make_shared<BaptismScriptedRemote>();
  std::shared_ptr<BaptismRepositoryImpl> repository = std::make_shared<BaptismRepositoryImpl>(store, remote);

};

// Returns a copy, since the result passed in is usually a temporary that ends with the statement.
template <typename T>
Failure failureOf(const Result<T> &r) {
  EXPECT_TRUE(r.isFailure());
  return r.failure();
}

}  // namespace

TEST_F(BaptismRepositoryTest, FailuresCarryTheKindAndMessageOfEachOperation) {
  AddBaptism add(repository);
  ASSERT_TRUE(await(add.call(baptism(uuid("a"), "p1", "12/2024"))).isSuccess());
  // A single addition stays local and unsynchronised, unlike the bulk addition further down, which
  // is uploaded at once and marked.
  EXPECT_EQ(local.value("SELECT is_synced FROM baptisms"), "0");

  // Another id with the same act number in the same parish: the number makes it a duplicate. The
  // expected text comes from the store's own function, so it is not repeated here.
  const Failure duplicate = failureOf(await(add.call(baptism(uuid("b"), "p1", "12/2024"))));
  EXPECT_TRUE(duplicate.is<UnknownFailure>());
  EXPECT_EQ(duplicate.message(), BaptismLocalDatasourceImpl::duplicateActNumberMessage("12/2024"));

  EXPECT_EQ(failureOf(await(repository->getBaptism(uuid("none")))), ServerFailure("Baptism not found"));
  ASSERT_TRUE(await(repository->deleteBaptism(uuid("a"))).isSuccess());
  // A deleted record can still be read by its id and carries its mark, while an id that was not
  // stored gives a failure.
  const auto deleted = await(repository->getBaptism(uuid("a")));
  ASSERT_TRUE(deleted.isSuccess());
  EXPECT_TRUE(deleted.value().isDeleted());

  AddMultipleBaptismsWithStats importing(repository);
  EXPECT_EQ(await(importing.call({baptism(uuid("c"), "p1", "1/2024")})).value().counts(), (ImportStats{1, 0, 0, 0}));

  // With the database closed, the store calls below fail. The kinds differ by operation: act
  // numbers give a local failure, reading records a server failure, and updating or deleting an
  // unknown one.
  await(local.db->close());
  const Failure numbers = failureOf(await(repository->getAllActNumbers("p1")));
  EXPECT_TRUE(numbers.is<LocalFailure>());
  EXPECT_TRUE(numbers.message().startsWith("Failed to get baptism act numbers: ")) << numbers.message().toStdString();
  EXPECT_TRUE(failureOf(await(repository->getBaptism(uuid("a")))).is<ServerFailure>());
  EXPECT_TRUE(failureOf(await(repository->getBaptisms("p1"))).is<ServerFailure>());
  EXPECT_TRUE(failureOf(await(repository->updateBaptism(baptism(uuid("a"), "p1", "1")))).is<UnknownFailure>());
  EXPECT_TRUE(failureOf(await(repository->deleteBaptism(uuid("a")))).is<UnknownFailure>());
  // The one id is from the deletion that succeeded before the database was closed; a second entry
  // would mean that the back end was told of a deletion that did not happen locally.
  EXPECT_TRUE(remote->deleted == QStringList{uuid("a")}) << "no back-end call after a failed local deletion";
}

TEST_F(BaptismRepositoryTest, DeletionsSucceedWhileTheBackEndIsUnreachable) {
  await(repository->addBaptism(baptism(uuid("a"), "p1", "1")));
  await(repository->addBaptism(baptism(uuid("b"), "p1", "2")));
  // Set after the additions, so both records are in place and only the deletions meet the failing
  // back end.
  remote->failing = true;
  EXPECT_TRUE(await(repository->deleteBaptism(uuid("a"))).isSuccess());
  EXPECT_TRUE(log.contains("[BaptismRepository] Remote delete failed (non-blocking): Błąd usuwania chrztu z serwera: offline"));
  EXPECT_TRUE(await(repository->deleteMultipleBaptisms("p1", {uuid("b")})).isSuccess());
  EXPECT_TRUE(log.contains("[BaptismRepository] Remote bulk delete failed (non-blocking): "));
  EXPECT_EQ(local.count("baptisms", "is_deleted = 1"), 2);
  // One queued deletion for each record, one from the single call and one from the bulk call.
  // Without them the refused deletions would not reach the back end later.
  EXPECT_EQ(local.count("sync_outbox", "payload_json LIKE '%\"_op\":\"delete\"%'"), 2) << "the outbox carries them";

  remote->failing = false;
  // A closed database would turn any local access into a failure, so success here shows that the
  // empty list returns before reaching the store.
  await(local.db->close());
  EXPECT_TRUE(await(repository->deleteMultipleBaptisms("p1", {})).isSuccess()) << "an empty list touches neither store";
  // Still empty because the two earlier calls threw before recording their ids, and the empty list
  // added nothing.
  EXPECT_TRUE(remote->deleted.isEmpty());
}

TEST_F(BaptismRepositoryTest, OneLiveSubscriptionPerProcessReplacedOnlyForAnotherParish) {
  // A second repository over the same store and back end. The two share only what belongs to the
  // process, which is what the test is after.
  auto second = std::make_shared<BaptismRepositoryImpl>(store, remote);
  int lists = 0;
  auto w1 = repository->watchBaptisms("p1").listen([&](const Result<std::vector<Baptism>> &) { ++lists; });
  auto w2 = second->watchBaptisms("p1").listen([&](const Result<std::vector<Baptism>> &) { ++lists; });
  // Both watches list and fetch for themselves, hence two fetches, while the back end was asked
  // for a single stream.
  ASSERT_TRUE(processEventsUntil([&] { return lists >= 2 && remote->fetches == 2; }));
  EXPECT_EQ(remote->watched, QStringList{"p1"});
  EXPECT_EQ(BaptismRepositoryImpl::liveParishId(), "p1");
  EXPECT_TRUE(remote->streams["p1"].hasListeners());

  auto w3 = second->watchBaptisms("p2").listen([](const Result<std::vector<Baptism>> &) {});
  // Checked without letting events run, so the old subscription has to be closed and the new one
  // opened within the call itself.
  EXPECT_EQ(remote->watched, (QStringList{"p1", "p2"}));
  EXPECT_FALSE(remote->streams["p1"].hasListeners()) << "the previous parish's subscription is closed";
  EXPECT_TRUE(remote->streams["p2"].hasListeners());
  ASSERT_TRUE(processEventsUntil([&] { return remote->fetches == 3; })) << "every watch fetches again";
  EXPECT_TRUE(log.contains("[Baptisms] Starting remote real-time stream for parish p2..."));
}

TEST_F(BaptismRepositoryTest, RemoteRowsAreStoredAsSynchronisedCopiesWithoutAuditOrOutbox) {
  remote->rows = {baptism(uuid("r1"), "p1", "1/2024")};
  std::vector<Result<std::vector<Baptism>>> events;
  auto watching = repository->watchBaptisms("p1").listen([&](const Result<std::vector<Baptism>> &r) { events.push_back(r); });
  // The local store starts empty, so an empty list may come first; the wait goes on until the
  // fetched row has been stored and listed.
  ASSERT_TRUE(processEventsUntil([&] { return !events.empty() && events.back().isSuccess() && events.back().value().size() == 1; }));
  EXPECT_TRUE(log.contains("[Baptisms] Initial REST fetch ok: 1 baptisms"));
  EXPECT_TRUE(events.back().value()[0].isSynced());

  // The stream's echo of an own upload: stored, nothing queued.
  remote->streams["p1"].add({baptism(uuid("r1"), "p1", "1/2024").copyWith({.notes = QStringLiteral("zmiana")}),
                             baptism(uuid("r2"), "p1", "2/2024")});
  ASSERT_TRUE(processEventsUntil([&] { return events.back().isSuccess() && events.back().value().size() == 2; }));
  ASSERT_TRUE(processEventsUntil([&] { return log.contains("[Baptisms] Remote real-time sync ok (2) in "); }));
  EXPECT_EQ(local.value("SELECT notes FROM baptisms WHERE id = ?", {uuid("r1")}), "zmiana");
  // A row from the back end must not be queued again, or each device would send back what it has
  // just received.
  EXPECT_EQ(local.count("sync_outbox"), 0);
  EXPECT_EQ(local.count("audit_logs"), 0);

  remote->streams["p1"].addError(std::make_exception_ptr(ServerException("channel closed")));
  // Checked right after the error is added, so the handler has to log it at once. The listener
  // remains, and later rows can still arrive.
  EXPECT_TRUE(log.contains("[Baptisms] Remote stream error: channel closed"));
  EXPECT_TRUE(remote->streams["p1"].hasListeners()) << "the subscription stays";

  // The list is read from the local store and returns both rows, although the fetch started along
  // with it fails; the failure shows only in the log.
  remote->failing = true;
  const auto listed = await(repository->getBaptisms("p1"));
  ASSERT_TRUE(listed.isSuccess());
  EXPECT_EQ(listed.value().size(), 2u);
  ASSERT_TRUE(processEventsUntil([&] { return log.contains("[Baptisms] Initial REST fetch error: Błąd pobierania chrztów z serwera: offline"); }));
}

TEST_F(BaptismRepositoryTest, DirectBulkUploadMarksOnlyTheSynchronisedFlagOfTheSentRecords) {
  await(repository->addBaptism(baptism(uuid("stored"), "p1", "5/2024")));
  // Clears what the first addition left behind, so the outbox and audit entries read below come
  // from the bulk addition alone.
  local.exec("DELETE FROM sync_outbox");
  local.exec("DELETE FROM audit_logs");
  // A new record, one that already claims to be synchronised, and one whose act number is taken by
  // the stored record under another id.
  const std::vector<Baptism> records = {baptism(uuid("n1"), "p1", "1/2024"),
                                        baptism(uuid("n2"), "p1", "2/2024").copyWith({.isSynced = true}),
                                        baptism(uuid("n3"), "p1", "5/2024")};
  ASSERT_TRUE(await(repository->addMultipleBaptisms(records)).isSuccess());

  ASSERT_EQ(remote->uploads.size(), 1u);
  QStringList uploaded;
  uploaded = remote->uploads[0];
  EXPECT_EQ(uploaded, (QStringList{uuid("n1"), uuid("n2"), uuid("stored")}))
      << "a record met by its act number goes up under the id it is stored under";

  // Marking is no local change: no new revision, audit entry or outbox entry.
  EXPECT_EQ(local.value("SELECT is_synced || ',' || revision FROM baptisms WHERE id = ?", {uuid("n1")}), "1,0");
  EXPECT_EQ(local.value("SELECT is_synced || ',' || revision FROM baptisms WHERE id = ?", {uuid("n2")}), "1,0");
  EXPECT_EQ(local.column("SELECT action FROM audit_logs WHERE record_id = ? ORDER BY rowid", {uuid("n1")}),
            (QStringList{"create"}));
  EXPECT_EQ(local.column("SELECT action FROM audit_logs WHERE record_id = ?", {uuid("n2")}), QStringList{"create"});
  EXPECT_EQ(local.count("baptisms", "id = '" + uuid("n3") + "'"), 0);
  // The bulk addition queued a change of the stored record, and the direct upload settles that
  // entry, so it is not waiting to be sent again.
  EXPECT_EQ(local.value("SELECT status FROM sync_outbox WHERE record_id = ?", {uuid("stored")}), "sent");

  // A refused upload does not fail the addition. The record is stored and stays unsynchronised, so
  // it does not pass for one the back end has.
  remote->failing = true;
  ASSERT_TRUE(await(repository->addMultipleBaptisms({baptism(uuid("n4"), "p1", "4/2024")})).isSuccess());
  EXPECT_TRUE(log.contains("[BaptismRepository] Remote sync failed during bulk add: Błąd synchronizacji chrztów z serwerem: offline"));
  EXPECT_EQ(local.value("SELECT is_synced FROM baptisms WHERE id = ?", {uuid("n4")}), "0");
}

TEST_F(BaptismRepositoryTest, AStoreThatIsGoneLetsTheNextWatchOfTheParishSubscribeAfresh) {
  {
    // This store, its repository and the subscription end with the block, while the back end and
    // the database live on, as when the app opens a new scope for the same parish.
    auto previousStore = std::make_shared<BaptismLocalDatasourceImpl>(local.db);
    auto previous = std::make_shared<BaptismRepositoryImpl>(previousStore, remote);
    auto watching = previous->watchBaptisms("p1").listen([](const Result<std::vector<Baptism>> &) {});
  }
  EXPECT_EQ(remote->watched, QStringList{"p1"});
  auto watching = repository->watchBaptisms("p1").listen([](const Result<std::vector<Baptism>> &) {});
  // With the first store alive, a second watch of p1 shared the subscription in the earlier test.
  // Here that store is gone, so the same parish has to be watched anew.
  EXPECT_EQ(remote->watched, (QStringList{"p1", "p1"})) << "a new database scope follows the parish again";

  // Delivered rows reach the store of the new subscription.
  remote->streams["p1"].add({baptism(uuid("r1"), "p1", "1/2024")});
  // The scripted fetch returns no rows in this test, so the stored record can only have come
  // through the stream.
  ASSERT_TRUE(processEventsUntil([&] { return local.count("baptisms") == 1; }));
}
