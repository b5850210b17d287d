// The marriage register over a real AppDatabase: the stored row, its audit
// entries and outbox payloads, the act-number refusal, soft deletion, the
// revision count, the reads and the live watch, and the two kinds of bulk
// store (audited imports, unaudited copies of back-end rows).

#include <gtest/gtest.h>

#include "support/audit_summary.h"
#include "app/toolkit/baptism_import_fixture.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "core/utils/iso8601_text.h"
#include "marriage_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Each test gets its own clock, database and data source. Members are built in the order they are
// declared, so `real` must stay above `local`, which takes its `db`.
class MarriageLocalTest : public ::testing::Test {
 protected:
  mutable VirtualTime time;
  RealDatabase real;
  MarriageLocalDatasourceImpl local{real.db};

  // A query without a matching row gives an empty text here, the same as an empty cell. A check
  // for an empty result therefore cannot tell the two apart.
  QString one(const QString &sql) const { return real.column(sql).value(0); }
  // The payloads queued for a record, bookkeeping keys removed.
  std::vector<Json> payloads(const QString &recordId) const {
    std::vector<Json> out;
    // The order by rowid puts the oldest entry first, so index 0 is the first one still queued.
    for (const auto &text : real.column("SELECT payload_json FROM sync_outbox WHERE record_id = ? ORDER BY rowid", {recordId})) {
      // The object is kept whole, with `_op`, `_req_id` and `_queued_at` in it. Tests read `_op`
      // first and erase these keys themselves before comparing key lists.
      Json j = json::parse(text.toUtf8());
      out.push_back(j);
    }
    return out;
  }
  // The register's summary of each entry's values (the record's columns follow it).
  QStringList audit() const {
    // In SQL, joining a null with `||` makes the whole text null, so each column that may be null
    // is turned into the word "null" first. The rowid order keeps the entries in the order they
    // were written.
    return test::auditSummaries(real.column(
        "SELECT action || '|' || parish_id || '|' || coalesce(record_id, 'null') || '|' || coalesce(old_values, 'null') "
        "|| '|' || coalesce(new_values, 'null') FROM audit_logs ORDER BY rowid"));
  }
  // The `updated_at` column holds whole seconds, so the virtual clock is read in the same form.
  QString nowSeconds() { return QString::number(time.source().now().toSecsSinceEpoch()); }
};

}  // namespace

