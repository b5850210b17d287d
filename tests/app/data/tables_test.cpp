/*
 * Checks the local database's tables from both sides: the SQL constraints and defaults, and the
 * typed rows, companions and converters laid over them. Each fixture test opens its own database
 * in a temporary folder, and SetUp inserts parent rows whose ids sampleFor repeats, so that rows
 * built by minimalValues satisfy their references. Two hand-written maps hold what the loops over
 * allTables expect, and a table change that alters required fields or defaults has to be matched
 * there. The virtual clock must be set before rows are written, because default timestamps are
 * compared with it. The last test works on JSON text alone and opens no database.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/tables/all_tables.h"
#include "data/local/tables/campaign_json.h"
#include "platform/sql/codec.h"
#include "platform/sql/sql_error.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;
using sarvel::test::await;

namespace {

// A whole second in UTC, so nothing is lost when timestamps are kept in seconds. It is 1704067200
// seconds after the epoch, which appears in the JSON forms below as 1704067200000 milliseconds.
const QDateTime kWhen(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);

// Fields required on insert, in column order, as the tables are described.
const std::map<QString, QStringList> &requiredFields() {
  // Keys are SQL table names, but the values are the camelCase field names that validateIntegrity
  // reports, not column names. The order inside each list matters, because it is compared as a
  // sequence. A table whose required fields are all filled by default would still need an entry,
  // since the lookup uses at().
  static const std::map<QString, QStringList> m = {
      {"parishes", {"name", "city", "postalCode"}},
      {"parish_configurations", {"name"}},
      {"sync_outbox", {"id", "tableNameColumn", "recordId", "payloadJson", "requestId", "createdAt"}},
      {"priests", {"parishId", "firstName", "lastName"}},
      {"families", {"parishId"}},
      {"family_members", {"familyId", "firstName", "lastName", "function"}},
      {"family_card_versions", {"parishId", "familyId", "year"}},
      {"family_card_people", {"parishId", "versionId", "firstName", "lastName", "dateOfBirth"}},
      {"family_card_couples", {"parishId", "versionId", "husbandPersonId", "wifePersonId"}},
      {"family_card_children", {"parishId", "coupleId", "personId", "role"}},
      {"family_card_other_residents", {"parishId", "versionId", "personId", "role"}},
      {"baptisms",
       {"parishId", "baptismNumber", "baptizedFirstName", "baptizedLastName", "baptismDate", "birthCertificateNumber",
        "birthPlace", "priestFirstName", "priestLastName", "fatherFirstName", "fatherLastName", "fatherReligion",
        "fatherAddress", "motherFirstName", "motherLastName", "motherReligion", "motherAddress",
        "parentsConnectionType", "godfatherFirstName", "godfatherLastName", "godfatherReligion", "godfatherAddress",
        "godmotherFirstName", "godmotherLastName", "godmotherReligion", "godmotherAddress"}},
      {"first_communions", {"parishId", "firstName", "lastName", "communionDate"}},
      {"funerals",
       {"parishId", "deceasedFirstName", "deceasedLastName", "birthDate", "birthPlace", "deathPlace", "causeOfDeath",
        "priestTitle", "diocese", "deathDate", "funeralDate"}},
      {"marriages",
       {"parishId", "dateOfMarriage", "husbandWitness", "wifeWitness", "husbandFirstName", "husbandLastName",
        "wifeFirstName", "wifeLastName"}},
      {"confirmations", {"parishId", "firstName", "lastName", "dateOfConfirmation"}},
      {"intention_types", {"parishId", "name"}},
      {"masses", {"parishId", "massDate", "massTime"}},
      {"intentions", {"parishId", "intentionTypeId", "intentionDate", "description", "orderedBy", "amount"}},
      {"sync_timestamps", {"tableNameColumn", "lastSync"}},
      {"mass_schedules", {"parishId", "time", "daysOfWeek", "validFrom"}},
      {"audit_logs", {"id", "parishId", "userId", "action", "affectedTable", "createdAt"}},
      {"two_factor_auth", {"userId", "secretKey"}},
      {"family_roles", {"parishId", "personId", "roleType", "effectiveFrom"}},
      {"family_audit_logs", {"parishId", "entityType", "entityId", "action", "timestamp"}},
      {"offering_categories", {"parishId", "name"}},
      {"offerings", {"parishId", "amount", "offeringDate"}},
      {"user_device_tokens", {"id", "userId", "deviceToken"}},
      {"fundraising_campaigns", {"parishId", "title", "goalAmount"}},
      {"newsletter_campaigns", {"parishId", "title", "subject", "content"}},
  };
  return m;
}

// Columns whose stored value after a minimal insert is not NULL, besides the
// synchronisation columns and the required ones.
const std::map<QString, std::map<QString, sql::SqlValue>> &expectedDefaults() {
  // Here the inner keys are SQL column names, unlike the field names in requiredFields. A table
  // missing from this map is expected to have no such defaults. Booleans are written as 0 and 1,
  // the form in which they come back from an untyped read.
  static const std::map<QString, std::map<QString, sql::SqlValue>> m = {
      {"parish_configurations", {{"address_country", "Polska"}, {"finance_access_level", "pastor_only"}}},
      {"sync_outbox", {{"retries", 0}, {"status", "queued"}, {"priority", 0}}},
      {"priests", {{"is_main", 0}}},
      {"baptisms", {{"act_number_clash", 0}}},
      {"families", {{"attention_required", 0}}},
      {"family_members", {{"is_deceased", 0}}},
      {"first_communions", {{"certificate_number", ""}, {"act_number_clash", 0}}},
      {"funerals",
       {{"funeral_act_number", ""}, {"allow_online_intentions", 1}, {"is_published_on_web", 1}, {"act_number_clash", 0}}},
      {"marriages", {{"certificate_number", ""}, {"act_number_clash", 0}}},
      {"confirmations", {{"certificate_number", ""}, {"act_number_clash", 0}}},
      {"intentions", {{"is_paid", 0}, {"is_recorded", 0}}},
      {"mass_schedules", {{"is_enabled", 1}}},
      {"two_factor_auth", {{"is_enabled", 0}, {"method", "totp"}}},
      {"offering_categories", {{"is_system", 0}, {"sort_order", 0}, {"is_active", 1}}},
      {"offerings", {{"currency", "PLN"}, {"payment_method", "cash"}}},
      {"fundraising_campaigns",
       {{"current_amount", 0.0}, {"currency", "PLN"}, {"status", "active"}, {"visual_style", "liquid_progress"},
        {"enable_blik", 1}, {"donors_count", 0}}},
      {"newsletter_campaigns",
       {{"type", "newsletter"}, {"status", "draft"}, {"recipients_count", 0}, {"open_rate_percent", 0},
        {"click_rate_percent", 0}}},
  };
  return m;
}

// Picks a value for one column, looking at its name first and its kind second. The order matters:
// a reference column such as family_id must get "f1", a row that SetUp inserted, because the
// generic text "x" would name no parent and the insert would be refused. A new required reference
// needs an entry here and a parent row in SetUp.
sql::SqlValue sampleFor(const sql::ColumnInfo &c) {
  static const std::map<QString, QString> parents = {
      {"parish_id", "p1"}, {"family_id", "f1"},         {"version_id", "v1"},     {"husband_person_id", "pp1"},
      {"wife_person_id", "pp1"}, {"person_id", "pp1"}, {"couple_id", "c1"},      {"intention_type_id", "it1"}};
  if (auto it = parents.find(c.sqlName); it != parents.end()) return it->second;
  switch (c.kind) {
    case sql::ColumnKind::Text: return QString("x");
    case sql::ColumnKind::Integer: return 7;
    case sql::ColumnKind::Real: return 1.5;
    case sql::ColumnKind::Boolean: return true;
    case sql::ColumnKind::DateTime: return kWhen;
  }
  // Reached only for a kind that the switch does not list; it gives a default-constructed value.
  return {};
}

// Builds the smallest row the table accepts. Columns that are not required are left out
// altogether, not set to NULL, so that the insert fills in their defaults. The result carries no
// id for tables that generate one, so it can be inserted repeatedly without clashing on the key.
sql::ColumnMap minimalValues(const sql::TableInfo &info) {
  sql::ColumnMap m;
  for (const auto &c : info.columns())
    if (c.requiredOnInsert()) m.append(c.sqlName, sampleFor(c));
  return m;
}

// Members are destroyed in reverse order, so the database pointer is released before the clock and
// the temporary folder that it works with.
struct TablesTest : ::testing::Test {
  sarvel::test::TempDir documents;
  sarvel::test::VirtualTime time;
  std::shared_ptr<local::AppDatabase> db;

  void SetUp() override {
    // The override has to be in place before the database is opened, or the open would not see the
    // temporary folder.
    local::setDocumentsFolderOverride(documents.path());
    // The extra 750 milliseconds are deliberate input: the default timestamps are later expected
    // to read exactly 09:00:00, which shows that the fraction is cut off and not rounded up.
    time.source().setNow(QDateTime(QDate(2026, 1, 15), QTime(9, 0, 0, 750), Qt::UTC));
    db = local::openAppDatabase("guest");
    // Parents that the references of the minimal rows name.
    const auto add = [&](const sql::Table &t, sql::ColumnMap m) { await(db->insertData(t, m)); };
    // The rows go in from parent to child, since references are enforced at insert: f1 needs p1,
    // v1 needs f1, pp1 needs v1, and c1 needs pp1.
    add(db->parishes(), {{"id", "p1"}, {"name", "P"}, {"city", "C"}, {"postal_code", "00-001"}});
    // Shares the id p1 with the parish row. Priests refer to the configuration and not to the
    // parish, so both rows are needed for "p1" to work as a parish_id throughout.
    add(db->parishConfigurations(), {{"id", "p1"}, {"name", "P"}});
    add(db->families(), {{"id", "f1"}, {"parish_id", "p1"}});
    add(db->familyCardVersions(), {{"id", "v1"}, {"parish_id", "p1"}, {"family_id", "f1"}, {"year", 2025}});
    add(db->familyCardPeople(), {{"id", "pp1"}, {"parish_id", "p1"}, {"version_id", "v1"}, {"first_name", "A"},
                                 {"last_name", "B"}, {"date_of_birth", kWhen}});
    // One person stands as both husband and wife, which keeps the parent rows few; sampleFor gives
    // the same pp1 for both columns.
    add(db->familyCardCouples(), {{"id", "c1"}, {"parish_id", "p1"}, {"version_id", "v1"},
                                  {"husband_person_id", "pp1"}, {"wife_person_id", "pp1"}});
    add(db->intentionTypes(), {{"id", "it1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  }
  void TearDown() override {
    // The close is awaited before the folder override is cleared, so the database is finished with
    // its folder by then.
    await(db->close());
    local::setDocumentsFolderOverride({});
  }
  // Reads untyped rows, so the stored values can be seen without the row classes or converters in
  // between. The condition is pasted into the SQL as it stands, so values belong in args, bound to
  // its placeholders. Without a condition the whole table is read.
  sql::QueryResult rowsOf(const sql::Table &t, const QString &where = {}, std::vector<sql::SqlValue> args = {}) {
    return await(db->customSelect("SELECT * FROM " + t.actualTableName() + (where.isEmpty() ? "" : " WHERE " + where),
                                  std::move(args)));
  }
};

}  // namespace

TEST_F(TablesTest, RequiredFieldsAreReportedInColumnOrder) {
  // Equal sizes here, together with the at() lookup for each table below, mean that a table cannot
  // be added or dropped without updating the map.
  ASSERT_EQ(db->allTables().size(), requiredFields().size());
  for (const auto *table : db->allTables()) {
    SCOPED_TRACE(table->actualTableName().toStdString());
    // An empty map with the insert flag set makes every required field a failure, so the failures
    // list the required fields themselves.
    const auto failures = table->validateIntegrity(sql::ColumnMap{}, true);
    QStringList fields;
    for (const auto &f : failures) {
      fields << f.field;
      EXPECT_EQ(f.reason, "This value was required, but isn't present");
    }
    EXPECT_EQ(fields, requiredFields().at(table->actualTableName()));
    // With the flag off, as for an update, absent fields are no failure: an update may name any
    // subset of the columns.
    EXPECT_TRUE(table->validateIntegrity(sql::ColumnMap{}, false).empty());
  }
}

TEST_F(TablesTest, MinimalInsertsTakeTheirDefaults) {
  // The clock's time without its 750 milliseconds, in seconds, as the default timestamps are
  // stored.
  const qint64 now = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();
  // Accepts a lowercase random UUID without braces: the third group must start with the version
  // digit 4, and the fourth with 8, 9, a or b, the variant bits. The anchors reject any text
  // around it.
  const QRegularExpression uuid4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  for (const auto *table : db->allTables()) {
    const QString name = table->actualTableName();
    SCOPED_TRACE(name.toStdString());
    const sql::ColumnMap values = minimalValues(table->info());
    // SetUp has already filled some tables, so the new row is fetched by the rowid that the insert
    // returns and not by assuming that it is alone. This relies on each table having SQLite's
    // rowid.
    const qint64 rowid = await(db->insertData(*table, values));
    ASSERT_GT(rowid, 0);
    const auto r = rowsOf(*table, "rowid = ?", {rowid});
    ASSERT_EQ(r.rowCount(), 1);
    const auto row = r.row(0);
    // Checks for the table before calling at(), which would throw for one that has no special
    // defaults.
    const auto defaults = expectedDefaults().count(name) ? expectedDefaults().at(name) : std::map<QString, sql::SqlValue>{};
    // The presence of is_synced marks a table that carries the synchronisation columns; their
    // shared defaults are checked only there.
    const bool syncable = table->info().column("is_synced") != nullptr;
    for (const auto &c : table->info().columns()) {
      const sql::SqlValue &v = *row.value(c.sqlName);
      // The order of these branches matters. A supplied value is compared first, so the created_at
      // of sync_outbox and audit_logs, which is required on insert, is held to the sample kWhen
      // and not to the clock's time.
      if (values.contains(c.sqlName)) {
        EXPECT_EQ(v, *values.find(c.sqlName)) << c.sqlName.toStdString();
      } else if (syncable && c.sqlName == "id") {
        EXPECT_TRUE(uuid4.match(v.text()).hasMatch()) << v.debugText().toStdString();
      } else if (syncable && (c.sqlName == "created_at" || c.sqlName == "updated_at")) {
        EXPECT_EQ(v, sql::SqlValue(now)) << c.sqlName.toStdString();
      } else if (syncable && (c.sqlName == "is_synced" || c.sqlName == "is_deleted" || c.sqlName == "revision")) {
        EXPECT_EQ(v, sql::SqlValue(0)) << c.sqlName.toStdString();
      } else if (name == "user_device_tokens" && (c.sqlName == "created_at" || c.sqlName == "last_seen_at")) {
        // These two columns are held to an integer above a lower bound, not to the virtual clock's
        // exact second. As Unix seconds, 1700000000 falls in November 2023.
        EXPECT_TRUE(v.isInteger() && v.integer() > 1700000000) << c.sqlName.toStdString();
      } else if (defaults.count(c.sqlName)) {
        EXPECT_EQ(v, defaults.at(c.sqlName)) << c.sqlName.toStdString();
      } else {
        // Everything not named above must be NULL, so a default added to a column fails here until
        // expectedDefaults lists it.
        EXPECT_TRUE(v.isNull()) << c.sqlName.toStdString() << " = " << v.debugText().toStdString();
      }
    }
  }
}

namespace {
// What a table's typed rows say of themselves, read twice from the same rows:
// the generated row class's own equality, hash, JSON and column forms. The
// only code made for each row type; the checks over it are compiled once.
struct TypedReads {
  // The hashes stay 0 when there are no rows. The json and columns lists hold one entry for each
  // row of the first read, in the order read.
  bool equal = false;
  std::size_t firstHash = 0;
  std::size_t againHash = 0;
  std::vector<sarvel::Json> json;
  std::vector<sql::ColumnMap> columns;
};
using ReadTyped = TypedReads (*)(const sql::QueryResult &, const sql::QueryResult &, const sql::TableInfo &);

template <typename T>
TypedReads readTyped(const sql::QueryResult &first, const sql::QueryResult &again, const sql::TableInfo &info) {
  // The two results are mapped separately, so the comparison below is between distinct row objects
  // and tests equality by value.
  const auto rows = T::mapAll(first, info);
  const auto rowsAgain = T::mapAll(again, info);
  TypedReads reads;
  reads.equal = rowsAgain == rows;
  // Calling front() on an empty list is undefined, so the hashes are taken only when both reads
  // gave rows.
  if (!rows.empty() && !rowsAgain.empty()) {
    reads.firstHash = rows.front().hashCode();
    reads.againHash = rowsAgain.front().hashCode();
  }
  for (const auto &row : rows) {
    reads.json.push_back(row.toJson());
    reads.columns.push_back(row.toColumns());
  }
  return reads;
}

// Pairs a table with the reader made for its type, so that tables of different types can sit in
// one array. The table is borrowed from the open database and must not be used after that is gone.
struct TypedTable {
  const sql::Table *table;
  ReadTyped read;
};
// T is deduced from the accessor's own return type, which ties the reader to the right row class.
// The argument's address is kept, so it must be a table that outlives the result, never a
// temporary.
template <typename T>
TypedTable typed(const T &table) {
  return {&table, &readTyped<T>};
}

// Needs at least one row in the table, which the caller sees to. A failed ASSERT here returns only
// from this helper, so the remaining tables are still checked.
void checkRows(local::AppDatabase &db, const TypedTable &typedTable) {
  const sql::Table &table = *typedTable.table;
  SCOPED_TRACE(table.actualTableName().toStdString());
  // Read again, the rows are equal and hash equally.
  const auto first = await(db.selectRaw(table));
  const auto again = await(db.selectRaw(table));
  const TypedReads reads = typedTable.read(first, again, table.info());
  ASSERT_FALSE(reads.json.empty());
  EXPECT_TRUE(reads.equal);
  EXPECT_EQ(reads.againHash, reads.firstHash);
  for (const sarvel::Json &j : reads.json) {
    // This must stop the check on failure, because the index below steps through the columns once
    // for each JSON key and would otherwise run past the end.
    ASSERT_EQ(j.size(), table.info().columns().size());
    int i = 0;
    for (const auto &[key, value] : j.items()) {
      // The index advances with the keys, so the JSON has to list its fields in column order, not
      // merely contain them all.
      const auto &c = table.info().columns()[i++];
      EXPECT_EQ(QString::fromStdString(key), c.fieldName);
      // A required date must be written as a whole number, such as 1704067200000 for kWhen.
      // Nullable dates are passed over, since they may be null.
      if (c.kind == sql::ColumnKind::DateTime && !c.nullable) {
        EXPECT_TRUE(value.is_number_integer()) << key;
      }
    }
  }
  // The column form leaves NULL columns out, so any value that is present must be non-null.
  for (const sql::ColumnMap &columns : reads.columns)
    for (const auto &[name, value] : columns) EXPECT_FALSE(value.isNull()) << name.toStdString();
}
}  // namespace

TEST_F(TablesTest, RowsReadBackWithTheirJsonForm) {
  // Only empty tables get a row; the others already hold their parents from SetUp. The check that
  // follows needs every table to have something to read.
  for (const auto *table : db->allTables())
    if (rowsOf(*table).empty()) await(db->insertData(*table, minimalValues(table->info())));
  // The tables are written out because allTables gives base pointers, from which the row type
  // cannot be deduced. The size check below catches a table left off this list.
  const TypedTable tables[] = {
      typed(db->parishes()),           typed(db->parishConfigurations()),     typed(db->syncOutbox()),
      typed(db->priests()),            typed(db->families()),                 typed(db->familyMembers()),
      typed(db->familyCardVersions()), typed(db->familyCardPeople()),         typed(db->familyCardCouples()),
      typed(db->familyCardChildren()), typed(db->familyCardOtherResidents()), typed(db->baptisms()),
      typed(db->firstCommunions()),    typed(db->funerals()),                 typed(db->marriages()),
      typed(db->confirmations()),      typed(db->intentionTypes()),           typed(db->masses()),
      typed(db->intentions()),         typed(db->syncTimestamps()),           typed(db->massSchedules()),
      typed(db->auditLogs()),          typed(db->twoFactorAuth()),            typed(db->familyRoles()),
      typed(db->familyAuditLogs()),    typed(db->offeringCategories()),       typed(db->offerings()),
      typed(db->userDeviceTokens()),   typed(db->fundraisingCampaigns()),     typed(db->newsletterCampaigns())};
  // Every table is read through its row type.
  EXPECT_EQ(std::size(tables), db->allTables().size());
  for (const TypedTable &table : tables) checkRows(*db, table);
}

TEST_F(TablesTest, ParishRowFormsAndMessages) {
  auto c = local::ParishesCompanion::insert("Parafia", "Kraków", "30-001");
  // The id and both timestamps are set by hand so that the row can be found again and its complete
  // JSON text is known in advance.
  c.id = QString("p2");
  c.createdAt = kWhen;
  c.updatedAt = kWhen;
  await(db->insert(db->parishes(), c));
  const auto row = await(db->selectOne(db->parishes(), {db->parishes().id().eq("p2")}));
  ASSERT_TRUE(row);
  // Comparing the dumped text also fixes the key order, with the synchronisation fields ahead of
  // id, and shows that NULL fields are written as null and not dropped.
  EXPECT_EQ(sarvel::json::dump(row->toJson()).toStdString(),
            "{\"parishId\":null,\"isSynced\":false,\"isDeleted\":false,\"deletedAt\":null,\"createdAt\":1704067200000,"
            "\"updatedAt\":1704067200000,\"revision\":0,\"updatedBy\":null,\"id\":\"p2\",\"name\":\"Parafia\","
            "\"city\":\"Kraków\",\"postalCode\":\"30-001\",\"phoneNumber\":null,\"email\":null,\"website\":null,"
            "\"officeHours\":null}");
  EXPECT_TRUE(row->toString().startsWith("Parish(parishId: null, isSynced: false, isDeleted: false, deletedAt: null, createdAt: 2024-01-01 "));
  EXPECT_TRUE(row->toString().endsWith("officeHours: null)"));
  // The JSON above has 16 fields, 7 of them null, which leaves 9 columns.
  EXPECT_EQ(row->toColumns().size(), 9u);  // the seven NULL columns are left out
  EXPECT_EQ(row->hashCode(), (*row).hashCode());

  // Only the name is given, so the error must list both other required fields in one message, in
  // column order, and not stop at the first.
  local::ParishesCompanion missing;
  missing.name = QString("X");
  try {
    await(db->insert(db->parishes(), missing));
    FAIL();
  } catch (const sql::InvalidDataError &e) {
    EXPECT_TRUE(e.message().startsWith("Sorry, ParishesCompanion(parishId: Value.absent(), "));
    EXPECT_TRUE(e.message().endsWith(" cannot be used for that because: \n"
                                     "• city: This value was required, but isn't present\n"
                                     "• postalCode: This value was required, but isn't present\n"));
  }
  // Present NULL in a NOT NULL column.
  local::ParishesCompanion nulled;
  // The required fields are all filled, leaving created_at as the only cause of failure. Left
  // absent, it would take its default; present but null, it is refused.
  nulled.name = QString("X");
  nulled.city = QString("Y");
  nulled.postalCode = QString("Z");
  nulled.createdAt = sql::Field<QDateTime>(QDateTime());
  EXPECT_THROW(await(db->insert(db->parishes(), nulled)), sql::InvalidDataError);
}

TEST_F(TablesTest, ActNumbersAreUniquePerParishAmongLiveRows) {
  await(db->insertData(db->parishes(), {{"id", "p9"}, {"name", "Q"}, {"city", "C"}, {"postal_code", "1"}}));
  struct Register {
    const sql::Table *table;
    QString numberColumn;
  };
  const std::vector<Register> registers = {{&db->baptisms(), "baptism_number"},
                                           {&db->marriages(), "certificate_number"},
                                           {&db->confirmations(), "certificate_number"},
                                           {&db->firstCommunions(), "certificate_number"},
                                           {&db->funerals(), "funeral_act_number"}};
  for (const auto &reg : registers) {
    SCOPED_TRACE(reg.table->actualTableName().toStdString());
    // Builds a live row unless told otherwise and returns the pending insert, which the caller
    // must await. No id is set, so each row gets its own, and the act number is the only thing
    // that can clash. set() replaces baptism_number, which the minimal row already holds, and adds
    // the number column in the other tables.
    auto with = [&](const QString &parish, const QString &number, int deleted = 0) {
      sql::ColumnMap m = minimalValues(reg.table->info());
      m.set("parish_id", parish);
      m.set(reg.numberColumn, number);
      m.set("is_deleted", deleted);
      return db->insertData(*reg.table, m);
    };
    await(with("p1", "1/2024"));
    // Same parish, same number, both live: refused. The next two inserts change one condition
    // each, first the parish and then the deleted mark, and both are accepted.
    EXPECT_THROW(await(with("p1", "1/2024")), sql::SqlError);
    await(with("p9", "1/2024"));
    await(with("p1", "1/2024", 1));
    await(with("p1", ""));
    await(with("p1", ""));
    // Deleting frees the number.
    await(db->customStatement("UPDATE " + reg.table->actualTableName() + " SET is_deleted = 1 WHERE parish_id = 'p1' AND " +
                              reg.numberColumn + " = '1/2024'"));
    // Two p1 rows still carry 1/2024, but both are marked deleted, so no live row holds the number
    // and it can be used again.
    await(with("p1", "1/2024"));
  }
}

TEST_F(TablesTest, ReferencesAreEnforced) {
  // A priest needs a configuration, not a parish row.
  await(db->insertData(db->parishes(), {{"id", "only-parish"}, {"name", "Q"}, {"city", "C"}, {"postal_code", "1"}}));
  // The parish row exists and only its configuration is missing, so the failure can come from
  // nothing but that reference.
  EXPECT_THROW(await(db->insert(db->priests(), local::PriestsCompanion::insert("only-parish", "Jan", "Nowak"))),
               sql::SqlError);
  await(db->insert(db->priests(), [] {
    auto c = local::PriestsCompanion::insert("p1", "Jan", "Nowak");
    c.id = QString("pr1");
    return c;
  }()));
  auto intention = local::IntentionsCompanion::insert("p1", "it1", kWhen, "Za ojca", "Kowalska", 0.0);
  // From here on pr1 and it1 are named by a stored intention; the refused deletions below depend
  // on this row.
  intention.priestId = std::optional<QString>("pr1");
  await(db->insert(db->intentions(), intention));
  // A priest or kind still named cannot be deleted outright; marking works.
  EXPECT_THROW(await(db->deleteWhere(db->priests(), db->priests().id().eq("pr1"))), sql::SqlError);
  // A false result means that the row was not removed outright, and unlike the plain deletion it
  // comes back without throwing.
  EXPECT_FALSE(await(db->deleteOrMarkDeleted(db->priests(), "pr1")));
  EXPECT_THROW(await(db->deleteWhere(db->intentionTypes(), db->intentionTypes().id().eq("it1"))), sql::SqlError);
  // An empty type id names no row.
  EXPECT_THROW(await(db->insert(db->intentions(), local::IntentionsCompanion::insert("p1", "", kWhen, "a", "b", 1))),
               sql::SqlError);
  // campaign_id is free; category_id is checked.
  auto offering = local::OfferingsCompanion::insert("p1", 10.0, kWhen);
  offering.campaignId = std::optional<QString>("no-such-campaign");
  await(db->insert(db->offerings(), offering));
  // The companion that has just been accepted is used again with one field added, so the unknown
  // category alone causes the failure. It has no id, so the second insert does not clash with the
  // first.
  offering.categoryId = std::optional<QString>("no-such-category");
  EXPECT_THROW(await(db->insert(db->offerings(), offering)), sql::SqlError);
  // A member needs its family; a parent link must name a member.
  local::FamilyMembersCompanion member;
  member.familyId = QString("f1");
  member.firstName = QString("A");
  member.lastName = QString("B");
  member.function = QString("Członek");
  await(db->insert(db->familyMembers(), member));
  member.fatherMemberId = std::optional<QString>("ghost");
  EXPECT_THROW(await(db->insert(db->familyMembers(), member)), sql::SqlError);
  member.familyId = QString("no-family");
  // The father link is cleared so that the unknown family is the only bad reference left.
  member.fatherMemberId = std::nullopt;
  EXPECT_THROW(await(db->insert(db->familyMembers(), member)), sql::SqlError);
}

TEST_F(TablesTest, UpdatesWritePresentFieldsOnly) {
  local::ConfirmationsCompanion c;
  c.id = QString("c1");
  c.parishId = QString("p1");
  c.firstName = QString("Anna");
  c.lastName = QString("Nowak");
  c.dateOfConfirmation = kWhen;
  c.givenBy = std::optional<QString>("bp. Jan");
  await(db->insert(db->confirmations(), c));
  // Only three fields are set. The rest are absent and stay out of the UPDATE, which is why
  // givenBy keeps its earlier value.
  local::ConfirmationsCompanion change;
  change.witness = std::optional<QString>("Maria");
  change.updatedAt = kWhen.addDays(1);
  // The database works this out from the stored value, 0 + 1 = 1, so the row need not be read
  // first.
  change.revision = sql::Field<qint64>::expression("\"revision\" + 1");
  EXPECT_EQ(await(db->update(db->confirmations(), change, db->confirmations().id().eq("c1"))), 1);
  const auto row = await(db->selectOne(db->confirmations(), {db->confirmations().id().eq("c1")}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->witness, std::optional<QString>("Maria"));
  EXPECT_EQ(row->givenBy, std::optional<QString>("bp. Jan"));
  EXPECT_EQ(row->revision, 1);
  EXPECT_TRUE(row->toJson().contains("givenBy"));
  // The JSON uses the field name givenBy while the column is called bishop_performing; the two
  // forms must not be mixed up.
  EXPECT_FALSE(row->toJson().contains("bishop_performing"));
  EXPECT_TRUE(row->toColumns().contains("bishop_performing"));
  // A companion with nothing set changes no row and gives 0, even though the condition matches c1.
  EXPECT_EQ(await(db->update(db->confirmations(), local::ConfirmationsCompanion{}, db->confirmations().id().eq("c1"))), 0);
}

TEST_F(TablesTest, ModulesMapConversion) {
  // Puts the raw text into the column with plain SQL, past the converter, and then reads the row
  // through it. This lets the test store text that the typed path would not write; a conversion
  // error comes out of this call.
  const auto read = [&](const sql::SqlValue &stored) {
    await(db->customStatement("UPDATE parish_configurations SET modules_enabled_json = ? WHERE id = 'p1'", {stored}));
    return await(db->selectOne(db->parishConfigurations(), {db->parishConfigurations().id().eq("p1")}));
  };
  // NULL reads as no map at all, whereas "{}" below reads as a map that is present and empty. The
  // two must stay distinct.
  EXPECT_FALSE(read(nullptr)->modulesEnabledJson.has_value());
  EXPECT_EQ(read("")->modulesEnabledJson, std::optional<local::ModulesEnabledMap>(local::ModulesEnabledMap{}));
  EXPECT_EQ(read("{}")->modulesEnabledJson, std::optional<local::ModulesEnabledMap>(local::ModulesEnabledMap{}));
  EXPECT_EQ(read("{\"intentions\":false}")->modulesEnabledJson,
            std::optional<local::ModulesEnabledMap>(local::ModulesEnabledMap{{"intentions", false}}));
  // Stored text is read strictly: an array, a number in place of a boolean and text that is not
  // JSON each throw, with no fallback to an empty map.
  for (const char *bad : {"[true]", "{\"baptisms\":1}", "not json"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(read(bad), sql::ReadError);
  }
  // Written and read back in order; outside data is normalised; secrets never stored.
  const local::ModulesEnabledMap map = {{"marriages", true}, {"baptisms", false}, {"funerals", true}};
  EXPECT_EQ(local::ModulesEnabledConverter::toSql(map), "{\"marriages\":true,\"baptisms\":false,\"funerals\":true}");
  local::ParishConfigurationsCompanion edit;
  edit.modulesEnabledJson = std::optional<local::ModulesEnabledMap>(map);
  await(db->update(db->parishConfigurations(), edit, db->parishConfigurations().id().eq("p1")));
  EXPECT_EQ(read(local::ModulesEnabledConverter::toSql(map))->modulesEnabledJson, std::optional(map));
  // upsertData is more lenient than a read: the {"baptisms":1} that threw above is turned into
  // true before it is stored. Likewise "true" becomes true and "no" becomes false.
  await(db->upsertData(db->parishConfigurations(), {{"id", "p1"}, {"name", "P"},
                                                    {"modules_enabled_json", "{\"baptisms\":1,\"marriages\":\"true\",\"x\":\"no\"}"},
                                                    {"stripe_secret_key", "sk_live_1"}}));
  const auto row = await(db->selectOne(db->parishConfigurations(), {db->parishConfigurations().id().eq("p1")}));
  EXPECT_EQ(row->modulesEnabledJson, std::optional<local::ModulesEnabledMap>(
                                         local::ModulesEnabledMap{{"baptisms", true}, {"marriages", true}, {"x", false}}));
  // The upsert supplied a value for this column, yet the row has none: the value was dropped on
  // the way in.
  EXPECT_FALSE(row->stripeSecretKey.has_value());
}

TEST_F(TablesTest, BannsDatesConversion) {
  const QDateTime utc(QDate(2024, 5, 5), QTime(10, 30), Qt::UTC);
  // Same date and clock time as utc, differing only in time spec. The variable shares its name
  // with the namespace alias, but local:: below still means the namespace, because lookup before
  // :: ignores variables.
  const QDateTime local(QDate(2024, 5, 5), QTime(10, 30), Qt::LocalTime);
  const QList<QDateTime> list = {utc, local, utc};
  const QString text = local::DateTimeListConverter::toSql(list);
  // The trailing Z is all that tells the two kinds apart. Local times are written without an
  // offset, so the expected text does not depend on the machine's time zone.
  EXPECT_EQ(text, "[\"2024-05-05T10:30:00.000Z\",\"2024-05-05T10:30:00.000\",\"2024-05-05T10:30:00.000Z\"]");
  const auto back = local::DateTimeListConverter::fromSql(text);
  ASSERT_EQ(back.size(), 3);
  EXPECT_EQ(back[0].timeSpec(), Qt::UTC);
  EXPECT_EQ(back[1].timeSpec(), Qt::LocalTime);
  EXPECT_TRUE(local::DateTimeListConverter::same(back, list));
  EXPECT_TRUE(local::DateTimeListConverter::fromSql("").isEmpty());
  // Anything but a list of readable date strings throws, including JSON null: a missing list is
  // expressed by a NULL column, not by this text.
  for (const char *bad : {"  ", "null", "{}", "[1]", "[\"someday\"]"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(local::DateTimeListConverter::fromSql(bad), sql::ReadError);
  }
  auto m = local::MarriagesCompanion::insert("p1", kWhen, "", "", "Jan", "Nowak", "Anna", "Kowal");
  m.id = QString("m1");
  await(db->insert(db->marriages(), m));
  auto row = await(db->selectOne(db->marriages(), {db->marriages().id().eq("m1")}));
  EXPECT_FALSE(row->bannsPublishedDates.has_value());
  EXPECT_TRUE(row->toJson()["bannsPublishedDates"].is_null());
  EXPECT_FALSE(row->toColumns().contains("banns_published_dates"));
  local::MarriagesCompanion banns;
  // A list that is present but empty is stored as "[]", while the untouched column was NULL;
  // setting an empty list therefore does not clear the field.
  banns.bannsPublishedDates = std::optional<QList<QDateTime>>(QList<QDateTime>{});
  await(db->update(db->marriages(), banns, db->marriages().id().eq("m1")));
  row = await(db->selectOne(db->marriages(), {db->marriages().id().eq("m1")}));
  ASSERT_TRUE(row->bannsPublishedDates.has_value());
  EXPECT_EQ(*row->toColumns().find("banns_published_dates"), sql::SqlValue("[]"));
  await(db->customStatement("UPDATE marriages SET banns_published_dates = '[1]'"));
  // A value that cannot be converted makes the whole select throw; the row is not skipped.
  EXPECT_THROW(await(db->select(db->marriages())), sql::ReadError);
}

TEST(CampaignJson, MilestonesAndDonorEntries) {
  // Fixes the clock so that the time given to a donor entry without created_at can be compared
  // exactly.
  sarvel::test::VirtualTime time;
  local::FundraisingMilestone reached;
  reached.campaignId = "camp-1";
  reached.title = "Dach";
  // Set as a whole number but written as 5000.0, since amounts are kept as real numbers.
  reached.targetAmount = 5000;
  reached.isUnlocked = true;
  const auto text = local::milestonesToText({reached});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "[{\"campaign_id\":\"camp-1\",\"title\":\"Dach\",\"description\":null,\"target_amount\":5000.0,"
                   "\"reward_challenge\":null,\"is_unlocked\":true,\"unlocked_at\":null,\"sort_order\":0}]");
  EXPECT_EQ(local::milestonesFromText(text), QList<local::FundraisingMilestone>{reached});
  // An empty list becomes no text at all, not "[]", although "[]" is accepted when reading.
  EXPECT_FALSE(local::milestonesToText({}).has_value());
  EXPECT_TRUE(local::milestonesFromText(QString("[]")).isEmpty());
  // One bad entry empties the whole result: 2.5 is no valid sort order, and the entry before it is
  // not returned either. Unlike the column converters above, these readers give an empty list for
  // bad text and do not throw.
  EXPECT_TRUE(local::milestonesFromText(QString("[{\"sort_order\":1},{\"sort_order\":2.5}]")).isEmpty());
  EXPECT_TRUE(local::milestonesFromText(QString("[1]")).isEmpty());
  EXPECT_TRUE(local::milestonesFromText(QString("{")).isEmpty());
  EXPECT_TRUE(local::milestonesFromText(QString("[{\"unlocked_at\":\"soon\"}]")).isEmpty());

  // The amount is a whole number here and the id is left out; the entry is still accepted.
  const auto entries = local::donorEntriesFromText(QString("[{\"campaign_id\":\"c\",\"amount\":50,\"display_name\":\"Ola\"}]"));
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].displayName, std::optional<QString>("Ola"));
  EXPECT_EQ(entries[0].createdAt, time.source().now());  // no time given: the time of reading
  local::DonorWallEntry e;
  e.id = "d1";
  e.amount = 12.5;
  // Milliseconds survive in this text form, as .750 below, whereas the timestamp columns keep
  // whole seconds.
  e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 30, 750), Qt::UTC);
  EXPECT_EQ(*local::donorEntriesToText({e}),
            "[{\"id\":\"d1\",\"campaign_id\":\"\",\"display_name\":null,\"message_or_intention\":null,\"amount\":12.5,"
            "\"is_anonymous\":false,\"created_at\":\"2024-05-01T10:15:30.750Z\"}]");
}
