// The local store of the register over a real database: the act-number
// refusal, the rows, audit entries and outbox payloads of each write, soft
// deletion, reading rows back, and storing the back end's copies.

#include <gtest/gtest.h>

#include <QUuid>

#include "support/pushed_rows.h"
#include "support/audit_summary.h"
#include "baptism_fixtures.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "local_database_fixture.h"
#include "core/error/database_error_handler.h"
#include "support/interface_language.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Pairs the data source with a database that also takes raw SQL, so the tests look at the rows
// themselves and can set up states the source would not write. The order of the members matters:
// the virtual clock is built first and destroyed last, and the source needs the database that is
// declared before it.
class BaptismLocalTest : public ::testing::Test {
 protected:
  VirtualTime time;
  LocalDatabase local;
  BaptismLocalDatasourceImpl source{local.db};

  // Finds the payload by record id alone, which is enough because a newer write replaces the
  // pending entry of the same record.
  Json outboxPayload(const QString &recordId) const {
    return json::parse(local.value("SELECT payload_json FROM sync_outbox WHERE record_id = ?", {recordId}).toUtf8());
  }
  QString nowIso() { return time.source().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + "Z"; }
  // Whole seconds, the unit in which the table keeps its times.
  qint64 nowSecs() { return time.source().now().toSecsSinceEpoch(); }
};

}  // namespace

TEST_F(BaptismLocalTest, ActNumberRefusalCountsOnlyOtherLiveRecordsOfTheParish) {
  const QString a = uuid("a");
  await(source.addBaptism(baptism(a, "p1", "12/2024")));

  // The blanks around the number are ignored in the comparison, and the message quotes the number
  // without them.
  const QString refused = cacheError(source.addBaptism(baptism(uuid("b"), "p1", "  12/2024 ")));
  EXPECT_EQ(refused,
            "Numer aktu chrztu \"12/2024\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w parafii musi "
            "być unikalny.");
  // Both counts come from the first record alone.
  EXPECT_EQ(local.count("baptisms"), 1);
  EXPECT_EQ(local.count("audit_logs"), 1) << "nothing is written before the refusal";

  // Case and inner spaces count; another parish does not.
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("c"), "p1", "12 / 2024"))), "");
  // An empty string from cacheError stands for a write that went through.
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("d"), "p2", "12/2024"))), "");
  // Its own row never counts; empty numbers are never refused.
  EXPECT_EQ(cacheError(source.updateBaptism(baptism(a, "p1", "12/2024"))), "");
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("e"), "p1", ""))), "");
  // The second empty number in p1, so the first one did not block it.
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("f"), "p1", ""))), "");
  // A deleted record frees its number.
  await(source.deleteBaptism(a));
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("b"), "p1", "12/2024"))), "");
  // The two are b in p1 and d in p2. Record a has the number but is deleted, and c was stored as
  // "12 / 2024", which is a different text.
  EXPECT_EQ(local.count("baptisms", "baptism_number = '12/2024' AND is_deleted = 0"), 2);
}

