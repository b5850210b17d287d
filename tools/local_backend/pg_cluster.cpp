/*
 * Runs a private PostgreSQL server by calling initdb and pg_ctl as child processes, through
 * runuser when the caller is root. start() settles the user and the folder first, then prepares
 * the folders, creates the cluster if there is none and starts it; stop() acts only after a
 * start() that succeeded. Because start() may replace root_, socketDir() and conninfo() give the
 * final socket folder only once it has run.
 */
#include "pg_cluster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

namespace sarvel::local_backend {

QString PgCluster::binDir() const {
  const QByteArray env = qgetenv("SARVEL_PG_BIN");
  return env.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : QString::fromLocal8Bit(env);
}

bool PgCluster::run(const QString &program, const QStringList &args, QString *output) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(root_);
  // The "--" ends runuser's own options, so that flags such as -D reach the program.
  if (asRoot_) p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
  else p.start(program, args);
  if (!p.waitForStarted(10000)) {
    if (output) *output = QStringLiteral("cannot start ") + program;
    return false;
  }
  p.waitForFinished(120000);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

namespace {
// Whether another user can pass through every folder above path.
bool othersCanReach(const QString &path) {
  // Begins at the parent folder: for /root/x/pg it tests /root/x, /root and /, and one of them
  // without the execute bit for others is enough to fail.
  QDir dir(QFileInfo(path).absolutePath());
  while (true) {
    if (!QFileInfo(dir.absolutePath()).permission(QFileDevice::ExeOther)) return false;
    if (dir.isRoot()) return true;
    dir.cdUp();
  }
}
}  // namespace

bool PgCluster::start(QString *error) {
  asRoot_ = geteuid() == 0;
  // The hash of the old path gives each root a folder of its own and the same one at the next
  // start, so an existing cluster is found again.
  if (asRoot_ && !othersCanReach(root_)) {
    // The postgres user cannot enter root's home; keep the cluster where it can.
    root_ = QStringLiteral("/var/tmp/sarvel-local-backend-") +
            QString::fromLatin1(QCryptographicHash::hash(root_.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  }
  QDir().mkpath(root_);
  QDir().mkpath(socketDir());
  if (asRoot_) {
    const passwd *pw = getpwnam("postgres");
    if (!pw) {
      *error = QStringLiteral("running as root needs the user \"postgres\" of the PostgreSQL package");
      return false;
    }
    for (const QString &dir : {root_, socketDir()})
      if (chown(dir.toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0) {
        *error = QStringLiteral("cannot hand %1 to the postgres user").arg(dir);
        return false;
      }
  }
  QFile::setPermissions(root_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile::setPermissions(socketDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString data = root_ + QStringLiteral("/data");
  QString out;
  // initdb refuses a folder that already holds files, so it runs just while PG_VERSION is absent.
  if (!QFileInfo::exists(data + QStringLiteral("/PG_VERSION"))) {
    // Local socket only, in a folder only its owner can enter.
    if (!run(binDir() + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
              QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
             &out)) {
      *error = QStringLiteral("initdb failed: ") + out;
      return false;
    }
  }
  // With TCP off, the port only becomes part of the socket's file name; conninfo() must name the
  // same one.
  QString options = QStringLiteral("-c listen_addresses='' -k %1 -p 5432 -c max_connections=20 -c shared_buffers=%2")
                        .arg(socketDir(), sharedBuffers_);
  if (!fsync_) options += QStringLiteral(" -c fsync=off -c synchronous_commit=off -c full_page_writes=off");
  if (!run(binDir() + QStringLiteral("/pg_ctl"),
           {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("-t"),
            QStringLiteral("60"), QStringLiteral("-l"), root_ + QStringLiteral("/postgres.log"), QStringLiteral("start")},
           &out)) {
    *error = QStringLiteral("pg_ctl start failed: ") + out;
    return false;
  }
  running_ = true;
  return true;
}

void PgCluster::stop() {
  // The destructor calls this too, so a second call has to do nothing.
  if (!running_) return;
  running_ = false;
  QString out;
  run(binDir() + QStringLiteral("/pg_ctl"),
      {QStringLiteral("-D"), root_ + QStringLiteral("/data"), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
       QStringLiteral("stop")},
      &out);
}

QString PgCluster::conninfo() const {
  // libpq takes a host that begins with a slash as a socket folder, so root_ has to be an absolute
  // path.
  return QStringLiteral("host=%1 port=5432 user=postgres dbname=postgres").arg(socketDir());
}

}  // namespace sarvel::local_backend
