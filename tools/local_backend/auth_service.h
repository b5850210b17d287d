#pragma once

// "/auth/v1": sign-up, password and refresh-token grants (refresh tokens
// rotate), sign-out, the current user, recorded recovery requests and TOTP
// second factors (enroll, challenge, verify, unenroll; a verified code lifts
// the session to aal2). Passwords are kept as bcrypt hashes made by pgcrypto,
// factor secrets encrypted under a key derived from the JWT secret.

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <mutex>
#include <optional>

#include "database.h"
#include "http_types.h"

namespace sarvel::local_backend {

struct AuthSettings {
  QByteArray jwtSecret;
  qint64 jwtExpirySeconds = 3600;
  int bcryptCost = 10;
  // Off: sign-up by e-mail returns the user without a session, and the
  // address must be confirmed before a password sign-in.
  bool mailerAutoconfirm = true;
};

class AuthService {
 public:
  AuthService(Database &db, AuthSettings settings) : db_(db), settings_(std::move(settings)) {}

  HttpReply handle(const HttpRequest &request, const QString &path, const Caller &caller);

  // A confirmed user (tests, the demo account). Returns its id; throws PgError.
  QString createUser(const QString &email, const QString &password, const Json &metadata, const QString &phone);

  // The service's own side: the app metadata only it writes, and removal.
  void setAppMetadata(const QString &userId, const Json &appMetadata);
  void deleteUser(const QString &userId);
  // The rule of a password an operator sets for a new account: at least 8
  // characters that are not white space, at most 72 bytes. The refusal text otherwise.
  static std::optional<QString> adminPasswordRefusal(const QString &password);

  const AuthSettings &settings() const { return settings_; }
  void setMailerAutoconfirm(bool on) { settings_.mailerAutoconfirm = on; }
  // Confirms the address as its mailed link would; false when no user has it.
  bool confirmEmail(const QString &email);
  // The account an OAuth provider signs in as; no provider is enabled without one.
  void setOAuthIdentity(const QString &provider, const QString &email) { oauthIdentities_[provider] = email; }
  // Told which sessions ended (sign-out, a replayed refresh token, a password change).
  void setSessionsEndedListener(std::function<void(const QStringList &)> listener) { sessionsEnded_ = std::move(listener); }
  // Forgets the failed sign-ins (the test control "clear").
  void clearThrottle() {
    std::lock_guard lock(failuresMutex_);
    failures_.clear();
    signUpBuckets_.clear();
  }
  void setBcryptCost(int cost) { settings_.bcryptCost = cost; }

  // Whether the password follows the rules that the sign-up page states; the
  // refusal otherwise.
  static std::optional<HttpReply> passwordRefusal(const QString &password);

  // RFC 6238 with the defaults of the otpauth format (SHA-1, 6 digits, 30 s).
  static QString totpCode(const QByteArray &key, qint64 step);
  static QString base32Encode(const QByteArray &bytes);
  static std::optional<QByteArray> base32Decode(const QString &text);

 private:
  HttpReply signUp(const HttpRequest &request);
  HttpReply token(const HttpRequest &request);
  HttpReply logout(const Caller &caller, const QString &scope);
  bool belowSecondFactor(const Caller &caller);
  HttpReply user(const HttpRequest &request, const Caller &caller);
  HttpReply recover(const HttpRequest &request);
  HttpReply authorize(const HttpRequest &request);
  HttpReply pkceGrant(const Json &body);
  // POST /admin/users with the service key.
  HttpReply adminCreateUser(const HttpRequest &request, const Caller &caller);

  HttpReply reauthenticate(const Caller &caller);
  HttpReply factors(const HttpRequest &request, const QString &rest, const Caller &caller);
  HttpReply enrollFactor(const HttpRequest &request, const Caller &caller);
  HttpReply challengeFactor(const QString &factorId, const Caller &caller);
  HttpReply verifyFactor(const HttpRequest &request, const QString &factorId, const Caller &caller);
  HttpReply unenrollFactor(const QString &factorId, const Caller &caller);
  // The user's factors as the user object lists them (empty: none).
  Json factorsOf(const QString &userId) const;
  QByteArray factorKey() const;

  // The user object; with its factors when it has any.
  Json userJson(const Json &row) const;
  // activeRefresh: a refresh token of the session handed back again (the
  // reuse interval); otherwise a new one is made, the child of parentHash.
  Json newSession(const Json &userRow, const QString &sessionId, const QByteArray &parentHash = {},
                  const QByteArray &activeRefresh = {});
  // The children handed out for rotated tokens, kept for the reuse interval
  // only (in memory: the tokens are stored as hashes).
  void rememberChild(const QByteArray &parentHash, const QByteArray &child);
  QByteArray activeChild(const QByteArray &parentHash);
  void endSessions(const QString &where, const std::vector<PgParam> &params);

  // Failed attempts per account and address ("a:<email>|<address>"), per
  // address ("ip:<address>") and per user's factor ("mfa:<user>"), as times
  // in milliseconds within the window. throttled: how long the caller still
  // waits (0: not throttled).
  qint64 throttled(const QStringList &keys);
  void recordFailure(const QStringList &keys);
  bool signUpAllowed(const QString &address);
  static HttpReply rateLimited(qint64 waitMs);
  // A bcrypt hash of the configured cost that no password matches.
  QByteArray dummyHash();

  Database &db_;
  AuthSettings settings_;
  QHash<QString, QString> oauthIdentities_;
  std::function<void(const QStringList &)> sessionsEnded_;
  // Requests run on several threads; the settings above change only while
  // none runs (the test controls), the failures with every sign-in.
  std::mutex failuresMutex_;
  QHash<QString, QList<qint64>> failures_;
  struct Bucket {
    double tokens = 0;
    qint64 at = 0;
  };
  QHash<QString, Bucket> signUpBuckets_;
  QByteArray dummyHash_;
  int dummyHashCost_ = 0;
  struct HandedChild {
    QByteArray token;
    qint64 at = 0;
  };
  QHash<QByteArray, HandedChild> children_;
};

}  // namespace sarvel::local_backend
