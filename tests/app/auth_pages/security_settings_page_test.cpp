/*
 * Runs the security settings page against in-memory storage, preferences and a virtual clock,
 * covering two-factor sign-in, backup codes, biometrics, passkeys and the idle timeout. A test
 * usually prepares storage entries first, then calls open(), which waits for the page's first
 * reads, and then clicks rows and switches by object name. Dialogs are answered through small
 * helpers. Results are checked in several places: the widgets, the providers, the raw storage
 * entries and the toast. Work started by a click may finish later, so most checks follow a wait.
 */
#include <gtest/gtest.h>

#include "support/widget_input.h"
#include <QLabel>

#include "auth_pages_fixture.h"
#include "core/widgets/motion/motion.h"
#include "core/parish/current_parish_provider.h"
#include "features/auth/presentation/widgets/toggle_switch.h"
#include "features/security/data/passkey_service.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/presentation/pages/security_settings_page.h"
#include "features/security/presentation/providers/session_timeout_providers.h"
#include "platform/storage/preferences.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Used both for the stored entry and for computing the current code, so the two sides agree.
const QString kSecret = "JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI";

// Preferences held in a hash that the tests read directly through values.
class MemoryPreferences : public platform::storage::Preferences {
 public:
  QHash<QString, QVariant> values;
  std::optional<QVariant> value(const QString &key) const override {
    // A missing key gives nullopt, which differs from a stored 0: in the timeout test nothing
    // stored means 5 minutes and 0 means off.
    if (!values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  void setValue(const QString &key, const QVariant &v) override { values[key] = v; }
  void remove(const QString &key) override { values.remove(key); }
  QStringList keys() const override { return values.keys(); }
};

class SecurityPageTest : public ::testing::Test {
 protected:
  // prefs has to be built before h, whose override list already uses it; the order of the member
  // declarations ensures that. The cast gives the override a pointer of the base type.
  SecurityPageTest()
      : prefs(std::make_shared<MemoryPreferences>()),
        h(st::officeUser(),
          {preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
           currentParishProvider.overrideWithValue(
               std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt}))}) {}

  // The page after its first reads have settled.
  std::unique_ptr<SecuritySettingsPage> open() {
    auto page = std::make_unique<SecuritySettingsPage>(*h.container);
    st::processEventsUntil([&] {
      const bool biometrics = page->findChild<ToggleSwitch *>("biometricSwitch") != nullptr;
      const bool passkeys = page->findChild<QWidget *>("passkeyEmpty") != nullptr ||
                            page->findChild<QWidget *>("passkeyRemove_" + firstId()) != nullptr;
      return biometrics && passkeys;
    }, 1000);
    QCoreApplication::processEvents();
    return page;
  }
  // Reads storage on each call, so open() looks for the row of whatever key is stored at that
  // moment. With no keys it gives "none", and open() then relies on the empty note.
  QString firstId() {
    const auto list = PasskeyModel::decodeList(h.storage->entries().value("passkeys_user-1"));
    return list.isEmpty() ? QString("none") : list.first().id;
  }
  // Finds the switch anew on each call, so callers hold no pointer to one the page may have
  // rebuilt. Gives null if none appears within a second.
  ToggleSwitch *toggle(QWidget *page, const QString &name) {
    ToggleSwitch *found = nullptr;
    st::processEventsUntil([&] { return (found = page->findChild<ToggleSwitch *>(name)) != nullptr; }, 1000);
    return found;
  }
  void answer(const QString &dialog, const QString &button) {
    QWidget *d = st::openDialog(dialog);
    // ASSERT_NE leaves only this helper when it fails; the calling test runs on.
    ASSERT_NE(d, nullptr) << dialog.toStdString();
    st::click(d, button);
    QCoreApplication::processEvents();
  }
  void enterCode(const QString &code) {
    QWidget *d = st::openDialog("currentCodeDialog");
    ASSERT_NE(d, nullptr);
    st::type(d, "currentCodeInput", code);
    // No events are processed after the click; callers wait for the toast or the dialog that
    // follows.
    st::click(d, "currentCodeConfirm");
  }
  // Writes the keychain entries directly instead of going through set-up. Call it before open(),
  // since the page reads them while opening. The backup codes are in plain, comma-separated form,
  // which the service accepts too.
  void enable2FA() {
    h.storage->entries()["2fa_secret_user-1"] = kSecret;
    h.storage->entries()["2fa_backup_codes_user-1"] = "AAAA1111,BBBB2222";
  }

