/*
 * Refreshes the sign-in session from two triggers: a periodic heartbeat and the application
 * becoming active. The heartbeat renews a session shortly before it expires, or hands over to
 * recoverSession() after a long gap. recoverSession() renews an expired session and drops calls
 * that come too close together or overlap. Callbacks hold a weak handle on life_, which shows
 * whether the manager still exists.
 */
#include "core/services/session/session_recovery_manager.h"

#include <QGuiApplication>

#include "core/providers/supabase_provider.h"
#include "core/utils/test_environment.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::system::printLine;

SessionRecoveryManager::SessionRecoveryManager(ClientSource client)
    : client_(std::move(client)), lastHeartbeatAt_(platform::system::nowUtc()) {
  // In tests neither the listener nor the timer is started; the methods can still be called
  // directly.
  if (isTestEnvironment()) return;
  if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    std::weak_ptr<bool> life = life_;
    // The connection belongs to the application object, which can outlive the manager, so
    // dispose() has to cut it.
    lifecycleConnection_ =
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [this, life](Qt::ApplicationState s) {
          if (life.expired()) return;
          didChangeAppLifecycleState(s == Qt::ApplicationActive      ? AppLifecycleState::resumed
                                     : s == Qt::ApplicationInactive ? AppLifecycleState::inactive
                                     : s == Qt::ApplicationHidden   ? AppLifecycleState::hidden
                                                                    : AppLifecycleState::paused);
        });
  }
  startKeepAliveHeartbeat();
}

SessionRecoveryManager::~SessionRecoveryManager() { dispose(); }

void SessionRecoveryManager::startKeepAliveHeartbeat() {
  keepAliveTimer_.stop();
  std::weak_ptr<bool> life = life_;
  keepAliveTimer_.startPeriodic(kHeartbeatMs, [this, life] {
    if (!life.expired()) performKeepAliveHeartbeat();
  });
}

QCoro::Task<> SessionRecoveryManager::performKeepAliveHeartbeat() {
  std::weak_ptr<bool> life = life_;
  const QDateTime now = platform::system::nowUtc();
  // Ticks are due every 210 seconds, so the 271-second limit allows a tick to be about a minute
  // late before the gap counts as sleep.
  const qint64 gapSeconds = lastHeartbeatAt_.msecsTo(now) / 1000;
  // Updated before any waiting, so that the next tick measures from this one.
  lastHeartbeatAt_ = now;
  if (gapSeconds >= kSleepGapSeconds) {
    auto recovering = recoverSession(QStringLiteral("sleep_wakeup_heartbeat"));
    co_await recovering;
    co_return;
  }
  try {
    auto client = client_ ? client_() : nullptr;
    if (!client) co_return;
    const auto &session = client->auth().currentSession();
    if (!session || session->expiresAt <= 0) co_return;
    const qint64 minutesLeft = (session->expiresAt - now.toSecsSinceEpoch()) / 60;
    // Whole minutes are compared: with 600 seconds left the result is 10 and nothing happens, with
    // 599 it is 9 and the session is refreshed. An expired session gives zero or less and is
    // refreshed too.
    if (minutesLeft < kRefreshWithinMinutes) {
      auto refreshing = client->auth().refreshSession();
      co_await refreshing;
    }
  } catch (...) {
    // The next tick tries again.
  }
}

void SessionRecoveryManager::didChangeAppLifecycleState(AppLifecycleState state) {
  if (state == AppLifecycleState::resumed) recoverSession(QStringLiteral("lifecycle_resumed"));
}

QCoro::Task<> SessionRecoveryManager::recoverSession(QString reason) {
  const qint64 nowMs = platform::system::timeSource().monotonicMs();
  if (lastRecoveryAtMs_ && nowMs - *lastRecoveryAtMs_ < kRecoveryWindowMs) co_return;
  // Stamped before the check for a running recovery, so a call turned away there also restarts the
  // 1.5-second window.
  lastRecoveryAtMs_ = nowMs;
  if (isRecovering_) co_return;
  // Stays set while the refresh is awaited; the time window alone would admit a second refresh
  // when the first takes longer than 1.5 seconds.
  isRecovering_ = true;
  std::weak_ptr<bool> life = life_;
  printLine(QStringLiteral("[SessionRecovery] Checking the session (") + reason + QStringLiteral(")"));
  try {
    auto client = client_ ? client_() : nullptr;
    if (client && client->auth().currentSession() && client->auth().isSessionExpired()) {
      printLine(QStringLiteral("[SessionRecovery] Refreshing an expired session (") + reason + QStringLiteral(")"));
      try {
        auto refreshing = client->auth().refreshSession();
        co_await refreshing;
      } catch (const std::exception &e) {
        printLine(QStringLiteral("Failed to refresh session on wakeup: ") + QString::fromUtf8(e.what()));
      }
    }
  } catch (...) {
  }
  // The manager may have been destroyed during the wait, and its member must then not be touched.
  if (!life.expired()) isRecovering_ = false;
}

// Runs from the provider's disposal and again from the destructor, so it has to stay harmless when
// repeated.
void SessionRecoveryManager::dispose() {
  QObject::disconnect(lifecycleConnection_);
  keepAliveTimer_.stop();
}

const platform::state::Provider<std::shared_ptr<SessionRecoveryManager>> sessionRecoveryManagerProvider(
    "sessionRecoveryManagerProvider", [](const platform::state::Ref &ref) {
      auto manager = std::make_shared<SessionRecoveryManager>([] { return currentSupabaseClient(); });
      // The callback shares ownership, so the manager still exists when dispose() is called on it.
      ref.onDispose([manager] { manager->dispose(); });
      return manager;
    });

}  // namespace sarvel
