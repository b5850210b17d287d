#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/scratch_folder.h"

using sarvel::test::ScratchFolder;

namespace {
// Runs with TMPDIR as given and puts the process's own back afterwards.
struct ScratchFolderEnv {
  QByteArray saved = qgetenv("TMPDIR");
  bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
  ~ScratchFolderEnv() {
    if (wasSet) qputenv("TMPDIR", saved);
    else qunsetenv("TMPDIR");
  }
};
}  // namespace

TEST(ScratchFolder, OnlyATmpfsWithRoomCounts) {
  // /proc is a file system of its own kind, not a tmpfs.
  EXPECT_TRUE(ScratchFolder::memoryBase(QStringLiteral("/proc"), 0).isEmpty());
  EXPECT_TRUE(ScratchFolder::memoryBase(QStringLiteral("/no/such/folder"), 0).isEmpty());
  if (ScratchFolder::memoryBase(QStringLiteral("/dev/shm"), 0).isEmpty()) GTEST_SKIP() << "no /dev/shm tmpfs here";
  EXPECT_EQ(ScratchFolder::memoryBase(QStringLiteral("/dev/shm"), 0), QStringLiteral("/dev/shm"));
  EXPECT_TRUE(ScratchFolder::memoryBase(QStringLiteral("/dev/shm"), qint64(1) << 60).isEmpty()) << "an exabyte free";
}

TEST(ScratchFolder, MakesAPrivateFolderForTheProcessAndRemovesIt) {
  ScratchFolderEnv env;
  qputenv("TMPDIR", "/somewhere/chosen");
  {
    const ScratchFolder kept;
    EXPECT_TRUE(kept.path().isEmpty());
    EXPECT_EQ(qgetenv("TMPDIR"), "/somewhere/chosen") << "the caller's choice stands";
  }
  EXPECT_EQ(qgetenv("TMPDIR"), "/somewhere/chosen");

  qunsetenv("TMPDIR");
  if (ScratchFolder::memoryBase(QStringLiteral("/dev/shm"), 2LL << 30).isEmpty()) GTEST_SKIP() << "no room in memory";
  QString made;
  {
    const ScratchFolder scratch;
    made = scratch.path();
    ASSERT_TRUE(made.startsWith(QStringLiteral("/dev/shm/sarvel-tests-"))) << made.toStdString();
    EXPECT_EQ(QDir::tempPath(), made);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0711u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    QDir().mkpath(made + QStringLiteral("/a/b"));
    QFile f(made + QStringLiteral("/a/b/c.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  EXPECT_FALSE(QFileInfo::exists(made)) << "removed with everything in it";
  EXPECT_FALSE(qEnvironmentVariableIsSet("TMPDIR"));
}