// The refusal and the advice about a database error read in the interface language.
TEST_F(BaptismLocalTest, TheRefusalOfANumberInUseAndADatabaseErrorReadInEnglish) {
  await(source.addBaptism(baptism(uuid("a"), "p1", "7/2025")));
  // Set after the first record is stored but before the refusal and the parsed errors, whose
  // wording is chosen when they are made.
  InterfaceLanguage english(QStringLiteral("en"));
  EXPECT_EQ(cacheError(source.addBaptism(baptism(uuid("b"), "p1", "7/2025"))),
            "Baptism act number \"7/2025\" already exists in this parish register. Every act number in the parish "
            "must be unique.");

  // The input is SQLite's own message for a broken unique constraint, and the column named in it
  // leads to the wording about act numbers.
  const UserFriendlyDatabaseError e =
      DatabaseErrorHandler::parse(QStringLiteral("UNIQUE constraint failed: baptisms.baptism_number"));
  EXPECT_EQ(e.title, "A repeated entry number was found");
  EXPECT_EQ(e.message,
            "This baptism act number already exists in this parish. Every act number in the parish register must be "
            "unique.");
  ASSERT_EQ(e.suggestions.size(), 3);
  EXPECT_EQ(e.suggestions[2], "Your existing parish data is completely untouched and safe.");
  // A file of which not one row was read keeps its rows' reasons, in English too.
  const UserFriendlyDatabaseError none = DatabaseErrorHandler::parse(
      QStringLiteral("FormatException: ") + DatabaseErrorHandler::noRowImported({QStringLiteral("Row 2: no surname")}));
  EXPECT_EQ(none.title, "No row of the file was imported");
  // The exception prefix is cut off, and the row's reason follows the general sentence on a line
  // of its own.
  EXPECT_EQ(none.message, "Not one row of the file was read.\nRow 2: no surname");
}

TEST_F(BaptismLocalTest, AddStoresTheRowWithAuditEntryParishMirrorAndOutboxPayload) {
  const QString id = uuid("a");
  // The blanks around the number show that trimming belongs to the comparison and does not alter
  // what is stored.
  auto f = baptismFields(id, "p1", " 1/2024 ");
  // Leaves one optional date unset, to follow a null into the payload.
  f.birthDate.reset();
  LogCapture log;
  await(source.addBaptism(Baptism(f)));
  EXPECT_TRUE(log.lines().contains(R"({"local_insert":"baptisms","id":")" + id + R"(","parishId":"p1"})"));

  EXPECT_EQ(local.value("SELECT baptism_number FROM baptisms"), " 1/2024 ") << "stored as given";
  // In SQL a null joined with || makes the whole result null, hence an ifnull around each column
  // that may be empty.
  EXPECT_EQ(local.value("SELECT revision || ',' || ifnull(deleted_at, 'null') || ',' || ifnull(updated_by, 'null') || ',' "
                        "|| ifnull(father_occupation, 'null') FROM baptisms"),
            "0,null,null,null");
  // Adding keeps the record's own time in the row, whereas an update stamps the current one.
  EXPECT_EQ(local.value("SELECT updated_at FROM baptisms").toLongLong(), f.updatedAt.toSecsSinceEpoch());
  EXPECT_EQ(local.value("SELECT name FROM parishes WHERE id = 'p1'"), "Parafia");

  EXPECT_EQ(local.value("SELECT action || '|' || affected_table || '|' || record_id || '|' || parish_id || '|' || "
                        "ifnull(old_values, 'null') FROM audit_logs"),
            "create|baptisms|" + id + "|p1|null");
  // The summary covers the readable start of the entry; the raw text is searched next for a field
  // beyond it.
  EXPECT_EQ(test::auditSummary(local.value("SELECT new_values FROM audit_logs")),
            R"({"baptismNumber":" 1/2024 ","baptized":"Jan Kowalski","baptismDate":"2024-05-12T00:00:00.000"})");
  // Then every field of the record, for a rollback to put back.
  EXPECT_TRUE(local.value("SELECT new_values FROM audit_logs").contains(R"("birth_certificate_number":"USC/12/2024")"));

  EXPECT_EQ(local.value("SELECT table_name || '|' || status FROM sync_outbox WHERE record_id = ?", {id}), "baptisms|queued");
  const Json p = outboxPayload(id);
  EXPECT_EQ(p["_op"], "upsert");
  EXPECT_TRUE(p["_req_id"].is_string());
  // The keys that start with an underscore describe the queued request. They are taken out of a
  // copy so that the 39 counted below are the record's own.
  Json own = p;
  for (const char *k : {"_op", "_req_id", "_queued_at"}) own.erase(k);
  EXPECT_EQ(own.size(), 39u);
  // The order of the keys is kept as written; sorted by name, "baptism_date" would come before
  // "id".
  EXPECT_EQ(own.begin().key(), "id");
  EXPECT_EQ((--own.end()).key(), "revision") << "the row's revision, added by the writer";
  EXPECT_EQ(own["revision"], 0);
  // An unset value is sent as an explicit null and its key is not left out.
  EXPECT_TRUE(own["birth_date"].is_null());
  EXPECT_EQ(own["updated_at"], nowIso().toStdString()) << "the time of queuing, not the record's";
  EXPECT_EQ(own["notes"], "Chrzest w czasie Mszy \"o 12\"");
  EXPECT_EQ(own["parents_connection_type"], "catholicMarriage");
  EXPECT_EQ(own["father_age"], 34);
  EXPECT_TRUE(own["godmother_age"].is_null());
  EXPECT_EQ(own["is_deleted"], false);
  // These columns exist in the table but are kept out of the upsert payload.
  for (const char *k : {"is_synced", "created_at", "updated_by", "deleted_at"}) EXPECT_FALSE(own.contains(k)) << k;
}

