/*
 * Takes the pages for setting up and verifying the second factor through their whole flow, with
 * real time-based codes computed in the test. Codes and waiting times depend on the clock, so most
 * tests hold a virtual one and move it by hand. Results are read from three places: the messages
 * on the page, the stored entries, and the two providers that say whether the factor is on and
 * whether this session has passed it. The verification tests share a fixture that plants a known
 * secret and backup codes.
 */
#include <gtest/gtest.h>

#include <QClipboard>

#include "auth_pages_fixture.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/presentation/pages/setup_2fa_page.h"
#include "features/security/presentation/pages/verify_2fa_page.h"
#include "features/security/presentation/widgets/qr_code_view.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {
// Reads the clock through the platform layer, so the codes computed here follow the virtual time
// that the tests advance.
qint64 nowMs() { return platform::system::nowUtc().toMSecsSinceEpoch(); }
// Known to the tests, so they can compute the code that the page under test will accept.
const QString kPageSecret = "JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI";
}  // namespace

TEST(Setup2FAPage, ChecksTheCodeBeforeStoringAnything) {
  st::VirtualTime time;
  st::AuthPagesHarness h;
  // Gives the router the settings page underneath the set-up page, which is where a finished
  // set-up returns to.
  h.navigate("/security/settings", "/security/setup-2fa");
  Setup2FAPage page(*h.container);
  // The account name is percent-encoded in the address, so "@" appears as %40.
  EXPECT_EQ(page.provisioningUri(), "otpauth://totp/Sarvel:biuro%40parafia.pl?secret=" + page.secret() + "&issuer=Sarvel");
  // The smallest QR code is 21 modules wide, so a count above 20 means that a code was really
  // made.
  EXPECT_GT(st::child<QrCodeView>(&page, "setup2faQr")->moduleCount(), 20);
  EXPECT_EQ(page.backupCodes().size(), 10);
  EXPECT_EQ(st::child<QLabel>(&page, "setup2faBackupCodes")->text(), page.backupCodes().join('\n'));

  st::type(&page, "setup2faCode", "12345");
  st::click(&page, "setup2faVerifyButton");
  EXPECT_TRUE(st::waitForToast("Wprowadź 6-cyfrowy kod"));
  EXPECT_EQ(st::toastType(), SarvelToastType::warning);

  // Six characters long, so it passes the length check and is refused as a wrong code instead.
  st::type(&page, "setup2faCode", "12345a");
  st::click(&page, "setup2faVerifyButton");
  EXPECT_TRUE(st::waitForToast("Nieprawidłowy kod. Spróbuj ponownie."));
  // Neither refused code may leave a trace: storage is empty and the state is still unknown.
  EXPECT_TRUE(h.storage->entries().isEmpty());
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::unknown);

  // A code of the previous 30-second step still counts.
  const QString code = st::rfc6238Code(page.secret(), nowMs());
  // Exactly one step on, so wherever in its step the code was made, it now belongs to the step
  // before.
  time.advance(30000);
  st::type(&page, "setup2faCode", code);
  EXPECT_EQ(st::child<QLabel>(&page, "setup2faCodeCounter")->text(), "6/6");
  st::click(&page, "setup2faVerifyButton");
  EXPECT_TRUE(st::waitForToast("2FA zostało włączone pomyślnie!"));
  EXPECT_EQ(h.storage->entries().value("2fa_secret_user-1"), page.secret());
  const QString stored = h.storage->entries().value("2fa_backup_codes_user-1");
  for (const QString &shown : page.backupCodes()) EXPECT_FALSE(stored.contains(shown)) << "stored as hashes";
  EXPECT_EQ(st::await(h.container->read(twoFactorAuthServiceProvider)->remainingBackupCodes("user-1")),
            page.backupCodes().size());
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::on);
  // Setting up does not count as passing the check: the factor is on, but this session is not yet
  // verified.
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
  EXPECT_TRUE(h.waitForLocation("/security/settings"));
}

