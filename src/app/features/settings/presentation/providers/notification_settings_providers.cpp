/*
 * Holds the choice of how notices are delivered and the state of the push switch, and keeps both
 * in step with what is stored. build() returns defaults at once and defers load(), which replaces
 * them when the stored settings can be read. Each setter changes the state first and then calls
 * save(), which writes the current state, so the order matters. The plain settings live as JSON in
 * the preference store and the two secrets in the keychain; load() joins them again and moves
 * secrets found in the JSON across. The push switch has no store of its own here: it asks the
 * notification service.
 */
#include "features/settings/presentation/providers/notification_settings_providers.h"

#include "core/error/exceptions.h"
#include "core/services/notifications/notification_service.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/secure_logger.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Indexed by the enum's value, so the order must match NotificationDispatchMode. The names are
// also what is stored: a changed name makes saved settings fall back to the default mode.
constexpr const char *kModeNames[] = {"sarvelCloud", "deviceNative", "customServer"};

// A missing key gives the fallback, while a present key of another type, null included, throws.
// contains() has to come first, because operator[] on a const object must not be given an absent
// key.
bool boolField(const Json &json, const char *key, bool fallback) {
  if (!json.contains(key)) return fallback;
  if (!json[key].is_boolean()) throw FormatException(QStringLiteral("%1 is not a boolean").arg(QLatin1String(key)));
  return json[key].get<bool>();
}

// Same rule as boolField: absent means fallback, present but not a string throws. An empty string
// is a valid value and does not bring the fallback back.
QString textField(const Json &json, const char *key, const QString &fallback) {
  if (!json.contains(key)) return fallback;
  if (!json[key].is_string()) throw FormatException(QStringLiteral("%1 is not a text").arg(QLatin1String(key)));
  return QString::fromStdString(json[key].get<std::string>());
}

// Writes a secret, or removes its entry when it is empty.
QCoro::Task<> storeSecret(std::shared_ptr<platform::storage::SecureStorage> keychain, QString key, QString value) {
  // Clearing a field in the form therefore deletes the keychain entry, and the next load turns the
  // missing entry into an empty string.
  if (value.isEmpty()) {
    auto removing = keychain->remove(key);
    co_await removing;
  } else {
    auto writing = keychain->write(key, value);
    co_await writing;
  }
}

}  // namespace

QString notificationDispatchModeName(NotificationDispatchMode mode) {
  return QString::fromLatin1(kModeNames[static_cast<int>(mode)]);
}

QString toString(NotificationDispatchMode mode) {
  return QStringLiteral("NotificationDispatchMode.") + notificationDispatchModeName(mode);
}

// An unset optional keeps the old value, a set one replaces it even when empty: customSmtpHost =
// "" clears the host, nullopt leaves it alone.
NotificationDeliverySettings NotificationDeliverySettings::copyWith(const Changes &c) const {
  NotificationDeliverySettings n = *this;
  if (c.dispatchMode) n.dispatchMode = *c.dispatchMode;
  if (c.includeSarvelBranding) n.includeSarvelBranding = *c.includeSarvelBranding;
  if (c.customSmtpHost) n.customSmtpHost = *c.customSmtpHost;
  if (c.customSmtpPort) n.customSmtpPort = *c.customSmtpPort;
  if (c.customSmtpUser) n.customSmtpUser = *c.customSmtpUser;
  if (c.customSmtpPassword) n.customSmtpPassword = *c.customSmtpPassword;
  if (c.customSmtpUseTls) n.customSmtpUseTls = *c.customSmtpUseTls;
  if (c.customSmsApiKey) n.customSmsApiKey = *c.customSmsApiKey;
  if (c.customSmsSenderName) n.customSmsSenderName = *c.customSmsSenderName;
  return n;
}

// Both save() and the rewrite in load() go through here, so whatever plain copy of the secrets the
// preference held is gone after either.
Json NotificationDeliverySettings::toJson() const {
  return Json{{"dispatchMode", notificationDispatchModeName(dispatchMode)},
              {"includeSarvelBranding", includeSarvelBranding},
              {"customSmtpHost", customSmtpHost},
              {"customSmtpPort", customSmtpPort},
              {"customSmtpUser", customSmtpUser},
              {"customSmtpUseTls", customSmtpUseTls},
              {"customSmsSenderName", customSmsSenderName}};
}

