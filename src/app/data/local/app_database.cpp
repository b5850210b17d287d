#include "data/local/app_database.h"

#include <QMutex>

#include "data/local/act_number_indexes.h"
#include "data/local/database_folders.h"
#include "data/local/schema_upgrade.h"
#include "data/local/tables/kind_roles.h"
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

// The indexes over a kind's columns, named by its roles (kind_roles.h); the
// index names are those the databases already hold.
const KindRoles &indexedRolesOf(const char *table) {
  const KindRoles *roles = kindRolesOf(QString::fromLatin1(table));
  Q_ASSERT(roles);
  return *roles;
}

// The plain index of a kind's live act numbers, or the unique one that leaves
// a copy flagged for sharing its number out.
// The middle of each kind's act-number index names.
const char *actNumberIndexStem(const QString &table) {
  static const std::pair<const char *, const char *> stems[] = {{"baptisms", "number"},
                                                                 {"marriages", "certificate_number"},
                                                                 {"confirmations", "certificate_number"},
                                                                 {"first_communions", "certificate_number"},
                                                                 {"funerals", "act_number"}};
  for (const auto &[t, stem] : stems)
    if (table == QLatin1String(t)) return stem;
  return nullptr;
}

QString actNumberIndexName(const QString &table, bool unique) {
  const char *stem = actNumberIndexStem(table);
  if (!stem) return {};
  return QStringLiteral("idx_%1_parish_%2_%3")
      .arg(table, QLatin1String(stem), unique ? QStringLiteral("unflagged") : QStringLiteral("live"));
}

QString liveActNumberIndex(const char *table, bool unique) {
  const QString act = indexedRolesOf(table).actNumber;
  return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (parish_id, %4) WHERE %4 != '' AND is_deleted = 0%5")
      .arg(unique ? QStringLiteral("UNIQUE ") : QString(), actNumberIndexName(QLatin1String(table), unique),
           QLatin1String(table), act, unique ? QStringLiteral(" AND act_number_clash = 0") : QString());
}

QString mainDateIndex(const char *table, const QString &before, const QString &after, const char *suffix) {
  return QStringLiteral("CREATE INDEX IF NOT EXISTS idx_%1_%2 ON %1 (%3%4%5)")
      .arg(QLatin1String(table), QLatin1String(suffix), before, indexedRolesOf(table).mainDate, after);
}

QString personIndex(const char *table) {
  const KindRoles &roles = indexedRolesOf(table);
  return QStringLiteral("CREATE INDEX IF NOT EXISTS idx_%1_parish_names ON %1 (parish_id, %2, %3)")
      .arg(QLatin1String(table), roles.lastName, roles.firstName);
}

QString parishMainDateIndex(const char *table) {
  return mainDateIndex(table, QStringLiteral("parish_id, "), QString(), "parish_date");
}

QString parishActiveIndex(const char *table) {
  return mainDateIndex(table, QStringLiteral("parish_id, is_deleted, "), QStringLiteral(" DESC"), "parish_active") +
         QLatin1Char(';');
}

}  // namespace

QString liveActNumberIndexName(const QString &table) { return actNumberIndexName(table, false); }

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
      liveActNumberIndex("baptisms", false),
      liveActNumberIndex("baptisms", true),
      liveActNumberIndex("marriages", false),
      liveActNumberIndex("marriages", true),
      liveActNumberIndex("confirmations", false),
      liveActNumberIndex("confirmations", true),
      liveActNumberIndex("first_communions", false),
      liveActNumberIndex("first_communions", true),
      liveActNumberIndex("funerals", false),
      liveActNumberIndex("funerals", true),
      mainDateIndex("first_communions", QString(), QString(), "date"),
      mainDateIndex("confirmations", QString(), QString(), "date"),
      mainDateIndex("marriages", QString(), QString(), "date"),
      mainDateIndex("funerals", QString(), QStringLiteral(", death_date"), "dates"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_members_names ON family_members (last_name, first_name)"),
      personIndex("baptisms"),
      parishMainDateIndex("baptisms"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idx_marriages_parish_names ON marriages (parish_id, husband_last_name, wife_last_name)"),
      parishMainDateIndex("marriages"),
      personIndex("funerals"),
      parishMainDateIndex("funerals"),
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
      parishActiveIndex("baptisms"),
      parishActiveIndex("marriages"),
      parishActiveIndex("funerals"),
      parishActiveIndex("confirmations"),
      parishActiveIndex("first_communions"),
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
