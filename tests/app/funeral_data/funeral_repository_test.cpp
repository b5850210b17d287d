// The funeral repository over the real local store and a scripted back-end
// data source: the two write roads in and outside the test environment, the
// mapping of errors to failures, and the watch stream with its background
// fetch and the one realtime subscription.

#include <gtest/gtest.h>

#include "support/pushed_rows.h"
#include "support/real_database.h"
#include "core/error/exceptions.h"
#include "core/error/failures.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"
#include "funeral_test_data.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The back end as the repository sees it: every call noted, errors on demand.
class FuneralScriptedRemote : public FuneralRemoteDatasource {
 public:
  // One entry per call, in order, as "verb:argument", such as "fetch:p1"; tests compare the exact
  // text. Writes and fetches both land here, while watches go to watchedParishes, so an empty list
  // proves that neither a write nor a fetch was asked for.
  QStringList calls;
  // Null means that writes succeed. It stays in force until a test replaces it, so one assignment
  // fails all later writes; fetches and watches ignore it.
  std::exception_ptr failWrites;
  std::vector<Funeral> rows;  // what a fetch answers
  // One controller for each watch, at the same index as its parish in watchedParishes. Holding
  // them here keeps a stream open after the repository drops it, so a test can still ask whether
  // anyone listens.
  std::vector<std::shared_ptr<platform::state::StreamController<std::vector<Funeral>>>> streams;
  QStringList watchedParishes;

  QCoro::Task<std::vector<Funeral>> fetchFunerals(QString parishId) override {
    calls << "fetch:" + parishId;
    // The rows are copied out, so that a later fetch answers the same list again.
    co_return std::vector<Funeral>(rows);
  }
  platform::state::Stream<std::vector<Funeral>> watchFunerals(QString parishId) override {
    watchedParishes << parishId;
    auto controller = std::make_shared<platform::state::StreamController<std::vector<Funeral>>>();
    streams.push_back(controller);
    return controller->stream();
  }
  // The call goes through write like the others, so it is noted and fails on the same switch.
  QCoro::Task<> upsertFuneral(Funeral f) override { return write("upsert:" + f.id); }
  QCoro::Task<> deleteFuneral(QString id, QString parishId, qint64) override { return write("delete:" + id + "@" + parishId); }
  QCoro::Task<> addMultipleFunerals(std::vector<Funeral> list) override {
    QStringList ids;
    for (const auto &f : list) ids << f.id;
    // The ids are noted before write can fail, so a refused batch is listed here too.
    batches << ids;
    return write(QStringLiteral("batch:%1").arg(list.size()));
  }
  QList<QStringList> batches;
  QCoro::Task<> deleteMultipleFunerals(QStringList ids, QList<qint64>) override { return write("bulkDelete:" + ids.join(',')); }
  // The repository's road: one row alone as its call, several as a batch.
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override {
    // A list of one gets the text made by pushedCall; an empty list falls through to the other
    // road and would be noted as "batch:0".
    if (rows.size() == 1) {
      co_await write(pushedCall(rows.front()));
      co_return UpsertReport{};
    }
    QStringList ids;
    for (const auto &r : rows) ids << pushedId(r);
    batches << ids;
    // A failure set in failWrites is rethrown by this co_await, so no report is returned for a
    // refused batch.
    co_await write(QStringLiteral("batch:%1").arg(rows.size()));
    co_return UpsertReport{};
  }

 private:
  // The common end of the write calls. The call is noted before the error is raised, so a test can
  // see attempts that failed. Being a coroutine, it keeps the exception in its task, and the
  // caller meets it when awaiting. The check for null is needed, because a null exception_ptr must
  // not be rethrown.
  QCoro::Task<> write(QString call) {
    calls << call;
    if (failWrites) std::rethrow_exception(failWrites);
    co_return;
  }
};