TEST_F(BaptismLocalTest, UpdateRaisesRevisionStampsTimeAndAuditsOldValues) {
  const QString id = uuid("a");
  await(source.addBaptism(baptism(id, "p1", "1/2024")));
  // Moves the clock on, so a time stamped by the update differs from the time of the insert.
  time.advance(60000);
  await(source.updateBaptism(baptism(id, "p1", "2/2024")));
  await(source.updateBaptism(baptism(id, "p1", "3/2024")));

  // The insert starts at 0 and two updates follow, so the revision is 2.
  EXPECT_EQ(local.value("SELECT revision FROM baptisms"), "2");
  EXPECT_EQ(local.value("SELECT updated_at FROM baptisms").toLongLong(), nowSecs());
  EXPECT_EQ(local.column("SELECT action FROM audit_logs ORDER BY rowid"), (QStringList{"create", "update", "update"}));
  // The newest entry holds the row as the second update left it, 2/2024, and not the values first
  // inserted.
  EXPECT_EQ(test::auditSummary(local.value("SELECT old_values FROM audit_logs ORDER BY rowid DESC LIMIT 1")),
            R"({"baptismNumber":"2/2024","baptized":"Jan Kowalski","baptismDate":"2024-05-12T00:00:00.000"})");
  EXPECT_EQ(local.count("sync_outbox"), 1) << "the pending entry of the record is replaced";
  EXPECT_EQ(outboxPayload(id)["baptism_number"], "3/2024");

  // An identifier that is not stored: no row, an audit entry without old values, still queued.
  const QString ghost = uuid("ghost");
  await(source.updateBaptism(baptism(ghost, "p1", "9/2024")));
  EXPECT_EQ(local.count("baptisms"), 1);
  EXPECT_EQ(local.value("SELECT ifnull(old_values, 'null') FROM audit_logs WHERE record_id = ?", {ghost}), "null");
  EXPECT_EQ(local.count("sync_outbox", "record_id = '" + ghost + "'"), 1);
}

