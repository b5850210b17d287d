// The repository over the real local store and a scripted back-end source:
// the write-through road and its marks, failure mapping, the background
// fetch and the one realtime stream of the process.

#include <gtest/gtest.h>

#include <map>

#include "support/pushed_rows.h"
#include "confirmation_fixture.h"
#include "core/error/exceptions.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::processEventsUntil;
using sarvel::test::sampleConfirmation;
using Entries = std::vector<Confirmation>;

namespace {

// Stands in for the back end: it notes the ids and parishes it is called with and answers from
// fields that a test sets beforehand. Nothing in it checks rules such as unique numbers, so a
// refusal seen in these tests comes from the local side or from failWrites.
class ConfirmationScriptedRemote : public ConfirmationRemoteDatasource {
 public:
  // Makes the writing operations throw; fetches and streams go on working.
  bool failWrites = false;
  // Ids reported as not stored although the request as a whole succeeds, which is how a partial
  // delivery looks.
  QStringList undelivered;
  Entries fetched;
  // Each list keeps the order of the calls and holds repeated ones too, so a test can see a second
  // fetch of the same parish.
  QStringList fetches, streams, sent, deleted;
  // One controller per parish, made at its first use by operator[]. A std::map does not move its
  // elements, so the stream of p1 stays valid when p2 is added.
  std::map<QString, platform::state::StreamController<Entries>> controllers;

  QCoro::Task<Entries> fetchConfirmations(QString parishId) override {
    fetches << parishId;
    // Returns a copy, so the scripted answer can be fetched again.
    co_return Entries(fetched);
  }
  platform::state::Stream<Entries> watchConfirmations(QString parishId) override {
    streams << parishId;
    return controllers[parishId].stream();
  }
  QCoro::Task<> addConfirmation(Confirmation entry) override {
    auto up = upsertConfirmation(entry);
    co_await up;
  }
  QCoro::Task<> upsertConfirmation(Confirmation entry) override {
    // Thrown before the id is noted, so sent names only the entries that were taken.
    if (failWrites) throw ServerException("offline");
    sent << entry.id;
    co_return;
  }
  QCoro::Task<> deleteConfirmation(QString id, qint64) override {
    if (failWrites) throw ServerException("offline");
    deleted << id;
    co_return;
  }
  QCoro::Task<QStringList> addMultipleConfirmations(Entries entries) override {
    if (failWrites) throw ServerException("offline");
    for (const auto &e : entries) sent << e.id;
    co_return QStringList(undelivered);
  }
  QCoro::Task<> deleteMultipleConfirmations(QStringList ids, QList<qint64>) override {
    if (failWrites) throw ServerException("offline");
    deleted << ids;
    co_return;
  }
  // The repository's road: the rows the outbox push would send.
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override {
    if (failWrites) throw ServerException("offline");
    UpsertReport report;
    for (const auto &r : rows) {
      (test::pushedDeletion(r) ? deleted : sent) << test::pushedId(r);
      // An undelivered row is listed in sent as well: it was sent, but the report says that it was
      // not stored, so it must not be marked.
      if (undelivered.contains(test::pushedId(r))) report.failedRowIds << test::pushedId(r);
    }
    co_return report;
  }
};

// Joins the real local store to the scripted remote, so the effect of a repository call can be
// read both from the tables and from the notes of the remote.
class ConfirmationRepositoryTest : public test::LocalStoreTest {
 protected:
  void SetUp() override {
    LocalStoreTest::SetUp();
    // The realtime stream belongs to the process and not to a repository, so one left by an
    // earlier test would change what the next watch does.
    ConfirmationRepositoryImpl::closeRealtimeStream();
    remote_ = std::make_shared<ConfirmationScriptedRemote>();
    repository_ = std::make_shared<ConfirmationRepositoryImpl>(store_, remote_);
  }
  void TearDown() override {
    // Closed before the base class takes the store down, because an event on the stream leads to a
    // write into that store.
    ConfirmationRepositoryImpl::closeRealtimeStream();
    repository_.reset();
    LocalStoreTest::TearDown();
  }
  qint64 revisionOf(const QString &id) {
    return count(QStringLiteral("SELECT revision FROM confirmations WHERE id = ?"), {id});
  }
  // The actions in the order they were audited; marks and failed adds leave none, so the list
  // shows exactly the changes that were recorded.
  QStringList actions() {
    QStringList out;
    for (const auto &a : audits()) out << a[0];
    return out;
  }

