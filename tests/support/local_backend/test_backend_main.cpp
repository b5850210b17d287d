// sarvel-test-backend: the CTest fixture that runs the local back ends of the
// whole test run.
//   start <file> [count]  starts count back ends (1 unless given) in the
//                         background and returns once all are ready; <file>
//                         then lists their slot files, each with one back
//                         end's address and keys (what LocalBackend attaches to)
//   stop <file>           stops them and removes the files
//   template              prints the folder of a fresh back end's data (made
//                         once per server build and schema) for another
//                         starter to copy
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
#include <vector>
#include <sys/types.h>
#include <unistd.h>

#include "platform/json/json.h"
#include "support/local_backend_fixture.h"

namespace {

// The server lives at most this long, so that a run killed before its
// clean-up does not leave it behind for good.
constexpr qint64 kMaxLifetimeMs = 3LL * 3600 * 1000;

// A process that has ended but is not reaped yet counts as gone: the servers
// are started detached, so whoever adopted them reaps them, maybe seconds later.
bool alive(qint64 pid) {
  if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM)) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const qsizetype end = line.lastIndexOf(')');  // the state follows the command name
  return end < 0 || end + 2 >= line.size() || line.at(end + 2) != 'Z';
}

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
  while (QFileInfo::exists(path) && clock.elapsed() < kMaxLifetimeMs) QThread::msleep(50);
  QFile::remove(path);
  return 0;  // the post routine stops the server
}

QString slotFile(const QString &path, int n) { return path + QStringLiteral(".%1").arg(n); }

QStringList slotsIn(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto index = sarvel::json::tryParse(file.readAll());
  QStringList found;
  if (!index || !index->is_object() || !index->contains("backends")) return found;
  for (const auto &slot : (*index)["backends"])
    if (slot.is_string()) found << QString::fromStdString(slot.get<std::string>());
  return found;
}

// Stops the back ends of a slot list (each one ends when its file goes away).
bool stopSlots(const QStringList &slotList) {
  std::vector<qint64> pids;
  for (const QString &slot : slotList) {
    pids.push_back(pidIn(slot));
    QFile::remove(slot);
    QFile::remove(slot + QStringLiteral(".lock"));
  }
  QElapsedTimer clock;
  clock.start();
  bool stopped = true;
  for (qint64 pid : pids) {
    while (alive(pid) && clock.elapsed() < 60000) QThread::msleep(100);
    if (alive(pid)) {
      ::kill(pid_t(pid), SIGTERM);
      stopped = false;
    }
  }
  return stopped;
}

int start(const QString &path, const QString &self, int count) {
  // What an earlier run left behind goes first (a single server's file
  // names its process itself).
  stopSlots(slotsIn(path));
  const qint64 old = pidIn(path);
  if (alive(old)) ::kill(pid_t(old), SIGTERM);
  QFile::remove(path);
  QStringList slotList;
  std::vector<qint64> pids;
  for (int n = 0; n < count; ++n) {
    const QString slot = slotFile(path, n);
    const qint64 earlier = pidIn(slot);
    if (alive(earlier)) ::kill(pid_t(earlier), SIGTERM);
    QFile::remove(slot);
    QProcess server;
    server.setProgram(self);
    server.setArguments({QStringLiteral("serve"), slot});
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(slot + QStringLiteral(".log"));
    server.setStandardErrorFile(slot + QStringLiteral(".log"), QIODevice::Append);
    qint64 pid = 0;
    if (!server.startDetached(&pid)) {
      std::fprintf(stderr, "sarvel-test-backend: cannot start the server\n");
      stopSlots(slotList);
      return 1;
    }
    slotList << slot;
    pids.push_back(pid);
  }
  // The servers start together; the first one makes the data template that
  // the others copy.
  QElapsedTimer clock;
  clock.start();
  int ready = 0;
  while (clock.elapsed() < 240000) {
    ready = 0;
    bool dead = false;
    for (int n = 0; n < count; ++n) {
      if (QFileInfo::exists(slotList[n])) ++ready;
      else if (!alive(pids[size_t(n)])) dead = true;
    }
    if (ready == count || dead) break;
    QThread::msleep(100);
  }
  if (ready == count) {
    sarvel::Json index{{"backends", sarvel::Json::array()}};
    for (const QString &slot : slotList) index["backends"].push_back(slot.toStdString());
    QFile file(path + QStringLiteral(".partial"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(sarvel::json::dumpUtf8(index)) >= 0) {
      file.close();
      if (QFile::rename(path + QStringLiteral(".partial"), path)) {
        std::printf("%d shared local back ends ready\n", count);
        return 0;
      }
    }
    std::fprintf(stderr, "sarvel-test-backend: cannot write %s\n", qPrintable(path));
  }
  for (const QString &slot : slotList) {
    QFile log(slot + QStringLiteral(".log"));
    if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s", log.readAll().constData());
  }
  std::fprintf(stderr, "sarvel-test-backend: the servers did not start\n");
  stopSlots(slotList);
  return 1;
}

int stop(const QString &path) {
  const QStringList slotList = slotsIn(path);
  QFile::remove(path);
  return stopSlots(slotList) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("start")) {
    const int count = args.size() == 4 ? args[3].toInt() : 1;
    if (count < 1 || count > 16) {
      std::fprintf(stderr, "sarvel-test-backend: the count must be 1 to 16\n");
      return 2;
    }
    return start(args[2], app.applicationFilePath(), count);
  }
  if (args.size() == 3 && args[1] == QLatin1String("serve")) return serve(args[2]);
  if (args.size() == 3 && args[1] == QLatin1String("stop")) return stop(args[2]);
  if (args.size() == 2 && args[1] == QLatin1String("template")) {
    const QString dir = sarvel::test::LocalBackend::freshDataTemplate();
    if (dir.isEmpty()) {
      std::fprintf(stderr, "sarvel-test-backend: no data template could be made\n");
      return 1;
    }
    std::printf("%s\n", qPrintable(dir));
    return 0;
  }
  std::fprintf(stderr, "usage: sarvel-test-backend start <file> [count] | stop <file> | template\n");
  return 2;
}
