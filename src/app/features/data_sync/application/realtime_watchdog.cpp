/*
 * A periodic timer and a connectivity stream both lead to a channel restart. Only timer restarts
 * count towards the limit, and the count goes back to zero on start(), on restored connectivity
 * and on a tick that finds realtime active.
 */
#include "features/data_sync/application/realtime_watchdog.h"

#include "platform/system/log.h"

namespace sarvel {

using platform::system::printLine;

RealtimeWatchdog::RealtimeWatchdog(Hooks hooks) : hooks_(std::move(hooks)) {}

RealtimeWatchdog::~RealtimeWatchdog() {
  *life_ = false;
  stop();
}

void RealtimeWatchdog::start() {
  // Stopping first lets start() be called again without a second timer or listener.
  stop();
  restartAttempts_ = 0;
  std::weak_ptr<bool> life = life_;
  if (hooks_.connectivityRestored) {
    restored_ = hooks_.connectivityRestored().listen([this, life](const bool &) {
      if (life.expired()) return;
      restartAttempts_ = 0;
      printLine(QStringLiteral(
          "[RealtimeWatchdog] 🌐 Połączenie przywrócone – reset prób i natychmiastowe wznowienie kanałów Realtime"));
      restart();
    });
  }
  timer_.startPeriodic(kPeriodMs, [this, life] {
    if (!life.expired()) tick();
  });
}

void RealtimeWatchdog::stop() {
  timer_.stop();
  restored_.cancel();
}

void RealtimeWatchdog::tick() {
  const bool active = hooks_.realtimeActive && hooks_.realtimeActive();
  const bool signedIn = hooks_.signedIn && hooks_.signedIn();
  if (active) {
    restartAttempts_ = 0;
    return;
  }
  if (!signedIn) return;
  // With realtime down throughout, the ticks at 90, 180 and 270 s restart as 1/3, 2/3 and 3/3, and
  // the one at 360 s just logs. Ticks while signed out leave the count as it is.
  if (restartAttempts_ < kMaxRestarts) {
    ++restartAttempts_;
    printLine(QStringLiteral("[RealtimeWatchdog] Realtime nieaktywny przy aktywnej sesji — restart kanałów (próba %1/%2)")
                  .arg(restartAttempts_)
                  .arg(kMaxRestarts));
    restart();
  } else {
    printLine(QStringLiteral("[RealtimeWatchdog] Osiągnięto limit restartów (3). Utrzymanie stabilnego trybu offline."));
  }
}

void RealtimeWatchdog::restart() {
  // A restart that throws has still used up its attempt, and the timer goes on.
  try {
    if (hooks_.restartChannels) hooks_.restartChannels();
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[RealtimeWatchdog] Restart kanałów nie powiódł się: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace sarvel
