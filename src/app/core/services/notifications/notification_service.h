#pragma once

// Push notifications of this device: the switch kept in the preference
// "notifications_enabled" and this device's token in the back end's
// user_device_tokens. A desktop build gets no push token from the system, so
// the token is only the one an earlier registration stored here.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

inline constexpr char kNotificationsEnabledKey[] = "notifications_enabled";
inline constexpr char kPushDeviceTokenKey[] = "push_device_token";

// The state is the notifications-enabled flag.
class NotificationService : public platform::state::Notifier<bool>,
                            public std::enable_shared_from_this<NotificationService> {
 public:
  bool build() override;
  bool notificationsEnabled() const { return state(); }
  // Stores the flag, then registers or removes this device's token; a failed
  // token step is only logged.
  QCoro::Task<> toggleNotifications(bool enabled);

 private:
  QCoro::Task<> registerDeviceToken();
  QCoro::Task<> removeDeviceToken();
  std::optional<QString> deviceToken() const;
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
};

extern const platform::state::NotifierProvider<NotificationService> notificationServiceProvider;

}  // namespace sarvel
