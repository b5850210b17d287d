#include "data/local/app_database.h"

#include <QMutex>

#include "data/local/database_folders.h"
#include "data/local/schema_upgrade.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/table_info.h"

namespace sarvel::data::local {

namespace sql = platform::sql;

namespace {
QMutex upgradeMutex;
AppDatabase::UpgradeStep &upgradeStep() {
  static AppDatabase::UpgradeStep step;
  return step;
}
}  // namespace

AppDatabase::AppDatabase(const QString &scope)
    : AppDatabaseTables(sql::OpenSteps{
          [scope] { return databaseFilePath(scope); },
          &AppDatabase::setupConnection,
          schemaVersion,
          &AppDatabase::createSchema,
          [](sql::Connection &c, int from, int to) {
            UpgradeStep step;
            {
              QMutexLocker lock(&upgradeMutex);
              step = upgradeStep();
            }
            if (step) step(c, from, to);
            else runSchemaUpgrade(c, from, to);
          },
          &AppDatabase::runOpenTimeSteps,
      }),
      scope_(scope) {}

void AppDatabase::setUpgradeStep(UpgradeStep step) {
  QMutexLocker lock(&upgradeMutex);
  upgradeStep() = std::move(step);
}

void AppDatabase::setupConnection(sql::Connection &c) {
  // The wait first: the last session's connection to the file may still be
  // finishing, and switching to WAL needs its lock.
  c.execute(QStringLiteral("PRAGMA busy_timeout = 15000;"));
  c.execute(QStringLiteral("PRAGMA journal_mode = WAL;"));
  c.execute(QStringLiteral("PRAGMA synchronous = NORMAL;"));
  c.execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

const QStringList &AppDatabase::creationIndexStatements() {
  static const QStringList statements = {
      // A live act number is the parish's own, except a copy flagged for
      // sharing it with another device's record (act_number_clash.h); the
      // look-ups of live numbers use the plain index of each pair.
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_baptisms_parish_number_live ON baptisms (parish_id, baptism_number) WHERE baptism_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_baptisms_parish_number_unflagged ON baptisms (parish_id, baptism_number) WHERE baptism_number != '' AND is_deleted = 0 AND act_number_clash = 0"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_parish_certificate_number_live ON marriages (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_marriages_parish_certificate_number_unflagged ON marriages (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0 AND act_number_clash = 0"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_confirmations_parish_certificate_number_live ON confirmations (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_confirmations_parish_certificate_number_unflagged ON confirmations (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0 AND act_number_clash = 0"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_first_communions_parish_certificate_number_live ON first_communions (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_first_communions_parish_certificate_number_unflagged ON first_communions (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0 AND act_number_clash = 0"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_funerals_parish_act_number_live ON funerals (parish_id, funeral_act_number) WHERE funeral_act_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_funerals_parish_act_number_unflagged ON funerals (parish_id, funeral_act_number) WHERE funeral_act_number != '' AND is_deleted = 0 AND act_number_clash = 0"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_first_communions_date ON first_communions (communion_date)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_confirmations_date ON confirmations (date_of_confirmation)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_date ON marriages (date_of_marriage)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_funerals_dates ON funerals (funeral_date, death_date)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_members_names ON family_members (last_name, first_name)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_baptisms_parish_names ON baptisms (parish_id, baptized_last_name, baptized_first_name)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_baptisms_parish_date ON baptisms (parish_id, baptism_date)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_parish_names ON marriages (parish_id, husband_last_name, wife_last_name)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_parish_date ON marriages (parish_id, date_of_marriage)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_funerals_parish_names ON funerals (parish_id, deceased_last_name, deceased_first_name)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_funerals_parish_date ON funerals (parish_id, funeral_date)"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_intentions_parish_date ON intentions (parish_id, intention_date)"),
  };
  return statements;
}

const QStringList &AppDatabase::openTimeStatements() {
  static const QStringList statements = {
      QStringLiteral("PRAGMA journal_mode = WAL;"),
      QStringLiteral("PRAGMA busy_timeout = 15000;"),
      QStringLiteral("PRAGMA synchronous = NORMAL;"),
      QStringLiteral("PRAGMA wal_autocheckpoint = 1000;"),
      QStringLiteral("PRAGMA cache_size = -8000;"),
      QStringLiteral("PRAGMA temp_store = MEMORY;"),
      QStringLiteral("PRAGMA mmap_size = 268435456;"),
      QStringLiteral("PRAGMA threads = 4;"),
      QStringLiteral("PRAGMA foreign_keys = ON;"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_sync_outbox_table_record ON sync_outbox (table_name, record_id, status);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_sync_outbox_processing ON sync_outbox (status, retries, priority DESC, created_at ASC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_sync_outbox_sent ON sync_outbox (status);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_members_family_id ON family_members (family_id, is_deleted);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_members_names ON family_members (last_name, first_name);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_families_parish_lookup ON families (parish_id, is_deleted, address_street, address_house_number);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_baptisms_parish_active ON baptisms (parish_id, is_deleted, baptism_date DESC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_parish_active ON marriages (parish_id, is_deleted, date_of_marriage DESC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_funerals_parish_active ON funerals (parish_id, is_deleted, funeral_date DESC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_confirmations_parish_active ON confirmations (parish_id, is_deleted, date_of_confirmation DESC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_first_communions_parish_active ON first_communions (parish_id, is_deleted, communion_date DESC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_intentions_parish_active ON intentions (parish_id, is_deleted, intention_date ASC);"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_masses_parish_active ON masses (parish_id, is_deleted, mass_date ASC, mass_time ASC);"),
      // The book of offerings reads a month and its totals by date.
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_offerings_parish_date ON offerings (parish_id, is_deleted, offering_date);"),
  };
  return statements;
}

void AppDatabase::createSchema(sql::Connection &c) {
  // A failing table ends the step (and the open); the version stays 0.
  for (const auto *info : schemas()) c.execute(info->createStatement());
  for (const auto &statement : creationIndexStatements()) {
    try {
      c.execute(statement);
    } catch (const sql::SqlError &) {
      // An index the engine refuses is skipped.
    }
  }
}

void AppDatabase::runOpenTimeSteps(sql::Connection &c) {
  for (const auto &statement : openTimeStatements()) {
    try {
      c.execute(statement);
    } catch (...) {
      // Never fails the open: a missing table or a refused pragma has no effect.
    }
  }
  // The schema is settled: from here on a table is never dropped, and a
  // statement that tries fails loudly instead of being skipped.
  c.refuseTableDrops(true);
}

std::shared_ptr<AppDatabase> openAppDatabase(const QString &scope) { return std::make_shared<AppDatabase>(scope); }

}  // namespace sarvel::data::local