// A local store whose every operation fails with the given error.
class FuneralFailingLocal : public FuneralLocalDatasource {
 public:
  explicit FuneralFailingLocal(std::exception_ptr error) : error_(error) {}
  platform::state::Stream<std::vector<Funeral>> watchFunerals(QString) override {
    // The lambda gets its own copy of the pointer rather than this object, so the stream may
    // outlive the data source.
    auto error = error_;
    return platform::state::Stream<std::vector<Funeral>>(
        [error](auto, platform::state::Stream<std::vector<Funeral>>::ErrorFn onError) {
          // The error is delivered while listen is still running, and an empty subscription is
          // returned afterwards; a listener therefore has it without the event loop.
          onError(error);
          return platform::state::Subscription();
        });
  }
  // These overrides have no co_await or co_return, so they are plain functions: the exception
  // leaves the call itself and no task is ever returned. The repository has to catch errors around
  // the call as well as around the await.
  QCoro::Task<std::optional<Funeral>> getFuneralById(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<std::vector<Funeral>> fetchFuneralsBefore(QString, QDateTime) override { std::rethrow_exception(error_); }
  QCoro::Task<QStringList> getAllActNumbers(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<> addFuneral(Funeral) override { std::rethrow_exception(error_); }
  QCoro::Task<> updateFuneral(Funeral) override { std::rethrow_exception(error_); }
  QCoro::Task<> deleteFuneral(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<QStringList> addMultipleFunerals(std::vector<Funeral>) override { std::rethrow_exception(error_); }
  QCoro::Task<ImportStats> addMultipleFuneralsWithStats(std::vector<Funeral>, bool) override {
    std::rethrow_exception(error_);
  }
  QCoro::Task<QStringList> deleteMultipleFunerals(QString, QStringList) override { std::rethrow_exception(error_); }
  QCoro::Task<> storeRemoteFunerals(std::vector<Funeral>) override { std::rethrow_exception(error_); }
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList) override { std::rethrow_exception(error_); }
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry>, sync::Delivery) override {
    std::rethrow_exception(error_);
  }

 private:
  // Kept as an exception_ptr so that the same error, with its exact type, can be thrown again by
  // call after call.
  std::exception_ptr error_;
};

template <typename E>
std::exception_ptr error(const QString &message) {
  // E is named by the caller, so the stored exception has precisely that type and is matched by a
  // catch for it; the failure mapping under test depends on this.
  return std::make_exception_ptr(E(message));
}

class FuneralRepositoryTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last: the local store below works on its db.
  RealDatabase real;
  std::shared_ptr<FuneralLocalDatasourceImpl> local = std::make_shared<FuneralLocalDatasourceImpl>(real.db);
  std::shared_ptr<FuneralScriptedRemote> remote = std::make_shared<FuneralScriptedRemote>();
  // The repository shares both data sources with the fixture, which lets a test read the table or
  // the noted calls behind its back.
  std::shared_ptr<FuneralRepositoryImpl> repository = std::make_shared<FuneralRepositoryImpl>(local, remote);
  LogCapture logs;

  // The realtime subscription is closed through a static method because it does not belong to one
  // repository: a second instance finds it already open. Left alone, it would carry over from one
  // test into the next.
  void TearDown() override { FuneralRepositoryImpl::closeRealtimeSubscription(); }

  // The same name gives the same id each time, so calling this twice with one name makes two
  // versions of one entry, and two names with one act number make a conflict.
  Funeral entry(const QString &name, const QString &act) { return sampleFuneral(funeralId(name), "p1", act); }
  // Reads through the local data source and not the repository, so the back end is not involved.
  // The result is empty when no row has the id; a deleted entry is still found, with isDeleted
  // set.
  std::optional<Funeral> byId(const QString &name) { return await(local->getFuneralById(funeralId(name))); }
  qint64 revisionOf(const QString &name) const {
    // With no matching row, value(0) is an empty string and the result is 0, the same as for a new
    // entry. A test that expects 0 should also show that the row exists.
    return real.column("SELECT revision FROM funerals WHERE id = ?", {funeralId(name)}).value(0).toLongLong();
  }
  QStringList auditsOf(const QString &name) const {
    // Ordered by rowid so that the actions can be compared as a sequence, such as create and then
    // update.
    return real.column("SELECT action FROM audit_logs WHERE record_id = ? ORDER BY rowid", {funeralId(name)});
  }
  int rowsWhere(const QString &table, const QString &where) const {
    // The condition goes into the SQL as it is written, so text values in it need their own
    // quotes.
    return real.column("SELECT count(*) FROM " + table + " WHERE " + where).value(0).toInt();
  }
  int queuedOf(const QString &name) const {
    // Only entries still queued are counted; 0 may mean delivered or never queued, and the tests
    // tell the two apart by the flag on the entry.
    return real.column("SELECT count(*) FROM sync_outbox WHERE record_id = ? AND status = 'queued'", {funeralId(name)})
        .value(0)
        .toInt();
  }
};

}  // namespace