  // Declared first, so the virtual clock is in place before the harness is built and outlives it.
  st::VirtualTime time;
  std::shared_ptr<MemoryPreferences> prefs;
  st::AuthPagesHarness h;
};

}  // namespace

TEST_F(SecurityPageTest, OpeningReadsTheKeychainAndOnlyEnabledShowsRegeneration) {
  auto page = open();
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::off);
  EXPECT_FALSE(toggle(page.get(), "twoFactorSwitch")->isOn());
  EXPECT_EQ(page->findChild<QWidget *>("regenerateBackupCodesRow"), nullptr);

  enable2FA();
  auto again = open();
  // open() does not wait for the two-factor state, so the row that depends on it needs a wait of
  // its own.
  st::processEventsUntil([&] { return again->findChild<QWidget *>("regenerateBackupCodesRow") != nullptr; }, 1000);
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::on);
  EXPECT_TRUE(toggle(again.get(), "twoFactorSwitch")->isOn());
  EXPECT_NE(again->findChild<QWidget *>("regenerateBackupCodesRow"), nullptr);
}

TEST_F(SecurityPageTest, TurningTheSwitchOnOpensSetUpAndLeavesItOff) {
  h.navigate("/security/settings");
  auto page = open();
  toggle(page.get(), "twoFactorSwitch")->click();
  EXPECT_TRUE(h.waitForLocation("/security/setup-2fa"));
  QCoreApplication::processEvents();
  // Looked up again after the navigation: the click alone must not turn the switch on, because the
  // factor is enabled only once set-up is done.
  EXPECT_FALSE(toggle(page.get(), "twoFactorSwitch")->isOn());
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::off);
}

TEST_F(SecurityPageTest, DisablingAsksForConfirmationAndACurrentCode) {
  enable2FA();
  auto page = open();
  // Set by hand so that the last check can show that disabling clears the session flag as well.
  h.container->notifier(is2FAVerifiedInSessionProvider).set(true);

  // Cancelling the confirmation changes nothing.
  toggle(page.get(), "twoFactorSwitch")->click();
  answer("confirmDialog", "confirmDialogCancel");
  EXPECT_TRUE(h.storage->entries().contains("2fa_secret_user-1"));

  // A wrong code keeps the second factor.
  toggle(page.get(), "twoFactorSwitch")->click();
  answer("confirmDialog", "confirmDialogConfirm");
  // Computed once from the platform clock and used for both attempts, so it must still be valid at
  // the second one.
  const QString right = st::rfc6238Code(kSecret, platform::system::nowUtc().toMSecsSinceEpoch());
  // Should the right code happen to be 000000, 111111 is typed instead, so the entry never equals
  // it.
  enterCode(right == "000000" ? "111111" : "000000");
  EXPECT_TRUE(st::waitForToast("Niepoprawny kod 2FA. Spróbuj ponownie."));
  EXPECT_TRUE(h.storage->entries().contains("2fa_secret_user-1"));
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::on);

  toggle(page.get(), "twoFactorSwitch")->click();
  answer("confirmDialog", "confirmDialogConfirm");
  enterCode(right);
  EXPECT_TRUE(st::waitForToast("Weryfikacja dwuetapowa została wyłączona"));
  // Both entries must go together; a leftover list of backup codes would outlive the factor it
  // belongs to.
  EXPECT_FALSE(h.storage->entries().contains("2fa_secret_user-1"));
  EXPECT_FALSE(h.storage->entries().contains("2fa_backup_codes_user-1"));
  EXPECT_EQ(h.container->read(is2FAEnabledProvider), TwoFactorState::off);
  EXPECT_FALSE(h.container->read(is2FAVerifiedInSessionProvider));
}

