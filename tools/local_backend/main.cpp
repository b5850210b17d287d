// sarvel-local-backend: starts (or joins) a PostgreSQL 15, applies the
// back-end schema and answers the hosted back end's protocol on 127.0.0.1.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "database.h"
#include "jwt.h"
#include "local_backend_server.h"
#include "request_limits.h"
#include "source_paths.h"
#include "pg_cluster.h"
#include "platform/system/log.h"

using namespace sarvel;
using namespace sarvel::local_backend;

namespace {
// The signal handler writes to end 1 and the event loop watches end 0. The pair is global because
// a signal handler gets no context argument.
int signalPipe[2] = {-1, -1};
// Runs in signal context, where only async-signal-safe calls such as write are allowed. It
// therefore makes no Qt call and leaves the quitting to the notifier in main.
void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
// Ends the process without running destructors or exit handlers. That is why the failure paths
// after the cluster has started reset it first: its destructor would not run otherwise.
void fail(const QString &message) {
  platform::system::printLine(QStringLiteral("[LocalBackend] ") + message);
  ::_exit(1);
}
}  // namespace

// Checks the options first, then sets up signals, PostgreSQL, the schema, the optional account and
// support address, and the listening socket, in that order, since each step relies on those before
// it. The ready line is printed only once all of them have succeeded. Shutdown goes the other way:
// server, database connections, then the cluster.
int main(int argc, char **argv) {
  // The HTTP server rolls back its read transaction once more after a
  // connection went over to the WebSocket server; that warning is noise.
  static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
  // The handler must convert to a plain function pointer, so the lambda captures nothing; it can
  // still reach previous because that is static.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.startsWith(QLatin1String("QIODevice::rollbackTransaction"))) return;
    if (previous) previous(type, context, message);
  });
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("sarvel-local-backend"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Local stand-in of the hosted back end over PostgreSQL 15."));
  parser.addHelpOption();
  QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."), QStringLiteral("port"), QStringLiteral("0"));
  QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the PostgreSQL cluster and the storage."), QStringLiteral("dir"));
  QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Use this PostgreSQL (libpq conninfo) instead of an own cluster."), QStringLiteral("conninfo"));
  // Takes the name of a variable, not the secret, so the secret does not appear on the command
  // line.
  QCommandLineOption secretEnv(QStringLiteral("jwt-secret-env"), QStringLiteral("Environment variable holding the JWT secret."), QStringLiteral("name"),
                               QStringLiteral("SARVEL_LOCAL_BACKEND_JWT_SECRET"));
  QCommandLineOption expiry(QStringLiteral("jwt-expiry-seconds"), QStringLiteral("Lifetime of access tokens."), QStringLiteral("seconds"), QStringLiteral("3600"));
  QCommandLineOption testControl(QStringLiteral("enable-test-control"), QStringLiteral("Offer the fault controls under /_test (service key only)."));
  QCommandLineOption bcryptCost(QStringLiteral("bcrypt-cost"), QStringLiteral("Cost of the password hash."), QStringLiteral("cost"), QStringLiteral("10"));
  QCommandLineOption exitWithStdin(QStringLiteral("exit-with-stdin"), QStringLiteral("Stop when standard input closes."));
  QCommandLineOption keysFile(QStringLiteral("keys-file"), QStringLiteral("Write the anon and service keys to this file (mode 0600)."), QStringLiteral("path"));
  QCommandLineOption noFsync(QStringLiteral("no-fsync"), QStringLiteral("Run PostgreSQL without fsync (throw-away data of tests)."));
  QCommandLineOption migrations(QStringLiteral("migrations"), QStringLiteral("Folder of the schema migrations."), QStringLiteral("dir"),
                                QString::fromUtf8(sarvel::local_backend::migrationsDir()));
  QCommandLineOption createUser(QStringLiteral("create-user"),
                                QStringLiteral("Create this confirmed account at start (password from SARVEL_LOCAL_BACKEND_USER_PASSWORD)."),
                                QStringLiteral("email"));
  QCommandLineOption supportRecipient(QStringLiteral("support-recipient"),
                                      QStringLiteral("Address the notices of new support tickets go to."), QStringLiteral("email"));
  QCommandLineOption requireConfirmation(QStringLiteral("require-email-confirmation"),
                                         QStringLiteral("Sign-up by e-mail returns no session until the address is confirmed."));
  QCommandLineOption poolSize(QStringLiteral("db-pool-size"), QStringLiteral("Database connections that serve requests at once."),
                              QStringLiteral("count"), QStringLiteral("4"));
  QCommandLineOption sharedBuffers(QStringLiteral("pg-shared-buffers"),
                                   QStringLiteral("shared_buffers of the own PostgreSQL cluster (a number and kB, MB or GB)."),
                                   QStringLiteral("size"), QStringLiteral("32MB"));
  parser.addOptions({port, dataDir, db, secretEnv, expiry, testControl, bcryptCost, exitWithStdin, keysFile, noFsync, migrations, createUser,
                     requireConfirmation, poolSize, sharedBuffers, supportRecipient});
  // Exits by itself after --help or on an unknown option, before any folder or process is created.
  parser.process(app);

  const QByteArray secret = qgetenv(parser.value(secretEnv).toLocal8Bit().constData());
  // The length is counted in bytes. An unset variable reads as empty and is refused here as well.
  if (secret.size() < 32) fail(QStringLiteral("the JWT secret (environment variable %1) must have at least 32 characters").arg(parser.value(secretEnv)));
  if (!parser.isSet(dataDir)) fail(QStringLiteral("--data-dir is required"));
  // Passed to the server's command line: a size, nothing else.
  static const QRegularExpression sizePattern(QStringLiteral("^[1-9][0-9]{0,8}(kB|MB|GB)$"));
  // Accepts 32MB or 1GB, but not 0MB, 032MB, 32mb or "32 MB".
  if (!sizePattern.match(parser.value(sharedBuffers)).hasMatch())
    fail(QStringLiteral("--pg-shared-buffers wants a size such as 32MB or 1GB"));
  // Made absolute because the cluster and storage paths are both built from it and must not depend
  // on a working directory.
  const QString root = QDir(parser.value(dataDir)).absolutePath();
  QDir().mkpath(root);

  ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe);
  // The handlers go in after the socket pair exists; before that, onSignal would write to
  // descriptor -1.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGHUP, onSignal);
  // Writing to a connection or pipe whose reader has gone then returns an error instead of killing
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  // A signal that arrives during the start-up below leaves its byte in the socket, so the event
  // loop finds it as soon as it runs and quits then.
  QSocketNotifier signalWatch(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&signalWatch, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
  std::unique_ptr<QSocketNotifier> stdinWatch;
  if (parser.isSet(exitWithStdin)) {
    stdinWatch = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(stdinWatch.get(), &QSocketNotifier::activated, &app, [&stdinWatch] {
      char buf[256];
      // The notifier fires for input as well as for the end of input. Bytes that arrive are read
      // and dropped; only 0 (closed) or a negative result (error) stops the program.
      if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) {
        // A closed input stays readable, so the notifier would keep firing until the loop has
        // ended.
        stdinWatch->setEnabled(false);
        QCoreApplication::quit();
      }
    });
  }

  // Declared outside the block below so that it outlives the database connections. With --db it
  // stays null, and the resets further down do nothing.
  std::unique_ptr<PgCluster> cluster;
  QString conninfo = parser.value(db);
  if (conninfo.isEmpty()) {
    cluster = std::make_unique<PgCluster>(root + QStringLiteral("/postgres"), !parser.isSet(noFsync), parser.value(sharedBuffers));
    QString error;
    if (!cluster->start(&error)) fail(error);
    conninfo = cluster->conninfo();
  }
  // The block that follows limits the lifetime of the server and the database: both are gone
  // before the cluster is reset at the end.
  int status = 0;
  {
    // Text that is not a number converts to 0 and becomes 1 connection; 100 becomes 32.
    Database database(conninfo, std::clamp(parser.value(poolSize).toInt(), 1, 32));
    if (!database.isOpen()) {
      cluster.reset();
      fail(QStringLiteral("cannot connect to PostgreSQL: ") + database.lastError());
    }
    try {
      // The schema comes before the server and before the statements below, which use auth.users
      // and private.mail_settings.
      database.migrate(QString::fromUtf8(sarvel::local_backend::sqlDir()), parser.value(migrations));
    } catch (const PgError &e) {
      cluster.reset();
      fail(QStringLiteral("schema migration failed: %1 %2 %3").arg(e.code, e.message, e.detail));
    }
    ServerSettings settings;
    settings.jwtSecret = secret;
    settings.jwtExpirySeconds = parser.value(expiry).toLongLong();
    // Each step doubles the work of a hash, so 14 takes 16 times as long as the default of 10.
    // Values below 4, the lowest cost bcrypt knows, are raised to 4.
    settings.bcryptCost = std::clamp(parser.value(bcryptCost).toInt(), 4, 14);
    settings.testControl = parser.isSet(testControl);
    settings.mailerAutoconfirm = !parser.isSet(requireConfirmation);
    settings.storageDir = root + QStringLiteral("/storage");
    // Keeps a reference to database, so it must be declared after it and thus be destroyed before
    // it.
    LocalBackendServer server(database, settings);
    if (parser.isSet(createUser)) {
      const QString password = QString::fromUtf8(qgetenv("SARVEL_LOCAL_BACKEND_USER_PASSWORD"));
      try {
        // A data folder from an earlier start may already hold the account. Then only its password
        // is replaced, so repeated starts with the same option work and the password in the
        // environment is the one that applies. The cost goes into the SQL text as a clamped
        // number, while address and password travel as parameters.
        const Json existing = database.connection().query(QStringLiteral("SELECT 1 FROM auth.users WHERE email = lower($1)"),
                                                          {parser.value(createUser).toUtf8()});
        if (existing.empty()) server.auth().createUser(parser.value(createUser), password, Json::object(), {});
        else
          database.connection().exec(
              QStringLiteral("UPDATE auth.users SET encrypted_password = crypt($2, gen_salt('bf', %1)) WHERE email = lower($1)")
                  .arg(settings.bcryptCost),
              {parser.value(createUser).toUtf8(), password.toUtf8()});
      } catch (const PgError &e) {
        cluster.reset();
        fail(QStringLiteral("cannot create the account: ") + e.message);
      }
    }
    if (parser.isSet(supportRecipient)) {
      // Read when each notice is sent, so a later start may name another.
      long stored = 0;
      try {
        stored = database.connection().exec(
            QStringLiteral("INSERT INTO private.mail_settings (name, value) "
                           "SELECT 'support_recipient', a FROM private.mail_address_or_null($1) a WHERE a IS NOT NULL "
                           "ON CONFLICT (name) DO UPDATE SET value = excluded.value"),
            {parser.value(supportRecipient).toUtf8()});
      } catch (const PgError &e) {
        cluster.reset();
        fail(QStringLiteral("cannot set the support address: ") + e.message);
      }
      // A new row and an update of the existing one both count as 1. If the database function
      // turns the text into null, the WHERE clause leaves nothing to insert, the count is 0, and
      // the start fails here.
      if (stored != 1) {
        cluster.reset();
        fail(QStringLiteral("--support-recipient wants one e-mail address"));
      }
    }
    auto *tcp = new limits::GuardedTcpServer(&server);
    // Port 0 lets the system pick a free port, which serverPort reports below. Connections made
    // from now on wait until the event loop runs.
    if (!tcp->listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()))) {
      cluster.reset();
      fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(parser.value(port), tcp->errorString()));
    }
    server.bind(tcp);
    // The file is closed at the end of this block, ahead of the ready line, so a starter that
    // waits for that line can read the keys straight away.
    if (parser.isSet(keysFile)) {
      QFile f(parser.value(keysFile));
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The mode is narrowed while the file is still empty, before any key is written to it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(json::dumpUtf8(Json{{"anon_key", server.anonKey().toStdString()}, {"service_key", server.serviceKey().toStdString()}}));
      }
    }
    // One line that starters wait for.
    const QByteArray ready = json::dumpUtf8(Json{{"ready", true}, {"port", tcp->serverPort()},
                                                 {"url", QStringLiteral("http://127.0.0.1:%1").arg(tcp->serverPort()).toStdString()},
                                                 {"db", conninfo.toStdString()}});
    ::write(STDOUT_FILENO, ready.constData(), size_t(ready.size()));
    ::write(STDOUT_FILENO, "\n", 1);
    // Returns once a signal or the end of standard input has called quit; leaving the block then
    // destroys the server first and the database after it.
    status = app.exec();
  }
  // Comes last so that PostgreSQL is still running while the connections to it close.
  cluster.reset();
  return status;
}
