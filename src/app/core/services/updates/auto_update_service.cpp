/*
 * Keeps the update schedule and its status in a single shared object. initBackgroundChecks()
 * records the installed version and starts two timers, whose ticks call checkForUpdates(); that
 * call notes the time and counts the run.
 */
#include "core/services/updates/auto_update_service.h"

#include <QCoreApplication>

#include "core/services/monitoring/monitoring_service.h"
#include "core/services/security/secure_logger.h"

namespace sarvel {

AutoUpdateService &AutoUpdateService::instance() {
  static AutoUpdateService service;
  return service;
}

void AutoUpdateService::initBackgroundChecks() {
  try {
    const QString version = QCoreApplication::applicationVersion();
    // The fixed text stands in when the application has set no version, so the status is not left
    // blank.
    status_.currentVersion = version.isEmpty() ? QStringLiteral("2.0.1") : version;
    status_.currentBuild = 2;
    first_.startSingleShot(kFirstCheckDelayMs, [] { AutoUpdateService::instance().checkForUpdates(true); });
    periodic_.startPeriodic(kPeriodicCheckMs, [] { AutoUpdateService::instance().checkForUpdates(true); });
  } catch (const std::exception &e) {
    // An error is logged and reported, not passed on, so start-up continues without background
    // checks.
    logWarning(QStringLiteral("Nie udało się zainicjalizować AutoUpdateService"), QString::fromUtf8(e.what()));
    MonitoringService::instance().captureException(QString::fromUtf8(e.what()),
                                                   QStringLiteral("AutoUpdateService.init"));
  }
}

QCoro::Task<> AutoUpdateService::checkForUpdates(bool silent) {
  if (status_.checking) co_return;
  status_.checking = true;
  status_.lastCheckAt = platform::system::nowUtc();
  ++status_.checksRun;
  status_.checking = false;
  co_return;
}

void AutoUpdateService::resetForTests() {
  // Both timers stop before the status is cleared, so no scheduled check counts into the fresh
  // one.
  first_.stop();
  periodic_.stop();
  status_ = UpdateStatus{};
}

}  // namespace sarvel
