// The funeral local store over a real AppDatabase: the act-number rule, the
// rows, audit entries and outbox entries of each write, the reads, the
// import matching and the storing of back-end rows.

#include <gtest/gtest.h>

#include "support/pushed_rows.h"
#include "support/audit_summary.h"
#include "app/toolkit/baptism_import_fixture.h"
#include "core/error/database_error_handler.h"
#include "data/local/database_request_queue.h"
#include "data/local/tables/funerals_table.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "funeral_test_data.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// %1 takes the act number in trimmed form, so a refused " 5/2024 " is reported as 5/2024. The
// tests compare the whole sentence, so any change of wording has to be made here too.
const QString kDuplicate = QStringLiteral(
    "Numer aktu zgonu / pogrzebu \"%1\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być "
    "unikalny.");

class FuneralLocalStoreTest : public ::testing::Test {
 protected:
  VirtualTime time;
  RealDatabase real;
  FuneralLocalDatasourceImpl store{real.db};
  LogCapture logs;

  Funeral entry(const QString &name, const QString &act, const QString &parish = QStringLiteral("p1")) {
    // The id is derived from the name, so calling entry twice with one name gives two versions of
    // the same record. The tests use this to write over a stored row.
    return sampleFuneral(funeralId(name), parish, act);
  }
  void add(const Funeral &f) { await(store.addFuneral(f)); }
  std::optional<Funeral> byId(const QString &name) { return await(store.getFuneralById(funeralId(name))); }
  // The register's summary of each entry's values (the record's columns follow it).
  QStringList audits() const {
    // In SQL, joining with NULL gives NULL for the whole text, so missing values are turned into
    // "-" first. The rowid order makes the last element the newest audit entry.
    return test::auditSummaries(real.column("SELECT action || ':' || coalesce(old_values, '-') || ':' || "
                                            "coalesce(new_values, '-') FROM audit_logs ORDER BY rowid"));
  }
  // The outbox entries of a record: operation and payload.
  std::vector<Json> outbox(const QString &name) const {
    std::vector<Json> out;
    for (const auto &text : real.column("SELECT payload_json FROM sync_outbox WHERE record_id = ? ORDER BY rowid",
                                        {funeralId(name)}))
      out.push_back(json::parse(text.toUtf8()));
    return out;
  }
  // The message of a CacheException, "" when the task succeeded.
  static QString refusalOf(QCoro::Task<> &&task) {
    // Only a CacheException becomes a message. Any other exception leaves this function and fails
    // the test, so an unexpected error cannot pass for a refusal.
    try {
      await(std::move(task));
      return {};
    } catch (const CacheException &e) {
      return e.message();
    }
  }
  // Runs a statement past the store, so the store adds no revision, audit entry or outbox entry.
  // Tests use it to bring a row into a state that the store's own writes would not give.
  void sql(const QString &statement, std::vector<platform::sql::SqlValue> args = {}) {
    await(real.db->customStatement(statement, std::move(args)));
  }
  qint64 revisionOf(const QString &name) const {
    // For an id without a row, value(0) is an empty string and the result is 0, the same as for a
    // freshly added row. Check that the row exists where that difference matters.
    return real.column("SELECT revision FROM funerals WHERE id = ?", {funeralId(name)}).value(0).toLongLong();
  }
  int rowsWhere(const QString &table, const QString &where) const {
    return real.column("SELECT count(*) FROM " + table + " WHERE " + where).value(0).toInt();
  }
};

}  // namespace

