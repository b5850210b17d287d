/*
 * Follows the delivery settings from their stored JSON through the provider to the dialog, and
 * checks where each part ends up: ordinary fields in the preferences, the SMTP password and SMS
 * key in the keychain. The fixture keeps both stores outside the container, so a test can seed
 * them, call start() and afterwards look into the same objects. Seeding must come before start(),
 * and reading the settings goes through loaded(), because loading finishes later than the first
 * read. The last test covers the separate push switch.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "support/widget_input.h"

#include "core/error/exceptions.h"
#include "core/services/notifications/notification_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "features/settings/presentation/dialogs/notification_settings_dialog.h"
#include "features/settings/presentation/providers/notification_settings_providers.h"
#include "platform/state/tasks.h"
#include "settings_test_support.h"

using namespace sarvel;
using namespace sarvel::test;
namespace storage = sarvel::platform::storage;

namespace {

// start() hands the current store pointers to the container, so a test that wants another keychain
// has to replace it before that call. The parish is different: its override reads the member
// through this when the provider is evaluated.
struct NotificationSettingsTest : ::testing::Test {
  std::shared_ptr<storage::InMemoryPreferences> prefs = std::make_shared<storage::InMemoryPreferences>();
  std::shared_ptr<storage::SecureStorage> keychain = std::make_shared<storage::InMemorySecureStorage>();
  std::shared_ptr<RecordingListmonk> mailer = std::make_shared<RecordingListmonk>();
  std::optional<CurrentParishInfo> parish;
  std::unique_ptr<platform::state::ProviderContainer> container;

  void start() {
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        preferencesProvider.overrideWithValue(std::static_pointer_cast<storage::Preferences>(prefs)),
        secureStorageProvider.overrideWithValue(keychain),
        listmonkServiceProvider.overrideWithValue(std::static_pointer_cast<ListmonkService>(mailer)),
        currentParishProvider.overrideWith([this](const platform::state::Ref &) { return parish; })});
  }
  // The first read sets the provider going and its value is dropped, since it may still hold the
  // defaults. Events then run until the notifier reports that it has loaded, and the second read
  // gives the result.
  NotificationDeliverySettings loaded() {
    container->read(notificationDeliverySettingsProvider);
    processEventsUntil([&] { return container->notifier(notificationDeliverySettingsProvider).isLoaded(); });
    return container->read(notificationDeliverySettingsProvider);
  }
  // A preference that was not written gives a default Json instead of a parse error.
  Json storedJson() {
    const auto text = prefs->getString(kNotificationDeliverySettingsKey);
    return text ? json::parse(text->toUtf8()) : Json();
  }
  // The cast is unchecked, so use this only in tests that keep the in-memory keychain the fixture
  // starts with.
  storage::InMemorySecureStorage &memoryKeychain() { return static_cast<storage::InMemorySecureStorage &>(*keychain); }
};

}  // namespace

TEST(NotificationDeliverySettings, StoredObjectsAreReadByTheirRules) {
  struct Case {
    const char *stored;
    NotificationDispatchMode mode;
    int port;
    QString sender;
    bool readable;
  };
  // Two kinds of bad value are told apart. An unknown mode name such as "pigeon" falls back to
  // sarvelCloud and the object stays readable, but a value of the wrong JSON type, such as the
  // port as the string "587", makes the whole object fail. Missing fields take their defaults,
  // here port 587 and sender "PARAFIA".
  const Case cases[] = {
      {R"({"dispatchMode":"customServer","customSmtpPort":465})", NotificationDispatchMode::customServer, 465, "PARAFIA", true},
      {R"({"dispatchMode":"pigeon"})", NotificationDispatchMode::sarvelCloud, 587, "PARAFIA", true},
      {R"({"customSmsSenderName":"SW ANNA"})", NotificationDispatchMode::sarvelCloud, 587, "SW ANNA", true},
      {R"({"customSmtpPort":"587"})", NotificationDispatchMode::sarvelCloud, 587, "PARAFIA", false},
      {R"({"includeSarvelBranding":"yes"})", NotificationDispatchMode::sarvelCloud, 587, "PARAFIA", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    // A row marked unreadable must end in the catch branch. Its mode, port and sender are then not
    // compared; if parsing succeeds after all, the first check in the try block fails.
    try {
      const auto s = NotificationDeliverySettings::fromJson(json::parse(QByteArray(c.stored)));
      EXPECT_TRUE(c.readable);
      EXPECT_EQ(s.dispatchMode, c.mode);
      EXPECT_EQ(s.customSmtpPort, c.port);
      EXPECT_EQ(s.customSmsSenderName, c.sender);
    } catch (const FormatException &) {
      EXPECT_FALSE(c.readable);
    }
  }
  EXPECT_EQ(toString(NotificationDispatchMode::deviceNative), "NotificationDispatchMode.deviceNative");
  // Both secrets are set, yet the written object has seven keys and neither of them. A new stored
  // field changes that count.
  const Json written = NotificationDeliverySettings{.customSmtpPassword = "tajne", .customSmsApiKey = "klucz"}.toJson();
  EXPECT_EQ(written.size(), 7u);
  EXPECT_FALSE(written.contains("customSmtpPassword"));
  EXPECT_FALSE(written.contains("customSmsApiKey"));
}

// Only the port has the wrong type, but the valid mode and host beside it are dropped as well:
// settings are taken whole or not at all.
TEST_F(NotificationSettingsTest, AStoreOfTheWrongShapeKeepsEveryDefault) {
  prefs->setString(kNotificationDeliverySettingsKey,
                   R"({"dispatchMode":"customServer","customSmtpHost":"mail.parafia.pl","customSmtpPort":"587"})");
  start();
  EXPECT_EQ(loaded(), NotificationDeliverySettings{});
}

TEST_F(NotificationSettingsTest, SecretsOfAnOlderStoreMoveToTheKeychainAndLeaveThePreference) {
  prefs->setString(kNotificationDeliverySettingsKey,
                   R"({"dispatchMode":"customServer","customSmtpHost":"mail.parafia.pl","customSmtpPassword":"tajne",)"
                   R"("customSmsApiKey":"klucz-sms"})");
  start();
  // Nothing is waited for after this call, so both secrets must have reached the keychain and left
  // the preference by the time the notifier says it is loaded.
  const auto s = loaded();
  EXPECT_EQ(s.customSmtpPassword, "tajne");
  EXPECT_EQ(s.customSmsApiKey, "klucz-sms");
  EXPECT_EQ(memoryKeychain().entries().value(kSmtpPasswordKeychainKey), "tajne");
  EXPECT_EQ(memoryKeychain().entries().value(kSmsApiKeyKeychainKey), "klucz-sms");
  const Json stored = storedJson();
  EXPECT_EQ(json::stringOr(stored, "customSmtpHost"), "mail.parafia.pl");
  EXPECT_FALSE(stored.contains("customSmtpPassword"));
  EXPECT_FALSE(stored.contains("customSmsApiKey"));
}

TEST_F(NotificationSettingsTest, AKeychainThatRefusesLeavesThePreferenceAsItWasAndTheSaveFails) {
  const QString older = R"({"customSmtpHost":"mail.parafia.pl","customSmtpPassword":"tajne"})";
  prefs->setString(kNotificationDeliverySettingsKey, older);
  // Has to come before start(), which passes this pointer into the container.
  keychain = std::make_shared<storage::FailingSecureStorage>();
  start();
  EXPECT_EQ(loaded().customSmtpPassword, "tajne");
  // Compared as raw text, so even a rewrite with the same content but another key order would
  // show. The password must stay here while the keychain cannot take it, or it would be lost.
  EXPECT_EQ(prefs->getString(kNotificationDeliverySettingsKey), older);

  auto &notifier = container->notifier(notificationDeliverySettingsProvider);
  // attempt turns a failure into a result that can be asked with ok(), so the refused save does
  // not throw out of the test.
  auto saving = platform::state::attempt(notifier.updateCustomSettings("smtp.nowy.pl", 465, "biuro", "nowe", true, "k", "PARAFIA"));
  bool failed = false;
  // The coroutine uses the captures of a temporary lambda. That lambda lives until the full
  // expression ends, which is after await has returned.
  await([&]() -> QCoro::Task<> { failed = !(co_await saving).ok(); }());
  EXPECT_TRUE(failed);
  // A save that fails on the secrets must not leave the new host or port behind either.
  EXPECT_EQ(prefs->getString(kNotificationDeliverySettingsKey), older);
}

TEST_F(NotificationSettingsTest, TheDialogSavesTheOwnServerWithItsSecretsInTheKeychainOnly) {
  parish = CurrentParishInfo{.id = "p1", .name = "Parafia św. Anny"};
  start();
  loaded();
  DialogWindow w;
  platform::state::detach(showNotificationSettingsDialog(&w.window, *container));
  auto *dialog = w.waitFor<NotificationSettingsDialog>("notificationSettingsDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->findChild<QLabel *>("brandingSubtitle")->text().endsWith(" (Parafia św. Anny)"));
  // The default mode is not customServer, so the panel does not exist yet; it is created by
  // choosing the card, not merely shown.
  EXPECT_EQ(dialog->findChild<QWidget *>("customServerPanel"), nullptr);

  dialog->findChild<QPushButton *>("dispatchCard_customServer")->click();
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QWidget *>("customServerPanel") != nullptr; }));
  EXPECT_EQ(storedJson()["dispatchMode"], "customServer");  // saved without "Zapisz"
  dialog->findChild<QLineEdit *>("smtpHostField")->setText("  mail.parafia.pl ");
  // Not a number, so the save keeps to port 587 and does not store the leading 25.
  dialog->findChild<QLineEdit *>("smtpPortField")->setText("25a");
  dialog->findChild<QLineEdit *>("smtpPasswordField")->setText("haslo-aplikacji");
  dialog->findChild<QLineEdit *>("smsApiKeyField")->setText("token-sms");
  renderSettings(dialog, "notification_settings_custom_server");
  dialog->findChild<QPushButton *>("notificationSaveButton")->click();
  ASSERT_TRUE(processEventsUntil([&] { return w.find<NotificationSettingsDialog>() == nullptr; }));

  const Json stored = storedJson();
  EXPECT_EQ(json::stringOr(stored, "customSmtpHost"), "mail.parafia.pl");
  EXPECT_EQ(stored["customSmtpPort"], 587);
  // Searches the whole serialized object, so the password would be found under whatever key it was
  // written.
  EXPECT_FALSE(QString::fromUtf8(json::dumpUtf8(stored)).contains("haslo-aplikacji"));
  EXPECT_EQ(memoryKeychain().entries().value(kSmtpPasswordKeychainKey), "haslo-aplikacji");
  EXPECT_EQ(memoryKeychain().entries().value(kSmsApiKeyKeychainKey), "token-sms");

  // Edited while the own server was chosen, saved after another way was chosen: the server stays.
  platform::state::detach(showNotificationSettingsDialog(&w.window, *container));
  dialog = w.waitFor<NotificationSettingsDialog>("notificationSettingsDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit *>("smtpHostField")->setText("inny.serwer.pl");
  dialog->findChild<QPushButton *>("dispatchCard_deviceNative")->click();
  // The save should happen with the panel already gone, because that is the state in which the
  // typed host must be ignored.
  processEventsUntil([&] { return dialog->findChild<QWidget *>("customServerPanel") == nullptr; });
  dialog->findChild<QPushButton *>("notificationSaveButton")->click();
  ASSERT_TRUE(processEventsUntil([&] { return w.find<NotificationSettingsDialog>() == nullptr; }));
  // Read together with the next check: the chosen mode is stored, the host typed before the switch
  // is not.
  EXPECT_EQ(json::stringOr(storedJson(), "customSmtpHost"), "mail.parafia.pl");
  EXPECT_EQ(json::stringOr(storedJson(), "dispatchMode"), "deviceNative");
}

TEST_F(NotificationSettingsTest, ThePushSwitchStoresTheServiceFlag) {
  // Starts from a stored false, so that the change to true can be seen in all three places checked
  // below: the provider, the service and the preference.
  prefs->setBool(NotificationService::kPreference, false);
  start();
  EXPECT_FALSE(container->read(notificationSettingsProvider));
  await(container->notifier(notificationSettingsProvider).toggle(true));
  EXPECT_TRUE(container->read(notificationSettingsProvider));
  EXPECT_TRUE(container->read(notificationServiceProvider)->enabled());
  EXPECT_EQ(prefs->getBool(NotificationService::kPreference), true);
}
