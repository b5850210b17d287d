/*
 * Drives the quick backup service against a real database file, with a virtual clock in place of
 * the real one. A snapshot request yields the path of the copy or nothing, and the tests check
 * that result against the folder's contents and the captured log. The hold on pre-sync copies is
 * static state shared by service objects, so the fixture clears it before and after every test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "features/backup/data/quick_backup_service.h"
#include "data/local/database_folders.h"
#include "platform/sql/connection.h"
#include "support/real_database.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class QuickBackupTest : public ::testing::Test {
 protected:
  VirtualTime time;
  RealDatabase real;
  LogCapture logs;
  QuickBackupService service{real.db};

  void SetUp() override {
    QuickBackupService::resetPreSyncThrottle();
    // The file exists once the database has run a statement.
    await(real.db->customStatement("INSERT INTO sync_timestamps (table_name, last_sync) VALUES ('x', 1)"));
  }
  void TearDown() override { QuickBackupService::resetPreSyncThrottle(); }
  QStringList files() const {
    return QDir(QuickBackupService::backupFolder("guest")).entryList(QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(QuickBackupTest, ACopyIsAConsistentDatabaseIncludingWhatTheLogStillHolds) {
  const auto path = await(service.createSnapshot("pre_import"));
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(path->startsWith(data::local::documentsFolder() + "/quick_backups/guest/sarvel_"));
  EXPECT_TRUE(path->endsWith("_pre_import.db"));
  EXPECT_FALSE(QFileInfo(*path).fileName().contains(':'));
  EXPECT_TRUE(logs.contains("{\"quick_backup\":\"ok\",\"path\":\"" + *path + "\"}"));
  // Opened by itself, without the source's log, so the row from SetUp must be in the copied file.
  auto copy = platform::sql::Connection::open(*path);
  const auto rows = copy->select("SELECT table_name FROM sync_timestamps");
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.row(0).at(0).text(), "x");
}

TEST_F(QuickBackupTest, PreSyncCopiesAtMostOnceAnHour) {
  ASSERT_TRUE(await(service.createSnapshot("pre_sync")).has_value());
  // 59 minutes is still inside the hour. The two minutes added below make 61, counted from the
  // first copy: neither the refused request nor the data_fix copy restarts the hour.
  time.advance(59 * 60 * 1000);
  EXPECT_FALSE(await(service.createSnapshot("pre_sync")).has_value());
  EXPECT_TRUE(await(service.createSnapshot("data_fix")).has_value()) << "other reasons are never held back";
  time.advance(2 * 60 * 1000);
  EXPECT_TRUE(await(service.createSnapshot("pre_sync")).has_value());
  EXPECT_EQ(files().size(), 3);
}

TEST_F(QuickBackupTest, AMissingFileStillCountsAsThePreSyncOfTheHour) {
  RealDatabase other;
  QuickBackupService fresh(other.db);
  // No statement has run on this database, so there is no file to copy yet.
  EXPECT_FALSE(await(fresh.createSnapshot("pre_sync")).has_value());
  EXPECT_TRUE(logs.contains("{\"quick_backup\":\"skip\",\"reason\":\"db_not_found\"}"));
  await(other.db->customStatement("INSERT INTO sync_timestamps (table_name, last_sync) VALUES ('y', 1)"));
  time.advance(1000);
  // The file now exists, but the failed attempt a second ago has used up the hour.
  EXPECT_FALSE(await(fresh.createSnapshot("pre_sync")).has_value());
}

TEST_F(QuickBackupTest, KeepsTheFiveNewestDotDbFilesOnly) {
  const QString folder = QuickBackupService::backupFolder("guest");
  QDir().mkpath(folder);
  for (const char *name : {"old.db", "notes.txt"}) {
    QFile f(folder + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // With old.db, the fifth copy makes six .db files, one over the limit.
  for (int i = 0; i < 5; ++i) {
    time.advance(1000);
    ASSERT_TRUE(await(service.createSnapshot("pre_import")).has_value());
  }
  // old.db sorts first and went with the fifth copy.
  EXPECT_TRUE(logs.contains("{\"quick_backup\":\"cleanup\",\"deleted\":\"" + folder + "/old.db\"}"));
  QStringList kept = files();
  EXPECT_EQ(kept.size(), 6);
  EXPECT_TRUE(kept.contains("notes.txt"));
  // The list is sorted by name and notes.txt comes first, hence the filter.
  const QString oldest = kept.filter(QRegularExpression("^sarvel_")).first();
  time.advance(1000);
  ASSERT_TRUE(await(service.createSnapshot("pre_import")).has_value());
  kept = files();
  EXPECT_EQ(kept.size(), 6);
  EXPECT_FALSE(kept.contains(oldest));
  EXPECT_TRUE(kept.contains("notes.txt"));
}
