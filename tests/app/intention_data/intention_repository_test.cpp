// The intentions repository over a real database: the current parish and its
// cache, the column mapping, the outbox entries, the background back-end
// writes with their time bound, the reads and the failure texts.

#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "intention_fixture.h"

#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/sync/outbox_writer.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/domain/usecases/delete_intention.h"
#include "features/intentions/domain/usecases/get_intentions.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;
using sarvel::test::processEventsUntil;

namespace {

// Runs the repository against a real database and a scripted back end, with time that moves only
// when a test advances it. Timeouts and slow answers are therefore reached by calls to
// time.advance, not by waiting.
class IntentionRepositoryTest : public sarvel::test::IntentionDatabase {
 protected:
  void SetUp() override {
    IntentionDatabase::SetUp();
    remote = std::make_shared<sarvel::test::ScriptedRemote>();
    repo = std::make_unique<IntentionRepositoryImpl>(db, remote);
  }
  void TearDown() override {
    // The mirror belongs to the process, not to one repository, so releasing repo would not end
    // it. It has to stop before the database goes, or it could reach into the next test.
    IntentionRepositoryImpl::stopRemoteStream();
    repo.reset();
    IntentionDatabase::TearDown();
  }

  // Lets queued background jobs and their database writes run.
  void settle() {
    // A job may go back and forth between the event loop and the database, so one pass may not be
    // enough. Virtual time stands still here: a Slow or Hang answer stays pending until a test
    // advances the clock.
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      await(db->customSelect("SELECT 1"));
    }
  }
  // Sorts the identifiers, so callers compare which rows came and not their order. A failed result
  // is reported and then read as an empty list.
  QStringList ids(const Result<IntentionRepository::IntentionList> &result) {
    EXPECT_TRUE(result.isSuccess()) << (result.isFailure() ? result.failure().message().toStdString() : "");
    QStringList out;
    if (result.isSuccess())
      for (const auto &i : result.value()) out << i.id;
    out.sort();
    return out;
  }
  // A missing row gives an empty text, which differs from both "0" and "1".
  QString synced(const QString &id) { return column("SELECT is_synced FROM intentions WHERE id = ?", {id}).value(0); }
  Json outboxPayload(const QString &id) {
    const auto texts = column("SELECT payload_json FROM sync_outbox WHERE record_id = ?", {id});
    // Expecting exactly one entry also checks that a later change of the same record replaced the
    // pending one instead of adding to it.
    EXPECT_EQ(texts.size(), 1) << id.toStdString();
    return texts.isEmpty() ? Json() : json::parse(texts.front().toUtf8());
  }

  sarvel::test::VirtualTime time;
  std::shared_ptr<sarvel::test::ScriptedRemote> remote;
  std::unique_ptr<IntentionRepositoryImpl> repo;
};

TEST_F(IntentionRepositoryTest, CurrentParishIsTheNewestLiveConfigurationAndStaysCachedUntilCleared) {
  // The live configurations are p1 at 100 and p2 at 200. The one of p3 is newer at 300 but
  // deleted, so p2 is current and "b" is the row shown.
  addParish("p2");
  addParish("p3");
  addConfiguration("p2", 200);
  addConfiguration("p3", 300, /*deleted*/ true);
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 1), "18:00", "p1"))).isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("b", day(2026, 2, 1), "18:00", "p2"))).isSuccess());
  EXPECT_EQ(ids(await(repo->getAllIntentions())), QStringList{"b"});

  // A newer configuration is not seen while the identifier is cached.
  sql("UPDATE parish_configurations SET updated_at = 900 WHERE id = 'p1'");
  EXPECT_EQ(ids(await(repo->getAllIntentions())), QStringList{"b"});
  repo->clearCachedParishId();
  // With the cache cleared, p1 at 900 beats p2 at 200.
  EXPECT_EQ(ids(await(repo->getAllIntentions())), QStringList{"a"});

  // The newest configuration is now a deleted one, so the choice falls back to p2, the live one
  // that is left.
  sql("UPDATE parish_configurations SET is_deleted = 1 WHERE id = 'p1'");
  repo->clearCachedParishId();
  EXPECT_EQ(ids(await(repo->getAllIntentions())), QStringList{"b"});

  // Without any live configuration the first parish row answers.
  sql("UPDATE parish_configurations SET is_deleted = 1");
  repo->clearCachedParishId();
  EXPECT_EQ(ids(await(repo->getAllIntentions())), QStringList{"a"});
}

TEST_F(IntentionRepositoryTest, ConcurrentFirstCallsShareOneParishLoad) {
  // Neither read is awaited yet, so both ask for the parish while nothing is cached. Whether they
  // see the row added next depends on timing, so they are only required to succeed.
  auto first = repo->getAllIntentions();
  auto second = repo->getIntentionsForDate(day(2026, 2, 1));
  await(repo->addIntention(intention("a", day(2026, 2, 1))));
  EXPECT_TRUE(await(std::move(first)).isSuccess());
  EXPECT_TRUE(await(std::move(second)).isSuccess());
  // The row is dated midnight and the question is asked for 15:00: the day counts, not the hour.
  EXPECT_EQ(ids(await(repo->getIntentionsForDate(day(2026, 2, 1, 15)))), QStringList{"a"});
}