TEST_F(BaptismLocalTest, DeletionMarksTheRowAndQueuesItsDeletePayload) {
  const QString id = uuid("a");
  await(source.addBaptism(baptism(id, "p1", "1/2024")));
  // Kept to show that a deletion leaves the row's updated_at alone, although its payload carries
  // the time of the deletion.
  const QString updatedBefore = local.value("SELECT updated_at FROM baptisms");
  // Marked as sent, so that the 0 found below must have been written by the deletion.
  await(local.db->customStatement("UPDATE baptisms SET is_synced = 1"));
  time.advance(5000);
  await(source.deleteBaptism(id));

  // The text reads is_synced 0, is_deleted 1, then revision 1 after the comma: the row stays in
  // the table and waits to be sent.
  EXPECT_EQ(local.value("SELECT is_synced || is_deleted || ',' || revision FROM baptisms"), "01,1")
      << "a deletion raises the revision";
  EXPECT_EQ(local.value("SELECT deleted_at FROM baptisms").toLongLong(), nowSecs());
  EXPECT_EQ(local.value("SELECT updated_at FROM baptisms"), updatedBefore);
  EXPECT_EQ(local.value("SELECT action || '|' || parish_id FROM audit_logs ORDER BY rowid DESC LIMIT 1"), "delete|p1");
  const Json p = outboxPayload(id);
  EXPECT_EQ(p["_op"], "delete");
  EXPECT_EQ(p["parish_id"], "p1");
  EXPECT_EQ(p["is_deleted"], true);
  EXPECT_EQ(p["updated_at"], nowIso().toStdString());
  EXPECT_EQ(p["revision"], 1);
  // A deletion sends a short payload of eight keys, against the 39 record fields of an upsert.
  EXPECT_EQ(p.size(), 8u);

  // Not stored: an audit entry with an empty parish, nothing queued.
  const QString ghost = uuid("ghost");
  await(source.deleteBaptism(ghost));
  // The brackets make an empty parish visible and tell it from null, which would turn the whole
  // expression into null.
  EXPECT_EQ(local.value("SELECT '[' || parish_id || ']' FROM audit_logs WHERE record_id = ?", {ghost}), "[]");
  EXPECT_EQ(local.count("sync_outbox", "record_id = '" + ghost + "'"), 0);

  // The undo hands the record back: it is live again under its own id.
  await(source.addBaptism(baptism(id, "p1", "1/2024")));
  // Adding over a deleted row must clear the deletion time as well as the flag.
  EXPECT_EQ(local.value("SELECT is_deleted || ',' || ifnull(deleted_at, 'null') FROM baptisms WHERE id = ?", {id}), "0,null");
  // The upsert has taken the place of the queued delete; were the delete still pending, it would
  // remove the restored record from the back end.
  EXPECT_EQ(outboxPayload(id)["_op"], "upsert");
}

TEST_F(BaptismLocalTest, BulkDeletionMarksEveryRowAndQueuesEachWithoutParishAndAuditsEach) {
  const QString a = uuid("a"), b = uuid("b"), c = uuid("c");
  for (const auto &[id, act] : std::vector<std::pair<QString, QString>>{{a, "1"}, {b, "2"}, {c, "3"}})
    await(source.addBaptism(baptism(id, "p1", act)));
  const int audits = local.count("audit_logs");
  // An empty list of ids deletes nothing. It must not be read as the whole parish, and the counts
  // below would show any row it touched.
  await(source.deleteMultipleBaptisms("p1", {}));
  await(source.deleteMultipleBaptisms("p1", {a, b}));

  // Ordered by act number the rows are a, b, c, so c, which was not in the list, is still live.
  EXPECT_EQ(local.column("SELECT is_deleted FROM baptisms ORDER BY baptism_number"), (QStringList{"1", "1", "0"}));
  EXPECT_EQ(local.count("baptisms", "deleted_at = " + QString::number(nowSecs())), 2);
  // Three inserts were audited before, and the two deletions bring the total to five.
  EXPECT_EQ(local.count("audit_logs"), audits + 2);
  EXPECT_EQ(local.count("audit_logs", "action = 'delete' AND parish_id = 'p1' AND record_id IN ('" + a + "', '" + b + "')"), 2);
  const Json p = outboxPayload(b);
  EXPECT_EQ(p["_op"], "delete");
  // The single deletion above does send the parish, so the two payloads differ here.
  EXPECT_FALSE(p.contains("parish_id"));
  EXPECT_EQ(p["is_deleted"], true);
}

