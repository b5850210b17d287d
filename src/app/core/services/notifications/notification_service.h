#pragma once

// Local desktop notifications (another workstation changed data) and, when
// push messaging is configured, the device's push token kept in the back
// end's user_device_tokens. Everything fails softly into a diagnostic line.
// The platform's facilities sit behind interfaces; this platform has no push
// service, so push stays off unless one is given.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

namespace platform::storage {
class Preferences;
}
namespace platform::backend {
class SupabaseClient;
}

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // False when the system refused; none counts as ready.
  virtual QCoro::Task<std::optional<bool>> initialize(std::function<void(const QString &payload)> onClick) = 0;
  // An equal id replaces the notification shown under it.
  virtual void show(int id, const QString &title, const QString &body, const QString &payload) = 0;
};

struct PushMessage {
  std::optional<QString> title;
  std::optional<QString> body;
  bool hasNotification = false;
  QString dataText;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  // "authorized", "provisional", "denied", ...
  virtual QCoro::Task<QString> requestPermission() = 0;
  virtual QCoro::Task<std::optional<QString>> token() = 0;
  virtual void onTokenRefresh(std::function<void(const QString &)> handler) = 0;
  virtual void onForegroundMessage(std::function<void(const PushMessage &)> handler) = 0;
};

// The back end's table of device tokens, as the signed-in user.
class DeviceTokenStore {
 public:
  virtual ~DeviceTokenStore() = default;
  virtual std::optional<QString> signedInUserId() const = 0;
  // Upsert on ("user_id", "device_token").
  virtual QCoro::Task<> save(QString userId, QString token, QString deviceType, QString lastSeenIso) = 0;
  virtual QCoro::Task<> remove(QString userId, QString token) = 0;
};

class NotificationService : public std::enable_shared_from_this<NotificationService> {
 public:
  static constexpr const char *kPreference = "notifications_enabled";

  NotificationService(std::shared_ptr<platform::storage::Preferences> preferences,
                      std::shared_ptr<LocalNotifications> local, std::shared_ptr<PushMessaging> push = nullptr,
                      std::shared_ptr<DeviceTokenStore> tokens = nullptr);

  bool enabled() const { return enabled_; }
  bool localReady() const { return localReady_; }
  bool pushConfigured() const { return bool(push_); }

  QCoro::Task<> initialize();
  QCoro::Task<> showLocalSyncAlert(QString title, QString body, QString payload = {});
  QCoro::Task<> subscribeToParishTopic(QString parishId);
  // Stores the choice; true syncs the token, false removes it from the back end.
  QCoro::Task<> toggleNotifications(bool on);
  void showForegroundMessage(const PushMessage &message);

  // The identifier of an alert: equal title and body, equal id.
  static int alertId(const QString &title, const QString &body);

 private:
  QCoro::Task<> syncToken();
  QCoro::Task<> saveToken(QString token);
  QCoro::Task<> removeToken();

  std::shared_ptr<platform::storage::Preferences> preferences_;
  std::shared_ptr<LocalNotifications> local_;
  std::shared_ptr<PushMessaging> push_;
  std::shared_ptr<DeviceTokenStore> tokens_;
  bool enabled_ = true;
  bool localReady_ = false;
};

// The desktop's own notifications (the system tray's messages where there is
// a tray, else a diagnostic line).
std::shared_ptr<LocalNotifications> desktopLocalNotifications();
// user_device_tokens through the back-end client, as its signed-in user.
std::shared_ptr<DeviceTokenStore> backendDeviceTokens(std::shared_ptr<platform::backend::SupabaseClient> client);

extern const platform::state::Provider<std::shared_ptr<NotificationService>> notificationServiceProvider;

}  // namespace sarvel
