// A signed-in office against a back end whose access tokens live a few
// seconds: the session is renewed before its token runs out, a request
// refused for an expired token renews it and goes through, and only a
// renewal the server refuses ends the session.

#include "auth_fixture.h"

#include <QDateTime>

#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "platform/backend/backend_error.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

constexpr int kTokenLifetimeSeconds = 4;

}  // namespace

class SessionExpiryTest : public AuthTest {
 protected:
  static void SetUpTestSuite() {
    server = LocalBackend::startOwn({QStringLiteral("--jwt-expiry-seconds"), QString::number(kTokenLifetimeSeconds)})
                 .release();
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  // As the application's own client: the token renewed by its timer.
  void SetUp() override {
    data::local::setDocumentsFolderOverride(docs.path());
    UserScopeController::instance().updateUserId(std::nullopt);
    client = clientOf(true);
    setSupabaseClient(client);
  }
  std::shared_ptr<platform::backend::SupabaseClient> clientOf(bool autoRefresh) {
    platform::backend::SupabaseClientOptions options;
    options.storageKey = autoRefresh ? sessionStorageKey() : QString();
    options.autoRefreshToken = autoRefresh;
    return std::make_shared<platform::backend::SupabaseClient>(server->url(), server->anonKey(), options);
  }
  // Real time, as the server signs its tokens by it.
  bool waitUntilPast(qint64 epochSeconds) {
    return settleUntil([&] { return QDateTime::currentSecsSinceEpoch() > epochSeconds; },
                       int(epochSeconds - QDateTime::currentSecsSinceEpoch() + 3) * 1000);
  }
  static inline LocalBackend *server = nullptr;
};

TEST_F(SessionExpiryTest, TheSessionOutlivesItsTokensAndEndsOnlyWhenTheRenewalIsRefused) {
  const QString email = uniqueEmail("wygasanie");
  const QString userId = server->createUser(email, QStringLiteral("haslo-123"));
  makeContainer();
  startNotifier();
  await(notifier().signIn(email, QStringLiteral("haslo-123")));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  int renewals = 0;
  QObject::connect(&client->auth(), &platform::backend::AuthClient::authStateChanged, &client->auth(),
                   [&renewals](const platform::backend::AuthState &s) {
                     if (s.event == platform::backend::AuthChangeEvent::TokenRefreshed) ++renewals;
                   });
  const QString firstToken = client->auth().currentSession()->accessToken;
  const qint64 firstExpiry = client->auth().currentSession()->expiresAt;

  // A second client of the same user that renews nothing by itself, as after
  // a sleep past the expiry: its request is refused, renews and goes through.
  auto idle = clientOf(false);
  await(idle->auth().signInWithPassword(email, QStringLiteral("haslo-123")));
  const QString idleToken = idle->auth().currentSession()->accessToken;

  ASSERT_TRUE(waitUntilPast(firstExpiry + 1));
  EXPECT_TRUE(user().has_value()) << "still signed in past the first token's end";
  EXPECT_GE(renewals, 1);
  EXPECT_NE(client->auth().currentSession()->accessToken, firstToken);
  EXPECT_NO_THROW(await(client->rest().from(QStringLiteral("families")).select(QStringLiteral("id")).execute()))
      << "the renewed token is the one sent";

  try {
    await(idle->rest().from(QStringLiteral("families")).select(QStringLiteral("id")).execute());
    ADD_FAILURE() << "an expired token was taken";
  } catch (const platform::backend::PostgrestError &e) {
    EXPECT_EQ(e.status(), 401);
  }
  SupabasePostgrestApi api(idle.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-1"); });
  EXPECT_NO_THROW(await(api.select(QStringLiteral("families"))));
  ASSERT_TRUE(idle->auth().currentSession().has_value());
  EXPECT_NE(idle->auth().currentSession()->accessToken, idleToken) << "renewed on the refusal";

  // The server ends the sessions (signed out elsewhere): the next renewal is
  // refused, and that alone signs the office out.
  ASSERT_TRUE(user().has_value());
  const qint64 expiry = client->auth().currentSession()->expiresAt;
  server->sql(QStringLiteral("DELETE FROM auth.sessions WHERE user_id = '%1'").arg(userId));
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }, int(expiry - QDateTime::currentSecsSinceEpoch() + 3) * 1000));
  EXPECT_FALSE(client->auth().currentSession().has_value());
}
