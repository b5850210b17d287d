/*
 * Builds database files of older schema versions by working backwards from the current table
 * descriptions. Tables and columns younger than the wanted version are left out, and later changes
 * to names, nullability and keys are undone. Writing a file then creates these tables, fills them
 * with predictable rows, adds the indexes of the time and sets the version number. The lookup
 * tables at the top use current names, so a new column or table in the schema needs an entry
 * there, or it will also appear in the old files.
 */
#include "schema_fixtures.h"

#include <QHash>
#include <stdexcept>

#include "data/local/app_database.h"
#include "platform/sql/connection.h"

namespace sarvel::test {

namespace sql = platform::sql;

namespace {

// Tables and the version that first had them; every other table of the
// current schema is as old as version 6, and those of kOldest older still.
const QHash<QString, int> kTableSince = {
    {"first_communions", 59},     {"fundraising_campaigns", 59},      {"newsletter_campaigns", 59},
    {"family_roles", 52},         {"family_audit_logs", 52},          {"family_card_versions", 51},
    {"family_card_people", 51},   {"family_card_couples", 51},        {"family_card_children", 51},
    {"family_card_other_residents", 51}, {"user_device_tokens", 48}, {"offering_categories", 47},
    {"offerings", 47},            {"sync_outbox", 34},                {"funerals", 7},
};
// These count as version 0 and so are in every fixture. A table in neither list falls back to 6: a
// version 5 file leaves it out, a version 6 file has it.
const QStringList kOldest = {"parishes", "parish_configurations", "families", "family_members",
                             "baptisms", "confirmations", "marriages"};

// Columns by the version whose step added them.
const QHash<QString, int> kColumnSince = {
    {"parish_configurations.short_name", 54}, {"parish_configurations.parish_code", 54},
    {"parish_configurations.finance_access_level", 47}, {"parish_configurations.logo_path", 33},
    {"parish_configurations.signature_path", 33}, {"parish_configurations.logo_mime", 35},
    {"parish_configurations.signature_mime", 35}, {"parish_configurations.stripe_publishable_key", 6},
    {"parish_configurations.stripe_secret_key", 6}, {"parish_configurations.stripe_webhook_secret", 6},
    {"parish_configurations.modules_enabled_json", 6}, {"parish_configurations.pdf_style_preference", 6},
    {"priests.auth_user_id", 55}, {"confirmations.witness_origin_parish", 56},
    {"confirmations.certificate_number", 26}, {"confirmations.book_number", 26}, {"confirmations.page_number", 26},
    {"confirmations.entry_number_in_book", 26}, {"confirmations.parish_id", 9},
    {"funerals.rosary_date_time", 57}, {"funerals.church_ceremony_date_time", 57}, {"funerals.cemetery_name", 57},
    {"funerals.cemetery_plot", 57}, {"funerals.allow_online_intentions", 57}, {"funerals.is_published_on_web", 57},
    {"funerals.funeral_act_number", 25}, {"mass_schedules.name", 50}, {"intentions.mass_id", 49},
    {"marriages.banns_published_dates", 46}, {"marriages.certificate_number", 24},
    {"marriages.husband_birth_date", 28}, {"marriages.husband_birth_place", 28}, {"marriages.wife_birth_date", 28},
    {"marriages.wife_birth_place", 28}, {"marriages.husband_religion", 21}, {"marriages.wife_religion", 21},
    {"families.family_name", 40}, {"families.priest_id", 40}, {"families.parish_id", 10},
    {"family_members.place_of_birth", 40}, {"family_members.is_deceased", 40}, {"family_members.date_of_death", 40},
    {"family_members.wedding_date", 40}, {"family_members.member_role", 40},
    {"family_members.father_member_id", 39}, {"family_members.mother_member_id", 39},
    {"family_members.spouse_member_id", 39}, {"family_members.date_of_birth", 39}, {"family_members.contact_info", 39},
    {"parishes.id", 18}, {"baptisms.parish_id", 11},
    {"baptisms.act_number_clash", 61}, {"marriages.act_number_clash", 61}, {"confirmations.act_number_clash", 61},
    {"first_communions.act_number_clash", 61}, {"funerals.act_number_clash", 61},
};

// Used twice: to make these columns nullable in old versions, and to choose which of them the
// second row leaves empty.
const QStringList kSyncColumns = {"is_synced", "is_deleted", "created_at", "updated_at", "revision"};

// A table counts as synchronised when it has is_synced. One that merely has created_at keeps its
// current definition at each version.
bool isSyncable(const sql::TableInfo &info) { return info.column(QStringLiteral("is_synced")) != nullptr; }

}  // namespace

std::vector<OldTable> schemaAt(int version) {
  std::vector<OldTable> out;
  for (const auto *info : data::local::AppDatabaseTables::schemas()) {
    const QString table = info->sqlName();
    const int since = kTableSince.value(table, kOldest.contains(table) ? 0 : 6);
    if (version < since) continue;
    OldTable old{table, {}, true};
    // Each column is a copy, so the edits below do not touch the shared description of the current
    // schema.
    for (auto column : info->columns()) {
      // The key is built from the current name, before any renaming below. A column without an
      // entry gets 0 and is as old as its table.
      const QString key = table + QLatin1Char('.') + column.sqlName;
      if (version < kColumnSince.value(key, 0)) continue;
      // Before the synchronisation columns were ensured, they could be empty.
      const int requiredSince = (table == "families" || table == "family_members") ? 17 : 19;
      // At version 18, for example, families already has required columns (18 >= 17), while
      // baptisms still has nullable ones (18 < 19).
      if (version < requiredSince && isSyncable(*info) && kSyncColumns.contains(column.sqlName)) {
        column.nullable = true;
        column.sqlDefault.clear();
      }
      if (table == "marriages" && version < 42 &&
          QStringList{"husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name",
                      "husband_witness_name", "wife_witness_name"}
              .contains(column.sqlName))
        column.nullable = true;
      // Without its constraint the column also skips the reference branch in valueFor and gets
      // NULL there, so marriages of such a file belong to no parish.
      if (table == "marriages" && version < 19 && column.sqlName == "parish_id") {
        column.nullable = true;
        column.constraint.clear();
      }
      if (table == "baptisms" && version < 20 && column.sqlName == "birth_date") column.nullable = false;
      // Must come after the version lookup and the other name checks, which know the current name.
      // The fixture text follows the old name, so priest_first_name holds "minister_first_name 1"
      // in a version 44 file.
      if (table == "baptisms" && version < 45 && column.sqlName.startsWith("priest_"))
        column.sqlName.replace(QStringLiteral("priest_"), QStringLiteral("minister_"));
      old.columns.push_back(column);
    }
    // The current schema no longer has this column, so the loop above cannot supply it and it is
    // added by hand.
    if (table == "parishes" && version < 22) {
      sql::ColumnInfo address;
      address.sqlName = "address";
      address.fieldName = "address";
      address.nullable = true;
      old.columns.push_back(address);
    }
    // The id column is left out below 18 as well, and a PRIMARY KEY clause naming a missing column
    // would make CREATE TABLE fail.
    if (table == "parishes" && version < 18) old.withKey = false;
    // Three more columns that the current schema lacks. The upgrade has to remove them, since the
    // upgrade test compares the column names of each table with the current ones.
    if (table == "marriages" && version < 41) {
      for (const char *name : {"book_number", "page_number", "entry_number_in_book"}) {
        sql::ColumnInfo c;
        c.sqlName = name;
        c.fieldName = name;
        c.nullable = true;
        old.columns.push_back(c);
      }
    }
    out.push_back(std::move(old));
  }
  // An ordinary one-column table under this name is enough, because the upgrade test just checks
  // that the name is gone afterwards.
  if (version <= 5) {
    sql::ColumnInfo content;
    content.sqlName = "content";
    content.fieldName = "content";
    content.nullable = true;
    out.push_back({QStringLiteral("parishioners_fts"), {content}, false});
  }
  return out;
}

// The indexes the creation step made up to version 60, in its order.
const QStringList &creationIndexesAt60() {
  // indexesAt picks entries by position: 1 to 4 are unique number indexes, 5 to 9 date and name
  // indexes, 10 to 16 the composite ones. Inserting or moving a statement shifts those positions
  // and silently gives old files the wrong indexes.
  static const QStringList statements = {
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_baptisms_parish_number_unique ON baptisms (parish_id, baptism_number) WHERE baptism_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_marriages_parish_certificate_number_unique ON marriages (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_confirmations_parish_certificate_number_unique ON confirmations (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_first_communions_parish_certificate_number_unique ON first_communions (parish_id, certificate_number) WHERE certificate_number != '' AND is_deleted = 0"),
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_funerals_parish_act_number_unique ON funerals (parish_id, funeral_act_number) WHERE funeral_act_number != '' AND is_deleted = 0"),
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

QStringList indexesAt(int version) {
  QStringList out;
  // From 61 on the creation statements come from the application itself, so this branch follows
  // the current code while the older ones stay frozen. The two family indexes are not part of that
  // list and are added here.
  if (version >= 61) {
    out = data::local::AppDatabase::creationIndexStatements();
    out << "CREATE INDEX IF NOT EXISTS idx_family_roles_person_id ON family_roles (person_id)"
        << "CREATE INDEX IF NOT EXISTS idx_family_audit_logs_family_id ON family_audit_logs (family_id)";
    return out;
  }
  const auto &creation = creationIndexesAt60();
  if (version >= 58)
    for (int i = 10; i < 17; ++i) out.append(creation[i]);  // the composite indexes
  if (version >= 59) out << creation[3] << creation[5];
  // Spelled out instead of taken from entry 0, because this form lacks the condition on an empty
  // number: two undeleted baptisms of one parish with empty numbers would collide. The upgrade has
  // to replace it although the name is the same.
  if (version >= 37)
    out << "CREATE UNIQUE INDEX IF NOT EXISTS idx_baptisms_parish_number_unique ON baptisms (parish_id, baptism_number) WHERE is_deleted = 0";
  if (version >= 44) out << creation[1] << creation[2] << creation[4];
  // In versions 27 to 43 a number had to be unique in the whole file, not per parish. A version 41
  // file gets these three, a version 46 file the per-parish entries 1, 2 and 4 instead.
  if (version >= 27 && version < 44)
    out << "CREATE UNIQUE INDEX IF NOT EXISTS marriages_certificate_number_unique ON marriages (certificate_number) WHERE certificate_number != ''"
        << "CREATE UNIQUE INDEX IF NOT EXISTS confirmations_certificate_number_unique ON confirmations (certificate_number) WHERE certificate_number != ''"
        << "CREATE UNIQUE INDEX IF NOT EXISTS funerals_act_number_unique ON funerals (funeral_act_number) WHERE funeral_act_number != ''";
  if (version >= 36) out << "CREATE INDEX IF NOT EXISTS idx_baptisms_date ON baptisms (baptism_date)";
  if (version >= 38) out << creation[6] << creation[7] << creation[8];
  if (version >= 39) out << creation[9];
  if (version >= 52)
    out << "CREATE INDEX IF NOT EXISTS idx_family_roles_person_id ON family_roles (person_id)"
        << "CREATE INDEX IF NOT EXISTS idx_family_audit_logs_family_id ON family_audit_logs (family_id)";
  return out;
}

// For the column book_number and row 2 this gives "book_number 2". Tests rebuild the expected
// value with it, so they must pass the name the column had in the old file.
QString fixtureText(const QString &column, int n) { return column + QLatin1Char(' ') + QString::number(n); }

namespace {

// The order of the checks matters: fixed names come first, then empty and reference columns, and
// the column kind decides just what is left.
sql::SqlValue valueFor(const OldTable &table, const sql::ColumnInfo &c, int n, int version) {
  const QString &name = c.sqlName;
  // Gives identifiers such as "families-1", which the reference branch below and the upgrade tests
  // rely on.
  if (name == "id") return table.name + QLatin1Char('-') + QString::number(n);
  if (name == "is_synced") return qint64(n == 1 ? 1 : 0);
  if (name == "is_deleted") return qint64(0);
  // The second row of an old file left its synchronisation columns empty.
  if (c.nullable && n == 2 && kSyncColumns.contains(name)) return {};
  // The second word of the constraint is the target table, so "REFERENCES parishes ..." gives
  // "parishes-1" for both rows. Optional references other than parish_id stay NULL.
  if (c.constraint.startsWith("REFERENCES")) {
    const QString target = c.constraint.section(QLatin1Char(' '), 1, 1);
    if (c.nullable && name != "parish_id") return {};
    // Parishes have no id below 18, so there is no value to point at.
    if (target == "parishes" && version < 18) return {};
    return target + QStringLiteral("-1");
  }
  if (name == "parish_id" && c.nullable) return {};  // the nullable, unreferenced form
  // Generated text such as "modules_enabled_json 1" would not be valid JSON, so these columns stay
  // empty.
  if (name.endsWith("_json") || name == "banns_published_dates") return {};
  if (table.name == "sync_outbox" && name == "status") return QStringLiteral("sent");
  // Row 1 gets 1.5, true and 1700086400 for the last three kinds, row 2 gets 2.5, false and
  // 1700172800, so the rows differ in each kind.
  switch (c.kind) {
    case sql::ColumnKind::Text: return fixtureText(name, n);
    case sql::ColumnKind::Integer: return qint64(n);
    case sql::ColumnKind::Real: return double(n) + 0.5;
    case sql::ColumnKind::Boolean: return qint64(n % 2);
    case sql::ColumnKind::DateTime: return qint64(1700000000 + n * 86400);
  }
  return {};
}

QString createStatement(const OldTable &t) {
  QString out = QStringLiteral("CREATE TABLE ") + sql::quoteIdentifier(t.name) + QStringLiteral(" (");
  QStringList parts;
  for (const auto &c : t.columns) parts.append(c.definition());
  out += parts.join(QStringLiteral(", "));
  if (t.withKey) {
    // The key columns come from the current schema, found by table name; a table that no longer
    // exists there gets no key even if withKey is set. A key of several columns becomes one
    // clause, which SQL wants after the column definitions.
    for (const auto *info : data::local::AppDatabaseTables::schemas())
      if (info->sqlName() == t.name) {
        QStringList keys;
        for (const auto &k : info->primaryKey()) keys.append(sql::quoteIdentifier(k));
        out += QStringLiteral(", PRIMARY KEY (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
      }
  }
  return out + QStringLiteral(");");
}

}  // namespace

void writeFixture(const QString &path, int version) {
  auto c = sql::Connection::open(path);
  // SQLite leaves this off by default. With it on, a row that names a parent not yet inserted is
  // refused at once, unless the constraint is deferred, so parent tables must come before their
  // children in schemaAt.
  c->execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
  const auto tables = schemaAt(version);
  // All tables are created before the first row, since an insert fails when a table it references
  // is missing.
  for (const auto &t : tables) c->execute(createStatement(t));
  for (const auto &t : tables) {
    if (t.name == "sync_outbox") continue;  // filled below
    for (int n = 1; n <= 2; ++n) {
      QStringList names, marks;
      std::vector<sql::SqlValue> values;
      // Names, marks and values grow together, so the nth mark is bound to the value of the nth
      // column.
      for (const auto &col : t.columns) {
        names.append(sql::quoteIdentifier(col.sqlName));
        marks.append(QStringLiteral("?"));
        values.push_back(valueFor(t, col, n, version));
      }
      c->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(sql::quoteIdentifier(t.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 values);
    }
  }
  // Creating a unique index over existing rows checks them, so the two rows of a table must differ
  // in the indexed numbers.
  for (const auto &statement : indexesAt(version)) c->execute(statement);
  c->setUserVersion(version);
}

}  // namespace sarvel::test