TEST_F(FuneralLocalStoreTest, AddWritesRowAuditOutboxAndLine) {
  const Funeral f = entry("a", "1/2024");
  add(f);
  // The entry read back is not compared with f itself, because the stored dates come back as local
  // time and the entry's equality tells that from UTC.
  EXPECT_EQ(byId("a"), asStoredLocally(f));
  EXPECT_EQ(real.count("parishes"), 1);  // the parish is mirrored
  EXPECT_EQ(audits(), QStringList{R"(create:-:{"funeralDate":"2024-09-05T10:00:00.000Z","deceased":"Stanisław Wójcik"})"});

  const auto queued = outbox("a");
  ASSERT_EQ(queued.size(), 1u);
  const Json &p = queued[0];
  EXPECT_EQ(p["_op"], "upsert");
  EXPECT_EQ(p["id"], funeralId("a").toStdString());
  EXPECT_EQ(p["funeral_date"], "2024-09-05T10:00:00.000Z");
  EXPECT_EQ(p["burial_place"], "Cmentarz Stary");
  EXPECT_EQ(p["is_deleted"], false);
  for (const char *absent : {"created_at", "updated_by", "is_synced"}) EXPECT_FALSE(p.contains(absent)) << absent;
  EXPECT_EQ(p["revision"], 0);  // the row's revision, added by the writer
  // The 25 already includes the revision; the 3 are the keys that begin with an underscore.
  EXPECT_EQ(p.size(), 25u + 3u);  // the writer adds the revision, _op, _req_id and _queued_at
  EXPECT_TRUE(logs.contains(QStringLiteral(R"({"local_insert":"funerals","id":"%1","parishId":"p1"})").arg(f.id)));

  // Adding an existing id again overwrites the content: a change of the
  // stored row, its revision raised above the stored one.
  await(store.updateFuneral(f));
  Funeral changed = f;
  changed.deceasedLastName = QStringLiteral("Nowak");
  add(changed);
  EXPECT_EQ(byId("a")->deceasedLastName, "Nowak");
  EXPECT_EQ(revisionOf("a"), 2);
  // The audit names the call that was made: add is recorded as create even when it overwrote a
  // row.
  EXPECT_TRUE(audits().last().startsWith("create:"));
  EXPECT_EQ(real.count("funerals"), 1);
}

