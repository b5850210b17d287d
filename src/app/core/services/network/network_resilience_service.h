#pragma once

// Whether the internet is really reachable, not merely whether an interface
// is up: a health probe of the back end's web host with name-resolution
// fallbacks. Announces each return of the connection; feeds the clock-offset
// guard from the probe's Date header. Also the plain connection status from
// the interface state alone.

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/backend/connectivity_monitor.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

namespace platform::backend {
class HttpClient;
class NameResolver;
}  // namespace platform::backend
class NtpDriftGuard;

struct NetworkProbeSettings {
  QUrl webHost;  // the probe asks webHost + "/api/health"
  QString resolverAddress = QStringLiteral("1.1.1.1");
  QString publicHost = QStringLiteral("one.one.one.one");
  int probeTimeoutMs = 2500;
  int resolveTimeoutMs = 2000;
};

class NetworkResilienceService {
 public:
  NetworkResilienceService(std::shared_ptr<platform::backend::ConnectivityMonitor> monitor,
                           std::shared_ptr<platform::backend::HttpClient> http,
                           std::shared_ptr<platform::backend::NameResolver> resolver, NetworkProbeSettings settings,
                           NtpDriftGuard &drift);
  ~NetworkResilienceService();
  NetworkResilienceService(const NetworkResilienceService &) = delete;
  NetworkResilienceService &operator=(const NetworkResilienceService &) = delete;

  QCoro::Task<bool> hasRealInternetConnection();
  // One event for every change of isOnline from false to true.
  platform::state::Stream<bool> onConnectivityRestored() const { return restored_.stream(); }
  bool isOnline() const { return state_->isOnline; }
  bool isChecking() const { return state_->isChecking; }
  void dispose();

 private:
  struct State {
    bool isOnline = true;
    bool isChecking = false;
    bool disposed = false;
  };
  QCoro::Task<bool> probe();
  QCoro::Task<bool> resolveFallbacks();
  void onKindsChanged(const platform::backend::ConnectivityList &kinds);
  void markOnline(bool reachable);

  std::shared_ptr<platform::backend::ConnectivityMonitor> monitor_;
  std::shared_ptr<platform::backend::HttpClient> http_;
  std::shared_ptr<platform::backend::NameResolver> resolver_;
  NetworkProbeSettings settings_;
  NtpDriftGuard &drift_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  platform::state::StreamController<bool> restored_;
  std::optional<platform::backend::ConnectivityList> lastKinds_;
  QMetaObject::Connection changeConnection_;
};

enum class ConnectionStatus { online, offline };

// The platform's monitor of network interfaces (tests put a fake in its place).
extern const platform::state::Provider<std::shared_ptr<platform::backend::ConnectivityMonitor>>
    connectivityMonitorProvider;
extern const platform::state::Provider<std::shared_ptr<platform::backend::NameResolver>> nameResolverProvider;
extern const platform::state::Provider<NetworkProbeSettings> networkProbeSettingsProvider;
extern const platform::state::Provider<std::shared_ptr<NetworkResilienceService>> networkResilienceServiceProvider;
extern const platform::state::StreamProvider<ConnectionStatus> connectionStatusProvider;

}  // namespace sarvel