TEST_F(IntentionRepositoryTest, WithoutAnyParishOnlyTheWatchAndTheUpcomingListShowRows) {
  // Rows of a parish the local tables do not know, as an older file may hold.
  sql("PRAGMA foreign_keys = OFF");
  sql("DELETE FROM parish_configurations");
  sql("DELETE FROM parishes");
  insertRow(*db, "intentions",
            {{"id", "x"}, {"parish_id", "elsewhere"}, {"intention_type_id", "t1"}, {"intention_date", day(2026, 1, 20, 18)}, {"amount", 0.0}});
  sql("PRAGMA foreign_keys = ON");

  // Having no parish is no error: these three reads succeed with an empty list, which ids() checks
  // as well.
  EXPECT_TRUE(ids(await(repo->getAllIntentions())).isEmpty());
  EXPECT_TRUE(ids(await(repo->getIntentionsForDate(day(2026, 1, 20)))).isEmpty());
  EXPECT_TRUE(ids(await(repo->getIntentionsInRange(day(2026, 1, 1), day(2026, 2, 1)))).isEmpty());
  EXPECT_EQ(ids(await(repo->getUpcomingIntentions(10))), QStringList{"x"});

  // The optional tells "nothing emitted yet" from an emitted empty list.
  std::optional<QStringList> watched;
  auto sub = repo->watchMonthlyIntentions(2026, 1).listen([&](const auto &r) { watched = ids(r); });
  ASSERT_TRUE(processEventsUntil([&] { return watched.has_value(); }));
  EXPECT_EQ(*watched, QStringList{"x"});
}

TEST_F(IntentionRepositoryTest, AddStoresTheMappedRowQueuesThePayloadAndMarksItSyncedAfterTheBackEnd) {
  Intention i = intention("a", day(2026, 2, 3, 0));
  // A null QString put into the optional makes it present but empty, which is not the same as
  // absent. The row and the payload treat this case differently below.
  i.priestId = QString();
  i.notes = QString();
  i.isRecorded = true;
  i.isSynced = true;  // writers decide
  // Keeps the upload unanswered, so the state between the local write and the back end's
  // confirmation can be looked at.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Hang;
  ASSERT_TRUE(await(repo->addIntention(i)).isSuccess());
  settle();
  EXPECT_EQ(synced("a"), "0");
  // Both empty texts are stored as NULL; the time, which has a value, is stored as given.
  EXPECT_EQ(column("SELECT coalesce(priest_id, 'null') || '|' || coalesce(notes, 'null') || '|' || "
                   "coalesce(time, 'null') FROM intentions"),
            QStringList{"null|null|18:00"});

  const Json payload = outboxPayload("a");
  QStringList keys;
  for (const auto &item : payload.items()) keys << QString::fromStdString(item.key());
  // Pins the names and order of the first 14 keys; whatever follows them, such as _op, is left to
  // other checks.
  EXPECT_EQ(keys.mid(0, 14), (QStringList{"id", "parish_id", "intention_type_id", "priest_id", "intention_date", "time",
                                          "description", "ordered_by", "amount", "is_paid", "is_recorded", "notes",
                                          "is_deleted", "is_synced"}));
  EXPECT_EQ(payload["intention_date"], "2026-02-03T00:00:00.000");
  EXPECT_EQ(payload["priest_id"], "");  // the payload carries the entity as it is
  EXPECT_EQ(payload["is_recorded"], true);
  EXPECT_EQ(payload["is_synced"], false);
  EXPECT_EQ(payload["_op"], "upsert");

  // Adding the same identifier again replaces the row. The first upload is still hanging, since it
  // took its mode when it began, so the mark can only come from the second.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Succeed;
  ASSERT_TRUE(await(repo->addIntention(i)).isSuccess());
  settle();
  EXPECT_EQ(remote->upserted, (QStringList{"a", "a"}));
  EXPECT_EQ(synced("a"), "1");

  // Read back: empty optional texts come back absent.
  const auto read = await(repo->getIntention("a"));
  ASSERT_TRUE(read.isSuccess() && read.value().has_value());
  EXPECT_FALSE(read.value()->priestId.has_value());
  EXPECT_FALSE(read.value()->notes.has_value());
  EXPECT_TRUE(read.value()->isRecorded);
}

TEST_F(IntentionRepositoryTest, AnIntentionWithoutAKindGetsTheParishDefaultKindAndSaves) {
  // The reference is required: an empty identifier would fail the foreign key.
  Intention i = intention("a", day(2026, 2, 3));
  i.intentionTypeId.reset();
  // A null time is stored as NULL, just like an absent one.
  i.time = QString();
  ASSERT_TRUE(await(repo->addIntention(i)).isSuccess());
  // The inner join yields a line only if the stored kind really exists, so this checks the
  // reference as well as its name.
  EXPECT_EQ(column("SELECT t.name || '|' || coalesce(i.time, 'null') FROM intentions i JOIN intention_types t ON "
                   "t.id = i.intention_type_id"),
            QStringList{QStringLiteral("Błagalna|null")});
  const auto read = await(repo->getIntention("a")).value();
  ASSERT_TRUE(read->intentionTypeId.has_value());
  EXPECT_FALSE(read->intentionTypeId->isEmpty());
  EXPECT_FALSE(read->time.has_value());
  EXPECT_EQ(QString::fromStdString(outboxPayload("a")["intention_type_id"].get<std::string>()), *read->intentionTypeId)
      << "the payload is the stored row";

  // An edit that clears the kind gets the default again; the seeded kinds are not doubled.
  Intention edited = *read;
  // Present but empty this time, where the add had it absent; both count as no kind.
  edited.intentionTypeId = QString();
  ASSERT_TRUE(await(repo->updateIntention(edited)).isSuccess());
  EXPECT_EQ(column("SELECT intention_type_id FROM intentions"), QStringList{*read->intentionTypeId});
  // The fixture's t1 and three seeded kinds make 4. A second seeding would raise the count.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intention_types WHERE parish_id = 'p1'"), QStringList{"4"});

  // A file record without a kind imports too.
  Intention file = intention("file", day(2026, 2, 4));
  file.intentionTypeId.reset();
  const auto stats = await(repo->addMultipleIntentionsWithStats({file}));
  EXPECT_EQ(stats.inserted, 1);
  EXPECT_EQ(column("SELECT intention_type_id FROM intentions WHERE id = 'file'"), QStringList{*read->intentionTypeId});
}

