#pragma once

// How notices to parishioners go out (the product's cloud, the device's own
// applications, or the parish's SMTP server and SMS gateway), kept in the
// preference store with the two secrets in the keychain; and the push switch.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

enum class NotificationDispatchMode { sarvelCloud, deviceNative, customServer };
QString notificationDispatchModeName(NotificationDispatchMode mode);
// "NotificationDispatchMode.sarvelCloud"
QString toString(NotificationDispatchMode mode);

inline constexpr char kNotificationDeliverySettingsKey[] = "sarvel_notification_delivery_settings_v1";
inline constexpr char kSmtpPasswordKeychainKey[] = "sarvel_notification_smtp_password";
inline constexpr char kSmsApiKeyKeychainKey[] = "sarvel_notification_sms_api_key";

struct NotificationDeliverySettings {
  NotificationDispatchMode dispatchMode = NotificationDispatchMode::sarvelCloud;
  bool includeSarvelBranding = true;
  QString customSmtpHost;
  int customSmtpPort = 587;
  QString customSmtpUser;
  QString customSmtpPassword;
  bool customSmtpUseTls = true;
  QString customSmsApiKey;
  QString customSmsSenderName = QStringLiteral("PARAFIA");

  struct Changes {
    std::optional<NotificationDispatchMode> dispatchMode;
    std::optional<bool> includeSarvelBranding;
    std::optional<QString> customSmtpHost;
    std::optional<int> customSmtpPort;
    std::optional<QString> customSmtpUser;
    std::optional<QString> customSmtpPassword;
    std::optional<bool> customSmtpUseTls;
    std::optional<QString> customSmsApiKey;
    std::optional<QString> customSmsSenderName;
  };
  NotificationDeliverySettings copyWith(const Changes &changes) const;

  // The seven plain keys; the two secrets never.
  Json toJson() const;
  // Throws FormatException for a key of the wrong type.
  static NotificationDeliverySettings fromJson(const Json &json);
  bool operator==(const NotificationDeliverySettings &) const = default;
};

class NotificationDeliverySettingsNotifier : public platform::state::Notifier<NotificationDeliverySettings>,
                                             public std::enable_shared_from_this<NotificationDeliverySettingsNotifier> {
 public:
  // The defaults at once; the stored settings once they are read.
  NotificationDeliverySettings build() override;
  QCoro::Task<> setDispatchMode(NotificationDispatchMode mode);
  QCoro::Task<> setIncludeSarvelBranding(bool value);
  QCoro::Task<> updateCustomSettings(QString customSmtpHost, int customSmtpPort, QString customSmtpUser,
                                     QString customSmtpPassword, bool customSmtpUseTls, QString customSmsApiKey,
                                     QString customSmsSenderName);
  // Whether the stored settings have been read (or found unreadable).
  bool isLoaded() const { return *loadDone_; }

 private:
  QCoro::Task<> load();
  QCoro::Task<> save();
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
  std::shared_ptr<bool> loadDone_ = std::make_shared<bool>(false);
  bool live() const { return container_ && !alive_.expired(); }
};

extern const platform::state::NotifierProvider<NotificationDeliverySettingsNotifier> notificationDeliverySettingsProvider;

// The settings page's push switch: the notification service's flag.
class NotificationSettingsNotifier : public platform::state::Notifier<bool>,
                                     public std::enable_shared_from_this<NotificationSettingsNotifier> {
 public:
  bool build() override;
  QCoro::Task<> toggle(bool enabled);

 private:
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
};

extern const platform::state::NotifierProvider<NotificationSettingsNotifier> notificationSettingsProvider;

}  // namespace sarvel
