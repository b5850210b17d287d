#pragma once

// Full parish backups: every local table into an archive (optionally in the
// password container), kept in the "sarvel-backups" bucket and, for this run,
// in memory; listing, saving, deleting and restoring by merge or replacement.

#include <QByteArray>
#include <QHash>
#include <map>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/state/provider_container.h"

namespace sarvel::data::local {
class AppDatabase;
}
namespace sarvel::platform::backend {
class SupabaseClient;
}
namespace sarvel::platform::sql {
class Connection;
}

namespace sarvel {

struct ParishBackupListItem {
  QString storagePath;
  std::optional<QDateTime> createdAt;
  std::optional<qint64> sizeBytes;
  std::optional<QByteArray> bytes;
  bool uploaded = false;  // the upload of a backup made in this run succeeded

  QString fileName() const { return storagePath.section(QLatin1Char('/'), -1); }
  bool operator==(const ParishBackupListItem &) const = default;
};

enum class ParishBackupRestoreMode { upsert, replaceAll };

// A backup row that would replace another local row through a unique key
// (an act number), not through its own primary key.
struct ParishBackupClash {
  QString table;
  QString backupRowId;
  QString localRowId;
  QString index;
  QStringList values;
};

// A backup or restore while another one runs.
class ParishBackupBusyException : public std::exception {
 public:
  const char *what() const noexcept override;
  static QString text();
};

// A merge that would replace rows through their unique keys; nothing changed.
class ParishBackupClashException : public std::exception {
 public:
  explicit ParishBackupClashException(std::vector<ParishBackupClash> clashes);
  const std::vector<ParishBackupClash> &clashes() const { return clashes_; }
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

 private:
  std::vector<ParishBackupClash> clashes_;
  QString message_;
  QByteArray utf8_;
};

struct ParishBackupRestoreOptions {
  // The user agreed to replace the rows of the clashes reported before.
  bool replaceClashingRows = false;
  // Told on the thread that started the restore how many of the archive's
  // rows are written, as the database worker posts it (every few thousand
  // rows and after each table); nothing is told after the restore ends.
  std::function<void(qint64 written, qint64 total)> progress;
  // For measuring: each stage's name and milliseconds once it ends ("open",
  // "read", "empty", "write", "check", "backfill", "rebuild", then
  // "safety_wait" and "commit"), told on the thread that ran it, the
  // database worker for most.
  std::function<void(const QString &stage, double ms)> stageTimes;
};

class ParishBackupService {
 public:
  virtual ~ParishBackupService() = default;
  virtual QCoro::Task<ParishBackupListItem> createBackup(std::optional<QString> password) = 0;
  virtual QCoro::Task<std::vector<ParishBackupListItem>> listBackups() = 0;
  // True when the user saved it (false when the dialog was cancelled).
  virtual QCoro::Task<bool> downloadBackup(ParishBackupListItem item) = 0;
  virtual QCoro::Task<> deleteBackup(ParishBackupListItem item) = 0;
  virtual QCoro::Task<> restoreBackup(ParishBackupListItem item, ParishBackupRestoreMode mode,
                                      std::optional<QString> password, ParishBackupRestoreOptions options) = 0;
  virtual QCoro::Task<> restoreBackupFromZipBytes(QByteArray bytes, ParishBackupRestoreMode mode,
                                                  std::optional<QString> password,
                                                  ParishBackupRestoreOptions options) = 0;
};

class ParishBackupServiceImpl : public ParishBackupService, public std::enable_shared_from_this<ParishBackupServiceImpl> {
 public:
  // client may be null: the cloud is then unreachable.
  ParishBackupServiceImpl(std::shared_ptr<data::local::AppDatabase> database,
                          std::shared_ptr<platform::backend::SupabaseClient> client);

  QCoro::Task<ParishBackupListItem> createBackup(std::optional<QString> password) override;
  QCoro::Task<std::vector<ParishBackupListItem>> listBackups() override;
  QCoro::Task<bool> downloadBackup(ParishBackupListItem item) override;
  QCoro::Task<> deleteBackup(ParishBackupListItem item) override;
  QCoro::Task<> restoreBackup(ParishBackupListItem item, ParishBackupRestoreMode mode,
                              std::optional<QString> password, ParishBackupRestoreOptions options) override;
  QCoro::Task<> restoreBackupFromZipBytes(QByteArray bytes, ParishBackupRestoreMode mode,
                                          std::optional<QString> password,
                                          ParishBackupRestoreOptions options) override;

  // The parish of the local database; "parish_default" when none is found.
  QCoro::Task<QString> parishIdSafe();
  // Where replaceAll keeps the copy of what it replaces, before deleting.
  static QString safetyCopyFolder(const QString &scope);
  // Forgets this run's backups (tests).
  static void clearRunCache();

 private:
  QCoro::Task<std::optional<QByteArray>> tryDownloadAsset(QString path);
  // The parish's live records on the back end by table (id to revision);
  // empty without a signed-in client, a table left out when it cannot be read.
  QCoro::Task<std::map<QString, QHash<QString, qint64>>> remoteRecords(QString parishId);
  QCoro::Task<> restoreAssetsFromArchive(std::vector<std::pair<QString, QByteArray>> images,
                                         std::optional<QString> logoPath, std::optional<QString> signaturePath,
                                         QString parishId);
  QCoro::Task<QByteArray> bytesOf(ParishBackupListItem item);
  // snapshot: read the tables through this connection, inside the read
  // transaction it holds (ended and closed here), not through the open database.
  QCoro::Task<ParishBackupListItem> createBackupNow(
      std::optional<QString> password,
      std::shared_ptr<std::unique_ptr<platform::sql::Connection>> snapshot = nullptr,
      std::optional<QString> parish = std::nullopt);
  // The safety copy of a replacement made from its snapshot and saved beside it.
  QCoro::Task<> keepSafetyCopy(std::optional<QString> password,
                               std::shared_ptr<std::unique_ptr<platform::sql::Connection>> snapshot, QString parish,
                               QString folder);
  QCoro::Task<> restoreNow(QByteArray bytes, ParishBackupRestoreMode mode, std::optional<QString> password,
                           ParishBackupRestoreOptions options);

  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  bool busy_ = false;
};

extern const platform::state::Provider<std::shared_ptr<ParishBackupService>> parishBackupServiceProvider;
// The service's listBackups(), read again when the service is rebuilt or invalidated.
extern const platform::state::FutureProvider<std::vector<ParishBackupListItem>> sharedParishBackupsProvider;

}  // namespace sarvel
