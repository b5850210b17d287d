#include "local_backend_server.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QLocale>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include "functions_service.h"
#include "mail_sender.h"
#include "jwt.h"
#include "platform/system/log.h"
#include "realtime_hub.h"
#include "request_limits.h"
#include "storage_service.h"

namespace sarvel::local_backend {

namespace {

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
  }
}

QByteArray httpDate() {
  return QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() + " GMT";
}

HttpRequest fromQt(const QHttpServerRequest &r) {
  HttpRequest req;
  switch (r.method()) {
    case QHttpServerRequest::Method::Get: req.method = "GET"; break;
    case QHttpServerRequest::Method::Put: req.method = "PUT"; break;
    case QHttpServerRequest::Method::Delete: req.method = "DELETE"; break;
    case QHttpServerRequest::Method::Post: req.method = "POST"; break;
    case QHttpServerRequest::Method::Head: req.method = "HEAD"; break;
    case QHttpServerRequest::Method::Options: req.method = "OPTIONS"; break;
    case QHttpServerRequest::Method::Patch: req.method = "PATCH"; break;
    default: req.method = "UNKNOWN"; break;
  }
  req.path = r.url().path(QUrl::FullyDecoded);
  const QByteArray rawQuery = r.url().query(QUrl::FullyEncoded).toUtf8();
  for (const QByteArray &pair : rawQuery.split('&')) {
    if (pair.isEmpty()) continue;
    const int eq = pair.indexOf('=');
    // Form encoding, as the service reads it: a '+' is a space.
    QByteArray k = eq < 0 ? pair : pair.left(eq);
    QByteArray v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
    k.replace('+', ' ');
    v.replace('+', ' ');
    req.query.append({QString::fromUtf8(QByteArray::fromPercentEncoding(k)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(v))});
  }
  for (const auto &h : r.headers()) req.headers.insert(h.first.toLower(), h.second);
  req.body = r.body();
  req.remoteAddress = r.remoteAddress().toString();
  return req;
}

// A header value never carries a line break into the answer.
QByteArray serverHeaderValue(QByteArray value) {
  value.replace('\r', ' ');
  value.replace('\n', ' ');
  value.replace('\0', ' ');
  return value;
}

// As the hosted REST service answers: an expired token fails its claims
// (PGRST303), any other bad token fails to decode (PGRST301); both name the
// bearer challenge.
HttpReply unauthorized(const QString &message) {
  const bool expired = message == QLatin1String("JWT expired");
  HttpReply reply = RestService::errorReply(401, expired ? QStringLiteral("PGRST303") : QStringLiteral("PGRST301"), message);
  QByteArray challenge = "Bearer error=\"invalid_token\", error_description=\"" + message.toUtf8() + '"';
  challenge.replace('\r', ' ');
  challenge.replace('\n', ' ');
  reply.headers.append(qMakePair(QByteArray("WWW-Authenticate"), challenge));
  return reply;
}

// The routes of the auth service that act for the bearer's user.
bool authUserRoute(const QString &path) {
  for (const char *route : {"/auth/v1/user", "/auth/v1/logout", "/auth/v1/factors", "/auth/v1/reauthenticate"})
    if (path == QLatin1String(route) || path.startsWith(QLatin1String(route) + QLatin1Char('/')) ||
        path.startsWith(QLatin1String(route) + QLatin1Char('?')))
      return true;
  return false;
}

// As the auth service answers a token it cannot take: 403 with its error
// code, "bad_jwt" for an expired or broken token.
HttpReply authTokenRefusal(const QString &error) {
  Json body = Json::object();
  body["code"] = 403;
  if (error.startsWith(QLatin1String("Session from session_id"))) {
    body["error_code"] = "session_not_found";
    body["msg"] = error.toStdString();
  } else {
    body["error_code"] = "bad_jwt";
    body["msg"] = error == QLatin1String("JWT expired")
                      ? "invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired"
                      : "invalid JWT: unable to parse or verify signature, token signature is invalid";
  }
  return HttpReply::json(403, body);
}

}  // namespace

