// The funeral back-end data source: the rows it hands to the REST layer and
// how it reads what comes back (a recording REST layer), then the real road
// against the local back end: upsert, fetch, deletion marks and bulk deletion.

#include <gtest/gtest.h>

#include "support/real_database.h"
#include "core/error/exceptions.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "funeral_test_data.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Stands in for the REST layer: it keeps what is written, in call order, and answers reads from a
// list set by the test. deleteByIds does nothing, as the data source deletes by upserting marks.
class RecordingApi : public PostgrestApi {
 public:
  std::vector<std::pair<QString, std::vector<Json>>> upserts;
  std::vector<Json> answer;
  std::exception_ptr failSelect;
  UpsertReport report;

  QCoro::Task<std::vector<Json>> select(QString, SelectOptions) override {
    // The throw happens inside a coroutine, so the task keeps the exception and hands it to
    // whoever awaits it, as a failed request would.
    if (failSelect) std::rethrow_exception(failSelect);
    co_return std::vector<Json>(answer);
  }
  QCoro::Task<UpsertReport> upsert(QString table, std::vector<Json> rows, QString) override {
    upserts.emplace_back(table, rows);
    co_return UpsertReport(report);
  }
  QCoro::Task<> deleteByIds(QString, QStringList, QList<qint64>) override { co_return; }
};

Json rowOf(const Funeral &f) { return f.toJson(); }

}  // namespace

TEST(FuneralRemoteRows, UpsertAndDeletionRowsHaveTheirShape) {
  auto api = std::make_shared<RecordingApi>();
  FuneralRemoteDatasourceImpl remote(api, nullptr);
  // The empty parish must go out as null and not as an empty text. The missing burial place goes
  // out twice, as null under burial_place and as an empty text under place_of_burial.
  Funeral f = sampleFuneral(funeralId("a"), "", "1/2024");
  f.burialPlace.reset();
  await(remote.upsertFuneral(f));
  ASSERT_EQ(api->upserts.size(), 1u);
  const Json &row = api->upserts[0].second.at(0);
  EXPECT_EQ(api->upserts[0].first, "funerals");
  EXPECT_TRUE(row["parish_id"].is_null());
  EXPECT_TRUE(row["burial_place"].is_null());
  EXPECT_EQ(row["place_of_burial"], "");
  EXPECT_EQ(row["updated_at"], "2024-09-02T08:00:00.000Z");
  EXPECT_EQ(row["revision"], 0) << "every write names its revision";
  EXPECT_EQ(row.size(), 28u);

  LogCapture logs;
  await(remote.deleteFuneral(funeralId("a"), "p1", 1));
  const Json &mark = api->upserts[1].second.at(0);
  // The mark is a short row of five keys against the 28 of a full entry, so the content of the
  // record is not sent with its deletion.
  EXPECT_EQ(mark.size(), 5u);
  EXPECT_EQ(mark["is_deleted"], true);
  EXPECT_EQ(mark["revision"], 1) << "the mark names the revision of its deletion";
  EXPECT_EQ(mark["parish_id"], "p1");
  // The time of the mark is not known beforehand, so the check is limited to its being written as
  // UTC.
  EXPECT_TRUE(mark["updated_at"].get<std::string>().ends_with("Z"));
  EXPECT_TRUE(logs.contains(QStringLiteral(R"({"remote_delete":"funerals","id":"%1","parishId":"p1"})").arg(funeralId("a"))));

  // Empty batches end before the REST layer: the count stays at the two calls made so far, the
  // upsert and the mark.
  await(remote.addMultipleFunerals({}));
  await(remote.deleteMultipleFunerals({}, {}));
  EXPECT_EQ(api->upserts.size(), 2u);
  await(remote.addMultipleFunerals({f, sampleFuneral(funeralId("b"), "p1", "2/2024")}));
  // Both entries travel as two rows of one call, while the log still gets a line for each entry,
  // checked here for b.
  EXPECT_EQ(api->upserts.back().second.size(), 2u);
  EXPECT_TRUE(logs.contains(QStringLiteral(R"({"remote_batch_upsert":"funerals","id":"%1","parishId":"p1"})").arg(funeralId("b"))));

  // A row the REST layer could not store whole is not a success.
  api->report.incompleteRowIds = {funeralId("a")};
  EXPECT_THROW(await(remote.upsertFuneral(f)), ServerException);
}

