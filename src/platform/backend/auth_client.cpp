/*
 * Turns the auth service's HTTP answers into one current session and keeps memory, storage,
 * refresh timer and listeners in step with it. Sign-in, refresh and factor checks end in adopt(),
 * which installs a session; sign-out and refused refreshes end in drop(), which removes it.
 * Requests for the user go through callAsUser(), which refreshes a stale token and retries once.
 * Concurrent refreshes share one RefreshFlight. initialize() restores the stored session and
 * announces the starting state. Coroutines can outlive the client, so they check a QPointer after
 * a wait before touching members again.
 */
#include "platform/backend/auth_client.h"

#include <QUrlQuery>
#include <qcoro/qcorosignal.h>

#include "platform/backend/backend_error.h"
#include "platform/system/log.h"

namespace sarvel::platform::backend {

// Takes the first non-empty text among the listed keys as message. For
// {"error":"invalid_grant","error_description":"Bad login"} the message is "Bad login" and the
// code "invalid_grant". A body that is no JSON object becomes the message itself, and an empty one
// yields the text with the status.
AuthError authErrorFrom(const HttpResponse &response) {
  QString message, code;
  if (auto body = json::tryParse(response.body); body && body->is_object()) {
    for (const char *key : {"msg", "error_description", "message", "error"}) {
      message = json::stringOr(*body, key);
      if (!message.isEmpty()) break;
    }
    code = json::stringOr(*body, "error_code");
    if (code.isEmpty() && body->contains("error") && (*body)["error"].is_string())
      code = json::stringOr(*body, "error");
    // "code" counts only when it is a string: {"code":400,"msg":"Bad login"} leaves the error code
    // empty instead of repeating the HTTP status.
    if (code.isEmpty() && body->contains("code") && (*body)["code"].is_string())
      code = json::stringOr(*body, "code");
  } else {
    message = QString::fromUtf8(response.body).trimmed();
  }
  if (message.isEmpty()) message = QStringLiteral("Auth request failed with status %1").arg(response.status);
  return AuthError(message, response.status, code);
}

AuthClient::AuthClient(HttpClient *http, QString url, QString anonKey, Options options, QObject *parent)
    : QObject(parent), http_(http), url_(std::move(url)), anonKey_(std::move(anonKey)), options_(std::move(options)) {
  // Later code calls the storage without a null check, so a missing one is replaced here.
  if (!options_.storage) options_.storage = std::make_shared<InMemorySessionStorage>();
}

// Authorises with the anonymous key by default; callers acting for a user replace that header
// afterwards. The path is joined as text before parsing, so it may carry its own query, but
// variable parts must arrive already encoded.
HttpRequest AuthClient::request(const QByteArray &method, const QString &path, const Json &body) const {
  HttpRequest r;
  r.method = method;
  r.url = QUrl(url_ + QStringLiteral("/auth/v1") + path);
  r.timeoutMs = options_.timeoutMs;
  r.setHeader("apikey", anonKey_.toUtf8());
  r.setHeader("Authorization", "Bearer " + anonKey_.toUtf8());
  // A null Json means no body and no content type, whereas Json::object() is sent as "{}".
  if (!body.is_null()) {
    r.body = QByteArray::fromStdString(body.dump());
    r.setHeader("Content-Type", "application/json");
  }
  return r;
}

// Yields the parsed body of a successful answer and throws AuthError for a refusal or for text
// that is not JSON. Time-outs and transport failures from send() pass through as their own types,
// which lets callers tell a refusal from an unreachable server.
QCoro::Task<Json> AuthClient::call(HttpRequest r) {
  HttpClient *http = http_;
  const HttpResponse response = co_await http->send(std::move(r));
  if (!response.ok()) throw authErrorFrom(response);
  // An empty answer counts as success; the empty object lets callers look up keys as usual.
  if (response.body.trimmed().isEmpty()) co_return Json::object();
  auto parsed = json::tryParse(response.body);
  if (!parsed) throw AuthError(QStringLiteral("Auth service sent no JSON"), response.status);
  co_return *parsed;
}

QCoro::Task<Session> AuthClient::tokenGrant(const QString &grant, Json body) {
  HttpRequest r = request("POST", QStringLiteral("/token?grant_type=") + grant, body);
  const Json answer = co_await call(std::move(r));
  auto session = Session::fromJson(answer, system::nowUtc());
  // The status of 200 keeps runRefresh() from taking this for a refused token, since it ends the
  // session only on 400 to 499.
  if (!session) throw AuthError(QStringLiteral("Auth service answered without a session"), 200);
  co_return *session;
}

// The order matters: the session is current before the write suspends, and listeners hear of it
// only once it is stored and its refresh is scheduled.
QCoro::Task<> AuthClient::adopt(Session session, AuthChangeEvent event) {
  QPointer<AuthClient> self(this);
  session_ = session;
  // Local copies of the storage pointer and key stay valid if the client is destroyed while the
  // write is pending.
  auto storage = options_.storage;
  const QString key = options_.storageKey;
  if (!key.isEmpty()) co_await storage->write(key, json::dump(session.toJson()));
  if (!self) co_return;
  self->scheduleAutoRefresh();
  emit self->authStateChanged(AuthState{event, session});
}

// Memory and timer are cleared before the first wait, so no request can pick up the old token
// while storage is still removing it.
QCoro::Task<> AuthClient::drop(bool announce) {
  QPointer<AuthClient> self(this);
  // Must be read before the reset. It limits SignedOut to a session that really ended, so dropping
  // twice announces once.
  const bool had = session_.has_value();
  session_.reset();
  autoRefreshTimer_.stop();
  auto storage = options_.storage;
  const QString key = options_.storageKey;
  if (!key.isEmpty()) co_await storage->remove(key);
  if (self && announce && had) emit self->authStateChanged(AuthState{AuthChangeEvent::SignedOut, std::nullopt});
}

QCoro::Task<> AuthClient::initialize() {
  QPointer<AuthClient> self(this);
  auto storage = options_.storage;
  std::optional<QString> stored;
  if (!options_.storageKey.isEmpty()) stored = co_await storage->read(options_.storageKey);
  if (!self) co_return;
  std::optional<Session> session;
  if (stored) {
    if (auto parsed = json::tryParse(*stored)) session = Session::fromJson(*parsed, system::nowUtc());
    // Stored text that does not parse to a session is removed, so the next start does not meet it
    // again.
    if (!session) co_await storage->remove(self->options_.storageKey);
  }
  if (!self) co_return;
  if (!session) {
    emit self->authStateChanged(AuthState{AuthChangeEvent::InitialSession, std::nullopt});
    co_return;
  }
  // Has to be set before refreshing, because refreshSession() takes the refresh token from
  // session_.
  self->session_ = session;
  if (session->isExpired(system::nowUtc(), 10)) {
    try {
      co_await self->refreshSession();
    } catch (const AuthError &) {
      // The refresh token was refused: the stored session is gone for good.
      if (self) emit self->authStateChanged(AuthState{AuthChangeEvent::InitialSession, std::nullopt});
      co_return;
    } catch (const BackendError &e) {
      // Offline start: keep the session; the next refresh tries again.
      system::printLine(QStringLiteral("[Auth] Session refresh at start failed: ") + e.message());
    }
  }
  if (!self) co_return;
  self->scheduleAutoRefresh();
  // Sends the member rather than the local copy: after a successful refresh, adopt() has already
  // put the new tokens there. In that case listeners get TokenRefreshed first and InitialSession
  // second.
  emit self->authStateChanged(AuthState{AuthChangeEvent::InitialSession, self->session_});
}

QCoro::Task<Session> AuthClient::signInWithPassword(const QString &email, const QString &password) {
  QPointer<AuthClient> self(this);
  Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}};
  Session session = co_await tokenGrant(QStringLiteral("password"), std::move(body));
  // If the client vanished meanwhile, the caller still receives the session, but nothing is stored
  // or announced.
  if (self) co_await self->adopt(session, AuthChangeEvent::SignedIn);
  co_return session;
}