TEST(Setup2FAPage, EachOpeningMakesNewSecretsAndFallbackUserIsRefused) {
  st::VirtualTime time;
  st::LogCapture log;
  st::AuthPagesHarness h(std::nullopt);
  Setup2FAPage first(*h.container);
  Setup2FAPage second(*h.container);
  EXPECT_NE(first.secret(), second.secret());
  EXPECT_NE(first.backupCodes(), second.backupCodes());
  // With no account signed in, the address falls back to a general account name, so the page can
  // still draw its code.
  EXPECT_TRUE(first.provisioningUri().contains("Sarvel:konto%40sarvel.pl"));

  // The code is correct, so the refusal can only come from the missing account.
  st::type(&first, "setup2faCode", st::rfc6238Code(first.secret(), nowMs()));
  st::click(&first, "setup2faVerifyButton");
  // The reason is awaited in the log, because the check finishes after the click returns.
  st::processEventsUntil([&] { return log.contains("second-factor set-up needs a signed-in account"); });
  EXPECT_TRUE(log.contains("second-factor set-up needs a signed-in account"));
  EXPECT_TRUE(h.storage->entries().isEmpty());
  EXPECT_NE(h.container->read(is2FAEnabledProvider), TwoFactorState::on);
}

TEST(Setup2FAPage, CopiesTheCodesToTheClipboard) {
  st::AuthPagesHarness h;
  Setup2FAPage page(*h.container);
  st::click(&page, "setup2faCopyCodes");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), page.backupCodes().join('\n'));
  EXPECT_EQ(st::toastText(), "Kody zapasowe skopiowane do schowka");
}

class Verify2FAPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.storage->entries()["2fa_secret_user-1"] = kPageSecret;
    // Planted as plain text, separated by commas, so a test can see the page's use turn them into
    // hashes.
    h.storage->entries()["2fa_backup_codes_user-1"] = "ABCD1234,ZZZZ9999";
    h.container->notifier(is2FAEnabledProvider).set(TwoFactorState::on);
  }
  // Enters a code and waits for the outcome. A refusal ends the checking and leaves an error text;
  // an accepted code is recognised by the session flag instead, and gives an empty text. The flag
  // must therefore be false beforehand, or the wait ends at once.
  QString submit(Verify2FAPage &page, const QString &code) {
    st::type(&page, "verify2faCode", code);
    st::click(&page, "verify2faConfirm");
    // An accepted code leaves the page checking until the router takes it away.
    st::processEventsUntil([&] { return !page.isChecking() || h.container->read(is2FAVerifiedInSessionProvider); });
    return page.errorText();
  }
  st::VirtualTime time;
  st::AuthPagesHarness h;
};

TEST_F(Verify2FAPageTest, OneTimeCodeChecks) {
  Verify2FAPage page(*h.container);
  EXPECT_EQ(submit(page, ""), "Wprowadź kod uwierzytelniający");
  EXPECT_EQ(submit(page, "12345"), "Kod TOTP musi mieć 6 cyfr");
  const QString right = st::rfc6238Code(kPageSecret, nowMs());
  // Avoids the rare case in which the fixed wrong code happens to be the right one.
  const QString wrong = right == "000000" ? "111111" : "000000";
  EXPECT_EQ(submit(page, wrong), "Niepoprawny kod 2FA. Spróbuj ponownie.");
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
  // Only digits, at most six, reach the field.
  st::type(&page, "verify2faCode", "12a34567");
  EXPECT_EQ(st::child<QLineEdit>(&page, "verify2faCode")->text(), "123456");

  EXPECT_EQ(submit(page, right), "");
  EXPECT_TRUE(h.container->read(is2FAVerifiedInSessionProvider));
  EXPECT_TRUE(h.waitForLocation("/"));
}

