// A replacing restore on one desk against the local back end with a second
// desk: after both synchronise, the back end and both desks hold the backup's
// records of the parish, whatever either desk added, changed or deleted after
// the backup; an incomplete or damaged copy changes nothing anywhere.

#include "app/register_e2e/register_e2e_fixture.h"

#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_service.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class BackupReplaceE2eTest : public RegisterE2eTest {
 protected:
  void SetUp() override {
    RegisterE2eTest::SetUp();
    ParishBackupServiceImpl::clearRunCache();
    for (auto *d : {a.get(), b.get()}) {
      await(d->db->customStatement("INSERT INTO parish_configurations (id, parish_id, name, is_synced, created_at, "
                                   "updated_at) VALUES ('p1', 'p1', 'Parafia p1', 1, 1700000000, 1700000000)"));
      await(d->db->customStatement("INSERT INTO parishes (id, name, city, postal_code, is_synced, created_at, updated_at) VALUES ('p1', 'Parafia p1', 'Toruń', '87-100', 1, 1700000000, 1700000000)"));
    }
  }
  void TearDown() override {
    ParishBackupServiceImpl::clearRunCache();
    RegisterE2eTest::TearDown();
  }

  // A save as the data sources make it: the row (revision up, not
  // synchronised), then its outbox entry; a deletion marks the row.
  static void save(RegisterE2eDevice &d, const QString &id, const QString &lastName, bool deleted = false) {
    const QDateTime now = platform::system::nowUtc();
    await(d.db->customStatement(
        "INSERT INTO priests (id, parish_id, first_name, last_name, is_synced, is_deleted, revision, created_at, "
        "updated_at) VALUES (?, 'p1', 'Jan', ?, 0, ?, 1, ?, ?) ON CONFLICT (id) DO UPDATE SET last_name = "
        "excluded.last_name, is_deleted = excluded.is_deleted, is_synced = 0, revision = revision + 1, updated_at = "
        "excluded.updated_at",
        {id, lastName, deleted, now, now}));
    Json payload = deleted ? Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"is_deleted", true}}
                           : Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"first_name", "Jan"},
                                  {"last_name", lastName.toStdString()}, {"is_deleted", false}};
    await(OutboxWriter(d.db).enqueueOutbox(payload, id, "priests", deleted ? "delete" : "upsert"));
  }
  static void saveType(RegisterE2eDevice &d, const QString &id, const QString &name) {
    const QDateTime now = platform::system::nowUtc();
    await(d.db->customStatement(
        "INSERT INTO intention_types (id, parish_id, name, is_synced, is_deleted, revision, created_at, updated_at) "
        "VALUES (?, 'p1', ?, 0, 0, 1, ?, ?)",
        {id, name, now, now}));
    await(OutboxWriter(d.db).enqueueOutbox(Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"name", name.toStdString()}},
                                           id, "intention_types"));
  }

  // The parish's live records of a table as "id|column", on a desk and on the back end.
  static QStringList local(RegisterE2eDevice &d, const QString &table, const QString &column) {
    const auto r = await(d.db->customSelect("SELECT id || '|' || " + column + " FROM " + table +
                                            " WHERE parish_id = 'p1' AND is_deleted = 0 ORDER BY id"));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).at(0).text();
    return out;
  }
  QStringList onBackend(const QString &table, const QString &column) {
    QStringList out;
    for (const auto &row : backend().sql("SELECT id || '|' || " + column + " AS v FROM public." + table +
                                         " WHERE parish_id = 'p1' AND NOT is_deleted ORDER BY id"))
      out << QString::fromStdString(row["v"].get<std::string>());
    return out;
  }
  void synchroniseBoth() {
    for (int round = 0; round < 2; ++round) {
      a->synchronise();
      b->synchronise();
    }
  }
  std::shared_ptr<ParishBackupServiceImpl> serviceOf(RegisterE2eDevice &d) {
    return std::make_shared<ParishBackupServiceImpl>(d.db, d.client);
  }
};

}  // namespace