// Lenient about the mode, strict about the rest: "dispatchMode": "fax" leaves sarvelCloud, but
// "customSmtpPort": "587" throws because it is text. The throw makes load() keep the whole set of
// defaults, not a half-read mixture.
NotificationDeliverySettings NotificationDeliverySettings::fromJson(const Json &json) {
  if (!json.is_object()) throw FormatException(QStringLiteral("notification settings are not an object"));
  NotificationDeliverySettings s;
  if (json.contains("dispatchMode") && json["dispatchMode"].is_string()) {
    const QString name = QString::fromStdString(json["dispatchMode"].get<std::string>());
    // The 3 is the number of entries in kModeNames and has to grow with it, or a new mode would be
    // stored but not recognised when read.
    for (int i = 0; i < 3; ++i)
      if (name == QLatin1String(kModeNames[i])) s.dispatchMode = static_cast<NotificationDispatchMode>(i);
  }
  s.includeSarvelBranding = boolField(json, "includeSarvelBranding", true);
  s.customSmtpUseTls = boolField(json, "customSmtpUseTls", true);
  if (json.contains("customSmtpPort")) {
    const Json &port = json["customSmtpPort"];
    // A number with a fraction part, such as 587.0, is parsed as floating point and is refused as
    // well.
    if (!port.is_number_integer()) throw FormatException(QStringLiteral("customSmtpPort is not an integer"));
    s.customSmtpPort = port.get<int>();
  }
  s.customSmtpHost = textField(json, "customSmtpHost", QString());
  s.customSmtpUser = textField(json, "customSmtpUser", QString());
  s.customSmsSenderName = textField(json, "customSmsSenderName", QStringLiteral("PARAFIA"));
  // Secrets of an older store are read here and moved to the keychain on load.
  s.customSmtpPassword = textField(json, "customSmtpPassword", QString());
  s.customSmsApiKey = textField(json, "customSmsApiKey", QString());
  return s;
}

NotificationDeliverySettings NotificationDeliverySettingsNotifier::build() {
  container_ = &ref().container();
  alive_ = container_->lifetime();
  auto self = this;
  // The callback holds a plain pointer to the notifier, so it asks the container's lifetime flag
  // before using it.
  ref().defer([self, alive = alive_] {
    if (!alive.expired()) platform::state::detach(self->load());
  });
  return NotificationDeliverySettings{};
}

QCoro::Task<> NotificationDeliverySettingsNotifier::load() {
  auto self = shared_from_this();
  // A share of the flag is taken up front. It is set at the end whether the store was read, empty
  // or unreadable, so isLoaded() means that the attempt is over, not that it succeeded.
  auto done = loadDone_;
  try {
    auto prefs = container_->read(preferencesProvider);
    auto keychain = container_->read(secureStorageProvider);
    const auto stored = prefs ? prefs->getString(QLatin1String(kNotificationDeliverySettingsKey)) : std::nullopt;
    if (stored && !stored->isEmpty()) {
      const auto parsed = json::tryParse(stored->toUtf8());
      if (!parsed || !parsed->is_object()) throw FormatException(QStringLiteral("notification settings unreadable"));
      NotificationDeliverySettings settings = NotificationDeliverySettings::fromJson(*parsed);
      // The presence of a key counts, not its content: an empty secret in the JSON also leads to
      // the rewrite that drops the key.
      const bool legacySecrets = parsed->contains("customSmtpPassword") || parsed->contains("customSmsApiKey");
      if (legacySecrets && keychain) {
        // The plain copy goes only once the keychain holds the secrets.
        bool moved = true;
        // Caught here and not by the outer handler, which would skip setState and lose the
        // settings just read. After a failed move the JSON stays as it is, so the next load tries
        // again.
        try {
          if (parsed->contains("customSmtpPassword")) {
            auto writing = storeSecret(keychain, QLatin1String(kSmtpPasswordKeychainKey), settings.customSmtpPassword);
            co_await writing;
          }
          if (parsed->contains("customSmsApiKey")) {
            auto writing = storeSecret(keychain, QLatin1String(kSmsApiKeyKeychainKey), settings.customSmsApiKey);
            co_await writing;
          }
        } catch (...) {
          moved = false;
          logError(QStringLiteral("Notification secrets could not be moved to the keychain: ") +
                   describeError(std::current_exception()));
        }
        if (moved && prefs)
          prefs->setString(QLatin1String(kNotificationDeliverySettingsKey),
                           QString::fromUtf8(json::dumpUtf8(settings.toJson())));
      }
      // In the older layout fromJson has already filled the secrets. Otherwise they come from the
      // keychain, and a missing entry becomes an empty string.
      if (!legacySecrets && keychain) {
        auto readingPassword = keychain->read(QLatin1String(kSmtpPasswordKeychainKey));
        settings.customSmtpPassword = (co_await readingPassword).value_or(QString());
        auto readingKey = keychain->read(QLatin1String(kSmsApiKeyKeychainKey));
        settings.customSmsApiKey = (co_await readingKey).value_or(QString());
      }
      if (live()) setState(settings);
    }
  } catch (...) {
    // An unreadable store keeps the defaults.
  }
  *done = true;
}

