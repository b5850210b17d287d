/*
 * Runs the schema migrator against a real SQLite file in a temporary directory. Before each test
 * the fixture builds two linked tables, so that a rebuild of the parent "owners" always has child
 * rows in "pets" that point at it. The tests then look at the database through the same connection
 * the migrator uses: rows, stored table SQL, the foreign key setting and enforcement. They cover a
 * full rebuild, the rollback of a unit that fails, and the hook that sees the statement texts.
 */
#include <gtest/gtest.h>

#include "platform/sql/connection.h"
#include "platform/sql/migrator.h"
#include "platform/sql/sql_error.h"
#include "support/test_support.h"

namespace sql = sarvel::platform::sql;

namespace {

sql::ColumnInfo column(const char *name, sql::ColumnKind kind, bool nullable) {
  sql::ColumnInfo c;
  c.sqlName = c.fieldName = QString(name);
  c.kind = kind;
  c.nullable = nullable;
  return c;
}

// The current form of "owners": a NOT NULL column the old form lacks.
const sql::TableInfo &ownersNow() {
  static const sql::TableInfo info(
      QString("owners"),
      {column("id", sql::ColumnKind::Text, false), column("name", sql::ColumnKind::Text, false),
       column("rank", sql::ColumnKind::Integer, false), column("note", sql::ColumnKind::Text, true)},
      {QString("id")});
  return info;
}

// The directory is declared before the connection, so the connection is destroyed first and the
// file is closed before its directory goes.
struct MigratorTest : ::testing::Test {
  sarvel::test::TempDir dir;
  std::unique_ptr<sql::Connection> c;
  void SetUp() override {
    c = sql::Connection::open(dir.file(QString("m.sqlite")));
    // SQLite keeps this setting per connection. The tests rely on it when they expect a pet
    // without an owner to be refused.
    c->execute(QString("PRAGMA foreign_keys = ON;"));
    c->execute(QString("CREATE TABLE owners (id TEXT NOT NULL PRIMARY KEY, name TEXT)"));
    c->execute(QString("CREATE TABLE pets (id TEXT PRIMARY KEY, owner_id TEXT NOT NULL REFERENCES owners (id))"));
    // The NULL name of o2 is legal here but not in the new form, so a rebuild has to fill it.
    c->execute(QString("INSERT INTO owners VALUES ('o1', 'Ann'), ('o2', NULL)"));
    c->execute(QString("INSERT INTO pets VALUES ('p1', 'o1'), ('p2', 'o2')"));
  }
  qint64 count(const QString &sqlText) { return c->select(sqlText).row(0).at(0).integer(); }
  QString petsSql() {
    return c->select(QString("SELECT sql FROM sqlite_master WHERE name = 'pets'")).row(0).at(0).text();
  }
};

// Gives the SQL expression that fills a column of the new table. A column the old table has keeps
// its value unless that is NULL: name becomes COALESCE("name", ''). A new column gets the bare
// filler, so rank becomes 7, a value that no zero default could produce by chance.
sql::Migrator::FillExpression zeroOrEmpty() {
  return [](const sql::ColumnInfo &col, bool oldHas) {
    const QString filler = col.kind == sql::ColumnKind::Text ? QString("''") : QString("7");
    return oldHas ? QString("COALESCE(\"%1\", %2)").arg(col.sqlName, filler) : filler;
  };
}

}  // namespace