// No override is set here, so this is the behaviour the other tests start from: local writes
// succeed, the outbox fills, and the back end hears nothing.
TEST_F(FuneralRepositoryTest, InTheTestEnvironmentWritesStayLocal) {
  Funeral f = entry("a", "1/2024");
  f.isSynced = true;  // the repository stores it as not synchronised
  EXPECT_TRUE(await(repository->addFuneral(f)).isSuccess());
  EXPECT_FALSE(byId("a")->isSynced);
  EXPECT_EQ(revisionOf("a"), 0);
  EXPECT_EQ(auditsOf("a"), QStringList{"create"});
  // The entry waits in the outbox even though nothing is sent, so the change is not lost to a
  // later delivery.
  EXPECT_EQ(queuedOf("a"), 1);
  EXPECT_TRUE(await(repository->deleteFuneral(funeralId("a"))).isSuccess());
  // The same entry is deleted a second time, now through the bulk road; an entry already deleted
  // is no error.
  EXPECT_TRUE(await(repository->deleteMultipleFunerals("p1", {funeralId("a")})).isSuccess());
  EXPECT_TRUE(remote->calls.isEmpty());
}

TEST_F(FuneralRepositoryTest, OutsideTheTestEnvironmentTheBackEndFollowsAndOnlyTheFlagIsMarked) {
  // Held in a named variable so that it lasts to the end of the test; an unnamed temporary would
  // be gone before the first write.
  ScopedTestEnvironmentOverride outside(false);
  ASSERT_TRUE(await(repository->addFuneral(entry("a", "1/2024"))).isSuccess());
  EXPECT_EQ(remote->calls, QStringList{"upsert:" + funeralId("a")});
  EXPECT_TRUE(byId("a")->isSynced);
  // Marking is no local change: no new revision or audit entry, and the
  // delivered revision's entry leaves the queue.
  EXPECT_EQ(revisionOf("a"), 0);
  EXPECT_EQ(auditsOf("a"), QStringList{"create"});
  EXPECT_EQ(queuedOf("a"), 0);

  // The same entry is saved again. The local change raises the revision from 0 to 1, and the flag
  // is true once more only because this new revision was sent as well.
  ASSERT_TRUE(await(repository->updateFuneral(entry("a", "1/2024"))).isSuccess());
  EXPECT_EQ(revisionOf("a"), 1);
  EXPECT_TRUE(byId("a")->isSynced);
  EXPECT_EQ(auditsOf("a"), (QStringList{"create", "update"}));

  ASSERT_TRUE(await(repository->deleteFuneral(funeralId("a"))).isSuccess());
  // The caller gave only an id, so the parish in the call comes from the stored entry. Only the
  // last call is compared, since the two earlier writes are in the list too.
  EXPECT_EQ(remote->calls.last(), "delete:" + funeralId("a") + "@p1");
}