// One add must write the marriage, its parish, an audit entry and an outbox payload. The two
// fields cleared first show how a missing value looks in each place.
TEST_F(MarriageLocalTest, AddStoresTheRowWithItsAuditEntryAndOutboxPayload) {
  Marriage m = fullMarriage("m1", "p1", "7/2024");
  m.husbandWitnessName.reset();
  m.bannsPublishedDates.reset();
  await(local.addMarriage(m));

  // The missing witness is stored as an empty text and the missing banns as "[]". Had either been
  // null, the joined text would be null as a whole and the comparison would fail.
  EXPECT_EQ(one("SELECT revision || '|' || husband_witness_name || '|' || banns_published_dates || '|' || given_by "
                "FROM marriages WHERE id = 'm1'"),
            QString::fromUtf8("0||[]|ks. Piotr Wiśniewski"));
  // The test never inserts a parish, so this row and its name come from the add itself.
  EXPECT_EQ(one("SELECT name FROM parishes WHERE id = 'p1'"), "Parafia") << "the parish row is mirrored first";
  EXPECT_EQ(audit(), QStringList{"create|p1|m1|null|{\"certificateNumber\":\"7/2024\"}"});

  const auto queued = payloads("m1");
  ASSERT_EQ(queued.size(), 1u);
  Json p = queued[0];
  EXPECT_EQ(p["_op"], "upsert");
  // These three keys describe the queue entry and not the marriage, and they are removed so that
  // the list below holds just the record's fields.
  for (const char *k : {"_op", "_req_id", "_queued_at"}) p.erase(k);
  // The key list is the contract with the back end. It uses the older names such as
  // `date_of_marriage` and `given_by`, and it leaves out `created_at` and `is_synced`.
  EXPECT_EQ(keysOf(p), (QStringList{"id", "parish_id", "date_of_marriage", "place_of_marriage", "certificate_number",
                                    "given_by", "husband_witness_name", "wife_witness_name", "notes",
                                    "husband_first_name", "husband_last_name", "husband_religion", "husband_birth_date",
                                    "husband_birth_place", "wife_first_name", "wife_last_name", "wife_religion",
                                    "wife_birth_date", "wife_birth_place", "banns_published_dates", "is_deleted",
                                    "updated_at", "revision"}));
  EXPECT_EQ(p["date_of_marriage"], "2024-06-15T14:30:00.000");
  // The payload sends null for the missing witness although the row keeps an empty text, so the
  // payload is not a plain copy of the row.
  EXPECT_TRUE(p["husband_witness_name"].is_null());
  EXPECT_EQ(p["banns_published_dates"], Json::array()) << "as the row keeps it";
  // The time comes from the clock at the moment of the add. The record's own `updatedAt`, 2 June
  // 2024, is not used.
  EXPECT_EQ(p["updated_at"], toIso8601Text(time.source().now().toUTC()).toStdString());

  // Read back: the empty witness stays a text, the banns an empty list.
  const auto back = await(local.getMarriageById("m1"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->husbandWitnessName, QString(""));
  ASSERT_TRUE(back->bannsPublishedDates.has_value());
  EXPECT_TRUE(back->bannsPublishedDates->isEmpty());
  EXPECT_EQ(back->certificateNumber, "7/2024");
  EXPECT_EQ(await(local.getMarriageById("nobody")), std::nullopt);
}

// An act number must be unique among the live marriages of one parish. The test walks round the
// edges of that rule: spaces, another parish, a deleted holder, empty numbers and the record's own
// number.
TEST_F(MarriageLocalTest, RefusesAnActNumberTakenByAnotherLiveMarriageOfTheParish) {
  await(local.addMarriage(fullMarriage("m1", "p1", "5/2024")));
  await(local.addMarriage(fullMarriage("gone", "p1", "9/2024")));
  await(local.deleteMarriage("gone"));

  const QString refusal = QString::fromUtf8(
      "Numer aktu małżeństwa \"5/2024\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi być "
      "unikalny.");
  try {
    // The spaces around the number do not make it a different one, so " 5/2024 " clashes with the
    // stored "5/2024".
    await(local.addMarriage(fullMarriage("m2", "p1", " 5/2024 ")));
    FAIL() << "a duplicate was stored";
  } catch (const CacheException &e) {
    EXPECT_EQ(e.message(), refusal);
  }
  // The two rows are "m1" and the softly deleted "gone", so the refused add left nothing behind.
  EXPECT_EQ(real.count("marriages"), 2);

  await(local.addMarriage(fullMarriage("m3", "p2", "5/2024")));   // another parish
  await(local.addMarriage(fullMarriage("m4", "p1", "9/2024")));   // only a deleted record holds it
  await(local.addMarriage(fullMarriage("e1", "p1", "")));         // empty numbers are never checked
  await(local.addMarriage(fullMarriage("e2", "p1", "")));
  await(local.updateMarriage(fullMarriage("m1", "p1", "5/2024")));  // its own number

  // The rule holds for updates too: "m4" tries to take the number of "m1" and must keep its own
  // "9/2024".
  Marriage clash = fullMarriage("m4", "p1", "5/2024");
  EXPECT_THROW(await(local.updateMarriage(clash)), CacheException);
  EXPECT_EQ(one("SELECT certificate_number FROM marriages WHERE id = 'm4'"), "9/2024");

  QStringList numbers = await(local.getAllActNumbers("p1"));
  numbers.sort();
  // Parish p1 has four live marriages: "m1", "m4", "e1" and "e2". Empty numbers are listed as
  // well, while the deleted "gone" is not, otherwise "9/2024" would appear twice.
  EXPECT_EQ(numbers, (QStringList{"", "", "5/2024", "9/2024"}));
}

TEST_F(MarriageLocalTest, UpdatesRaiseTheRevisionAndReplaceThePendingPayload) {
  Marriage m = fullMarriage("m1", "p1", "1/2024");
  m.bannsPublishedDates.reset();
  await(local.addMarriage(m));
  // The clock moves on so that the `updated_at` checked below can come from the updates and not
  // from the add.
  time.advance(60000);
  Marriage read = *await(local.getMarriageById("m1"));
  read.certificateNumber = "1A/2024";
  await(local.updateMarriage(read));
  // The same record is saved a second time without a change. It still raises the revision and
  // writes an audit entry, so an add and two updates end at revision 2.
  await(local.updateMarriage(read));

  EXPECT_EQ(one("SELECT revision || '|' || updated_at FROM marriages WHERE id = 'm1'"), "2|" + nowSeconds());
  // The first entry, the add's, is skipped. The second update has equal old and new values because
  // the old ones are read from the row as the first update left it.
  EXPECT_EQ(audit().mid(1), (QStringList{"update|p1|m1|{\"certificateNumber\":\"1/2024\"}|{\"certificateNumber\":\"1A/2024\"}",
                                          "update|p1|m1|{\"certificateNumber\":\"1A/2024\"}|{\"certificateNumber\":\"1A/2024\"}"}));
  const auto queued = payloads("m1");
  ASSERT_EQ(queued.size(), 1u) << "one pending entry per record";
  EXPECT_EQ(queued[0]["banns_published_dates"], Json::array()) << "the read-back record holds an empty list";

  // An id without a row changes nothing but is still audited and queued.
  await(local.updateMarriage(fullMarriage("ghost", "p1", "")));
  EXPECT_EQ(real.count("marriages"), 1);
  // The old values are null because there was no row to read them from.
  EXPECT_EQ(audit().last(), "update|p1|ghost|null|{\"certificateNumber\":\"\"}");
  EXPECT_EQ(payloads("ghost").size(), 1u);
}

TEST_F(MarriageLocalTest, DeletionMarksTheRowAndQueuesADeletion) {
  await(local.addMarriage(fullMarriage("m1", "p1", "1/2024")));
  // The row is marked as sent by hand, so that the 0 read after the deletion proves that the
  // deletion cleared the flag.
  await(real.db->customStatement("UPDATE marriages SET is_synced = 1 WHERE id = 'm1'"));
  time.advance(5000);
  await(local.deleteMarriage("m1"));
  // Deletion sets a flag and keeps the row. The `deleted_at` column stays null, so the time of the
  // deletion is found in `updated_at`.
  EXPECT_EQ(one("SELECT is_deleted || '|' || is_synced || '|' || coalesce(deleted_at, 'null') || '|' || revision || "
                "'|' || updated_at FROM marriages WHERE id = 'm1'"),
            "1|0|null|1|" + nowSeconds()) << "a deletion raises the revision";
  EXPECT_EQ(audit().last(), "delete|p1|m1|null|null");
  // Index 0 is the oldest queued entry, and it is already the deletion, so the pending upsert of
  // the add is gone.
  Json p = payloads("m1").at(0);
  EXPECT_EQ(p["_op"], "delete");
  for (const char *k : {"_op", "_req_id", "_queued_at"}) p.erase(k);
  // A deletion sends just what is needed to find the row and order the change, without names or
  // dates.
  EXPECT_EQ(keysOf(p), (QStringList{"id", "parish_id", "is_deleted", "updated_at", "revision"}));
  EXPECT_TRUE(await(local.getMarriages("p1")).empty());
  // The list leaves deleted records out, but the lookup by id still finds them, so callers of the
  // lookup must check `isDeleted`.
  EXPECT_TRUE(await(local.getMarriageById("m1"))->isDeleted) << "found deleted or not";

  // Deleting an unknown id is audited with an empty parish, as there is no row to take one from,
  // and nothing is queued. An update of an unknown id behaves differently: it is queued.
  await(local.deleteMarriage("nobody"));
  EXPECT_EQ(audit().last(), "delete||nobody|null|null");
  EXPECT_TRUE(payloads("nobody").empty());

  // Bulk: one transaction, each record's deletion audited, payloads without the parish.
  await(local.addMarriage(fullMarriage("b1", "p1", "")));
  await(local.addMarriage(fullMarriage("b2", "p1", "")));
  const int audited = audit().size();
  // An empty list of ids must do nothing. The two entries counted below both belong to the next
  // call.
  await(local.deleteMultipleMarriages("p1", {}));
  await(local.deleteMultipleMarriages("p1", {"b1", "b2"}));
  EXPECT_EQ(real.column("SELECT is_deleted FROM marriages WHERE id IN ('b1', 'b2')"), (QStringList{"1", "1"}));
  EXPECT_EQ(audit().size(), audited + 2);
  Json bulk = payloads("b2").at(0);
  for (const char *k : {"_op", "_req_id", "_queued_at"}) bulk.erase(k);
  EXPECT_EQ(keysOf(bulk), (QStringList{"id", "is_deleted", "updated_at", "revision"}));
}

TEST_F(MarriageLocalTest, AddingADeletedRecordUnderItsOwnIdMakesItLiveAgain) {
  const Marriage m = fullMarriage("m1", "p1", "3/2024");
  await(local.addMarriage(m));
  await(local.deleteMarriage("m1"));
  await(local.addMarriage(m));
  // The same row is used again and its revision goes on: 0 for the add, 1 for the deletion, 2 for
  // the second add. Starting again at 0 would make the revived record look older than its own
  // deletion.
  EXPECT_EQ(one("SELECT is_deleted || '|' || revision FROM marriages WHERE id = 'm1'"), "0|2");
  EXPECT_EQ(await(local.getMarriages("p1")).size(), 1u);
  // A live record under that id is still refused.
  EXPECT_THROW(await(local.addMarriage(fullMarriage("m1", "p1", ""))), CacheException);
}

TEST_F(MarriageLocalTest, ReadsAndWatchesTheParishsLiveMarriagesNewestFirst) {
  // Empty act numbers let several marriages share parish p1 without a clash, so just the date
  // differs.
  auto dated = [](const QString &id, int day) {
    Marriage m = fullMarriage(id, "p1", "");
    m.marriageDate = QDateTime(QDate(2024, 3, day), QTime(12, 0), Qt::LocalTime);
    return m;
  };
  await(local.addMarriage(dated("d10", 10)));
  await(local.addMarriage(dated("d20", 20)));
  await(local.addMarriage(fullMarriage("other", "p2", "")));

  std::vector<QStringList> seen;
  // The lists are collected by reference, so `seen` has to outlive the subscription, which is
  // cancelled before the test ends.
  auto sub = local.watchMarriages("p1").listen([&](const std::vector<Marriage> &list) {
    QStringList ids;
    for (const auto &m : list) ids << m.id;
    seen.push_back(ids);
  });
  // Lists arrive through the event loop, so the test has to process events until the first one is
  // there.
  ASSERT_TRUE(processEventsUntil([&] { return seen.size() == 1; }));
  EXPECT_EQ(seen[0], (QStringList{"d20", "d10"}));
  await(local.addMarriage(dated("d15", 15)));
  // The wait is for a list of three and not for a number of lists, so an extra repeat of an
  // earlier list does no harm.
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty() && seen.back().size() == 3; }));
  EXPECT_EQ(seen.back(), (QStringList{"d20", "d15", "d10"}));
  sub.cancel();

  // The bound is the exact time of "d20", which leaves "d15" and "d10".
  const auto before = await(local.fetchMarriagesBefore("p1", QDateTime(QDate(2024, 3, 20), QTime(12, 0), Qt::LocalTime), 500));
  ASSERT_EQ(before.size(), 2u) << "a marriage dated exactly at the bound is left out";
  EXPECT_EQ(before[0].id, "d15");
  // All three marriages of p1 lie before 2025, so the single result shows that the last argument
  // limits the count.
  EXPECT_EQ(await(local.fetchMarriagesBefore("p1", QDateTime(QDate(2025, 1, 1), QTime(0, 0)), 1)).size(), 1u);
}