TEST_F(BaptismLocalTest, StoredRowsReadBackAsRecords) {
  const QString id = uuid("a");
  await(source.addBaptism(baptism(id, "p1", "1/2024")));
  // The first value is a ready SQL literal, quotes included, because it is pasted into the UPDATE.
  // The prefixed name is understood here, unlike in the CSV reader, and unknown or empty text
  // becomes married.
  const std::vector<std::tuple<QString, ParentsConnectionType>> unions = {
      {"'other'", ParentsConnectionType::other},
      {"'ParentsConnectionType.other'", ParentsConnectionType::other},
      {"'noMarriage'", ParentsConnectionType::noMarriage},
      {"'ślub'", ParentsConnectionType::married},
      {"''", ParentsConnectionType::married},
  };
  for (const auto &[sqlText, expected] : unions) {
    local.exec("UPDATE baptisms SET parents_connection_type = " + sqlText);
    const auto read = await(source.getBaptismById(id));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->parentsConnection(), expected) << sqlText.toStdString();
  }
  auto read = await(source.getBaptismById(id));
  // The flag follows the two address columns: it holds for equal addresses, two empty ones
  // included, and turns false once the mother's becomes 'x' beside an empty one.
  EXPECT_TRUE(read->isMotherAddressSameAsFather());
  EXPECT_FALSE(read->father().maidenName());
  EXPECT_EQ(read->mother().maidenName(), "Zając");
  EXPECT_EQ(read->mother().age(), 31);
  // The column holds plain seconds, so the reader has to bring the time back to local time for the
  // comparison with local midnight to hold.
  EXPECT_EQ(read->createdAt().timeSpec(), Qt::LocalTime);
  EXPECT_EQ(read->baptismDate(), QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime));
  local.exec("UPDATE baptisms SET mother_address = '', father_address = ''");
  EXPECT_TRUE(await(source.getBaptismById(id))->isMotherAddressSameAsFather());
  local.exec("UPDATE baptisms SET mother_address = 'x'");
  EXPECT_FALSE(await(source.getBaptismById(id))->isMotherAddressSameAsFather());

  await(source.deleteBaptism(id));
  EXPECT_TRUE(await(source.getBaptismById(id))->isDeleted()) << "a deleted record is still found by id";
  // An id that is not stored gives an empty result and no error.
  EXPECT_FALSE(await(source.getBaptismById(uuid("none"))));
}

TEST_F(BaptismLocalTest, ListsAndActNumbersCoverOnlyLiveRecordsOfTheParish) {
  // The day sets the baptism date, by which the lists are ordered and cut off.
  auto at = [](const QString &id, const QString &parish, const QString &act, int day) {
    auto f = baptismFields(uuid(id), parish, act);
    f.baptismDate = QDateTime(QDate(2024, 5, day), QTime(0, 0), Qt::LocalTime);
    return Baptism(f);
  };
  await(source.addBaptism(at("a", "p1", "1", 1)));
  await(source.addBaptism(at("b", "p1", "2", 2)));
  await(source.addBaptism(at("c", "p1", "", 3)));
  await(source.addBaptism(at("d", "p2", "4", 4)));
  await(source.addBaptism(at("e", "p1", "5", 5)));
  await(source.deleteBaptism(uuid("e")));

  const QDateTime boundary(QDate(2024, 5, 3), QTime(0, 0), Qt::LocalTime);
  // Records a (1 May) and b (2 May) qualify. Record c falls on the boundary of 3 May, d belongs to
  // p2 and e is deleted; the limit of 1000 plays no part.
  const auto before = await(source.fetchBaptismsBefore("p1", boundary, 1000));
  ASSERT_EQ(before.size(), 2u) << "a record dated exactly at the boundary is left out";
  EXPECT_EQ(before[0].id(), uuid("b")) << "newest first";
  // With the boundary at 13 May, a, b and c all qualify, so the single result is the work of the
  // limit.
  EXPECT_EQ(await(source.fetchBaptismsBefore("p1", boundary.addDays(10), 1)).size(), 1u);

  QStringList numbers = await(source.getAllActNumbers("p1"));
  // Sorted here so that the check does not depend on the order in which the source returns the
  // numbers.
  numbers.sort();
  // The empty number of c is listed too; "4" belongs to another parish and "5" to the deleted
  // record.
  EXPECT_EQ(numbers, (QStringList{"", "1", "2"}));

  std::vector<std::vector<Baptism>> deliveries;
  // The callback writes to deliveries by reference, so the vector is declared first and the
  // subscription is cancelled before the test ends.
  auto subscription = source.watchBaptisms("p1").listen([&](const std::vector<Baptism> &list) { deliveries.push_back(list); });
  // The current list arrives through the event loop without any write to prompt it.
  ASSERT_TRUE(processEventsUntil([&] { return deliveries.size() == 1; }));
  ASSERT_EQ(deliveries[0].size(), 3u);
  EXPECT_EQ(deliveries[0][0].id(), uuid("c"));
  await(source.deleteBaptism(uuid("c")));
  // Waits for the contents of the latest delivery and not for a number of deliveries, since one
  // write may lead to more than one.
  ASSERT_TRUE(processEventsUntil([&] { return !deliveries.empty() && deliveries.back().size() == 2; }));
  subscription.cancel();
}

