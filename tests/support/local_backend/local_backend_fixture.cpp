#include "support/local_backend_fixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_paths.h"
#include "jwt.h"
#include "pg_connection.h"
#include "source_paths.h"

namespace sarvel::test {

using local_backend::PgConnection;

struct LocalBackend::State {
  std::unique_ptr<QTemporaryDir> dir;
  QString dataDir;  // the server's data folder (ours or the run's shared one)
  int lockFd = -1;  // held while this process uses the run's shared back end
  std::unique_ptr<QProcess> process;
  std::unique_ptr<PgConnection> db;
  QByteArray secret;
  quint16 port = 0;
  QString anonKey;
  QString serviceKey;
  QString conninfo;
};

namespace {

LocalBackend *instance = nullptr;

// Starts the server over a data folder; false with the reason when it does
// not report ready within a minute.
bool startServer(QProcess &process, const QString &dataDir, const QStringList &extraArgs,
                 const QProcessEnvironment &env, Json *ready, QString *error) {
  QStringList args = {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--port"), QStringLiteral("0"),
                      QStringLiteral("--no-fsync"), QStringLiteral("--exit-with-stdin")};
  args << extraArgs;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QString::fromUtf8(localBackendExe()), args);
  if (!process.waitForStarted(10000)) {
    *error = QStringLiteral("cannot start sarvel-local-backend");
    return false;
  }
  QByteArray line;
  QElapsedTimer clock;
  clock.start();
  while (!line.contains('\n') && clock.elapsed() < 60000) {
    if (!process.waitForReadyRead(1000) && process.state() != QProcess::Running) break;
    line += process.readAllStandardOutput();
  }
  const auto parsed = json::tryParse(line.left(line.indexOf('\n')));
  if (!parsed || !parsed->value("ready", false)) {
    *error = QStringLiteral("sarvel-local-backend did not start: ") + QString::fromUtf8(line);
    return false;
  }
  *ready = *parsed;
  return true;
}

void stopServer(QProcess &process) {
  if (process.state() != QProcess::Running) return;
  // Closing its input stops the server, which stops PostgreSQL.
  process.closeWriteChannel();
  if (!process.waitForFinished(20000)) {
    process.terminate();
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished(5000);
  }
}

// What a fresh data folder depends on: the server and the schema it applies.
QString templateKey() {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QStringList files = {QString::fromUtf8(localBackendExe())};
  for (const char *dir : {local_backend::sqlDir(), local_backend::migrationsDir()}) {
    QDirIterator it(QString::fromUtf8(dir), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext()) found << it.next();
    found.sort();
    files << found;
  }
  for (const QString &name : files) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) continue;
    hash.addData(name.toUtf8());
    hash.addData(f.readAll());
  }
  return QString::fromLatin1(hash.result().toHex().left(16));
}

bool copyTree(const QString &from, const QString &to) {
  // cp keeps the owners and modes that PostgreSQL insists on.
  QProcess cp;
  cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), from + QStringLiteral("/."), to});
  return cp.waitForFinished(60000) && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
}

// A data folder of a fresh back end (cluster made, schema applied, shut
// down cleanly), made once per server build and schema and then copied for
// each test process: initdb and the migrations take seconds, a copy a
// fraction of one. Empty when none can be made; the caller starts from an
// empty folder then.
QString makeFreshDataTemplate(const QProcessEnvironment &env) {
  const QString base = QString::fromUtf8(testBackendTemplateDir());
  if (!QDir().mkpath(base)) return {};
  ::chmod(QFile::encodeName(base).constData(), 0711);
  const QString key = templateKey();
  const QString ready = base + QLatin1Char('/') + key;
  QLockFile lock(base + QStringLiteral("/make.lock"));
  lock.setStaleLockTime(0);  // a crashed maker is recognised by its process id
  if (!lock.tryLock(180000)) return {};
  if (QFileInfo::exists(ready + QStringLiteral("/postgres/data/PG_VERSION"))) return ready;
  // Templates of earlier builds go.
  for (const QString &old : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) QDir(base + '/' + old).removeRecursively();
  const QString making = base + QStringLiteral("/making");
  QDir().mkpath(making);
  ::chmod(QFile::encodeName(making).constData(), 0711);
  QProcess process;
  Json started;
  QString error;
  const bool ok = startServer(process, making, {}, env, &started, &error);
  stopServer(process);
  // As root the cluster may have been kept elsewhere; then there is nothing to copy.
  if (!ok || process.exitCode() != 0 || !QFileInfo::exists(making + QStringLiteral("/postgres/data/PG_VERSION")) ||
      QFileInfo::exists(making + QStringLiteral("/postgres/data/postmaster.pid"))) {
    QDir(making).removeRecursively();
    return {};
  }
  if (!QDir().rename(making, ready)) {
    QDir(making).removeRecursively();
    return {};
  }
  return ready;
}

