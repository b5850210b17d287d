#include "toolkit_test_util.h"

#include <gtest/gtest.h>

#include <QMap>

#include "core/data/mixins/audit_log_writer.h"
#include "core/data/mixins/parish_mirror.h"

using namespace sarvel;

namespace {
struct Tx {
  std::vector<AuditLogRow> audit;
  QMap<QString, ParishMirrorRow> parishes;
  QMap<QString, ParishConfigurationSource> configs;
  bool failInsert = false;
};

AuditLogWriter<Tx> writer(AuditLogWriter<Tx>::SessionReader session) {
  return AuditLogWriter<Tx>(
      "baptisms",
      [](Tx &tx, AuditLogRow row) -> QCoro::Task<> {
        if (tx.failInsert) throw AppError("disk I/O error");
        tx.audit.push_back(row);
        co_return;
      },
      std::move(session));
}

ParishMirror<Tx> mirror() {
  ParishMirror<Tx> m;
  m.parishExists = [](Tx &tx, QString id) -> QCoro::Task<bool> { co_return tx.parishes.contains(id); };
  m.findConfiguration = [](Tx &tx, QString id) -> QCoro::Task<std::optional<ParishConfigurationSource>> {
    if (!tx.configs.contains(id)) co_return std::nullopt;
    co_return tx.configs[id];
  };
  m.insertParish = [](Tx &tx, ParishMirrorRow row) -> QCoro::Task<> {
    tx.parishes.insert(row.id, row);
    co_return;
  };
  return m;
}
}  // namespace

TEST(AuditLogWriter, WhoWroteItBySession) {
  test::VirtualTime time;
  Tx tx;
  test::await(writer([] { return std::optional<AuditSessionUser>({"u-1", QString("ks@parafia.pl")}); })
                  .logAudit(tx, "create", "p", "r1", std::nullopt, QString("{\"actNumber\":\"1\"}")));
  test::await(writer([] { return std::optional<AuditSessionUser>(); }).logAudit(tx, "update", "p", "r2"));
  test::await(writer([]() -> std::optional<AuditSessionUser> { throw ClientNotInitialized(); }).logAudit(tx, "delete", "p", "r3"));
  ASSERT_EQ(tx.audit.size(), 3u);
  EXPECT_EQ(tx.audit[0].userId, "u-1");
  EXPECT_EQ(tx.audit[0].userEmail, "ks@parafia.pl");
  EXPECT_EQ(tx.audit[0].affectedTable, "baptisms");
  EXPECT_EQ(tx.audit[0].newValues, "{\"actNumber\":\"1\"}");
  EXPECT_EQ(tx.audit[0].oldValues, std::nullopt);
  EXPECT_EQ(tx.audit[0].createdAt, time.source().now());
  EXPECT_FALSE(QUuid::fromString(tx.audit[0].id).isNull());
  EXPECT_EQ(tx.audit[1].userId, "unknown");
  EXPECT_EQ(tx.audit[1].userEmail, std::nullopt);
  EXPECT_EQ(tx.audit[2].userId, "local-user");
  tx.failInsert = true;
  EXPECT_TRUE(test::awaitError(writer({}).logAudit(tx, "create", "p", "r4")).isEmpty()) << "never fails";
}

TEST(ParishMirror, CopiesTheConfigurationOrWritesAPlaceholderOnce) {
  test::LogCapture logs;
  Tx tx;
  tx.configs["p1"] = {"Parafia św. Anny", QString(""), QString("00-001"), QString("123"), std::nullopt, std::nullopt};
  const auto m = mirror();
  test::await(m.ensureParishExists(tx, "p1"));
  EXPECT_EQ(tx.parishes["p1"].name, QString::fromUtf8("Parafia św. Anny"));
  EXPECT_EQ(tx.parishes["p1"].city, "-") << "an empty city is written as -";
  EXPECT_EQ(tx.parishes["p1"].postalCode, "00-001");
  EXPECT_EQ(tx.parishes["p1"].phoneNumber, "123");
  EXPECT_TRUE(logs.contains("{\"local_mirror\":\"parishes\",\"id\":\"p1\"}"));

  test::await(m.ensureParishExists(tx, "unknown"));
  EXPECT_EQ(tx.parishes["unknown"].name, "Parafia");
  EXPECT_EQ(tx.parishes["unknown"].city, "-");
  EXPECT_EQ(tx.parishes["unknown"].postalCode, "-");
  EXPECT_TRUE(logs.contains("{\"local_mirror_fallback\":\"parishes\",\"id\":\"unknown\"}"));

  logs.clear();
  tx.configs["p1"].name = "Zmieniona";
  test::await(m.ensureParishExists(tx, "p1"));
  EXPECT_EQ(tx.parishes["p1"].name, QString::fromUtf8("Parafia św. Anny")) << "a second call changes nothing";
  EXPECT_TRUE(logs.lines().isEmpty());
}