TEST_F(MarriageLocalTest, ImportsAreAuditedAndQueuedButBackEndCopiesAreNot) {
  const QString id1 = uuidFor("i1"), id2 = uuidFor("i2"), id3 = uuidFor("i3");
  await(local.addMultipleMarriages({fullMarriage(id1, "p1", "10/2024"), fullMarriage(id2, "p1", "11/2024")}));
  EXPECT_EQ(real.count("marriages"), 2);
  // Imports record the number as `actNumber`, while a single add records it as
  // `certificateNumber`. Code that reads the audit log has to know both keys.
  EXPECT_EQ(audit(), (QStringList{"create|p1|" + id1 + "|null|{\"actNumber\":\"10/2024\"}",
                                  "create|p1|" + id2 + "|null|{\"actNumber\":\"11/2024\"}"}));
  EXPECT_EQ(payloads(id1).size(), 1u);
  EXPECT_EQ(payloads(id1)[0]["is_synced"], false);

  // A copy of a back-end row under another id with a stored number: another
  // device's record, matched by id only, so it never overwrites the stored
  // one; it is stored beside it and the later of the two is flagged; nothing
  // audited or queued.
  Marriage received = fullMarriage(id3, "p1", "10/2024");
  received.notes = QStringLiteral("z serwera");
  received.isSynced = true;
  Marriage fresh = fullMarriage(uuidFor("r2"), "p1", "12/2024");
  fresh.isSynced = true;
  // Both counts are taken before the copies are stored, so equal counts afterwards show that
  // nothing was audited or queued.
  const int audited = audit().size();
  const int queued = real.count("sync_outbox");
  // Rows with unsent edits are protected from back-end copies. Marking the rows as sent removes
  // that protection, so if "i1" keeps its notes it is because its id does not match.
  await(real.db->customStatement("UPDATE marriages SET is_synced = 1"));
  await(local.storeRemoteMarriages({received, fresh}));
  EXPECT_EQ(audit().size(), audited);
  EXPECT_EQ(real.count("sync_outbox"), queued);
  EXPECT_NE(one("SELECT notes FROM marriages WHERE id = '" + id1 + "'"), "z serwera");
  EXPECT_EQ(real.count("marriages WHERE id = '" + id3 + "'"), 1);
  // Two rows now hold "10/2024", and exactly one of them may carry the flag.
  EXPECT_EQ(real.count("marriages WHERE certificate_number = '10/2024' AND act_number_clash = 1"), 1);
  EXPECT_EQ(one("SELECT is_synced FROM marriages WHERE id = '" + uuidFor("r2") + "'"), "1");
  EXPECT_EQ(real.count("marriages"), 4);

  // The counting import: an existing number is a duplicate unless overwriting.
  const ImportStats kept = await(local.addMultipleMarriagesWithStats({fullMarriage(uuidFor("n1"), "p1", "11/2024")}, false));
  EXPECT_EQ(kept.counts(), (ImportStats{0, 0, 0, 1}));
  // With overwriting on, "11/2024" updates the stored row and "1/2025" is inserted, so one is
  // counted in each of the first two places and no duplicate is reported.
  const ImportStats written = await(local.addMultipleMarriagesWithStats(
      {fullMarriage(uuidFor("n1"), "p1", "11/2024"), fullMarriage(uuidFor("n2"), "p3", "1/2025")}, true));
  EXPECT_EQ(written.counts(), (ImportStats{1, 1, 0, 0}));
  EXPECT_EQ(one("SELECT name FROM parishes WHERE id = 'p3'"), "Parafia") << "a new parish is mirrored for the insert";
}

