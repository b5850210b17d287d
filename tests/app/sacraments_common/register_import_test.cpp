// The kit's import over many batches: a record that fails on its own is one
// error row, a failure of the whole transaction leaves every table as it was,
// and the outbox hears only of what was committed.

#include <gtest/gtest.h>

#include <QUuid>

#include "app/baptism_data/baptism_fixtures.h"
#include "app/baptism_data/local_database_fixture.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

using namespace sarvel;
using namespace sarvel::test;
using registers::ImportMode;

namespace {

QString importTestUuid(int i) {
  return QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces);
}

class RegisterImportTest : public ::testing::Test {
 protected:
  VirtualTime time;
  LocalDatabase local;
  std::shared_ptr<registers::RegisterLocalStore<BaptismRegister>> store =
      std::make_shared<registers::RegisterLocalStore<BaptismRegister>>(local.db);

  // 1,200 records: more than two of the import's batches.
  static std::vector<Baptism> file() {
    std::vector<Baptism> out;
    for (int i = 1; i <= 1200; ++i)
      out.push_back(baptism(importTestUuid(i), QStringLiteral("p1"), QString::number(i) + QStringLiteral("/2024")));
    return out;
  }
  // The record with this act number cannot be written.
  void refuseNumber(const QString &number) const {
    local.exec(QStringLiteral("CREATE TRIGGER refuse_one BEFORE INSERT ON baptisms WHEN NEW.baptism_number = '") +
               number + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  }
  QString snapshot() const {
    return local.column("SELECT id || '|' || baptism_number || '|' || baptized_last_name || '|' || revision FROM "
                        "baptisms ORDER BY id")
        .join(',');
  }
};

TEST_F(RegisterImportTest, ARecordThatFailsIsCountedAsAnErrorAndTheOthersAreStoredAndQueued) {
  refuseNumber(QStringLiteral("700/2024"));
  const auto outcome = await(store->import(file(), ImportMode::CountSkipDuplicates));
  EXPECT_EQ(outcome.stats.counts(), (ImportStats{1199, 0, 1, 0}));
  EXPECT_EQ(local.count("baptisms"), 1199);
  EXPECT_EQ(local.count("baptisms", "baptism_number = '700/2024'"), 0);
  EXPECT_EQ(local.count("audit_logs", "action = 'create'"), 1199);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'baptisms'"), 1199);
  // Each stored record is queued once, under its own id, across the parts the queuing works in.
  EXPECT_EQ(local.column("SELECT record_id FROM sync_outbox WHERE table_name = 'baptisms' ORDER BY record_id"),
            local.column("SELECT id FROM baptisms ORDER BY id"));
  EXPECT_EQ(local.column("SELECT DISTINCT json_extract(payload_json, '$.id') = record_id FROM sync_outbox"),
            QStringList{QStringLiteral("1")});
  EXPECT_TRUE(outcome.storedIds[699].isEmpty());
  EXPECT_EQ(outcome.storedIds[700], importTestUuid(701));
}

TEST_F(RegisterImportTest, AFailureInTheMiddleOfAnImportLeavesStoredDataAsItWas) {
  await(store->add(baptism(importTestUuid(5), QStringLiteral("p1"), QStringLiteral("5/2024"))));
  const QString before = snapshot();
  const int audits = local.count("audit_logs");
  const int queued = local.count("sync_outbox");
  refuseNumber(QStringLiteral("900/2024"));

  // An overwriting import stops at the first failure: the transaction is rolled back whole.
  EXPECT_ANY_THROW(await(store->import(file(), ImportMode::Overwrite)));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(local.count("audit_logs"), audits);
  EXPECT_EQ(local.count("sync_outbox"), queued);

  // Afterwards the same import goes through once the record can be written.
  local.exec(QStringLiteral("DROP TRIGGER refuse_one"));
  await(store->import(file(), ImportMode::Overwrite));
  EXPECT_EQ(local.count("baptisms"), 1200);
  EXPECT_EQ(local.count("sync_outbox"), queued + 1199) << "the record added before keeps its one pending entry";
}

TEST_F(RegisterImportTest, EachRecordIsWrittenWithItsOwnColumnsUnderTheIdItIsStoredUnder) {
  // A record of another parish and one of the importing parish, stored before.
  const QString foreignId = importTestUuid(9001);
  await(store->add(baptism(foreignId, QStringLiteral("p2"), QStringLiteral("1/2023"))));
  const QString ownId = importTestUuid(9002);
  await(store->add(baptism(ownId, QStringLiteral("p1"), QStringLiteral("550/2024"))));
  time.advance(5000);

  // 600 records over two batches, each with its own last name.
  std::vector<Baptism> records;
  for (int i = 0; i < 600; ++i) {
    QString id = importTestUuid(i);
    if (i == 0) id = foreignId;                // another parish's id: a fresh one
    if (i == 1) id = QStringLiteral("nie-uuid");  // not a UUID: a fresh one
    records.push_back(baptism(id, QStringLiteral("p1"), QString::number(i) + QStringLiteral("/2024"))
                          .copyWith({.baptizedLastName = QStringLiteral("Nazwisko-") + QString::number(i)}));
  }
  const auto outcome = await(store->import(records, ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(outcome.stats.counts(), (ImportStats{599, 1, 0, 0}));

  for (const int i : {0, 1, 2, 499, 500, 550, 599}) {
    const QString number = QString::number(i) + QStringLiteral("/2024");
    const QString id = local.value("SELECT id FROM baptisms WHERE parish_id = 'p1' AND baptism_number = ?", {number});
    EXPECT_EQ(outcome.storedIds[std::size_t(i)], id) << i;
    EXPECT_EQ(local.value("SELECT baptized_last_name FROM baptisms WHERE id = ?", {id}),
              QStringLiteral("Nazwisko-") + QString::number(i))
        << i;
    if (i == 550) continue;  // queued twice: by its add and by the import
    EXPECT_EQ(local.value("SELECT json_extract(payload_json, '$.baptized_last_name') FROM sync_outbox WHERE record_id = ?",
                          {id}),
              QStringLiteral("Nazwisko-") + QString::number(i))
        << i;
  }
  EXPECT_NE(outcome.storedIds[0], foreignId);
  EXPECT_FALSE(QUuid::fromString(outcome.storedIds[0]).isNull());
  EXPECT_FALSE(QUuid::fromString(outcome.storedIds[1]).isNull());
  EXPECT_EQ(local.value("SELECT parish_id || '|' || baptized_last_name FROM baptisms WHERE id = ?", {foreignId}),
            QStringLiteral("p2|Kowalski"))
      << "the other parish's record is untouched";
  // The number met in the file overwrites the stored record under its own id.
  EXPECT_EQ(outcome.storedIds[550], ownId);
  EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = ?", {ownId}), QStringLiteral("1"));
  // New rows get the import's time, not the file's.
  const QString now = QString::number(platform::system::nowUtc().toSecsSinceEpoch());
  EXPECT_EQ(local.column("SELECT DISTINCT created_at || '|' || updated_at || '|' || is_synced FROM baptisms WHERE "
                         "parish_id = 'p1' AND id != ?",
                         {ownId}),
            QStringList{now + QLatin1Char('|') + now + QStringLiteral("|0")});
}

// One record of a file meeting what is stored: by id, else by act number in the parish; a deleted record is
// never revived and a record the file marks deleted is never stored; every write is audited under the id it
// is stored under, and only what was written is queued.
TEST_F(RegisterImportTest, AFileRecordMeetsTheStoredOneByIdElseByActNumberAndNeverRevivesADeletedOne) {
  const QString a = importTestUuid(1), gone = importTestUuid(2), n = importTestUuid(3), x = importTestUuid(4),
                y = importTestUuid(5), z = importTestUuid(6);
  const auto named = [](const QString &id, const char *number, const char *firstName, bool deleted = false) {
    BaptismFields f = baptismFields(id, QStringLiteral("p1"), QString::fromUtf8(number));
    f.baptizedFirstName = QString::fromUtf8(firstName);
    f.isDeleted = deleted;
    return Baptism(f);
  };
  await(store->add(named(a, "1/2024", "stary")));
  await(store->add(named(gone, "2/2024", "usunięty")));
  ASSERT_TRUE(await(store->softDelete(gone)));
  local.exec(QStringLiteral("DELETE FROM audit_logs"));
  local.exec(QStringLiteral("DELETE FROM sync_outbox"));
  struct Case {
    const char *what;
    Baptism incoming;
    ImportMode mode;
    ImportStats counts;
    QString storedId;
    const char *nameAfter;  // the first name stored under storedId afterwards; null: no row
  };
  const Case cases[] = {
      {"new record", named(n, "9/2024", "nowy"), ImportMode::CountSkipDuplicates, {1, 0, 0, 0}, n, "nowy"},
      {"same id, kept", named(a, "1/2024", "z pliku"), ImportMode::CountSkipDuplicates, {0, 0, 0, 1}, a, "stary"},
      {"same id, overwritten", named(a, "1/2024", "z pliku"), ImportMode::CountOverwriteDuplicates, {0, 1, 0, 0}, a,
       "z pliku"},
      {"other id, same number, overwritten", named(x, "1/2024", "po numerze"), ImportMode::CountOverwriteDuplicates,
       {0, 1, 0, 0}, a, "po numerze"},
      {"other id, same number, kept", named(x, "1/2024", "inny"), ImportMode::CountSkipDuplicates, {0, 0, 0, 1}, a,
       "po numerze"},
      {"stored deleted, incoming live", named(gone, "2/2024", "ożywiony?"), ImportMode::CountOverwriteDuplicates,
       {0, 0, 0, 0, 1}, gone, "usunięty"},
      {"marked deleted, none stored", named(z, "7/2024", "z", true), ImportMode::CountOverwriteDuplicates,
       {0, 0, 0, 0, 1}, z, nullptr},
      {"no number meets by id only", named(y, "", "bez numeru"), ImportMode::CountSkipDuplicates, {1, 0, 0, 0}, y,
       "bez numeru"},
  };
  for (const auto &c : cases) {
    const auto outcome = await(store->import({c.incoming}, c.mode));
    EXPECT_EQ(outcome.stats.counts(), c.counts) << c.what;
    const QStringList name = local.column("SELECT baptized_first_name FROM baptisms WHERE id = ?", {c.storedId});
    if (c.nameAfter) EXPECT_EQ(name, QStringList{QString::fromUtf8(c.nameAfter)}) << c.what;
    else EXPECT_TRUE(name.isEmpty()) << c.what;
  }
  EXPECT_EQ(local.value("SELECT is_deleted FROM baptisms WHERE id = ?", {gone}), QStringLiteral("1"))
      << "the stored record stays deleted";
  EXPECT_EQ(local.count("baptisms"), 4);
  // Audited under the stored record's id, the one matched by number included.
  EXPECT_EQ(local.column("SELECT record_id FROM audit_logs ORDER BY rowid"), (QStringList{n, a, a, y}));
  QStringList written{n, a, y};
  written.sort();
  EXPECT_EQ(local.column("SELECT DISTINCT record_id FROM sync_outbox ORDER BY record_id"), written)
      << "only what was written is queued, under the id it is stored under";
  // Nothing given, nothing written.
  const auto nothing = await(store->import({}, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(nothing.stats.counts(), ImportStats{});
  EXPECT_EQ(local.count("audit_logs"), 4);
}

// Two records of one file with one act number: the second meets the first one written, as it would a stored one.
TEST_F(RegisterImportTest, TheSecondRecordOfAFileWithTheSameNumberMeetsTheFirst) {
  const QString first = importTestUuid(11), second = importTestUuid(12);
  const std::vector<Baptism> file{
      baptism(first, QStringLiteral("p1"), QStringLiteral("4/2024")),
      baptism(second, QStringLiteral("p1"), QStringLiteral("4/2024")).copyWith({.baptizedFirstName = QStringLiteral("Drugi")})};
  const auto kept = await(store->import(file, ImportMode::CountSkipDuplicates));
  EXPECT_EQ(kept.stats.counts(), (ImportStats{1, 0, 0, 1}));
  EXPECT_EQ(local.column("SELECT id || '|' || baptized_first_name FROM baptisms"), QStringList{first + QStringLiteral("|Jan")});

  local.exec(QStringLiteral("DELETE FROM baptisms"));
  local.exec(QStringLiteral("DELETE FROM sync_outbox"));
  const auto overwritten = await(store->import(file, ImportMode::CountOverwriteDuplicates));
  EXPECT_EQ(overwritten.stats.counts(), (ImportStats{1, 1, 0, 0}));
  EXPECT_EQ(overwritten.storedIds, (std::vector<QString>{first, first}));
  EXPECT_EQ(local.column("SELECT id || '|' || baptized_first_name FROM baptisms"), QStringList{first + QStringLiteral("|Drugi")});
  EXPECT_EQ(local.column("SELECT DISTINCT record_id FROM sync_outbox"), QStringList{first})
      << "queued under the id it is stored under";
}

}  // namespace