LocalBackendServer::LocalBackendServer(Database &db, ServerSettings settings, QObject *parent)
    : QAbstractHttpServer(parent), db_(db), settings_(std::move(settings)) {
  // A project's keys stay the same from start to start, as a hosted one's do:
  // a settings file naming them is not rewritten (nor the application rebuilt)
  // at each start of the same back end.
  const qint64 issued = 1767225600;  // 2026-01-01
  const qint64 expires = issued + 30LL * 365 * 24 * 3600;
  anonKey_ = jwt::sign(Json{{"iss", "sarvel-local-backend"}, {"role", "anon"}, {"iat", issued}, {"exp", expires}},
                       settings_.jwtSecret);
  serviceKey_ = jwt::sign(
      Json{{"iss", "sarvel-local-backend"}, {"role", "service_role"}, {"iat", issued}, {"exp", expires}},
      settings_.jwtSecret);
  rest_ = std::make_unique<RestService>(db_);
  auth_ = std::make_unique<AuthService>(db_, AuthSettings{settings_.jwtSecret, settings_.jwtExpirySeconds, settings_.bcryptCost,
                                                               settings_.mailerAutoconfirm});
  realtime_ = std::make_unique<RealtimeHub>(db_, [this](const QByteArray &token, QString *error) {
    return callerFor(token, error);
  });
  // Told on a worker; the channels live on this thread.
  auth_->setSessionsEndedListener([this](const QStringList &ids) {
    RealtimeHub *hub = realtime_.get();
    QMetaObject::invokeMethod(hub, [hub, ids] { hub->endSessions(ids); }, Qt::QueuedConnection);
  });
  storage_ = std::make_unique<StorageService>(db_, settings_.storageDir, settings_.jwtSecret);
  functions_ = std::make_unique<FunctionsService>(db_, *rest_, *auth_);
  mail_ = std::make_unique<MailSender>(db_);
  // Old assistant conversations go at start and then every hour.
  auto *retention = new QTimer(this);
  retention->setInterval(3600 * 1000);
  const auto purge = [this] {
    workers_.start([this] {
      try {
        Database::Lease lease(db_);
        db_.connection().query(QStringLiteral("SELECT private.run_retention() AS n"));
      } catch (...) {
        // The next hour tries again.
      }
    });
  };
  connect(retention, &QTimer::timeout, this, purge);
  retention->start();
  QTimer::singleShot(0, this, purge);
  // Queued mail goes out by itself when the environment names the e-mail API.
  if (const MailSenderSettings mail = MailSenderSettings::fromEnvironment(); mail.configured()) {
    mail_->configure(mail);
    auto *timer = new QTimer(this);
    const int interval = qEnvironmentVariableIntValue("SARVEL_MAIL_SENDER_INTERVAL_MS");
    timer->setInterval(interval > 0 ? interval : 5000);
    connect(timer, &QTimer::timeout, this, [this] {
      if (mailPassRunning_.exchange(true)) return;
      workers_.start([this] {
        try {
          mail_->runOnce();
        } catch (...) {
          // A pass that fails leaves the mails claimed; the next claim takes them again.
        }
        mailPassRunning_ = false;
      });
    });
    timer->start();
  }
  connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &LocalBackendServer::acceptWebSockets);
  webSockets_ = new QWebSocketServer(QStringLiteral("sarvel-local-backend"), QWebSocketServer::NonSecureMode, this);
  connect(webSockets_, &QWebSocketServer::newConnection, this, [this] {
    while (webSockets_->hasPendingConnections())
      realtime_->accept(std::unique_ptr<QWebSocket>(webSockets_->nextPendingConnection()));
  });
  // One worker per pooled connection: more would only wait for a lease.
  workers_.setMaxThreadCount(db_.poolSize());
  workers_.setExpiryTimeout(-1);
}

LocalBackendServer::~LocalBackendServer() { workers_.waitForDone(); }