TEST_F(SecurityPageTest, RegeneratingReplacesEveryBackupCode) {
  motion::setReduceMotion(true);  // shown at once, for the render
  enable2FA();
  auto page = open();
  st::processEventsUntil([&] { return page->findChild<QWidget *>("regenerateBackupCodesRow") != nullptr; }, 1000);
  st::click(page.get(), "regenerateBackupCodesRow");
  answer("confirmDialog", "confirmDialogConfirm");
  // Typed in lower case although the entry holds AAAA1111, so the comparison ignores case.
  enterCode("aaaa1111");  // a backup code confirms too
  QWidget *shown = st::openDialog("backupCodesDialog");
  ASSERT_NE(shown, nullptr);
  const QStringList codes = st::child<QLabel>(shown, "backupCodesList")->text().split('\n');
  EXPECT_EQ(codes.size(), 10);
  // Stored as salted hashes: none of the shown codes is kept as it is.
  const QString stored = h.storage->entries().value("2fa_backup_codes_user-1");
  EXPECT_FALSE(stored.isEmpty());
  for (const QString &code : codes) EXPECT_FALSE(stored.contains(code)) << code.toStdString();
  // Exactly ten remain: the new set replaces the old pair and is not added to it.
  EXPECT_EQ(st::await(h.container->read(twoFactorAuthServiceProvider)->remainingBackupCodes("user-1")), 10);
  st::renderToPng(page.get(), "backup_codes_dialog", QSize(900, 800));
  // The nullopt drops the override again, so later tests do not run with reduced motion.
  motion::setReduceMotion(std::nullopt);
  // Neither Escape nor a tap outside closes it; the button does.
  ModalRoute *route = ModalRoute::of(shown);
  ASSERT_NE(route, nullptr);
  // The point (2, 2) is in the route's corner, outside the dialog it surrounds.
  TestInput::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
  TestInput::keyClick(route, Qt::Key_Escape);
  EXPECT_FALSE(route->isClosing());
  EXPECT_TRUE(st::child<QWidget>(shown, "appDialogClose")->isHidden());
  st::click(shown, "backupCodesSaved");
  // Each lookup waits 50 ms at most, so the outer wait can repeat it until the dialog is gone.
  EXPECT_TRUE(st::processEventsUntil([&] { return st::openDialog("backupCodesDialog", 50) == nullptr; }, 1000));
  auto service = h.container->read(twoFactorAuthServiceProvider);
  // BBBB2222 was never used, so it can fail here only because regeneration threw the old set away.
  EXPECT_FALSE(st::await(service->verifyAndConsumeBackupCode("user-1", "BBBB2222")));
}

TEST_F(SecurityPageTest, BiometricSwitchOpensSetUpAndOffForgetsTheCredentials) {
  auto page = open();
  ASSERT_NE(toggle(page.get(), "biometricSwitch"), nullptr);
  EXPECT_EQ(st::child<QLabel>(page.get(), "biometricSwitchRowTitle")->text(), "Włącz Touch ID");
  toggle(page.get(), "biometricSwitch")->click();
  QWidget *dialog = st::openDialog("biometricSetupDialog");
  ASSERT_NE(dialog, nullptr);
  st::click(dialog, "biometricSetupCancel");
  EXPECT_FALSE(h.container->read(isBiometricEnabledProvider));

  // The enabled state is put in place directly, flag and both entries, without going through the
  // set-up dialog.
  h.container->notifier(isBiometricEnabledProvider).set(true);
  h.storage->entries()["biometric_identifier"] = "biuro@parafia.pl";
  h.storage->entries()["biometric_password"] = "tajne";
  // The switch must show on before the click; clicking it while off would open set-up again.
  st::processEventsUntil([&] { return toggle(page.get(), "biometricSwitch")->isOn(); }, 1000);
  toggle(page.get(), "biometricSwitch")->click();
  // Deletion finishes after the click returns, so the test waits for the password entry to vanish
  // before checking the rest.
  st::processEventsUntil([&] { return !h.storage->entries().contains("biometric_password"); }, 1000);
  EXPECT_FALSE(h.container->read(isBiometricEnabledProvider));
  EXPECT_FALSE(h.storage->entries().contains("biometric_identifier"));
  EXPECT_FALSE(h.storage->entries().contains("biometric_password"));
}

