/*
 * Decides whether the internet can really be reached and keeps the answer in a small State object
 * held by a shared pointer. A connectivity event or a direct call starts a check: the interface
 * list comes first, then a health request, and name lookups only when that request got no response
 * at all. Coroutines copy the State pointer before they suspend, so after a disposal they can see
 * the flag and leave the service's members alone. The providers at the end wire the service to its
 * monitor, resolver and settings, and give a separate online/offline stream that looks at
 * interfaces only.
 */
#include "core/services/network/network_resilience_service.h"

#include "core/config/settings.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/services/network/ntp_drift_guard.h"
#include <QRegularExpression>

#include "platform/backend/http_client.h"
#include "platform/backend/name_resolver.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::ConnectivityKind;
using platform::backend::ConnectivityList;

NetworkResilienceService::NetworkResilienceService(std::shared_ptr<platform::backend::ConnectivityMonitor> monitor,
                                                   std::shared_ptr<platform::backend::HttpClient> http,
                                                   std::shared_ptr<platform::backend::NameResolver> resolver,
                                                   NetworkProbeSettings settings, NtpDriftGuard &drift)
    : monitor_(std::move(monitor)),
      http_(std::move(http)),
      resolver_(std::move(resolver)),
      settings_(std::move(settings)),
      drift_(drift) {
  if (monitor_) {
    // The monitor is shared and may outlive this service, and the lambda holds a bare this, so the
    // connection is kept for dispose() to cut.
    changeConnection_ = QObject::connect(monitor_.get(), &platform::backend::ConnectivityMonitor::connectivityChanged,
                                         monitor_.get(), [this](const ConnectivityList &kinds) { onKindsChanged(kinds); });
  }
}

NetworkResilienceService::~NetworkResilienceService() { dispose(); }

// May run twice, from the provider's onDispose and again from the destructor; the second run
// changes nothing. Setting the flag also tells suspended checks, which hold their own pointer to
// the State, to stop using the service.
void NetworkResilienceService::dispose() {
  state_->disposed = true;
  QObject::disconnect(changeConnection_);
}

// The event goes out only on a step from false to true. The flag is raised first, so a listener
// that reads isOnline() sees true, and a second markOnline(true) for the same return sends
// nothing.
void NetworkResilienceService::markOnline(bool reachable) {
  if (reachable && !state_->isOnline) {
    state_->isOnline = true;
    restored_.add(true);
  } else {
    state_->isOnline = reachable;
  }
}

QCoro::Task<bool> NetworkResilienceService::hasRealInternetConnection() {
  auto state = state_;
  // A second caller does not wait for the running check; it gets the last known flag at once,
  // which may still change when that check ends.
  if (state->isChecking) co_return bool(state->isOnline);
  // Stays set across the awaits below, and each return after this point clears it first. If it
  // were left set, later calls would only repeat the old flag and never probe again.
  state->isChecking = true;
  ConnectivityList kinds;
  try {
    // The local copy keeps the monitor alive in this frame while the call is suspended.
    auto monitor = monitor_;
    auto checking = monitor->checkConnectivity();
    kinds = co_await checking;
  } catch (...) {
    state->isChecking = false;
    throw;
  }
  // The service may have been disposed during the await, so this test must come before probe(),
  // which reads members.
  if (state->disposed) {
    state->isChecking = false;
    co_return false;
  }
  // No interface means no probe: the flag drops at once and no request has to time out.
  if (kinds.contains(ConnectivityKind::none)) {
    state->isOnline = false;
    state->isChecking = false;
    co_return false;
  }
  auto probing = probe();
  const bool reachable = co_await probing;
  if (!state->disposed) markOnline(reachable);
  state->isChecking = false;
  co_return reachable;
}