std::optional<Caller> LocalBackendServer::callerFor(const QByteArray &token, QString *error) const {
  const auto v = jwt::verify(token, settings_.jwtSecret, QDateTime::currentSecsSinceEpoch());
  if (v.check == jwt::Check::Expired) {
    if (error) *error = QStringLiteral("JWT expired");
    return std::nullopt;
  }
  if (v.check != jwt::Check::Valid) {
    if (error) *error = QStringLiteral("JWSError JWSInvalidSignature");
    return std::nullopt;
  }
  Caller c;
  c.role = json::stringOr(v.claims, "role");
  c.claims = v.claims;
  // A token of a session that ended (sign-out, a replayed refresh token, a
  // password change elsewhere) no longer names anyone.
  const QString session = json::stringOr(v.claims, "session_id");
  if (c.role == QLatin1String("authenticated") && !session.isEmpty()) {
    // Compared as a uuid: one probe of the key, not a scan of every session.
    // Only a uuid's canonical text ever named a session.
    static const QRegularExpression canonical(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    bool live = false;
    if (canonical.match(session).hasMatch()) {
      try {
        live = !db_.connection()
                    .query(QStringLiteral("SELECT 1 FROM auth.sessions WHERE id = $1::uuid"), {session.toUtf8()})
                    .empty();
      } catch (const PgError &) {
        live = false;
      }
    }
    if (!live) {
      if (error) *error = QStringLiteral("Session from session_id claim in JWT does not exist");
      return std::nullopt;
    }
  }
  if (c.role != QLatin1String("anon") && c.role != QLatin1String("authenticated") &&
      c.role != QLatin1String("service_role")) {
    if (error) *error = QStringLiteral("role \"%1\" does not exist").arg(c.role);
    return std::nullopt;
  }
  return c;
}

void LocalBackendServer::acceptWebSockets() {
  while (hasPendingWebSocketConnections()) {
    std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
    if (socket) realtime_->accept(std::move(socket));
  }
}

bool LocalBackendServer::handleRequest(const QHttpServerRequest &qtRequest, QTcpSocket *socket) {
  if (limits::GuardedTcpServer::refused(socket)) return true;
  HttpRequest request = fromQt(qtRequest);
  if (request.header("upgrade").toLower() == "websocket") {
    // Hand the connection, handshake bytes included, to the WebSocket server.
    limits::GuardedTcpServer::upgraded(socket);
    socket->disconnect();
    if (socket->isTransactionStarted()) socket->rollbackTransaction();
    webSockets_->handleConnection(socket);
    Q_EMIT socket->readyRead();
    return true;
  }
  QPointer<QTcpSocket> guard(socket);
  enqueue(socket, [this, guard, request = std::move(request)]() {
    if (!guard) return;
    const FaultDecision fault =
        request.path.startsWith(QLatin1String("/_test/")) ? FaultDecision{} : faults_.decide(request.path);
    auto finish = [this, guard, request, fault]() {
      if (!guard) return;
      if (fault.drop) {
        // Headers promising a body that never comes, then the connection goes:
        // HTTP clients resend a request whose connection closed before any
        // byte arrived, which would hide the fault. The close waits for the
        // headers to go out; a reset could overtake them.
        guard->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1048576\r\n\r\n");
        guard->disconnectFromHost();
        answered(guard);
        return;
      }
      if (fault.reply) {
        respond(guard, request, *fault.reply);
        answered(guard);
        return;
      }
      runOnWorker(guard, request);
    };
    if (fault.delayMs > 0) QTimer::singleShot(fault.delayMs, this, finish);
    else finish();
  });
  return true;
}

void LocalBackendServer::enqueue(QTcpSocket *socket, std::function<void()> start) {
  auto it = socketQueues_.find(socket);
  if (it == socketQueues_.end()) {
    it = socketQueues_.insert(socket, SocketQueue{});
    connect(socket, &QObject::destroyed, this, [this, socket] { socketQueues_.remove(socket); });
  }
  it->waiting.push_back(std::move(start));
  if (!it->busy) answered(socket);
}

void LocalBackendServer::answered(QTcpSocket *socket) {
  auto it = socketQueues_.find(socket);
  if (it == socketQueues_.end()) return;
  if (it->waiting.empty()) {
    it->busy = false;
    return;
  }
  it->busy = true;
  const std::function<void()> next = std::move(it->waiting.front());
  it->waiting.pop_front();
  next();
}

void LocalBackendServer::runOnWorker(QPointer<QTcpSocket> socket, HttpRequest request) {
  // One client's requests run one after the other, in the order they came:
  // a signed-in client is known by its session's token. A key that every
  // client holds (the anon key, the service key) names no one: those
  // requests keep only the order of their own connection, so that nobody's
  // anonymous requests wait for anybody else's.
  const QByteArray authz = request.header("authorization");
  QByteArray key = authz.toLower().startsWith("bearer ") ? authz.mid(7).trimmed() : QByteArray();
  if (key == anonKey_ || key == serviceKey_ || key == request.header("apikey")) key.clear();
  if (key.isEmpty()) {
    startOnWorker(std::move(socket), std::move(request), key);
    return;
  }
  auto it = callerQueues_.find(key);
  if (it == callerQueues_.end()) it = callerQueues_.insert(key, CallerQueue{});
  if (it->running) {
    it->waiting.push_back([this, socket, request = std::move(request), key]() mutable {
      startOnWorker(std::move(socket), std::move(request), key);
    });
    return;
  }
  startOnWorker(std::move(socket), std::move(request), key);
}

void LocalBackendServer::callerDone(const QByteArray &key) {
  if (key.isEmpty()) return;
  auto it = callerQueues_.find(key);
  if (it == callerQueues_.end()) return;
  if (it->waiting.empty()) {
    callerQueues_.erase(it);
    return;
  }
  const std::function<void()> next = std::move(it->waiting.front());
  it->waiting.pop_front();
  it->running = false;
  next();
}

void LocalBackendServer::startOnWorker(QPointer<QTcpSocket> socket, HttpRequest request, const QByteArray &key) {
  if (!socket) {
    callerDone(key);
    return;
  }
  if (!key.isEmpty()) callerQueues_[key].running = true;
  workers_.start([this, socket, request = std::move(request), key]() {
    HttpReply reply;
    if (request.path == QLatin1String("/_test/send_mail")) {
      // The key is checked like any control's; the pass then leases a
      // connection for each statement only, so requests and controls go on
      // while it waits for the mail API.
      {
        Database::Lease lease(db_);
        reply = safeDispatch(request);
      }
      if (reply.status == 200) reply = mailPass();
    } else if (request.path.startsWith(QLatin1String("/_test/"))) {
      // Controls change what every request sees: none runs meanwhile.
      Database::ExclusiveLease lease(db_);
      reply = safeDispatch(request);
    } else {
      Database::Lease lease(db_);
      const auto schemaLock = db_.schema().readLock();
      reply = safeDispatch(request);
    }
    QMetaObject::invokeMethod(
        this,
        [this, socket, request, key, reply = std::move(reply)]() {
          // The client may have gone meanwhile.
          if (socket) {
            respond(socket, request, reply);
            answered(socket);
          }
          callerDone(key);
        },
        Qt::QueuedConnection);
  });
}

void LocalBackendServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
  respond(socket, fromQt(request), RestService::errorReply(404, QStringLiteral("404"), QStringLiteral("Not found")));
}