TEST_F(SecurityPageTest, PasskeysAddedAndRemovedThroughTheDialogs) {
  auto page = open();
  EXPECT_NE(page->findChild<QWidget *>("passkeyEmpty"), nullptr);

  // Refused prompt: an error toast and no row.
  h.localAuth->answer = false;
  st::click(page.get(), "passkeyAddButton");
  answer("addPasskeyDialog", "addPasskeyConfirm");
  // toastText() is optional, so it is tested before its text is read. Only the start is matched
  // here; the reason after the colon is checked next.
  EXPECT_TRUE(st::processEventsUntil([] { return st::toastText() && st::toastText()->startsWith("Nie udało się zarejestrować klucza: "); }));
  EXPECT_TRUE(st::toastText()->contains("Autoryzacja biometryczna anulowana przez użytkownika"));
  EXPECT_FALSE(h.storage->entries().contains("passkeys_user-1"));

  h.localAuth->answer = true;
  st::click(page.get(), "passkeyAddButton");
  QWidget *d = st::openDialog("addPasskeyDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(st::child<QLineEdit>(d, "passkeyNameInput")->text(), "Klucz Sarvel");
  // Blanks replace the suggested name, so the key ends up with the service's default label.
  st::type(d, "passkeyNameInput", "   ");
  st::click(d, "passkeyTypeSecurityKey");
  st::click(d, "addPasskeyConfirm");
  EXPECT_TRUE(st::waitForToast("Klucz Passkey został pomyślnie zarejestrowany ✓"));
  // Only this key is stored, as the refused attempt left nothing, so the first id is the new one.
  const QString id = firstId();
  QLabel *name = nullptr;
  // The toast can come before the list is rebuilt, hence a separate wait for the row.
  st::processEventsUntil([&] { return (name = page->findChild<QLabel *>("passkeyName_" + id)) != nullptr; });
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Klucz zabezpieczeń");
  EXPECT_EQ(st::child<QLabel>(page.get(), "passkeyIcon_" + id)->property("iconKind").toString(), "usb");
  EXPECT_TRUE(QRegularExpression("^Dodano: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")
                  .match(st::child<QLabel>(page.get(), "passkeyDates_" + id)->text())
                  .hasMatch());
  st::processEventsUntil([&] { return !h.mailer->sent.isEmpty(); });
  // The parish name comes from the overridden provider, which shows that the page passes it on to
  // the mail.
  EXPECT_EQ(h.mailer->sent, QStringList{"added|Klucz zabezpieczeń|Parafia św. Anny|biuro@parafia.pl"});

  // Removal: cancelling keeps it; confirming removes it.
  st::click(page.get(), "passkeyRemove_" + id);
  QWidget *confirm = st::openDialog("confirmDialog");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(st::child<QLabel>(confirm, "confirmDialogBody")->text(),
            "Czy na pewno chcesz usunąć klucz \"Klucz zabezpieczeń\"? Nie będzie można użyć go do logowania.");
  st::click(confirm, "confirmDialogCancel");
  QCoreApplication::processEvents();
  EXPECT_EQ(PasskeyModel::decodeList(h.storage->entries().value("passkeys_user-1")).size(), 1);
  st::click(page.get(), "passkeyRemove_" + id);
  answer("confirmDialog", "confirmDialogConfirm");
  EXPECT_TRUE(st::waitForToast("Klucz Passkey został usunięty"));
  // Decoding the entry accepts either a missing entry or an empty list.
  EXPECT_TRUE(PasskeyModel::decodeList(h.storage->entries().value("passkeys_user-1")).isEmpty());
  EXPECT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("passkeyEmpty") != nullptr; }));
}