TEST_F(BaptismLocalTest, RemoteCopiesAreStoredAsSynchronisedWithoutAuditOrOutbox) {
  const QString stored = uuid("stored");
  await(source.addBaptism(baptism(stored, "p1", "1/2024")));
  // Clears the traces of the setup, so whatever is counted below was written by storing the remote
  // copies.
  local.exec("DELETE FROM sync_outbox");
  local.exec("DELETE FROM audit_logs");
  // With the record marked as sent, its survival cannot be put down to the protection of unsent
  // local changes, which has a test of its own.
  local.exec("UPDATE baptisms SET is_synced = 1");

  // A new record, and another device's record with the stored record's act
  // number: matched by id only, it never overwrites the stored one; it is
  // stored beside it and the later of the two is flagged.
  auto fresh = baptism(uuid("fresh"), "p2", "7/2024").copyWith({.isSynced = true});
  auto sameAct = baptism(uuid("remote-id"), "p1", "1/2024").copyWith({.notes = QStringLiteral("z serwera"), .isSynced = true});
  await(source.storeRemoteBaptisms({fresh, sameAct}));

  EXPECT_EQ(local.count("sync_outbox"), 0);
  EXPECT_EQ(local.count("audit_logs"), 0);
  EXPECT_EQ(local.value("SELECT is_synced FROM baptisms WHERE id = ?", {uuid("fresh")}), "1");
  // The parish of a remote record gets its row in the same way as that of a local one.
  EXPECT_EQ(local.value("SELECT name FROM parishes WHERE id = 'p2'"), "Parafia");
  EXPECT_EQ(local.count("baptisms", "id = '" + uuid("remote-id") + "'"), 1) << "stored beside the record";
  EXPECT_EQ(local.count("baptisms", "baptism_number = '1/2024' AND act_number_clash = 1"), 1) << "one of the two flagged";
  EXPECT_NE(local.value("SELECT notes FROM baptisms WHERE id = ?", {stored}), "z serwera");

  // Through the import: audited and queued under the stored identifier.
  auto again = baptism(uuid("other-id"), "p1", "1/2024").copyWith({.notes = QStringLiteral("import")});
  // The import matches by act number where the remote path went by id. The record arrives as
  // other-id, and its contents are written to the stored row, whose id the payload then carries.
  await(source.addMultipleBaptisms({again}));
  EXPECT_EQ(local.column("SELECT action FROM audit_logs"), QStringList{"duplicate"});
  EXPECT_EQ(local.column("SELECT record_id FROM sync_outbox"), QStringList{stored});
  EXPECT_EQ(outboxPayload(stored)["id"], stored.toStdString());
  EXPECT_EQ(outboxPayload(stored)["notes"], "import");
}

