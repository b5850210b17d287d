// An intention added on the page reaches the local back end by the
// repository's background write, and its deletion too.

#include "intentions_page_fixture.h"

#include "core/services/security/device_id_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Supplies a fixed device id in place of a real one, so the test can expect an exact value in
// updated_by.
class IntentionsBackendDevice : public DeviceIdService {
 public:
  QCoro::Task<QString> getDeviceId() override { co_return QStringLiteral("device-office"); }
};

// Runs the intentions page against the local back end, with a signed-in user who has been granted
// parish p1.
class IntentionsPageOnTheBackEnd : public IntentionsPageTest {
 protected:
  // The order matters. Faults and old data are cleared first, the parish exists before access to
  // it is granted, and sign-in comes before the remote data source is built. The base SetUp runs
  // last, when remote is already set.
  void SetUp() override {
    auto &backend = LocalBackend::shared();
    backend.clearFaults();
    backend.resetData();
    backend.sql(QStringLiteral("INSERT INTO public.parishes (id, name) VALUES ('p1', 'Parafia p1')"));
    const QString email = QStringLiteral("office@example.org");
    const QString password = QStringLiteral("Haslo-123");
    backend.grantParish(backend.createUser(email, password), QStringLiteral("p1"));
    platform::backend::SupabaseClientOptions options;
    options.requestTimeoutMs = 5000;
    options.autoRefreshToken = false;
    options.realtimeTimeoutMs = 3000;
    client = std::make_shared<platform::backend::SupabaseClient>(backend.url(), backend.anonKey(), options);
    await(client->auth().signInWithPassword(email, password));
    // The API gets a bare pointer and does not own the client; the client member keeps it alive.
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-office"); }, 5000);
    remote = std::make_shared<IntentionRemoteDatasourceImpl>(api, client, std::make_shared<IntentionsBackendDevice>());
    IntentionsPageTest::SetUp();
  }
  // Reads rows straight from the back end, past the page and its local database. The condition is
  // appended as it stands, so text values in it need their own quotes. Deleted rows are not
  // filtered out.
  Json onBackEnd(const QString &where) {
    return LocalBackend::shared().sql(
        QStringLiteral("SELECT id, content, description, ordered_by, time, is_deleted, updated_by FROM public.intentions "
                       "WHERE ") +
        where);
  }
  std::shared_ptr<platform::backend::SupabaseClient> client;
};

TEST_F(IntentionsPageOnTheBackEnd, AnAddedIntentionAndItsDeletionReachTheBackEnd) {
  auto *add = dayView()->findChild<QAbstractButton *>(QStringLiteral("massSlotAdd_08:00"));
  ASSERT_NE(add, nullptr);
  add->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  fill(form, QStringLiteral("Za śp. Zofię"), QStringLiteral("Wnuczka"));
  form->saveButton()->click();
  ASSERT_TRUE(formClosed());
  // The id comes from the local database. With no matching row, value(0) gives an empty text,
  // which the next line catches.
  const QString id = column("SELECT id FROM intentions WHERE ordered_by = 'Wnuczka'").value(0);
  ASSERT_FALSE(id.isEmpty());
  // The write happens in the background, so the row is polled for up to 8 seconds instead of being
  // expected at once.
  ASSERT_TRUE(processEventsUntil([&] { return onBackEnd("id = '" + id + "'").size() == 1; }, 8000));
  const Json row = onBackEnd("id = '" + id + "'").at(0);
  EXPECT_EQ(row.value("ordered_by", std::string()), "Wnuczka");
  EXPECT_EQ(row.value("time", std::string()), "08:00");
  EXPECT_EQ(row.value("updated_by", std::string()), "device-office");
  // Waited for separately, because the row can be visible on the back end before the local copy is
  // marked as synced.
  ASSERT_TRUE(processEventsUntil([&] { return column("SELECT is_synced FROM intentions WHERE id = ?", {id}) == QStringList{"1"}; }));

  // Deleted from its card: the back end keeps the row, marked deleted.
  ASSERT_TRUE(processEventsUntil([&] {
    // Looks up the view and the button anew on each pass, as the card may not have been drawn yet.
    return dayView() && dayView()->findChild<QAbstractButton *>(QStringLiteral("intentionDelete_") + id);
  }));
  dayView()->findChild<QAbstractButton *>(QStringLiteral("intentionDelete_") + id)->click();
  confirm();
  ASSERT_TRUE(processEventsUntil(
      [&] {
        const Json rows = onBackEnd("id = '" + id + "'");
        // The size is checked first, so at(0) is reached only when the row is still there.
        return rows.size() == 1 && rows.at(0).value("is_deleted", false);
      },
      8000));
}

}  // namespace