TEST_F(IntentionRepositoryTest, FailedOrSlowBackEndWritesLeaveTheRowUnsynced) {
  remote->mode = sarvel::test::ScriptedRemote::Mode::Fail;
  ASSERT_TRUE(await(repo->addIntention(intention("failed", day(2026, 2, 3)))).isSuccess());
  settle();
  // The add had already reported success: a back-end error shows only in the flag that stays 0.
  EXPECT_EQ(synced("failed"), "0");

  // Outside the test runner the bound is 10 s; the add does not wait for it.
  sarvel::ScopedTestEnvironmentOverride production(false);
  EXPECT_EQ(IntentionRepositoryImpl::remoteTimeoutMs(), 10000);
  remote->mode = sarvel::test::ScriptedRemote::Mode::Hang;
  ASSERT_TRUE(await(repo->addIntention(intention("slow", day(2026, 2, 3)))).isSuccess());
  settle();
  EXPECT_EQ(remote->upserted.back(), "slow");
  // Reaches the bound while the scripted answer is still almost an hour away, so the repository
  // gives up on the call.
  time.advance(10000);
  settle();
  EXPECT_EQ(synced("slow"), "0");
  // The answer that comes after the bound does not count either.
  time.advance(3600 * 1000);
  settle();
  EXPECT_EQ(synced("slow"), "0");
}

TEST_F(IntentionRepositoryTest, UpdateWritesOnlyAnExistingRowButAlwaysQueuesAndSends) {
  // An update of an unknown identifier creates no row, yet succeeds, queues the record and sends
  // it.
  ASSERT_TRUE(await(repo->updateIntention(intention("ghost", day(2026, 2, 3)))).isSuccess());
  settle();
  EXPECT_TRUE(column("SELECT id FROM intentions").isEmpty());
  EXPECT_EQ(outboxPayload("ghost")["id"], "ghost");
  EXPECT_EQ(remote->upserted, QStringList{"ghost"});

  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  settle();
  Intention changed = intention("a", day(2026, 2, 3)).copyWith({.description = QStringLiteral("Nowa treść")});
  remote->mode = sarvel::test::ScriptedRemote::Mode::Fail;
  ASSERT_TRUE(await(repo->updateIntention(changed)).isSuccess());
  settle();
  // The row was synced by the add; the edit has to take the flag back to 0, and the failed upload
  // leaves it there.
  EXPECT_EQ(column("SELECT description || '|' || is_synced FROM intentions WHERE id = 'a'"),
            QStringList{"Nowa treść|0"});
  EXPECT_EQ(outboxPayload("a")["description"], "Nowa treść");  // the pending entry was replaced
}

TEST_F(IntentionRepositoryTest, DeleteMarksTheRowQueuesADeleteAndAnAddRevivesIt) {
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  settle();
  // Works out the expected state beforehand: the same change time and a revision one higher. A
  // revision of 3 now has to read 4 after the deletion.
  const QStringList before = column("SELECT updated_at || '|' || (revision + 1) FROM intentions");
  remote->mode = sarvel::test::ScriptedRemote::Mode::Hang;
  ASSERT_TRUE(await(repo->deleteIntention("a")).isSuccess());
  // The mark alone makes the row deleted; deleted_at stays NULL.
  EXPECT_EQ(column("SELECT is_deleted || '|' || is_synced || '|' || coalesce(deleted_at, 'null') FROM intentions"),
            QStringList{"1|0|null"});
  // A deletion is a change: it raises the revision, and keeps the change time.
  EXPECT_EQ(column("SELECT updated_at || '|' || revision FROM intentions"), before);
  const Json payload = outboxPayload("a");
  EXPECT_EQ(payload["is_deleted"], true);
  EXPECT_EQ(payload["is_synced"], false);
  EXPECT_EQ(payload["_op"], "delete");
  // A marked row is answered as a success without a value, not as a failure.
  EXPECT_FALSE(await(repo->getIntention("a")).value().has_value());

  time.advance(1000);  // the test runner's bound
  settle();
  // The call was made and noted, but its answer did not arrive within the bound, so the deletion
  // stays unsynced.
  EXPECT_EQ(remote->deleted, QStringList{"a"});
  EXPECT_EQ(synced("a"), "0");

  remote->mode = sarvel::test::ScriptedRemote::Mode::Succeed;
  // Adding over a marked row clears the mark and makes the row readable again.
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  EXPECT_TRUE(await(repo->getIntention("a")).value().has_value());
  ASSERT_TRUE(await(repo->deleteIntention("a")).isSuccess());
  settle();
  // A confirmed deletion keeps the row too, now marked as synced.
  EXPECT_EQ(column("SELECT is_deleted || '|' || is_synced FROM intentions"), QStringList{"1|1"});
}

