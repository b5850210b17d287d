// A schedule row added, edited, switched off and deleted on one device
// reaches the back end and a second device through the synchronisation.

#include "app/data_sync/sync_fixture.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Two devices, each with its own local database, signed in to the same account on one back end.
// Nothing passes between them directly: a change made on the first has to go up with its sync and
// come down with the sync of the second.
class ScheduleSyncTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  QString email;
  std::unique_ptr<SyncDevice> a, b;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
    auto anna = member("anna", "p1");
    email = anna.email;
    a = device("devA", std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client)));
    std::shared_ptr<platform::backend::SupabaseClient> second(newClient());
    // The first device takes over the client that came with the member; the second needs a session
    // of its own, so it signs in with the same account.
    await(second->auth().signInWithPassword(email, kPassword));
    b = device("devB", second);
  }
  void TearDown() override {
    // The devices hold clients that talk to the back end of the base fixture, so they go before it
    // is torn down.
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  // The api gets only a bare pointer to the client, which therefore has to outlive it; the shared
  // pointer is handed to the device along with the api.
  std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  static bool sync(SyncDevice &d) {
    auto engine = d.engineRef();
    return await(engine->synchronizeAll(true), 60000).success;
  }
  // Gives the row as one text, or "none" when the back end has no such row, so a missing row shows
  // up as a plain mismatch. The flags read true and false here, but 1 and 0 in local().
  QString remote(const QString &id) {
    const Json rows = backend().sql(
        QStringLiteral("SELECT time || '|' || days_of_week || '|' || is_enabled || '|' || is_deleted AS v "
                       "FROM public.mass_schedules WHERE id = '%1'")
            .arg(id));
    return rows.empty() ? QStringLiteral("none") : QString::fromStdString(rows[0]["v"].get<std::string>());
  }
  static QString local(SyncDevice &d, const QString &id) {
    return d.text("SELECT time || '|' || days_of_week || '|' || is_enabled || '|' || is_deleted FROM mass_schedules "
                  "WHERE id = ?",
                  {id});
  }
};

TEST_F(ScheduleSyncTest, EveryWriteReachesTheBackEndAndTheOtherDevice) {
  ASSERT_TRUE(sync(*a));
  ASSERT_TRUE(sync(*b));
  // The store writes to the first device's database alone; until the next sync the back end knows
  // nothing of it.
  MassScheduleStore store(a->db);
  MassScheduleFields fields;
  fields.parishId = "p1";
  fields.time = "07:00";
  fields.weekdays = {0, 2};
  fields.validFrom = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime);
  const QString id = await(store.insert(fields));
  ASSERT_TRUE(sync(*a));
  EXPECT_EQ(remote(id), "07:00|[0,2]|true|false");
  ASSERT_TRUE(sync(*b));
  EXPECT_EQ(local(*b, id), "07:00|[0,2]|1|0");

  fields.time = "18:30";
  await(store.update(id, fields));
  // Two writes are made before one sync, and both the new time and the switched-off flag have to
  // arrive.
  await(store.setEnabled(id, false));
  ASSERT_TRUE(sync(*a));
  EXPECT_EQ(remote(id), "18:30|[0,2]|false|false");
  ASSERT_TRUE(sync(*b));
  EXPECT_EQ(local(*b, id), "18:30|[0,2]|0|0");

  await(store.remove(id));
  ASSERT_TRUE(sync(*a));
  // Deleting only sets the flag: the back end keeps the row with its last time and weekdays.
  EXPECT_EQ(remote(id), "18:30|[0,2]|false|true");
  ASSERT_TRUE(sync(*b));
  // The other device drops the row or keeps it marked; it is live nowhere.
  EXPECT_EQ(b->text("SELECT COUNT(*) FROM mass_schedules WHERE id = ? AND is_deleted = 0", {id}), "0");
}

}  // namespace
