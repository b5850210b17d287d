// The REST table access against the local back end: key paging (also while
// another device writes), chunks, the missing-column and duplicate fallbacks
// with their report, deletion marks that never delete, and the one refresh
// after a rejected token.

#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "platform/backend/client_fixture.h"

#include <QSet>
#include <QTimeZone>

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;
using sarvel::test::processEventsUntil;

namespace {

class PostgrestApiTest : public sarvel::test::BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    anna_ = member("anna", "p1");
  }

  std::unique_ptr<SupabasePostgrestApi> api(int timeoutMs = 5000) {
    return std::make_unique<SupabasePostgrestApi>(
        anna_.client.get(),
        [this]() -> QCoro::Task<QString> {
          ++deviceIdReads_;
          co_return QStringLiteral("device-A");
        },
        timeoutMs);
  }

  static std::vector<Json> priests(int count, const QString &parish = "p1", int from = 0) {
    std::vector<Json> rows;
    for (int i = from; i < from + count; ++i)
      rows.push_back(Json{{"id", QStringLiteral("r%1").arg(i, 5, 10, QLatin1Char('0')).toStdString()},
                          {"parish_id", parish.toStdString()}, {"last_name", "Nowak"}, {"is_synced", false},
                          {"_op", "upsert"}});
    return rows;
  }

  static QSet<QString> idsOf(const std::vector<Json> &rows) {
    QSet<QString> out;
    for (const auto &r : rows) out.insert(QString::fromStdString(r["id"].get<std::string>()));
    return out;
  }

  Member anna_;
  int deviceIdReads_ = 0;
};

}  // namespace

TEST_F(PostgrestApiTest, UpsertInChunksAndSelectByPages) {
  auto rest = api();
  const UpsertReport report = await(rest->upsert("priests", priests(501)));
  EXPECT_TRUE(report.complete());
  EXPECT_EQ(deviceIdReads_, 2);
  const auto stored = backend().sql("SELECT count(*) AS n, min(updated_by) AS who, bool_or(is_synced) AS synced FROM public.priests");
  EXPECT_EQ(stored[0]["n"], 501);
  EXPECT_EQ(stored[0]["who"], "device-A");
  // Every row the back end took comes back with the change time it stamped.
  ASSERT_EQ(report.changedAt.size(), 501);
  const auto stamped = backend().sql(
      "SELECT floor(extract(epoch FROM updated_at) * 1000)::bigint AS ms FROM public.priests WHERE id = 'r00007'");
  EXPECT_EQ(report.changedAt.value("r00007").toMSecsSinceEpoch(), stamped[0]["ms"].get<qint64>());

  SelectOptions options;
  options.parishId = "p1";
  EXPECT_EQ(idsOf(await(rest->select("priests", options))).size(), 501);

  // Exactly 500 rows: two requests, the second one empty. A third would fail.
  backend().sql("DELETE FROM public.priests WHERE id = 'r00500'");
  backend().failNth("/rest/v1/priests", 3, 500);
  EXPECT_EQ(await(rest->select("priests", options)).size(), 500u);
  backend().clearFaults();

  // The parish filter, and isParishes suppressing it.
  await(rest->upsert("priests", priests(1, "p1", 900)));
  auto bartek = member("bartek", "p2");
  SupabasePostgrestApi other(bartek.client.get(), []() -> QCoro::Task<QString> { co_return "device-B"; }, 5000);
  await(other.upsert("priests", priests(2, "p2", 800)));
  backend().grantParish(anna_.userId, "p2");
  options.parishId = "p2";
  EXPECT_EQ(await(rest->select("priests", options)).size(), 2u);
  options.isParishes = true;
  EXPECT_EQ(await(rest->select("priests", options)).size(), 503u);
}