TEST(FuneralRemoteRows, FetchSkipsDeletedAndUnreadableRows) {
  auto api = std::make_shared<RecordingApi>();
  FuneralRemoteDatasourceImpl remote(api, nullptr);
  LogCapture logs;
  EXPECT_TRUE(await(remote.fetchFunerals("p1")).empty());
  EXPECT_TRUE(logs.contains("[Funerals][fetch] parishId=p1 START"));
  EXPECT_TRUE(logs.contains("[Funerals][fetch] fetched=0 raw rows"));
  // The expected text stops before the duration, which changes from run to run.
  EXPECT_TRUE(logs.contains("[Funerals][fetch] result=0 skippedDeleted=0 skippedInvalid=0 in "));

  Json deleted = rowOf(sampleFuneral(funeralId("d"), "p1", "1/2024"));
  deleted["is_deleted"] = true;
  Json textDeleted = rowOf(sampleFuneral(funeralId("t"), "p1", "2/2024"));
  // The text "true" is not taken for a deletion by the filter, so the row gets through and
  // fromJson then reads it as deleted. The result can therefore contain an entry with isDeleted
  // set.
  textDeleted["is_deleted"] = "true";
  Json numberName = rowOf(sampleFuneral(funeralId("n"), "p1", "3/2024"));
  numberName["deceased_last_name"] = 7;
  Json mapped = rowOf(sampleFuneral(funeralId("m"), "p1", "4/2024"));
  mapped.erase("funeral_act_number");
  mapped["document_number"] = "4/2024";  // the back end's own name of the number
  // Of five rows, one is marked deleted with a boolean, and two are unreadable: the numeric name,
  // which fromJson refuses, and the array, which is no object. That leaves 2 results, 1 skipped as
  // deleted and 2 as invalid; a bad row does not stop the others.
  api->answer = {deleted, textDeleted, numberName, Json::array(), mapped};
  const auto fetched = await(remote.fetchFunerals("p1"));
  ASSERT_EQ(fetched.size(), 2u);
  EXPECT_EQ(fetched[0].id, funeralId("t"));
  EXPECT_TRUE(fetched[0].isDeleted);
  EXPECT_EQ(fetched[1].funeralActNumber, "4/2024");
  EXPECT_TRUE(logs.contains("[Funerals][fetch] result=2 skippedDeleted=1 skippedInvalid=2 in "));

  api->failSelect = std::make_exception_ptr(AppError("timeout"));
  try {
    await(remote.fetchFunerals("p1"));
    // Without this line the test would pass if the failure were swallowed, because the check of
    // the message sits in the catch block.
    ADD_FAILURE() << "no error";
  } catch (const ServerException &e) {
    EXPECT_EQ(e.message(), "Błąd pobierania pogrzebów do zsynchronizowania: timeout");
  }
  EXPECT_TRUE(logs.contains("[Funerals][fetch] ERROR: timeout after "));
}

namespace {

class FuneralBackendTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    auto anna = member("anna", "p1");
    userId_ = anna.userId;
    // The client is shared between the fixture and the data source, while the REST layer gets a
    // bare pointer. client_ is declared before api_ and so destroyed after it, which keeps that
    // pointer valid.
    client_ = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    api_ = std::make_shared<SupabasePostgrestApi>(
        client_.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-A"); }, 5000);
    remote_ = std::make_unique<FuneralRemoteDatasourceImpl>(api_, client_);
  }
  QString userId_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  std::shared_ptr<SupabasePostgrestApi> api_;
  std::unique_ptr<FuneralRemoteDatasourceImpl> remote_;
};

}  // namespace

TEST_F(FuneralBackendTest, UpsertedEntriesComeBackUnderTheRegisterNames) {
  Funeral f = sampleFuneral(funeralId("a"), "p1", "1/2024");
  await(remote_->upsertFuneral(f));
  await(remote_->addMultipleFunerals({sampleFuneral(funeralId("b"), "p1", "2/2024")}));
  // Reads the table itself, past the data source, to see the back end's own column names. A fetch
  // alone could not tell a correct mapping from one that is wrong in both directions.
  const auto stored = backend().sql("SELECT document_number, minister, place_of_burial, deceased_name, updated_by "
                                    "FROM public.funerals WHERE id = '" + funeralId("a") + "'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["document_number"], "1/2024");
  EXPECT_EQ(stored[0]["deceased_name"], "Stanisław Wójcik");
  // The author comes from the callback given to the REST layer in SetUp, not from the entry.
  EXPECT_EQ(stored[0]["updated_by"], "device-A");

  const auto fetched = await(remote_->fetchFunerals("p1"));
  ASSERT_EQ(fetched.size(), 2u);
  // The order of the fetched rows is not relied on, so the entry is picked by its id.
  const Funeral &back = fetched[0].id == f.id ? fetched[0] : fetched[1];
  EXPECT_EQ(back.funeralActNumber, "1/2024");
  EXPECT_EQ(back.burialPlace, f.burialPlace);
  EXPECT_EQ(back.priestPerforming, f.priestPerforming);
  EXPECT_EQ(back.funeralDate, f.funeralDate);
  // Dates that come from the back end stay UTC, whereas the local store gives them back as local
  // time.
  EXPECT_EQ(back.funeralDate.timeSpec(), Qt::UTC);
  EXPECT_EQ(back.rosaryDateTime, f.rosaryDateTime);
  EXPECT_EQ(back.cemeteryPlot, f.cemeteryPlot);
  // A missing value would read as true, so false shows that the flag really made the journey.
  EXPECT_FALSE(back.isPublishedOnWeb);
  EXPECT_TRUE(await(remote_->fetchFunerals("p2")).empty());
}

TEST_F(FuneralBackendTest, DeletionsMarkRowsAndTheFetchLeavesThemOut) {
  for (const char *name : {"a", "b", "c"})
    await(remote_->upsertFuneral(sampleFuneral(funeralId(name), "p1", QString(name) + "/2024")));
  await(remote_->deleteFuneral(funeralId("a"), "p1", 1));
  // The second list gives the revision for each id, in the same order. Both deletions use 1, one
  // above the revision 0 with which an upsert writes the row.
  await(remote_->deleteMultipleFunerals({funeralId("b")}, {1}));
  const auto rows = backend().sql("SELECT id, is_deleted FROM public.funerals ORDER BY id");
  ASSERT_EQ(rows.size(), 3u);  // marked, never removed
  int deleted = 0;
  for (const auto &r : rows) deleted += r["is_deleted"].get<bool>() ? 1 : 0;
  EXPECT_EQ(deleted, 2);
  const auto live = await(remote_->fetchFunerals("p1"));
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].id, funeralId("c"));
}