QCoro::Task<Session> AuthClient::signInWithPhone(const QString &phone, const QString &password) {
  QPointer<AuthClient> self(this);
  Json body = {{"phone", phone.toStdString()}, {"password", password.toStdString()}};
  Session session = co_await tokenGrant(QStringLiteral("password"), std::move(body));
  if (self) co_await self->adopt(session, AuthChangeEvent::SignedIn);
  co_return session;
}

QCoro::Task<Session> AuthClient::exchangeCodeForSession(const QString &authCode, const QString &codeVerifier) {
  QPointer<AuthClient> self(this);
  Json body = {{"auth_code", authCode.toStdString()}, {"code_verifier", codeVerifier.toStdString()}};
  Session session = co_await tokenGrant(QStringLiteral("pkce"), std::move(body));
  if (self) co_await self->adopt(session, AuthChangeEvent::SignedIn);
  co_return session;
}

QCoro::Task<SignUpResult> AuthClient::signUp(const QString &email, const QString &password, const Json &metadata,
                                             const QString &phone) {
  QPointer<AuthClient> self(this);
  Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}};
  if (!phone.isEmpty()) body["phone"] = phone.toStdString();
  if (metadata.is_object() && !metadata.empty()) body["data"] = metadata;
  const Json answer = co_await call(request("POST", QStringLiteral("/signup"), body));
  SignUpResult result;
  // Three answer shapes are accepted: a full session, a user under "user", or a bare user
  // recognised by its "id". Only the first signs the user in; with the others result.session stays
  // empty.
  if (auto session = Session::fromJson(answer, system::nowUtc())) {
    result.session = session;
    result.user = session->user;
  } else if (answer.contains("user") && answer["user"].is_object()) {
    result.user = AuthUser::fromJson(answer["user"]);
  } else if (answer.contains("id")) {
    result.user = AuthUser::fromJson(answer);
  }
  if (result.session && self) co_await self->adopt(*result.session, AuthChangeEvent::SignedIn);
  co_return result;
}