TEST_F(IntentionRepositoryTest, ReadsSelectByDayRangeAndUpcomingOrder) {
  // An empty identifier becomes a real parish row, so an intention without a parish passes the
  // foreign key.
  addParish("");
  for (const auto &[id, date, time, parish] :
       std::vector<std::tuple<QString, QDateTime, QString, QString>>{
           {"evening", day(2026, 1, 20, 0), "18:00", "p1"},
           {"morning", day(2026, 1, 20, 0), "09:00", "p1"},
           {"late", QDateTime(QDate(2026, 1, 20), QTime(23, 59, 59)), "20:00", "p1"},
           {"next-day", day(2026, 1, 21, 0), "07:00", "p1"},
           {"past", day(2026, 1, 14, 12), "08:00", "p1"},
           {"no-parish", day(2026, 1, 22, 0), "08:00", ""},
           {"other", day(2026, 1, 20, 12), "08:00", "p2"}}) {
    // p2 gets no configuration, so p1 stays the current parish and "other" must stay out of the
    // reads below.
    if (parish == "p2" && column("SELECT id FROM parishes WHERE id = 'p2'").isEmpty()) addParish("p2");
    ASSERT_TRUE(await(repo->addIntention(intention(id, date, time, parish))).isSuccess()) << id.toStdString();
  }
  // The whole day is covered whatever hour is passed: 23:59:59 is in, midnight of the 21st is not.
  EXPECT_EQ(ids(await(repo->getIntentionsForDate(day(2026, 1, 20, 15)))), (QStringList{"evening", "late", "morning"}));
  // The range is taken as passed, without widening to whole days.
  EXPECT_EQ(ids(await(repo->getIntentionsInRange(day(2026, 1, 20, 0), day(2026, 1, 21, 0)))),
            (QStringList{"evening", "late", "morning", "next-day"}));
  // From 00:01 to 23:58 nothing is left: two rows lie at 00:00 and one at 23:59:59.
  EXPECT_EQ(ids(await(repo->getIntentionsInRange(day(2026, 1, 20, 0, 1), day(2026, 1, 20, 23, 58)))), QStringList{});
  EXPECT_EQ(ids(await(repo->getAllIntentions())), (QStringList{"evening", "late", "morning", "next-day", "past"}));

  // Today is 15 January in virtual time; two of one day go by their time text.
  const auto upcoming = await(repo->getUpcomingIntentions(3));
  ASSERT_TRUE(upcoming.isSuccess());
  QStringList order;
  // Collected by hand, because ids() would sort and hide the order under test.
  for (const auto &i : upcoming.value()) order << i.id;
  // "morning" and "evening" share the date 00:00, so 09:00 goes before 18:00. The limit of 3 cuts
  // off "next-day" and "no-parish".
  EXPECT_EQ(order, (QStringList{"morning", "evening", "late"}));
  const auto all = await(repo->getUpcomingIntentions(50));
  EXPECT_EQ(all.value().size(), 5u);  // "no-parish" included, "past" and "other" not
  EXPECT_EQ(all.value().back().id, "no-parish");
}

TEST_F(IntentionRepositoryTest, TheMonthWatchFollowsChangesAndIncludesRowsWithoutParish) {
  addParish("");
  addParish("p2");
  // The rows sit on the edges of the month: 1 February 00:00 and 28 February 23:59:59 belong to
  // it, 1 March 00:00 does not.
  ASSERT_TRUE(await(repo->addIntention(intention("first-day", day(2026, 2, 1, 0)))).isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("last-second", QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)))))
                  .isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("march", day(2026, 3, 1, 0)))).isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("no-parish", day(2026, 2, 10), "8:00", ""))).isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("other", day(2026, 2, 10), "8:00", "p2"))).isSuccess());

  QList<QStringList> emissions;
  auto sub = repo->watchMonthlyIntentions(2026, 2).listen([&](const auto &r) { emissions << ids(r); });
  ASSERT_TRUE(processEventsUntil([&] { return emissions.size() == 1; }));
  EXPECT_EQ(emissions.back(), (QStringList{"first-day", "last-second", "no-parish"}));

  // No new watch is made: the deletion alone has to bring a fresh list to the same listener.
  ASSERT_TRUE(await(repo->deleteIntention("first-day")).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return emissions.back() == QStringList({"last-second", "no-parish"}); }));
  sub.cancel();
  // The number is taken after the cancel, and settle gives a stray emission the time to arrive
  // before the two are compared.
  const auto seen = emissions.size();
  ASSERT_TRUE(await(repo->addIntention(intention("late", day(2026, 2, 5)))).isSuccess());
  settle();
  EXPECT_EQ(emissions.size(), seen);
}