TEST_F(MigratorTest, RebuildKeepsRowsAndTheReferencesOfOtherTables) {
  // Renaming a table in SQLite can rewrite the REFERENCES clauses of other tables, so the stored
  // text of the child is kept for comparison.
  const QString before = petsSql();
  sql::Migrator m(*c);
  m.rebuildTable(ownersNow(), zeroOrEmpty());
  EXPECT_EQ(m.columnsOf(QString("owners")), (QStringList{"id", "name", "rank", "note"}));
  EXPECT_EQ(count(QString("SELECT COUNT(*) FROM owners WHERE name = '' AND rank = 7 AND id = 'o2'")), 1);
  EXPECT_EQ(count(QString("SELECT COUNT(*) FROM owners WHERE name = 'Ann'")), 1);
  // The child still names "owners", not the renamed old table.
  EXPECT_EQ(petsSql(), before);
  EXPECT_FALSE(m.tableExists(QString("owners_old_rebuild")));
  EXPECT_EQ(count(QString("PRAGMA foreign_keys")), 1);
  // The setting reading 1 is not enough: o2 must still be accepted as an owner and an unknown one
  // refused.
  c->execute(QString("INSERT INTO pets VALUES ('p3', 'o2')"));
  EXPECT_THROW(c->execute(QString("INSERT INTO pets VALUES ('p4', 'nobody')")), sql::SqlError);
  m.dropTable(QString("pets"));
  EXPECT_FALSE(m.tableExists(QString("pets")));
}

TEST_F(MigratorTest, AFailingOrBreakingUnitIsUndoneWhole) {
  sql::Migrator m(*c);
  // A body that fails half-way.
  EXPECT_THROW(m.runRebuildUnit(QString("owners"),
                                [&] {
                                  // This rename succeeds before the next statement fails, so
                                  // finding "owners" again afterwards proves a rollback.
                                  m.execute(QString("ALTER TABLE owners RENAME TO owners_old"));
                                  m.execute(QString("SELECT nothing FROM nowhere"));
                                }),
               sql::SqlError);
  EXPECT_TRUE(m.tableExists(QString("owners")));
  EXPECT_FALSE(m.tableExists(QString("owners_old")));
  EXPECT_EQ(count(QString("PRAGMA foreign_keys")), 1);

  // A body that loses a row other rows name: the check fails it.
  try {
    // Pet p1 still names o1. The count of 2 further down shows that the delete was undone along
    // with the unit.
    m.runRebuildUnit(QString("owners"), [&] { m.execute(QString("DELETE FROM owners WHERE id = 'o1'")); });
    FAIL() << "the broken reference was committed";
  } catch (const sql::SqlError &e) {
    EXPECT_TRUE(e.isForeignKey());
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString("pets -> owners")));
  }
  EXPECT_EQ(count(QString("SELECT COUNT(*) FROM owners")), 2);

  // References broken before the unit do not fail it.
  c->execute(QString("PRAGMA foreign_keys = OFF;"));
  // Such a row can only be inserted while enforcement is off, and SQLite does not check existing
  // rows when it is turned on again. It survives the rebuild, which gives three pets: p1, p2 and
  // p9.
  c->execute(QString("INSERT INTO pets VALUES ('p9', 'gone')"));
  c->execute(QString("PRAGMA foreign_keys = ON;"));
  EXPECT_NO_THROW(m.rebuildTable(ownersNow(), zeroOrEmpty()));
  EXPECT_EQ(count(QString("SELECT COUNT(*) FROM pets")), 3);
}

TEST_F(MigratorTest, StatementHookSeesAndCanFailEveryStatement) {
  QStringList seen;
  // The text is recorded before the throw, so the refused DROP COLUMN appears in the list too.
  // Because that statement never took effect, "note" still exists for the rename that follows.
  sql::Migrator m(*c, [&](const QString &s) {
    seen.append(s);
    if (s.contains(QString("DROP COLUMN"))) throw sql::SqlError(1, QString("injected"));
  });
  m.addColumn(QString("owners"), ownersNow().columns()[3]);
  EXPECT_THROW(m.dropColumn(QString("owners"), QString("note")), sql::SqlError);
  m.renameColumn(QString("owners"), QString("note"), QString("remark"));
  EXPECT_EQ(seen, (QStringList{"ALTER TABLE \"owners\" ADD COLUMN \"note\" TEXT NULL;",
                               "ALTER TABLE \"owners\" DROP COLUMN \"note\";",
                               "ALTER TABLE \"owners\" RENAME COLUMN \"note\" TO \"remark\";"}));
  EXPECT_TRUE(m.columnsOf(QString("owners")).contains(QString("remark")));
}