// The local session is dropped whatever the server says. An unreachable server is only logged,
// while a refusal such as status 500 is thrown after the drop.
QCoro::Task<> AuthClient::signOut(SignOutScope scope) {
  QPointer<AuthClient> self(this);
  // Kept for later because C++ allows no co_await inside a catch block, and the drop must come
  // before the throw.
  std::optional<AuthError> refused;
  if (session_) {
    const char *named = scope == SignOutScope::global ? "global" : "local";
    HttpRequest r = request("POST", QStringLiteral("/logout?scope=") + QLatin1String(named));
    // Replaces the anonymous key set by request(), so that the service knows whose session to end.
    r.setHeader("Authorization", "Bearer " + session_->accessToken.toUtf8());
    try {
      co_await call(std::move(r));
    } catch (const AuthError &e) {
      // An expired or unknown session is signed out already.
      if (e.status() != 401 && e.status() != 403 && e.status() != 404) refused = e;
    } catch (const BackendError &e) {
      system::printLine(QStringLiteral("[Auth] Sign-out could not reach the server: ") + e.message());
    }
  }
  if (self) co_await self->drop(true);
  if (refused) throw *refused;
}

// The first caller runs the refresh and the ones arriving meanwhile wait for the same outcome,
// result or exception. Without this, two callers could both spend the same refresh token.
QCoro::Task<Session> AuthClient::refreshSession() {
  // The local shared pointer keeps the flight alive after the first caller has cleared flight_.
  // The loop tests finished before waiting, so a signal already sent is not awaited.
  std::shared_ptr<RefreshFlight> running = flight_;
  if (running) {
    while (!running->finished) co_await qCoro(running.get(), &RefreshFlight::done);
    if (running->error) std::rethrow_exception(running->error);
    Session joined = *running->result;
    co_return joined;
  }
  if (!session_ || session_->refreshToken.isEmpty()) throw AuthError(QStringLiteral("Auth session missing!"));
  auto flight = std::make_shared<RefreshFlight>();
  flight_ = flight;
  QPointer<AuthClient> self(this);
  try {
    flight->result = co_await runRefresh(session_->refreshToken);
  } catch (...) {
    flight->error = std::current_exception();
  }
  // Set before done() is emitted, because woken callers test this flag and would otherwise go back
  // to waiting.
  flight->finished = true;
  // Cleared before the signal too: a caller woken by it that asks for another refresh starts a new
  // one instead of joining the finished flight.
  if (self && self->flight_ == flight) self->flight_.reset();
  emit flight->done();
  if (flight->error) std::rethrow_exception(flight->error);
  // A copy: the flight's result stays for the callers that joined it.
  Session own = *flight->result;
  co_return own;
}

// Takes the token by value, since adopt() and drop() overwrite the session it came from.
QCoro::Task<Session> AuthClient::runRefresh(QString refreshToken) {
  QPointer<AuthClient> self(this);
  Json body = Json::object();
  body["refresh_token"] = refreshToken.toStdString();
  std::optional<Session> session;
  bool refused = false;
  // Holds the error until the catch blocks are left, as drop() has to be awaited outside them.
  std::exception_ptr failure;
  try {
    session = co_await tokenGrant(QStringLiteral("refresh_token"), std::move(body));
  } catch (const AuthError &e) {
    // A refused refresh token ends the session; a server fault does not.
    refused = e.status() >= 400 && e.status() < 500;
    failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (refused && self) co_await self->drop(true);
    std::rethrow_exception(failure);
  }
  if (self) co_await self->adopt(*session, AuthChangeEvent::TokenRefreshed);
  co_return *session;
}