TEST_F(FuneralBackendTest, TheStreamFollowsTheParishAndLeavesDeletedRowsOut) {
  backend().grantParish(userId_, "p2");  // may read both: the filter alone keeps p2 out
  await(remote_->upsertFuneral(sampleFuneral(funeralId("a"), "p1", "1/2024")));
  await(remote_->upsertFuneral(sampleFuneral(funeralId("other"), "p2", "1/2024")));
  std::vector<std::vector<Funeral>> lists;
  std::vector<std::exception_ptr> errors;
  auto subscription = remote_->watchFunerals("p1").listen(
      [&](const std::vector<Funeral> &list) { lists.push_back(list); },
      [&](std::exception_ptr e) { errors.push_back(e); });
  // The first list arrives without any further change, and it holds what was already stored for
  // p1.
  ASSERT_TRUE(processEventsUntil([&] { return !lists.empty(); }));
  ASSERT_EQ(lists.back().size(), 1u);
  EXPECT_EQ(lists.back()[0].funeralActNumber, "1/2024");

  await(remote_->upsertFuneral(sampleFuneral(funeralId("b"), "p1", "2/2024")));
  // The wait is for the size and not for a number of lists, so it does not matter how many lists
  // arrive in between.
  ASSERT_TRUE(processEventsUntil([&] { return lists.back().size() == 2u; }));
  await(remote_->deleteFuneral(funeralId("a"), "p1", 1));
  ASSERT_TRUE(processEventsUntil([&] { return lists.back().size() == 1u; }));
  EXPECT_EQ(lists.back()[0].id, funeralId("b"));
  EXPECT_TRUE(errors.empty());
  // Both callbacks hold references to local vectors, so the subscription has to end before these
  // go out of scope.
  subscription.cancel();
}

TEST_F(FuneralBackendTest, AWatchFillsTheLocalTableFromTheBackEnd) {
  // Created before the repository and kept to the end of the test, so that the whole watch runs
  // with the test environment switched off.
  ScopedTestEnvironmentOverride outside(false);
  await(remote_->upsertFuneral(sampleFuneral(funeralId("old"), "p1", "1/2024")));
  RealDatabase real;
  auto local = std::make_shared<FuneralLocalDatasourceImpl>(real.db);
  // The repository takes over the data source and remote_ is null from here on. The later write
  // therefore goes through api_, which the fixture still holds.
  FuneralRepositoryImpl repository(local, std::shared_ptr<FuneralRemoteDatasource>(remote_.release()));
  std::vector<Result<std::vector<Funeral>>> seen;
  auto watching = repository.watchFunerals("p1").listen([&](const auto &r) { seen.push_back(r); });
  // The local table starts empty, so an empty list may come first. Waiting for one entry means
  // waiting until the back end's row has passed through the local store.
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty() && seen.back().value().size() == 1u; }, 10000));

  // A write of another device arrives through the realtime stream.
  await(api_->upsert("funerals", {FuneralRemoteDatasourceImpl::upsertRow(sampleFuneral(funeralId("new"), "p1", "2/2024"))}));
  ASSERT_TRUE(processEventsUntil([&] { return seen.back().isSuccess() && seen.back().value().size() == 2u; }, 10000));
  const auto stored = await(local->getFuneralById(funeralId("new")));
  ASSERT_TRUE(stored);
  // The row is stored as synchronised and nothing is queued. Otherwise each change received would
  // be sent back and could travel round again.
  EXPECT_TRUE(stored->isSynced);
  EXPECT_EQ(stored->funeralActNumber, "2/2024");
  EXPECT_EQ(real.count("sync_outbox"), 0);  // nothing is sent back
  watching.cancel();
  // The realtime subscription is closed by a static call, so it is not tied to this repository
  // object. It is ended here, while the client it uses still exists.
  FuneralRepositoryImpl::closeRealtimeSubscription();
}