TEST_F(IntentionRepositoryTest, OneRealtimeMirrorPerProcessFollowsTheWatchedParish) {
  // The mirror opens only outside the test runner, so this test has to switch the environment
  // first.
  sarvel::ScopedTestEnvironmentOverride production(false);
  addParish("p2");
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());

  // Collects the subscriptions so that all of them can be ended together, before the second
  // database is closed.
  std::vector<platform::state::Subscription> subs;
  int emitted = 0;
  subs.push_back(repo->watchMonthlyIntentions(2026, 2).listen([&](const auto &) { ++emitted; }));
  // A second repository instance shares the same mirror.
  IntentionRepositoryImpl other(db, remote);
  subs.push_back(other.watchMonthlyIntentions(2026, 3).listen([&](const auto &) { ++emitted; }));
  ASSERT_TRUE(processEventsUntil([&] { return emitted >= 2; }));
  EXPECT_EQ(remote->watchedParishes, QStringList{"p1"});

  // Remote rows overwrite synchronised local ones and arrive synced.
  Intention fromRemote = intention("a", day(2026, 2, 3)).copyWith({.description = QStringLiteral("Z chmury")});
  remote->rows.add({fromRemote, intention("b", day(2026, 2, 4))});
  // "b" did not exist here, so the mirror inserts as well as overwrites.
  ASSERT_TRUE(processEventsUntil([&] { return column("SELECT count(*) FROM intentions").value(0) == "2"; }));
  EXPECT_EQ(column("SELECT description || '|' || is_synced FROM intentions WHERE id = 'a'"),
            QStringList{"Z chmury|1"});
  // An event that cannot be stored is dropped; a stream error changes nothing.
  remote->rows.add({intention("c", day(2026, 2, 4), "18:00", "missing-parish")});
  remote->rows.addError(std::make_exception_ptr(std::runtime_error("socket closed")));
  settle();
  EXPECT_TRUE(column("SELECT id FROM intentions WHERE id = 'c'").isEmpty());
  // The mirror must survive both events; otherwise later remote rows would no longer arrive.
  EXPECT_TRUE(remote->rows.hasListeners());

  // At 500 against 100, p2 becomes the newest configuration. Only the second instance forgets its
  // cached parish, and its next watch moves the mirror.
  addConfiguration("p2", 500);
  other.clearCachedParishId();
  subs.push_back(other.watchMonthlyIntentions(2026, 2).listen([&](const auto &) { ++emitted; }));
  ASSERT_TRUE(processEventsUntil([&] { return remote->watchedParishes.size() == 2; }));
  EXPECT_EQ(remote->watchedParishes, (QStringList{"p1", "p2"}));
  // Shows that the moved mirror also stores: a mirror still working for p1 would leave this row
  // out.
  remote->rows.add({intention("d", day(2026, 2, 4), "18:00", "p2")});
  ASSERT_TRUE(processEventsUntil([&] { return !column("SELECT id FROM intentions WHERE id = 'd'").isEmpty(); }));

  // Another user's database with the same parish gets a mirror of its own.
  auto second = data::local::openAppDatabase(QStringLiteral("user_second"));
  // This database has no configuration, so its single parish row answers and p2 is current here as
  // well.
  insertRow(*second, "parishes", {{"id", "p2"}});
  IntentionRepositoryImpl secondRepo(second, remote);
  subs.push_back(secondRepo.watchMonthlyIntentions(2026, 2).listen([&](const auto &) { ++emitted; }));
  ASSERT_TRUE(processEventsUntil([&] { return remote->watchedParishes.size() == 3; }));
  EXPECT_EQ(remote->watchedParishes.back(), "p2");
  // The order matters: first the listeners end, then the mirror, and only then does the database
  // close, so nothing is left that could still use it.
  subs.clear();
  IntentionRepositoryImpl::stopRemoteStream();
  await(second->close());
}

TEST_F(IntentionRepositoryTest, ACopyWhoseKindHasNotArrivedIsLeftOutAndTheKindsAreFetched) {
  QStringList asked;
  // A process-wide hook that captures a local by reference. It is emptied below, before that local
  // goes out of scope, or a later fetch request would write to a dead variable.
  OutboxWriter::onFetchRequested() = [&](const QStringList &tables) { asked = tables; };
  Intention orphan = intention("o", day(2026, 2, 4));
  orphan.intentionTypeId = QStringLiteral("typed-elsewhere");
  sarvel::test::LogCapture logs;
  // Calls the storing step directly, without a mirror. The orphan stands in the middle to show
  // that the rows on both sides of it are still stored.
  await(IntentionLocalDatasource(db).storeReceived({intention("a", day(2026, 2, 3)), orphan, intention("b", day(2026, 2, 5))},
                                                   QStringLiteral("p1")));
  OutboxWriter::onFetchRequested() = {};
  EXPECT_EQ(column("SELECT id || ':' || is_synced FROM intentions ORDER BY id"), (QStringList{"a:1", "b:1"}));
  // The missing parents come first and the intentions after them, so the copy that was left out
  // can find its kind when it comes again.
  EXPECT_EQ(asked, (QStringList{"intention_types", "intentions"}));
  EXPECT_TRUE(logs.contains(R"({"received_without_parent":"intentions","ids":"o"})"));
}

TEST_F(IntentionRepositoryTest, UnderTheTestRunnerNoRealtimeMirrorOpens) {
  int emitted = 0;
  // The local half of the watch works as usual; only the remote half is missing.
  auto sub = repo->watchMonthlyIntentions(2026, 2).listen([&](const auto &) { ++emitted; });
  ASSERT_TRUE(processEventsUntil([&] { return emitted == 1; }));
  EXPECT_TRUE(remote->watchedParishes.isEmpty());
}

