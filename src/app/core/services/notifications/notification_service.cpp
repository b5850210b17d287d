/*
 * Keeps the notifications switch and matches it with this device's token row in the back end. The
 * switch is applied to the state first, then to the preferences, and then to the back end, so a
 * failure in a later step does not turn it back.
 */
#include "core/services/notifications/notification_service.h"

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/secure_logger.h"
#include "platform/backend/supabase_client.h"

namespace sarvel {

bool NotificationService::build() {
  container_ = &ref().container();
  // A weak handle on the container's life, which lets deviceToken() find out whether the bare
  // pointer above may still be used.
  alive_ = container_->lifetime();
  try {
    if (auto prefs = ref().read(preferencesProvider))
      if (const auto stored = prefs->getBool(QLatin1String(kNotificationsEnabledKey))) return *stored;
  } catch (...) {
  }
  // With no stored choice, or when the preferences cannot be read, notifications count as enabled.
  return true;
}

// An empty stored token counts as none, as does a container that is already gone.
std::optional<QString> NotificationService::deviceToken() const {
  if (alive_.expired()) return std::nullopt;
  try {
    if (auto prefs = container_->read(preferencesProvider))
      if (auto token = prefs->getString(QLatin1String(kPushDeviceTokenKey)); token && !token->isEmpty()) return token;
  } catch (...) {
  }
  return std::nullopt;
}

QCoro::Task<> NotificationService::toggleNotifications(bool enabled) {
  // Keeps the notifier alive until the coroutine ends, even if its provider lets go of it during
  // an await.
  auto self = shared_from_this();
  setState(enabled);
  try {
    if (auto prefs = container_->read(preferencesProvider)) prefs->setBool(QLatin1String(kNotificationsEnabledKey), enabled);
  } catch (...) {
  }
  try {
    if (enabled) {
      auto registering = registerDeviceToken();
      co_await registering;
    } else {
      auto removing = removeDeviceToken();
      co_await removing;
    }
  } catch (...) {
    logError(QStringLiteral("Push token step failed: ") + describeError(std::current_exception()));
  }
}

QCoro::Task<> NotificationService::registerDeviceToken() {
  const auto token = deviceToken();
  if (!token) {
    logWarning(QStringLiteral("Push notifications: this device has no push token"));
    co_return;
  }
  // Reached only with a token, which means the container was alive a moment ago; keep
  // deviceToken() ahead of this read.
  auto client = container_->read(supabaseProvider);
  const auto user = client ? client->auth().currentUser() : std::nullopt;
  if (!user) co_return;
  Json row = {{"user_id", user->id}, {"device_token", *token}, {"device_type", "desktop"}};
  platform::backend::UpsertOptions options;
  // Registering the same user and token again updates that row instead of adding a second one.
  options.onConflict = QStringLiteral("user_id,device_token");
  auto upserting = client->from(QStringLiteral("user_device_tokens")).upsert(Json::array({row}), options).execute();
  co_await upserting;
}

// Deletes only the row for this user and this token, so the user's other devices stay registered.
// The token stays in the preferences, so switching on again can register it once more.
QCoro::Task<> NotificationService::removeDeviceToken() {
  const auto token = deviceToken();
  if (!token) co_return;
  auto client = container_->read(supabaseProvider);
  const auto user = client ? client->auth().currentUser() : std::nullopt;
  if (!user) co_return;
  auto removing = client->from(QStringLiteral("user_device_tokens"))
                      .remove()
                      .eq(QStringLiteral("user_id"), user->id)
                      .eq(QStringLiteral("device_token"), *token)
                      .execute();
  co_await removing;
}

const platform::state::NotifierProvider<NotificationService> notificationServiceProvider("notificationServiceProvider");

}  // namespace sarvel
