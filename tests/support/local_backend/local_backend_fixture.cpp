#include "support/local_backend_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

#include "jwt.h"
#include "pg_connection.h"

namespace sarvel::test {

using local_backend::PgConnection;

struct LocalBackend::State {
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<QProcess> process;
  std::unique_ptr<PgConnection> db;
  QByteArray secret;
  quint16 port = 0;
  QString anonKey;
  QString serviceKey;
};

namespace {

LocalBackend *instance = nullptr;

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

LocalBackend::LocalBackend() : state_(new State) {
  state_->dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sarvel-backend-XXXXXX"));
  if (!state_->dir->isValid()) throw std::runtime_error("cannot create the back end's folder");
  // The database server may run as another user; it must be able to pass through.
  ::chmod(QFile::encodeName(state_->dir->path()).constData(), 0711);
  state_->secret = local_backend::jwt::randomToken(32);
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const qint64 later = now + 10LL * 365 * 24 * 3600;
  state_->anonKey = QString::fromLatin1(local_backend::jwt::sign(
      Json{{"iss", "sarvel-tests"}, {"role", "anon"}, {"iat", now}, {"exp", later}}, state_->secret));
  state_->serviceKey = QString::fromLatin1(local_backend::jwt::sign(
      Json{{"iss", "sarvel-tests"}, {"role", "service_role"}, {"iat", now}, {"exp", later}}, state_->secret));

  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_SECRET"), QString::fromLatin1(state_->secret));
  QStringList args = {QStringLiteral("--data-dir"), state_->dir->path(), QStringLiteral("--port"), QStringLiteral("0"),
                      QStringLiteral("--no-fsync"), QStringLiteral("--enable-test-control"), QStringLiteral("--exit-with-stdin"),
                      QStringLiteral("--bcrypt-cost"), QStringLiteral("4")};
  const QString expiry = env.value(QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_EXPIRY"));
  if (!expiry.isEmpty()) args << QStringLiteral("--jwt-expiry-seconds") << expiry;
  state_->process = std::make_unique<QProcess>();
  state_->process->setProcessEnvironment(env);
  state_->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  state_->process->start(QStringLiteral(SARVEL_LOCAL_BACKEND_EXE), args);
  if (!state_->process->waitForStarted(10000)) throw std::runtime_error("cannot start sarvel-local-backend");
  QByteArray line;
  QElapsedTimer clock;
  clock.start();
  while (!line.contains('\n') && clock.elapsed() < 60000) {
    if (!state_->process->waitForReadyRead(1000) && state_->process->state() != QProcess::Running) break;
    line += state_->process->readAllStandardOutput();
  }
  const auto ready = json::tryParse(line.left(line.indexOf('\n')));
  if (!ready || !ready->value("ready", false))
    throw std::runtime_error(("sarvel-local-backend did not start: " + line).toStdString());
  state_->port = quint16((*ready)["port"].get<int>());
  state_->db = std::make_unique<PgConnection>(QString::fromStdString((*ready)["db"].get<std::string>()));
  if (!state_->db->isOpen()) throw std::runtime_error(("no superuser connection: " + state_->db->lastError()).toStdString());
}

LocalBackend::~LocalBackend() {
  state_->db.reset();
  if (state_->process && state_->process->state() == QProcess::Running) {
    // Closing its input stops the server, which stops PostgreSQL.
    state_->process->closeWriteChannel();
    if (!state_->process->waitForFinished(20000)) {
      state_->process->terminate();
      if (!state_->process->waitForFinished(10000)) state_->process->kill();
      state_->process->waitForFinished(5000);
    }
  }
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

void LocalBackend::resetData() {
  clearFaults();
  const Json tables = state_->db->query(QStringLiteral("SELECT tablename AS t FROM pg_tables WHERE schemaname = 'public'"));
  QStringList names;
  for (const auto &t : tables) names.append(QStringLiteral("public.\"%1\"").arg(QString::fromStdString(t["t"].get<std::string>())));
  names << QStringLiteral("auth.users") << QStringLiteral("auth.recovery_requests") << QStringLiteral("_realtime.changes");
  state_->db->execScript(("TRUNCATE " + names.join(QStringLiteral(", ")) + " RESTART IDENTITY CASCADE").toUtf8());
  QDir storage(state_->dir->path() + QStringLiteral("/storage"));
  for (const QString &bucket : storage.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDir(storage.filePath(bucket) + QStringLiteral("/objects")).removeRecursively();
    QDir(storage.filePath(bucket) + QStringLiteral("/meta")).removeRecursively();
    QDir().mkpath(storage.filePath(bucket) + QStringLiteral("/objects"));
  }
}

}  // namespace sarvel::test
