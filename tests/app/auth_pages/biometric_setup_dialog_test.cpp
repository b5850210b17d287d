/*
 * Opens the biometric set-up dialog over a bare host widget and follows one password from the
 * input field to the auth notifier. The harness replaces the session e-mail and the notifier in
 * the provider container, so a test picks the address and reads back what would have been stored.
 * Each case goes through enable(), which types, clicks and waits, and then checks the prompt
 * reasons, the toast, the recorded pairs and whether the route is closing.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "auth_pages_fixture.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/motion/motion.h"
#include "features/security/presentation/providers/session_email_provider.h"
#include "features/security/presentation/widgets/biometric_account_setup_dialog.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Records the credentials the dialog hands over instead of writing them.
class SavingAuthNotifier : public st::TestAuthNotifier {
 public:
  // Kept behind a shared pointer because the container creates the notifier; the harness holds the
  // same object and can read the pairs without reaching the notifier.
  struct Saved {
    QStringList pairs;
  };
  SavingAuthNotifier(std::shared_ptr<Shared> shared, std::shared_ptr<Saved> saved)
      : TestAuthNotifier(std::move(shared)), saved_(std::move(saved)) {}
  QCoro::Task<> saveBiometricCredentials(QString identifier, QString password) override {
    // Joined with a bar so that one string comparison checks both identifier and password.
    saved_->pairs << identifier + "|" + password;
    co_return;
  }

 private:
  std::shared_ptr<Saved> saved_;
};

struct DialogHarness {
  explicit DialogHarness(std::optional<QString> email) {
    auto shared = std::make_shared<st::TestAuthNotifier::Shared>();
    shared->user = st::officeUser();
    // A local copy of the pointer lets the factory lambda below own the record without capturing
    // this.
    auto s = saved;
    h = std::make_unique<st::AuthPagesHarness>(
        st::officeUser(),
        std::vector<platform::state::Override>{
            sessionEmailProvider.overrideWithValue(SessionEmailLookup([email] { return email; })),
            authNotifierProvider.overrideWith([shared, s] { return std::make_shared<SavingAuthNotifier>(shared, s); })});
    host = std::make_unique<QWidget>();
    platform::state::ProviderContainer *c = h->container.get();
    route = openPremiumDialog(host.get(), [c](ModalRoute *) { return new BiometricAccountSetupDialog(*c); });
    dialog = qobject_cast<BiometricAccountSetupDialog *>(route->dialog());
  }
  void enable(const QString &password) {
    st::type(dialog, "biometricSetupPassword", password);
    st::click(dialog, "biometricSetupEnable");
    // Three ways to be done: the dialog has been deleted, it has stopped working after a refusal,
    // or its route is closing after success. Both pointers are QPointers, so they turn null on
    // deletion and the test comes first.
    st::processEventsUntil([&] { return !dialog || !dialog->isSettingUp() || (route && route->isClosing()); }, 2000);
  }
  std::shared_ptr<SavingAuthNotifier::Saved> saved = std::make_shared<SavingAuthNotifier::Saved>();
  // Members are destroyed in reverse order, so host goes before h and whatever host owns is gone
  // while the container the dialog refers to still exists.
  std::unique_ptr<st::AuthPagesHarness> h;
  std::unique_ptr<QWidget> host;
  QPointer<ModalRoute> route;
  QPointer<BiometricAccountSetupDialog> dialog;
};

}  // namespace

TEST(BiometricAccountSetupDialog, StoresTheTrimmedPasswordAfterThePrompt) {
  motion::setReduceMotion(true);  // shown at once, for the render
  DialogHarness d(QStringLiteral("biuro@parafia.pl"));
  st::renderToPng(d.route, "biometric_setup_dialog", QSize(900, 700));
  motion::setReduceMotion(std::nullopt);
  EXPECT_EQ(st::child<QLabel>(d.dialog, "biometricSetupEmail")->text(), "biuro@parafia.pl");
  // A password of blanks only is refused in the field itself, before any biometric prompt is made.
  d.enable("   ");
  EXPECT_EQ(st::child<QLabel>(d.dialog, "biometricSetupPasswordError")->text(), "Wpisz hasło do konta");
  EXPECT_TRUE(d.h->localAuth->reasons.isEmpty());

  d.enable("  tajne haslo ");
  EXPECT_EQ(d.h->localAuth->reasons,
            QStringList{"Potwierdź tożsamość biometrią (Touch ID), aby aktywować szybkie logowanie"});
  // Only the outer blanks are dropped; the one inside the password stays.
  EXPECT_EQ(d.saved->pairs, QStringList{"biuro@parafia.pl|tajne haslo"});
  EXPECT_TRUE(d.h->container->read(isBiometricEnabledProvider));
  EXPECT_EQ(st::toastText(), "Touch ID została pomyślnie aktywowana dla konta biuro@parafia.pl!");
  ASSERT_TRUE(d.route);
  EXPECT_TRUE(d.route->isClosing()) << "the dialog closes itself";
  EXPECT_TRUE(std::any_cast<bool>(d.route->outcome()->value));
}

TEST(BiometricAccountSetupDialog, StopsWithoutStoringOnEachRefusal) {
  {
    // Each block builds its own harness, so recorded pairs and prompt settings do not carry over
    // from one refusal to the next.
    DialogHarness d(std::nullopt);  // signed in by telephone
    EXPECT_EQ(st::child<QLabel>(d.dialog, "biometricSetupEmail")->text(), "Account");
    d.enable("tajne");
    EXPECT_EQ(st::toastText(), "Nie odnaleziono adresu e-mail zalogowanego użytkownika.");
    EXPECT_TRUE(d.saved->pairs.isEmpty());
    // Without an address nothing can be stored, yet the dialog stays open.
    EXPECT_TRUE(d.route && !d.route->isClosing());
  }
  {
    DialogHarness d(QStringLiteral("biuro@parafia.pl"));
    d.h->localAuth->answer = false;
    d.enable("tajne");
    EXPECT_EQ(st::toastText(), "Weryfikacja biometryczna została anulowana lub nie powiodła się.");
    EXPECT_TRUE(d.saved->pairs.isEmpty());
    EXPECT_FALSE(d.h->container->read(isBiometricEnabledProvider));
    EXPECT_TRUE(st::child<QPushButton>(d.dialog, "biometricSetupCancel")->isEnabled());
  }
  {
    DialogHarness d(QStringLiteral("biuro@parafia.pl"));
    d.h->localAuth->hardware = false;
    d.h->localAuth->supported = false;
    d.h->localAuth->kinds.clear();
    d.enable("tajne");
    // With no usable hardware the prompt is not even asked for, but the user gets the same message
    // as after a refused one.
    EXPECT_TRUE(d.h->localAuth->reasons.isEmpty());
    EXPECT_EQ(st::toastText(), "Weryfikacja biometryczna została anulowana lub nie powiodła się.");
    EXPECT_TRUE(d.saved->pairs.isEmpty());
  }
}
