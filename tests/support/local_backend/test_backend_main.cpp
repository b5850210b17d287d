// sarvel-test-backend: the CTest fixture that runs one local back end for the
// whole test run.
//   start <file>  starts it in the background and returns once <file> holds
//                 its address and keys (what LocalBackend attaches to)
//   stop <file>   stops it and removes <file>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/types.h>
#include <unistd.h>

#include "platform/json/json.h"
#include "support/local_backend_fixture.h"

namespace {

// The server lives at most this long, so that a run killed before its
// clean-up does not leave it behind for good.
constexpr qint64 kMaxLifetimeMs = 3LL * 3600 * 1000;

bool alive(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

qint64 pidIn(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const auto info = sarvel::json::tryParse(file.readAll());
  return info && info->is_object() ? info->value("pid", qint64(0)) : 0;
}

// Runs the back end until its file goes away.
int serve(const QString &path) {
  qunsetenv("SARVEL_TEST_BACKEND_FILE");
  try {
    auto &backend = sarvel::test::LocalBackend::shared();
    if (!backend.writeSharedFile(path)) {
      std::fprintf(stderr, "sarvel-test-backend: cannot write %s\n", qPrintable(path));
      return 1;
    }
  } catch (const std::exception &e) {
    std::fprintf(stderr, "sarvel-test-backend: %s\n", e.what());
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  while (QFileInfo::exists(path) && clock.elapsed() < kMaxLifetimeMs) QThread::msleep(200);
  QFile::remove(path);
  return 0;  // the post routine stops the server
}

int start(const QString &path, const QString &self) {
  const qint64 old = pidIn(path);
  if (alive(old)) ::kill(pid_t(old), SIGTERM);
  QFile::remove(path);
  QProcess server;
  server.setProgram(self);
  server.setArguments({QStringLiteral("serve"), path});
  server.setStandardInputFile(QProcess::nullDevice());
  server.setStandardOutputFile(path + QStringLiteral(".log"));
  server.setStandardErrorFile(path + QStringLiteral(".log"), QIODevice::Append);
  qint64 pid = 0;
  if (!server.startDetached(&pid)) {
    std::fprintf(stderr, "sarvel-test-backend: cannot start the server\n");
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 180000) {
    if (QFileInfo::exists(path)) {
      std::printf("shared local back end ready (pid %lld)\n", pid);
      return 0;
    }
    if (!alive(pid)) break;
    QThread::msleep(100);
  }
  QFile log(path + QStringLiteral(".log"));
  if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s", log.readAll().constData());
  std::fprintf(stderr, "sarvel-test-backend: the server did not start\n");
  return 1;
}

int stop(const QString &path) {
  const qint64 pid = pidIn(path);
  QFile::remove(path);
  QFile::remove(path + QStringLiteral(".lock"));
  QElapsedTimer clock;
  clock.start();
  while (alive(pid) && clock.elapsed() < 60000) QThread::msleep(100);
  if (alive(pid)) {
    ::kill(pid_t(pid), SIGTERM);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("start")) return start(args[2], app.applicationFilePath());
  if (args.size() == 3 && args[1] == QLatin1String("serve")) return serve(args[2]);
  if (args.size() == 3 && args[1] == QLatin1String("stop")) return stop(args[2]);
  std::fprintf(stderr, "usage: sarvel-test-backend start|stop <file>\n");
  return 2;
}