// Sends with the session's token and allows one retry. If a first answer is 401, the token is
// refreshed and the request rebuilt; a second 401 is thrown. The arguments are held by value and
// not moved from, because the second attempt needs them again.
QCoro::Task<Json> AuthClient::callAsUser(QByteArray method, QString path, Json body) {
  QPointer<AuthClient> self(this);
  if (!session_) throw AuthError(QStringLiteral("Auth session missing!"));
  if (session_->isExpired(system::nowUtc(), 10)) co_await refreshSession();
  for (int attempt = 0;; ++attempt) {
    // Checked on each pass, since a refresh or a sign-out during a wait may have removed the
    // session or the client.
    if (!self || !self->session_) throw AuthError(QStringLiteral("Auth session missing!"));
    HttpRequest r = self->request(method, path, body);
    r.setHeader("Authorization", "Bearer " + self->session_->accessToken.toUtf8());
    std::optional<AuthError> refused;
    try {
      Json answer = co_await self->call(std::move(r));
      co_return answer;
    } catch (const AuthError &e) {
      refused = e;
    }
    if (!self) throw *refused;
    // As the service answers a token it cannot take: an expired one is
    // refreshed once, an ended session is gone.
    if (refused->code() == QLatin1String("session_not_found")) {
      co_await self->drop(true);
      throw *refused;
    }
    const bool badToken = refused->code() == QLatin1String("bad_jwt") || refused->status() == 401;
    if (!badToken || attempt > 0) throw *refused;
    // A failure here leaves the loop and reaches the caller in place of the first error; a refused
    // refresh token has then ended the session already.
    co_await self->refreshSession();
  }
}

QCoro::Task<AuthUser> AuthClient::getUser() {
  const Json answer = co_await callAsUser("GET", QStringLiteral("/user"), Json());
  co_return AuthUser::fromJson(answer);
}

QCoro::Task<AuthUser> AuthClient::updateUser(Json attributes) {
  const Json answer = co_await callAsUser("PUT", QStringLiteral("/user"), std::move(attributes));
  co_return AuthUser::fromJson(answer);
}

QCoro::Task<MfaEnrollment> AuthClient::mfaEnroll(QString friendlyName, QString issuer) {
  Json body = {{"factor_type", "totp"}, {"friendly_name", friendlyName.toStdString()}};
  if (!issuer.isEmpty()) body["issuer"] = issuer.toStdString();
  const Json answer = co_await callAsUser("POST", QStringLiteral("/factors"), body);
  MfaEnrollment enrollment;
  enrollment.id = json::stringOr(answer, "id");
  if (answer.contains("totp") && answer["totp"].is_object()) {
    enrollment.secret = json::stringOr(answer["totp"], "secret");
    enrollment.uri = json::stringOr(answer["totp"], "uri");
  }
  // Without the id the factor cannot be verified, and without the secret no app can be set up. A
  // missing uri is accepted.
  if (enrollment.id.isEmpty() || enrollment.secret.isEmpty())
    throw AuthError(QStringLiteral("Auth service answered without a factor"), 200);
  co_return enrollment;
}

// Requests a challenge, answers it with the user's code and adopts the session that comes back.
// Both requests may refresh the token on the way.
QCoro::Task<Session> AuthClient::mfaChallengeAndVerify(QString factorId, QString code) {
  QPointer<AuthClient> self(this);
  // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb".
  const QString base = QStringLiteral("/factors/") + QString::fromLatin1(QUrl::toPercentEncoding(factorId));
  const Json challenge = co_await callAsUser("POST", base + QStringLiteral("/challenge"), Json::object());
  if (!self) throw AuthError(QStringLiteral("Auth session missing!"));
  Json body = {{"challenge_id", json::stringOr(challenge, "id").toStdString()}, {"code", code.toStdString()}};
  const Json answer = co_await self->callAsUser("POST", base + QStringLiteral("/verify"), body);
  auto session = Session::fromJson(answer, system::nowUtc());
  if (!session) throw AuthError(QStringLiteral("Auth service answered without a session"), 200);
  if (self) co_await self->adopt(*session, AuthChangeEvent::TokenRefreshed);
  co_return *session;
}