TEST_F(BaptismLocalTest, ImportWithStatsCountsDuplicatesAndOverwritesOnRequest) {
  await(source.addBaptism(baptism(uuid("a"), "p1", "1/2024")));
  // Record x has the act number of the stored a under a different id, and y is new.
  const std::vector<Baptism> file = {baptism(uuid("x"), "p1", "1/2024").copyWith({.notes = QStringLiteral("nowe")}),
                                     baptism(uuid("y"), "p1", "2/2024")};
  const ImportStats first = await(source.addMultipleBaptismsWithStats(file, false));
  // One record, y, is new and one, x, is a duplicate; without the overwrite flag the stored notes
  // stay as they were.
  EXPECT_EQ(first.counts(), (ImportStats{1, 0, 0, 1}));
  EXPECT_EQ(local.value("SELECT notes FROM baptisms WHERE id = ?", {uuid("a")}), "Chrzest w czasie Mszy \"o 12\"");
  const ImportStats second = await(source.addMultipleBaptismsWithStats(file, true));
  // The first run stored y, so on the second both records meet an existing row and both are
  // overwritten.
  EXPECT_EQ(second.counts(), (ImportStats{0, 2, 0, 0}));
  // The new notes are found under the id of a, not under the x of the file.
  EXPECT_EQ(local.value("SELECT notes FROM baptisms WHERE id = ?", {uuid("a")}), "nowe");
}

TEST_F(BaptismLocalTest, ImportLookupByActNumberUsesIndexes) {
  // The statement is built for two act numbers and takes the parish and both numbers twice, hence
  // six parameters.
  const auto plan = await(local.db->customSelect(
      "EXPLAIN QUERY PLAN " + registers::RegisterStore::actNumberLookupSql(BaptismRegister::description(), 2),
      {"p1", "1", "2", "p1", "1", "2"}));
  // An empty plan would let the loop below pass without checking anything.
  ASSERT_GT(plan.rowCount(), 0);
  QStringList details;
  for (int i = 0; i < plan.rowCount(); ++i) {
    const QString detail = plan.row(i).value(QStringLiteral("detail"))->text();
    // In SQLite's plan SCAN means walking through a whole table or index, while SEARCH narrows the
    // rows down by key.
    EXPECT_FALSE(detail.startsWith("SCAN")) << detail.toStdString();
    details << detail;
  }
  // The live numbers through their own index, not every live row of the parish through the parish's.
  EXPECT_TRUE(details.contains("SEARCH baptisms USING INDEX idx_baptisms_parish_number_live (parish_id=? AND baptism_number=?)"))
      << details.join('\n').toStdString();
}

TEST_F(BaptismLocalTest, RemoteCopyNeverOverwritesAnUnsentLocalChangeAndKeepsItsOwnTime) {
  const QString edited = uuid("edited"), clean = uuid("clean");
  await(source.addBaptism(baptism(edited, "p1", "1/2024").copyWith({.notes = QStringLiteral("lokalnie")})));
  await(source.addBaptism(baptism(clean, "p1", "2/2024")));
  // Only this record counts as sent. The other keeps the 0 of a fresh insert, which marks a local
  // change still to be uploaded.
  local.exec("UPDATE baptisms SET is_synced = 1 WHERE id = '" + clean + "'");
  time.advance(60000);

  const QDateTime serverTime = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
  // The copies have the ids of the stored records, so both would overwrite if the flag were not
  // looked at.
  auto copy = [&](const QString &id, const QString &act) {
    auto f = baptismFields(id, "p1", act);
    f.notes = QStringLiteral("z serwera");
    f.isSynced = true;
    f.updatedAt = serverTime;
    return Baptism(f);
  };
  await(source.storeRemoteBaptisms({copy(edited, "1/2024"), copy(clean, "2/2024")}));

  // The copy is dropped as a whole: the local notes remain and the record still waits to be sent.
  EXPECT_EQ(local.value("SELECT notes || ',' || is_synced FROM baptisms WHERE id = ?", {edited}), "lokalnie,0");
  EXPECT_EQ(local.value("SELECT notes || ',' || is_synced FROM baptisms WHERE id = ?", {clean}), "z serwera,1");
  EXPECT_EQ(local.value("SELECT updated_at FROM baptisms WHERE id = ?", {clean}).toLongLong(), 1700000000)
      << "the back end's time, not now";
}