TEST_F(FuneralRepositoryTest, AFailedBackEndWriteLeavesTheEntrySavedLocally) {
  ScopedTestEnvironmentOverride outside(false);
  // The failure is set before the first write, so this entry has never reached the back end.
  remote->failWrites = error<AppError>("connection refused");
  // The local write decides: the entry is saved, unsent, its outbox entry pending.
  ASSERT_TRUE(await(repository->addFuneral(entry("a", "1/2024"))).isSuccess());
  EXPECT_FALSE(byId("a")->isSynced);
  EXPECT_EQ(queuedOf("a"), 1);
  EXPECT_TRUE(logs.contains("[Funerals] Entry saved locally; the back end did not take it: connection refused"));
  // A retry of the same entry (the dialog keeps its id) is no duplicate.
  ASSERT_TRUE(await(repository->addFuneral(entry("a", "1/2024"))).isSuccess());
  EXPECT_EQ(rowsWhere("funerals", "funeral_act_number = '1/2024'"), 1);

  // A different error type from here on. Deletions also succeed locally whatever the back end
  // answers, and the log prints this type by its name where AppError printed its message.
  remote->failWrites = error<ServerException>("nie dotarło");
  ASSERT_TRUE(await(repository->deleteFuneral(funeralId("a"))).isSuccess());
  // Deletion keeps the row and marks it, which is why byId still finds it.
  EXPECT_TRUE(byId("a")->isDeleted);
  ASSERT_TRUE(await(repository->deleteMultipleFunerals("p1", {funeralId("a")})).isSuccess());
  EXPECT_TRUE(logs.contains("[FuneralRepository] Remote bulk delete failed (non-blocking): Instance of 'ServerException'"));

  // An entry already gone is deleted already; with no parish to name, the back end is not asked.
  const int before = remote->calls.size();
  EXPECT_TRUE(await(repository->deleteFuneral(funeralId("nobody"))).isSuccess());
  EXPECT_EQ(remote->calls.size(), before);
}

// Two halves: a real duplicate refused by the real store, then each kind of error thrown by a
// store that always fails, compared with the failure the repository makes of it.
TEST_F(FuneralRepositoryTest, LocalErrorsBecomeFailures) {
  ASSERT_TRUE(await(repository->addFuneral(entry("a", "1/2024"))).isSuccess());
  // A new id with an act number already used in parish p1. A retry under the same id would be
  // accepted, so the id decides between a retry and a duplicate.
  const auto duplicate = await(repository->addFuneral(entry("b", "1/2024")));
  EXPECT_EQ(duplicate.failure(),
            DatabaseFailure("Numer aktu zgonu / pogrzebu \"1/2024\" już istnieje w tej kartotece parafialnej. Każdy "
                            "numer aktu w parafii musi być unikalny."));

  // Writes keep the kind of error: cache errors become database failures, server errors become
  // server failures, and a plain AppError becomes an unknown one, each with its bare message.
  // Reads turn all three into a database failure with a fixed prefix, so "serwer" is a
  // ServerFailure for a write but only "Instance of 'ServerException'" inside the text for a read.
  const struct {
    std::exception_ptr error;
    Failure write, read, numbers;
  } cases[] = {
      {error<CacheException>("dysk pełny"), DatabaseFailure("dysk pełny"),
       DatabaseFailure("Failed to get funeral: Instance of 'CacheException'"),
       DatabaseFailure("Failed to get funeral act numbers: Instance of 'CacheException'")},
      {error<ServerException>("serwer"), ServerFailure("serwer"),
       DatabaseFailure("Failed to get funeral: Instance of 'ServerException'"),
       DatabaseFailure("Failed to get funeral act numbers: Instance of 'ServerException'")},
      {error<AppError>("zamknięta baza"), UnknownFailure("zamknięta baza"),
       DatabaseFailure("Failed to get funeral: zamknięta baza"),
       DatabaseFailure("Failed to get funeral act numbers: zamknięta baza")},
  };
  for (const auto &c : cases) {
    // The three rounds run the same lines, so the message of the expected failure is added to the
    // output to tell which round failed.
    SCOPED_TRACE(c.write.message().toStdString());
    // A new repository for each error. It fails at the local step, so the shared remote plays no
    // part in the results.
    FuneralRepositoryImpl failing(std::make_shared<FuneralFailingLocal>(c.error), remote);
    EXPECT_EQ(await(failing.updateFuneral(entry("a", ""))).failure(), c.write);
    EXPECT_EQ(await(failing.addMultipleFunerals({entry("a", "")})).failure(), c.write);
    EXPECT_EQ(await(failing.addMultipleFuneralsWithStats({entry("a", "")}, false)).failure(), c.write);
    EXPECT_EQ(await(failing.deleteMultipleFunerals("p1", {"x"})).failure(), c.write);
    // A deletion whose read of the entry fails is no deletion of an entry already gone.
    EXPECT_EQ(await(failing.deleteFuneral("x")).failure(), c.write);
    EXPECT_EQ(await(failing.getFuneral("x")).failure(), c.read);
    // The act numbers are a read as well, but with a prefix of their own, hence the third column.
    EXPECT_EQ(await(failing.getAllActNumbers("p1")).failure(), c.numbers);
  }
}