  std::shared_ptr<ConfirmationScriptedRemote> remote_;
  std::shared_ptr<ConfirmationRepositoryImpl> repository_;
};

}  // namespace

TEST_F(ConfirmationRepositoryTest, InTheTestEnvironmentNothingReachesTheBackEnd) {
  // The tests below rest on this default: without an override the repository keeps the back end
  // out.
  ASSERT_TRUE(isTestEnvironment());
  // The entry claims to be synchronised, but the store clears the flag, and no delivery follows
  // that could set it again.
  ASSERT_TRUE(await(repository_->addConfirmation(sampleConfirmation("c1").copyWith({.isSynced = true}))).isSuccess());
  ASSERT_TRUE(await(repository_->updateConfirmation(sampleConfirmation("c1"))).isSuccess());
  ASSERT_TRUE(await(repository_->deleteConfirmation("c1")).isSuccess());
  EXPECT_TRUE(remote_->sent.isEmpty());
  EXPECT_TRUE(remote_->deleted.isEmpty());
  EXPECT_FALSE(await(store_->getConfirmationById("c1"))->isSynced);

  // The optional tells "nothing has arrived yet" from "an empty list has arrived", which matters
  // because an empty list is expected.
  std::optional<Result<Entries>> seen;
  auto subscription = repository_->watchConfirmations("p1").listen([&](const Result<Entries> &r) { seen = r; });
  ASSERT_TRUE(processEventsUntil([&] { return seen.has_value(); }));
  // c1 was deleted above, so the watched list is empty but still a success.
  EXPECT_TRUE(seen->value().empty());
  // Watching reads the local store only; neither the background fetch nor the stream was started.
  EXPECT_TRUE(remote_->fetches.isEmpty());
  EXPECT_TRUE(remote_->streams.isEmpty());
}

