/*
 * Runs a whole register import against a real database and checks what is left afterwards: stored
 * rows, the parish they belong to, the backup copy, recorded errors and started synchronisations.
 * The fixture's runImport wires the import handler to a provider container, and storeBatch writes
 * each batch in its own transaction. Test mode is switched per case, because it decides the
 * parish, the copy and the sync. The last two tests take the backup service and the active parish
 * lookup on their own.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "baptism_import_fixture.h"
#include "features/backup/data/quick_backup_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "features/csv_import/import_handler_data_env.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/parish_configurations_table.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "platform/sql/connection.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Counts the full synchronisations started.
class CountingSync : public ImprovedSyncService {
 public:
  int runs = 0;
  // Finishes at once with an empty successful result, so just the number of starts is observable.
  QCoro::Task<SyncResult> synchronizeAll(bool) override {
    ++runs;
    co_return SyncResult{true, std::nullopt, 0, 0};
  }
};

// Declaration order matters: container and mixins are built from real.db and sync, so those must
// stand above them, and they are destroyed after them.
class ImportDataEnvTest : public ::testing::Test {
 protected:
  VirtualTime time;
  RealDatabase real;
  LogCapture logs;
  std::shared_ptr<CountingSync> sync = std::make_shared<CountingSync>();
  ProviderContainer container{{appDatabaseProvider.overrideWithValue(real.db),
                               improvedSyncServiceProvider.overrideWithValue(sync)}};
  LocalDataSourceMixins mixins{real.db, QStringLiteral("baptisms"), std::make_shared<OutboxWriter>(real.db)};
  QStringList errors;
  int batchCalls = 0;
  // Compared with the zero-based batch number, so -1 matches no batch and 1 makes the second one
  // fail.
  int failOnBatch = -1;
  std::optional<int> importedCount;

  static std::vector<local::BaptismsCompanion> records(int count) {
    std::vector<local::BaptismsCompanion> out;
    // Every record gets its own id and act number (b0 with 1/2024, b1 with 2/2024), so no row of a
    // run collides with another.
    for (int i = 0; i < count; ++i) out.push_back(baptismRow(uuidFor("b" + QString::number(i)), "", QString::number(i + 1) + "/2024"));
    return out;
  }

  void addConfiguration(const QString &id) {
    local::ParishConfigurationsCompanion c;
    c.id = id;
    c.name = QString::fromUtf8("Parafia św. Jakuba");
    c.addressCity = std::optional<QString>(QString::fromUtf8("Toruń"));
    await(real.db->insert(real.db->parishConfigurations(), c));
  }

  void runImport(int count) {
    // Starts from an empty environment that gets its data hooks from the container. Replacing
    // showImportError afterwards collects the error texts in a list where a dialog would otherwise
    // be needed.
    ImportHandlerEnv env = withImportHandlerData({}, container);
    env.showImportError = [this](QString, std::exception_ptr e) -> QCoro::Task<> {
      errors << describeError(e);
      co_return;
    };
    auto task = UniversalImportHandler::importData<local::BaptismsCompanion>(
        env, QString::fromUtf8("chrztów"),
        [count]() -> QCoro::Task<std::vector<local::BaptismsCompanion>> { co_return records(count); },
        [](const local::BaptismsCompanion &r, const QString &parish) {
          // The record comes in as const, so the parish id is set on a copy. This is where the
          // parish chosen by the environment reaches the rows, and the tests read it back from the
          // table.
          auto copy = r;
          copy.parishId = parish;
          return copy;
        },
        [this](std::vector<local::BaptismsCompanion> batch, bool overwrite) -> QCoro::Task<ImportStats> {
          // The counter goes up before the comparison decides, so a failing batch is counted too.
          if (batchCalls++ == failOnBatch) throw AppError("database disk image is malformed");
          co_return co_await storeBatch(std::move(batch));
        },
        [this](const std::vector<local::BaptismsCompanion> &stored, const std::vector<local::BaptismsCompanion> &) {
          // Stays unset unless the import reaches its end, which lets a test tell an aborted
          // import from one that stored 0 rows.
          importedCount = int(stored.size());
        });
    // Each poll moves virtual time on by 5 ms, because pauses inside the import would otherwise
    // never end; 20000 limits the wait if the task hangs.
    ASSERT_TRUE(processEventsUntil([&] {
      time.advance(5);
      return task.isReady();
    }, 20000));
    // Let the synchronisation that was started without waiting run.
    processEventsUntil([] { return false; }, 50);
  }

  // The batch in one transaction, as a register's import stores it.
  QCoro::Task<ImportStats> storeBatch(std::vector<local::BaptismsCompanion> batch) {
    // Shared, because the closure takes a copy of the pointer: the insertions it counts must be
    // visible here after the transaction.
    auto stats = std::make_shared<ImportStats>();
    const LocalDataSourceMixins *m = &mixins;
    auto db = real.db;
    // A coroutine lambda reads its captures from the closure object, so body is kept as a named
    // local until the awaited transaction has ended.
    std::function<QCoro::Task<>(platform::sql::Transaction &)> body =
        [m, db, batch, stats](platform::sql::Transaction &tx) -> QCoro::Task<> {
      for (const auto &r : batch) {
        // The parish row is ensured first, inside the same transaction, so a batch that fails
        // leaves neither the parish nor its records behind.
        auto ensuring = m->ensureParishExists(tx, r.parishId.value());
        co_await ensuring;
        auto writing = tx.insert(db->baptisms(), r);
        co_await writing;
        ++stats->inserted;
      }
    };
    auto running = real.db->transaction(body);
    co_await running;
    co_return ImportStats(*stats);
  }

  QStringList backups() const {
    // Sorted by name, so a test can compare the list with the order in which the copies were made.
    return QDir(QuickBackupService::backupFolder("guest")).entryList({"*.db"}, QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(ImportDataEnvTest, WithoutAParishNothingIsStored) {
  ScopedTestEnvironmentOverride outside(false);
  runImport(3);
  EXPECT_EQ(errors, QStringList{QString::fromUtf8("Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.")});
  EXPECT_EQ(real.count("baptisms"), 0);
  EXPECT_EQ(batchCalls, 0);
  EXPECT_TRUE(backups().isEmpty());
  EXPECT_EQ(sync->runs, 0);
}

TEST_F(ImportDataEnvTest, ParishFromTheFirstConfigurationRowWithSafetyCopyAndSync) {
  ScopedTestEnvironmentOverride outside(false);
  addConfiguration("cfg-1");
  // A second row makes the choice visible: the parish must come from cfg-1, the first.
  addConfiguration("cfg-2");
  runImport(7);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
  EXPECT_EQ(batchCalls, 1) << "seven records are one batch";
  EXPECT_EQ(real.column("SELECT DISTINCT parish_id FROM baptisms"), QStringList{"cfg-1"});
  EXPECT_EQ(real.count("baptisms"), 7);
  // The parish row is created during the import with the name and city of the configuration, not
  // with the placeholder.
  EXPECT_EQ(real.column("SELECT name || '|' || city FROM parishes"), QStringList{QString::fromUtf8("Parafia św. Jakuba|Toruń")});
  EXPECT_EQ(importedCount, 7);
  EXPECT_EQ(sync->runs, 1);

  const QStringList copies = backups();
  ASSERT_EQ(copies.size(), 1);
  EXPECT_TRUE(copies[0].startsWith("sarvel_") && copies[0].endsWith("_pre_import.db")) << copies[0].toStdString();
  // Windows does not allow colons in file names, so a time in the name cannot use them.
  EXPECT_FALSE(copies[0].contains(':'));
  EXPECT_TRUE(logs.contains("{\"quick_backup\":\"ok\",\"path\":\"" + QuickBackupService::backupFolder("guest") + "/" + copies[0] + "\"}"));
}

TEST_F(ImportDataEnvTest, SelectedParishComesBeforeTheConfigurationRow) {
  ScopedTestEnvironmentOverride outside(false);
  addConfiguration("cfg-1");
  // Has no configuration row of its own, so the selected id wins but the parish name falls back to
  // the placeholder.
  container.notifier(selectedParishIdProvider).set(QString("sel-1"));
  runImport(2);
  EXPECT_EQ(real.column("SELECT DISTINCT parish_id FROM baptisms"), QStringList{"sel-1"});
  EXPECT_EQ(real.column("SELECT name FROM parishes"), QStringList{"Parafia"}) << "no configuration: the placeholder";
}

TEST_F(ImportDataEnvTest, AFailingBatchLeavesTheFirstBatchStored) {
  ScopedTestEnvironmentOverride outside(false);
  addConfiguration("cfg-1");
  failOnBatch = 1;
  // 31 records need three batches (15, 15, 1). The first is committed, the second throws, and the
  // third is not tried, which leaves two calls and 15 rows.
  runImport(31);
  EXPECT_EQ(batchCalls, 2);
  EXPECT_EQ(real.count("baptisms"), 15);
  EXPECT_EQ(errors, QStringList{"database disk image is malformed"});
  EXPECT_FALSE(importedCount.has_value());
  EXPECT_EQ(sync->runs, 0);
}

TEST_F(ImportDataEnvTest, InTheTestEnvironmentNoCopyNoSyncAndTheTestParish) {
  ScopedTestEnvironmentOverride inside(true);
  // This row would supply the parish outside test mode; here it must be ignored in favour of
  // test_parish.
  addConfiguration("cfg-1");
  runImport(3);
  EXPECT_EQ(real.column("SELECT DISTINCT parish_id FROM baptisms"), QStringList{"test_parish"});
  EXPECT_TRUE(backups().isEmpty());
  EXPECT_EQ(sync->runs, 0);
}

TEST(QuickBackupServiceDb, CopiesTheCommittedDatabaseAndKeepsTheNewestFive) {
  VirtualTime time;
  RealDatabase real;
  LogCapture logs;
  QuickBackupService service(real.db);
  // A missing database file is no error: the service logs the skip and returns no path.
  EXPECT_EQ(await(service.createSnapshot("pre_import")), std::nullopt) << "nothing opened the file yet";
  EXPECT_TRUE(logs.contains("{\"quick_backup\":\"skip\",\"reason\":\"db_not_found\"}"));

  LocalDataSourceMixins mixins(real.db, "baptisms");
  // This first write creates the database file, which the snapshots below need, and the row that
  // is looked up in the copy at the end.
  await(mixins.ensureParishExists(*real.db, "p"));
  QStringList paths;
  for (int i = 0; i < 7; ++i) {
    // A second between the copies keeps their names apart and in time order, on which the check of
    // the last name relies.
    time.advance(1000);
    const auto path = await(service.createSnapshot(i == 6 ? "manual" : "pre_import"));
    ASSERT_TRUE(path.has_value());
    paths << *path;
  }
  const QStringList kept = QDir(QuickBackupService::backupFolder("guest")).entryList({"*.db"}, QDir::Files, QDir::Name);
  // Seven copies were made, so the two oldest must be gone; the manual one, made last, is among
  // the five that stay.
  ASSERT_EQ(kept.size(), 5);
  EXPECT_EQ(QuickBackupService::backupFolder("guest") + "/" + kept.last(), paths.last());
  EXPECT_TRUE(kept.last().endsWith("_manual.db"));
  EXPECT_FALSE(QFile::exists(paths[0]));

  // The copy holds what was committed, also while it sat in the write-ahead log.
  auto copy = platform::sql::Connection::open(paths.last());
  EXPECT_EQ(copy->select("SELECT name FROM parishes WHERE id = 'p'").row(0).at(0).text(), "Parafia");
}

TEST(ActiveParishId, FirstPresentOfSelectionCurrentParishAndSetupState) {
  RealDatabase real;
  {
    // Has its own container and scope, so nothing it has read carries over to the one below.
    ProviderContainer none{{appDatabaseProvider.overrideWithValue(real.db)}};
    EXPECT_EQ(none.read(activeParishIdProvider), std::nullopt);
  }
  ProviderContainer container{{appDatabaseProvider.overrideWithValue(real.db),
                               currentParishProvider.overrideWithValue(CurrentParishInfo{"cur", "Parafia", {}, {}})}};
  // An empty string is a set value but not a usable id, so the lookup has to go on to the current
  // parish.
  container.notifier(selectedParishIdProvider).set(QString(""));
  EXPECT_EQ(container.read(activeParishIdProvider), "cur") << "an empty selection falls through";
  container.notifier(selectedParishIdProvider).set(QString("sel"));
  EXPECT_EQ(container.read(activeParishIdProvider), "sel");
}