// The stored id has to survive, because the back end and the queue know the record by it. The
// incoming id is dropped.
TEST_F(MarriageLocalTest, AnImportMatchedByActNumberUpdatesTheStoredRowUnderItsOwnId) {
  const QString stored = uuidFor("stored");
  await(local.addMultipleMarriages({fullMarriage(stored, "p1", "20/2024")}));
  time.advance(60000);
  // Equal to the stored row except for its id: still touched and queued.
  await(local.addMultipleMarriages({fullMarriage(uuidFor("incoming"), "p1", "20/2024")}));

  EXPECT_EQ(real.column("SELECT id FROM marriages"), QStringList{stored});
  EXPECT_EQ(one("SELECT updated_at || '|' || revision FROM marriages"), nowSeconds() + "|1")
      << "an overwrite is a local change: its revision rises";
  // Nothing may be queued under the dropped id, or the back end would get a second marriage with
  // the same number.
  EXPECT_TRUE(payloads(uuidFor("incoming")).empty());
  const auto queued = payloads(stored);
  ASSERT_EQ(queued.size(), 1u) << "the second import refreshes the pending entry";
  Json p = queued.back();
  EXPECT_EQ(p["id"], stored.toStdString());
  for (const char *k : {"_op", "_req_id", "_queued_at"}) p.erase(k);
  // An import's payload has its own form: unlike a single add it carries `is_synced`, and it has
  // neither `updated_at` nor the banns.
  EXPECT_EQ(keysOf(p), (QStringList{"id", "parish_id", "certificate_number", "date_of_marriage", "place_of_marriage",
                                    "given_by", "husband_first_name", "husband_last_name", "husband_religion",
                                    "husband_birth_date", "husband_birth_place", "wife_first_name", "wife_last_name",
                                    "wife_religion", "wife_birth_date", "wife_birth_place", "husband_witness_name",
                                    "wife_witness_name", "notes", "is_deleted", "is_synced", "revision"}));
  // The action is "duplicate", which sets an import that hit an existing number apart from an
  // ordinary update.
  EXPECT_EQ(audit().last(), "duplicate|p1|" + stored + "|{\"actNumber\":\"20/2024\"}|{\"actNumber\":\"20/2024\"}");
}

