/*
 * Takes a second factor through its life on the set-up, verification and settings pages: enrolled,
 * asked for at a new sign-in, given up for a backup code, turned off. Each test calls start()
 * before signing in, because the sign-in goes through the container's notifier. It then drives the
 * page's widgets and compares what the page shows with the back end's tables, the keychain, the
 * providers and the rows the session may read. A code is accepted once, so a test that needs a
 * second one takes it from the next 30 s step.
 */
#include "app/auth_pages/auth_pages_fixture.h"
#include "auth_fixture.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/auth/presentation/widgets/toggle_switch.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "features/security/presentation/pages/security_settings_page.h"
#include "features/security/presentation/pages/setup_2fa_page.h"
#include "features/security/presentation/pages/verify_2fa_page.h"
#include "features/security/presentation/widgets/qr_code_view.h"
#include "platform/system/time_source.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Read from the platform's time source, in the milliseconds that both code generators take.
qint64 tfbNowMs() { return platform::system::nowUtc().toMSecsSinceEpoch(); }

// The set-up and verification pages against the local back end: the factor
// lives in its auth service, and the session's level decides what the REST
// API gives.
class TwoFactorBackendPages : public AuthTest {
 protected:
  // The router has to exist before start(), which hands it to the container as an override.
  void SetUp() override {
    AuthTest::SetUp();
    router = makeTestRouter();
  }
  // The toast is reached through static calls and belongs to no fixture, so one left showing could
  // satisfy a wait in the next test.
  void TearDown() override {
    SarvelToast::dismiss();
    AuthTest::TearDown();
  }
  void start() {
    makeContainer({routerProvider.overrideWithValue(router)});
    startNotifier();
  }
  // A parish owner with one register row, signed in through the notifier.
  void signInOwner(const char *who) {
    email = uniqueEmail(who);
    id = backend().createUser(email, "Haslo-123");
    backend().grantParish(id, "p2fa");
    // The parish and baptism ids are fixed while the account is new each time, so rows left by an
    // earlier test must not make the inserts fail.
    backend().sql("insert into public.parishes (id, name) values ('p2fa', 'Parafia') on conflict do nothing");
    backend().sql("insert into public.baptisms (id, parish_id) values ('b2fa', 'p2fa') on conflict do nothing");
    signInAgain();
  }
  // Uses the stored email, so a test can sign the same account in again after signOut(). The wait
  // is needed because the user may appear in the provider after the call has returned.
  void signInAgain() {
    await(notifier().signIn(email, "Haslo-123"));
    ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  }
  void signOut() {
    await(notifier().signOut());
    ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
  }
  TwoFactorState flag() { return container->read(is2FAEnabledProvider); }
  // Asks through the client's own session, so the count is what the back end lets that session
  // read: 0 at aal1 with a factor enrolled, 1 at aal2 or with no factor. Refused rows are missing
  // from the result and raise no error.
  size_t baptismsSeen() {
    auto query = client->from("baptisms");
    query.select("id");
    auto pending = query.execute();
    return await(std::move(pending)).data.size();
  }
  // False when the router does not arrive in time, for example because it was sent elsewhere.
  bool go(const QString &location) {
    router->go(location);
    return settleUntil([&] { return router->location() == location; });
  }
  // Returns the page's error text, empty when the code was accepted. The wait also ends on the
  // session flag, since an accepted code need not return the page to its idle state.
  QString submit(Verify2FAPage &page, const QString &code) {
    type(&page, "verify2faCode", code);
    click(&page, "verify2faConfirm");
    settleUntil([&] { return !page.isChecking() || container->read(is2FAVerifiedInSessionProvider); }, 10000);
    return page.errorText();
  }

  std::shared_ptr<platform::router::Router> router;
  QString email;
  QString id;
};