TEST_F(FuneralLocalStoreTest, ActNumberIsUniqueAmongTheParishLiveEntries) {
  add(entry("a", "5/2024"));
  add(entry("gone", "6/2024"));
  // The deleted entry keeps its row and its number 6/2024, so the number rule has to look at the
  // deletion flag and not just at the number.
  await(store.deleteFuneral(funeralId("gone")));
  add(entry("other", "7/2024", "p2"));
  add(entry("blank1", ""));
  add(entry("blank2", "  "));

  // The cases run in order on one store, and each accepted one stays there for the next. An empty
  // refusal means that the entry was stored.
  const struct {
    const char *what;
    Funeral funeral;
    QString refusal;
  } cases[] = {
      {"taken", entry("b", "5/2024"), kDuplicate.arg("5/2024")},
      {"taken, with blanks around", entry("b", " 5/2024 "), kDuplicate.arg("5/2024")},
      {"only a deleted entry has it", entry("b", "6/2024"), {}},
      {"another parish has it", entry("c", "7/2024"), {}},
      {"empty numbers are never refused", entry("d", ""), {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(refusalOf(store.addFuneral(c.funeral)), c.refusal);
  }
  // An update that keeps the entry's own number passes.
  EXPECT_EQ(awaitError(store.updateFuneral(entry("a", "5/2024"))), QString());
  // Live entries of p1 are a, blank1, blank2 and the accepted b, c and d, which makes six. Blank
  // numbers are counted; the deleted entry and the one of p2 are not.
  EXPECT_EQ(await(store.getAllActNumbers("p1")).size(), 6);
}

TEST_F(FuneralLocalStoreTest, TheUniqueIndexIsTheLastGuard) {
  // The check compares the trimmed number with the stored text, so a stored
  // number with blanks slips past it and the index refuses the insert.
  add(entry("a", " 9/2024"));
  // The check looks for "9/2024" and finds only " 9/2024", which is no match. The index then
  // compares the two untrimmed texts, which are equal, and the insert fails.
  const QString refusal = refusalOf(store.addFuneral(entry("b", " 9/2024")));
  // The index's refusal also arrives as a CacheException, with the handler's message for a failed
  // constraint in place of the duplicate-number sentence.
  EXPECT_EQ(refusal, DatabaseErrorHandler::parse(QStringLiteral("UNIQUE constraint failed: funerals.parish_id")).message);
  EXPECT_FALSE(byId("b"));
}

TEST_F(FuneralLocalStoreTest, UpdateRaisesRevisionAndKeepsAuthorAndDeletionTime) {
  add(entry("a", "1/2024"));
  // The author is put into the row directly. An entry's column values leave updated_by out, so
  // both updates below must keep device-X.
  sql("UPDATE funerals SET updated_by = 'device-X' WHERE id = ?", {funeralId("a")});
  Funeral f = entry("a", "1/2024");
  f.notes.reset();
  f.isSynced = true;
  await(store.updateFuneral(f));
  await(store.updateFuneral(f));
  EXPECT_EQ(revisionOf("a"), 2);
  const auto stored = byId("a");
  EXPECT_FALSE(stored->notes);
  EXPECT_FALSE(stored->isSynced) << "a local change is never synchronised, whatever the entry says";
  EXPECT_EQ(real.column("SELECT updated_by FROM funerals").value(0), "device-X");
  EXPECT_EQ(stored->updatedAt.toSecsSinceEpoch(), platform::system::nowUtc().toSecsSinceEpoch());
  // The old values come from the stored row, whose dates read back as local time.
  EXPECT_EQ(audits().last(), QStringLiteral("update:%1:%2")
                                 .arg(FuneralLocalDatasourceImpl::auditValues(asStoredLocally(f)),
                                      FuneralLocalDatasourceImpl::auditValues(f)));
  // The add and both updates wrote to the same record, yet one entry waits. Sending it is enough,
  // because it holds the newest content.
  EXPECT_EQ(outbox("a").size(), 1u);  // the pending entry is replaced
  EXPECT_TRUE(logs.contains(R"({"local_update":"funerals")"));

  // An entry without a row: no row, an audit without old values, the full payload queued.
  await(store.updateFuneral(entry("ghost", "2/2024")));
  EXPECT_FALSE(byId("ghost"));
  EXPECT_TRUE(audits().last().startsWith("update:-:{"));
  ASSERT_EQ(outbox("ghost").size(), 1u);
  EXPECT_EQ(outbox("ghost")[0]["deceased_last_name"], "Wójcik");
}

TEST_F(FuneralLocalStoreTest, SingleDeleteGoesThroughTheUpdateAndLeavesOneDeleteEntry) {
  add(entry("a", "1/2024"));
  await(store.deleteFuneral(funeralId("a")));
  const auto stored = byId("a");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->isDeleted);
  EXPECT_FALSE(stored->isSynced);
  // The deletion raises the revision once, from 0 to 1, although it leaves two audit entries: one
  // for the update it goes through and one for the delete.
  EXPECT_EQ(revisionOf("a"), 1);
  // The helper gives a NULL column as the text "null". Deletion is carried by is_deleted, and
  // deleted_at stays unset.
  EXPECT_EQ(real.column("SELECT deleted_at FROM funerals").value(0), "null");
  const QStringList actions = audits();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[1].startsWith("update:"));
  EXPECT_EQ(actions[2], "delete:-:-");
  const auto queued = outbox("a");
  // The delete entry takes the place of the pending upsert, so the back end is not sent content
  // for a record that is already deleted here.
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["_op"], "delete");
  EXPECT_EQ(queued[0]["parish_id"], "p1");
  EXPECT_EQ(queued[0]["is_deleted"], true);
  EXPECT_EQ(queued[0].size(), 5u + 3u);  // with the row's revision

  // An id without a row: nothing at all.
  const int before = real.count("audit_logs");
  EXPECT_EQ(awaitError(store.deleteFuneral(funeralId("nobody"))), QString());
  EXPECT_EQ(real.count("audit_logs"), before);
}

TEST_F(FuneralLocalStoreTest, BulkDeleteMarksRowsRaisingTheRevisionAndAuditsEach) {
  add(entry("a", "1/2024"));
  add(entry("b", "2/2024"));
  add(entry("c", "3/2024"));
  const int audited = real.count("audit_logs");
  await(store.deleteMultipleFunerals("p1", {funeralId("a"), funeralId("b"), funeralId("missing")}));
  // Each text is deletion flag, sync flag and revision joined: 101 is deleted, unsent, revision 1,
  // and 000 is the untouched c. Sorting by act number gives the order a, b, c.
  EXPECT_EQ(real.column("SELECT is_deleted || is_synced || revision FROM funerals ORDER BY funeral_act_number"),
            (QStringList{"101", "101", "000"}));
  // One audit entry for each row found, so two for three ids. A single delete writes two entries
  // for one row.
  EXPECT_EQ(real.count("audit_logs"), audited + 2);
  const auto queued = outbox("a");
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["_op"], "delete");
  EXPECT_FALSE(queued[0].contains("parish_id"));
  EXPECT_TRUE(outbox("missing").empty()) << "an id with no row of the parish is not queued";
  EXPECT_EQ(awaitError(store.deleteMultipleFunerals("p1", {})), QString());
}