TEST_F(PostgrestApiTest, UpdatedAfterFilterAndDeletedRowsComeBack) {
  auto rest = api();
  await(rest->upsert("baptisms", {Json{{"id", "b1"}, {"parish_id", "p1"}}, Json{{"id", "b2"}, {"parish_id", "p1"}}}));
  backend().sql("ALTER TABLE public.baptisms DISABLE TRIGGER set_updated_at");
  backend().sql("UPDATE public.baptisms SET updated_at = '2024-05-12T09:00:00Z' WHERE id = 'b1'");
  backend().sql("UPDATE public.baptisms SET updated_at = '2024-05-12T11:00:00Z' WHERE id = 'b2'");
  backend().sql("ALTER TABLE public.baptisms ENABLE TRIGGER set_updated_at");
  SelectOptions options;
  options.parishId = "p1";
  // 12:00 two hours east of UTC is 10:00 UTC.
  options.updatedAfter = QDateTime(QDate(2024, 5, 12), QTime(12, 0), QTimeZone(7200));
  EXPECT_EQ(idsOf(await(rest->select("baptisms", options))), QSet<QString>{"b2"});
  options.updatedAfter = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
  EXPECT_EQ(await(rest->select("baptisms", options)).size(), 2u);

  await(rest->deleteByIds("baptisms", {"b1"}, {1}));
  options.updatedAfter = QDateTime(QDate(2024, 5, 12), QTime(12, 0), QTimeZone(7200));
  const auto changed = await(rest->select("baptisms", options));
  ASSERT_EQ(idsOf(changed), (QSet<QString>{"b1", "b2"}));
  for (const auto &r : changed)
    if (r["id"] == "b1") {
      EXPECT_EQ(r["is_deleted"], true);
      EXPECT_TRUE(r["deleted_at"].is_null());
      EXPECT_EQ(r["updated_by"], "device-A");
    }
}

TEST_F(PostgrestApiTest, PagingWhileAnotherDeviceWritesSkipsNothing) {
  auto rest = api();
  await(rest->upsert("priests", priests(1200)));
  SelectOptions options;
  options.parishId = "p1";
  // Every page waits 400 ms at the server; between the first and the second
  // page another device rewrites the first 200 rows, moving them to the end.
  backend().delayNext("/rest/v1/priests", 400, 3);
  auto running = rest->select("priests", options);
  processEventsUntil([] { return false; }, 600);
  backend().sql("UPDATE public.priests SET last_name = 'Zmieniony' WHERE id < 'r00200'");
  const auto rows = await(std::move(running));
  EXPECT_EQ(idsOf(rows).size(), 1200);
}

// A later page starts after the last row read, in (updated_at, id) order:
// rows sharing its change time are told apart by their ids, across pages.
TEST_F(PostgrestApiTest, RowsOfOneChangeTimeAcrossPagesComeOnceEach) {
  auto rest = api();
  await(rest->upsert("priests", priests(1100)));
  backend().sql("ALTER TABLE public.priests DISABLE TRIGGER set_updated_at");
  backend().sql("UPDATE public.priests SET updated_at = '2025-03-01T08:00:00.123456Z' WHERE id < 'r00700'");
  backend().sql("UPDATE public.priests SET updated_at = '2025-03-01T09:00:00Z' WHERE id >= 'r00700'");
  backend().sql("ALTER TABLE public.priests ENABLE TRIGGER set_updated_at");
  SelectOptions options;
  options.parishId = "p1";
  const auto rows = await(rest->select("priests", options));
  ASSERT_EQ(rows.size(), 1100u);
  EXPECT_EQ(idsOf(rows).size(), 1100);
  for (size_t i = 1; i < rows.size(); ++i)
    ASSERT_LT(rows[i - 1]["id"].get<std::string>(), rows[i]["id"].get<std::string>()) << "row " << i;
  // With a changed-since instant the pages keep it too.
  options.updatedAfter = QDateTime(QDate(2025, 3, 1), QTime(8, 30), QTimeZone::utc());
  EXPECT_EQ(await(rest->select("priests", options)).size(), 400u);
}

