// Local alerts and the device token through recording fakes of the platform.

#include <QWidget>
#include <gtest/gtest.h>

#include "core/services/notifications/notification_service.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/data_sync/application/realtime_providers.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct MemoryPreferences : platform::storage::Preferences {
  QHash<QString, QVariant> values;
  std::optional<QVariant> value(const QString &key) const override {
    if (!values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  void setValue(const QString &key, const QVariant &v) override { values.insert(key, v); }
  void remove(const QString &key) override { values.remove(key); }
  QStringList keys() const override { return values.keys(); }
};

struct RecordingNotifications : LocalNotifications {
  std::optional<bool> answer = true;
  QMap<int, QPair<QString, QString>> shown;  // id -> title, body
  int initialized = 0;
  QCoro::Task<std::optional<bool>> initialize(std::function<void(const QString &)>) override {
    ++initialized;
    co_return std::optional<bool>(answer);
  }
  void show(int id, const QString &title, const QString &body, const QString &) override { shown[id] = {title, body}; }
};

struct RecordingPush : PushMessaging {
  int permissionRequests = 0;
  QString answer = QStringLiteral("authorized");
  QCoro::Task<QString> requestPermission() override {
    ++permissionRequests;
    co_return QString(answer);
  }
  QCoro::Task<std::optional<QString>> token() override { co_return std::optional<QString>(QStringLiteral("tok-1")); }
  void onTokenRefresh(std::function<void(const QString &)>) override {}
  void onForegroundMessage(std::function<void(const PushMessage &)>) override {}
};

struct RecordingTokens : DeviceTokenStore {
  std::optional<QString> user = QStringLiteral("u1");
  QStringList calls;
  std::optional<QString> signedInUserId() const override { return user; }
  QCoro::Task<> save(QString u, QString t, QString type, QString) override {
    calls << QStringLiteral("save %1 %2 %3").arg(u, t, type);
    co_return;
  }
  QCoro::Task<> remove(QString u, QString t) override {
    calls << QStringLiteral("remove %1 %2").arg(u, t);
    co_return;
  }
};

TEST(NotificationService, AlertsOfTheSameTextsReplaceEachOtherAndAChoiceOfOffSilencesThem) {
  auto prefs = std::make_shared<MemoryPreferences>();
  auto local = std::make_shared<RecordingNotifications>();
  auto service = std::make_shared<NotificationService>(prefs, local);
  await(service->initialize());
  EXPECT_TRUE(service->enabled());
  EXPECT_TRUE(service->localReady());
  await(service->showLocalSyncAlert("Chrzty", "Zaktualizowano wpis (stacja: B)"));
  await(service->showLocalSyncAlert("Chrzty", "Zaktualizowano wpis (stacja: B)"));
  EXPECT_EQ(local->shown.size(), 1);
  await(service->showLocalSyncAlert("Śluby", "Zaktualizowano wpis (stacja: B)"));
  EXPECT_EQ(local->shown.size(), 2);
  service->showForegroundMessage({std::nullopt, std::nullopt, true, {}});
  processEventsUntil([&] { return local->shown.size() == 3; }, 1000);
  EXPECT_TRUE(local->shown.values().contains(qMakePair(QStringLiteral("Sarvel"), QStringLiteral("Nowe powiadomienie"))));
  service->showForegroundMessage({QStringLiteral("x"), QStringLiteral("y"), false, {}});
  processEventsUntil([] { return false; }, 50);
  EXPECT_EQ(local->shown.size(), 3);

  prefs->setBool(NotificationService::kPreference, false);
  auto off = std::make_shared<NotificationService>(prefs, local);
  LogCapture log;
  await(off->initialize());
  EXPECT_FALSE(off->enabled());
  await(off->showLocalSyncAlert("a", "b"));
  EXPECT_EQ(local->shown.size(), 3);
  EXPECT_FALSE(log.contains("In-app sync notification"));
}

TEST(NotificationService, WithoutALocalFacilityAlertsBecomeALine) {
  auto local = std::make_shared<RecordingNotifications>();
  local->answer = false;
  auto service = std::make_shared<NotificationService>(std::make_shared<MemoryPreferences>(), local);
  await(service->initialize());
  LogCapture log;
  await(service->showLocalSyncAlert("Chrzty", "Nowy wpis"));
  EXPECT_TRUE(local->shown.isEmpty());
  EXPECT_TRUE(log.contains("[NotificationService] ℹ️ In-app sync notification (bypass native): Chrzty — Nowy wpis"));
}

TEST(NotificationService, TheTokenRowIsWrittenOnlyWithPushConfiguredAndASignedInUser) {
  auto prefs = std::make_shared<MemoryPreferences>();
  auto tokens = std::make_shared<RecordingTokens>();
  // The delivered configuration: no push service, so no token row at all.
  auto plain = std::make_shared<NotificationService>(prefs, std::make_shared<RecordingNotifications>(), nullptr, tokens);
  await(plain->initialize());
  await(plain->toggleNotifications(false));
  await(plain->toggleNotifications(true));
  await(plain->subscribeToParishTopic("p1"));
  EXPECT_TRUE(tokens->calls.isEmpty());
  EXPECT_EQ(prefs->getBool(NotificationService::kPreference), true);

  auto push = std::make_shared<RecordingPush>();
  auto service = std::make_shared<NotificationService>(prefs, std::make_shared<RecordingNotifications>(), push, tokens);
  await(service->initialize());
  EXPECT_EQ(tokens->calls, QStringList({"save u1 tok-1 macOS"}));
  await(service->toggleNotifications(false));
  EXPECT_EQ(tokens->calls.last(), "remove u1 tok-1");
  EXPECT_EQ(prefs->getBool(NotificationService::kPreference), false);
  tokens->user.reset();
  await(service->toggleNotifications(true));
  EXPECT_EQ(tokens->calls.size(), 2);

  // Stored off: no permission is asked for.
  prefs->setBool(NotificationService::kPreference, false);
  auto quiet = std::make_shared<NotificationService>(prefs, std::make_shared<RecordingNotifications>(), push, tokens);
  const int asked = push->permissionRequests;
  await(quiet->initialize());
  EXPECT_EQ(push->permissionRequests, asked);
}

// Another workstation's change reaches the system's notifications, or the
// window when there are none, and the settings' switch silences both.
TEST(NotificationService, AnotherWorkstationsChangeAlertFollowsTheSwitch) {
  const auto presenterOf = [](std::shared_ptr<NotificationService> service) {
    auto container = std::make_shared<platform::state::ProviderContainer>(
        std::vector<platform::state::Override>{notificationServiceProvider.overrideWithValue(service)});
    return std::make_pair(container, container->read(syncNotificationPresenterProvider));
  };
  auto prefs = std::make_shared<MemoryPreferences>();
  auto local = std::make_shared<RecordingNotifications>();
  auto service = std::make_shared<NotificationService>(prefs, local);
  await(service->initialize());
  const auto [container, present] = presenterOf(service);
  QWidget window;
  window.resize(640, 480);
  window.show();
  SarvelToast::dismiss();
  LogCapture log;

  await(service->toggleNotifications(false));
  present("Chrzty", "Zaktualizowano wpis (stacja: Biuro)", "baptisms");
  processEventsUntil([] { return false; }, 50);
  EXPECT_TRUE(local->shown.isEmpty());
  EXPECT_FALSE(SarvelToast::activeNotification().value());
  EXPECT_FALSE(log.contains("Zaktualizowano wpis"));

  await(service->toggleNotifications(true));
  present("Chrzty", "Zaktualizowano wpis (stacja: Biuro)", "baptisms");
  ASSERT_TRUE(processEventsUntil([&] { return local->shown.size() == 1; }, 1000));
  EXPECT_EQ(local->shown.first(), qMakePair(QStringLiteral("Chrzty"), QStringLiteral("Zaktualizowano wpis (stacja: Biuro)")));
  EXPECT_FALSE(SarvelToast::activeNotification().value()) << "the system shows it: not twice";

  // No system notifications: the window shows it instead.
  auto bare = std::make_shared<RecordingNotifications>();
  bare->answer = false;
  auto withoutSystem = std::make_shared<NotificationService>(prefs, bare);
  await(withoutSystem->initialize());
  const auto [other, presentInWindow] = presenterOf(withoutSystem);
  presentInWindow("Śluby", "Zsynchronizowano 3 nowych wpisów (stacja: Biuro)", "marriages");
  const auto shown = SarvelToast::activeNotification().value();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->message, QStringLiteral("Śluby: Zsynchronizowano 3 nowych wpisów (stacja: Biuro)"));
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
}

}  // namespace
