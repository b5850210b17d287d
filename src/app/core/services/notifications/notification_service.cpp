#include "core/services/notifications/notification_service.h"

#include <QApplication>
#include <QHash>
#include <QSystemTrayIcon>

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

void line(const QString &text) { platform::system::printLine(QStringLiteral("[NotificationService] ") + text); }

QString describe(std::exception_ptr e) { return platform::state::describeEscapedError(e); }

class TrayNotifications : public LocalNotifications {
 public:
  QCoro::Task<std::optional<bool>> initialize(std::function<void(const QString &)> onClick) override {
    onClick_ = std::move(onClick);
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages()) co_return false;
    tray_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
    QObject::connect(tray_.get(), &QSystemTrayIcon::messageClicked, tray_.get(), [this] {
      if (onClick_) onClick_(lastPayload_);
    });
    tray_->show();
    co_return true;
  }
  void show(int, const QString &title, const QString &body, const QString &payload) override {
    if (!tray_) return;
    // The tray shows one message at a time: a new one replaces the last.
    lastPayload_ = payload;
    tray_->showMessage(title, body, QSystemTrayIcon::Information);
  }

 private:
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::function<void(const QString &)> onClick_;
  QString lastPayload_;
};

class BackendDeviceTokens : public DeviceTokenStore {
 public:
  explicit BackendDeviceTokens(std::shared_ptr<platform::backend::SupabaseClient> client) : client_(std::move(client)) {}
  std::optional<QString> signedInUserId() const override {
    if (!client_) return std::nullopt;
    const auto user = client_->auth().currentUser();
    if (!user) return std::nullopt;
    return user->id;
  }
  QCoro::Task<> save(QString userId, QString token, QString deviceType, QString lastSeenIso) override {
    platform::backend::UpsertOptions options;
    options.onConflict = QStringLiteral("user_id, device_token");
    const Json row = {{"user_id", userId.toStdString()},
                      {"device_token", token.toStdString()},
                      {"device_type", deviceType.toStdString()},
                      {"last_seen_at", lastSeenIso.toStdString()}};
    auto query = client_->from(QStringLiteral("user_device_tokens"));
    auto sending = query.upsert(Json::array({row}), options).execute();
    co_await sending;
  }
  QCoro::Task<> remove(QString userId, QString token) override {
    auto query = client_->from(QStringLiteral("user_device_tokens"));
    auto sending = query.remove().eq(QStringLiteral("user_id"), userId.toStdString())
                       .eq(QStringLiteral("device_token"), token.toStdString())
                       .execute();
    co_await sending;
  }

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

std::shared_ptr<LocalNotifications> desktopLocalNotifications() { return std::make_shared<TrayNotifications>(); }

std::shared_ptr<DeviceTokenStore> backendDeviceTokens(std::shared_ptr<platform::backend::SupabaseClient> client) {
  return std::make_shared<BackendDeviceTokens>(std::move(client));
}

NotificationService::NotificationService(std::shared_ptr<platform::storage::Preferences> preferences,
                                         std::shared_ptr<LocalNotifications> local, std::shared_ptr<PushMessaging> push,
                                         std::shared_ptr<DeviceTokenStore> tokens)
    : preferences_(std::move(preferences)),
      local_(std::move(local)),
      push_(std::move(push)),
      tokens_(std::move(tokens)) {}

int NotificationService::alertId(const QString &title, const QString &body) {
  // Seed 0: the same texts give the same id in every run.
  return int(qHash(body, 0) ^ qHash(title, 0)) & 0x7fffffff;
}

QCoro::Task<> NotificationService::initialize() {
  auto keep = shared_from_this();
  try {
    const auto stored = preferences_ ? preferences_->getBool(QString::fromLatin1(kPreference)) : std::nullopt;
    enabled_ = stored.value_or(true);
    if (local_) {
      auto starting = local_->initialize([](const QString &payload) {
        line(QStringLiteral("🔔 Powiadomienie kliknięte: ") + payload);
      });
      const auto ready = co_await starting;
      localReady_ = ready.value_or(true);
    }
    line(QStringLiteral("✅ Local notifications initialized (status: ") +
         (localReady_ ? QStringLiteral("true") : QStringLiteral("false")) + u')');
    if (!enabled_ || !push_) co_return;
    auto asking = push_->requestPermission();
    const QString answer = co_await asking;
    if (answer != QLatin1String("authorized") && answer != QLatin1String("provisional")) co_return;
    line(QStringLiteral("FCM permission granted"));
    auto syncing = syncToken();
    co_await syncing;
    std::weak_ptr<NotificationService> weak = weak_from_this();
    push_->onTokenRefresh([weak](const QString &token) {
      if (auto self = weak.lock()) platform::state::detach(self->saveToken(token));
    });
    push_->onForegroundMessage([weak](const PushMessage &message) {
      line(QStringLiteral("Received foreground FCM message: ") + message.title.value_or(QString()));
      if (auto self = weak.lock()) self->showForegroundMessage(message);
    });
  } catch (...) {
    line(QStringLiteral("Initialization failed (graceful degradation): ") + describe(std::current_exception()));
  }
}

void NotificationService::showForegroundMessage(const PushMessage &message) {
  if (!message.hasNotification) return;
  platform::state::detach(showLocalSyncAlert(message.title.value_or(QStringLiteral("Sarvel")),
                                             message.body.value_or(QStringLiteral("Nowe powiadomienie")),
                                             message.dataText));
}

QCoro::Task<> NotificationService::showLocalSyncAlert(QString title, QString body, QString payload) {
  if (!enabled_) co_return;
  if (!localReady_ || !local_) {
    line(QStringLiteral("ℹ️ In-app sync notification (bypass native): ") + title + QStringLiteral(" — ") + body);
    co_return;
  }
  try {
    local_->show(alertId(title, body), title, body, payload);
  } catch (...) {
    line(QStringLiteral("Failed to show local sync alert: ") + describe(std::current_exception()));
  }
}

QCoro::Task<> NotificationService::subscribeToParishTopic(QString) { co_return; }

QCoro::Task<> NotificationService::toggleNotifications(bool on) {
  auto keep = shared_from_this();
  enabled_ = on;
  if (preferences_) preferences_->setBool(QString::fromLatin1(kPreference), on);
  auto next = on ? syncToken() : removeToken();
  co_await next;
}

QCoro::Task<> NotificationService::syncToken() {
  try {
    if (!push_) throw std::runtime_error("push messaging is not configured");
    auto asking = push_->token();
    const auto token = co_await asking;
    if (!token) co_return;
    auto saving = saveToken(*token);
    co_await saving;
  } catch (...) {
    line(QStringLiteral("Error syncing token: ") + describe(std::current_exception()));
  }
}

QCoro::Task<> NotificationService::saveToken(QString token) {
  if (!tokens_) co_return;
  const auto user = tokens_->signedInUserId();
  if (!user) co_return;
  try {
    auto saving = tokens_->save(*user, token, QStringLiteral("macOS"),
                                platform::system::nowUtc().toString(Qt::ISODateWithMs));
    co_await saving;
    line(QStringLiteral("Token synced with server."));
  } catch (...) {
    line(QStringLiteral("Failed to save token: ") + describe(std::current_exception()));
  }
}

QCoro::Task<> NotificationService::removeToken() {
  try {
    if (!tokens_ || !push_) co_return;
    const auto user = tokens_->signedInUserId();
    if (!user) co_return;
    auto asking = push_->token();
    const auto token = co_await asking;
    if (!token) co_return;
    auto removing = tokens_->remove(*user, *token);
    co_await removing;
  } catch (...) {
    line(QStringLiteral("Error removing token: ") + describe(std::current_exception()));
  }
}

const platform::state::Provider<std::shared_ptr<NotificationService>> notificationServiceProvider(
    "notificationServiceProvider", [](const platform::state::Ref &ref) {
      // This platform has no push service: local notifications only, and
      // no device-token row is ever written.
      auto service = std::make_shared<NotificationService>(ref.read(preferencesProvider), desktopLocalNotifications(),
                                                           nullptr, nullptr);
      platform::state::detach(service->initialize());
      return service;
    });

}  // namespace sarvel
