#pragma once

// The application's folders: documents (databases, backups, scan archive),
// support (cached parish images) and temporary. Tests point all three at a
// temporary directory.

#include <QString>

namespace sarvel::platform::storage {

class AppFolders {
 public:
  static QString documentsPath();
  static QString supportPath();
  static QString temporaryPath();

  // Puts all three under root ("documents", "support", "tmp"); empty restores
  // the system locations.
  static void setOverride(const QString &root);

  // Creates a folder (and its parents) readable by the owner only.
  static bool ensurePrivateFolder(const QString &path);
};

}  // namespace sarvel::platform::storage