TEST_F(TwoFactorBackendPages, SetUpEnrollsOnTheBackEndAndTheVerificationPageLiftsTheSession) {
  start();
  signInOwner("wlacza");
  // The flag has to be known as off first; until then it may not reflect the account.
  ASSERT_TRUE(settleUntil([&] { return flag() == TwoFactorState::off; }));
  ASSERT_TRUE(go("/security/settings"));
  // Pushed on top of the settings, where the test expects to be again once the set-up is done.
  router->push("/security/setup-2fa");

  // The test router shows blank widgets, so the page under test is built by hand on the same
  // container.
  Setup2FAPage page(*container);
  ASSERT_TRUE(settleUntil([&] { return !page.factorId().isEmpty(); }, 10000));
  // 32 base32 characters of 5 bits make 160 bits, a 20-byte key.
  EXPECT_EQ(page.secret().size(), 32);
  EXPECT_EQ(child<QrCodeView>(&page, "setup2faQr")->text(), page.provisioningUri());
  EXPECT_GT(child<QrCodeView>(&page, "setup2faQr")->moduleCount(), 20);
  EXPECT_TRUE(page.provisioningUri().contains("secret=" + page.secret()));
  // The query has no filter, so it relies on this account's factor being the one row in the table.
  EXPECT_EQ(backend().sql("select status from auth.mfa_factors")[0]["status"], "unverified");
  page.resize(900, 1500);
  EXPECT_FALSE(renderToPng(&page, "setup_2fa_backend", QSize(900, 1500)).isEmpty());

  const QString code = rfc6238Code(page.secret(), tfbNowMs());
  // The wrong code must differ from the right one: if that happens to be 000000, 111111 is typed.
  type(&page, "setup2faCode", code == "000000" ? "111111" : "000000");
  click(&page, "setup2faVerifyButton");
  EXPECT_TRUE(waitForToast("Nieprawidłowy kod. Spróbuj ponownie."));
  type(&page, "setup2faCode", code);
  click(&page, "setup2faVerifyButton");
  ASSERT_TRUE(waitForToast("2FA zostało włączone pomyślnie!", 10000));
  EXPECT_EQ(client->auth().currentAal(), "aal2");
  EXPECT_EQ(backend().sql("select status from auth.mfa_factors")[0]["status"], "verified");
  EXPECT_EQ(backend().sql("select count(*)::int as n from sarvel_private.mfa_recovery_codes")[0]["n"], 10);
  EXPECT_EQ(keychain->entries().value("2fa_secret_" + id), page.secret());
  EXPECT_EQ(flag(), TwoFactorState::on);
  // Enrolling lifts the token to aal2 but leaves this flag alone; it turns true further down,
  // after the verification page accepts a code.
  EXPECT_FALSE(container->read(is2FAVerifiedInSessionProvider));
  EXPECT_TRUE(settleUntil([&] { return router->location() == "/security/settings"; }));

  // A new sign-in is aal1 again: the back end gives nothing until a code.
  signOut();
  signInAgain();
  ASSERT_TRUE(settleUntil([&] { return flag() == TwoFactorState::on; }));
  EXPECT_EQ(client->auth().currentAal(), "aal1");
  EXPECT_EQ(baptismsSeen(), 0u);
  ASSERT_TRUE(go("/auth/verify-2fa"));
  Verify2FAPage verify(*container);
  // The code of the set-up counted once.
  EXPECT_EQ(submit(verify, code), "Niepoprawny kod 2FA. Spróbuj ponownie.");
  EXPECT_FALSE(container->read(is2FAVerifiedInSessionProvider));
  // The current step's code may be the one already spent, so this takes the following step, 30000
  // ms ahead, which the back end still accepts.
  EXPECT_EQ(submit(verify, rfc6238Code(page.secret(), tfbNowMs() + 30000)), "");
  EXPECT_TRUE(container->read(is2FAVerifiedInSessionProvider));
  EXPECT_EQ(client->auth().currentAal(), "aal2");
  EXPECT_TRUE(settleUntil([&] { return router->location() == "/"; }));
  EXPECT_EQ(baptismsSeen(), 1u);
}

