#pragma once

#include <QString>

namespace sarvel::test {

// The run's scratch files (databases, documents, back ends of their own) go
// to a folder in memory where the machine has one: SQLite syncs its commits
// to disk, and on a busy shared disk each sync waits tens of milliseconds, so
// the suites that write databases waited far longer than they computed. The
// folder is made for this process alone and removed with it; a TMPDIR set by
// the caller is kept as it is.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;

  // The folder made, or empty when the temporary folder stays the system's.
  const QString &path() const { return path_; }

  // Where a folder in memory can be made under base: a tmpfs with at least
  // minFree bytes available. Empty otherwise.
  static QString memoryBase(const QString &base, qint64 minFree);

 private:
  QString path_;
};

// Each test process gets its own user folders (data, settings, cache), so
// executables that CTest runs side by side never share a user's database,
// preferences or image cache. Made under the temporary folder, removed with it.
class PrivateUserFolders {
 public:
  PrivateUserFolders();
  ~PrivateUserFolders();
  PrivateUserFolders(const PrivateUserFolders &) = delete;
  PrivateUserFolders &operator=(const PrivateUserFolders &) = delete;

  const QString &path() const { return path_; }

 private:
  QString path_;
};

}  // namespace sarvel::test