// Any HTTP response settles the matter by its status; the name lookups run only when the request
// threw.
QCoro::Task<bool> NetworkResilienceService::probe() {
  auto state = state_;
  platform::backend::HttpRequest request;
  QUrl url = settings_.webHost;
  // Trailing slashes are cut so the join has exactly one: a path of "/base//" becomes
  // "/base/api/health", and an empty path becomes "/api/health".
  url.setPath(url.path().remove(QRegularExpression(QStringLiteral("/+$"))) + QStringLiteral("/api/health"));
  request.url = url;
  request.timeoutMs = settings_.probeTimeoutMs;
  // Taken right before sending, because the drift guard uses half the time between this and the
  // answer as the server's delay.
  const QDateTime started = platform::system::nowUtc().toLocalTime();
  std::optional<platform::backend::HttpResponse> response;
  try {
    auto http = http_;  // kept by this frame while the request runs
    auto sending = http->send(request);
    response = co_await sending;
  } catch (...) {
    response.reset();
  }
  // From here on drift_ and settings_ are used, so a service disposed during the request must
  // leave first.
  if (state->disposed) co_return false;
  if (response) {
    const QDateTime answered = platform::system::nowUtc().toLocalTime();
    // A 404 or 401 still proves that a server answered, so it counts as reachable; a 503 does not,
    // and it returns false without trying the lookups.
    const bool reachable = response->status >= 200 && response->status < 500;
    if (reachable) {
      const QByteArray date = response->header("date");
      drift_.recordServerResponse(date.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromLatin1(date)),
                                  started, answered);
    }
    co_return reachable;
  }
  auto falling = resolveFallbacks();
  const bool resolved = co_await falling;
  co_return resolved;
}

// The settings are copied before the first await, so nothing after a suspension touches the
// service. The second lookup runs only if the first one threw; a first lookup that completes
// decides the result, even with an empty list.
QCoro::Task<bool> NetworkResilienceService::resolveFallbacks() {
  auto resolver = resolver_;
  const QString resolverAddress = settings_.resolverAddress;
  const QString publicHost = settings_.publicHost;
  const int timeoutMs = settings_.resolveTimeoutMs;
  const auto usable = [](const QList<QHostAddress> &addresses) {
    return !addresses.isEmpty() && !addresses.first().isNull();
  };
  try {
    auto first = resolver->resolve(resolverAddress, timeoutMs);
    const auto addresses = co_await first;
    co_return usable(addresses);
  } catch (...) {
  }
  try {
    auto second = resolver->resolve(publicHost, timeoutMs);
    const auto addresses = co_await second;
    co_return usable(addresses);
  } catch (...) {
    co_return false;
  }
}

// Drops a repeat of the last list, so two events with the same interfaces start one check. A list
// with none lowers the flag without a check; that drop is what lets the next successful check
// announce a return.
void NetworkResilienceService::onKindsChanged(const ConnectivityList &kinds) {
  if (state_->disposed) return;
  if (lastKinds_ && *lastKinds_ == kinds) return;
  lastKinds_ = kinds;
  if (kinds.contains(ConnectivityKind::none)) {
    state_->isOnline = false;
    return;
  }
  // Parameters, not captures: the coroutine outlives the lambda object.
  auto run = [](NetworkResilienceService *self, std::shared_ptr<State> state) -> QCoro::Task<> {
    auto checking = self->hasRealInternetConnection();
    const bool reachable = co_await checking;
    if (state->disposed) co_return;
    // A check that began online but ended after another event lowered the flag.
    if (reachable && !state->isOnline) self->markOnline(true);
    else state->isOnline = reachable;
  };
  // Nobody waits for this task, so it is detached; the State pointer it carries tells it whether
  // self may still be used.
  platform::state::detach(run(this, state_));
}

const platform::state::Provider<std::shared_ptr<platform::backend::ConnectivityMonitor>> connectivityMonitorProvider(
    "connectivityMonitorProvider", [](const platform::state::Ref &) -> std::shared_ptr<platform::backend::ConnectivityMonitor> {
      return std::make_shared<platform::backend::SystemConnectivityMonitor>();
    });

const platform::state::Provider<std::shared_ptr<platform::backend::NameResolver>> nameResolverProvider(
    "nameResolverProvider", [](const platform::state::Ref &) -> std::shared_ptr<platform::backend::NameResolver> {
      return std::make_shared<platform::backend::SystemNameResolver>();
    });