TEST_F(ConfirmationRepositoryTest, WriteThroughMarksSynchronisedOnlyWhenTheBackEndTookIt) {
  // Holds until the end of the test and lets the repository behave as it does in the running
  // application.
  ScopedTestEnvironmentOverride outside(false);
  test::LogCapture log;

  remote_->failWrites = true;
  // The back end refuses, yet the call succeeds, because the local write counts. The entry stays
  // unsynchronised and remains in the outbox for a later push.
  ASSERT_TRUE(await(repository_->addConfirmation(sampleConfirmation("c1", "1/2024"))).isSuccess());
  EXPECT_FALSE(await(store_->getConfirmationById("c1"))->isSynced);
  EXPECT_EQ(revisionOf("c1"), 0);
  EXPECT_EQ(actions(), QStringList{"create"});
  EXPECT_TRUE(log.contains("[Confirmations] Błąd synchronizacji dodawania z serwerem: "));

  remote_->failWrites = false;
  ASSERT_TRUE(await(repository_->addConfirmation(sampleConfirmation("c2", "2/2024"))).isSuccess());
  // Marking is no change: no new revision or audit entry; the entry of the
  // delivered revision is marked sent, so the outbox never sends it again.
  EXPECT_TRUE(await(store_->getConfirmationById("c2"))->isSynced);
  // Delivery sets is_synced without raising the revision. A higher one would make the row look
  // changed again and call for another delivery.
  EXPECT_EQ(revisionOf("c2"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM sync_outbox WHERE record_id = 'c2' AND status = 'queued'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM sync_outbox WHERE record_id = 'c2' AND status = 'sent'"), 1);
  ASSERT_TRUE(await(repository_->updateConfirmation(sampleConfirmation("c2", "2/2024"))).isSuccess());
  // The update alone accounts for the step from 0 to 1; the two marks around it added nothing.
  EXPECT_EQ(revisionOf("c2"), 1);
  EXPECT_TRUE(await(store_->getConfirmationById("c2"))->isSynced);
  EXPECT_EQ(actions(), (QStringList{"create", "create", "update"}));

  // A deletion goes up as its outbox entry and is marked as any push marks it.
  ASSERT_TRUE(await(repository_->deleteConfirmation("c2")).isSuccess());
  // The deletion reaches the remote through upsertRows, as a row marked as deleted, and is sorted
  // into this list there.
  EXPECT_EQ(remote_->deleted, QStringList{"c2"});
  EXPECT_TRUE(await(store_->getConfirmationById("c2"))->isSynced);
  // No entry is left to be tried again, neither a waiting one nor one that failed.
  EXPECT_EQ(count("SELECT count(*) FROM sync_outbox WHERE record_id = 'c2' AND status IN ('queued', 'error')"), 0);

  remote_->failWrites = true;
  // As with the add, a failed delivery is logged and the bulk deletion still counts as done.
  ASSERT_TRUE(await(repository_->deleteMultipleConfirmations("p1", {"c1"})).isSuccess());
  EXPECT_TRUE(log.contains("[Confirmations] Remote bulk delete failed (non-blocking): "));
}

TEST_F(ConfirmationRepositoryTest, DuplicateNumberFailsAndWritesNothing) {
  ScopedTestEnvironmentOverride outside(false);
  ASSERT_TRUE(await(repository_->addConfirmation(sampleConfirmation("c1"))).isSuccess());
  // Clears the note of c1, so that the empty list at the end speaks for c2 alone.
  remote_->sent.clear();
  const auto result = await(repository_->addConfirmation(sampleConfirmation("c2")));
  ASSERT_TRUE(result.isFailure());
  // The local store raises a CacheException, which the repository turns into a DatabaseFailure
  // with the message unchanged, ready to be shown.
  EXPECT_TRUE(result.failure().is<DatabaseFailure>());
  EXPECT_TRUE(result.failure().message().startsWith("Numer świadectwa bierzmowania \"12/2024\" już istnieje"));
  EXPECT_FALSE(await(store_->getConfirmationById("c2")));
  // The local write comes first and its failure ends the call, so a refused entry never reaches
  // the back end.
  EXPECT_TRUE(remote_->sent.isEmpty());
}

TEST_F(ConfirmationRepositoryTest, ReadsAndBulkOperations) {
  ScopedTestEnvironmentOverride outside(false);
  // Written through the store and not the repository, so the remote has noted nothing and the
  // checks on its lists start from empty.
  await(store_->addConfirmation(sampleConfirmation("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60", "1/2024")));
  await(store_->deleteConfirmation("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60"));

  // The single read returns deleted entries too; a caller has to look at isDeleted itself.
  EXPECT_TRUE(await(repository_->getConfirmation("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60")).value().isDeleted);
  // The store reports a missing row as an empty optional, and the repository makes a failure of
  // it.
  EXPECT_EQ(await(repository_->getConfirmation("ghost")).failure(), DatabaseFailure("Confirmation not found"));
  EXPECT_TRUE(await(repository_->deleteMultipleConfirmations("p1", {})).isSuccess());
  EXPECT_TRUE(remote_->deleted.isEmpty());

  // The import passes over the deleted entry, which is neither sent nor brought back by the mark, while an
  // entry the back end did not store whole stays unmarked.
  const Entries batch{sampleConfirmation("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60", "1/2024"),
                      sampleConfirmation("9a14e45f-ceea-467f-a0e6-1b2c3d4e5f61", "2/2024")};
  // The remote will take the second entry but report it as not stored.
  remote_->undelivered = {"9a14e45f-ceea-467f-a0e6-1b2c3d4e5f61"};
  AddMultipleConfirmations add(repository_);
  ASSERT_TRUE(await(add.call(batch)).isSuccess());
  const auto passed = await(store_->getConfirmationById("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60"));
  EXPECT_TRUE(passed->isDeleted);
  EXPECT_FALSE(passed->isSynced);
  // Of the two entries one was sent: the deleted one was passed over locally and so is not among
  // the rows to deliver.
  EXPECT_EQ(remote_->sent, QStringList{"9a14e45f-ceea-467f-a0e6-1b2c3d4e5f61"});
  // It was sent, but its id came back in the report, so the mark is withheld and the entry can be
  // delivered later.
  EXPECT_FALSE(await(store_->getConfirmationById("9a14e45f-ceea-467f-a0e6-1b2c3d4e5f61"))->isSynced);

  // An entry the import stored under a fresh id (its own was no UUID) is not marked under the old one.
  remote_->undelivered.clear();
  // "legacy-7" is no UUID, so the row gets a new id. Marking the entry under the id the caller
  // passed would touch a record that does not exist.
  ASSERT_TRUE(await(add.call({sampleConfirmation("legacy-7", "")})).isSuccess());
  EXPECT_FALSE(await(store_->getConfirmationById("legacy-7")));
  // Neither the outbox nor the audit may mention the old id, as no row could be found for it.
  EXPECT_EQ(count("SELECT count(*) FROM sync_outbox WHERE record_id = 'legacy-7'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM audit_logs WHERE record_id = 'legacy-7'"), 0);

  AddMultipleConfirmationsWithStats withStats(repository_);
  remote_->sent.clear();
  const auto stats = await(withStats.call({sampleConfirmation("aa14e45f-ceea-467f-a0e6-1b2c3d4e5f62", "3/2024")}));
  // One entry in the first count and none in the others, for a batch of one new entry.
  EXPECT_EQ(stats.value().counts(), (ImportStats{1, 0, 0, 0}));
  // Called this way, the import with statistics sends nothing itself.
  EXPECT_TRUE(remote_->sent.isEmpty());

  QStringList numbers = await(repository_->getAllActNumbers("p1")).value();
  numbers.sort();
  // The empty text is the number of the entry imported as "legacy-7"; 1/2024 is missing because
  // its entry is deleted.
  EXPECT_EQ(numbers, (QStringList{"", "2/2024", "3/2024"}));
  // Closing the database is the simplest way to make the next read fail, so it has to stay the
  // last step.
  await(database_->close());
  const auto failed = await(repository_->getAllActNumbers("p1"));
  ASSERT_TRUE(failed.isFailure());
  EXPECT_TRUE(failed.failure().message().startsWith("Failed to get confirmation act numbers: "));
}

TEST_F(ConfirmationRepositoryTest, OneRealtimeStreamPerProcessFollowsTheWatchedParish) {
  ScopedTestEnvironmentOverride outside(false);
  test::LogCapture log;
  // Marked as not synchronised on purpose: storing a fetched row has to set the flag, since the
  // back end evidently has it.
  remote_->fetched = {sampleConfirmation("f1", "1/2024").copyWith({.isSynced = false})};

  std::optional<Result<Entries>> last;
  auto first = repository_->watchConfirmations("p1").listen([&](const Result<Entries> &r) { last = r; });
  ASSERT_TRUE(processEventsUntil([&] { return log.contains("[Confirmations] Initial REST fetch ok: 1 confirmations"); }));
  // The fetched row reaches the watcher by way of the local store: the fetch writes it and the
  // watch then emits the new list.
  ASSERT_TRUE(processEventsUntil([&] { return last && last->isSuccess() && last->value().size() == 1; }));
  EXPECT_TRUE(last->value()[0].isSynced);
  EXPECT_EQ(remote_->streams, QStringList{"p1"});
  EXPECT_TRUE(log.contains("[Confirmations] Starting remote real-time stream for parish p1..."));

  // Cancelling the watch keeps the stream; watching the same parish only fetches again.
  first.cancel();
  // The stream goes on filling the local store although nobody watches, so a screen opened again
  // finds current data.
  EXPECT_TRUE(remote_->controllers["p1"].hasListeners());
  auto again = repository_->watchConfirmations("p1").listen([](const Result<Entries> &) {});
  // Both fetches are noted without processing events, so a watch starts its fetch at once when it
  // is listened to.
  EXPECT_EQ(remote_->fetches, (QStringList{"p1", "p1"}));
  EXPECT_EQ(remote_->streams, QStringList{"p1"});

  // A second repository shares the slot; a second parish replaces the stream.
  ConfirmationRepositoryImpl other(store_, remote_);
  // The slot is shared by the process: the watch of p2 in this repository ends the stream that the
  // other one opened for p1.
  auto second = other.watchConfirmations("p2").listen([](const Result<Entries> &) {});
  EXPECT_EQ(remote_->streams, (QStringList{"p1", "p2"}));
  // The old listener has to be gone, or rows of a parish no longer watched would still be written.
  EXPECT_FALSE(remote_->controllers["p1"].hasListeners());
  EXPECT_EQ(ConfirmationRepositoryImpl::realtimeParishId(), "p2");

  // Rows from the stream are stored as delivered, so s1 is synchronised without having been sent
  // from here.
  remote_->controllers["p2"].add({sampleConfirmation("s1", "5/2024", "p2")});
  ASSERT_TRUE(processEventsUntil([&] { return log.contains("[Confirmations] Remote real-time sync ok (1) in "); }));
  EXPECT_TRUE(await(store_->getConfirmationById("s1"))->isSynced);
  remote_->controllers["p2"].addError(std::make_exception_ptr(ServerException("gone")));
  // The error is logged while addError runs, so there is no wait.
  EXPECT_TRUE(log.contains("[Confirmations] Remote stream error: "));
  // An error does not end the subscription; later lists of the parish still get through.
  EXPECT_TRUE(remote_->controllers["p2"].hasListeners());
}

namespace {

// A local store whose every operation fails with the given error.
class ConfirmationFailingLocal : public ConfirmationLocalDatasource {
 public:
  // Takes an exception_ptr, so this one class can throw an exception of any type without losing
  // that type.
  explicit ConfirmationFailingLocal(std::exception_ptr error) : error_(std::move(error)) {}
  platform::state::Stream<Entries> watchConfirmations(QString) override { std::rethrow_exception(error_); }
  // These bodies contain no co_await or co_return, so they are plain functions: the error leaves
  // at the call itself and not when the task is awaited. The repository has to make the call
  // inside its try block to catch it.
  QCoro::Task<Entries> fetchConfirmationsBefore(QString, QDateTime, int) override { std::rethrow_exception(error_); }
  QCoro::Task<std::optional<Confirmation>> getConfirmationById(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<QStringList> getAllActNumbers(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<> addConfirmation(Confirmation) override { std::rethrow_exception(error_); }
  QCoro::Task<> updateConfirmation(Confirmation) override { std::rethrow_exception(error_); }
  QCoro::Task<> deleteConfirmation(QString) override { std::rethrow_exception(error_); }
  QCoro::Task<QStringList> addMultipleConfirmations(Entries) override { std::rethrow_exception(error_); }
  QCoro::Task<ImportStats> addMultipleConfirmationsWithStats(Entries, bool) override { std::rethrow_exception(error_); }
  QCoro::Task<QStringList> deleteMultipleConfirmations(QString, QStringList) override {
    std::rethrow_exception(error_);
  }
  QCoro::Task<> storeRemoteConfirmations(Entries) override { std::rethrow_exception(error_); }
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList) override { std::rethrow_exception(error_); }
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry>, sync::Delivery) override {
    std::rethrow_exception(error_);
  }

 private:
  std::exception_ptr error_;
};

// One row of the table: which repository call to make, what the local store throws and the failure
// that must come out.
struct FailureCase {
  const char *operation;
  std::exception_ptr error;
  Failure expected;
};

}  // namespace

TEST(ConfirmationRepositoryFailureTest, LocalErrorsBecomeTheirFailures) {
  // The three errors stand for the three ways of mapping: a message meant for the user, a
  // technical error and a server error.
  const auto cache = std::make_exception_ptr(CacheException("zajęty numer"));
  const auto other = std::make_exception_ptr(AppError("disk I/O error"));
  const auto server = std::make_exception_ptr(ServerException("Błąd serwera"));
  // A CacheException keeps its message, while a technical error gets a prefix naming the
  // operation. The imports let a ServerException become a ServerFailure. Reading the act numbers
  // prefixes even a CacheException and names its type instead of its message.
  const std::vector<FailureCase> cases = {
      {"add", cache, DatabaseFailure("zajęty numer")},
      {"add", other, DatabaseFailure("Failed to add confirmation: disk I/O error")},
      {"update", cache, DatabaseFailure("zajęty numer")},
      {"update", other, DatabaseFailure("Failed to update confirmation: disk I/O error")},
      {"delete", cache, DatabaseFailure("zajęty numer")},
      {"delete", other, DatabaseFailure("Failed to delete confirmation: disk I/O error")},
      {"deleteMany", cache, DatabaseFailure("zajęty numer")},
      {"deleteMany", other, DatabaseFailure("Failed to delete multiple confirmations: disk I/O error")},
      {"get", cache, DatabaseFailure("zajęty numer")},
      {"get", other, DatabaseFailure("Failed to get confirmation: disk I/O error")},
      {"addMany", server, ServerFailure("Błąd serwera")},
      {"addMany", other, DatabaseFailure("Failed to add multiple confirmations: disk I/O error")},
      {"addManyStats", server, ServerFailure("Błąd serwera")},
      {"addManyStats", other, DatabaseFailure("Failed to add multiple confirmations: disk I/O error")},
      {"actNumbers", cache, DatabaseFailure("Failed to get confirmation act numbers: Instance of 'CacheException'")},
      {"watch", other, DatabaseFailure("Failed to watch confirmations: disk I/O error")},
  };
  for (const auto &c : cases) {
    // A new repository for each case, since the error is fixed when the failing store is built.
    ConfirmationRepositoryImpl repository(std::make_shared<ConfirmationFailingLocal>(c.error),
                                          std::make_shared<ConfirmationScriptedRemote>());
    const QString op = c.operation;
    // Stays empty when the operation matches none of the branches below, so a misspelt name fails
    // at the ASSERT and does not pass unnoticed.
    std::optional<Failure> got;
    if (op == "add") got = await(repository.addConfirmation(sampleConfirmation("c1"))).failure();
    if (op == "update") got = await(repository.updateConfirmation(sampleConfirmation("c1"))).failure();
    if (op == "delete") got = await(repository.deleteConfirmation("c1")).failure();
    if (op == "deleteMany") got = await(repository.deleteMultipleConfirmations("p1", {"c1"})).failure();
    if (op == "get") got = await(repository.getConfirmation("c1")).failure();
    if (op == "addMany") got = await(repository.addMultipleConfirmations({sampleConfirmation("c1")})).failure();
    if (op == "addManyStats")
      got = await(repository.addMultipleConfirmationsWithStats({sampleConfirmation("c1")}, false)).failure();
    if (op == "actNumbers") got = await(repository.getAllActNumbers("p1")).failure();
    if (op == "watch") {
      std::vector<Result<Entries>> events;
      auto s = repository.watchConfirmations("p1").listen([&](const Result<Entries> &r) { events.push_back(r); });
      // A watch reports the failure as an event and does not throw. It has to be there as soon as
      // listen returns, and exactly once; the check also guards the access to events[0].
      ASSERT_EQ(events.size(), 1u);
      got = events[0].failure();
    }
    ASSERT_TRUE(got) << c.operation;
    // Failures are compared as values, so a right text in the wrong kind of failure does not pass.
    EXPECT_EQ(*got, c.expected) << c.operation << ": " << got->message().toStdString();
  }
}
