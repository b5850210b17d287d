#pragma once

// Keeps the back-end session usable while the application stays open, also
// across sleep: a heartbeat refreshes a session close to expiry and notices
// a late tick (the computer slept); a return to the foreground refreshes a
// session that expired meanwhile.

#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

enum class AppLifecycleState { resumed, inactive, hidden, paused };

class SessionRecoveryManager {
 public:
  static constexpr qint64 kHeartbeatMs = 210 * 1000;
  static constexpr qint64 kSleepGapSeconds = 271;
  static constexpr qint64 kRefreshWithinMinutes = 10;
  static constexpr qint64 kRecoveryWindowMs = 1500;

  // The client is looked up at each use: it may be made after the manager.
  using ClientSource = std::function<std::shared_ptr<platform::backend::SupabaseClient>()>;
  explicit SessionRecoveryManager(ClientSource client);
  ~SessionRecoveryManager();

  QCoro::Task<> recoverSession(QString reason);
  void didChangeAppLifecycleState(AppLifecycleState state);
  void dispose();

  // The heartbeat's tick (the periodic timer calls it).
  QCoro::Task<> performKeepAliveHeartbeat();

 private:
  void startKeepAliveHeartbeat();

  ClientSource client_;
  platform::system::Timer keepAliveTimer_;
  QDateTime lastHeartbeatAt_;
  bool isRecovering_ = false;
  std::optional<qint64> lastRecoveryAtMs_;
  QMetaObject::Connection lifecycleConnection_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

extern const platform::state::Provider<std::shared_ptr<SessionRecoveryManager>> sessionRecoveryManagerProvider;

}  // namespace sarvel