// The health address comes from the setting, else from the back end client's own URL; with
// neither, webHost stays empty. Blank resolver and host settings are passed over, so the defaults
// of the struct remain.
const platform::state::Provider<NetworkProbeSettings> networkProbeSettingsProvider(
    "networkProbeSettingsProvider", [](const platform::state::Ref &) {
      NetworkProbeSettings settings;
      const auto &loaded = LoadedSettings::instance();
      // The web host defaults to the back end's own address.
      QString host = loaded.value(QStringLiteral("HEALTH_CHECK_URL")).value_or(QString()).trimmed();
      if (host.isEmpty()) {
        if (auto client = currentSupabaseClient()) host = client->url();
      }
      settings.webHost = QUrl(host);
      if (auto v = loaded.value(QStringLiteral("HEALTH_CHECK_DNS_RESOLVER")); v && !v->trimmed().isEmpty())
        settings.resolverAddress = v->trimmed();
      if (auto v = loaded.value(QStringLiteral("HEALTH_CHECK_PUBLIC_HOST")); v && !v->trimmed().isEmpty())
        settings.publicHost = v->trimmed();
      return settings;
    });

const platform::state::Provider<std::shared_ptr<NetworkResilienceService>> networkResilienceServiceProvider(
    "networkResilienceServiceProvider", [](const platform::state::Ref &ref) {
      auto service = std::make_shared<NetworkResilienceService>(
          ref.watch(connectivityMonitorProvider), std::make_shared<platform::backend::HttpClient>(),
          ref.watch(nameResolverProvider), ref.watch(networkProbeSettingsProvider), NtpDriftGuard::instance());
      // The closure owns a reference too, so the service exists at least until its disposal has
      // run.
      ref.onDispose([service] { service->dispose(); });
      return service;
    });

// Each subscription gets the result of one initial check and then a status for every change
// signal. Unlike the service above, it sends no request.
const platform::state::StreamProvider<ConnectionStatus> connectionStatusProvider(
    "connectionStatusProvider", [](const platform::state::Ref &ref) {
      auto monitor = ref.watch(connectivityMonitorProvider);
      return platform::state::Stream<ConnectionStatus>(
          [monitor](platform::state::Stream<ConnectionStatus>::DataFn onData,
                    platform::state::Stream<ConnectionStatus>::ErrorFn) {
            // Disconnecting stops later signals but cannot stop an initial check already under
            // way, so both paths also test this shared flag before delivering.
            auto cancelled = std::make_shared<bool>(false);
            const auto toStatus = [](const ConnectivityList &kinds) {
              return kinds.contains(ConnectivityKind::none) ? ConnectionStatus::offline : ConnectionStatus::online;
            };
            // Everything is passed as a parameter because this lambda object is gone by the time
            // the coroutine resumes.
            auto first = [](std::shared_ptr<platform::backend::ConnectivityMonitor> m,
                            platform::state::Stream<ConnectionStatus>::DataFn deliver,
                            std::shared_ptr<bool> stopped) -> QCoro::Task<> {
              ConnectionStatus status = ConnectionStatus::online;
              try {
                auto checking = m->checkConnectivity();
                const ConnectivityList kinds = co_await checking;
                if (kinds.contains(ConnectivityKind::none)) status = ConnectionStatus::offline;
              } catch (...) {
                // A failed check says nothing about the interfaces, so the status stays online
                // rather than reporting an outage.
                status = ConnectionStatus::online;
              }
              if (!*stopped) deliver(status);
            };
            platform::state::detach(first(monitor, onData, cancelled));
            auto connection = QObject::connect(monitor.get(), &platform::backend::ConnectivityMonitor::connectivityChanged,
                                               monitor.get(), [onData, cancelled, toStatus](const ConnectivityList &k) {
                                                 if (!*cancelled) onData(toStatus(k));
                                               });
            return platform::state::Subscription([connection, cancelled] {
              *cancelled = true;
              QObject::disconnect(connection);
            });
          });
    });

}  // namespace sarvel
