#include "core/providers/auto_sync_settings_provider.h"

#include "core/services/platform/platform_providers.h"

namespace sarvel {

AutoSyncSettings AutoSyncSettingsNotifier::build() {
  // Readers that come right after the build still see the defaults.
  auto self = this;
  const auto ref = this->ref();
  ref.defer([self, ref] {
    if (ref.mounted()) self->load();
  });
  return AutoSyncSettings{};
}

void AutoSyncSettingsNotifier::load() {
  AutoSyncSettings next = state();
  try {
    auto preferences = ref().read(preferencesProvider);
    if (auto v = preferences->getBool(QString::fromLatin1(AutoSyncSettings::kEnabledKey))) next.enabled = *v;
    if (auto v = preferences->getInt(QString::fromLatin1(AutoSyncSettings::kIntervalKey))) next.intervalMinutes = int(*v);
    if (auto v = preferences->getBool(QString::fromLatin1(AutoSyncSettings::kWifiOnlyKey))) next.wifiOnly = *v;
  } catch (...) {
    return;  // an unreadable store keeps what is held
  }
  setState(next);
}

const platform::state::NotifierProvider<AutoSyncSettingsNotifier> autoSyncSettingsProvider("autoSyncSettingsProvider");

}  // namespace sarvel