TEST_F(FuneralLocalStoreTest, ReadsOfTheParishLiveEntries) {
  Funeral late = entry("late", "1/2024"), early = entry("early", "2/2024"), same = entry("same", "3/2024");
  // The dates place late on 1 October and both early and same on 1 August, around the sample's 5
  // September. The order and the bounds below rest on these three dates.
  late.funeralDate = QDateTime(QDate(2024, 10, 1), QTime(10, 0), Qt::UTC);
  early.funeralDate = QDateTime(QDate(2024, 8, 1), QTime(10, 0), Qt::UTC);
  same.funeralDate = early.funeralDate;
  for (const auto &f : {late, early, same, entry("gone", "4/2024"), entry("elsewhere", "5/2024", "p2")}) add(f);
  await(store.deleteFuneral(funeralId("gone")));

  std::vector<std::vector<Funeral>> emitted;
  auto sub = store.watchFunerals("p1").listen([&](const std::vector<Funeral> &list) { emitted.push_back(list); });
  // The stream delivers from the event loop, so nothing has arrived when listen returns. The wait
  // also ensures that emitted.back() below has an element.
  ASSERT_TRUE(processEventsUntil([&] { return !emitted.empty(); }));
  ASSERT_EQ(emitted.back().size(), 3u);
  EXPECT_EQ(emitted.back()[0].id, late.id);

  add(entry("new", "6/2024"));
  ASSERT_TRUE(processEventsUntil([&] { return emitted.back().size() == 4u; }));
  // The callback holds a reference to the local vector, so the listening ends as soon as its part
  // of the test is over.
  sub.cancel();

  // The bound is exactly the date of early and same, so an inclusive comparison would return both.
  // With 30 September as the bound, new, early and same qualify and late, on 1 October, does not.
  const auto before = await(store.fetchFuneralsBefore("p1", QDateTime(QDate(2024, 8, 1), QTime(10, 0), Qt::UTC)));
  EXPECT_TRUE(before.empty());  // strictly before
  const auto older = await(store.fetchFuneralsBefore("p1", QDateTime(QDate(2024, 9, 30), QTime(0, 0), Qt::UTC)));
  ASSERT_EQ(older.size(), 3u);
  EXPECT_EQ(older[0].id, funeralId("new"));  // 5 September, latest first

  QStringList numbers = await(store.getAllActNumbers("p1"));
  numbers.sort();
  EXPECT_EQ(numbers, (QStringList{"1/2024", "2/2024", "3/2024", "6/2024"}));
  // Looking up by id finds deleted entries too, unlike the lists and the act numbers above.
  EXPECT_TRUE(await(store.getFuneralById(funeralId("gone")))->isDeleted);
}

TEST_F(FuneralLocalStoreTest, MapperCarriesTheEntryAndLeavesStoreColumnsAlone) {
  Funeral f = entry("a", "1/2024");
  f.burialPlace.reset();
  f.rosaryDateTime.reset();
  const auto companion = FuneralKind::companion(f);
  // A column that is not present is left out of the write, so the stored revision, author and
  // deletion time survive an update. Making one of them present here would let every save
  // overwrite it.
  EXPECT_FALSE(companion.revision.present());
  EXPECT_FALSE(companion.updatedBy.present());
  EXPECT_FALSE(companion.deletedAt.present());
  // Present without a value is different from not present: it writes NULL, which is how clearing a
  // field in the entry clears it in the row.
  EXPECT_TRUE(companion.burialPlace.present());
  EXPECT_FALSE(companion.burialPlace.value());
  add(f);
  EXPECT_EQ(byId("a"), asStoredLocally(f));
}