TEST_F(PostgrestApiTest, MissingColumnsAreDroppedAndReported) {
  auto rest = api();
  std::vector<Json> rows = priests(3);
  rows[0]["legacy_note"] = "stare";
  rows[1]["legacy_note"] = nullptr;
  rows[2]["legacy_note"] = nullptr;
  sarvel::test::LogCapture log;
  const UpsertReport report = await(rest->upsert("priests", rows));
  EXPECT_EQ(report.droppedColumns, QStringList{"legacy_note"});
  EXPECT_EQ(report.incompleteRowIds, QStringList{"r00000"});
  EXPECT_TRUE(report.failedRowIds.isEmpty());
  EXPECT_FALSE(report.complete());
  EXPECT_EQ(backend().sql("SELECT id FROM public.priests").size(), 3u);
  EXPECT_TRUE(log.contains(R"("api":"upsert_error")"));
  EXPECT_TRUE(log.contains(R"("code":"PGRST204")"));

  // Five unknown columns use up the five attempts: the chunk is not sent.
  std::vector<Json> many = priests(1, "p1", 50);
  for (int i = 0; i < 5; ++i) many[0][QStringLiteral("x%1").arg(i).toStdString()] = i;
  EXPECT_THROW(await(rest->upsert("priests", many)), PostgrestError);
  EXPECT_TRUE(backend().sql("SELECT id FROM public.priests WHERE id = 'r00050'").empty());
}

TEST_F(PostgrestApiTest, DuplicateConflictFallsBackToSingleRowsAndReportsRefusals) {
  auto rest = api();
  std::vector<Json> rows = priests(2);
  rows.push_back(rows[0]);  // the same key twice in one statement
  rows.push_back(Json{{"id", "foreign"}, {"parish_id", "p2"}, {"last_name", "Obcy"}});
  const UpsertReport report = await(rest->upsert("priests", rows));
  EXPECT_EQ(report.failedRowIds, QStringList{"foreign"});
  EXPECT_EQ(report.undeliveredRowIds(), QStringList{"foreign"});
  EXPECT_EQ(backend().sql("SELECT id FROM public.priests ORDER BY id").size(), 2u);
}

TEST_F(PostgrestApiTest, ParishRowsAreNarrowed) {
  auto rest = api();
  await(rest->upsert("parishes", {Json{{"id", "p9"}, {"name", "Nowa"}, {"city", "Kraków"}, {"pastor_id", "x"},
                                       {"parish_id", "p9"}, {"created_at", "2024-01-01T00:00:00.000Z"}}}));
  const auto rows = backend().sql("SELECT name, city, pastor_id, updated_by, parish_id FROM public.parishes WHERE id = 'p9'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["name"], "Nowa");
  EXPECT_TRUE(rows[0]["city"].is_null());
  EXPECT_TRUE(rows[0]["pastor_id"].is_null());
  EXPECT_TRUE(rows[0]["updated_by"].is_null());
  // The writer of a new parish became its owner through the server.
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT permission_level FROM public.user_parish_permissions "
                                         "WHERE parish_id = 'p9' AND user_id = '%1'").arg(anna_.userId))[0]["permission_level"],
            "owner");
}

TEST_F(PostgrestApiTest, DeleteByIdsMarksRowsAndNeverDeletes) {
  auto rest = api();
  await(rest->upsert("priests", priests(2)));
  await(rest->upsert("baptisms", {Json{{"id", "b1"}, {"parish_id", "p1"}}, Json{{"id", "b2"}, {"parish_id", "p1"}}}));
  await(rest->deleteByIds("priests", {"r00000"}, {1}));
  await(rest->deleteByIds("baptisms", {"b1"}, {1}));
  EXPECT_EQ(backend().sql("SELECT id FROM public.priests WHERE is_deleted").size(), 1u);
  EXPECT_EQ(backend().sql("SELECT id FROM public.baptisms WHERE is_deleted AND deleted_at IS NULL").size(), 1u);

  // The bulk mark fails, then the first row-by-row mark: the call fails and
  // both rows are still there for the next run.
  backend().failNext("/rest/v1/baptisms", 500, Json::object(), 2);
  EXPECT_THROW(await(rest->deleteByIds("baptisms", {"b1", "b2"}, {1, 1})), PostgrestError);
  EXPECT_EQ(backend().sql("SELECT id FROM public.baptisms").size(), 2u);
  // A failed bulk mark alone is recovered row by row.
  backend().failNext("/rest/v1/baptisms", 500);
  await(rest->deleteByIds("baptisms", {"b2"}, {1}));
  EXPECT_EQ(backend().sql("SELECT id FROM public.baptisms WHERE is_deleted").size(), 2u);
  EXPECT_EQ(backend().sql("SELECT id FROM public.baptisms").size(), 2u);

  // Each mark names the revision its deletion was made at: one older than
  // the stored row (a late mark after the undo of its deletion) changes
  // nothing, the others of the same call are taken.
  backend().sql("UPDATE public.priests SET is_deleted = false, revision = 3 WHERE id = 'r00000'");
  await(rest->deleteByIds("priests", {"r00000", "r00001"}, {2, 4}));
  EXPECT_EQ(backend().sql("SELECT id, is_deleted::text AS d, revision FROM public.priests ORDER BY id"),
            (Json{Json{{"id", "r00000"}, {"d", "false"}, {"revision", 3}},
                  Json{{"id", "r00001"}, {"d", "true"}, {"revision", 4}}}));
}

