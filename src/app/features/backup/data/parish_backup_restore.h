#pragma once

// The restore of a parish backup into the local database: the archive's rows
// written table by table on the database's worker, inside one transaction,
// and what the service needs around it. The service (parish_backup_service.cpp)
// reads and checks the archive, asks the back end, and runs this.

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_service.h"
#include "platform/json/json.h"

namespace sarvel::platform::sql {
class Connection;
class SqlValue;
class TableInfo;
}  // namespace sarvel::platform::sql

namespace sarvel::data::local {
class SyncOutboxTable;
}  // namespace sarvel::data::local

namespace sarvel::backup_restore {

// The parish of a device that has none configured yet.
inline const QString kDefaultParish = QStringLiteral("parish_default");

// A table of the local database by its name; null for one the schema lacks.
const platform::sql::TableInfo *backupTableInfo(const QString &table);
// An archive's value as a cell, and a cell's text (an integer as its digits).
platform::sql::SqlValue cellValue(const Json &v);
QString cellText(const platform::sql::SqlValue &v);
// A row's text member; nothing when it is absent or empty.
std::optional<QString> nonEmptyText(const Json &row, const char *key);
// The device's own bookkeeping tables, which a restore never takes back.
bool deviceStateTable(const QString &table);

// The live records of a parish on the back end, by table: id and revision.
using RemoteRecords = std::map<QString, QHash<QString, qint64>>;

// Each stage's time, told to whoever asked for it on the thread that ran it.
struct StageClock {
  std::function<void(const QString &, double)> told;
  QElapsedTimer since;
  void mark(const char *stage) {
    if (!told) return;
    told(QString::fromLatin1(stage), double(since.nsecsElapsed()) / 1e6);
    since.restart();
  }
};

struct RestoreJob {
  std::unique_ptr<ParishBackupReader> archive;
  ParishBackupRestoreMode mode;
  bool replaceClashing;
  QString parishId;
  // Posts the rows written so far to the thread that started the restore.
  std::function<void(qint64 written)> posted;
  const data::local::SyncOutboxTable *outbox = nullptr;
  // For a replacement: what the back end holds, so that whatever the backup
  // lacks is deleted there too, even rows this device never received.
  RemoteRecords remote;
  std::shared_ptr<StageClock> clock;
};

// The safety backup of a replacement, made while the restore runs: awaited
// once, by whichever needs it first; its error stays for the one who waits.
struct SafetyCopy {
  std::optional<QString> password;
  QString parish, folder, path;
  std::optional<QCoro::Task<>> task;
  bool awaited = false;
  QCoro::Task<> finish() {
    if (awaited) co_return;
    awaited = true;
    co_await std::move(*task);
  }
};

// The whole restore on the worker, inside the caller's transaction.
void runRestore(platform::sql::Connection &c, const RestoreJob &job, const ParishBackupReader &archive);
// The restore's log copied into the database off its thread.
QCoro::Task<> checkpointAfterRestore(QString path);
// The end of a restore that ran without enforcing foreign keys.
std::function<void(platform::sql::Connection &)> checkingAgain(bool commit);
// Whether a logo or signature key is one the application makes.
bool wellFormedAssetKey(const QString &key, const QString &folder, const QString &parishId);

}  // namespace sarvel::backup_restore
