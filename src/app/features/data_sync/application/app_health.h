#pragma once

// The overall health of the application as the user sees it: one level with
// a title and a description, and one status per module, from the live sync
// status and the connectivity.

#include <QString>
#include <optional>
#include <vector>

#include "features/data_sync/domain/services/sync_status.h"
#include "platform/state/provider_container.h"

namespace sarvel {

enum class HealthLevel { ok, syncing, warning, error };
QString healthLevelName(HealthLevel level);  // "ok", "syncing", ...

struct ModuleHealthStatus {
  QString title;
  QString icon;  // a symbolic icon name
  HealthLevel level = HealthLevel::ok;
  QString message;
};

struct AppHealth {
  HealthLevel level = HealthLevel::ok;
  QString title;
  QString description;
  std::vector<ModuleHealthStatus> modules;
  bool isOnline = true;
  qint64 outboxQueued = 0;
  qint64 outboxErrors = 0;
};

// The connectivity as health reads it: none while unknown or failed.
enum class HealthConnectivity { unknown, online, offline };

AppHealth computeAppHealth(const SyncStatus &status, HealthConnectivity connectivity);

enum class ConnectionStatus;
// The connection status as health reads it: unknown while it loads or failed.
HealthConnectivity healthConnectivityOf(const platform::state::AsyncValue<ConnectionStatus> &status);
// Follows the sync status and the connection status (connectionStatusProvider).
extern const platform::state::Provider<AppHealth> appHealthProvider;

}  // namespace sarvel
