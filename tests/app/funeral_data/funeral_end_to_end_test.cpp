// Two devices of one user on the local back end: an entry added on one
// reaches the back end and the other device, an edit follows, and the
// priest's title, which the REST layer never sends up, survives the back
// end's copy coming back to the device that wrote it.

#include <gtest/gtest.h>

#include "support/real_database.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/test_environment.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "funeral_test_data.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct FuneralDevice {
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::shared_ptr<SupabasePostgrestApi> api;
  RealDatabase real;
  std::shared_ptr<FuneralLocalDatasourceImpl> local;
  std::shared_ptr<FuneralRepositoryImpl> repository;

  FuneralDevice(std::unique_ptr<platform::backend::SupabaseClient> signedIn, const QString &deviceId)
      : client(std::move(signedIn)) {
    api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [deviceId]() -> QCoro::Task<QString> { co_return QString(deviceId); }, 5000);
    // Opened now, in this device's own folder (the next device moves the override).
    real.count("funerals");
    local = std::make_shared<FuneralLocalDatasourceImpl>(real.db);
    repository = std::make_shared<FuneralRepositoryImpl>(local, std::make_shared<FuneralRemoteDatasourceImpl>(api, client));
  }
  std::optional<Funeral> stored(const QString &id) { return await(local->getFuneralById(id)); }
};

class FuneralTwoDevicesTest : public BackendClientTest {
 protected:
  void TearDown() override {
    FuneralRepositoryImpl::closeRealtimeSubscription();
    BackendClientTest::TearDown();
  }
};

}  // namespace

TEST_F(FuneralTwoDevicesTest, AnEntryAndItsEditReachTheOtherDeviceAndTheTitleStays) {
  ScopedTestEnvironmentOverride outside(false);
  makeParish("p1");
  auto anna = member("anna", "p1");
  auto second = newClient();
  await(second->auth().signInWithPassword(anna.email, kPassword));
  FuneralDevice a(std::move(anna.client), "device-A");
  FuneralDevice b(std::move(second), "device-B");

  Funeral f = sampleFuneral(funeralId("e2e"), "p1", "7/2024");
  ASSERT_TRUE(await(a.repository->addFuneral(f)).isSuccess());
  ASSERT_TRUE(a.stored(f.id)->isSynced) << "the back end took it";
  const auto rows = backend().sql("SELECT document_number, minister, updated_by FROM public.funerals WHERE id = '" +
                                  f.id + "'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["document_number"], "7/2024");
  EXPECT_EQ(rows[0]["updated_by"], "device-A");

  // The other device's watch fills its table from the back end.
  auto watchB = b.repository->watchFunerals("p1").listen([](const auto &) {});
  ASSERT_TRUE(processEventsUntil([&] { return b.stored(f.id).has_value(); }, 10000));
  const Funeral there = *b.stored(f.id);
  EXPECT_EQ(there.funeralActNumber, "7/2024");
  EXPECT_EQ(there.priestPerforming, f.priestPerforming);
  EXPECT_EQ(there.burialPlace, f.burialPlace);
  EXPECT_EQ(there.notes, f.notes);
  EXPECT_TRUE(there.isSynced);
  EXPECT_EQ(b.real.count("sync_outbox"), 0)
      << "nothing is sent back: " << b.real.column("SELECT table_name || ' ' || payload_json FROM sync_outbox").join(" | ").toStdString();

  // An edit on the first device reaches the second through its realtime stream.
  Funeral edited = f;
  edited.notes = QStringLiteral("Pochowany obok żony");
  ASSERT_TRUE(await(a.repository->updateFuneral(edited)).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return b.stored(f.id)->notes == edited.notes; }, 10000));
  watchB.cancel();

  // The back end's copy comes back to the writer: its title is kept.
  LogCapture logs;
  auto watchA = a.repository->watchFunerals("p1").listen([](const auto &) {});
  ASSERT_TRUE(processEventsUntil([&] { return logs.contains("[Funerals] Initial REST fetch ok: 1 funerals"); }, 10000));
  EXPECT_EQ(a.stored(f.id)->priestTitle, "ks.");
  watchA.cancel();
}

// The edit form's patch as the back end's apply_patch takes it: the table's
// own column names, so the server applies it instead of refusing it.
TEST_F(FuneralTwoDevicesTest, TheEditFormsPatchIsAppliedByTheBackEnd) {
  ScopedTestEnvironmentOverride outside(false);
  makeParish("p1");
  auto anna = member("anna", "p1");
  FuneralDevice a(std::move(anna.client), "device-A");
  Funeral f = sampleFuneral(funeralId("patch"), "p1", "8/2024");
  ASSERT_TRUE(await(a.repository->addFuneral(f)).isSuccess());

  Funeral edited = f;
  edited.deceasedLastName = QStringLiteral("Adamczykowa");
  edited.cemeteryPlot = std::nullopt;
  edited.funeralDate = QDateTime(QDate(2024, 3, 18), QTime(11, 0), Qt::LocalTime);
  const Json body{{"table", "funerals"}, {"recordId", f.id.toStdString()},
                  {"patch", FuneralFormDialog::patchOf(edited)}};
  const auto answer = await(a.client->functions().invoke(QStringLiteral("applyPatch"), body));
  EXPECT_EQ(answer.data.value("ok", false), true);
  const auto rows = backend().sql("SELECT deceased_last_name, deceased_name, cemetery_plot, parish_id, is_deleted, "
                                  "funeral_date = '" +
                                  toIso8601Text(edited.funeralDate.toUTC()) + "'::timestamptz AS same_day "
                                  "FROM public.funerals WHERE id = '" + f.id + "'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["deceased_last_name"], "Adamczykowa");
  EXPECT_EQ(rows[0]["deceased_name"], "Stanisław Adamczykowa") << "the columns the push fills too";
  EXPECT_TRUE(rows[0]["cemetery_plot"].is_null());
  EXPECT_EQ(rows[0]["parish_id"], "p1");
  EXPECT_EQ(rows[0]["is_deleted"], false);
  EXPECT_EQ(rows[0]["same_day"], true);
}
