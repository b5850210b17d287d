/*
 * Works out where a scope's database file lives and makes its folders, throwing DatabaseError when
 * that fails. databaseFilePath does the work on the calling thread; getDatabasePath runs the same
 * function on a thread of its own and then resumes its caller. The override path is shared by all
 * threads and guarded by one mutex.
 */
#include "data/local/database_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/storage/app_folders.h"
#include <coroutine>
#include <exception>
#include <thread>

#include "platform/sql/sql_error.h"

namespace sarvel::data::local {

namespace {

QMutex &overrideMutex() {
  static QMutex m;
  return m;
}
QString &overridePath() {
  static QString p;
  return p;
}

void makeOwnerOnlyFolder(const QString &path) {
  QDir dir;
  // A folder that exists keeps its permissions; only one made here is narrowed.
  if (dir.exists(path)) return;
  if (!dir.mkpath(path))
    throw platform::sql::DatabaseError(QStringLiteral("Cannot create the database folder ") + path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

QString documentsFolder() {
  {
    QMutexLocker lock(&overrideMutex());
    if (!overridePath().isEmpty()) return overridePath();
  }
  return platform::storage::AppFolders::documentsPath();
}

void setDocumentsFolderOverride(const QString &path) {
  QMutexLocker lock(&overrideMutex());
  overridePath() = path;
}

QString resolveScopedDirectory(const QString &scope) {
  // The scope becomes a folder name: only letters, digits, "_" and "-".
  static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+$"));
  // user_42 passes; an empty scope or one with a slash or a dot throws, so a scope cannot lead out
  // of the databases folder.
  if (!valid.match(scope).hasMatch())
    throw platform::sql::DatabaseError(QStringLiteral("Invalid database scope: ") + scope);
  const QString documents = documentsFolder();
  if (documents.isEmpty()) throw platform::sql::DatabaseError(QStringLiteral("No documents folder available"));
  if (!QDir().mkpath(documents))
    throw platform::sql::DatabaseError(QStringLiteral("Cannot create the documents folder ") + documents);
  const QString databases = QDir(documents).filePath(QStringLiteral("databases"));
  // Made one level at a time, so that databases itself gets owner-only access too, not just the
  // last folder.
  makeOwnerOnlyFolder(databases);
  const QString folder = QDir(databases).filePath(scope);
  makeOwnerOnlyFolder(folder);
  return folder;
}

QString databaseFilePath(const QString &scope) {
  return QDir(resolveScopedDirectory(scope)).filePath(QStringLiteral("sarvel.sqlite"));
}

namespace {
// Runs the folder work on a short-lived thread and resumes on the caller's.
struct PathAwaiter {
  QString scope;
  QString path;
  std::exception_ptr error;
  QObject *context;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    // The awaiter lives in the suspended coroutine's frame, so the thread can write through this
    // until the queued call resumes it. That call runs on the thread of context, which therefore
    // needs a running event loop.
    std::thread([this, handle] {
      try {
        path = databaseFilePath(scope);
      } catch (...) {
        error = std::current_exception();
      }
      QMetaObject::invokeMethod(context, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }).detach();
  }
  QString await_resume() {
    if (error) std::rethrow_exception(error);
    return path;
  }
};
}  // namespace

QCoro::Task<QString> getDatabasePath(const QString &scope) {
  QObject context;
  PathAwaiter awaiter{scope, {}, {}, &context};
  co_return co_await awaiter;
}

}  // namespace sarvel::data::local