TEST_F(IntentionRepositoryTest, SeriesStopsAtTheFirstFailedAddAndKeepsWhatWasAdded) {
  // The third record names an unknown parish and fails the foreign key. The fourth is not tried,
  // and no transaction spans the series, so the first two stay.
  const auto result = await(repo->createCustomSeries({intention("s1", day(2026, 2, 1)), intention("s2", day(2026, 2, 2)),
                                                       intention("s3", day(2026, 2, 3), "18:00", "no-such-parish"),
                                                       intention("s4", day(2026, 2, 4))}));
  ASSERT_TRUE(result.isFailure());
  EXPECT_TRUE(result.failure().is<DatabaseFailure>());
  // Two prefixes in a row: the series wraps the message of the add that failed.
  EXPECT_TRUE(result.failure().message().startsWith("Błąd tworzenia serii intencji: Błąd dodawania intencji: "))
      << result.failure().message().toStdString();
  EXPECT_EQ(column("SELECT id FROM intentions ORDER BY id"), (QStringList{"s1", "s2"}));
  // A failed series leaves nothing behind that would block the next one.
  EXPECT_TRUE(await(repo->createCustomSeries({intention("s5", day(2026, 2, 5))})).isSuccess());
}

TEST_F(IntentionRepositoryTest, FailuresCarryTheOperationsText) {
  // The outbox step fails the add although the row is already written.
  sql("ALTER TABLE sync_outbox RENAME TO sync_outbox_away");
  auto added = await(repo->addIntention(intention("a", day(2026, 2, 3))));
  ASSERT_TRUE(added.isFailure());
  EXPECT_TRUE(added.failure().message().startsWith("Błąd dodawania intencji: "));
  EXPECT_EQ(column("SELECT id FROM intentions"), QStringList{"a"});
  EXPECT_TRUE(await(repo->updateIntention(intention("a", day(2026, 2, 3))))
                  .failure()
                  .message()
                  .startsWith("Błąd aktualizacji intencji: "));
  EXPECT_TRUE(await(repo->deleteIntention("a")).failure().message().startsWith("Błąd usuwania intencji: "));
  // Gives an upload that was wrongly started the time to reach the remote before the list is
  // checked.
  settle();
  EXPECT_TRUE(remote->upserted.isEmpty());  // nothing is sent for a failed write

  auto shared = std::make_shared<IntentionRepositoryImpl>(db, remote);
  // The failed delete's row change stays, as the add's row did.
  EXPECT_TRUE(await(GetIntentions(shared).call()).empty());
  // From here on every read fails in the database itself, which brings out the text of each
  // operation.
  await(db->close());
  // The list use case throws the failure; the delete use case keeps it to itself.
  EXPECT_THROW(await(GetIntentions(shared).call()), Failure);
  EXPECT_NO_THROW(await(DeleteIntention(shared).call("a")));
  // The colon belongs to the prefixes, so the text of the single read cannot pass for that of the
  // day or the period.
  const std::vector<std::pair<QString, Failure>> cases{
      {"Błąd pobierania wszystkich intencji: ", await(repo->getAllIntentions()).failure()},
      {"Błąd pobierania intencji: ", await(repo->getIntention("a")).failure()},
      {"Błąd pobierania intencji dnia: ", await(repo->getIntentionsForDate(day(2026, 2, 3))).failure()},
      {"Błąd pobierania intencji z okresu: ",
       await(repo->getIntentionsInRange(day(2026, 2, 1), day(2026, 2, 5))).failure()},
      {"Błąd pobierania najbliższych intencji: ", await(repo->getUpcomingIntentions(3)).failure()},
  };
  for (const auto &[prefix, failure] : cases) {
    EXPECT_TRUE(failure.is<DatabaseFailure>());
    // A text longer than the prefix proves that the cause was appended.
    EXPECT_TRUE(failure.message().startsWith(prefix) && failure.message().size() > prefix.size())
        << failure.message().toStdString();
  }

  bool failed = false;
  // The repository is a temporary and gone after this statement; its stream must still be able to
  // report the error.
  auto sub = IntentionRepositoryImpl(db, remote).watchMonthlyIntentions(2026, 2).listen(
      [](const auto &) {}, [&](std::exception_ptr) { failed = true; });
  EXPECT_TRUE(processEventsUntil([&] { return failed; }));
}

