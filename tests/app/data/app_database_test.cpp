/*
 * Exercises the local database file from creation to upgrade: its schema against a golden text,
 * its folder for each scope, its tables and what happens at opening by stored version. Opening is
 * lazy, so openAppDatabase only returns an object, and the file work with its errors comes with
 * the first awaited statement. The fixture points the process-wide documents folder at a temporary
 * one and resets it afterwards, together with the replaceable upgrade step.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/tables/family_roles_table.h"
#include "data/local/tables/parishes_table.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "golden_dir.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;
using sarvel::test::await;

namespace {

struct AppDatabaseTest : ::testing::Test {
  sarvel::test::TempDir documents;
  void SetUp() override { local::setDocumentsFolderOverride(documents.path()); }
  void TearDown() override {
    // Both settings outlive the test object, so they are put back here or the next test would
    // inherit them.
    local::setDocumentsFolderOverride({});
    local::AppDatabase::setUpgradeStep({});
  }
  QString fileOf(const QString &scope) const {
    return documents.path() + QString("/databases/") + scope + QString("/sarvel.sqlite");
  }
};

// Runs on the database's own connection. As the first call on a fresh object it also triggers the
// opening, so it returns the version after any upgrade.
int userVersion(local::AppDatabase &db) {
  return await(db.run<int>([](sql::Connection &c) { return c.userVersion(); }));
}

QString readGolden() {
  QFile f(QString::fromUtf8(sarvel::test::goldenDir()) + QString("/schema_v61.sql"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QString::fromUtf8(f.readAll());
}

}  // namespace

TEST_F(AppDatabaseTest, NewFileHasTheSchemaOfVersion61) {
  auto db = local::openAppDatabase(QString("guest"));
  // SQLite's own entries are filtered out, and ordering by rowid keeps the order in which entries
  // were stored, so a changed order of creation fails the comparison too.
  auto rows = await(db->customSelect(
      QString("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid")));
  QString text;
  int tables = 0, indexes = 0;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto row = rows.row(i);
    (row.at(0).text() == QLatin1String("table") ? tables : indexes)++;
    text += row.at(0).text() + QLatin1Char(' ') + row.at(1).text() + QString(": ") + row.at(2).text() +
            QLatin1Char('\n');
  }
  EXPECT_EQ(tables, 30);
  // 5 + 17 + 14 is 36, less the shared one gives 35.
  EXPECT_EQ(indexes, 35);  // 5 unique and 17 plain at creation, 14 at open, one of them shared
  const QString golden = readGolden();
  EXPECT_TRUE(text == golden) << "schema differs; actual text in /tmp/schema_v61.actual.sql";
  // On a mismatch the whole actual text is written out, so it can be compared with the golden file
  // by a diff tool.
  if (text != golden) {
    QFile out(QString("/tmp/schema_v61.actual.sql"));
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  EXPECT_EQ(userVersion(*db), 61);
}

TEST_F(AppDatabaseTest, ScopeFoldersAndLazyOpen) {
  auto guest = local::openAppDatabase(QString("guest"));
  EXPECT_FALSE(QFileInfo::exists(documents.path() + QString("/databases")));
  await(guest->customSelect(QString("SELECT 1")));
  EXPECT_TRUE(QFileInfo::exists(fileOf(QString("guest"))));
  const auto perms = QFileInfo(documents.path() + QString("/databases/guest")).permissions();
  // Group and others must have neither read nor write permission on the scope's folder. Their
  // execute bits are not part of the mask.
  EXPECT_EQ(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

  // Switching scope: the first file is closed and left as it was.
  await(guest->close());
  auto user = local::openAppDatabase(QString("user_ab_cd"));
  EXPECT_FALSE(QFileInfo::exists(fileOf(QString("user_ab_cd"))));
  // An insert works as the first statement just as a select does: it opens and creates the file.
  await(user->insert(user->parishes(), local::ParishesCompanion::insert("P", "C", "00-000")));
  EXPECT_TRUE(QFileInfo::exists(fileOf(QString("user_ab_cd"))));
  // A closed database does not open again by itself; a later statement fails.
  EXPECT_THROW(await(guest->customSelect(QString("SELECT 1"))), sql::DatabaseError);

  // The path of a scope without a folder: the folder is made, the file is not.
  const QString path = await(local::getDatabasePath(QString("user_x-1")));
  EXPECT_EQ(path, fileOf(QString("user_x-1")));
  EXPECT_TRUE(QFileInfo(path).dir().exists());
  EXPECT_FALSE(QFileInfo::exists(path));

  // A scope that is no plain folder name never reaches the file system.
  auto bad = local::openAppDatabase(QString("../escape"));
  // The refusal comes with the statement, not with openAppDatabase, because nothing is opened
  // before that.
  EXPECT_THROW(await(bad->customSelect(QString("SELECT 1"))), sql::DatabaseError);
}

TEST_F(AppDatabaseTest, NoDocumentsFolderFailsEveryStatement) {
  // The documents folder is set to a path that becomes a plain file, so no databases folder can be
  // made beneath it.
  local::setDocumentsFolderOverride(documents.file(QString("plain-file")));
  QFile f(documents.file(QString("plain-file")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  auto db = local::openAppDatabase(QString("guest"));
  EXPECT_THROW(await(db->customSelect(QString("SELECT 1"))), sql::DatabaseError);
  // The second statement must fail like the first: a failed opening does not leave a database that
  // half works.
  EXPECT_THROW(await(db->customSelect(QString("SELECT 1"))), sql::DatabaseError);
}

TEST_F(AppDatabaseTest, OpenDispatchByVersion) {
  // Declared outside the blocks because the installed step writes into it by reference each time a
  // later block opens the file with a different version.
  std::vector<std::pair<int, int>> upgrades;
  local::AppDatabase::setUpgradeStep([&](sql::Connection &, int from, int to) { upgrades.emplace_back(from, to); });
  {
    auto db = local::openAppDatabase(QString("guest"));
    // A new file gets version 61 by creation, without the upgrade step being called, as the empty
    // list below confirms.
    EXPECT_EQ(userVersion(*db), 61);
    // Damage by hand: drop an open-time index; set another version.
    await(db->customStatement(QString("DROP INDEX idx_masses_parish_active")));
    await(db->close());
  }
  EXPECT_TRUE(upgrades.empty());
  {
    auto db = local::openAppDatabase(QString("guest"));
    auto r = await(db->customSelect(QString("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_masses_parish_active'")));
    EXPECT_EQ(r.row(0).at(0).integer(), 1);  // the open-time steps made it again
    EXPECT_TRUE(upgrades.empty());
    // The version is raised above the current 61 to see what the next opening does with a file
    // from a higher version.
    await(db->run<int>([](sql::Connection &c) {
      c.setUserVersion(62);
      return 0;
    }));
    await(db->close());
  }
  {
    auto db = local::openAppDatabase(QString("guest"));
    // The replacement step only records its arguments, so the 61 read here was written by the
    // opening code around it.
    EXPECT_EQ(userVersion(*db), 61);
    ASSERT_EQ(upgrades.size(), 1u);
    // A higher version goes through the same step as a lower one, called once with from 62 and to
    // 61.
    EXPECT_EQ(upgrades[0], std::make_pair(62, 61));
    await(db->close());
  }
  // A failing upgrade keeps the old version and fails every statement.
  {
    auto db = local::openAppDatabase(QString("guest"));
    await(db->run<int>([](sql::Connection &c) {
      c.setUserVersion(45);
      return 0;
    }));
    await(db->close());
  }
  local::AppDatabase::setUpgradeStep([](sql::Connection &, int, int) { throw sql::DatabaseError(QString("step 46 failed")); });
  {
    auto db = local::openAppDatabase(QString("guest"));
    EXPECT_THROW(await(db->customSelect(QString("SELECT 1"))), sql::DatabaseError);
    EXPECT_THROW(await(db->customSelect(QString("SELECT 1"))), sql::DatabaseError);
    await(db->close());
  }
  // Without a replacement the real upgrade runs from the kept version.
  local::AppDatabase::setUpgradeStep({});
  sarvel::test::LogCapture log;
  auto db = local::openAppDatabase(QString("guest"));
  // The file was created with the tables of 61 and only its number was set to 45, so the real
  // upgrade has to get through tables that already have their final form.
  EXPECT_EQ(userVersion(*db), 61);
  // Starting from v45 proves that the failed attempt above did not store a new version.
  EXPECT_EQ(log.lines().value(0), QString("DATABASE MIGRATION: Upgrading from v45 to v61"));
}

TEST_F(AppDatabaseTest, TablesByNameAndOrder) {
  auto db = local::openAppDatabase(QString("guest"));
  const auto all = db->allSchemaEntities();
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all.front()->actualTableName(), QString("parishes"));
  EXPECT_EQ(all[11]->actualTableName(), QString("baptisms"));
  EXPECT_EQ(all.back()->actualTableName(), QString("newsletter_campaigns"));
  // The lookup ignores case. The cast gives both sides the same base pointer type, so this
  // compares identity, not content.
  EXPECT_EQ(db->tableByName(QString("Family_Roles")), static_cast<const sql::Table *>(&db->familyRoles()));
  EXPECT_EQ(db->tableByName(QString("nope")), nullptr);
  EXPECT_EQ(static_cast<const sql::Table *>(&db->parishes()), all.front());  // made once, kept
}