TEST_F(FuneralLocalStoreTest, ImportMatchesByIdOrNumberAndCounts) {
  add(entry("a", "1/2024"));
  add(entry("gone", "2/2024"));
  await(store.deleteFuneral(funeralId("gone")));
  Funeral sameNumber = entry("other-id", "1/2024");
  sameNumber.deceasedFirstName = QStringLiteral("Zmieniony");
  Funeral revive = entry("gone", "2/2024");

  // Of the three entries, n is new, sameNumber matches the live a by number, and revive matches
  // the deleted gone by id. With false, neither match changes its row, as the next two checks
  // show.
  ImportStats stats = await(store.addMultipleFuneralsWithStats({sameNumber, revive, entry("n", "3/2024")}, false));
  EXPECT_EQ(stats.counts(), (ImportStats{1, 0, 0, 1, 1})) << "the copy of a deleted entry is counted as skipped";
  EXPECT_EQ(byId("a")->deceasedFirstName, "Stanisław");
  EXPECT_TRUE(byId("gone")->isDeleted);

  stats = await(store.addMultipleFuneralsWithStats({sameNumber}, true));
  EXPECT_EQ(stats.counts(), (ImportStats{0, 1, 0, 0}));
  EXPECT_EQ(byId("a")->deceasedFirstName, "Zmieniony");
  // A match by number writes into the row that is there and keeps that row's id, so the imported
  // id never gets a row of its own.
  EXPECT_FALSE(byId("other-id"));

  // The bulk add of the repository: the same matching, every entry queued.
  Funeral again = entry("n", "3/2024");
  again.cemeteryPlot = QStringLiteral("Kwatera 9");
  await(store.addMultipleFunerals({again, entry("m", "4/2024")}));
  EXPECT_EQ(byId("n")->cemeteryPlot, "Kwatera 9");
  EXPECT_TRUE(byId("m"));
  const auto queued = outbox("m");
  ASSERT_FALSE(queued.empty());
  // The payload of a single write: an imported entry reaches the back end whole.
  EXPECT_EQ(queued.back().size(), 25u + 3u);
  EXPECT_EQ(queued.back()["cause_of_death"], "Niewydolność serca");
  EXPECT_EQ(rowsWhere("funerals", "is_synced = 1"), 0);
}

TEST_F(FuneralLocalStoreTest, ActNumberLookUpsGoThroughThePartialIndexes) {
  // EXPLAIN QUERY PLAN makes SQLite describe the lookup without running it. The statement is built
  // for two numbers and binds the parish and both numbers twice, hence six values.
  const auto plan = await(real.db->customSelect(
      "EXPLAIN QUERY PLAN " + registers::RegisterStore::actNumberLookupSql(FuneralRegister::description(), 2),
      {"p1", "1", "2", "p1", "1", "2"}));
  ASSERT_GT(plan.rowCount(), 0);
  QStringList details;
  for (int i = 0; i < plan.rowCount(); ++i) {
    const QString detail = plan.row(i).value(QStringLiteral("detail"))->text();
    // In SQLite's plans SCAN means walking through a table or index and SEARCH means going
    // straight to matching rows, so no step may begin with SCAN.
    EXPECT_FALSE(detail.startsWith("SCAN")) << detail.toStdString();
    details << detail;
  }
  // The live numbers through their own index, not every live row of the parish through the parish's.
  EXPECT_TRUE(details.contains("SEARCH funerals USING INDEX idx_funerals_parish_act_number_live (parish_id=? AND funeral_act_number=?)"))
      << details.join('\n').toStdString();
}

TEST_F(FuneralLocalStoreTest, MarkingSynchronisedFlipsOnlyTheFlagOfUnchangedEntries) {
  add(entry("sent", "1/2024"));
  add(entry("edited", "2/2024"));
  add(entry("deleted", "3/2024"));
  // These entries are a picture of the rows at sending time. ghost has no row and is left out, so
  // three come back for four ids.
  const auto entries = await(store.outgoingEntries({funeralId("sent"), funeralId("edited"), funeralId("deleted"), funeralId("ghost")}));
  ASSERT_EQ(entries.size(), 3u);
  Funeral edited = entry("edited", "2/2024");
  edited.notes = QStringLiteral("zmiana w trakcie wysyłki");
  await(store.updateFuneral(edited));
  // The direct statement leaves the revision at 0, so this row differs from what was sent by its
  // deletion flag alone. Comparing revisions would not notice the change.
  sql("UPDATE funerals SET is_deleted = 1 WHERE id = ?", {funeralId("deleted")});
  const int audited = real.count("audit_logs");
  const int queued = real.count("sync_outbox");

  EXPECT_EQ(await(store.markDelivered(entries, deliveredAll(entries))), 1);
  // Each text is sync flag, revision and deletion flag: 100 was sent unchanged, 010 was edited
  // during sending, 001 was deleted during sending. The last two stay unsent so that their changes
  // are not lost.
  EXPECT_EQ(real.column("SELECT is_synced || revision || is_deleted FROM funerals ORDER BY funeral_act_number"),
            (QStringList{"100", "010", "001"}));
  EXPECT_EQ(real.count("audit_logs"), audited);
  EXPECT_EQ(real.count("sync_outbox"), queued);
}