void stopShared() {
  delete instance;
  instance = nullptr;
}

}  // namespace

LocalBackend &LocalBackend::shared() {
  if (!instance) {
    instance = new LocalBackend();
    qAddPostRoutine(stopShared);
  }
  return *instance;
}

QString LocalBackend::sharedFile() { return qEnvironmentVariable("SARVEL_TEST_BACKEND_FILE"); }

namespace {

// The slot files of the run's back ends: the index file lists them (one
// back end per slot, so that several test processes can run at once).
QStringList sharedSlots(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto index = json::tryParse(file.readAll());
  if (!index || !index->is_object() || !index->contains("backends") || !(*index)["backends"].is_array()) return {};
  QStringList slotFiles;
  for (const auto &slot : (*index)["backends"])
    if (slot.is_string()) slotFiles << QString::fromStdString(slot.get<std::string>());
  return slotFiles;
}

// Takes one free back end of the run and returns its slot file, with its lock
// held in *fd until the process ends. Each process empties the data when it
// starts and between its cases, which must not hit another process's rows, so
// a back end serves one process at a time; a process waits while all are taken.
QString takeSharedSlot(const QStringList &slotFiles, int *fd) {
  const int count = int(slotFiles.size());
  const int first = int(::getpid() % count);
  std::vector<int> fds(size_t(count), -1);
  for (int i = 0; i < count; ++i) {
    fds[size_t(i)] = ::open(QFile::encodeName(slotFiles[i] + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fds[size_t(i)] < 0) {
      for (int opened : fds)
        if (opened >= 0) ::close(opened);
      throw std::runtime_error("cannot lock the shared local back end");
    }
  }
  for (;;) {
    for (int k = 0; k < count; ++k) {
      const int i = (first + k) % count;
      if (::flock(fds[size_t(i)], LOCK_EX | LOCK_NB) == 0) {
        for (int j = 0; j < count; ++j)
          if (j != i) ::close(fds[size_t(j)]);
        *fd = fds[size_t(i)];
        return slotFiles[i];
      }
    }
    QThread::msleep(20);
  }
}

}  // namespace

bool LocalBackend::attachShared() {
  const QString path = sharedFile();
  // A server with its own token lifetime cannot be the run's shared one.
  if (path.isEmpty() || qEnvironmentVariableIsSet("SARVEL_LOCAL_BACKEND_JWT_EXPIRY")) return false;
  const QStringList slotFiles = sharedSlots(path);
  if (slotFiles.isEmpty()) return false;
  // The kernel drops the lock when the process ends, however it ends.
  int fd = -1;
  const QString slot = takeSharedSlot(slotFiles, &fd);
  QFile file(slot);
  const auto info = file.open(QIODevice::ReadOnly) ? json::tryParse(file.readAll()) : std::nullopt;
  if (!info || !info->is_object()) {
    ::close(fd);
    return false;
  }
  state_->lockFd = fd;
  const Json &i = *info;
  state_->port = quint16(i.value("port", 0));
  state_->secret = QByteArray::fromStdString(i.value("jwt_secret", std::string()));
  state_->anonKey = QString::fromStdString(i.value("anon_key", std::string()));
  state_->serviceKey = QString::fromStdString(i.value("service_key", std::string()));
  state_->dataDir = QString::fromStdString(i.value("data_dir", std::string()));
  state_->db = std::make_unique<PgConnection>(QString::fromStdString(i.value("db", std::string())));
  if (!state_->db->isOpen()) {
    // A file left by a run that died: this process starts its own.
    state_->db.reset();
    ::close(fd);
    state_->lockFd = -1;
    return false;
  }
  // As fresh as a back end of its own: nothing left by the processes before.
  resetData();
  return true;
}

bool LocalBackend::writeSharedFile(const QString &path) const {
  const Json info{{"port", state_->port},
                  {"jwt_secret", state_->secret.toStdString()},
                  {"anon_key", state_->anonKey.toStdString()},
                  {"service_key", state_->serviceKey.toStdString()},
                  {"data_dir", state_->dataDir.toStdString()},
                  {"db", state_->conninfo.toStdString()},
                  {"pid", qint64(::getpid())}};
  const QString partial = path + QStringLiteral(".partial");
  QFile file(partial);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The keys are test keys of a throw-away server, readable by the owner only.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (file.write(json::dumpUtf8(info)) < 0) return false;
  file.close();
  QFile::remove(path);
  return QFile::rename(partial, path);
}

QString LocalBackend::freshDataTemplate() {
  // The template's server only applies the schema; its secret is thrown away.
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_SECRET"), QString::fromLatin1(local_backend::jwt::randomToken(32)));
  return makeFreshDataTemplate(env);
}

std::unique_ptr<LocalBackend> LocalBackend::startOwn(const QStringList &serverArgs) {
  return std::unique_ptr<LocalBackend>(new LocalBackend(false, serverArgs));
}

std::unique_ptr<LocalBackend> LocalBackend::startOwn(const QStringList &serverArgs, const QByteArray &secret) {
  return std::unique_ptr<LocalBackend>(new LocalBackend(false, serverArgs, secret));
}

LocalBackend::LocalBackend(bool mayShare, const QStringList &serverArgs, const QByteArray &secret) : state_(new State) {
  if (mayShare && attachShared()) return;
  state_->dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sarvel-backend-XXXXXX"));
  if (!state_->dir->isValid()) throw std::runtime_error("cannot create the back end's folder");
  // The database server may run as another user; it must be able to pass through.
  ::chmod(QFile::encodeName(state_->dir->path()).constData(), 0711);
  state_->dataDir = state_->dir->path();
  state_->secret = secret.isEmpty() ? local_backend::jwt::randomToken(32) : secret;
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const qint64 later = now + 10LL * 365 * 24 * 3600;
  state_->anonKey = QString::fromLatin1(local_backend::jwt::sign(
      Json{{"iss", "sarvel-tests"}, {"role", "anon"}, {"iat", now}, {"exp", later}}, state_->secret));
  state_->serviceKey = QString::fromLatin1(local_backend::jwt::sign(
      Json{{"iss", "sarvel-tests"}, {"role", "service_role"}, {"iat", now}, {"exp", later}}, state_->secret));

  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_SECRET"), QString::fromLatin1(state_->secret));
  // Each process gets its own copy of a fresh data folder, so tests stay
  // independent across processes as well.
  const QString fresh = makeFreshDataTemplate(env);
  if (!fresh.isEmpty() && !copyTree(fresh, state_->dir->path())) {
    // A half copy is no cluster: start from an empty folder instead.
    QDir(state_->dir->path()).removeRecursively();
    QDir().mkpath(state_->dir->path());
    ::chmod(QFile::encodeName(state_->dir->path()).constData(), 0711);
  }
  QStringList args = {QStringLiteral("--enable-test-control"), QStringLiteral("--bcrypt-cost"), QStringLiteral("4")};
  const QString expiry = env.value(QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_EXPIRY"));
  if (!expiry.isEmpty()) args << QStringLiteral("--jwt-expiry-seconds") << expiry;
  args << serverArgs;
  state_->process = std::make_unique<QProcess>();
  Json startedLine;
  QString error;
  if (!startServer(*state_->process, state_->dir->path(), args, env, &startedLine, &error))
    throw std::runtime_error(error.toStdString());
  const std::optional<Json> ready = startedLine;
  state_->port = quint16((*ready)["port"].get<int>());
  state_->conninfo = QString::fromStdString((*ready)["db"].get<std::string>());
  state_->db = std::make_unique<PgConnection>(state_->conninfo);
  if (!state_->db->isOpen()) throw std::runtime_error(("no superuser connection: " + state_->db->lastError()).toStdString());
}

LocalBackend::~LocalBackend() {
  state_->db.reset();
  if (state_->process) stopServer(*state_->process);
  if (state_->lockFd >= 0) ::close(state_->lockFd);
  delete state_;
}

QString LocalBackend::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(state_->port); }
QString LocalBackend::anonKey() const { return state_->anonKey; }
QString LocalBackend::serviceKey() const { return state_->serviceKey; }
QString LocalBackend::jwtSecret() const { return QString::fromLatin1(state_->secret); }

QString LocalBackend::createUser(const QString &email, const QString &password, const Json &metadata, const QString &phone) {
  const Json rows = state_->db->query(
      QStringLiteral("INSERT INTO auth.users (email, phone, encrypted_password, raw_user_meta_data, email_confirmed_at, phone_confirmed_at) "
                     "VALUES (nullif(lower($1), ''), nullif($2, ''), crypt($3, gen_salt('bf', 4)), coalesce($4::jsonb, '{}'), now(), "
                     "CASE WHEN nullif($2, '') IS NULL THEN NULL ELSE now() END) RETURNING id::text AS id"),
      {email.toUtf8(), phone.toUtf8(), password.toUtf8(),
       metadata.is_object() ? json::dumpUtf8(metadata) : QByteArray("{}")});
  return QString::fromStdString(rows[0]["id"].get<std::string>());
}

void LocalBackend::grantParish(const QString &userId, const QString &parishId, const QString &role) {
  state_->db->exec(QStringLiteral("INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level) "
                                  "VALUES ($1, $2, $3) ON CONFLICT (user_id, parish_id) DO UPDATE SET permission_level = EXCLUDED.permission_level"),
                   {userId.toUtf8(), parishId.toUtf8(), role.toUtf8()});
}

Json LocalBackend::sql(const QString &statement) { return state_->db->execRows(statement.toUtf8()); }

void LocalBackend::control(const QString &action, const Json &body) {
  // A plain blocking request: the server is another process.
  QTcpSocket socket;
  socket.connectToHost(QStringLiteral("127.0.0.1"), state_->port);
  if (!socket.waitForConnected(5000)) throw std::runtime_error("the local back end does not answer");
  const QByteArray payload = json::dumpUtf8(body);
  QByteArray request = "POST /_test/" + action.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  request += "apikey: " + state_->serviceKey.toLatin1() + "\r\n";
  request += "Authorization: Bearer " + state_->serviceKey.toLatin1() + "\r\n";
  request += "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " + QByteArray::number(payload.size()) + "\r\n\r\n";
  request += payload;
  socket.write(request);
  socket.waitForBytesWritten(5000);
  QByteArray answer;
  while (socket.waitForReadyRead(5000)) {
    answer += socket.readAll();
    if (answer.contains("\r\n\r\n") && answer.contains("\"ok\"")) break;
  }
  if (!answer.startsWith("HTTP/1.1 200")) throw std::runtime_error(("fault control refused: " + answer).toStdString());
}

void LocalBackend::failNext(const QString &pathPrefix, int status, const Json &body, int count) {
  control(QStringLiteral("fail"), Json{{"path_prefix", pathPrefix.toStdString()}, {"status", status},
                                       {"body", body.is_null() ? Json::object() : body}, {"count", count}});
}
void LocalBackend::delayNext(const QString &pathPrefix, int ms, int count) {
  control(QStringLiteral("delay"), Json{{"path_prefix", pathPrefix.toStdString()}, {"ms", ms}, {"count", count}});
}
void LocalBackend::dropNext(const QString &pathPrefix, int count) {
  control(QStringLiteral("drop"), Json{{"path_prefix", pathPrefix.toStdString()}, {"count", count}});
}
void LocalBackend::failNth(const QString &pathPrefix, int n, int status) {
  control(QStringLiteral("fail_nth"), Json{{"path_prefix", pathPrefix.toStdString()}, {"n", n}, {"status", status}});
}
void LocalBackend::clearFaults() { control(QStringLiteral("clear"), Json::object()); }
void LocalBackend::abortRealtime() { control(QStringLiteral("abort_realtime"), Json::object()); }

void LocalBackend::setEmailConfirmationRequired(bool on) {
  control(QStringLiteral("auth_settings"), Json{{"mailer_autoconfirm", !on}});
}

void LocalBackend::confirmEmail(const QString &email) {
  control(QStringLiteral("confirm_email"), Json{{"email", email.toStdString()}});
}

namespace {

// Empties what a TRUNCATE ... RESTART IDENTITY CASCADE of the public tables,
// the users, the recovery requests, the captured changes and the stored
// objects would, in one round trip. TRUNCATE gives every table and index new
// files, about 50 to 150 ms a case; deleting the few tables a case wrote (a
// table never written has no pages) takes a few. The locks wait for requests
// still in flight, as TRUNCATE's do; a table grown large is truncated after all.
constexpr char kFixtureResetScript[] = R"sql(
DO $reset$
DECLARE
  tables regclass[];
  statements text;
BEGIN
  -- Neither foreign keys nor the change capture act on these deletions, as on a TRUNCATE.
  PERFORM set_config('session_replication_role', 'replica', true);
  WITH RECURSIVE closure(rel) AS (
      SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
       WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p')
      UNION SELECT unnest(ARRAY['auth.users', 'auth.recovery_requests', '_realtime.changes', 'storage.objects']::regclass[])
      UNION SELECT con.conrelid FROM pg_constraint con JOIN closure ON con.confrelid = closure.rel WHERE con.contype = 'f')
    SELECT array_agg(rel::regclass) INTO tables FROM closure;
  EXECUTE 'LOCK TABLE ' || array_to_string(tables, ', ') || ' IN ACCESS EXCLUSIVE MODE';
  IF EXISTS (SELECT 1 FROM unnest(tables) t WHERE pg_relation_size(t) > 4194304) THEN
    EXECUTE 'TRUNCATE ' || array_to_string(tables, ', ') || ' RESTART IDENTITY';
    RETURN;
  END IF;
  SELECT string_agg(format('DELETE FROM %s', t), '; ') INTO statements FROM unnest(tables) t WHERE pg_relation_size(t) > 0;
  IF statements IS NOT NULL THEN
    EXECUTE statements;
  END IF;
  -- RESTART IDENTITY: the sequences owned by a column of these tables.
  PERFORM setval(d.objid::regclass, s.seqstart, false)
     FROM pg_depend d JOIN pg_sequence s ON s.seqrelid = d.objid
    WHERE d.classid = 'pg_class'::regclass AND d.refclassid = 'pg_class'::regclass AND d.deptype IN ('a', 'i')
      AND d.refobjid = ANY (tables);
END
$reset$
)sql";

}  // namespace

void LocalBackend::resetData() {
  clearFaults();
  setEmailConfirmationRequired(false);
  state_->db->execScript(QByteArray(kFixtureResetScript));
  QDir storage(state_->dataDir + QStringLiteral("/storage"));
  for (const QString &bucket : storage.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDir(storage.filePath(bucket) + QStringLiteral("/objects")).removeRecursively();
    QDir(storage.filePath(bucket) + QStringLiteral("/meta")).removeRecursively();
    QDir().mkpath(storage.filePath(bucket) + QStringLiteral("/objects"));
  }
}

}  // namespace sarvel::test
