/*
 * Runs sign-in and the second factor against the local back end while the keychain fails, and then
 * the back end's own factor record with no failure set up. The first test gives the client a
 * session storage over a failing keychain and follows the session from sign-in to sign-out. The
 * second makes the keychain unreadable, so the flag has to come from the back end, and stays
 * unknown while that fails too. The third takes a factor through enrolment, verification and
 * removal. The client or keychain a test replaces must be in place before makeContainer() and
 * startNotifier().
 */
#include "auth_fixture.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/product_info.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "platform/system/time_source.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
class KeychainFailureTest : public AuthTest {
 protected:
  // The first test's toast hook writes to a list local to that test, so the hooks are reset before
  // the base teardown can raise another toast.
  void TearDown() override {
    resetShellHooks();
    AuthTest::TearDown();
  }
  TwoFactorState flag() { return container->read(is2FAEnabledProvider); }
  // A verified factor of the user in the auth service.
  void recordBackendFactor(const QString &userId) {
    // Written straight to the table as already verified, which spares the test an enrolment and a
    // code.
    backend().sql(QString("insert into auth.mfa_factors (user_id, friendly_name, status, secret) "
                          "values ('%1', 'Sarvel', 'verified', 'x')").arg(userId));
  }
};
}  // namespace

TEST_F(KeychainFailureTest, WithoutAKeychainTheSessionIsKeptForThisRunOnly) {
  const QString email = uniqueEmail("bez-pęku");
  backend().createUser(email, "haslo-123");
  auto noKeychain = std::make_shared<platform::storage::FailingSecureStorage>();
  auto sessions = std::make_shared<KeychainSessionStorage>(noKeychain);
  platform::backend::SupabaseClientOptions options;
  options.autoRefreshToken = false;
  options.sessionStorage = sessions;
  options.storageKey = sessionStorageKey();
  // The client takes its session storage at construction, so the fixture's client is replaced by a
  // new one, registered before the notifier starts.
  client = std::make_shared<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
  setSupabaseClient(client);
  QStringList toasts;
  shellHooks().showToast = [&](ToastKind, const QString &text, int) { toasts << text; };
  makeContainer();
  startNotifier();

  await(notifier().signIn(email, "haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  EXPECT_FALSE(state().hasError());
  EXPECT_TRUE(client->auth().currentSession());
  EXPECT_TRUE(sessions->keptForThisRunOnly());
  // The two checks belong together: the keychain's backing store stays empty, yet the same key can
  // still be read through the session storage.
  EXPECT_TRUE(noKeychain->backing().entries().isEmpty()) << "nothing written";
  EXPECT_TRUE(await(sessions->read(sessionStorageKey())).has_value()) << "this run still reads it";

  await(client->auth().refreshSession());  // a second write of the session
  // Comparing the whole list catches both a missing notice and a repeated one.
  EXPECT_EQ(toasts, QStringList{QString::fromUtf8(KeychainSessionStorage::kRunOnlyNotice)}) << "told once";

  await(notifier().signOut());
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
  EXPECT_FALSE(sessions->keptForThisRunOnly());
}

TEST_F(KeychainFailureTest, AnUnreadableSecondFactorFlagNeverCountsAsOff) {
  const QString onEmail = uniqueEmail("z-2fa");
  const QString offEmail = uniqueEmail("bez-2fa");
  const QString onId = backend().createUser(onEmail, "haslo-123");
  backend().createUser(offEmail, "haslo-123");
  recordBackendFactor(onId);
  // Set before the container is made, so both sign-ins below meet the same unreadable keychain.
  keychainInUse = std::make_shared<platform::storage::FailingSecureStorage>(true, false);
  // The check is asked again after this notifier's own wait (5 s in the application).
  const auto quickRetry = [] { return std::make_shared<AuthNotifier>(AuthNotifierOptions{.twoFactorRetryMs = 300}); };
  makeContainer({authNotifierProvider.overrideWith(quickRetry)});
  startNotifier();

  await(notifier().signIn(onEmail, "haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return flag() != TwoFactorState::unknown; }));
  EXPECT_EQ(flag(), TwoFactorState::on) << "the back end's record holds the session";
  await(notifier().signOut());
  ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));

  // Neither the keychain nor the back end answers: locked, then asked again.
  LogCapture log;
  // One request fails with 503, so the first check has no answer from either side and the flag
  // stays unknown. The repeated check reaches the back end, finds no factor and settles on off.
  backend().failNext("/auth/v1/user", 503);
  await(notifier().signIn(offEmail, "haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return log.contains("Second-factor state unknown, checking again"); }));
  EXPECT_EQ(flag(), TwoFactorState::unknown);
  ASSERT_TRUE(settleUntil([&] { return flag() != TwoFactorState::unknown; }, 12000));
  EXPECT_EQ(flag(), TwoFactorState::off) << "the back end has no second factor for this user";
}

TEST_F(KeychainFailureTest, AFactorEnrolledAndVerifiedOnTheBackEndCountsThereUntilRemoved) {
  const QString email = uniqueEmail("zapis-2fa");
  const QString id = backend().createUser(email, "Haslo-123");
  makeContainer();
  startNotifier();
  await(notifier().signIn(email, "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));

  const auto enrolled = await(enrollBackendFactor(client));
  EXPECT_EQ(enrolled.secret.size(), 32);
  EXPECT_FALSE(await(readBackendTwoFactorFlag(client, id))) << "not verified yet";
  // An abandoned set-up leaves nothing behind: the next one replaces it.
  const auto again = await(enrollBackendFactor(client));
  EXPECT_EQ(backend().sql("select count(*)::int as n from auth.mfa_factors")[0]["n"], 1);
  // The code comes from the second enrolment's secret, because that enrolment replaced the first.
  const QString code = TwoFactorAuthService::generateTOTP(again.secret, platform::system::nowUtc().toMSecsSinceEpoch());
  // Makes sure the wrong code really is wrong: if the right one happens to be 000000, 111111 is
  // used.
  const QString wrong = code == "000000" ? "111111" : "000000";
  EXPECT_FALSE(await(verifyBackendFactor(client, again.factorId, wrong)));
  // The refused code leaves the session at the password level, aal1; only the accepted one below
  // raises it to aal2.
  EXPECT_EQ(client->auth().currentAal(), "aal1");
  EXPECT_TRUE(await(verifyBackendFactor(client, again.factorId, code)));
  EXPECT_EQ(client->auth().currentAal(), "aal2");
  EXPECT_TRUE(await(readBackendTwoFactorFlag(client, id)));
  await(storeBackendRecoveryCodes(client, {"ABCD1234", "EFGH5678"}));
  EXPECT_EQ(backend().sql("select count(*)::int as n from sarvel_private.mfa_recovery_codes")[0]["n"], 2);

  // Removal is checked through the same flag that enrolment turned on, so the record must follow
  // the factor both ways.
  await(unenrollBackendFactors(client));
  EXPECT_FALSE(await(readBackendTwoFactorFlag(client, id)));
}
