/*
 * Runs the smart import against an in-memory table, so that insert failures can be provoked at
 * will. The import calls Config to look up, insert and update rows, and calls the environment's
 * callbacks for the transaction, the audit and the outbox. Those callbacks write into lists of the
 * fixture, which the test reads afterwards. Rows are keyed by short names while the import works
 * with UUIDs, so helpers translate in both directions.
 */
#include "toolkit_test_util.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/data/mixins/smart_import.h"

using namespace sarvel;

namespace {

struct SmartRec {
  QString id, parish, act;
  bool deleted = false;
  QString name;
};

// A register table in memory; a transaction works on a copy that replaces
// the table only on commit.
struct Table {
  QMap<QString, SmartRec> rows;
};
struct Tx {
  QMap<QString, SmartRec> rows;
};

// Test ids are short names standing for fixed UUIDs; "raw:" ids stay as they are.
QString uuidOf(const QString &id) {
  if (id.startsWith("raw:") || !QUuid::fromString(id).isNull()) return id;
  return QUuid::createUuidV5(QUuid(), id).toString(QUuid::WithoutBraces);
}

class Config : public SmartImportConfig<SmartRec, Tx> {
 public:
  QSet<QString> refuseInsert;  // ids whose insert fails with no explanation
  QSet<QString> raceInsert;    // ids whose insert fails because the row appeared meanwhile
  ImportRecord toImportRecord(const SmartRec &r) const override { return {uuidOf(r.id), r.parish, r.act, r.deleted}; }
  // Scans instead of using the map key, because the key is a short name and the id asked for is a
  // UUID. Deleted rows are returned too, with their flag set.
  QCoro::Task<std::optional<ImportRecord>> findById(Tx &tx, QString id) override {
    for (const auto &r : tx.rows)
      if (uuidOf(r.id) == id) co_return toImportRecord(r);
    co_return std::nullopt;
  }
  SmartRec withId(const SmartRec &r, const QString &id) const override {
    SmartRec copy = r;
    copy.id = id;
    return copy;
  }
  // Turns a UUID back into the id under which the row is stored, or returns it unchanged if no row
  // matches.
  static QString nameOf(const QString &uuid, const Tx &tx) {
    for (const auto &r : tx.rows)
      if (uuidOf(r.id) == uuid) return r.id;
    return uuid;
  }
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(Tx &tx, QString parish, QString act) override {
    for (const auto &r : tx.rows)
      if (r.parish == parish && r.act == act) co_return toImportRecord(r);
    co_return std::nullopt;
  }
  // Both failures throw but leave different traces. A raced insert first stores a row with the
  // same parish and act number under "raced-" plus the id, so a later lookup by number finds it. A
  // refused insert stores nothing that could explain the error.
  QCoro::Task<> insertRecord(Tx &tx, SmartRec r) override {
    if (raceInsert.contains(r.id)) {
      SmartRec other = r;
      other.id = "raced-" + r.id;
      tx.rows.insert(other.id, other);
      throw AppError("UNIQUE constraint failed");
    }
    if (refuseInsert.contains(r.id)) throw AppError("NOT NULL constraint failed");
    tx.rows.insert(r.id, r);
    co_return;
  }
  // Takes the incoming values but keeps the local id and deleted flag. Writing under the incoming
  // id would add a second row instead of replacing the first.
  QCoro::Task<> updateExisting(Tx &tx, SmartRec r, ImportRecord existing) override {
    const QString local = nameOf(existing.id, tx);
    SmartRec updated = r;
    updated.id = local;
    updated.deleted = tx.rows[local].deleted;
    tx.rows[local] = updated;
    co_return;
  }
  Json toOutboxPayload(const SmartRec &r) const override {
    Json j;
    j["id"] = uuidOf(r.id).toStdString();
    return j;
  }
};

class SmartImportTest : public ::testing::Test {
 protected:
  Table table;
  Config config;
  QStringList audits;
  QStringList queued;
  bool failCommit = false;
  test::LogCapture logs;