TEST_F(BaptismLocalTest, ImportNeverKeepsTheFileSynchronisedFlag) {
  const QString a = uuid("a"), b = uuid("b");
  // The plain import and the one with statistics are both tried, as each has to clear the flag
  // that comes with the file.
  await(source.addMultipleBaptisms({baptism(a, "p1", "1/2024").copyWith({.isSynced = true})}));
  await(source.addMultipleBaptismsWithStats({baptism(b, "p1", "2/2024").copyWith({.isSynced = true})}, false));
  EXPECT_EQ(local.column("SELECT is_synced FROM baptisms ORDER BY baptism_number"), (QStringList{"0", "0"}));
  // Set to 1 so that the 0 at the end can only come from the overwrite. Left at 1, the imported
  // notes would pass for already sent.
  local.exec("UPDATE baptisms SET is_synced = 1");
  await(source.addMultipleBaptisms({baptism(a, "p1", "1/2024").copyWith({.notes = QStringLiteral("nowe"), .isSynced = true})}));
  EXPECT_EQ(local.value("SELECT notes || ',' || is_synced FROM baptisms WHERE id = ?", {a}), "nowe,0")
      << "an overwrite is a local change";
}

TEST_F(BaptismLocalTest, MarkingSynchronisedFlipsOnlyTheFlagOfUnchangedRecords) {
  const QString sent = uuid("sent"), editedMeanwhile = uuid("edited"), deletedMeanwhile = uuid("deleted");
  for (const auto &[id, act] : std::vector<std::pair<QString, QString>>{{sent, "1"}, {editedMeanwhile, "2"}, {deletedMeanwhile, "3"}})
    await(source.addBaptism(baptism(id, "p1", act)));
  // Taken before the changes below, as an upload would do, so the entries describe the records as
  // they were sent. The id that is not stored yields no entry: four asked for, three returned.
  const auto entries = await(source.outgoingEntries({sent, editedMeanwhile, deletedMeanwhile, uuid("ghost")}));
  ASSERT_EQ(entries.size(), 3u);
  // Changes made while the upload runs.
  await(source.updateBaptism(baptism(editedMeanwhile, "p1", "2").copyWith({.notes = QStringLiteral("zmiana")})));
  await(source.deleteBaptism(deletedMeanwhile));
  // Counted after the update and the deletion, so the equal totals at the end show that marking
  // adds no audit entry and leaves the queue as it is.
  const int audits = local.count("audit_logs");
  const int queued = local.count("sync_outbox");

  // All three entries are reported as delivered, yet one record is marked: the other two have
  // moved on since the entries were taken. Marking them too would make their newer state look
  // sent.
  EXPECT_EQ(await(source.markDelivered(entries, deliveredAll(entries))), 1);
  // The digits are is_synced, revision and is_deleted. "100" is the unchanged record, whose
  // revision marking does not raise; "010" was edited and "011" deleted during the upload, and
  // both still wait to be sent.
  EXPECT_EQ(local.column("SELECT is_synced || revision || is_deleted FROM baptisms ORDER BY baptism_number"),
            (QStringList{"100", "010", "011"}));  // a deletion raises the revision
  EXPECT_EQ(local.count("audit_logs"), audits);
  EXPECT_EQ(local.count("sync_outbox"), queued);
}