TEST_F(TwoFactorBackendPages, ADeviceWithoutTheSecretIsGatedAndABackupCodeRemovesTheFactor) {
  start();
  signInOwner("inne-urzadzenie");
  // Set up elsewhere: the back end has the factor and the codes, this keychain nothing.
  const auto enrolled = await(enrollBackendFactor(client));
  ASSERT_TRUE(await(verifyBackendFactor(client, enrolled.factorId,
                                        TwoFactorAuthService::generateTOTP(enrolled.secret, tfbNowMs()))));
  await(storeBackendRecoveryCodes(client, {"ABCD1234", "EFGH5678"}));
  signOut();
  // Precondition of the test: with the secret on this device, the gate could come from the
  // keychain instead of the back end.
  ASSERT_TRUE(keychain->entries().isEmpty() ||
              !keychain->entries().contains("2fa_secret_" + id));

  signInAgain();
  ASSERT_TRUE(settleUntil([&] { return flag() == TwoFactorState::on; })) << "gated by the back end's factor";
  EXPECT_EQ(baptismsSeen(), 0u);
  ASSERT_TRUE(go("/auth/verify-2fa"));
  Verify2FAPage page(*container);
  // Switches the page from authenticator codes to backup codes.
  click(&page, "verify2faModeLink");
  EXPECT_EQ(submit(page, "ZZZZ9999"), "Niepoprawny lub zużyty kod zapasowy");
  // Stored as ABCD1234 and typed in lower case: case does not matter.
  EXPECT_EQ(submit(page, "abcd1234"), "");
  EXPECT_TRUE(waitForToast("Kod zapasowy przyjęty. Weryfikacja dwuetapowa została wyłączona – włącz ją ponownie w "
                           "ustawieniach bezpieczeństwa."));
  EXPECT_TRUE(settleUntil([&] { return router->location() == "/"; }));
  EXPECT_EQ(flag(), TwoFactorState::off);
  EXPECT_EQ(backend().sql("select count(*)::int as n from auth.mfa_factors")[0]["n"], 0);
  // Without a factor the password session reaches the parish again.
  EXPECT_EQ(baptismsSeen(), 1u);
}

TEST_F(TwoFactorBackendPages, TurningTheSecondFactorOffUnenrollsItOnTheBackEnd) {
  start();
  signInOwner("wylacza");
  const auto enrolled = await(enrollBackendFactor(client));
  ASSERT_TRUE(await(verifyBackendFactor(client, enrolled.factorId,
                                        TwoFactorAuthService::generateTOTP(enrolled.secret, tfbNowMs()))));
  keychain->entries()["2fa_secret_" + id] = enrolled.secret;  // as the set-up leaves this device
  // The factor was enrolled by direct calls, without the pages that would set this flag.
  container->notifier(is2FAVerifiedInSessionProvider).set(true);
  ASSERT_TRUE(go("/security/settings"));

  SecuritySettingsPage page(*container);
  ToggleSwitch *twoFactor = nullptr;
  // The switch is looked up again on every pass, because it may not exist, or not be on yet, while
  // the page loads its state.
  ASSERT_TRUE(settleUntil([&] {
    twoFactor = page.findChild<ToggleSwitch *>("twoFactorSwitch");
    return twoFactor && twoFactor->isOn();
  }));
  twoFactor->click();
  QWidget *confirm = openDialog("confirmDialog");
  ASSERT_NE(confirm, nullptr);
  click(confirm, "confirmDialogConfirm");
  QWidget *current = openDialog("currentCodeDialog");
  ASSERT_NE(current, nullptr);
  // The code of the set-up's step counted already; the next one renews aal2.
  type(current, "currentCodeInput", TwoFactorAuthService::generateTOTP(enrolled.secret, tfbNowMs() + 30000));
  click(current, "currentCodeConfirm");
  EXPECT_TRUE(waitForToast("Weryfikacja dwuetapowa została wyłączona", 10000));
  // Turning it off has to clear three places: the factor at the back end, the secret in the
  // keychain and the flag.
  EXPECT_EQ(backend().sql("select count(*)::int as n from auth.mfa_factors")[0]["n"], 0);
  EXPECT_FALSE(keychain->entries().contains("2fa_secret_" + id));
  EXPECT_EQ(flag(), TwoFactorState::off);
}

}  // namespace