  SmartImportEnv<Tx> env() {
    SmartImportEnv<Tx> e;
    e.auditTableName = "baptisms";
    // The block works on a copy of the rows, which is assigned back only if nothing was thrown.
    // Audit entries go straight into the fixture's list, so that list is saved beforehand and
    // restored on failure.
    e.runTransaction = [this](std::function<QCoro::Task<>(Tx &)> block) -> QCoro::Task<> {
      Tx tx{table.rows};
      const QStringList auditsBefore = audits;
      try {
        co_await block(tx);
        if (failCommit) throw AppError("database is locked");
      } catch (...) {
        audits = auditsBefore;  // audit rows roll back with the transaction
        throw;
      }
      table.rows = tx.rows;
    };
    e.logAudit = [this](Tx &, QString action, QString parish, QString id, std::optional<QString> oldV,
                        std::optional<QString> newV) -> QCoro::Task<> {
      audits << action + ":" + nameFor(id) + ":" + oldV.value_or("-") + ":" + newV.value_or("-");
      co_return;
    };
    // Reads the id back out of each payload, so it depends on toOutboxPayload storing the UUID
    // under "id".
    e.enqueueOutboxBatch = [this](std::vector<Json> payloads, QString tableName) -> QCoro::Task<> {
      for (const auto &p : payloads) queued << tableName + "/" + nameFor(QString::fromStdString(p["id"].get<std::string>()));
      co_return;
    };
    return e;
  }
  void seed(SmartRec r) { table.rows.insert(r.id, r); }
  // A UUID cannot be reversed, so known names are hashed and compared. A name outside this list
  // comes back as its UUID, which is why the last check below goes through uuidOf.
  static QString nameFor(const QString &uuid) {
    for (const char *n : {"a", "n", "x", "y", "gone", "ok", "race", "bad", "m", "d"})
      if (uuidOf(n) == uuid) return n;
    return uuid;
  }
  // The records are taken by value, so the coroutine owns them across suspensions.
  QCoro::Task<QString> statsOf(std::vector<SmartRec> records, bool overwrite) {
    const auto s = co_await smartImportBatchWithStats(config, env(), std::move(records), overwrite);
    co_return QString("i%1 u%2 e%3 d%4").arg(s.inserted).arg(s.updated).arg(s.errors).arg(s.duplicates);
  }
  QString run(std::vector<SmartRec> records, bool overwrite) { return test::await(statsOf(std::move(records), overwrite)); }
};

}  // namespace

TEST_F(SmartImportTest, ItemErrorsCountAndInsertRacesBecomeDuplicates) {
  config.refuseInsert = {"bad"};
  config.raceInsert = {"race"};
  // "ok" is inserted. "bad" fails with no matching row and counts as an error. "race" fails too,
  // but a row with number 3 now exists, so without overwrite it is a duplicate.
  EXPECT_EQ(run({{"ok", "p", "1", false, ""}, {"bad", "p", "2", false, ""}, {"race", "p", "3", false, ""}}, false),
            "i1 u0 e1 d1");
  EXPECT_TRUE(logs.contains("smartImportBatchWithStats item error: NOT NULL constraint failed"));
  EXPECT_TRUE(table.rows.contains("ok")) << "the batch goes on after a failed record";

  // The first run has already queued entries, and the final check compares the whole list.
  queued.clear();
  config.raceInsert = {"race2"};
  // With overwrite on, the same kind of race ends as an update of the row that got there first,
  // not as a duplicate.
  EXPECT_EQ(run({{"race2", "p", "4", false, "new"}}, true), "i0 u1 e0 d0");
  EXPECT_EQ(table.rows["raced-race2"].name, "new");
  EXPECT_EQ(queued, QStringList{"baptisms/" + uuidOf("raced-race2")}) << "queued under the id it is stored under";
}