TEST_F(IntentionRepositoryTest, BulkAddCountsInsertsDuplicatesOverwritesAndErrors) {
  // The parish in the file does not exist here; the import has to replace it, or the foreign key
  // would refuse the row.
  Intention timed = intention("a", day(2026, 2, 3, 10), "18:00", "from-file");
  Intention untimed = intention("b", day(2026, 2, 3), "");
  untimed.notes = QStringLiteral("uwagi");
  auto stats = await(repo->addMultipleIntentionsWithStats({timed, untimed}));
  // The counts stand in the order inserted, overwritten, errors, duplicates.
  EXPECT_EQ(stats, (ImportStats{2, 0, 0, 0}));
  // The row takes the current parish, and so does what is queued for the back end.
  EXPECT_EQ(column("SELECT parish_id FROM intentions WHERE id = 'a'"), QStringList{"p1"});
  EXPECT_EQ(outboxPayload("a")["parish_id"], "p1");

  // The same file again: the timed one is a duplicate, the untimed one under
  // a new identifier is inserted, under its old identifier an error.
  Intention untimedAgain = untimed.copyWith({.id = QStringLiteral("b2")});
  // The first record matches the stored "a" and counts as a duplicate, "b2" is inserted, and "b"
  // meets its own identifier and is an error: 1, 0, 1, 1.
  stats = await(repo->addMultipleIntentionsWithStats({timed.copyWith({.id = QStringLiteral("a2")}), untimedAgain, untimed}));
  EXPECT_EQ(stats, (ImportStats{1, 0, 1, 1}));
  EXPECT_EQ(column("SELECT id FROM intentions ORDER BY id"), (QStringList{"a", "b", "b2"}));

  // Dated 15:00 where the stored row has 10:00 of the same day. It still counts as the same
  // intention, so the hour within the date does not decide the match.
  Intention overwrite = timed.copyWith({.id = QStringLiteral("a3"), .intentionDate = day(2026, 2, 3, 15),
                                        .orderedBy = QStringLiteral("Sąsiedzi"), .amount = 50.0, .isRecorded = true});
  stats = await(repo->addMultipleIntentionsWithStats({overwrite}, /*overwriteDuplicates*/ true));
  EXPECT_EQ(stats, (ImportStats{0, 1, 0, 0}));
  // In SQL a NULL operand would make the whole text NULL, so the empty place between the bars
  // shows that notes now holds an empty text.
  EXPECT_EQ(column("SELECT ordered_by || '|' || amount || '|' || notes || '|' || is_synced FROM intentions "
                   "WHERE id = 'a'"),
            QStringList{"Sąsiedzi|50.0||0"});
  // Five columns were overwritten: what is queued is the stored record, not the file's.
  const Json queued = outboxPayload("a");
  EXPECT_EQ(queued["ordered_by"], "Sąsiedzi");
  EXPECT_EQ(queued["parish_id"], "p1");
  // The hour and the recorded flag of the file, 15:00 and true, are not taken over; the stored
  // values win.
  EXPECT_EQ(queued["intention_date"], "2026-02-03T10:00:00.000");
  EXPECT_EQ(queued["is_recorded"], false);
  // The overwritten row keeps its identifier "a", so nothing is queued under the one from the
  // file.
  EXPECT_TRUE(column("SELECT id FROM sync_outbox WHERE record_id = 'a3'").isEmpty());

  // Without a parish nothing is written.
  sql("UPDATE parish_configurations SET is_deleted = 1");
  sql("PRAGMA foreign_keys = OFF");
  sql("DELETE FROM intention_types");
  sql("DELETE FROM intentions");
  sql("DELETE FROM parishes");
  sql("PRAGMA foreign_keys = ON");
  // Without this the cached p1 would still be used, although its row is gone.
  repo->clearCachedParishId();
  stats = await(repo->addMultipleIntentionsWithStats({intention("n1", day(2026, 2, 3)), intention("n2", day(2026, 2, 3))}));
  // Both records count as errors, and the import still returns normally.
  EXPECT_EQ(stats, (ImportStats{0, 0, 2, 0}));
  EXPECT_TRUE(column("SELECT id FROM intentions").isEmpty());
}

TEST_F(IntentionRepositoryTest, ARolledBackImportCountsEveryRecordAnErrorAndQueuesNothing) {
  // With the reference checks deferred, the unknown type of the last record
  // fails the commit and the whole transaction rolls back.
  ASSERT_TRUE(await(repo->getAllIntentions()).isSuccess());  // the parish is known: the import's first statement is its own
  // SQLite then checks references at the commit instead of at each insert. The setting lasts for
  // one transaction only, so no other statement may come between it and the import.
  sql("PRAGMA defer_foreign_keys = ON");
  Intention unknownType = intention("c", day(2026, 2, 5));
  unknownType.intentionTypeId = QStringLiteral("no-such-type");
  const auto stats = await(repo->addMultipleIntentionsWithStats(
      {intention("a", day(2026, 2, 3)), intention("b", day(2026, 2, 4)), unknownType}));
  // The first two records were good but went with the rollback, so the counts are 0 and 3, not 2
  // and 1.
  EXPECT_EQ(stats, (ImportStats{0, 0, 3, 0}));
  EXPECT_TRUE(column("SELECT id FROM intentions").isEmpty());
  EXPECT_TRUE(column("SELECT id FROM sync_outbox").isEmpty());
}

TEST_F(IntentionRepositoryTest, TheBackgroundUploadNeverWritesBackOverANewerEdit) {
  // The first upload keeps this mode, as it reads it when it starts; the change below applies to
  // the update alone.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Slow;
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  // Edited while the first upload is on its way; this one's upload fails.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Fail;
  Intention edited = intention("a", day(2026, 2, 3)).copyWith({.description = QStringLiteral("Poprawiona treść")});
  ASSERT_TRUE(await(repo->updateIntention(edited)).isSuccess());
  // Lets the first upload succeed after the edit has been stored.
  time.advance(500);
  settle();
  EXPECT_EQ(remote->upserted, (QStringList{"a", "a"}));
  // That success confirms the older text, so it may neither set the flag nor bring the old
  // description back. The edit's own upload failed, which leaves 0.
  EXPECT_EQ(column("SELECT description || '|' || is_synced FROM intentions WHERE id = 'a'"),
            QStringList{"Poprawiona treść|0"});

  // An upload that nothing overtook marks the row, and only its flag.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Slow;
  ASSERT_TRUE(await(repo->updateIntention(edited)).isSuccess());
  // Taken after the local write and before the upload is answered, so a difference later could
  // only come from marking the row.
  const QStringList before = column("SELECT revision || '|' || updated_at FROM intentions");
  time.advance(500);
  settle();
  EXPECT_EQ(synced("a"), "1");
  // Marking a row as synced is no edit: if it raised the revision, the row would look changed
  // again.
  EXPECT_EQ(column("SELECT revision || '|' || updated_at FROM intentions"), before);
}

