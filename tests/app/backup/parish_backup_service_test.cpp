/*
 * Runs the backup service against a real SQLite database: a test seeds the tables, makes a backup,
 * changes rows, restores in one or both modes and compares text dumps taken before and after.
 * Refused restores must leave the dump as it was, sync marks included, while a replacement must
 * also leave a safety copy on disk and deletions in the sync queue. Damaged or foreign archives
 * are made by cutting the bytes or by reading a backup, editing its contents and encoding it
 * again. The service keeps a list of backups for the run that outlives a single instance, so the
 * fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <algorithm>

#include "core/error/exceptions.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_service.h"
#include "features/backup/data/parish_encrypted_backup.h"
#include "platform/sql/table_info.h"
#include "backup_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
namespace sql = platform::sql;

namespace {

const QString kParish = kBackupParish;

// Every row of every table as text, ordered by key; the columns a restore
// changes on purpose (is_synced, revision) can be left out.
QStringList dumpAll(const RealDatabase &real, bool withSyncMarks) {
  QStringList out;
  for (const auto *info : data::local::AppDatabase::schemas()) {
    QStringList columns;
    for (const auto &c : info->columns()) {
      // Columns marked neverImported are not expected to come back from a backup, so comparing
      // them would report differences that a correct restore leaves.
      if (c.neverImported) continue;
      if (!withSyncMarks && (c.sqlName == "is_synced" || c.sqlName == "revision")) continue;
      // quote() writes NULL as the word NULL and a blob as hex. Without it, one NULL would turn
      // the whole joined row into NULL, since || yields NULL when either side is.
      columns << "quote(" + sql::quoteIdentifier(c.sqlName) + ")";
    }
    // The device's own queue and pull marks: a restore makes the queue anew
    // and keeps how far the device has pulled.
    if (info->sqlName() == "sync_outbox" || info->sqlName() == "sync_timestamps") continue;
    const QStringList rows = real.column("SELECT " + columns.join(" || '|' || ") + " FROM " + info->sqlName() +
                                         " ORDER BY " + info->primaryKey().front());
    // The table name in front keeps equal rows of two tables apart in the flat list.
    for (const auto &r : rows) out << info->sqlName() + ":" + r;
  }
  return out;
}

// SQLite stores no SQL text for the indexes it makes by itself, for example for a UNIQUE
// constraint. ifnull keeps those rows from turning into NULL, so their names take part in the
// comparison.
QStringList schemaOf(const RealDatabase &real) {
  return real.column("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY name");
}

class ParishBackupServiceTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse. The service is made from real.db, so
  // the database has to stand before it and go after it.
  RealDatabase real;
  LogCapture logs;
  std::shared_ptr<ParishBackupServiceImpl> service = std::make_shared<ParishBackupServiceImpl>(real.db, nullptr);

  // The run cache is static and feeds listBackups(). Left over from another test, its entries
  // would change the list sizes checked below, so it is emptied on both sides of a test.
  void SetUp() override { ParishBackupServiceImpl::clearRunCache(); }
  void TearDown() override { ParishBackupServiceImpl::clearRunCache(); }

  // Awaits the task and turns its failure into the text a user would see. AppError and
  // FormatException carry that in message(), and the casts look for it before falling back on
  // what(). An exception thrown inside a coroutine surfaces at the await, so the call that made
  // the task needs no guard of its own.
  QString failureOf(QCoro::Task<> task) {
    try {
      await(std::move(task));
    } catch (const std::exception &e) {
      if (auto *a = dynamic_cast<const AppError *>(&e)) return a->message();
      if (auto *f = dynamic_cast<const FormatException *>(&e)) return f->message();
      return QString::fromUtf8(e.what());
    }
    return "no failure";
  }
  QString restore(const QByteArray &bytes, ParishBackupRestoreMode mode, std::optional<QString> password = {},
                  ParishBackupRestoreOptions options = {}) {
    return failureOf(service->restoreBackupFromZipBytes(bytes, mode, password, options));
  }
};

}  // namespace

// One backup goes through both modes in turn. The merge comes first and must keep the rows added
// later; the replacement then starts from that merged state and must remove them. The schema is
// noted at the start because restores add and rebuild indexes on the way.
TEST_F(ParishBackupServiceTest, EveryTableTripsThroughBothModes) {
  seedEveryTable(real, "a");
  const QStringList schema = schemaOf(real);
  for (const auto *info : data::local::AppDatabase::schemas())
    ASSERT_EQ(real.count(info->sqlName()), isParishTable(info->sqlName()) ? 1 : 2) << info->sqlName().toStdString();
  const QStringList before = dumpAll(real, false);
  const ParishBackupListItem item = await(service->createBackup(std::nullopt));
  EXPECT_FALSE(item.uploaded);
  EXPECT_TRUE(logs.contains("Kopia chmurowa pominięta lub niedostępna: "));
  EXPECT_TRUE(item.storagePath.startsWith("parishes/parish-1/backups/sarvel_backup_parish-1_"));
  const auto contents = ParishBackupZip::read(*item.bytes);
  EXPECT_EQ(contents.manifest.parishId, kParish);
  ASSERT_EQ(contents.manifest.modules.size(), 30u);
  for (const auto &m : contents.manifest.modules) EXPECT_EQ(m.count, isParishTable(m.key) ? 1 : 2) << m.key.toStdString();
  EXPECT_EQ(ParishBackupZip::entryNames(*item.bytes).size(), 61);

  // Changed, added and removed rows after the backup.
  await(real.db->customStatement("UPDATE baptisms SET notes = 'changed' WHERE id = 'baptisms-a-0'"));
  await(real.db->customStatement("DELETE FROM funerals WHERE id = 'funerals-a-1'"));
  // Adds a second set of rows with ids in b. The parish tables stay at one row, as the counts of
  // the safety copy show further down.
  seedEveryTable(real, "b", false);

  // A merge puts back the backup's rows and keeps the others, telling this
  // thread how far it is after each table.
  std::vector<std::pair<qint64, qint64>> told;
  ParishBackupRestoreOptions telling;
  telling.progress = [&told, thread = QThread::currentThread()](qint64 written, qint64 total) {
    EXPECT_EQ(QThread::currentThread(), thread);
    told.emplace_back(written, total);
  };
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::upsert, std::nullopt, telling), "no failure");
  qint64 rows = 0;
  for (const auto &m : contents.manifest.modules)
    if (m.key != "sync_outbox" && m.key != "sync_timestamps") rows += m.count;
  // One report for each table written: 30 in the manifest less sync_outbox and sync_timestamps,
  // which a restore does not write from the backup. The last report has written equal to total.
  ASSERT_EQ(told.size(), 28u);
  EXPECT_EQ(told.back(), std::make_pair(rows, rows));
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  QStringList merged = dumpAll(real, false);
  for (const auto &row : before) EXPECT_TRUE(merged.contains(row)) << row.toStdString();
  // The backup's two funerals, one of them deleted since, and the two added as b make 4.
  EXPECT_EQ(real.count("funerals"), 4);
  EXPECT_EQ(real.column("PRAGMA foreign_key_check"), QStringList{});

  // Replacing leaves exactly the backup's rows, none synchronised, revisions raised, all queued.
  const QString pulled = "SELECT table_name || '|' || last_sync FROM sync_timestamps ORDER BY table_name";
  const QStringList pulledBefore = real.column(pulled);
  // A copy left by a run that ended during its restore.
  ASSERT_TRUE(QDir().mkpath(ParishBackupServiceImpl::safetyCopyFolder("guest")));
  {
    // The leading dot makes this a hidden file. The later listing asks for hidden files too and
    // expects a single entry, so the replacement must have cleared this one away.
    QFile left(ParishBackupServiceImpl::safetyCopyFolder("guest") + "/.replaced-left.sqlite");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("SQLite format 3");
  }
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::replaceAll), "no failure");
  EXPECT_EQ(dumpAll(real, false), before);
  EXPECT_EQ(real.column(pulled), pulledBefore);
  // The rows added after the backup are queued as deletions, nothing else of theirs.
  EXPECT_EQ(real.column("SELECT record_id || '|' || json_extract(payload_json, '$.is_deleted') || '|' || "
                        "json_extract(payload_json, '$._op') FROM sync_outbox WHERE table_name = 'baptisms' ORDER BY record_id"),
            (QStringList{"baptisms-a-0|0|upsert", "baptisms-a-1|0|upsert", "baptisms-b-0|1|delete", "baptisms-b-1|1|delete"}));
  EXPECT_EQ(real.column("PRAGMA foreign_key_check"), QStringList{});
  EXPECT_EQ(real.column("SELECT DISTINCT is_synced FROM baptisms"), QStringList{"0"});
  EXPECT_EQ(real.column("SELECT DISTINCT revision > 10 FROM baptisms"), QStringList{"1"});
  EXPECT_EQ(real.column("SELECT COUNT(*) FROM sync_outbox WHERE table_name = 'baptisms' AND status = 'queued' AND "
                        "record_id IN ('baptisms-a-0', 'baptisms-a-1')"),
            QStringList{"2"});
  // The contents it replaced were written to disk first; the copies of the
  // database they were read from are gone.
  const QStringList safety =
      QDir(ParishBackupServiceImpl::safetyCopyFolder("guest")).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(safety.size(), 1);
  // If the file cannot be opened, the lambda gives an empty array, which read refuses, so the test
  // fails instead of passing over it.
  const auto replaced = ParishBackupZip::read(
      [&] {
        QFile f(ParishBackupServiceImpl::safetyCopyFolder("guest") + "/" + safety[0]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
      }());
  // The safety copy holds the merged state: two rows from a and two from b, so 4, but 1 in the
  // parish tables. The queue is left out because a restore makes it anew.
  for (const auto &m : replaced.manifest.modules)
    if (m.key != "sync_outbox") {
      EXPECT_EQ(m.count, isParishTable(m.key) ? 1 : 4) << m.key.toStdString();
    }
  // The indexes the restores add for their foreign-key lookups are gone
  // again, those a replacement builds anew are back as defined, and they
  // hold every row.
  EXPECT_EQ(schemaOf(real), schema);
  EXPECT_EQ(real.column("PRAGMA integrity_check"), QStringList{"ok"});
  // This run's list holds the backup and the safety copy, newest first.
  const auto listed = await(service->listBackups());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].storagePath, item.storagePath);
  EXPECT_TRUE(logs.contains("Lista chmurowa niedostępna: "));
}

TEST_F(ParishBackupServiceTest, StoredValuesTripExactlyAndTheSheetsReadInACsvReader) {
  seedEveryTable(real, "a");
  const QString awkward = QString::fromUtf8("Ofiara \"na kościół\", 2024\ndrugi wiersz\t\\ ✓ zażółć");
  // The sum 0.1 + 0.2 is stored as 0.30000000000000004 and needs 17 digits to come back as the
  // same number. The text holds the characters that JSON and CSV have to escape or quote, and
  // char(1) adds a control character.
  await(real.db->customStatement("UPDATE offerings SET amount = 0.1 + 0.2, description = ? || char(1), donor_name = NULL "
                                 "WHERE id = 'offerings-a-0'",
                                 {awkward}));
  await(real.db->customStatement("UPDATE offerings SET amount = 1e20, description = 'zwykły' WHERE id = 'offerings-a-1'"));
  // Values only the long way writes: a blob, and text that is no UTF-8.
  await(real.db->customStatement("UPDATE audit_logs SET new_values = x'00ff10' WHERE rowid = (SELECT min(rowid) FROM audit_logs)"));
  // The byte c3 opens a two-byte character, but 28, a bracket, cannot continue it. A restore
  // therefore yields A, the replacement character and the bracket, which the last check expects.
  await(real.db->customStatement("UPDATE baptisms SET notes = CAST(x'41c328' AS TEXT) WHERE id = 'baptisms-a-1'"));
  // SQLite's printf normally stops at 16 significant digits; the ! flag lifts that, so
  // 0.30000000000000004 is told from 0.3. The quoted columns keep NULL apart from an empty text.
  const QString cells = "SELECT id || '|' || printf('%!.17g', amount) || '|' || quote(description) || '|' || "
                        "quote(donor_name) || '|' || quote(currency) FROM offerings ORDER BY id";
  const QStringList before = real.column(cells);
  const QString blob = "SELECT typeof(new_values) || '|' || hex(new_values) FROM audit_logs ORDER BY rowid LIMIT 1";
  ASSERT_EQ(real.column(blob), QStringList{"blob|00FF10"});
  const ParishBackupListItem item = await(service->createBackup(std::nullopt));

  // The data file as any JSON reader takes it.
  const Json rows = json::parse(ParishBackupZip::entry(*item.bytes, "data/offerings.json"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["amount"].get<double>(), 0.1 + 0.2);
  // 1e20 is a whole number. Written without a decimal point or exponent it would read back as an
  // integer type, or overflow one, so it must stay a float in the JSON.
  EXPECT_TRUE(rows[1]["amount"].is_number_float());
  EXPECT_EQ(QString::fromStdString(rows[0]["description"].get<std::string>()), awkward + QChar(1));
  EXPECT_TRUE(rows[0]["donor_name"].is_null());
  // The sheet as Python's csv module reads it.
  QProcess python;
  // Needs python3 on the PATH; without it waitForStarted fails the test. The rows are printed as
  // JSON, so the line feed and quotes inside the cells come back without ambiguity.
  python.start("python3", {"-c", "import csv, json, sys; rows = list(csv.DictReader(sys.stdin)); "
                                 "print(json.dumps([[r['id'], r['amount'], r['description'], r['donor_name']] for r in rows]))"});
  ASSERT_TRUE(python.waitForStarted());
  python.write(ParishBackupZip::entry(*item.bytes, "csv/offerings.csv"));
  // Closing the input gives Python its end of file. Without that it would go on waiting for more
  // rows, and waitForFinished would time out.
  python.closeWriteChannel();
  ASSERT_TRUE(python.waitForFinished());
  const Json sheet = json::parse(python.readAllStandardOutput());
  ASSERT_EQ(sheet.size(), 2u) << python.readAllStandardError().toStdString();
  EXPECT_EQ(sheet[0][0], "offerings-a-0");
  EXPECT_EQ(std::stod(sheet[0][1].get<std::string>()), 0.1 + 0.2);
  EXPECT_EQ(QString::fromStdString(sheet[0][2].get<std::string>()), awkward + QChar(1));
  // The sheet cannot tell NULL from an empty text; the data file checked above does.
  EXPECT_EQ(sheet[0][3], "");
  EXPECT_EQ(std::stod(sheet[1][1].get<std::string>()), 1e20);

  await(real.db->customStatement("UPDATE offerings SET amount = 1, description = 'po', donor_name = 'ktoś'"));
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::replaceAll), "no failure");
  EXPECT_EQ(real.column(cells), before);
  EXPECT_EQ(real.column(blob), QStringList{"blob|00FF10"});
  // Text that is no UTF-8 comes back with its broken character replaced.
  EXPECT_EQ(real.column("SELECT notes FROM baptisms WHERE id = 'baptisms-a-1'"), QStringList{QString::fromUtf8("A\xEF\xBF\xBD(")});
}

TEST_F(ParishBackupServiceTest, ATableOfThousandsOfRowsTripsWhole) {
  // More rows than the backup reads, the replace deletes and the restore
  // reports at a time.
  seedEveryTable(real, "a");
  // The recursive query counts i from 0 to 4499 and adds 4500 rows to the two seeded ones, hence
  // 4502. Each created_at is different, so a swapped or repeated row shows.
  await(real.db->customStatement("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4499) "
                                 "INSERT INTO audit_logs (id, parish_id, user_id, action, affected_table, created_at) "
                                 "SELECT 'log-' || i, 'parish-1', 'u', 'update', 'baptisms', 1700000000 + i FROM n"));
  const QString everyRow = "SELECT id || '|' || created_at FROM audit_logs ORDER BY id";
  const QStringList before = real.column(everyRow);
  ASSERT_EQ(before.size(), 4502);
  const ParishBackupListItem item = await(service->createBackup(std::nullopt));
  for (const auto &m : ParishBackupZip::read(*item.bytes).manifest.modules)
    if (m.key == "audit_logs") {
      EXPECT_EQ(m.count, 4502);
    }
  await(real.db->customStatement("DELETE FROM audit_logs WHERE id IN ('log-7', 'log-4000')"));

  std::vector<qint64> told;
  ParishBackupRestoreOptions telling;
  telling.progress = [&told](qint64 written, qint64) { told.push_back(written); };
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::replaceAll, std::nullopt, telling), "no failure");
  EXPECT_EQ(real.column(everyRow), before);
  EXPECT_EQ(real.column("PRAGMA foreign_key_check"), QStringList{});
  // With 4502 rows in one table, progress must also be told within it. The totals 2000 and 4000
  // are reached only if audit_logs is written before the other tables or the reports fall on these
  // running totals.
  for (const qint64 every : {2000, 4000}) EXPECT_NE(std::find(told.begin(), told.end(), every), told.end()) << every;
}

TEST_F(ParishBackupServiceTest, WrongPasswordAndTamperedArchivesChangeNothing) {
  seedEveryTable(real, "a");
  const ParishBackupListItem item = await(service->createBackup(QString("  tajne hasło ")));
  ASSERT_TRUE(ParishEncryptedBackup::isEncrypted(*item.bytes));
  await(real.db->customStatement("UPDATE baptisms SET notes = 'after'"));
  // Sync marks are included here: a refused restore may not even raise a revision or clear
  // is_synced.
  const QStringList before = dumpAll(real, true);
  for (auto mode : {ParishBackupRestoreMode::upsert, ParishBackupRestoreMode::replaceAll}) {
    EXPECT_EQ(restore(*item.bytes, mode),
              "Kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło, aby ją przywrócić.");
    EXPECT_EQ(restore(*item.bytes, mode, QString("inne")),
              "Wprowadzone hasło odszyfrowania kopii zapasowej jest nieprawidłowe.");
    // One flipped bit in the middle breaks the tag while the length still fits whole cipher
    // blocks. Nothing in the file then shows the damage, so the right password gets the message
    // for a wrong one.
    QByteArray tampered = *item.bytes;
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x20);
    EXPECT_EQ(restore(tampered, mode, QString("tajne hasło")),
              "Wprowadzone hasło odszyfrowania kopii zapasowej jest nieprawidłowe.");
    EXPECT_EQ(dumpAll(real, true), before);
  }
  EXPECT_TRUE(QDir(ParishBackupServiceImpl::safetyCopyFolder("guest")).entryList(QDir::Files).isEmpty());

  // A damaged file is told apart from a wrong password where the file shows
  // it, and from a file of another kind, with the right password or none.
  const QByteArray plain = *await(service->createBackup(std::nullopt)).bytes;
  const QByteArray encrypted = *item.bytes;
  // Cut in half, a few bytes into a cipher block as an interrupted copy leaves it.
  qsizetype half = encrypted.size() / 2;
  // The ciphertext starts at byte 85. Should the cut fall on a block boundary, say at 245 with 160
  // bytes of ciphertext, five more bytes give 165, which is no multiple of 16, and the damage can
  // be recognised.
  if ((half - 85) % 16 == 0) half += 5;
  QByteArray png;
  {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
  }
  const QString damaged = "Plik kopii zapasowej jest uszkodzony lub niekompletny (np. przerwane pobieranie lub "
                          "kopiowanie). Użyj innej kopii.";
  const QString otherKind = "Wybrany plik nie jest kopią zapasową Sarvel (ani archiwum ZIP, ani zaszyfrowaną kopią).";
  // The two halves of the encrypted file show that damage is noticed before a password is asked
  // for. The 30-byte piece has the signature and nine bytes of salt, and must not be taken for a
  // file of another kind.
  const struct {
    const char *name;
    QByteArray bytes;
    std::optional<QString> password;
    QString failure;
  } cases[] = {
      {"encrypted, cut in half", encrypted.left(half), QString("tajne hasło"), damaged},
      {"encrypted, cut in half, no password", encrypted.left(half), std::nullopt, damaged},
      {"encrypted, only its signature", encrypted.left(30), QString("tajne hasło"), damaged},
      {"plain, cut in half", plain.left(plain.size() / 2), std::nullopt, damaged},
      {"a picture", png, std::nullopt, otherKind},
  };
  for (const auto &c : cases) {
    const QString failure = restore(c.bytes, ParishBackupRestoreMode::replaceAll, c.password);
    EXPECT_TRUE(failure.startsWith(c.failure)) << c.name << ": " << failure.toStdString();
    EXPECT_EQ(dumpAll(real, true), before) << c.name;
  }
  // The trimmed password opens it.
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::upsert, QString("tajne hasło  ")), "no failure");
  EXPECT_EQ(real.column("SELECT DISTINCT notes FROM baptisms").contains("after"), false);

  // Named for what it is; a replacement keeps what it replaces under the same password.
  EXPECT_TRUE(item.storagePath.endsWith(".enc")) << item.storagePath.toStdString();
  // File names hold whole seconds, so the milliseconds of createdAt are taken off before
  // comparing. The .enc ending must not keep the time from being read.
  EXPECT_EQ(ParishBackupPath::parseCreatedAt(item.fileName()), item.createdAt->addMSecs(-item.createdAt->time().msec()));
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::replaceAll, QString("tajne hasło")), "no failure");
  const QString folder = ParishBackupServiceImpl::safetyCopyFolder("guest");
  const QStringList safety = QDir(folder).entryList(QDir::Files);
  ASSERT_EQ(safety.size(), 1);
  EXPECT_TRUE(safety[0].endsWith(".enc"));
  QFile copy(folder + "/" + safety[0]);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray kept = copy.readAll();
  ASSERT_TRUE(ParishEncryptedBackup::isEncrypted(kept));
  EXPECT_EQ(ParishBackupZip::read(ParishEncryptedBackup::decrypt(kept, "tajne hasło")).manifest.parishId, kParish);
  // The copy listed for this run is the same file.
  EXPECT_TRUE(ParishEncryptedBackup::isEncrypted(*await(service->listBackups()).front().bytes));
}

TEST_F(ParishBackupServiceTest, AReplacementWhoseSafetyBackupCannotBeSavedChangesNothing) {
  seedEveryTable(real, "a");
  const QByteArray ours = *await(service->createBackup(std::nullopt)).bytes;
  await(real.db->customStatement("UPDATE baptisms SET notes = 'after'"));
  seedEveryTable(real, "b", false);
  const QStringList before = dumpAll(real, true);
  // dumpAll leaves the queue out, so it is noted separately to show that no deletion was queued
  // either.
  const QStringList queued = real.column("SELECT id || '|' || payload_json FROM sync_outbox ORDER BY id");
  // Folders stand where the safety backup's file would go in the next seconds.
  const QString folder = ParishBackupServiceImpl::safetyCopyFolder("guest");
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // A folder cannot be opened as a file for writing, so the save fails for each second from two
  // before now to 29 after. The names end in .zip because no password is given. A restore that
  // came to its save later than that would find a free name, and the test would fail.
  for (int s = -2; s < 30; ++s) ASSERT_TRUE(QDir().mkpath(folder + "/" + ParishBackupPath::buildFileName(now.addSecs(s), kParish)));
  const QString failure = restore(ours, ParishBackupRestoreMode::replaceAll);
  EXPECT_TRUE(failure.startsWith("Nie można zapisać kopii bezpieczeństwa przed przywróceniem")) << failure.toStdString();
  // The deletions and writes it had made were not committed; the copy of
  // the database the backup was read from is gone.
  EXPECT_EQ(dumpAll(real, true), before);
  EXPECT_EQ(real.column("SELECT id || '|' || payload_json FROM sync_outbox ORDER BY id"), queued);
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(real.column("PRAGMA foreign_key_check"), QStringList{});
}

TEST_F(ParishBackupServiceTest, AnIncompleteArchiveIsRefusedBeforeAnythingChanges) {
  seedEveryTable(real, "a");
  const QByteArray ours = *await(service->createBackup(std::nullopt)).bytes;
  await(real.db->customStatement("UPDATE baptisms SET notes = 'after'"));
  const QStringList before = dumpAll(real, true);
  TempDir dir;

  // One table's data file taken out with the zip tool; the manifest still counts its rows.
  const QString path = dir.path() + "/backup.zip";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ours);
  }
  // Needs the zip tool, which removes the entry and keeps the rest of the archive valid. A missing
  // tool or a failed run gives a result other than 0 and stops the test here.
  ASSERT_EQ(QProcess::execute("zip", {"-q", "-d", path, "data/baptisms.json"}), 0);
  QFile stripped(path);
  ASSERT_TRUE(stripped.open(QIODevice::ReadOnly));
  const QByteArray withoutBaptisms = stripped.readAll();

  auto contents = ParishBackupZip::read(ours);
  auto fewerRows = contents.tables;
  // Leaves one funeral where the manifest, taken over unchanged, still counts two. The reader
  // accepts this; it is the service that compares the counts.
  for (auto &t : fewerRows)
    if (t.table == "funerals") t.rows.pop_back();
  auto unnamed = contents.manifest;
  std::erase_if(unnamed.modules, [](const ParishBackupModule &m) { return m.key == "marriages"; });

  const struct {
    const char *name;
    QByteArray bytes;
    QString failure;
  } cases[] = {
      {"a data file missing", withoutBaptisms,
       "Kopia zapasowa jest niekompletna: brak pliku data/baptisms.json (według manifestu 2 wierszy). Przywracanie "
       "przerwane, nic nie zmieniono."},
      {"fewer rows than counted", ParishBackupZip::encode({}, {}, fewerRows, contents.manifest),
       "Kopia zapasowa jest niekompletna: plik data/funerals.json ma 1 wierszy, a manifest podaje 2. Przywracanie "
       "przerwane, nic nie zmieniono."},
      {"a table the manifest leaves out", ParishBackupZip::encode({}, {}, contents.tables, unnamed),
       "Kopia zapasowa jest niekompletna: manifest nie wymienia tabeli marriages. Przywracanie przerwane, nic nie "
       "zmieniono."},
  };
  for (const auto &c : cases)
    for (auto mode : {ParishBackupRestoreMode::replaceAll, ParishBackupRestoreMode::upsert}) {
      EXPECT_EQ(restore(c.bytes, mode), c.failure) << c.name;
      EXPECT_EQ(dumpAll(real, true), before) << c.name;
    }
  // Refused before the safety copy: nothing was written or listed.
  EXPECT_TRUE(QDir(ParishBackupServiceImpl::safetyCopyFolder("guest")).entryList(QDir::Files).isEmpty());
  // The one entry is the backup made at the start; six refused restores added no safety copy to
  // the list.
  EXPECT_EQ(await(service->listBackups()).size(), 1u);
}

TEST_F(ParishBackupServiceTest, AnotherParishIsRefused) {
  seedEveryTable(real, "a");
  const QByteArray ours = *await(service->createBackup(std::nullopt)).bytes;
  auto contents = ParishBackupZip::read(ours);
  const QStringList before = dumpAll(real, true);

  // A manifest of another parish, where the local rows name a third one.
  auto rebuilt = [&](const QString &manifestParish, const QString &rowParish) {
    // Works on a copy of the contents, so the calls do not affect each other. The manifest's
    // parish and that of the baptism rows are set apart, since the service checks both.
    auto m = contents.manifest;
    m.parishId = manifestParish;
    auto tables = contents.tables;
    for (auto &t : tables)
      if (t.table == "baptisms")
        for (auto &row : t.rows) row["parish_id"] = rowParish.toStdString();
    return ParishBackupZip::encode({}, {}, tables, m);
  };
  // Manifest and baptism rows agree on the foreign parish, so consistency within the archive is
  // not enough: the manifest is held against the active parish.
  const QString security = restore(rebuilt("other", "other"), ParishBackupRestoreMode::replaceAll);
  EXPECT_EQ(security, "Ostrzeżenie bezpieczeństwa Sarvel: Kopia zapasowa pochodzi z innej parafii (ID: other) niż "
                      "aktualnie aktywna (ID: parish-1). Operacja przerwana w celu ochrony przed wymieszaniem danych.");
  EXPECT_EQ(dumpAll(real, true), before);

  // Our parish in the manifest, but rows of another inside it.
  const QString mixed = restore(rebuilt(kParish, "other"), ParishBackupRestoreMode::upsert);
  // The manifest now passes, and the refusal has to come from the rows. The message names the
  // table in which they were found.
  EXPECT_TRUE(mixed.startsWith("Kopia zapasowa zawiera dane innej parafii (tabela baptisms")) << mixed.toStdString();
  EXPECT_EQ(dumpAll(real, true), before);
}

TEST_F(ParishBackupServiceTest, MergeAsksBeforeReplacingARowThroughItsActNumber) {
  seedEveryTable(real, "a");
  const QByteArray bytes = *await(service->createBackup(std::nullopt)).bytes;
  // Another record now holds the act number of baptisms-a-0.
  const QString number = real.column("SELECT baptism_number FROM baptisms WHERE id = 'baptisms-a-0'")[0];
  // Frees the act number first, so that another record can take it without breaking the uniqueness
  // of numbers in the table.
  await(real.db->customStatement("UPDATE baptisms SET baptism_number = 'x' WHERE id = 'baptisms-a-0'"));
  // CREATE TABLE AS copies the columns in order but none of the constraints. The id and number can
  // therefore be changed in the copy, and the row then goes back with SELECT * as a new record.
  await(real.db->customStatement("CREATE TEMP TABLE copied AS SELECT * FROM baptisms WHERE id = 'baptisms-a-1'"));
  await(real.db->customStatement("UPDATE copied SET id = 'baptism-new', baptism_number = ?", {number}));
  await(real.db->customStatement("INSERT INTO baptisms SELECT * FROM copied"));
  const QStringList before = dumpAll(real, true);

  std::vector<ParishBackupClash> clashes;
  // The restore helper would reduce the exception to its text, and the clashes are wanted here.
  // Were nothing thrown, the list would stay empty and the size check would stop the test.
  try {
    await(service->restoreBackupFromZipBytes(bytes, ParishBackupRestoreMode::upsert, std::nullopt, {}));
  } catch (const ParishBackupClashException &e) {
    clashes = e.clashes();
  }
  ASSERT_EQ(clashes.size(), 1u);
  EXPECT_EQ(clashes[0].table, "baptisms");
  EXPECT_EQ(clashes[0].backupRowId, "baptisms-a-0");
  EXPECT_EQ(clashes[0].localRowId, "baptism-new");
  EXPECT_EQ(dumpAll(real, true), before) << "nothing written before the answer";

  ParishBackupRestoreOptions agreed;
  agreed.replaceClashingRows = true;
  EXPECT_EQ(restore(bytes, ParishBackupRestoreMode::upsert, std::nullopt, agreed), "no failure");
  // With the user's consent baptism-new is gone, because it held the number that baptisms-a-0 gets
  // back. The row without a clash stays.
  EXPECT_EQ(real.column("SELECT id FROM baptisms ORDER BY id"), (QStringList{"baptisms-a-0", "baptisms-a-1"}));
  EXPECT_EQ(real.column("SELECT baptism_number FROM baptisms WHERE id = 'baptisms-a-0'"), QStringList{number});
}

TEST_F(ParishBackupServiceTest, ABrokenReferenceRollsEverythingBack) {
  seedEveryTable(real, "a");
  const QByteArray ours = *await(service->createBackup(std::nullopt)).bytes;
  auto contents = ParishBackupZip::read(ours);
  for (auto &t : contents.tables) {
    if (t.table == "family_members") t.rows[0]["family_id"] = "families-missing";
    // An extra key that is no column is left out.
    if (t.table == "baptisms") t.rows[0]["not_a_column"] = 1;
  }
  await(real.db->customStatement("UPDATE baptisms SET notes = 'after'"));
  const QStringList before = dumpAll(real, true);
  const QStringList schema = schemaOf(real);
  // A restore reads without the file mapped and (a replacement) without
  // enforcing foreign keys, and leaves its log to be checkpointed after it;
  // all of them come back either way.
  const QStringList mapped = real.column("PRAGMA mmap_size");
  // A setting that was 0 to begin with would look restored even if the restore had switched it off
  // for good, so both must start at another value.
  ASSERT_NE(mapped, QStringList{"0"});
  const QStringList checkpoints = real.column("PRAGMA wal_autocheckpoint");
  ASSERT_NE(checkpoints, QStringList{"0"});
  // Used after failed and after successful restores, as the connection's settings have to come
  // back on either path.
  const auto settingsBack = [&] {
    EXPECT_EQ(real.column("PRAGMA mmap_size"), mapped);
    EXPECT_EQ(real.column("PRAGMA foreign_keys"), QStringList{"1"});
    // At once, not after the checkpoint that follows: a restore begun next must not read them paused.
    EXPECT_EQ(real.column("PRAGMA wal_autocheckpoint"), checkpoints);
  };
  const QByteArray broken = ParishBackupZip::encode({}, {}, contents.tables, contents.manifest);
  for (auto mode : {ParishBackupRestoreMode::upsert, ParishBackupRestoreMode::replaceAll}) {
    const QString failure = restore(broken, mode);
    EXPECT_TRUE(failure.startsWith("Kopia zapasowa zawiera odwołania do brakujących rekordów (family_members → families"))
        << failure.toStdString();
    EXPECT_EQ(dumpAll(real, true), before);
    settingsBack();
  }
  EXPECT_EQ(schemaOf(real), schema);
  // A row may refer to one later in its own table: the check waits for the commit.
  for (auto &t : contents.tables)
    if (t.table == "family_members") {
      // Mends the reference broken above and adds a new one: the first member names the second as
      // father, though that row is written after it. A check at each insert would refuse this
      // valid archive.
      t.rows[0]["family_id"] = "families-a-0";
      t.rows[0]["father_member_id"] = "family_members-a-1";
    }
  const QByteArray forward = ParishBackupZip::encode({}, {}, contents.tables, contents.manifest);
  for (auto mode : {ParishBackupRestoreMode::replaceAll, ParishBackupRestoreMode::upsert}) {
    EXPECT_EQ(restore(forward, mode), "no failure");
    EXPECT_EQ(real.column("SELECT father_member_id FROM family_members WHERE id = 'family_members-a-0'"),
              QStringList{"family_members-a-1"});
    EXPECT_EQ(real.column("PRAGMA foreign_key_check"), QStringList{});
    settingsBack();
  }
  EXPECT_EQ(schemaOf(real), schema);
}

TEST_F(ParishBackupServiceTest, ImagesReferencesComeFromTheManifestAndCreateAndRestoreDoNotOverlap) {
  seedEveryTable(real, "a");
  await(real.db->customStatement(
      "UPDATE parish_configurations SET logo_path = 'logos/parish-1/crest.png', signature_path = NULL"));
  const auto item = await(service->createBackup(std::nullopt));
  auto contents = ParishBackupZip::read(*item.bytes);
  EXPECT_EQ(contents.manifest.assets.logoPath, QString("logos/parish-1/crest.png"));
  EXPECT_EQ(contents.manifest.assets.signaturePath, std::nullopt);
  // Both local values now differ from the manifest. The restore must bring the logo back and also
  // clear the signature, since null in the manifest is a value and not a gap to be skipped.
  await(real.db->customStatement("UPDATE parish_configurations SET logo_path = NULL, signature_path = 'signatures/x.png'"));
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::upsert), "no failure");
  EXPECT_EQ(real.column("SELECT logo_path || '|' || ifnull(signature_path, 'none') FROM parish_configurations"),
            QStringList{"logos/parish-1/crest.png|none"});
  // A reference outside the application's own form is not taken from a manifest.
  contents.manifest.assets.logoPath = QString("logos/other-parish/../crest.png");
  // The path names another parish and climbs with two dots. It is dropped with a log entry, the
  // rest of the restore goes on, and the logo keeps its earlier value.
  EXPECT_EQ(restore(ParishBackupZip::encode({{"logo/crest.png", "PNG"}}, {}, contents.tables, contents.manifest),
                    ParishBackupRestoreMode::upsert),
            "no failure");
  EXPECT_EQ(real.column("SELECT logo_path FROM parish_configurations"), QStringList{"logos/parish-1/crest.png"});
  EXPECT_TRUE(logs.contains("Pominięto nieprawidłową ścieżkę logo z kopii: logos/other-parish/../crest.png"));

  // A QCoro task starts running when it is called, not when it is awaited, so this backup is
  // already under way when the restore begins. The restore must be turned away as busy at once;
  // waiting for the backup would let it read or change rows meant for it.
  auto first = service->createBackup(std::nullopt);
  EXPECT_EQ(restore(*item.bytes, ParishBackupRestoreMode::upsert), ParishBackupBusyException::text());
  // Awaited so that the backup ends while the database and the service of the fixture still exist.
  await(std::move(first));
}
