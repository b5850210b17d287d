#pragma once

// The providers that start and keep the realtime services: the table
// subscriptions, the start-up and sign-in runs, the watchdog and the parish
// broadcast channel.

#include <QString>
#include <functional>
#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class GlobalRealtimeService;
class RealtimeWatchdog;
class CrossDeviceSyncBroadcastService;
struct BroadcastHooks;

extern const platform::state::Provider<std::shared_ptr<GlobalRealtimeService>> globalRealtimeServiceProvider;
extern const platform::state::Provider<bool> globalRealtimeInitializerProvider;
extern const platform::state::Provider<std::shared_ptr<RealtimeWatchdog>> realtimeWatchdogProvider;
extern const platform::state::Provider<bool> realtimeSyncInitializerProvider;
extern const platform::state::Provider<std::shared_ptr<CrossDeviceSyncBroadcastService>>
    crossDeviceSyncBroadcastServiceProvider;

// The parish configuration channel's initializer, which the parish feature
// owns: started with the realtime services and restarted by the watchdog.
void setParishRealtimeInitializer(const platform::state::ProviderBase *provider);
const platform::state::ProviderBase *parishRealtimeInitializer();

// Shows a short local notification of a change from another device.
using SyncNotificationPresenter = std::function<void(const QString &title, const QString &body, const QString &payload)>;
extern const platform::state::Provider<SyncNotificationPresenter> syncNotificationPresenterProvider;

// What a received logo or signature change does to the asset caches: empties
// them and fetches an announced stored object ahead. The asset service
// follows only the references it accepts, so an announced path cannot point
// the device anywhere else.
void setParishAssetBroadcastHooks(BroadcastHooks &hooks);

// Restarts the table subscriptions and the parish configuration channel.
void restartRealtimeChannels(platform::state::ProviderContainer &container);

}  // namespace sarvel