TEST_F(FuneralLocalStoreTest, BackEndRowsAreStoredWithoutOutboxAuditOrOverwritingUnsentChanges) {
  add(entry("pending", "1/2024"));  // a local change not yet sent
  Funeral synced = entry("synced", "2/2024");
  synced.isSynced = true;
  add(synced);
  sql("UPDATE funerals SET is_synced = 1 WHERE id = ?", {synced.id});  // sent meanwhile
  const int audited = real.count("audit_logs");
  const int queued = real.count("sync_outbox");

  // The entry is taken by value, so the caller's copy stays as it was. The changed first name and
  // the date of 1 December show which version a row holds afterwards.
  auto remote = [](Funeral f) {
    f.isSynced = true;
    f.deceasedFirstName = QStringLiteral("Z serwera");
    f.updatedAt = QDateTime(QDate(2024, 12, 1), QTime(12, 0), Qt::UTC);
    return f;
  };
  await(store.storeRemoteFunerals(
      {remote(entry("pending", "1/2024")), remote(synced), remote(entry("fresh", "3/2024", "p9"))}));

  // The local change was still unsent, so the server's row is passed over; storing it would lose
  // the user's edit. The row of synced has nothing unsent and takes the server's content.
  EXPECT_EQ(byId("pending")->deceasedFirstName, "Stanisław");
  EXPECT_EQ(byId("synced")->deceasedFirstName, "Z serwera");
  EXPECT_EQ(byId("synced")->updatedAt, QDateTime(QDate(2024, 12, 1), QTime(12, 0), Qt::UTC).toLocalTime());
  ASSERT_TRUE(byId("fresh"));
  EXPECT_TRUE(byId("fresh")->isSynced);
  // p1 came with the local adds and p9 with the fresh row, so storing a back-end row also creates
  // the parish it belongs to.
  EXPECT_EQ(real.count("parishes"), 2);
  EXPECT_EQ(real.count("audit_logs"), audited);
  EXPECT_EQ(real.count("sync_outbox"), queued);
}

TEST_F(FuneralLocalStoreTest, TwoWritesRacingToMirrorANewParishBothLand) {
  Funeral first = entry("a", "1/2024", "p-new"), second = entry("b", "2/2024", "p-new");
  first.isSynced = second.isSynced = true;
  // A fetch and a realtime list of the same parish arrive together.
  auto storing = [](FuneralLocalDatasourceImpl &s, Funeral f) -> QCoro::Task<QString> {
    std::exception_ptr failure;
    try {
      auto running = s.storeRemoteFunerals({f});
      co_await running;
    } catch (...) {
      failure = std::current_exception();
    }
    co_return failure ? describeError(failure) : QString();
  };
  // A QCoro task starts running when it is called, so both writes are under way before either is
  // awaited. Awaiting the first before starting the second would remove the race.
  auto one = storing(store, first);
  auto two = storing(store, second);
  EXPECT_EQ(await(std::move(one)), QString());
  EXPECT_EQ(await(std::move(two)), QString());
  EXPECT_TRUE(byId("a"));
  EXPECT_TRUE(byId("b"));
  EXPECT_EQ(real.count("parishes"), 1);
}

TEST(FuneralLocalStoreQueue, BulkWritesRunAsTasksOfTheRequestQueue) {
  RealDatabase real;
  auto queue = std::make_shared<data::local::DatabaseRequestQueue>();
  FuneralLocalDatasourceImpl store(real.db, queue);
  Funeral imported = sampleFuneral(funeralId("a"), "p1", "1/2024");
  Funeral fromServer = sampleFuneral(funeralId("b"), "p1", "2/2024");
  fromServer.isSynced = true;
  // Both tasks are started before either is awaited, so the second is asked for while the first
  // may still be running in the queue.
  auto importing = store.addMultipleFunerals({imported});
  auto storing = store.storeRemoteFunerals({fromServer});
  await(std::move(importing));
  await(std::move(storing));
  EXPECT_EQ(real.count("funerals"), 2);
  // Both rows are in the table, but the imported one alone has an outbox entry; the server's row
  // must not be sent back to where it came from.
  EXPECT_EQ(real.column("SELECT record_id FROM sync_outbox"), QStringList{funeralId("a")});
}