TEST_F(PostgrestApiTest, RejectedTokenRefreshesOnceAndRetries) {
  auto rest = api();
  await(rest->upsert("priests", priests(1)));
  const QString before = anna_.client->auth().currentSession()->refreshToken;
  sarvel::test::LogCapture log;
  SelectOptions options;
  options.parishId = "p1";
  backend().failNext("/rest/v1/priests", 401, Json{{"code", "PGRST301"}, {"message", "JWT expired"}});
  EXPECT_EQ(await(rest->select("priests", options)).size(), 1u);
  EXPECT_TRUE(log.contains(R"({"api":"postgrest_auth_retry","code":"PGRST301","message":"JWT expired"})"));
  EXPECT_NE(anna_.client->auth().currentSession()->refreshToken, before);

  // A second rejection reaches the caller.
  backend().failNext("/rest/v1/priests", 401, Json{{"code", "PGRST301"}, {"message", "JWT expired"}}, 2);
  EXPECT_THROW(await(rest->upsert("priests", priests(1))), PostgrestError);
  backend().clearFaults();

  // An error that is not about the token is passed on without a refresh.
  const QString rotated = anna_.client->auth().currentSession()->refreshToken;
  backend().failNext("/rest/v1/priests", 400, Json{{"code", "22P02"}, {"message", "invalid input syntax"}});
  EXPECT_THROW(await(rest->select("priests", options)), PostgrestError);
  EXPECT_EQ(anna_.client->auth().currentSession()->refreshToken, rotated);

  // A rejected token during deleteByIds goes straight to the refresh.
  backend().failNext("/rest/v1/baptisms", 401, Json{{"code", "PGRST301"}, {"message", "JWT expired"}});
  await(rest->upsert("baptisms", {Json{{"id", "b1"}, {"parish_id", "p1"}}}));
  backend().failNext("/rest/v1/baptisms", 401, Json{{"code", "PGRST301"}, {"message", "JWT expired"}});
  await(rest->deleteByIds("baptisms", {"b1"}, {1}));
  EXPECT_EQ(backend().sql("SELECT id FROM public.baptisms WHERE is_deleted").size(), 1u);
}

TEST_F(PostgrestApiTest, ConfigurationsAreReadWholeAndNeverFail) {
  auto rest = api();
  const UpsertReport report = await(rest->upsert(
      "parish_configurations", {Json{{"id", "p1"}, {"name", "Parafia"}, {"modules_enabled", {{"baptisms", true}}},
                                     {"stripe_secret_key", "sk_live"}, {"short_name", "P"}}}));
  // Nothing was dropped by the server: the secret and the short name never left.
  EXPECT_TRUE(report.droppedColumns.isEmpty());
  const auto stored = backend().sql("SELECT modules_enabled_json::text AS m FROM public.parish_configurations WHERE id = 'p1'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(stored[0]["m"].get<std::string>()).contains("baptisms"));
  SelectOptions options;
  options.parishId = "someone-else";
  EXPECT_EQ(await(rest->select("parish_configurations", options)).size(), 1u);
  backend().failNext("/rest/v1/parish_configurations", 500, Json::object(), 2);
  EXPECT_TRUE(await(rest->select("parish_configurations", options)).empty());
  backend().failNext("/rest/v1/parish_configurations", 401, Json{{"code", "PGRST301"}, {"message", "JWT expired"}}, 2);
  EXPECT_TRUE(await(rest->select("parish_configurations", options)).empty());
}