TEST_F(Verify2FAPageTest, BackupCodeModeAcceptsACodeOnce) {
  Verify2FAPage page(*h.container);
  // Leaves an error and a typed code behind, so the switch of mode below has something to clear.
  EXPECT_EQ(submit(page, "12345"), "Kod TOTP musi mieć 6 cyfr");
  st::click(&page, "verify2faModeLink");
  EXPECT_TRUE(page.isBackupMode());
  EXPECT_EQ(page.errorText(), "");
  EXPECT_EQ(st::child<QLineEdit>(&page, "verify2faCode")->text(), "");
  EXPECT_EQ(st::child<QLabel>(&page, "verify2faSubtitle")->text(), "Wprowadź 8-znakowy kod zapasowy");
  EXPECT_EQ(st::child<QPushButton>(&page, "verify2faModeLink")->text(), "Użyj kodu z aplikacji TOTP");

  // Accepted in small letters although it was stored in capitals.
  EXPECT_EQ(submit(page, "abcd1234"), "");
  EXPECT_TRUE(h.container->read(is2FAVerifiedInSessionProvider));
  // The unused code is no longer readable either: using one code rewrites the stored list as
  // hashes. One of the two remains.
  EXPECT_FALSE(h.storage->entries().value("2fa_backup_codes_user-1").contains("ZZZZ9999")) << "stored as hashes";
  EXPECT_EQ(st::await(h.container->read(twoFactorAuthServiceProvider)->remainingBackupCodes("user-1")), 1);

  // Returns the session to unverified, so the second page starts like a new check and submit()
  // waits for its real result.
  h.container->notifier(is2FAVerifiedInSessionProvider).set(false);
  Verify2FAPage again(*h.container);
  st::click(&again, "verify2faModeLink");
  EXPECT_EQ(submit(again, "abcd1234"), "Niepoprawny lub zużyty kod zapasowy");
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
}

TEST_F(Verify2FAPageTest, TooManyWrongCodesWaitThenWorkAgain) {
  Verify2FAPage page(*h.container);
  const QString right = st::rfc6238Code(kPageSecret, nowMs());
  const QString wrong = right == "000000" ? "111111" : "000000";
  // Uses up the free attempts. The next try is refused even with the right code, so the wait
  // applies to the attempt itself and not to the code.
  for (int i = 0; i < TwoFactorAuthService::kFreeAttempts; ++i) submit(page, wrong);
  EXPECT_EQ(submit(page, right), "Błąd podczas weryfikacji: Zbyt wiele nieudanych prób. Spróbuj ponownie za 30 s.");
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
  time.advance(TwoFactorAuthService::kFirstWaitMs);
  // Computed again, because the clock has moved on and the earlier code belongs to an older step.
  EXPECT_EQ(submit(page, st::rfc6238Code(kPageSecret, nowMs())), "");
  EXPECT_TRUE(h.container->read(is2FAVerifiedInSessionProvider));
}

TEST_F(Verify2FAPageTest, BackToSignInSignsOut) {
  Verify2FAPage page(*h.container);
  st::click(&page, "verify2faBack");
  EXPECT_TRUE(h.waitForLocation("/auth/sign-in"));
  // Going back is a real sign-out, done once, and it also drops the second-factor state, so
  // nothing carries over to the next account.
  EXPECT_EQ(h.auth->signOuts, 1);
  EXPECT_NE(h.container->read(is2FAEnabledProvider), TwoFactorState::on);
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
}

TEST(TwoFactorPagesLook, RenderSetupAndVerify) {
  st::AuthPagesHarness h;
  Setup2FAPage setup(*h.container);
  EXPECT_FALSE(st::renderToPng(&setup, "setup_2fa_page", QSize(900, 1500)).isEmpty());
  Verify2FAPage verify(*h.container);
  // Two digits are too few, so the picture of the verify page includes its error message.
  st::type(&verify, "verify2faCode", "12");
  st::click(&verify, "verify2faConfirm");
  EXPECT_FALSE(st::renderToPng(&verify, "verify_2fa_page", QSize(900, 760)).isEmpty());
}
