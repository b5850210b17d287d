/*
 * Brings a database file of an older schema version up to the present tables by running a fixed
 * list of steps. buildSteps makes the list once; runSchemaUpgrade walks it in list order, which is
 * not version order, and runs the steps whose version lies above the file's. A step holds units
 * and a unit holds actions: runUnit decides by the unit's guard what a failing action stops, and
 * runAction carries out the SQL, log line or function. Many table and column texts come from the
 * present schema, so steps must cope with columns that are already there.
 */
#include "data/local/schema_upgrade.h"

#include <QHash>

#include "core/sync/outbox_backfill.h"
#include "data/local/app_database.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::data::local {

namespace sql = platform::sql;

namespace {

using Kind = UpgradeAction::Kind;
using Guard = UpgradeGuard;

// SQL for a random version 4 UUID in lower case, 36 characters with the dashes. randomblob(4)
// gives 8 hex digits, and the third group is a fixed 4 plus 3 digits, as substr(..., 2) drops the
// first of four. abs(random()) % 4 + 1 runs from 1 to 4 and picks 8, 9, a or b to start the fourth
// group. SQLite works it out anew for each row, so one UPDATE gives each row its own identifier.
const QString kUuidExpression = QStringLiteral(
    "(lower(hex(randomblob(4)))||'-'||lower(hex(randomblob(2)))||'-4'||substr(lower(hex(randomblob(2))),2)||'-'||"
    "substr('89ab',abs(random()) % 4 + 1,1)||substr(lower(hex(randomblob(2))),2)||'-'||lower(hex(randomblob(6))))");

void writeLog(const QString &line) { platform::system::printLine(line); }

// The name is the word after "EXISTS ": "CREATE INDEX IF NOT EXISTS idx_a ON t (x)" gives idx_a.
// The + 7 skips the searched text itself, so the statement must contain IF NOT EXISTS.
QString indexNameOf(const QString &statement) {
  const int start = statement.indexOf(QLatin1String("EXISTS ")) + 7;
  return statement.mid(start, statement.indexOf(QLatin1Char(' '), start) - start);
}

// Whole seconds since 1970 in UTC, the unit in which the steps fill created_at and updated_at.
qint64 nowSeconds() { return platform::system::nowUtc().toSecsSinceEpoch(); }

// An unknown name throws std::logic_error, which the guards for SQL errors let through.
// createTable and addColumn look names up while the list is being built, so one wrong name there
// stops every upgrade before its first step, whatever the file's version.
const sql::TableInfo &tableInfo(const QString &name) {
  for (const auto *info : AppDatabaseTables::schemas())
    if (info->sqlName() == name) return *info;
  throw std::logic_error("unknown table " + name.toStdString());
}

// A step that adds a column through this look-up relies on the present schema still having it.
// Taking the column out of the schema makes the whole list fail to build unless that step spells
// out its own SQL.
const sql::ColumnInfo &columnInfo(const QString &table, const QString &column) {
  const auto *c = tableInfo(table).column(column);
  if (!c) throw std::logic_error("unknown column " + table.toStdString() + "." + column.toStdString());
  return *c;
}

// --- actions ---------------------------------------------------------------

UpgradeAction sqlText(QString text) { return {Kind::Sql, std::move(text), {}}; }
// The text needs exactly one ? placeholder. The time is bound when the action runs, not when the
// list is built, as the list is kept for the life of the process.
UpgradeAction atNow(QString text) { return {Kind::SqlAtNow, std::move(text), {}}; }
UpgradeAction logLine(QString text) { return {Kind::Log, std::move(text), {}}; }
UpgradeAction call(std::function<void(UpgradeContext &)> fn) { return {Kind::Call, {}, std::move(fn)}; }

// Uses today's definition, not that of the step's own version. A table made by an early step may
// thus already have columns that later steps add; their ALTER TABLE then fails as a duplicate,
// which those steps' guards let pass.
UpgradeAction createTable(const QString &table) { return sqlText(tableInfo(table).createStatement()); }
// SQLite refuses to add a column that the table has, or a NOT NULL one without a default, so the
// steps put this action only into guarded units.
UpgradeAction addColumn(const QString &table, const QString &column) {
  return sqlText(QStringLiteral("ALTER TABLE ") + sql::quoteIdentifier(table) + QStringLiteral(" ADD COLUMN ") +
                 columnInfo(table, column).definition() + QLatin1Char(';'));
}
// Takes the names as given, with no look-up in the schema, since a dropped column need no longer
// be described there.
UpgradeAction dropColumn(const QString &table, const QString &column) {
  return sqlText(QStringLiteral("ALTER TABLE ") + sql::quoteIdentifier(table) + QStringLiteral(" DROP COLUMN ") +
                 sql::quoteIdentifier(column) + QLatin1Char(';'));
}
UpgradeAction renameColumn(const QString &table, const QString &from, const QString &to) {
  return sqlText(QStringLiteral("ALTER TABLE ") + sql::quoteIdentifier(table) + QStringLiteral(" RENAME COLUMN ") +
                 sql::quoteIdentifier(from) + QStringLiteral(" TO ") + sql::quoteIdentifier(to) + QLatin1Char(';'));
}

// Index statements by name, in the forms the creation step uses.
UpgradeAction index(const QString &name) {
  // Built once, at the first call. The creation statements go in first and the extra ones after
  // them; insert replaces an entry of the same name, so a name repeated below would hide the
  // creation form from the steps.
  static const QHash<QString, QString> statements = [] {
    QHash<QString, QString> out;
    for (const auto &s : AppDatabase::creationIndexStatements()) out.insert(indexNameOf(s), s);
    const QStringList more = {
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_roles_person_id ON family_roles (person_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_roles_effective_dates ON family_roles (effective_from, effective_to)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_audit_logs_entity ON family_audit_logs (entity_type, entity_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_audit_logs_timestamp ON family_audit_logs (timestamp)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_family_audit_logs_family_id ON family_audit_logs (family_id)"),
        // The unique live act numbers of steps 37 to 60, replaced in step 61.
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_baptisms_parish_number_unique ON baptisms (parish_id, baptism_number) WHERE baptism_number != '' AND is_deleted = 0"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_marriages_parish_certificate_number_unique ON marriages (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_confirmations_parish_certificate_number_unique ON confirmations (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_first_communions_parish_certificate_number_unique ON first_communions (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_funerals_parish_act_number_unique ON funerals (parish_id, funeral_act_number) WHERE funeral_act_number != '' AND is_deleted = 0"),
    };
    for (const auto &s : more) out.insert(indexNameOf(s), s);
    return out;
  }();
  // An unknown name throws while the list is built. Many of the names come from the creation
  // statements of AppDatabase, so renaming an index there breaks the steps that ask for it by its
  // old name.
  const QString text = statements.value(name);
  if (text.isEmpty()) throw std::logic_error("unknown index " + name.toStdString());
  return sqlText(text);
}

// Unique over the whole file, not per parish: two parishes cannot both hold certificate 12. Empty
// numbers are outside the index. Steps 42 and 27 create it, and steps 44 and 60 drop it again.
const QString kGlobalMarriageIndex = QStringLiteral(
    "CREATE UNIQUE INDEX IF NOT EXISTS marriages_certificate_number_unique ON marriages (certificate_number) WHERE certificate_number != ''");
// IF EXISTS lets files that never had these indexes pass without an error.
const QStringList kDropGlobalIndexes = {
    QStringLiteral("DROP INDEX IF EXISTS marriages_certificate_number_unique"),
    QStringLiteral("DROP INDEX IF EXISTS confirmations_certificate_number_unique"),
    QStringLiteral("DROP INDEX IF EXISTS funerals_act_number_unique"),
};

// --- units -----------------------------------------------------------------

UpgradeUnit skipped(UpgradeAction a) { return {Guard::Skipped, {}, {std::move(a)}}; }
// The actions run until the first SQL error, which is logged behind the message; the rest of the
// unit is left out and the upgrade goes on. A logLine at the end of a unit is therefore written
// only on success.
UpgradeUnit logged(QString message, std::vector<UpgradeAction> a) { return {Guard::Logged, std::move(message), std::move(a)}; }
// runUnit treats this guard exactly like Logged.
UpgradeUnit grouped(QString message, std::vector<UpgradeAction> a) { return {Guard::Grouped, std::move(message), std::move(a)}; }
// An error here leaves runSchemaUpgrade and ends the upgrade, so later steps do not run.
UpgradeUnit unguarded(std::vector<UpgradeAction> a) { return {Guard::Unguarded, {}, std::move(a)}; }
// Catches exceptions of any type, a std::logic_error included, where the Skipped, Logged and
// Grouped guards catch SQL errors alone.
UpgradeUnit caught(QString message, std::vector<UpgradeAction> a) { return {Guard::CaughtAll, std::move(message), std::move(a)}; }

// One attempt for each column, so a column that exists does not keep the next from being added.
void addSkippedColumns(std::vector<UpgradeUnit> &units, const QString &table, const QStringList &columns) {
  for (const auto &c : columns) units.push_back(skipped(addColumn(table, c)));
}

// Steps 17 and 19 add these seven; step 19 puts parish_id behind them for the tables that belong
// to a parish.
const QStringList kSyncColumns = {
    QStringLiteral("revision"),   QStringLiteral("is_synced"),  QStringLiteral("is_deleted"), QStringLiteral("deleted_at"),
    QStringLiteral("created_at"), QStringLiteral("updated_at"), QStringLiteral("updated_by"),
};

// --- rebuilds --------------------------------------------------------------

QString firstIdOf(sql::Migrator &m, const QString &table) {
  // The result is a piece of SQL, not an identifier: SQLite evaluates it during the copy. An empty
  // table yields '', and without an id column the literal '' stands in, since naming the column
  // would be an error.
  if (!m.columnsOf(table).contains(QStringLiteral("id"))) return QStringLiteral("''");
  return QStringLiteral("COALESCE((SELECT id FROM %1 ORDER BY rowid LIMIT 1), '')").arg(sql::quoteIdentifier(table));
}

// How a row of the old table fills a NOT NULL column of the new one: its own
// value when it has one, else the column's default, a new identifier, the
// current time, the first parish (or configuration) for a reference, or an
// empty value.
sql::Migrator::FillExpression fillFor(sql::Migrator &m) {
  // The lambda keeps a reference to the migrator and must not outlive it; its users hand it
  // straight to rebuildTable.
  return [&m](const sql::ColumnInfo &column, bool oldHas) {
    const QString source = sql::quoteIdentifier(column.sqlName);
    QString filler;
    bool reference = false;
    // A default in the schema wins over the rules below, even for an id or a time column.
    if (!column.sqlDefault.isEmpty()) {
      filler = column.sqlDefault;
    } else if (column.sqlName == QLatin1String("id")) {
      filler = kUuidExpression;
    } else if (column.sqlName == QLatin1String("created_at") || column.sqlName == QLatin1String("updated_at")) {
      // The clock is read here, once for the column, so the filled rows share one time. The
      // identifier above is an expression instead, evaluated for each row.
      filler = QString::number(nowSeconds());
    } else if (column.constraint.startsWith(QLatin1String("REFERENCES parishes"))) {
      // The two prefixes cannot be mistaken for each other: "REFERENCES parish_configurations"
      // parts from "REFERENCES parishes" right after "parish".
      filler = firstIdOf(m, QStringLiteral("parishes"));
      reference = true;
    } else if (column.constraint.startsWith(QLatin1String("REFERENCES parish_configurations"))) {
      filler = firstIdOf(m, QStringLiteral("parish_configurations"));
      reference = true;
    } else {
      filler = column.kind == sql::ColumnKind::Text ? QStringLiteral("''") : QStringLiteral("0");
    }
    // Without the old column there is nothing to select from, and naming it would make the copy
    // fail.
    if (!oldHas) return filler;
    // An empty reference names no row; it takes the parish like a missing one.
    if (reference) return QStringLiteral("COALESCE(NULLIF(%1, ''), %2)").arg(source, filler);
    // For a text column without a default this is COALESCE(column, ''): it keeps 'Ana' and turns
    // NULL into ''. An empty text stays empty here, unlike in a reference.
    return QStringLiteral("COALESCE(%1, %2)").arg(source, filler);
  };
}

UpgradeAction rebuild(const QString &table) {
  // The table is looked up when the action runs, and the result has today's full definition
  // whatever the step's version. Columns of later versions come in at once, with fillFor supplying
  // the values that NOT NULL columns lack.
  return call([table](UpgradeContext &ctx) { ctx.migrator.rebuildTable(tableInfo(table), fillFor(ctx.migrator)); });
}

void backfillNulls(UpgradeContext &ctx, const QString &table) {
  // A table that a file of this age does not have yet has nothing to fill;
  // step 7 creates it further on.
  if (!ctx.migrator.tableExists(table)) return;
  // Each update touches only rows where the value is NULL, so values already present stay as they
  // are. The table name goes in unquoted and must be a plain identifier.
  ctx.migrator.execute(QStringLiteral("UPDATE %1 SET revision = 0 WHERE revision IS NULL;").arg(table));
  ctx.migrator.execute(QStringLiteral("UPDATE %1 SET is_synced = 0 WHERE is_synced IS NULL;").arg(table));
  ctx.migrator.execute(QStringLiteral("UPDATE %1 SET is_deleted = 0 WHERE is_deleted IS NULL;").arg(table));
  ctx.migrator.execute(QStringLiteral("UPDATE %1 SET created_at = ? WHERE created_at IS NULL;").arg(table),
                       {sql::SqlValue(nowSeconds())});
  ctx.migrator.execute(QStringLiteral("UPDATE %1 SET updated_at = ? WHERE updated_at IS NULL;").arg(table),
                       {sql::SqlValue(nowSeconds())});
}

// The two column lists pair up by position, so minister_title fills priest_title. A column put
// into one list needs its partner at the same place in the other.
const QString kBaptismCopy37 = QStringLiteral(
    "INSERT OR REPLACE INTO baptisms (id, baptism_number, baptized_first_name, baptized_last_name, baptism_date, birth_date, birth_certificate_number, birth_place, priest_title, priest_first_name, priest_last_name, father_first_name, father_last_name, father_age, father_religion, father_address, father_occupation, mother_first_name, mother_last_name, mother_maiden_name, mother_age, mother_religion, mother_address, mother_occupation, parents_connection_type, godfather_first_name, godfather_last_name, godfather_age, godfather_religion, godfather_address, godfather_occupation, godmother_first_name, godmother_last_name, godmother_age, godmother_religion, godmother_address, godmother_occupation, priest_entries, notes, parish_id, is_synced, is_deleted, deleted_at, created_at, updated_at, revision, updated_by) "
    "SELECT id, baptism_number, baptized_first_name, baptized_last_name, baptism_date, birth_date, birth_certificate_number, birth_place, minister_title, minister_first_name, minister_last_name, father_first_name, father_last_name, father_age, father_religion, father_address, father_occupation, mother_first_name, mother_last_name, mother_maiden_name, mother_age, mother_religion, mother_address, mother_occupation, parents_connection_type, godfather_first_name, godfather_last_name, godfather_age, godfather_religion, godfather_address, godfather_occupation, godmother_first_name, godmother_last_name, godmother_age, godmother_religion, godmother_address, godmother_occupation, minister_entries, notes, parish_id, is_synced, is_deleted, deleted_at, created_at, updated_at, revision, updated_by FROM baptisms_old ORDER BY updated_at DESC, id DESC");

// COALESCE turns missing names, witnesses and certificate numbers into '' and missing flags and
// revisions into 0. Dates, places and religions are copied as they are.
const QString kMarriageCopy42 = QStringLiteral(
    "INSERT INTO marriages (id, parish_id, date_of_marriage, place_of_marriage, given_by, husband_witness_name, wife_witness_name, notes, husband_first_name, husband_last_name, husband_religion, husband_birth_date, husband_birth_place, wife_first_name, wife_last_name, wife_religion, wife_birth_date, wife_birth_place, certificate_number, is_synced, is_deleted, deleted_at, created_at, updated_at, revision, updated_by) "
    "SELECT id, parish_id, date_of_marriage, place_of_marriage, given_by, COALESCE(husband_witness_name, ''), COALESCE(wife_witness_name, ''), notes, COALESCE(husband_first_name, ''), COALESCE(husband_last_name, ''), husband_religion, husband_birth_date, husband_birth_place, COALESCE(wife_first_name, ''), COALESCE(wife_last_name, ''), wife_religion, wife_birth_date, wife_birth_place, COALESCE(certificate_number, ''), COALESCE(is_synced, 0), COALESCE(is_deleted, 0), deleted_at, created_at, updated_at, COALESCE(revision, 0), updated_by FROM marriages_old_v42");

void rebuildBaptisms37(UpgradeContext &ctx) {
  auto &m = ctx.migrator;
  m.runRebuildUnit(QStringLiteral("baptisms"), [&] {
    m.execute(QStringLiteral("ALTER TABLE baptisms RENAME TO baptisms_old"));
    m.createTable(tableInfo(QStringLiteral("baptisms")));
    m.execute(kBaptismCopy37);
    m.execute(QStringLiteral("DROP TABLE baptisms_old"));
  });
}

void rebuildMarriages42(UpgradeContext &ctx) {
  auto &m = ctx.migrator;
  m.runRebuildUnit(QStringLiteral("marriages"), [&] {
    // The old table makes way first, as two tables cannot share a name, and it goes only after the
    // copy: an error in between leaves the lambda before the DROP.
    m.execute(QStringLiteral("ALTER TABLE marriages RENAME TO marriages_old_v42"));
    m.createTable(tableInfo(QStringLiteral("marriages")));
    m.execute(kMarriageCopy42);
    m.execute(QStringLiteral("DROP TABLE marriages_old_v42"));
  });
}

// A parishes table without identifiers cannot take the key column by ALTER
// TABLE (a key column, and NOT NULL without a default once it has rows), so
// it is rebuilt with a new identifier for each row.
void addParishIds18(UpgradeContext &ctx) {
  auto &m = ctx.migrator;
  if (!m.tableExists(QStringLiteral("parishes"))) return;
  // With an id column present there is nothing to rebuild, and the attempt to add it fails as a
  // duplicate. Rows whose id is NULL or empty are filled by the next action of step 18.
  if (m.columnsOf(QStringLiteral("parishes")).contains(QStringLiteral("id"))) {
    try {
      m.addColumn(QStringLiteral("parishes"), columnInfo(QStringLiteral("parishes"), QStringLiteral("id")));
    } catch (const sql::SqlError &) {
      // It exists: the usual case.
    }
    return;
  }
  m.rebuildTable(tableInfo(QStringLiteral("parishes")), fillFor(m));
}

void step7(UpgradeContext &ctx) {
  auto &m = ctx.migrator;
  // ctx.from is the file's version at the start and does not move on as steps run. Version 6 gets
  // the funerals table alone; version 5 or below has its configuration table rebuilt and then the
  // tables of the whole schema created. Higher versions never get here, as the step is left out
  // for them.
  if (ctx.from == 6) {
    m.createTable(tableInfo(QStringLiteral("funerals")));
  } else if (ctx.from <= 5) {
    m.rebuildTable(tableInfo(QStringLiteral("parish_configurations")), fillFor(m));
    m.execute(QStringLiteral("DROP TABLE IF EXISTS parishioners_fts;"));
    m.createAllTables(AppDatabaseTables::schemas());
  }
}

void backfillOutbox53(UpgradeContext &ctx) {
  // Works on the connection itself. An exception of any type ends at the caught unit of step 53,
  // so the closing log line is written only when the backfill came through.
  const qint64 added = runOutboxBackfill(ctx.migrator.connection());
  writeLog(QStringLiteral("DATABASE MIGRATION: v53 – backfill complete, added ") + QString::number(added) +
      QStringLiteral(" outbox entries"));
}

// The order of the add calls is the order of execution, and several steps lean on it. A file of
// version 40 runs 47, 48, 50 to 56, 58, 57, 46, 45, 41, 42, 43, then 45 again, 44, 49, 59, 60 and
// 61. The first step 45 must come before the baptism rebuilds of steps 20 and 11, and step 44
// after the indexes of step 27. Moving a step to its numerical place changes what it finds in the
// file.
std::vector<UpgradeStep> buildSteps() {
  std::vector<UpgradeStep> steps;
  // version is the first schema version that has the change, so files below it run the step. Some
  // numbers, such as 30, have no step, and 45 stands in the list twice.
  const auto add = [&](int version, QString title, std::vector<UpgradeUnit> units) {
    steps.push_back({version, std::move(title), std::move(units)});
  };
  const QString t = QStringLiteral("DATABASE MIGRATION: ");

  // Three units, so a failure in one leaves the others to run. Existing configuration rows read
  // 'pastor_only' in the new column, as SQLite gives them the default.
  add(47, t + QStringLiteral("v47 – create offering_categories and offerings tables"),
      {logged(t + QStringLiteral("v47 – offering_categories error: "),
              {createTable(QStringLiteral("offering_categories")), logLine(t + QStringLiteral("v47 – offering_categories created"))}),
       logged(t + QStringLiteral("v47 – offerings error: "),
              {createTable(QStringLiteral("offerings")), logLine(t + QStringLiteral("v47 – offerings created"))}),
       logged(t + QStringLiteral("v47 – finance_access_level error: "),
              {sqlText(QStringLiteral("ALTER TABLE parish_configurations ADD COLUMN finance_access_level TEXT DEFAULT 'pastor_only'")),
               logLine(t + QStringLiteral("v47 – finance_access_level added"))})});

  add(48, t + QStringLiteral("v48 – create user_device_tokens"),
      {logged(t + QStringLiteral("v48 Error: "), {createTable(QStringLiteral("user_device_tokens"))})});

  add(50, t + QStringLiteral("v50 – add name to mass_schedules"),
      {logged(t + QStringLiteral("v50 Error: "), {addColumn(QStringLiteral("mass_schedules"), QStringLiteral("name"))})});

  // One unit for the five tables: the first that fails ends it, and the tables after it are not
  // created.
  add(51, t + QStringLiteral("v51 – create family card tables"),
      {grouped(t + QStringLiteral("v51 Error: "),
               {createTable(QStringLiteral("family_card_versions")), createTable(QStringLiteral("family_card_people")),
                createTable(QStringLiteral("family_card_couples")), createTable(QStringLiteral("family_card_children")),
                createTable(QStringLiteral("family_card_other_residents"))})});

  // The tables come in a unit before the indexes, which name their columns. An SQL error in the
  // first unit does not keep the second from being tried.
  add(52, t + QStringLiteral("v52 – create family_roles and family_audit_logs tables"),
      {grouped(t + QStringLiteral("v52 Error: "),
               {createTable(QStringLiteral("family_roles")), createTable(QStringLiteral("family_audit_logs")),
                logLine(t + QStringLiteral("v52 – tables created"))}),
       grouped(t + QStringLiteral("v52 – indexes error: "),
               {index(QStringLiteral("idx_family_roles_person_id")), index(QStringLiteral("idx_family_roles_effective_dates")),
                index(QStringLiteral("idx_family_audit_logs_entity")), index(QStringLiteral("idx_family_audit_logs_timestamp")),
                index(QStringLiteral("idx_family_audit_logs_family_id"))})});

  // The widest guard: whatever the backfill throws is logged, and the steps after it still run.
  add(53, t + QStringLiteral("v53 – backfill syncOutbox for existing records"),
      {caught(t + QStringLiteral("v53 – backfill error: "), {call(backfillOutbox53)})});

  // The SQL is spelled out, so the step does not depend on how the present schema describes these
  // columns. They have no default, so existing rows read NULL.
  add(54, t + QStringLiteral("v54 – add short_name and parish_code to parish_configurations"),
      {caught(t + QStringLiteral("v54 short_name error: "),
              {sqlText(QStringLiteral("ALTER TABLE parish_configurations ADD COLUMN short_name TEXT"))}),
       caught(t + QStringLiteral("v54 parish_code error: "),
              {sqlText(QStringLiteral("ALTER TABLE parish_configurations ADD COLUMN parish_code TEXT"))})});

  add(55, t + QStringLiteral("v55 – add auth_user_id to priests"),
      {caught(t + QStringLiteral("v55 auth_user_id error: "),
              {sqlText(QStringLiteral("ALTER TABLE priests ADD COLUMN auth_user_id TEXT"))})});

  add(56, t + QStringLiteral("v56 – add witness_origin_parish to confirmations"),
      {caught(t + QStringLiteral("v56 witness_origin_parish error: "),
              {sqlText(QStringLiteral("ALTER TABLE confirmations ADD COLUMN witness_origin_parish TEXT"))})});

  // The statements are those a new database gets, taken by name. IF NOT EXISTS passes over an
  // index that is there, while an error ends the unit and leaves the rest of the seven uncreated.
  add(58, t + QStringLiteral("v58 – creating composite performance indexes"),
      {caught(t + QStringLiteral("v58 composite indexes error: "),
              {index(QStringLiteral("idx_baptisms_parish_names")), index(QStringLiteral("idx_baptisms_parish_date")),
               index(QStringLiteral("idx_marriages_parish_names")), index(QStringLiteral("idx_marriages_parish_date")),
               index(QStringLiteral("idx_funerals_parish_names")), index(QStringLiteral("idx_funerals_parish_date")),
               index(QStringLiteral("idx_intentions_parish_date"))})});

  {
    std::vector<UpgradeUnit> units;
    // ALTER TABLE accepts NOT NULL only with a default other than NULL, hence DEFAULT 1 in the
    // last two: funerals already in the file read 1 there. In the first four they read NULL.
    const std::vector<std::pair<QString, QString>> columns = {
        {QStringLiteral("rosary_date_time"), QStringLiteral("INTEGER")},
        {QStringLiteral("church_ceremony_date_time"), QStringLiteral("INTEGER")},
        {QStringLiteral("cemetery_name"), QStringLiteral("TEXT")},
        {QStringLiteral("cemetery_plot"), QStringLiteral("TEXT")},
        {QStringLiteral("allow_online_intentions"), QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
        {QStringLiteral("is_published_on_web"), QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
    };
    // One unit for each column gives each its own log text: a failure on cemetery_plot is logged
    // as "DATABASE MIGRATION: v57 cemetery_plot error: " with the engine's message behind it.
    for (const auto &[name, type] : columns)
      units.push_back(caught(t + QStringLiteral("v57 ") + name + QStringLiteral(" error: "),
                             {sqlText(QStringLiteral("ALTER TABLE funerals ADD COLUMN ") + name + QLatin1Char(' ') + type)}));
    add(57, t + QStringLiteral("v57 – add liturgy and cemetery columns to funerals"), std::move(units));
  }

  add(46, t + QStringLiteral("v46 – add banns_published_dates to Marriages"),
      {logged(QStringLiteral("Error adding banns_published_dates: "),
              {addColumn(QStringLiteral("marriages"), QStringLiteral("banns_published_dates"))})});

  // The renames stand ahead of the baptism rebuilds of steps 20 and 11. A rebuild keeps a value
  // only when the old table has a column of the new name, so the minister values would otherwise
  // be lost. Each rename has its own unit: one that was made before fails and is logged, and the
  // next is still tried.
  add(45, t + QStringLiteral("v45 – rename minister columns to priest columns in Baptisms"),
      {logged(t + QStringLiteral("v45 – rename minister_title failed (might be already renamed): "),
              {sqlText(QStringLiteral("ALTER TABLE baptisms RENAME COLUMN minister_title TO priest_title"))}),
       logged(t + QStringLiteral("v45 – rename minister_first_name failed: "),
              {sqlText(QStringLiteral("ALTER TABLE baptisms RENAME COLUMN minister_first_name TO priest_first_name"))}),
       logged(t + QStringLiteral("v45 – rename minister_last_name failed: "),
              {sqlText(QStringLiteral("ALTER TABLE baptisms RENAME COLUMN minister_last_name TO priest_last_name"))}),
       logged(t + QStringLiteral("v45 – rename minister_entries failed: "),
              {sqlText(QStringLiteral("ALTER TABLE baptisms RENAME COLUMN minister_entries TO priest_entries"))})});

  {
    std::vector<UpgradeUnit> units;
    addSkippedColumns(units, QStringLiteral("families"), {QStringLiteral("family_name"), QStringLiteral("priest_id")});
    addSkippedColumns(units, QStringLiteral("family_members"),
                      {QStringLiteral("place_of_birth"), QStringLiteral("is_deceased"), QStringLiteral("date_of_death"),
                       QStringLiteral("wedding_date"), QStringLiteral("member_role")});
    add(40, t + QStringLiteral("v40 – add family_name/priest_id to families and extra fields to members"), std::move(units));
  }

  // The columns go one by one; a file that lacks one has that error passed over and still loses
  // the others.
  add(41, t + QStringLiteral("v41 – remove book_number/page_number/entry_number_in_book from Marriages"),
      {skipped(dropColumn(QStringLiteral("marriages"), QStringLiteral("book_number"))),
       skipped(dropColumn(QStringLiteral("marriages"), QStringLiteral("page_number"))),
       skipped(dropColumn(QStringLiteral("marriages"), QStringLiteral("entry_number_in_book")))});

  {
    std::vector<UpgradeUnit> units;
    for (const char *column : {"husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name",
                               "husband_witness_name", "wife_witness_name"}) {
      const QString c = QString::fromLatin1(column);
      // arg(c) fills both places, for example "UPDATE marriages SET wife_last_name = '' WHERE
      // wife_last_name IS NULL;". Each update has its own unit, so a column that the file lacks
      // stops only its own.
      units.push_back(skipped(sqlText(QStringLiteral("UPDATE marriages SET %1 = '' WHERE %1 IS NULL;").arg(c))));
    }
    // The copy names every column it reads, so a table without one of them makes it fail; the
    // error is logged and the upgrade goes on.
    units.push_back(logged(t + QStringLiteral("v42 – marriages rebuild failed or already applied: "), {call(rebuildMarriages42)}));
    // Comes after the rebuild, because dropping the old table also drops the indexes on it. Two
    // equal certificate numbers make SQLite refuse the index, and the file then goes on without
    // it.
    units.push_back(skipped(sqlText(kGlobalMarriageIndex)));
    add(42, t + QStringLiteral("v42 – enforce non-null spouse names in Marriages"), std::move(units));
  }

  // Only the index is made here. In a file without the table the statement fails and is passed
  // over.
  add(43, t + QStringLiteral("v43 – add marriage_parishioners"),
      {skipped(sqlText(QStringLiteral(
          "CREATE INDEX IF NOT EXISTS idx_marriage_parishioners_parishioner_id ON marriage_parishioners (parishioner_id)")))});

  add(31, t + QStringLiteral("v31 – add user_id column to parishioners table"),
      {unguarded({logLine(t + QStringLiteral("Successfully added user_id column to parishioners"))})});

  add(32, t + QStringLiteral("v32 – add indexes for sync optimization"),
      {unguarded({logLine(t + QStringLiteral("v32 – indexes are created automatically"))})});

  // The log line of a unit follows its ALTER TABLE and so appears only if the column was added. A
  // logo_path that exists does not stop signature_path, which has its own unit; step 35 is built
  // the same way.
  add(33, t + QStringLiteral("v33 – add logo_path and signature_path to parish_configurations"),
      {logged(t + QStringLiteral("v33 – logo_path add failed or exists: "),
              {addColumn(QStringLiteral("parish_configurations"), QStringLiteral("logo_path")),
               logLine(t + QStringLiteral("v33 – logo_path added"))}),
       logged(t + QStringLiteral("v33 – signature_path add failed or exists: "),
              {addColumn(QStringLiteral("parish_configurations"), QStringLiteral("signature_path")),
               logLine(t + QStringLiteral("v33 – signature_path added"))})});

  add(34, t + QStringLiteral("v34 – create sync_outbox table"),
      {logged(t + QStringLiteral("v34 – sync_outbox creation error: "),
              {createTable(QStringLiteral("sync_outbox")), logLine(t + QStringLiteral("v34 – sync_outbox created"))})});

  add(35, t + QStringLiteral("v35 – add logo_mime and signature_mime"),
      {logged(t + QStringLiteral("v35 – logo_mime add failed or exists: "),
              {addColumn(QStringLiteral("parish_configurations"), QStringLiteral("logo_mime")),
               logLine(t + QStringLiteral("v35 – logo_mime added"))}),
       logged(t + QStringLiteral("v35 – signature_mime add failed or exists: "),
              {addColumn(QStringLiteral("parish_configurations"), QStringLiteral("signature_mime")),
               logLine(t + QStringLiteral("v35 – signature_mime added"))})});

  // Written out in full because the creation list has no idx_baptisms_date; index() would throw
  // for that name.
  add(36, t + QStringLiteral("v36 – create index on baptisms.baptism_date"),
      {logged(t + QStringLiteral("v36 – idx_baptisms_date error: "),
              {sqlText(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_baptisms_date ON baptisms (baptism_date)")),
               logLine(t + QStringLiteral("v36 – idx_baptisms_date created"))})});

  // The unit stops at the first SQL error, so neither the index nor the "completed" line follows a
  // failed rebuild.
  add(37, t + QStringLiteral("v37 – make baptism_number unique per parish"),
      {logged(t + QStringLiteral("v37 – error: "),
              {call(rebuildBaptisms37),
               sqlText(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_baptisms_parish_number_unique ON baptisms (parish_id, baptism_number) WHERE is_deleted = 0")),
               logLine(t + QStringLiteral("v37 – completed"))})});

  // The funerals index covers the main date and death_date, the other two the main date alone; the
  // texts come from the creation list.
  add(38, t + QStringLiteral("v38 – ensure date indexes for confirmations/marriages/funerals"),
      {logged(t + QStringLiteral("v38 – idx_confirmations_date error: "), {index(QStringLiteral("idx_confirmations_date"))}),
       logged(t + QStringLiteral("v38 – idx_marriages_date error: "), {index(QStringLiteral("idx_marriages_date"))}),
       logged(t + QStringLiteral("v38 – idx_funerals_dates error: "), {index(QStringLiteral("idx_funerals_dates"))})});

  {
    std::vector<UpgradeUnit> units;
    addSkippedColumns(units, QStringLiteral("family_members"),
                      {QStringLiteral("father_member_id"), QStringLiteral("mother_member_id"),
                       QStringLiteral("spouse_member_id"), QStringLiteral("date_of_birth"), QStringLiteral("contact_info")});
    units.push_back(logged(t + QStringLiteral("v39 – idx_family_members_names error: "),
                           {index(QStringLiteral("idx_family_members_names"))}));
    add(39, t + QStringLiteral("v39 – add family member relations and data fields"), std::move(units));
  }

  {
    std::vector<UpgradeUnit> units;
    addSkippedColumns(units, QStringLiteral("families"), kSyncColumns);
    addSkippedColumns(units, QStringLiteral("family_members"), kSyncColumns);
    // These nine tables carry a parish_id beside the sync columns; families and family_members get
    // the seven alone. That makes 9 x 8 + 2 x 7 = 86 ALTER TABLE attempts, each free to fail on
    // its own.
    const QStringList withParish = {QStringLiteral("baptisms"),  QStringLiteral("confirmations"),
                                    QStringLiteral("marriages"), QStringLiteral("funerals"),
                                    QStringLiteral("masses"),    QStringLiteral("mass_schedules"),
                                    QStringLiteral("intentions"), QStringLiteral("intention_types"),
                                    QStringLiteral("priests")};
    for (const auto &table : withParish) addSkippedColumns(units, table, kSyncColumns + QStringList{QStringLiteral("parish_id")});
    std::vector<UpgradeAction> fills;
    for (const char *table : {"families", "family_members", "baptisms", "confirmations", "marriages", "funerals", "masses",
                              "mass_schedules", "intention_types", "intentions", "priests"}) {
      const QString name = QString::fromLatin1(table);
      // The name is captured by value: the action stays in the static list long after this loop
      // has ended.
      fills.push_back(call([name](UpgradeContext &ctx) { backfillNulls(ctx, name); }));
    }
    // Must follow the column units, since the updates name those columns. It is unguarded, so an
    // SQL error here ends the whole upgrade.
    units.push_back(unguarded(std::move(fills)));
    add(19, t + QStringLiteral("v19 – ensure SyncableTable columns exist and backfill nulls."), std::move(units));
  }

  // Whether a column may be NULL is decided by today's definition of the table, which the rebuild
  // applies. Without a guard, a failed rebuild ends the upgrade.
  add(20, t + QStringLiteral("v20 – rebuild Baptisms to allow nullable birthDate."),
      {unguarded({rebuild(QStringLiteral("baptisms"))})});

  add(21, t + QStringLiteral("v21 – add husbandReligion and wifeReligion to Marriages."),
      {skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("husband_religion"))),
       skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("wife_religion")))});

  add(22, t + QStringLiteral("v22 – remove address from Parishes."),
      {skipped(dropColumn(QStringLiteral("parishes"), QStringLiteral("address")))});

  // Step 42 has tried the same two updates earlier for these files, with errors passed over; here
  // an error ends the upgrade.
  add(23, t + QStringLiteral("v23 – ensure non-null witnesses in Marriages."),
      {unguarded({sqlText(QStringLiteral("UPDATE marriages SET husband_witness_name = '' WHERE husband_witness_name IS NULL;")),
                  sqlText(QStringLiteral("UPDATE marriages SET wife_witness_name = '' WHERE wife_witness_name IS NULL;"))})});

  // The second action fills identifiers that are still NULL or empty after the first.
  // kUuidExpression is evaluated for each row, so the rows do not all get the same one.
  add(18, t + QStringLiteral("v18 – add id to Parishes and backfill."),
      {unguarded({call(addParishIds18),
                  sqlText(QStringLiteral("UPDATE parishes SET id = ") + kUuidExpression +
                          QStringLiteral(" WHERE id IS NULL OR id = '';"))})});

  {
    std::vector<UpgradeUnit> units;
    // A file below 17 has been through step 19 by now, so these columns are normally there already
    // and the duplicates are passed over.
    addSkippedColumns(units, QStringLiteral("families"), kSyncColumns);
    addSkippedColumns(units, QStringLiteral("family_members"), kSyncColumns);
    // attention_required is filled in this step alone; the other columns repeat what step 19 did.
    // The two atNow updates read the clock separately, so created_at and updated_at of one row may
    // differ by a second.
    units.push_back(unguarded({sqlText(QStringLiteral("UPDATE families SET revision = 0 WHERE revision IS NULL;")),
                               sqlText(QStringLiteral("UPDATE families SET is_synced = 0 WHERE is_synced IS NULL;")),
                               sqlText(QStringLiteral("UPDATE families SET is_deleted = 0 WHERE is_deleted IS NULL;")),
                               sqlText(QStringLiteral("UPDATE families SET attention_required = 0 WHERE attention_required IS NULL;")),
                               atNow(QStringLiteral("UPDATE families SET created_at = ? WHERE created_at IS NULL;")),
                               atNow(QStringLiteral("UPDATE families SET updated_at = ? WHERE updated_at IS NULL;"))}));
    add(17, t + QStringLiteral("Backfilling nulls in Families for required columns."), std::move(units));
  }

  add(16, t + QStringLiteral("Upgrading from < 16 to 16 – adding parishId column to Baptisms table."),
      {skipped(addColumn(QStringLiteral("baptisms"), QStringLiteral("parish_id")))});

  add(15, t + QStringLiteral("Upgrading from < 15 to 15 – adding husband/wife name columns to Marriages table."),
      {skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("husband_first_name"))),
       skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("husband_last_name"))),
       skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("wife_first_name"))),
       skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("wife_last_name")))});

  // A file below 11 has already been rebuilt by step 20; this pass copies the table into the same
  // definition again.
  add(11, t + QStringLiteral("Upgrading from < 11 to 11 for Baptisms table."), {unguarded({rebuild(QStringLiteral("baptisms"))})});

  // Both rebuilds share one unguarded unit: if families fails, family_members is not touched and
  // the upgrade ends.
  add(10, t + QStringLiteral("Upgrading from < 10 to 10 for Families, FamilyMembers tables."),
      {unguarded({rebuild(QStringLiteral("families")), rebuild(QStringLiteral("family_members"))})});

  // CREATE UNIQUE INDEX fails when the table already holds a number twice, and the indexes after
  // it in this unit are then not made. Step 44, further down, drops all three for the same files,
  // so they last only for the steps in between.
  add(27, t + QStringLiteral("v27 - Adding unique constraints to certificate/act numbers"),
      {grouped(t + QStringLiteral("v27 - Error creating indexes: "),
               {sqlText(kGlobalMarriageIndex),
                sqlText(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS confirmations_certificate_number_unique ON confirmations (certificate_number) WHERE certificate_number != ''")),
                sqlText(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS funerals_act_number_unique ON funerals (funeral_act_number) WHERE funeral_act_number != ''")),
                logLine(t + QStringLiteral("v27 - Successfully created unique indexes"))})});

  add(28, t + QStringLiteral("v28 - Adding birth date and place columns to marriages"),
      {logged(t + QStringLiteral("v28 - husbandBirthDate already exists or error: "),
              {addColumn(QStringLiteral("marriages"), QStringLiteral("husband_birth_date"))}),
       logged(t + QStringLiteral("v28 - husbandBirthPlace already exists or error: "),
              {addColumn(QStringLiteral("marriages"), QStringLiteral("husband_birth_place"))}),
       logged(t + QStringLiteral("v28 - wifeBirthDate already exists or error: "),
              {addColumn(QStringLiteral("marriages"), QStringLiteral("wife_birth_date"))}),
       logged(t + QStringLiteral("v28 - wifeBirthPlace already exists or error: "),
              {addColumn(QStringLiteral("marriages"), QStringLiteral("wife_birth_place"))})});

  add(29, t + QStringLiteral("v29 - Creating pastoral_visits table"),
      {unguarded({logLine(t + QStringLiteral("v29 - pastoral_visits table created successfully"))})});

  // The column texts come from the present schema, so confirmations must keep its book columns
  // there. Removing one would throw while the list is built, even for files that never run this
  // step.
  add(26, t + QStringLiteral("v26 - Adding certificate_number and book columns to confirmations"),
      {skipped(addColumn(QStringLiteral("confirmations"), QStringLiteral("certificate_number"))),
       skipped(addColumn(QStringLiteral("confirmations"), QStringLiteral("book_number"))),
       skipped(addColumn(QStringLiteral("confirmations"), QStringLiteral("page_number"))),
       skipped(addColumn(QStringLiteral("confirmations"), QStringLiteral("entry_number_in_book")))});

  add(25, t + QStringLiteral("v25 - Adding funeral_act_number to funerals"),
      {skipped(addColumn(QStringLiteral("funerals"), QStringLiteral("funeral_act_number")))});

  add(24, t + QStringLiteral("v24 - Adding certificate_number to marriages"),
      {skipped(addColumn(QStringLiteral("marriages"), QStringLiteral("certificate_number")))});

  add(9, t + QStringLiteral("Upgrading from < 9 to 9 for Confirmations table."),
      {unguarded({rebuild(QStringLiteral("confirmations"))})});

  // No units: only the title is logged. A file below 8 has its baptisms rebuilt by step 11.
  add(8, t + QStringLiteral("Upgrading from < 8 to 8 for Baptisms table."), {});

  // The last of the low steps: those behind it in the list belong to versions 44 and up, so they
  // find the tables that step7 has made.
  add(7, t + QStringLiteral("Upgrading from < 7, adding new tables and potentially recreating."), {unguarded({call(step7)})});

  // Runs for the same files as the first step 45. A column renamed by then no longer exists under
  // its minister name, so the action fails and is only logged.
  add(45, t + QStringLiteral("v45 - Rename minister columns to priest in Baptisms"),
      {logged(QStringLiteral("Error renaming minister_title: "),
              {renameColumn(QStringLiteral("baptisms"), QStringLiteral("minister_title"), QStringLiteral("priest_title"))}),
       logged(QStringLiteral("Error renaming minister_entries: "),
              {renameColumn(QStringLiteral("baptisms"), QStringLiteral("minister_entries"), QStringLiteral("priest_entries"))}),
       logged(QStringLiteral("Error renaming minister_first_name: "),
              {renameColumn(QStringLiteral("baptisms"), QStringLiteral("minister_first_name"), QStringLiteral("priest_first_name"))}),
       logged(QStringLiteral("Error renaming minister_last_name: "),
              {renameColumn(QStringLiteral("baptisms"), QStringLiteral("minister_last_name"), QStringLiteral("priest_last_name"))})});

  {
    std::vector<UpgradeUnit> units;
    // The file-wide indexes go before the parish ones are made. Number 12 may then live in two
    // parishes, and a deleted record no longer blocks its number. A parish that holds a live
    // number twice makes SQLite refuse the index for that table, which then goes without.
    for (const auto &drop : kDropGlobalIndexes) units.push_back(skipped(sqlText(drop)));
    units.push_back(skipped(index(QStringLiteral("idx_marriages_parish_certificate_number_unique"))));
    units.push_back(skipped(index(QStringLiteral("idx_confirmations_parish_certificate_number_unique"))));
    units.push_back(skipped(index(QStringLiteral("idx_funerals_parish_act_number_unique"))));
    add(44, t + QStringLiteral("v44 – scope certificate/act numbers by parish and soft-delete"), std::move(units));
  }

  add(49, t + QStringLiteral("v49 - Fix Intentions/Masses link"),
      {logged(QStringLiteral("Error adding massId to intentions: "), {addColumn(QStringLiteral("intentions"), QStringLiteral("mass_id"))})});

  // The tables come before the two indexes that name first_communions. The unique index is the old
  // form, which step 61 replaces later for the same file.
  add(59, t + QStringLiteral("v59 - Add FirstCommunions, FundraisingCampaigns, NewsletterCampaigns"),
      {grouped(QStringLiteral("Error creating tables for v59: "),
               {createTable(QStringLiteral("first_communions")), createTable(QStringLiteral("fundraising_campaigns")),
                createTable(QStringLiteral("newsletter_campaigns")),
                index(QStringLiteral("idx_first_communions_parish_certificate_number_unique")),
                index(QStringLiteral("idx_first_communions_date"))})});

  {
    std::vector<UpgradeUnit> units;
    // Files of version 44 to 59 never run step 44, so the file-wide indexes are dropped here once
    // more.
    for (const auto &drop : kDropGlobalIndexes) units.push_back(skipped(sqlText(drop)));
    // IF NOT EXISTS compares the name alone: an index of that name keeps its own condition, even
    // if it differs from the text asked for here.
    for (const char *name : {"idx_baptisms_parish_number_unique", "idx_marriages_parish_certificate_number_unique",
                             "idx_confirmations_parish_certificate_number_unique", "idx_funerals_parish_act_number_unique",
                             "idx_first_communions_parish_certificate_number_unique"})
      units.push_back(skipped(index(QString::fromLatin1(name))));
    add(60, t + QStringLiteral("v60 - Enforce parish-scoped unique act numbers for all sacraments"), std::move(units));
  }

  {
    std::vector<UpgradeUnit> units;
    // The second text is the shared start of three index names: _live and _unflagged are made from
    // it, and _unique is dropped.
    const std::vector<std::pair<const char *, const char *>> registers = {
        {"baptisms", "idx_baptisms_parish_number"},
        {"marriages", "idx_marriages_parish_certificate_number"},
        {"confirmations", "idx_confirmations_parish_certificate_number"},
        {"first_communions", "idx_first_communions_parish_certificate_number"},
        {"funerals", "idx_funerals_parish_act_number"}};
    for (const auto &[table, base] : registers) {
      // The underscore in index_ matters: a variable called index would hide the function used
      // below.
      const QString name = QString::fromLatin1(table), index_ = QString::fromLatin1(base);
      // The column goes first, as the condition of the _unflagged index reads it. In a table made
      // from today's definition it is there already, and the duplicate is passed over.
      units.push_back(skipped(addColumn(name, QStringLiteral("act_number_clash"))));
      // The old index is dropped last: if either new one fails, the unit ends before the DROP and
      // the old rule stays in force. For baptisms that means idx_baptisms_parish_number_live, then
      // idx_baptisms_parish_number_unflagged, then the drop of idx_baptisms_parish_number_unique.
      // While that one stands, two live records of a parish cannot share a number, flagged or not.
      units.push_back(logged(t + QStringLiteral("v61 – ") + name + QStringLiteral(" act number indexes error: "),
                             {index(index_ + QStringLiteral("_live")), index(index_ + QStringLiteral("_unflagged")),
                              sqlText(QStringLiteral("DROP INDEX IF EXISTS ") + index_ + QStringLiteral("_unique"))}));
    }
    add(61, t + QStringLiteral("v61 - Keep received copies that share a live act number, flagged"), std::move(units));
  }
  return steps;
}

// Errors are not handled here; they go up to runUnit, whose guard decides what they stop.
void runAction(UpgradeContext &ctx, const UpgradeAction &action) {
  switch (action.kind) {
    case Kind::Sql: ctx.migrator.execute(action.text); break;
    case Kind::SqlAtNow: ctx.migrator.execute(action.text, {sql::SqlValue(nowSeconds())}); break;
    case Kind::Log: writeLog(action.text); break;
    case Kind::Call: action.call(ctx); break;
  }
}

void runUnit(UpgradeContext &ctx, const UpgradeUnit &unit) {
  switch (unit.guard) {
    case Guard::Unguarded:
      for (const auto &a : unit.actions) runAction(ctx, a);
      return;
    case Guard::Skipped:
      // The try stands inside this loop, so a failed action does not stop the next. In the cases
      // below it stands around the loop, and the first failure ends the unit.
      for (const auto &a : unit.actions) {
        try {
          runAction(ctx, a);
        } catch (const sql::SqlError &) {
        }
      }
      return;
    case Guard::Logged:
    case Guard::Grouped:
      // Takes SQL errors alone: a std::logic_error, say from the table look-up of a rebuild, still
      // ends the upgrade.
      try {
        for (const auto &a : unit.actions) runAction(ctx, a);
      } catch (const sql::SqlError &e) {
        writeLog(unit.message + QString::fromUtf8(e.what()));
      }
      return;
    case Guard::CaughtAll:
      // The second handler is for thrown values that do not derive from std::exception and so have
      // no text to log.
      try {
        for (const auto &a : unit.actions) runAction(ctx, a);
      } catch (const std::exception &e) {
        writeLog(unit.message + QString::fromUtf8(e.what()));
      } catch (...) {
        writeLog(unit.message + QStringLiteral("unknown error"));
      }
      return;
  }
}

}  // namespace

const std::vector<UpgradeStep> &schemaUpgradeSteps() {
  // Built at the first call and kept for the process; other threads wait while one builds it. If
  // building throws, nothing is kept and the next call tries again.
  static const std::vector<UpgradeStep> steps = buildSteps();
  return steps;
}

// The target version appears in the log only: which steps run depends on from alone, so a smaller
// target does not stop the walk early. Version 56 runs 58, 57, 59, 60 and 61 in that order;
// version 61 or above runs none.
void runSchemaUpgrade(sql::Connection &connection, int from, int to, const SchemaUpgradeOptions &options) {
  writeLog(QStringLiteral("DATABASE MIGRATION: Upgrading from v") + QString::number(from) + QStringLiteral(" to v") +
      QString::number(to));
  sql::Migrator migrator(connection, options.beforeStatement);
  // The context refers to the migrator of this call, so an action must not keep it for later.
  UpgradeContext ctx{migrator, from};
  for (const auto &step : schemaUpgradeSteps()) {
    if (from >= step.version) continue;
    writeLog(step.title);
    for (const auto &unit : step.units) runUnit(ctx, unit);
  }
}

}  // namespace sarvel::data::local