TEST_F(IntentionRepositoryTest, AFinishedRemoteDeleteLeavesAnUndoneDeletionAlone) {
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  // The add's upload finishes first, so the only answer outstanding below is the one to the
  // deletion.
  settle();
  remote->mode = sarvel::test::ScriptedRemote::Mode::Slow;
  ASSERT_TRUE(await(repo->deleteIntention("a")).isSuccess());
  // Undone before the back end answered; the revived row's own upload fails.
  remote->mode = sarvel::test::ScriptedRemote::Mode::Fail;
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 3)))).isSuccess());
  // The back end now confirms a deletion that no longer holds locally.
  time.advance(500);
  settle();
  EXPECT_EQ(remote->deleted, QStringList{"a"});
  // The late confirmation neither deletes the row again nor marks the revived one as synced.
  EXPECT_EQ(column("SELECT is_deleted || '|' || is_synced FROM intentions"), QStringList{"0|0"});
  EXPECT_TRUE(await(repo->getIntention("a")).value().has_value());
}

TEST_F(IntentionRepositoryTest, TheLiveMirrorKeepsUnsentChangesAndTheRecordedFlag) {
  sarvel::ScopedTestEnvironmentOverride production(false);
  remote->mode = sarvel::test::ScriptedRemote::Mode::Fail;  // local changes stay unsent
  Intention recorded = intention("recorded", day(2026, 2, 3)).copyWith({.isRecorded = true});
  ASSERT_TRUE(await(repo->addIntention(intention("unsent", day(2026, 2, 3)).copyWith({.orderedBy = QStringLiteral("Lokalnie")})))
                  .isSuccess());
  int emitted = 0;
  auto sub = repo->watchMonthlyIntentions(2026, 2).listen([&](const auto &) { ++emitted; });
  // Waits for the mirror as well as for the first list, so that the rows pushed next have a
  // listener.
  ASSERT_TRUE(processEventsUntil([&] { return emitted >= 1 && remote->rows.hasListeners(); }));

  // A row of another parish is never mirrored here.
  addParish("p2");
  remote->rows.add({intention("unsent", day(2026, 2, 3)).copyWith({.orderedBy = QStringLiteral("Z chmury")}), recorded,
                    intention("foreign", day(2026, 2, 3), "09:00", "p2")});
  // All three rows travel in one event, so the arrival of "recorded" tells that the event has been
  // handled and the other two can be judged.
  ASSERT_TRUE(processEventsUntil([&] { return !column("SELECT id FROM intentions WHERE id = 'recorded'").isEmpty(); }));
  // The remote copy differs in who ordered it, which makes an overwrite visible. The local change
  // has not been sent yet, so it wins.
  EXPECT_EQ(column("SELECT ordered_by || '|' || is_synced FROM intentions WHERE id = 'unsent'"),
            QStringList{"Lokalnie|0"});
  EXPECT_EQ(column("SELECT is_recorded || '|' || is_synced FROM intentions WHERE id = 'recorded'"), QStringList{"1|1"});
  EXPECT_TRUE(column("SELECT id FROM intentions WHERE id = 'foreign'").isEmpty());
  sub.cancel();
}

}  // namespace

// The screens' repository works in the parish chosen in the frame: for a user
// of two parishes the configuration edited last is not the one shown.
TEST_F(IntentionRepositoryTest, TheScreensRepositoryFollowsTheCurrentParishNotTheNewestConfiguration) {
  addParish("p2");
  // At 200 against 100, p2 would be chosen by configuration, so showing "a" proves that the chosen
  // parish decides.
  addConfiguration("p2", 200);
  ASSERT_TRUE(await(repo->addIntention(intention("a", day(2026, 2, 1), "18:00", "p1"))).isSuccess());
  ASSERT_TRUE(await(repo->addIntention(intention("b", day(2026, 2, 1), "18:00", "p2"))).isSuccess());
  const auto parishInfo = [](const QString &id) {
    return std::optional<CurrentParishInfo>(CurrentParishInfo{id, id, std::nullopt, std::nullopt});
  };
  const platform::state::StateProvider<std::optional<CurrentParishInfo>> chosen("chosenParish", parishInfo("p1"));
  platform::state::ProviderContainer container({
      appDatabaseProvider.overrideWithValue(db),
      currentParishProvider.overrideWith([&chosen](const platform::state::Ref &ref) { return ref.watch(chosen); }),
  });
  // Read once and kept, so the checks below also show that the same repository follows a change of
  // parish.
  auto screens = container.read(intentionRepositoryProvider);
  EXPECT_EQ(ids(await(screens->getAllIntentions())), QStringList{"a"});
  // The empty parish of the record is filled with the chosen p1, not with p2 of the newest
  // configuration.
  const auto stats = await(screens->addMultipleIntentionsWithStats({intention("c", day(2026, 2, 2), "08:00", "")}));
  EXPECT_EQ(stats.inserted, 1);
  EXPECT_EQ(column("SELECT parish_id FROM intentions WHERE id = 'c'"), QStringList{"p1"});

  container.notifier(chosen).set(parishInfo("p2"));
  EXPECT_EQ(ids(await(screens->getAllIntentions())), QStringList{"b"});
  // With no parish chosen the list is empty; it does not fall back to the configurations, which
  // would give "b".
  container.notifier(chosen).set(std::nullopt);
  EXPECT_EQ(ids(await(screens->getAllIntentions())), QStringList{});
}