void LocalBackendServer::respond(QTcpSocket *socket, const HttpRequest &request, const HttpReply &reply) {
  limits::GuardedTcpServer::requestAnswered(socket);
  if (reply.drop) {
    socket->abort();
    return;
  }
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
  bool hasType = false;
  for (const auto &h : reply.headers) {
    out += serverHeaderValue(h.first) + ": " + serverHeaderValue(h.second) + "\r\n";
    if (h.first.compare("Content-Type", Qt::CaseInsensitive) == 0) hasType = true;
  }
  if (!hasType && !reply.body.isEmpty()) out += "Content-Type: application/octet-stream\r\n";
  out += "Date: " + httpDate() + "\r\n";
  const bool noBody = request.method == "HEAD" || reply.status == 204 || reply.status == 304;
  if (!(reply.status == 204 || reply.status == 304)) out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
  const bool close = request.header("connection").toLower() == "close";
  out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
  out += "\r\n";
  if (!noBody) out += reply.body;
  socket->write(out);
  if (close) socket->disconnectFromHost();
}

// Whatever a handler leaves uncaught becomes an answer: a value of the wrong
// type in a body is the client's fault, anything else the server's.
HttpReply LocalBackendServer::safeDispatch(const HttpRequest &request) {
  try {
    return dispatch(request);
  } catch (const Json::exception &) {
    return RestService::errorReply(400, QStringLiteral("PGRST102"), QStringLiteral("Invalid request body"));
  } catch (const PgError &e) {
    return RestService::errorReply(e.code == QLatin1String("57014") ? 504 : 500, e.code, e.message);
  } catch (const std::exception &e) {
    return RestService::errorReply(500, QStringLiteral("500"), QString::fromUtf8(e.what()));
  } catch (...) {
    return RestService::errorReply(500, QStringLiteral("500"), QStringLiteral("Internal server error"));
  }
}