TEST_F(BackupReplaceE2eTest, AReplacementHoldsOnTheBackEndAndOnEveryDesk) {
  save(*a, "pr-keep", "Nowak");
  save(*a, "pr-edit", "Kowalski");
  save(*a, "pr-gone", "Wiśniewski");
  saveType(*a, "it-1", "Za zmarłych");
  synchroniseBoth();
  ASSERT_EQ(local(*b, "priests", "last_name"), (QStringList{"pr-edit|Kowalski", "pr-gone|Wiśniewski", "pr-keep|Nowak"}));

  auto service = serviceOf(*a);
  const ParishBackupListItem backup = await(service->createBackup(std::nullopt));
  EXPECT_TRUE(backup.uploaded);
  const QStringList priests{"pr-edit|Kowalski", "pr-gone|Wiśniewski", "pr-keep|Nowak"};
  const QStringList types{"it-1|Za zmarłych"};

  // After the backup: desk B edits, deletes and adds and sends it; desk A
  // adds one of its own and has not received B's changes.
  save(*b, "pr-edit", "Zmieniony");
  save(*b, "pr-gone", "Wiśniewski", true);
  save(*b, "pr-b", "Nowy z B");
  saveType(*b, "it-b", "Dziękczynna");
  b->synchronise();
  save(*a, "pr-a", "Nowy z A");
  ASSERT_EQ(onBackend("priests", "last_name"), (QStringList{"pr-b|Nowy z B", "pr-edit|Zmieniony", "pr-keep|Nowak"}));

  // An incomplete copy (a data file missing) and a damaged one (cut in half) change nothing.
  const QStringList aBefore = local(*a, "priests", "last_name");
  auto contents = ParishBackupZip::read(*backup.bytes);
  std::erase_if(contents.tables, [](const BackupTableRows &t) { return t.table == "priests"; });
  for (const QByteArray &bad : {ParishBackupZip::encode({}, {}, contents.tables, contents.manifest),
                                backup.bytes->left(backup.bytes->size() / 2)}) {
    EXPECT_THROW(await(service->restoreBackupFromZipBytes(bad, ParishBackupRestoreMode::replaceAll, std::nullopt, {})),
                 std::exception);
    EXPECT_EQ(local(*a, "priests", "last_name"), aBefore);
  }
  EXPECT_EQ(onBackend("priests", "last_name"), (QStringList{"pr-b|Nowy z B", "pr-edit|Zmieniony", "pr-keep|Nowak"}));

  await(service->restoreBackupFromZipBytes(*backup.bytes, ParishBackupRestoreMode::replaceAll, std::nullopt, {}));
  EXPECT_EQ(local(*a, "priests", "last_name"), priests);
  synchroniseBoth();
  for (auto *d : {a.get(), b.get()}) {
    EXPECT_EQ(local(*d, "priests", "last_name"), priests) << d->scope.toStdString();
    EXPECT_EQ(local(*d, "intention_types", "name"), types) << d->scope.toStdString();
  }
  EXPECT_EQ(onBackend("priests", "last_name"), priests);
  EXPECT_EQ(onBackend("intention_types", "name"), types);
  // Every synchronised table holds the backup's records of the parish, here, there and on the back end.
  for (const auto &t : ParishBackupZip::read(*backup.bytes).tables) {
    if (!engineBackfillTables().contains(t.table) || t.table == "parishes" || t.table == "parish_configurations") continue;
    QStringList held;
    for (const auto &row : t.rows)
      if (row.value("parish_id", Json()) == "p1" && row.value("is_deleted", 0) == 0)
        held << QString::fromStdString(row["id"].get<std::string>()) + "|x";
    held.sort();
    for (auto *d : {a.get(), b.get()}) EXPECT_EQ(local(*d, t.table, "'x'"), held) << t.table.toStdString();
    EXPECT_EQ(onBackend(t.table, "'x'"), held) << t.table.toStdString();
  }
  // Nothing is left to send, and a further round changes nothing.
  EXPECT_EQ(await(a->db->customSelect("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')")).row(0).at(0).integer(), 0);
  synchroniseBoth();
  EXPECT_EQ(local(*b, "priests", "last_name"), priests);
  EXPECT_EQ(onBackend("priests", "last_name"), priests);
}