TEST_F(SecurityPageTest, SessionTimeoutChoiceAndIdleSignOut) {
  auto page = open();
  ASSERT_NE(h.container->read(sessionIdleMonitorProvider), nullptr);
  // Nothing is stored yet, so this is the default.
  EXPECT_EQ(h.container->read(sessionIdleMonitorProvider)->minutes(), 5);

  st::click(page.get(), "sessionTimeoutRow");
  QWidget *d = st::openDialog("sessionTimeoutDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(st::child<QWidget>(d, "timeoutOption5")->property("selected").toBool());
  st::click(d, "timeoutOption0");
  st::click(d, "sessionTimeoutSave");
  EXPECT_TRUE(st::waitForToast("Automatyczne wylogowanie wyłączone"));
  EXPECT_EQ(prefs->values.value("session_timeout_minutes").toInt(), 0);
  // Choosing 0 leaves no monitor at all, so nothing can count idle time during the three hours
  // below.
  EXPECT_EQ(h.container->read(sessionIdleMonitorProvider), nullptr);
  time.advance(3 * 3600 * 1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.auth->signOuts, 0);

  st::click(page.get(), "sessionTimeoutRow");
  // A new dialog is opened each time, so the pointer has to be fetched again.
  d = st::openDialog("sessionTimeoutDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(st::child<QWidget>(d, "timeoutOption0")->property("selected").toBool());
  st::click(d, "timeoutOption2");
  st::click(d, "sessionTimeoutSave");
  EXPECT_TRUE(st::waitForToast("Automatyczne wylogowanie ustawione na: 2 min"));
  ASSERT_NE(h.container->read(sessionIdleMonitorProvider), nullptr);
  // Input keeps the session; two idle minutes end it.
  time.advance(90 * 1000);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent() delivers at once, so the move counts before the clock goes on.
  QCoreApplication::sendEvent(page.get(), &move);
  time.advance(90 * 1000);
  QCoreApplication::processEvents();
  // 180 s have passed since the choice, more than the limit of 120, but only 90 since the mouse
  // moved.
  EXPECT_EQ(h.auth->signOuts, 0);
  // 90 + 31 = 121 s without input, one second over the two minutes.
  time.advance(31 * 1000);
  st::processEventsUntil([&] { return h.auth->signOuts == 1; }, 1000);
  EXPECT_EQ(h.auth->signOuts, 1);
}

TEST_F(SecurityPageTest, AuditRowPushesTheAuditLog) {
  // Gives the router a starting location before the row pushes its own.
  h.navigate("/security/settings");
  auto page = open();
  st::click(page.get(), "auditLogRow");
  EXPECT_TRUE(h.waitForLocation("/settings/audit-logs"));
}

TEST_F(SecurityPageTest, RenderLook) {
  enable2FA();
  auto service = h.container->read(passkeyServiceProvider);
  // Both keys are registered before the page opens, so its first read finds them, one of each
  // type. The empty address keeps mail out of it.
  st::await(service->registerPasskey("MacBook Pro Touch ID", "P", "platform", "", "user-1"));
  st::await(service->registerPasskey("YubiKey 5 NFC", "P", "security_key", "", "user-1"));
  auto page = open();
  // Without this wait the picture could be taken before the two-factor section shows its enabled
  // state.
  st::processEventsUntil([&] { return page->findChild<QWidget *>("regenerateBackupCodesRow") != nullptr; }, 1000);
  EXPECT_FALSE(st::renderToPng(page.get(), "security_settings_page", QSize(900, 1400)).isEmpty());
}