HttpReply LocalBackendServer::dispatch(const HttpRequest &request) {
  const QString &path = request.path;
  if (path == QLatin1String("/api/health") || path == QLatin1String("/health"))
    return HttpReply::json(200, Json{{"status", "ok"}, {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
  if (request.method == "OPTIONS") return HttpReply::empty(204);
  if (request.body.size() > limits::bodyLimitFor(path.toUtf8()))
    return RestService::errorReply(413, QStringLiteral("413"), QStringLiteral("Payload too large"));
  // Files may hold anything; every other body is JSON and is refused when it
  // nests deeper than any payload of the application.
  const bool fileUpload = path.startsWith(QLatin1String("/storage/v1/object/")) &&
                          !path.startsWith(QLatin1String("/storage/v1/object/sign/")) &&
                          !path.startsWith(QLatin1String("/storage/v1/object/list/"));
  if (!fileUpload && !limits::jsonDepthWithin(request.body))
    return RestService::errorReply(400, QStringLiteral("PGRST102"), QStringLiteral("JSON nesting is too deep"));

  // Every other route needs an API key; the bearer token, when given, names the caller.
  const QByteArray apikey = request.header("apikey");
  QByteArray bearer;
  const QByteArray authz = request.header("authorization");
  if (authz.toLower().startsWith("bearer ")) bearer = authz.mid(7).trimmed();
  const bool signedUrl = path.startsWith(QLatin1String("/storage/v1/object/sign/")) && request.method == "GET";
  // A browser opens the sign-in address of a provider without any key.
  const bool publicObject = (path.startsWith(QLatin1String("/storage/v1/object/public/")) ||
                             path == QLatin1String("/auth/v1/authorize")) &&
                            request.method == "GET";
  if (apikey.isEmpty() && bearer.isEmpty() && !signedUrl && !publicObject)
    return HttpReply::json(401, Json{{"message", "No API key found in request"}, {"hint", "No `apikey` request header or url param was found."}});
  QString error;
  if (!apikey.isEmpty() && !callerFor(apikey, &error) && !signedUrl && !publicObject)
    return HttpReply::json(401, Json{{"message", "Invalid API key"}, {"hint", "Double check your Supabase `anon` or `service_role` API key."}});
  Caller caller;
  caller.role = QStringLiteral("anon");
  const QByteArray token = bearer.isEmpty() ? apikey : bearer;
  if (!token.isEmpty()) {
    auto c = callerFor(token, &error);
    if (!c && !signedUrl && !publicObject) {
      if (authUserRoute(path)) {
        // The auth service's own answer, not the REST one.
        return authTokenRefusal(error);
      } else if (path.startsWith(QLatin1String("/auth/v1/"))) {
        // Sign-in and refresh take the API key only; an old bearer does not matter there.
        auto k = callerFor(apikey, &error);
        if (k) caller = *k;
      } else {
        return unauthorized(error);
      }
    } else if (c) {
      caller = *c;
    }
  }

  if (path.startsWith(QLatin1String("/rest/v1/"))) return rest_->handle(request, path.mid(9), caller);
  if (path.startsWith(QLatin1String("/auth/v1/"))) return auth_->handle(request, path.mid(9), caller);
  if (path.startsWith(QLatin1String("/storage/v1/"))) return storage_->handle(request, path.mid(12), caller);
  if (path.startsWith(QLatin1String("/functions/v1/"))) return functions_->handle(request, path.mid(14), caller);
  if (path.startsWith(QLatin1String("/_test/")) && settings_.testControl) {
    if (caller.role != QLatin1String("service_role") || bearer.isEmpty())
      return HttpReply::json(403, Json{{"message", "the service key is required"}});
    return testControl(request, path.mid(7));
  }
  return RestService::errorReply(404, QStringLiteral("404"), QStringLiteral("Not found"));
}

HttpReply LocalBackendServer::mailPass() {
  try {
    return HttpReply::json(200, mail_->runOnce());
  } catch (const PgError &e) {
    return HttpReply::json(500, Json{{"message", e.message.toStdString()}});
  }
}

HttpReply LocalBackendServer::testControl(const HttpRequest &request, const QString &path) {
  Json body = json::tryParse(request.body).value_or(Json::object());
  if (!body.is_object()) body = Json::object();
  // Read by type like every other body: a member of another type is absent.
  const auto number = [&body](const char *key, int fallback) {
    const auto it = body.find(key);
    return it != body.end() && it->is_number_integer() ? int(std::clamp<qint64>(it->get<qint64>(), -1000000, 1000000)) : fallback;
  };
  const auto flag = [&body](const char *key, bool fallback) {
    const auto it = body.find(key);
    return it != body.end() && it->is_boolean() ? it->get<bool>() : fallback;
  };
  const QString prefix = json::stringOr(body, "path_prefix");
  const int count = number("count", 1);
  if (path == QLatin1String("fail")) {
    faults_.failNext(prefix, number("status", 500), body.value("body", Json::object()), count);
  } else if (path == QLatin1String("delay")) {
    faults_.delayNext(prefix, number("ms", 0), count);
  } else if (path == QLatin1String("drop")) {
    faults_.dropNext(prefix, count);
  } else if (path == QLatin1String("fail_nth")) {
    faults_.failNth(prefix, number("n", 1), number("status", 500));
  } else if (path == QLatin1String("clear")) {
    faults_.clear();
    auth_->clearThrottle();
    auth_->setBcryptCost(settings_.bcryptCost);
  } else if (path == QLatin1String("auth_settings")) {
    if (body.contains("mailer_autoconfirm")) auth_->setMailerAutoconfirm(flag("mailer_autoconfirm", true));
    if (body.contains("bcrypt_cost")) auth_->setBcryptCost(std::clamp(number("bcrypt_cost", settings_.bcryptCost), 4, 14));
  } else if (path == QLatin1String("oauth_identity")) {
    auth_->setOAuthIdentity(json::stringOr(body, "provider"), json::stringOr(body, "email"));
  } else if (path == QLatin1String("confirm_email")) {
    if (!auth_->confirmEmail(json::stringOr(body, "email")))
      return HttpReply::json(404, Json{{"message", "no user has that address"}});
  } else if (path == QLatin1String("abort_realtime")) {
    realtime_->abortAll();
  } else if (path == QLatin1String("mail_sender")) {
    MailSenderSettings mail;
    mail.apiUrl = QUrl(json::stringOr(body, "url"));
    mail.key = json::stringOr(body, "key").toUtf8();
    mail.from = json::stringOr(body, "from");
    mail.timeoutMs = std::clamp(number("timeout_ms", 10000), 100, 60000);
    mail_->configure(mail);
  } else if (path == QLatin1String("run_retention")) {
    try {
      const Json n = db_.connection().query(QStringLiteral("SELECT private.run_retention() AS removed"));
      return HttpReply::json(200, n.is_array() && !n.empty() ? n[0] : Json::object());
    } catch (const PgError &e) {
      return HttpReply::json(500, Json{{"message", e.message.toStdString()}});
    }
  } else if (path == QLatin1String("send_mail")) {
    // Authorised here; the pass runs once this request's lease is given back (mailPass).
  } else if (path == QLatin1String("reload_schema")) {
    db_.schema().load(db_.connection());
  } else {
    return HttpReply::json(404, Json{{"message", "unknown control"}});
  }
  return HttpReply::json(200, Json{{"ok", true}});
}

}  // namespace sarvel::local_backend
