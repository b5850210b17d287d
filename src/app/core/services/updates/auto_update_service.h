#pragma once

// Background update checks: one shortly after start, then every four hours.
// The check against the release feeds belongs to the settings and updates
// feature; this service owns the schedule and the installed version.

#include <QDateTime>
#include <QString>
#include <qcoro/qcorotask.h>

#include "platform/system/time_source.h"

namespace sarvel {

struct UpdateStatus {
  QString currentVersion;
  int currentBuild = 0;
  bool checking = false;
  QDateTime lastCheckAt;
  int checksRun = 0;
};

class AutoUpdateService {
 public:
  static constexpr qint64 kFirstCheckDelayMs = 15 * 1000;
  static constexpr qint64 kPeriodicCheckMs = 14400LL * 1000;

  static AutoUpdateService &instance();

  // Reads the installed version and schedules the silent checks. Never fails.
  void initBackgroundChecks();
  // One check; silent checks show nothing unless an update is found.
  QCoro::Task<> checkForUpdates(bool silent);

  const UpdateStatus &status() const { return status_; }
  bool hasPeriodicTimer() const { return periodic_.isActive(); }
  void resetForTests();

 private:
  AutoUpdateService() = default;
  UpdateStatus status_;
  platform::system::Timer first_;
  platform::system::Timer periodic_;
};

}  // namespace sarvel
