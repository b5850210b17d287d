/*
 * Copies the database file of the current scope into a "quick_backups" folder and limits how many
 * copies stay there. createSnapshot finds the source file, hands the checkpoint and the copy to
 * the database's worker, then prunes the folder and logs the outcome as a JSON line. The caller
 * gets the path of the new copy or nullopt, and has to read the log to tell a skip from an error.
 */
#include "core/services/backup/quick_backup_service.h"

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

// Oldest first by name: the names begin with the time of the copy.
void pruneOldCopies(const QString &folder) {
  QDir dir(folder);
  const QStringList copies =
      dir.entryList({QStringLiteral("sarvel_*.db")}, QDir::Files, QDir::Name);
  // Stops once keptCopies names are left: with 7 files and a limit of 5, i takes 0 and 1, the two
  // oldest.
  for (qsizetype i = 0; i + QuickBackupService::keptCopies < copies.size(); ++i) dir.remove(copies[i]);
}
}  // namespace

QuickBackupService::QuickBackupService(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

QString QuickBackupService::backupFolder(const QString &scope) {
  return data::local::resolveScopedDirectory(scope) + QStringLiteral("/quick_backups");
}

// The reason becomes part of the file name unchanged, so it may hold only characters that a file
// name allows.
QCoro::Task<std::optional<QString>> QuickBackupService::createSnapshot(QString reason) const {
  auto database = database_;
  std::exception_ptr failure;
  try {
    const QString scope = database->scope();
    auto locating = data::local::getDatabasePath(scope);
    const QString source = co_await locating;
    if (!QFileInfo::exists(source)) {
      report("skip", "reason", QStringLiteral("db_not_found"));
      co_return std::nullopt;
    }
    QString stamp = platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs);
    // Windows allows no colon in a file name, so 10:15:30.250 turns into 10-15-30.250; the fixed
    // width keeps the names sortable.
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString folder = backupFolder(scope);
    const QString target = folder + QStringLiteral("/sarvel_") + stamp + QLatin1Char('_') + reason + QStringLiteral(".db");
    // The copy runs as one job of the database's worker: recent commits
    // still in the write-ahead log are folded into the file first, and no
    // write lands between that and the copy.
    std::function<void(platform::sql::Connection &)> copy = [source, target, folder](platform::sql::Connection &c) {
      c.select(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
      QDir().mkpath(folder);
      // QFile::copy refuses to overwrite, so a file already bearing this name has to go first.
      QFile::remove(target);
      if (!QFile::copy(source, target)) throw AppError(QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target);
    };
    auto copying = database->runVoid(copy);
    co_await copying;
    // Reached only after a successful copy, so a failed snapshot costs none of the older ones.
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
