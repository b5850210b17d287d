/*
 * Makes folders that live as long as the object that made them and announces them to the process
 * through environment variables. The first class may set TMPDIR and the second reads it, so the
 * first must be constructed earlier and destroyed later. An empty path_ means no folder was made,
 * and the destructor then leaves everything alone.
 */
#include "support/scratch_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace sarvel::test {

namespace {
constexpr qint64 kScratchMinFreeBytes = 2LL * 1024 * 1024 * 1024;
}  // namespace

QString ScratchFolder::memoryBase(const QString &base, qint64 minFree) {
  struct statfs fs {};
  if (::statfs(QFile::encodeName(base).constData(), &fs) != 0) return {};
  if (fs.f_type != TMPFS_MAGIC) return {};
  // The free space is blocks times block size: 524288 blocks of 4096 bytes are exactly 2 GiB and
  // still pass.
  if (qint64(fs.f_bavail) * qint64(fs.f_bsize) < minFree) return {};
  return base;
}

ScratchFolder::ScratchFolder() {
  if (!qEnvironmentVariableIsEmpty("TMPDIR")) return;
  const QString base = memoryBase(QStringLiteral("/dev/shm"), kScratchMinFreeBytes);
  if (base.isEmpty()) return;
  // mkdtemp makes a new folder of our own (never one another user placed there).
  QByteArray name = QFile::encodeName(base + QStringLiteral("/sarvel-tests-XXXXXX"));
  if (!::mkdtemp(name.data())) return;
  // A database server started as another user must pass through (not list it).
  ::chmod(name.constData(), 0711);
  path_ = QFile::decodeName(name);
  qputenv("TMPDIR", name);
}

ScratchFolder::~ScratchFolder() {
  if (path_.isEmpty()) return;
  QDir(path_).removeRecursively();
  // The constructor sets TMPDIR only where it was unset or empty, so no earlier value needs
  // restoring.
  qunsetenv("TMPDIR");
}

PrivateUserFolders::PrivateUserFolders() {
  QByteArray base = qgetenv("TMPDIR");
  if (base.isEmpty()) base = "/tmp";
  QByteArray name = base + "/sarvel-user-XXXXXX";
  if (!::mkdtemp(name.data())) return;
  path_ = QFile::decodeName(name);
  for (const char *kind : {"data", "config", "cache", "state"}) {
    const QByteArray folder = name + '/' + kind;
    ::mkdir(folder.constData(), 0700);
    qputenv((QByteArray("XDG_") + QByteArray(kind).toUpper() + "_HOME").constData(), folder);
  }
}

PrivateUserFolders::~PrivateUserFolders() {
  if (path_.isEmpty()) return;
  QDir(path_).removeRecursively();
}

}  // namespace sarvel::test
