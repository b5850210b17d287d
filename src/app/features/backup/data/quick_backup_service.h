#pragma once

// Quick local safety copies of the current scope's database file, kept in
// the scope's "quick_backups" folder, the newest five only.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class QuickBackupService {
 public:
  static constexpr int keptCopies = 5;
  static constexpr qint64 kPreSyncIntervalMs = 3600 * 1000;

  explicit QuickBackupService(std::shared_ptr<data::local::AppDatabase> database);

  // The path of the copy, or none when the file is missing or the copy failed.
  QCoro::Task<std::optional<QString>> createSnapshot(QString reason) const;

  // <documents>/quick_backups/<scope>; empty without a documents folder.
  static QString backupFolder(const QString &scope);
  // Forgets the last "pre_sync" copy (tests).
  static void resetPreSyncThrottle();

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

extern const platform::state::Provider<std::shared_ptr<QuickBackupService>> quickBackupServiceProvider;

}  // namespace sarvel
