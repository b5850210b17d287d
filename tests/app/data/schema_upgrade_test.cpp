/*
 * Opens database files of older schema versions through the application and checks what the
 * upgrade to version 61 leaves behind: rows, columns, indexes, log lines and the stored version.
 * Fixtures are written straight to the path the application will open, and the first query shows
 * whether the upgrade worked. Other tests install their own upgrade step that makes one chosen
 * statement fail, to see whether the error is swallowed, logged or stops the opening. Connections
 * are closed before a file is reopened or removed.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/schema_upgrade.h"
#include "data/local/tables/all_tables.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "golden_dir.h"
#include "schema_fixtures.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;
using sarvel::test::await;

namespace {

// The folder override and the upgrade step are global, so TearDown must reset both or they would
// leak into the tests that follow.
struct SchemaUpgradeTest : ::testing::Test {
  sarvel::test::TempDir documents;
  void SetUp() override {
    local::setDocumentsFolderOverride(documents.path());
    // The fixture is written before the application opens the folder, and SQLite creates a missing
    // file but not a missing directory.
    QDir().mkpath(documents.path() + QString("/databases/guest"));
  }
  void TearDown() override {
    local::setDocumentsFolderOverride({});
    local::AppDatabase::setUpgradeStep({});
  }
  // Must be the path that openAppDatabase resolves for "guest"; otherwise the application would
  // not open the fixture.
  QString file() const { return documents.path() + QString("/databases/guest/sarvel.sqlite"); }
};

// Reads the number over a plain connection, which runs no upgrade and so cannot change what is
// being checked.
int versionOf(const QString &path) {
  auto c = sql::Connection::open(path);
  return c->userVersion();
}

sql::QueryResult query(local::AppDatabase &db, const QString &text) { return await(db.customSelect(text)); }

// Reads just the first column of each row and shows NULL as the word "NULL", so queries must
// select the wanted column first.
QStringList column(const sql::QueryResult &r) {
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out.append(r.row(i).at(0).isNull() ? QString("NULL") : r.row(i).at(0).text());
  return out;
}

QString golden(int version) {
  QFile f(QString::fromUtf8(sarvel::test::goldenDir()) + QString("/upgrade_from_v%1.log").arg(version));
  // The placeholder has no final line break while the actual log always gets one, so a missing
  // file fails the comparison instead of matching by chance.
  if (!f.open(QIODevice::ReadOnly)) return QString("(missing golden file)");
  return QString::fromUtf8(f.readAll());
}

// The third group must start with 4 and the fourth with 8, 9, a or b, which marks a random UUID.
// Uppercase digits do not match.
const QRegularExpression kUuidV4(QString("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

}  // namespace

// Each older version opens at 61 with every row, a clean foreign-key check,
// the current columns in every table and the exact upgrade log.
class FixtureUpgrade : public SchemaUpgradeTest, public ::testing::WithParamInterface<int> {};

TEST_P(FixtureUpgrade, OpensAtVersion61WithEveryRow) {
  const int version = GetParam();
  sarvel::test::VirtualTime time;
  // The clock is fixed before the file is opened, because the upgrade fills empty timestamps with
  // the current time and the test compares them exactly.
  time.source().setNow(QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC));
  sarvel::test::writeFixture(file(), version);
  const auto before = sarvel::test::schemaAt(version);

  sarvel::test::LogCapture log;
  auto db = local::openAppDatabase(QString("guest"));
  const auto fk = query(*db, QString("PRAGMA foreign_key_check"));
  EXPECT_EQ(fk.rowCount(), 0) << column(fk).join(", ").toStdString();
  EXPECT_EQ(await(db->run<int>([](sql::Connection &c) { return c.userVersion(); })), 61);

  // Every table of the file kept its two rows and their identifiers.
  for (const auto &t : before) {
    // The first table must disappear in the upgrade, and writeFixture puts no rows into the
    // second.
    if (t.name == "parishioners_fts" || t.name == "sync_outbox") continue;
    // Looks at the old columns, not the current ones: a table that had an id must keep its values,
    // while parishes below 18 had none and must receive new UUIDs.
    const bool hadIds = std::any_of(t.columns.begin(), t.columns.end(), [](const auto &c) { return c.sqlName == "id"; });
    if (hadIds) {
      EXPECT_EQ(column(query(*db, QString("SELECT id FROM %1 ORDER BY id").arg(t.name))),
                (QStringList{t.name + "-1", t.name + "-2"}))
          << t.name.toStdString();
    } else if (t.name != "parishes") {
      EXPECT_EQ(query(*db, QString("SELECT COUNT(*) FROM %1").arg(t.name)).row(0).at(0).integer(), 2)
          << t.name.toStdString();
    } else {
      const auto ids = column(query(*db, QString("SELECT id FROM %1 ORDER BY id").arg(t.name)));
      ASSERT_EQ(ids.size(), 2) << t.name.toStdString();
      EXPECT_NE(ids[0], ids[1]);
      for (const auto &id : ids) EXPECT_TRUE(kUuidV4.match(id).hasMatch()) << id.toStdString();
    }
  }
  // Every table of the schema is there with its current columns.
  for (const auto *info : local::AppDatabaseTables::schemas()) {
    const auto cols = column(query(*db, QString("SELECT name FROM pragma_table_info('%1')").arg(info->sqlName())));
    // Compared as sets, because a column added by ALTER TABLE stands at the end and the order may
    // differ from the current definition.
    EXPECT_EQ(QSet<QString>(cols.begin(), cols.end()),
              QSet<QString>(info->columnNames().begin(), info->columnNames().end()))
        << info->sqlName().toStdString();
  }
  EXPECT_EQ(query(*db, QString("SELECT name FROM sqlite_master WHERE name = 'parishioners_fts'")).rowCount(), 0);

  // Values survived renames and rebuilds.
  const auto baptisms = await(db->select(db->baptisms()));
  ASSERT_EQ(baptisms.size(), 2u);
  // The upgrade renames the column but keeps its content, so the text still carries the old name:
  // "minister_first_name 1" when coming from 41, "priest_first_name 1" from 46.
  const QString priestColumn = version < 45 ? QString("minister_first_name") : QString("priest_first_name");
  EXPECT_EQ(baptisms[0].priestFirstName, sarvel::test::fixtureText(priestColumn, 1));
  EXPECT_EQ(baptisms[0].baptizedLastName, sarvel::test::fixtureText("baptized_last_name", 1));
  // Baptisms had no parish_id below 11, so a version 5 file shows that the upgrade assigns them
  // the first parish. From the later versions tested here both rows already point at "parishes-1".
  const QString parishId = column(query(*db, QString("SELECT id FROM parishes ORDER BY rowid LIMIT 1")))[0];
  for (const auto &b : baptisms) EXPECT_EQ(b.parishId, parishId);
  const auto families = await(db->select(db->families()));
  ASSERT_EQ(families.size(), 2u);
  // Empty synchronisation columns of old files were filled at the upgrade.
  if (version < 17) {
    EXPECT_EQ(families[1].createdAt, time.source().now());
  }
  if (version >= 19) {
    const auto marriages = await(db->select(db->marriages()));
    ASSERT_EQ(marriages.size(), 2u);
    EXPECT_EQ(marriages[1].husbandWitness, sarvel::test::fixtureText("husband_witness_name", 2));
  }

  // The per-parish register numbers are enforced, all but the records
  // flagged for a number another device gave too; the older unique indexes
  // (one baptism index with the condition its older step gave it) are gone.
  const auto uniques = query(*db, QString("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND (name LIKE "
                                          "'%unique' OR name LIKE '%unflagged') ORDER BY name"));
  QStringList names;
  for (int i = 0; i < uniques.rowCount(); ++i) {
    names.append(uniques.row(i).at(0).text());
    EXPECT_TRUE(uniques.row(i).at(1).text().endsWith("!= '' AND is_deleted = 0 AND act_number_clash = 0"))
        << uniques.row(i).at(1).text().toStdString();
  }
  EXPECT_EQ(names, (QStringList{"idx_baptisms_parish_number_unflagged",
                                "idx_confirmations_parish_certificate_number_unflagged",
                                "idx_first_communions_parish_certificate_number_unflagged",
                                "idx_funerals_parish_act_number_unflagged",
                                "idx_marriages_parish_certificate_number_unflagged"}));
  // The composite indexes are there, also after a rebuild of marriages
  // (below 16 their step fails as a group on the baptisms of the time).
  if (version >= 16) {
    EXPECT_EQ(query(*db, QString("SELECT name FROM sqlite_master WHERE name IN ('idx_marriages_parish_names', "
                               "'idx_marriages_parish_date', 'idx_baptisms_parish_names')"))
                  .rowCount(),
              3);
  }

  const QString actual = log.lines().join("\n") + "\n";
  // Comparing inside EXPECT_TRUE keeps both long logs out of the failure message; the actual one
  // is written to a file instead.
  EXPECT_TRUE(actual == golden(version)) << "log differs; actual in /tmp/upgrade_from_v" << version << ".log";
  if (actual != golden(version)) {
    QFile out(QString("/tmp/upgrade_from_v%1.log").arg(version));
    if (out.open(QIODevice::WriteOnly)) out.write(actual.toUtf8());
  }
  await(db->close());

  // A second open runs no upgrade.
  sarvel::test::LogCapture again;
  auto reopened = local::openAppDatabase(QString("guest"));
  query(*reopened, QString("SELECT 1"));
  EXPECT_TRUE(again.lines().isEmpty());
}

// The versions sit at edges of the fixture rules: 5 lacks parish ids, 28 and 36 still have the old
// marriage book columns, 41 has nullable marriage names and minister_ columns, and 58 lacks the
// tables of 59.
INSTANTIATE_TEST_SUITE_P(OlderVersions, FixtureUpgrade, ::testing::Values(5, 28, 36, 41, 46, 58, 59));

TEST_F(SchemaUpgradeTest, StepsRunInTheirFixedOrderAndOnlyWhenTheyApply) {
  sarvel::test::LogCapture log;
  // Upgrades a new file from the given version and returns the versions of the steps whose titles
  // were logged. The file is removed afterwards, since writeFixture creates its tables without IF
  // NOT EXISTS.
  const auto titlesFrom = [&](int version) {
    log.clear();
    sarvel::test::writeFixture(file(), version);
    auto db = local::openAppDatabase(QString("guest"));
    query(*db, QString("SELECT 1"));
    await(db->close());
    QFile::remove(file());
    QStringList versions;
    // The result follows the order of the step list, not that of the log lines, and that order is
    // not ascending: 58 comes before 57, and 49 after both. From 41 the number 45 appears twice
    // because two steps carry it.
    for (const auto &step : local::schemaUpgradeSteps())
      if (log.lines().contains(step.title)) versions.append(QString::number(step.version));
    return versions.join(" ");
  };
  EXPECT_EQ(titlesFrom(60), QString("61"));
  EXPECT_EQ(titlesFrom(59), QString("60 61"));
  EXPECT_EQ(titlesFrom(58), QString("59 60 61"));
  EXPECT_EQ(titlesFrom(46), QString("47 48 50 51 52 53 54 55 56 58 57 49 59 60 61"));
  EXPECT_EQ(titlesFrom(41), QString("47 48 50 51 52 53 54 55 56 58 57 46 45 42 43 45 44 49 59 60 61"));

  // Above 61: only the first line, and the version goes back to 61.
  log.clear();
  // The tables already have the current form and just the number is raised to 62, so any further
  // log line would mean that a step ran without need.
  sarvel::test::writeFixture(file(), 61);
  { auto c = sql::Connection::open(file()); c->setUserVersion(62); }
  auto db = local::openAppDatabase(QString("guest"));
  query(*db, QString("SELECT 1"));
  EXPECT_EQ(log.lines(), QStringList{QString("DATABASE MIGRATION: Upgrading from v62 to v61")});
  await(db->close());
  EXPECT_EQ(versionOf(file()), 61);
}

// One failing statement per kind of guard.
struct Fault {
  // Becomes part of the test name, so it may hold only characters that GoogleTest accepts there,
  // with no spaces or hyphens.
  const char *name;
  int version;
  const char *statement;  // a fragment of the statement that fails
  bool engineError;       // an engine error, or a failure of another kind
  // Whether the database must still open. It also decides the stored version afterwards: 61, or
  // the unchanged old one.
  bool opens;
  const char *line;       // a log line that must be written ("" for none)
  const char *absent;     // a log line that must not be written
};

class FaultInjection : public SchemaUpgradeTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultInjection, EachGuardHandlesItsFailure) {
  const Fault f = GetParam();
  sarvel::test::writeFixture(file(), f.version);
  // The fault is captured by value, as the step is kept globally and runs later, when the database
  // is used.
  local::AppDatabase::setUpgradeStep([f](sql::Connection &c, int from, int to) {
    local::SchemaUpgradeOptions options;
    // Called with the text of a statement before it runs, so throwing here takes the place of the
    // statement and it never reaches the database.
    options.beforeStatement = [f](const QString &s) {
      if (!s.contains(QString::fromUtf8(f.statement))) return;
      // The two kinds tell the guards apart: some swallow just engine errors, others catch any
      // exception.
      if (f.engineError) throw sql::SqlError(1, QString("injected fault"));
      throw std::runtime_error("injected fault");
    };
    local::runSchemaUpgrade(c, from, to, options);
  });
  sarvel::test::LogCapture log;
  {
    auto db = local::openAppDatabase(QString("guest"));
    if (f.opens) {
      EXPECT_NO_THROW(query(*db, QString("SELECT 1")));
    } else {
      // Opening itself reports nothing; the failure surfaces in the query. The second call checks
      // that it is not forgotten after the first, which would leave a half-upgraded database
      // usable.
      EXPECT_THROW(query(*db, QString("SELECT 1")), std::exception);
      EXPECT_THROW(query(*db, QString("SELECT 1")), std::exception);
    }
    await(db->close());
  }
  // An empty text means that no line is expected, and then the fault must not appear in the log at
  // all.
  if (*f.line) {
    EXPECT_TRUE(log.lines().contains(QString::fromUtf8(f.line))) << log.lines().join("\n").toStdString();
  } else {
    EXPECT_FALSE(log.contains(QString("injected fault")));
  }
  if (*f.absent) {
    EXPECT_FALSE(log.contains(QString::fromUtf8(f.absent)));
  }
  // A failed upgrade must keep the old number, because the next open takes it as the starting
  // point.
  EXPECT_EQ(versionOf(file()), f.opens ? 61 : f.version);

  // After the fault is gone the next open runs the upgrade again and succeeds.
  local::AppDatabase::setUpgradeStep({});
  auto db = local::openAppDatabase(QString("guest"));
  // Two rows show that neither the broken run nor the repeated one lost or doubled a baptism.
  EXPECT_EQ(query(*db, QString("SELECT COUNT(*) FROM baptisms")).row(0).at(0).integer(), 2);
  EXPECT_EQ(query(*db, QString("PRAGMA foreign_key_check")).rowCount(), 0);
  EXPECT_EQ(versionOf(file()), 61);
}

// The first two cases fail the same statement at the same version and differ just in the kind of
// error: the engine error is skipped silently, the other one stops the opening.
INSTANTIATE_TEST_SUITE_P(
    Guards, FaultInjection,
    ::testing::Values(
        Fault{"skipped", 59, "DROP INDEX IF EXISTS confirmations_certificate_number_unique", true, true, "", ""},
        Fault{"skippedOnlyCatchesEngineErrors", 59, "DROP INDEX IF EXISTS confirmations_certificate_number_unique",
              false, false, "", ""},
        Fault{"logged", 46, "finance_access_level TEXT DEFAULT", true, true,
              "DATABASE MIGRATION: v47 – finance_access_level error: injected fault",
              "DATABASE MIGRATION: v47 – finance_access_level added"},
        Fault{"grouped", 58, "CREATE TABLE IF NOT EXISTS \"fundraising_campaigns\"", true, true,
              "Error creating tables for v59: injected fault", ""},
        Fault{"caughtAll", 46, "ALTER TABLE priests ADD COLUMN auth_user_id", false, true,
              "DATABASE MIGRATION: v55 auth_user_id error: injected fault", ""},
        Fault{"unguarded", 5, "UPDATE marriages SET husband_witness_name = ''", true, false, "",
              "DATABASE MIGRATION: v18"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SchemaUpgradeTest, GroupedFailureEndsOnlyItsGroup) {
  sarvel::test::writeFixture(file(), 58);
  local::AppDatabase::setUpgradeStep([](sql::Connection &c, int from, int to) {
    local::SchemaUpgradeOptions options;
    options.beforeStatement = [](const QString &s) {
      // Matches the quoted name followed by an opening bracket, which picks the statement that
      // lists the table's columns.
      if (s.contains(QString("\"fundraising_campaigns\" ("))) throw sql::SqlError(1, QString("injected fault"));
    };
    local::runSchemaUpgrade(c, from, to, options);
  });
  auto db = local::openAppDatabase(QString("guest"));
  // The group creates its tables in turn without undoing earlier ones: first_communions came
  // before the fault and stays, newsletter_campaigns came after it and is missing.
  const auto tables = column(query(*db, QString("SELECT name FROM sqlite_master WHERE name IN ('first_communions', "
                                                "'fundraising_campaigns', 'newsletter_campaigns') ORDER BY name")));
  EXPECT_EQ(tables, QStringList{QString("first_communions")});
  // The later steps still ran after the group.
  EXPECT_EQ(query(*db, QString("SELECT name FROM sqlite_master WHERE name = "
                               "'idx_first_communions_parish_certificate_number_unflagged'"))
                .rowCount(),
            1);
}

TEST_F(SchemaUpgradeTest, ParishesWithoutIdentifiersGetDistinctOnes) {
  sarvel::test::writeFixture(file(), 5);
  {
    // Adds 20 parishes to the two of the fixture, which gives the 22 expected below. The insert
    // names no id because a version 5 file has no such column.
    auto c = sql::Connection::open(file());
    for (int i = 0; i < 20; ++i)
      c->execute(QString("INSERT INTO parishes (name, city, postal_code) VALUES ('P%1', 'C', '00-000')").arg(i));
  }
  auto db = local::openAppDatabase(QString("guest"));
  const auto ids = column(query(*db, QString("SELECT id FROM parishes")));
  EXPECT_EQ(ids.size(), 22);
  // A set drops duplicates, so 22 entries prove that each parish got its own identifier and not
  // one value shared by all rows.
  EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 22);
  for (const auto &id : ids) EXPECT_TRUE(kUuidV4.match(id).hasMatch()) << id.toStdString();
  // The key is the table's primary key again, so other tables can name it.
  EXPECT_EQ(query(*db, QString("SELECT pk FROM pragma_table_info('parishes') WHERE name = 'id'")).row(0).at(0).integer(), 1);
}