// Contains no await, so it runs through in one go. A failed write is not passed on to the caller;
// the state keeps the new value for the session.
QCoro::Task<> NotificationDeliverySettingsNotifier::save() {
  if (!live()) co_return;
  try {
    if (auto prefs = container_->read(preferencesProvider))
      prefs->setString(QLatin1String(kNotificationDeliverySettingsKey), QString::fromUtf8(json::dumpUtf8(state().toJson())));
  } catch (...) {
  }
  co_return;
}

QCoro::Task<> NotificationDeliverySettingsNotifier::setDispatchMode(NotificationDispatchMode mode) {
  auto self = shared_from_this();
  // save() writes state(), so the new value must be in the state before it is called.
  setState(state().copyWith({.dispatchMode = mode}));
  auto saving = save();
  co_await saving;
}

QCoro::Task<> NotificationDeliverySettingsNotifier::setIncludeSarvelBranding(bool value) {
  auto self = shared_from_this();
  setState(state().copyWith({.includeSarvelBranding = value}));
  auto saving = save();
  co_await saving;
}

QCoro::Task<> NotificationDeliverySettingsNotifier::updateCustomSettings(QString customSmtpHost, int customSmtpPort,
                                                                        QString customSmtpUser, QString customSmtpPassword,
                                                                        bool customSmtpUseTls, QString customSmsApiKey,
                                                                        QString customSmsSenderName) {
  auto self = shared_from_this();
  setState(state().copyWith({.customSmtpHost = customSmtpHost,
                             .customSmtpPort = customSmtpPort,
                             .customSmtpUser = customSmtpUser,
                             .customSmtpPassword = customSmtpPassword,
                             .customSmtpUseTls = customSmtpUseTls,
                             .customSmsApiKey = customSmsApiKey,
                             .customSmsSenderName = customSmsSenderName}));
  // The secrets first: the preference is rewritten only once the keychain
  // took them, and a refusal reaches the caller.
  auto keychain = container_->read(secureStorageProvider);
  // Thrown before the preference is written, so the stored JSON stays unchanged and the caller of
  // the awaited task receives the error.
  if (!keychain) throw AppError(QCoreApplication::translate("NotificationSettingsProviders", "Brak dostępu do pęku kluczy systemu."));
  auto writingPassword = storeSecret(keychain, QLatin1String(kSmtpPasswordKeychainKey), customSmtpPassword);
  co_await writingPassword;
  auto writingKey = storeSecret(keychain, QLatin1String(kSmsApiKeyKeychainKey), customSmsApiKey);
  co_await writingKey;
  if (!live()) co_return;
  auto saving = save();
  co_await saving;
}

const platform::state::NotifierProvider<NotificationDeliverySettingsNotifier> notificationDeliverySettingsProvider(
    "notificationDeliverySettingsProvider");

// The flag is read once and not watched, which is why toggle() has to set the state itself.
bool NotificationSettingsNotifier::build() {
  container_ = &ref().container();
  alive_ = container_->lifetime();
  return ref().read(notificationServiceProvider)->enabled();
}

QCoro::Task<> NotificationSettingsNotifier::toggle(bool enabled) {
  auto self = shared_from_this();
  auto *container = container_;
  auto service = container->read(notificationServiceProvider);
  auto toggling = service->toggleNotifications(enabled);
  // The switch moves only after the service has taken the change; if it throws, the state keeps
  // the old position and the exception reaches the caller.
  co_await toggling;
  if (!alive_.expired()) setState(enabled);
}

const platform::state::NotifierProvider<NotificationSettingsNotifier> notificationSettingsProvider(
    "notificationSettingsProvider");

}  // namespace sarvel
