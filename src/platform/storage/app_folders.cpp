/*
 * Builds folder paths under the override root when one is set, otherwise under the system's
 * locations. Paths are computed anew on each call and only ensurePrivateFolder creates a folder,
 * so a path fetched before setOverride keeps pointing at the old place.
 */
#include "platform/storage/app_folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace sarvel::platform::storage {
namespace {

QString &overrideRoot() {
  static QString root;
  return root;
}

QString systemBase() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

}  // namespace

QString AppFolders::documentsPath() {
  if (!overrideRoot().isEmpty()) return overrideRoot() + QStringLiteral("/documents");
  return systemBase() + QStringLiteral("/Documents");
}

QString AppFolders::supportPath() {
  if (!overrideRoot().isEmpty()) return overrideRoot() + QStringLiteral("/support");
  return systemBase() + QStringLiteral("/Support");
}

QString AppFolders::temporaryPath() {
  if (!overrideRoot().isEmpty()) return overrideRoot() + QStringLiteral("/tmp");
  return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/sarvel");
}

void AppFolders::setOverride(const QString &root) { overrideRoot() = root; }

// An existing folder gets its permissions reset too. False means that creating it or setting its
// permissions failed.
bool AppFolders::ensurePrivateFolder(const QString &path) {
  QDir dir(path);
  if (!dir.exists() && !QDir().mkpath(path)) return false;
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace sarvel::platform::storage
