#include "toolkit_test_util.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/data/mixins/smart_import.h"

using namespace sarvel;

namespace {

struct Rec {
  QString id, parish, act;
  bool deleted = false;
  QString name;
};

// A register table in memory; a transaction works on a copy that replaces
// the table only on commit.
struct Table {
  QMap<QString, Rec> rows;
};
struct Tx {
  QMap<QString, Rec> rows;
};

// Test ids are short names standing for fixed UUIDs; "raw:" ids stay as they are.
QString uuidOf(const QString &id) {
  if (id.startsWith("raw:") || !QUuid::fromString(id).isNull()) return id;
  return QUuid::createUuidV5(QUuid(), id).toString(QUuid::WithoutBraces);
}

class Config : public SmartImportConfig<Rec, Tx> {
 public:
  QSet<QString> refuseInsert;  // ids whose insert fails with no explanation
  QSet<QString> raceInsert;    // ids whose insert fails because the row appeared meanwhile
  ImportRecord toImportRecord(const Rec &r) const override { return {uuidOf(r.id), r.parish, r.act, r.deleted}; }
  QCoro::Task<std::optional<ImportRecord>> findById(Tx &tx, QString id) override {
    for (const auto &r : tx.rows)
      if (uuidOf(r.id) == id) co_return toImportRecord(r);
    co_return std::nullopt;
  }
  Rec withId(const Rec &r, const QString &id) const override {
    Rec copy = r;
    copy.id = id;
    return copy;
  }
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
  QCoro::Task<> insertRecord(Tx &tx, Rec r) override {
    if (raceInsert.contains(r.id)) {
      Rec other = r;
      other.id = "raced-" + r.id;
      tx.rows.insert(other.id, other);
      throw AppError("UNIQUE constraint failed");
    }
    if (refuseInsert.contains(r.id)) throw AppError("NOT NULL constraint failed");
    tx.rows.insert(r.id, r);
    co_return;
  }
  QCoro::Task<> updateExisting(Tx &tx, Rec r, ImportRecord existing) override {
    const QString local = nameOf(existing.id, tx);
    Rec updated = r;
    updated.id = local;
    updated.deleted = tx.rows[local].deleted;
    tx.rows[local] = updated;
    co_return;
  }
  Json toOutboxPayload(const Rec &r) const override {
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
    e.enqueueOutboxBatch = [this](std::vector<Json> payloads, QString tableName) -> QCoro::Task<> {
      for (const auto &p : payloads) queued << tableName + "/" + nameFor(QString::fromStdString(p["id"].get<std::string>()));
      co_return;
    };
    return e;
  }
  void seed(Rec r) { table.rows.insert(r.id, r); }
  static QString nameFor(const QString &uuid) {
    for (const char *n : {"a", "n", "x", "y", "gone", "ok", "race", "bad", "m", "d"})
      if (uuidOf(n) == uuid) return n;
    return uuid;
  }
  QCoro::Task<QString> statsOf(std::vector<Rec> records, bool overwrite) {
    const auto s = co_await smartImportBatchWithStats(config, env(), std::move(records), overwrite);
    co_return QString("i%1 u%2 e%3 d%4").arg(s.inserted).arg(s.updated).arg(s.errors).arg(s.duplicates);
  }
  QString run(std::vector<Rec> records, bool overwrite) { return test::await(statsOf(std::move(records), overwrite)); }
};

}  // namespace

