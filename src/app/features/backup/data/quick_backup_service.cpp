#include "features/backup/data/quick_backup_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "platform/json/json.h"
#include "platform/sql/connection.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {
void report(const char *status, const char *key, const QString &value) {
  Json line = Json::object();
  line["quick_backup"] = status;
  line[key] = value.toStdString();
  platform::system::printLine(json::dump(line));
}

// Every ".db" file of the folder counts; the oldest by name go first, and the
// names begin with the time of the copy.
void pruneOldCopies(const QString &folder) {
  QDir dir(folder);
  if (!dir.exists()) return;
  QStringList copies;
  for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
    if (f.filePath().endsWith(QLatin1String(".db"))) copies << f.filePath();
  copies.sort();
  for (qsizetype i = 0; i + QuickBackupService::keptCopies < copies.size(); ++i)
    if (QFile::remove(copies[i])) report("cleanup", "deleted", copies[i]);
}

// The process's last "pre_sync" copy: at most one an hour.
std::optional<QDateTime> &lastPreSync() {
  static std::optional<QDateTime> at;
  return at;
}

QString snapshotStamp(const QDateTime &now) {
  QString stamp = now.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz"));
  return stamp;
}
}  // namespace

QuickBackupService::QuickBackupService(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

QString QuickBackupService::backupFolder(const QString &scope) {
  const QString documents = data::local::documentsFolder();
  if (documents.isEmpty()) return {};
  return documents + QStringLiteral("/quick_backups/") + scope;
}

void QuickBackupService::resetPreSyncThrottle() { lastPreSync().reset(); }

QCoro::Task<std::optional<QString>> QuickBackupService::createSnapshot(QString reason) const {
  auto database = database_;
  if (reason == QLatin1String("pre_sync")) {
    // Set before the first wait, so two overlapping requests never both copy.
    const QDateTime now = platform::system::nowUtc();
    if (lastPreSync() && lastPreSync()->msecsTo(now) < kPreSyncIntervalMs) co_return std::nullopt;
    lastPreSync() = now;
  }
  std::exception_ptr failure;
  try {
    const QString scope = database->scope();
    auto locating = data::local::getDatabasePath(scope);
    const QString source = co_await locating;
    if (!QFileInfo::exists(source)) {
      report("skip", "reason", QStringLiteral("db_not_found"));
      co_return std::nullopt;
    }
    const QString folder = backupFolder(scope);
    if (folder.isEmpty() || !QDir().mkpath(folder)) co_return std::nullopt;
    const QString target = folder + QStringLiteral("/sarvel_") + snapshotStamp(platform::system::nowUtc()) +
                           QLatin1Char('_') + reason + QStringLiteral(".db");
    // A consistent copy made by the database itself on its worker: a byte
    // copy of a file in WAL mode misses what the log still holds and can
    // catch a write half done.
    std::function<void(platform::sql::Connection &)> copy = [target](platform::sql::Connection &c) {
      QFile::remove(target);
      c.execute(QStringLiteral("VACUUM INTO ?"), {target});
    };
    auto copying = database->runVoid(copy);
    co_await copying;
    pruneOldCopies(folder);
    report("ok", "path", target);
    co_return target;
  } catch (...) {
    failure = std::current_exception();
  }
  report("error", "detail", describeError(failure));
  co_return std::nullopt;
}

const platform::state::Provider<std::shared_ptr<QuickBackupService>> quickBackupServiceProvider(
    "quickBackupServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<QuickBackupService>(ref.watch(appDatabaseProvider));
    });

}  // namespace sarvel