// Prepares one deleted and one live entry, imports once in the test environment and once outside
// it, and checks that the ids sent are those in the table and not those in the file.
TEST_F(FuneralRepositoryTest, BulkAddSendsAndMarksWhatItStoredUnderTheIdsItWasStoredUnder) {
  ASSERT_TRUE(await(repository->addFuneral(entry("gone", "1/2024"))).isSuccess());
  ASSERT_TRUE(await(repository->deleteFuneral(funeralId("gone"))).isSuccess());
  ASSERT_TRUE(await(repository->addFuneral(entry("stored", "5/2024"))).isSuccess());

  AddMultipleFunerals addMany(repository);
  // The deleted entry is in the import with its old id and number, and the import must not bring
  // it back. "new" is created here at revision 0, which the later check of its revision builds on.
  ASSERT_TRUE(await(addMany.call({entry("gone", "1/2024"), entry("new", "2/2024")})).isSuccess());
  EXPECT_TRUE(byId("gone")->isDeleted);
  EXPECT_FALSE(byId("new")->isSynced);
  EXPECT_TRUE(remote->calls.isEmpty());

  // Set only now, so that the entries above are stored but unsent when the second import starts.
  ScopedTestEnvironmentOverride outside(false);
  // An id that is not a UUID is not kept: the entry is stored under a generated one.
  Funeral notUuid = sampleFuneral(QStringLiteral("row-7"), "p1", "7/2024");
  Funeral sameNumber = entry("file-copy", "5/2024");  // stored under the id of "stored"
  // Taken just before the second import, so that the difference afterwards counts that import
  // alone.
  const int audited = real.count("audit_logs");
  ASSERT_TRUE(await(addMany.call({entry("gone", "1/2024"), entry("new", "2/2024"), notUuid, sameNumber})).isSuccess());
  ASSERT_EQ(remote->batches.size(), 1);
  // The generated id cannot be known beforehand, so it is looked up by the act number, which is
  // unique in the parish.
  const QString freshId = real.column("SELECT id FROM funerals WHERE funeral_act_number = '7/2024'").value(0);
  // Four entries went in and three were sent, in the order of the file: "gone" is left out,
  // "row-7" goes under its fresh id, and "file-copy" under the id of "stored", whose number 5/2024
  // it shares.
  EXPECT_EQ(remote->batches[0], (QStringList{funeralId("new"), freshId, funeralId("stored")}))
      << "what was stored, under the ids it was stored under";
  // Neither the file's ids that are not stored nor deleted entries are marked, audited or queued.
  EXPECT_TRUE(byId("gone")->isDeleted);
  EXPECT_FALSE(byId("gone")->isSynced);
  EXPECT_TRUE(byId("new")->isSynced);
  EXPECT_EQ(revisionOf("new"), 1) << "the second import overwrote it; marking adds no revision";
  // The row must be absent under the file's id and present, marked as sent, under the fresh one;
  // the next check finds it by its number for that reason.
  EXPECT_EQ(rowsWhere("funerals", "id = 'row-7'"), 0);
  EXPECT_EQ(rowsWhere("funerals", "funeral_act_number = '7/2024' AND is_synced = 1"), 1);
  EXPECT_FALSE(byId("file-copy"));
  EXPECT_TRUE(byId("stored")->isSynced) << "the act the file met went up with it";
  // A mark made by the file's ids instead of the stored ones would show up here, as audit or
  // outbox entries for records that do not exist.
  for (const QString &absent : {QStringLiteral("row-7"), funeralId("file-copy")}) {
    EXPECT_EQ(rowsWhere("audit_logs", "record_id = '" + absent + "'"), 0);
    EXPECT_EQ(rowsWhere("sync_outbox", "record_id = '" + absent + "'"), 0);
  }
  // The three are the fresh row for 7/2024 and the overwritten "new" and "stored". The skipped
  // "gone" adds none, and neither does marking the three as sent.
  EXPECT_EQ(real.count("audit_logs"), audited + 3) << "the import's own: one new row, two overwritten";

  // The import with counts never calls the back end.
  AddMultipleFuneralsWithStats withStats(repository);
  // "new" is in the table already and "third" is not, so the two entries fall under different
  // counts and the four numbers add up to 2.
  const auto stats = await(withStats.call({entry("new", "2/2024"), entry("third", "3/2024")}));
  EXPECT_EQ(stats.value().counts(), (ImportStats{1, 0, 0, 1}));
  // Still the single batch from before, although the override is in force: this import leaves
  // sending out.
  EXPECT_EQ(remote->calls.size(), 1);
  EXPECT_FALSE(byId("third")->isSynced);
}