TEST_F(SmartImportTest, MatrixWithCounts) {
  seed({"a", "p", "1/2024", false, "old a"});
  seed({"gone", "p", "2/2024", true, "deleted"});
  struct Case {
    const char *what;
    Rec incoming;
    bool overwrite;
    const char *stats;
    const char *nameAfter;  // name of the matched local row afterwards
    const char *matchedId;
  };
  const Case cases[] = {
      {"new record", {"n", "p", "9/2024", false, "new"}, false, "i1 u0 e0 d0", "new", "n"},
      {"same id, no overwrite", {"a", "p", "1/2024", false, "file a"}, false, "i0 u0 e0 d1", "old a", "a"},
      {"same id, overwrite", {"a", "p", "1/2024", false, "file a"}, true, "i0 u1 e0 d0", "file a", "a"},
      {"unknown id, same act", {"x", "p", "1/2024", false, "by act"}, true, "i0 u1 e0 d0", "by act", "a"},
      {"unknown id, same act, keep", {"x", "p", "1/2024", false, "by act 2"}, false, "i0 u0 e0 d1", "by act", "a"},
      {"local deleted, incoming live", {"gone", "p", "2/2024", false, "revive?"}, true, "i0 u0 e0 d0", "deleted", "gone"},
      {"incoming deleted, no local", {"z", "p", "7/2024", true, "z"}, true, "i0 u0 e0 d0", nullptr, "z"},
      {"empty act matches by id only", {"y", "p", "", false, "y"}, false, "i1 u0 e0 d0", "y", "y"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(run({c.incoming}, c.overwrite), c.stats) << c.what;
    if (c.nameAfter) {
      ASSERT_TRUE(table.rows.contains(c.matchedId)) << c.what;
      EXPECT_EQ(table.rows[c.matchedId].name, c.nameAfter) << c.what;
    } else {
      EXPECT_FALSE(table.rows.contains(c.matchedId)) << c.what;
    }
  }
  EXPECT_TRUE(table.rows["gone"].deleted) << "the local record stays deleted";
  EXPECT_EQ(audits.first(), "create:n:-:{\"actNumber\":\"9/2024\"}");
  EXPECT_TRUE(audits.contains("update_import:a:{\"actNumber\":\"1/2024\"}:{\"actNumber\":\"1/2024\"}"));
  EXPECT_EQ(queued, (QStringList{"baptisms/n", "baptisms/a", "baptisms/x", "baptisms/y"}))
      << "only inserted and overwritten records are queued";
  EXPECT_TRUE(logs.contains("{\"local_insert\":\"baptisms\",\"id\":\"" + uuidOf("n") + "\",\"parishId\":\"p\",\"actNumber\":\"9/2024\"}"));
  EXPECT_TRUE(logs.contains("{\"duplicate_skipped\":\"baptisms\",\"existingId\":\"" + uuidOf("a") + "\""));
}

TEST_F(SmartImportTest, ItemErrorsCountAndInsertRacesBecomeDuplicates) {
  config.refuseInsert = {"bad"};
  config.raceInsert = {"race"};
  EXPECT_EQ(run({{"ok", "p", "1", false, ""}, {"bad", "p", "2", false, ""}, {"race", "p", "3", false, ""}}, false),
            "i1 u0 e1 d1");
  EXPECT_TRUE(logs.contains("smartImportBatchWithStats item error: NOT NULL constraint failed"));
  EXPECT_TRUE(table.rows.contains("ok")) << "the batch goes on after a failed record";
}

TEST_F(SmartImportTest, FailedTransactionWritesQueuesAndCountsNothing) {
  seed({"a", "p", "1", false, "old"});
  failCommit = true;
  EXPECT_EQ(run({{"n1", "p", "5", false, ""}, {"n2", "p", "6", false, ""}, {"a", "p", "1", false, "new"}}, true),
            "i0 u0 e3 d0");
  EXPECT_FALSE(table.rows.contains("n1"));
  EXPECT_EQ(table.rows["a"].name, "old");
  EXPECT_TRUE(queued.isEmpty());
  EXPECT_TRUE(audits.isEmpty()) << "audit rows went with the rollback";
}

TEST_F(SmartImportTest, EmptyListWritesAndQueuesNothing) {
  EXPECT_EQ(run({}, true), "i0 u0 e0 d0");
  test::await(smartImportBatch(config, env(), std::vector<Rec>{}));
  EXPECT_TRUE(queued.isEmpty());
  EXPECT_TRUE(table.rows.isEmpty());
}

TEST_F(SmartImportTest, BatchWithoutCountsOverwritesAndQueuesEverything) {
  seed({"a", "p", "1", false, "old"});
  seed({"gone", "p", "2", true, "deleted"});
  test::await(smartImportBatch(config, env(),
                               std::vector<Rec>{{"x", "p", "1", false, "by act"},
                                                {"gone", "p", "2", false, "revive?"},
                                                {"d", "p", "3", true, "deleted in file"},
                                                {"n", "p", "4", false, "new"}}));
  EXPECT_EQ(table.rows["a"].name, "by act");
  EXPECT_EQ(table.rows["gone"].name, "deleted");
  EXPECT_FALSE(table.rows.contains("d"));
  EXPECT_EQ(queued, (QStringList{"baptisms/x", "baptisms/gone", "baptisms/d", "baptisms/n"}))
      << "every given record is queued, skipped ones too";
  EXPECT_TRUE(audits.contains("duplicate:a:{\"actNumber\":\"1\"}:{\"actNumber\":\"1\"}"));

  config.refuseInsert = {"bad"};
  queued.clear();
  EXPECT_FALSE(test::awaitError(smartImportBatch(config, env(), std::vector<Rec>{{"m", "p", "8", false, ""},
                                                                                 {"bad", "p", "9", false, ""}}))
                   .isEmpty());
  EXPECT_FALSE(table.rows.contains("m")) << "an unexplained insert failure rolls the batch back";
  EXPECT_TRUE(queued.isEmpty());
}

TEST_F(SmartImportTest, IdsOfOtherParishesOrNotUuidsGetFreshIds) {
  seed({"a", "other-parish", "1", false, "theirs"});
  EXPECT_EQ(run({{"a", "p", "5", false, "ours"}, {"raw:17", "p", "6", false, "raw"}}, true), "i2 u0 e0 d0");
  EXPECT_EQ(table.rows["a"].name, "theirs") << "another parish's record is never overwritten";
  int fresh = 0;
  for (const auto &r : table.rows)
    if (r.id != "a" && !QUuid::fromString(r.id).isNull()) ++fresh;
  EXPECT_EQ(fresh, 2);
  EXPECT_FALSE(table.rows.contains("raw:17"));
}
