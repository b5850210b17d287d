#pragma once

// The automatic synchronisation settings, read (never written) from the
// preference store; the defaults hold until the store has been read.

#include "platform/state/provider_container.h"

namespace sarvel {

struct AutoSyncSettings {
  static constexpr const char *kEnabledKey = "auto_sync_enabled";
  static constexpr const char *kIntervalKey = "auto_sync_interval_min";
  static constexpr const char *kWifiOnlyKey = "auto_sync_wifi_only";

  bool enabled = true;
  int intervalMinutes = 10;
  bool wifiOnly = false;
  bool operator==(const AutoSyncSettings &) const = default;
};

class AutoSyncSettingsNotifier : public platform::state::Notifier<AutoSyncSettings> {
 public:
  AutoSyncSettings build() override;

 private:
  void load();
};

extern const platform::state::NotifierProvider<AutoSyncSettingsNotifier> autoSyncSettingsProvider;

}  // namespace sarvel