TEST_F(FuneralRepositoryTest, WatchShowsTheLocalTableAndItsErrors) {
  ASSERT_TRUE(await(repository->addFuneral(entry("a", "1/2024"))).isSuccess());
  std::vector<Result<std::vector<Funeral>>> seen;
  // The listener writes into seen by reference, so seen is declared before the subscription and
  // outlives it.
  auto sub = repository->watchFunerals("p1").listen([&](const auto &r) { seen.push_back(r); });
  // The first list arrives through the event loop and not during listen, so it has to be waited
  // for.
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty(); }));
  ASSERT_EQ(seen.back().value().size(), 1u);
  ASSERT_TRUE(await(repository->addFuneral(entry("b", "2/2024"))).isSuccess());
  // The last result is the one examined, as the stream may give the same state more than once; the
  // new row must appear without a second listen.
  ASSERT_TRUE(processEventsUntil([&] { return seen.back().value().size() == 2u; }));
  EXPECT_TRUE(logs.contains("FuneralRepositoryImpl.watchFunerals called for parishId: p1"));
  EXPECT_TRUE(logs.contains("Watching 2 funerals from local for parishId: p1"));
  EXPECT_TRUE(remote->calls.isEmpty());  // no fetch in the test environment
  // Ends the first watch before the failing one starts, so that nothing more is added to seen.
  sub.cancel();

  FuneralRepositoryImpl failing(std::make_shared<FuneralFailingLocal>(error<AppError>("no such table: funerals")),
                                remote);
  std::vector<Result<std::vector<Funeral>>> failures;
  auto failed = failing.watchFunerals("p1").listen([&](const auto &r) { failures.push_back(r); });
  // No event loop is needed here: the failing store reports its error during listen, and the
  // repository passes it on at once as a result holding a failure, not as a stream error.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].failure(), UnknownFailure("no such table: funerals"));
  EXPECT_TRUE(logs.contains("Error watching local funerals: no such table: funerals"));
}

