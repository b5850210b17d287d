#pragma once

// "/auth/v1": sign-up, password and refresh-token grants (refresh tokens
// rotate), sign-out, the current user and recorded recovery requests.
// Passwords are kept as bcrypt hashes made by pgcrypto.

#include <QByteArray>
#include <QHash>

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

  const AuthSettings &settings() const { return settings_; }
  void setMailerAutoconfirm(bool on) { settings_.mailerAutoconfirm = on; }
  // Confirms the address as its mailed link would; false when no user has it.
  bool confirmEmail(const QString &email);
  // The account an OAuth provider signs in as; no provider is enabled without one.
  void setOAuthIdentity(const QString &provider, const QString &email) { oauthIdentities_[provider] = email; }

 private:
  HttpReply signUp(const HttpRequest &request);
  HttpReply token(const HttpRequest &request);
  HttpReply logout(const Caller &caller);
  HttpReply user(const HttpRequest &request, const Caller &caller);
  HttpReply recover(const HttpRequest &request);
  HttpReply authorize(const HttpRequest &request);
  HttpReply pkceGrant(const Json &body);

  Json userJson(const Json &row) const;
  Json newSession(const Json &userRow, const QString &sessionId);

  Database &db_;
  AuthSettings settings_;
  QHash<QString, QString> oauthIdentities_;
};

}  // namespace sarvel::local_backend