// Two rows receive a copy in the same call and differ in one point: one still has an unsent edit,
// the other is marked as sent. The first must keep its notes, the second must take the new ones.
TEST_F(MarriageLocalTest, BackEndCopiesKeepUnsentEditsAndTheLocalBanns) {
  const QString edited = uuidFor("edited"), clean = uuidFor("clean");
  const QList<QDateTime> banns{QDateTime(QDate(2024, 5, 5), QTime(0, 0), Qt::UTC)};
  Marriage local1 = fullMarriage(edited, "p1", "1/2024");
  local1.notes = QStringLiteral("lokalnie");
  Marriage local2 = fullMarriage(clean, "p1", "2/2024");
  local2.bannsPublishedDates = banns;
  await(local.addMarriage(local1));
  await(local.addMarriage(local2));
  // Just this row is marked as sent; the edited one keeps the 0 it got when it was added.
  await(real.db->customStatement("UPDATE marriages SET is_synced = 1 WHERE id = ?", {clean}));

  // The back end's copies: no banns (it never receives them), its own time.
  auto copy = [](Marriage m) {
    m.notes = QStringLiteral("z serwera");
    m.bannsPublishedDates.reset();
    m.isSynced = true;
    m.updatedAt = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    return m;
  };
  await(local.storeRemoteMarriages({copy(local1), copy(local2)}));

  EXPECT_EQ(one("SELECT notes || ',' || is_synced FROM marriages WHERE id = '" + edited + "'"), "lokalnie,0");
  // The row takes the copy's own time, 1700000000, and not the clock's. A stored copy is not a
  // local change.
  EXPECT_EQ(one("SELECT notes || ',' || is_synced || ',' || updated_at FROM marriages WHERE id = '" + clean + "'"),
            "z serwera,1,1700000000");
  const auto stored = await(local.getMarriageById(clean));
  ASSERT_TRUE(stored && stored->bannsPublishedDates);
  // The copy came without banns, and a missing list must not erase the dates kept on this device.
  EXPECT_EQ(*stored->bannsPublishedDates, banns);
}