QCoro::Task<> AuthClient::mfaUnenroll(QString factorId) {
  co_await callAsUser("DELETE", QStringLiteral("/factors/") + QString::fromLatin1(QUrl::toPercentEncoding(factorId)), Json());
}

// Reads the factors from the user record. A missing list gives an empty result, and entries that
// are not objects are skipped.
QCoro::Task<QList<MfaFactor>> AuthClient::mfaListFactors() {
  const Json answer = co_await callAsUser("GET", QStringLiteral("/user"), Json());
  QList<MfaFactor> factors;
  if (answer.contains("factors") && answer["factors"].is_array()) {
    for (const auto &f : answer["factors"]) {
      if (!f.is_object()) continue;
      factors.append(MfaFactor{json::stringOr(f, "id"), json::stringOr(f, "friendly_name"), json::stringOr(f, "factor_type"),
                               json::stringOr(f, "status")});
    }
  }
  co_return factors;
}

// Decodes the middle of the token's three dot-separated parts, which is base64url JSON, and reads
// its "aal" claim. A token of another shape gives an empty string.
QString AuthClient::currentAal() const {
  if (!session_) return {};
  const QList<QByteArray> parts = session_->accessToken.toLatin1().split('.');
  if (parts.size() != 3) return {};
  const auto claims = json::tryParse(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding));
  return claims && claims->is_object() ? json::stringOr(*claims, "aal") : QString();
}

QCoro::Task<> AuthClient::resetPasswordForEmail(const QString &email, const QString &redirectTo) {
  Json body = {{"email", email.toStdString()}};
  HttpRequest r = request("POST", QStringLiteral("/recover"), body);
  if (!redirectTo.isEmpty()) {
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("redirect_to"), redirectTo);
    QUrl u = r.url;
    u.setQuery(q);
    r.url = u;
  }
  co_await call(std::move(r));
}

// Only builds the address; nothing is sent and the session does not change.
QUrl AuthClient::getOAuthSignInUrl(const QString &provider, const QString &redirectTo) const {
  QUrl url(url_ + QStringLiteral("/auth/v1/authorize"));
  QUrlQuery q;
  q.addQueryItem(QStringLiteral("provider"), provider);
  if (!redirectTo.isEmpty()) q.addQueryItem(QStringLiteral("redirect_to"), redirectTo);
  url.setQuery(q);
  return url;
}

std::optional<AuthUser> AuthClient::currentUser() const {
  if (!session_) return std::nullopt;
  return session_->user;
}

bool AuthClient::isSessionExpired() const { return session_ && session_->isExpired(system::nowUtc()); }

QString AuthClient::bearerToken() const { return session_ ? session_->accessToken : anonKey_; }

// Replaces any earlier timer, so at most one refresh is scheduled. A session without an expiry
// time gets none.
void AuthClient::scheduleAutoRefresh() {
  autoRefreshTimer_.stop();
  if (!options_.autoRefreshToken || !session_ || session_->expiresAt <= 0) return;
  const qint64 lifetime = session_->expiresIn > 0 ? session_->expiresIn : 3600;
  // Refreshes 60 seconds before expiry, or a quarter of the lifetime if that is shorter. A
  // lifetime of 3600 gives 60; one of 120 gives 30, so the refresh falls 90 seconds in.
  const qint64 margin = std::min<qint64>(60, lifetime / 4);
  // expiresAt is in seconds and the clock in milliseconds. A moment already past turns negative
  // and is raised to 0 below, which makes the refresh due at once.
  const qint64 dueMs = (session_->expiresAt - margin) * 1000 - system::nowUtc().toMSecsSinceEpoch();
  QPointer<AuthClient> self(this);
  autoRefreshTimer_.startSingleShot(std::max<qint64>(0, dueMs), [self] {
    if (!self) return;
    // The client is passed as a parameter because parameters are copied into the coroutine's
    // frame. A capture would die with this temporary lambda at the first suspension.
    [](QPointer<AuthClient> client) -> QCoro::Task<> {
      try {
        co_await client->refreshSession();
      } catch (const BackendError &e) {
        system::printLine(QStringLiteral("[Auth] Automatic session refresh failed: ") + e.message());
      }
    }(self);
  });
}

}  // namespace sarvel::platform::backend
