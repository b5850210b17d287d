/*
 * Tests the two ways of filling the sync outbox from rows that were never synchronised. Each test
 * starts from a fixture file with one synchronised and one unsynchronised row per table, places
 * some entries by hand, runs a backfill and examines the queued rows and their JSON.
 * runOutboxBackfill skips a record that has an entry of any status, while backfillOutboxForEngine
 * clears entries marked sent or error and queues the unsynchronised records again. A virtual clock
 * fixes the timestamps.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/tables/sync_outbox_table.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "schema_fixtures.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;
using sarvel::Json;
using sarvel::test::await;

namespace {

struct OutboxBackfillTest : ::testing::Test {
  sarvel::test::TempDir documents;
  sarvel::test::VirtualTime time;
  std::shared_ptr<local::AppDatabase> db;
  void SetUp() override {
    local::setDocumentsFolderOverride(documents.path());
    // The folder is made by hand because the fixture file goes into it before the database is
    // opened.
    QDir().mkpath(documents.path() + QString("/databases/guest"));
    time.source().setNow(QDateTime(QDate(2025, 3, 1), QTime(12, 0, 5), Qt::UTC));
    // Every synchronised table with one synchronised and one unsynchronised row.
    sarvel::test::writeFixture(documents.path() + QString("/databases/guest/sarvel.sqlite"), 60);
    // Opened only once the fixture is in place, since opening without a file would create an empty
    // database.
    db = local::openAppDatabase(QString("guest"));
  }
  void TearDown() override {
    await(db->close());
    local::setDocumentsFolderOverride({});
  }
  // Puts an entry in the outbox by hand. Its id is table, record and status run together, such as
  // marriagesmarriages-2error, and its payload is an empty object; both let the tests tell it from
  // a backfilled entry.
  void entry(const QString &table, const QString &record, const QString &status) {
    await(db->customStatement(QString("INSERT INTO sync_outbox (id, table_name, record_id, payload_json, request_id, "
                                      "status, created_at) VALUES (?, ?, ?, '{}', ?, ?, 0)"),
                              {table + record + status, table, record, table + record, status}));
  }
  // The text is pasted into the SQL as it stands, so it must be a complete condition; "1" counts
  // all entries.
  qint64 count(const QString &where) {
    return await(db->customSelect(QString("SELECT COUNT(*) FROM sync_outbox WHERE ") + where)).row(0).at(0).integer();
  }
};

}  // namespace

TEST_F(OutboxBackfillTest, QueuesUnsynchronisedRowsWithoutAnyEntry) {
  // Records that already have an entry of any kind are left alone.
  entry("baptisms", "baptisms-2", "queued");
  entry("marriages", "marriages-2", "error");
  entry("funerals", "funerals-2", "sent");
  const qint64 added = await(sarvel::runOutboxBackfill(db));
  // 23 unsynchronised rows qualify, and three of them already have an entry, which leaves 20.
  EXPECT_EQ(added, 23 - 3);
  EXPECT_EQ(count("payload_json != '{}'"), 20);
  EXPECT_EQ(count("record_id LIKE '%-1'"), 0);  // synchronised rows
  EXPECT_EQ(count("table_name IN ('parishes', 'two_factor_auth', 'first_communions')"), 0);
  EXPECT_EQ(count("table_name = 'marriages'"), 1);

  sql::SelectQuery confirmations;
  confirmations.where = db->syncOutbox().tableNameColumn().eq(QString("confirmations"));
  const auto rows = await(db->select(db->syncOutbox(), confirmations));
  ASSERT_EQ(rows.size(), 1u);
  const auto &e = rows[0];
  EXPECT_EQ(e.recordId, QString("confirmations-2"));
  EXPECT_EQ(e.status, QString("queued"));
  EXPECT_EQ(e.retries, 0);
  EXPECT_EQ(e.priority, 2);
  // A backfilled entry uses one identifier as its id, its request id and the _req_id of its
  // payload.
  EXPECT_EQ(e.requestId, e.id);
  EXPECT_EQ(e.createdAt, time.source().now());
  const Json p = Json::parse(e.payloadJson.toStdString());
  EXPECT_EQ(p["_req_id"], e.id.toStdString());
  EXPECT_EQ(p["_op"], "upsert");
  EXPECT_EQ(p["_backfilled"], true);
  EXPECT_EQ(p["_queued_at"], "2025-03-01T12:00:05.000Z");
  // Field names in snake case (the witness field gives "witness"), dates in
  // milliseconds, booleans as booleans; bookkeeping keys last.
  EXPECT_EQ(p["witness"], "witness_name 2");
  // The second row's date lies two days after 1700000000 seconds, so the payload holds
  // 1700172800000. The LL keeps the product out of 32-bit range.
  EXPECT_EQ(p["date_of_confirmation"], (1700000000LL + 2 * 86400) * 1000);
  EXPECT_EQ(p["is_synced"], false);
  // The key order is part of the check: the row's columns come first as stored, and sorted keys
  // would put those with an underscore in front.
  EXPECT_EQ(p.begin().key(), "parish_id");
  std::vector<std::string> tail;
  for (auto it = p.begin(); it != p.end(); ++it) tail.push_back(it.key());
  EXPECT_EQ(std::vector<std::string>(tail.end() - 4, tail.end()),
            (std::vector<std::string>{"_op", "_req_id", "_backfilled", "_queued_at"}));

  // Priorities follow the table list; a second run finds nothing to add.
  EXPECT_EQ(count("table_name = 'intention_types' AND priority = 0"), 1);
  EXPECT_EQ(count("table_name = 'priests' AND priority = 1"), 1);
  // The 20 new entries and the three older ones now cover every candidate, so repeating the run is
  // harmless.
  EXPECT_EQ(await(sarvel::runOutboxBackfill(db)), 0);
}

TEST_F(OutboxBackfillTest, EachPayloadIsItsStoredRowInSnakeCaseWithTheQueueKeys) {
  // The payment keys of the configuration are stored, so leaving them out is seen.
  await(db->customStatement(QString("UPDATE parish_configurations SET stripe_secret_key = 'sk', "
                                    "stripe_webhook_secret = 'wh'")));
  ASSERT_EQ(await(sarvel::runOutboxBackfill(db)), 23);
  // Collects differences instead of asserting inside the callback, so a failure lists each table
  // concerned along with its payload.
  const auto mismatches = await(db->run<QStringList>([](sql::Connection &c) {
    QStringList out;
    const auto entries = c.select(QString("SELECT table_name, record_id, id, payload_json FROM sync_outbox ORDER BY rowid"));
    for (int i = 0; i < entries.rowCount(); ++i) {
      const auto e = entries.row(i);
      const QString table = e.at(0).text(), record = e.at(1).text(), id = e.at(2).text();
      const auto stored = sarvel::storedRowPayload(c, table, record);
      if (!stored) {
        out << table + ": no stored row";
        continue;
      }
      Json expected = sarvel::mapKeysToSnakeCase(*stored);
      sarvel::OutboxWriter::stripPaymentKeys(table, expected);
      // The comparison below is on the dumped text, so these four keys must be appended in the
      // same order as the backfill does it, after the payment keys have been removed.
      expected["_op"] = "upsert";
      expected["_req_id"] = id.toStdString();
      expected["_backfilled"] = true;
      expected["_queued_at"] = "2025-03-01T12:00:05.000Z";
      if (QString::fromStdString(expected.dump()) != e.at(3).text()) out << table + ": " + e.at(3).text();
    }
    return out;
  }));
  EXPECT_EQ(mismatches, QStringList{});
  EXPECT_EQ(count("payload_json LIKE '%stripe_secret_key%' OR payload_json LIKE '%stripe_webhook%'"), 0);
}

TEST_F(OutboxBackfillTest, AMissingTableEndsItAfterTheEarlierTables) {
  // The open database refuses DROP TABLE; a renamed table is missing just the same.
  await(db->customStatement(QString("ALTER TABLE family_roles RENAME TO family_roles_gone")));
  // The error reaches the caller, but entries made before it stay; the run is not undone as a
  // whole.
  EXPECT_THROW(await(sarvel::runOutboxBackfill(db)), sql::SqlError);
  // The tables before it in the list keep their entries; those after get none.
  EXPECT_EQ(count("table_name = 'family_card_other_residents'"), 1);
  EXPECT_EQ(count("table_name IN ('family_audit_logs', 'fundraising_campaigns')"), 0);
  // 19 of the 23 rows were queued before the error. The other four belong to the renamed table and
  // those after it.
  EXPECT_EQ(count("1"), 19);
}

TEST(OutboxBackfillKeys, SnakeCaseRule) {
  // A leading capital is lowered without an underscore, so Ab gives ab, while ABC and _camelCase
  // stay as they are. Letters outside ASCII are handled too, as the Polish key shows.
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"parishId", "parish_id"},   {"husbandWitness", "husband_witness"}, {"_id", "_id"},
      {"_camelCase", "_camelCase"}, {"already_snake", "already_snake"},    {"lower", "lower"},
      {"ABC", "ABC"},              {"aB", "a_b"},                         {"", ""},
      {"Ab", "ab"},                {"zażółćGęśl", "zażółć_gęśl"},
  };
  for (const auto &[in, out] : cases)
    EXPECT_EQ(sarvel::camelToSnake(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  // A later key that lands on an earlier one replaces its value in place.
  const Json row = Json::parse(R"({"parishId":"a","name":"n","parish_id":"b"})");
  // parishId becomes parish_id with the value a in first place; the later parish_id then
  // overwrites a with b but does not move behind name.
  EXPECT_EQ(sarvel::mapKeysToSnakeCase(row).dump(), R"({"parish_id":"b","name":"n"})");
}

TEST_F(OutboxBackfillTest, EngineBackfillRevivesFailedAndSentRecordsAndFillsTheParish) {
  entry("baptisms", "baptisms-2", "queued");
  entry("marriages", "marriages-2", "error");
  entry("funerals", "funerals-2", "sent");
  // This record is already synchronised, so its sent entry is cleared without a new one taking its
  // place.
  entry("baptisms", "baptisms-1", "sent");
  await(db->customStatement(QString("PRAGMA foreign_keys = OFF")));
  await(db->customStatement(QString("UPDATE confirmations SET parish_id = 'local' WHERE id = 'confirmations-2'")));
  await(db->customStatement(QString("PRAGMA foreign_keys = ON")));

  sarvel::test::LogCapture log;
  // A hook that gets each row's JSON and returns the version to queue; the added key shows later
  // that its result was used.
  const auto prepare = [](const Json &row) {
    Json out = row;
    out["prepared"] = true;
    return out;
  };
  // 24 rather than 23 because this backfill also covers first_communions. The one record left out
  // is baptisms-2, which is still queued.
  EXPECT_EQ(await(sarvel::backfillOutboxForEngine(db, QString("P"), prepare)), 24 - 1);
  EXPECT_EQ(log.lines(), QStringList{QString("{\"sync\":\"backfill_done\",\"count\":23}")});
  EXPECT_EQ(count("status = 'sent' OR status = 'error'"), 0);
  EXPECT_EQ(count("table_name = 'first_communions'"), 1);
  EXPECT_EQ(count("table_name = 'baptisms'"), 1);  // the queued one only
  // The old error entry is gone and the record has a new entry with another id and its retries
  // back at 0.
  EXPECT_EQ(count("table_name = 'marriages' AND id != 'marriagesmarriages-2error' AND retries = 0"), 1);

  const auto payloadOf = [&](const QString &table) {
    const auto r = await(db->customSelect(QString("SELECT payload_json FROM sync_outbox WHERE table_name = ?"), {table}));
    return Json::parse(r.row(0).at(0).text().toStdString());
  };
  EXPECT_EQ(payloadOf("confirmations")["parish_id"], "P");
  EXPECT_EQ(payloadOf("family_members")["parish_id"], "P");
  // Only a missing or local parish is replaced by the given one; a real parish id such as this
  // stays.
  EXPECT_EQ(payloadOf("funerals")["parish_id"], "parishes-1");
  EXPECT_EQ(payloadOf("funerals")["prepared"], true);
  EXPECT_EQ(payloadOf("funerals")["_backfilled"], true);

  log.clear();
  // Everything is queued by now, so nothing is added, and a run that adds nothing writes no log
  // line. The prepare hook may be omitted.
  EXPECT_EQ(await(sarvel::backfillOutboxForEngine(db, QString("P"))), 0);
  EXPECT_TRUE(log.lines().isEmpty());
}