// Follows one subscription through its life: the first fetch, a second watcher, realtime lists, a
// stream error, a change of parish and a cancelled watch.
TEST_F(FuneralRepositoryTest, WatchFetchesAndFollowsTheBackEndWithOneSubscription) {
  ScopedTestEnvironmentOverride outside(false);
  Funeral fromServer = entry("server", "9/2024");
  fromServer.isSynced = false;  // stored as synchronised whatever the row says
  // Set before the watch, since listening is what starts the fetch.
  remote->rows = {fromServer};

  std::vector<Result<std::vector<Funeral>>> seen;
  auto first = repository->watchFunerals("p1").listen([&](const auto &r) { seen.push_back(r); });
  // The fetch runs behind the watch, so the row is polled for; the log line comes after it and
  // gets a wait of its own.
  ASSERT_TRUE(processEventsUntil([&] { return byId("server").has_value(); }));
  ASSERT_TRUE(processEventsUntil([&] { return logs.contains("[Funerals] Initial REST fetch ok: 1 funerals"); }));
  EXPECT_TRUE(byId("server")->isSynced);
  // Rows that came from the back end are not local changes, so they must not be queued to go back
  // there.
  EXPECT_EQ(queuedOf("server"), 0);
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty() && seen.back().value().size() == 1u; }));

  // A second watch of the parish, even through another repository, opens no new subscription.
  FuneralRepositoryImpl another(local, remote);
  // This repository has the same local store as the first. That matters: a watch over a new store,
  // after the old one is gone, does subscribe again.
  auto second = another.watchFunerals("p1").listen([](const auto &) {});
  EXPECT_EQ(remote->watchedParishes, QStringList{"p1"});

  // Realtime lists are stored too.
  Funeral live = entry("live", "10/2024");
  // The list repeats the entry already fetched, so storing it must cope with known rows; both are
  // counted, which gives the 2 in the log line.
  remote->streams[0]->add({fromServer, live});
  ASSERT_TRUE(processEventsUntil([&] { return byId("live").has_value(); }));
  // Only the part up to "in " is matched, because the time that follows differs from run to run.
  ASSERT_TRUE(processEventsUntil([&] { return logs.contains("[Funerals] Remote real-time sync ok (2) in "); }));
  // An error on the realtime stream is logged and does not end the subscription; no wait is
  // needed, as it is handled while it is being added.
  remote->streams[0]->addError(std::make_exception_ptr(AppError("kanał zerwany")));
  EXPECT_TRUE(logs.contains("[Funerals] Remote stream error: kanał zerwany"));

  // Another parish replaces the subscription; the first stream is left.
  auto third = repository->watchFunerals("p2").listen([](const auto &) {});
  EXPECT_EQ(remote->watchedParishes, (QStringList{"p1", "p2"}));
  EXPECT_FALSE(remote->streams[0]->hasListeners());
  EXPECT_TRUE(remote->streams[1]->hasListeners());
  EXPECT_TRUE(logs.contains("[Funerals] Starting remote real-time stream for parish p2..."));

  // Cancelling a watch ends only its local forwarding.
  third.cancel();
  EXPECT_TRUE(remote->streams[1]->hasListeners());
}

// The subscription outlives the repository that opened it, so it must not own that repository's
// store, and must notice when the store is gone.
TEST_F(FuneralRepositoryTest, TheStoreOfAClosedScopeIsNotKeptByTheRealtimeSubscription) {
  ScopedTestEnvironmentOverride outside(false);
  // A weak pointer, so that the test itself does not keep the store alive and expired() tells
  // whether anyone else does.
  std::weak_ptr<FuneralLocalDatasourceImpl> gone;
  {
    auto oldScope = std::make_shared<FuneralLocalDatasourceImpl>(real.db);
    gone = oldScope;
    FuneralRepositoryImpl old(oldScope, remote);
    auto watch = old.watchFunerals("p1").listen([](const auto &) {});
    // The fetch is allowed to finish inside the block, so that the store is not released while it
    // is still being filled.
    ASSERT_TRUE(processEventsUntil([&] { return logs.contains("[Funerals] Initial REST fetch ok"); }));
  }
  // Events are processed while waiting, so references held by work still in the loop can go as
  // well.
  ASSERT_TRUE(processEventsUntil([&] { return gone.expired(); }));
  // The parish is the same as before, so comparing parishes alone would take it as already
  // followed and leave the new store without realtime rows.
  auto watch = repository->watchFunerals("p1").listen([](const auto &) {});
  EXPECT_EQ(remote->watchedParishes, (QStringList{"p1", "p1"})) << "the same parish in a new scope subscribes again";
  EXPECT_FALSE(remote->streams[0]->hasListeners());
  EXPECT_TRUE(remote->streams[1]->hasListeners());
}
