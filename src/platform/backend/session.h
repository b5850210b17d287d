#pragma once

// The signed-in session and its user as the auth service sends them.

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel::platform::backend {

struct AuthUser {
  QString id;
  QString email;
  QString phone;
  QString role;
  Json userMetadata = Json::object();
  Json appMetadata = Json::object();
  Json raw = Json::object();  // the user object as received

  static AuthUser fromJson(const Json &object);
};

struct Session {
  QString accessToken;
  QString refreshToken;
  QString tokenType = QStringLiteral("bearer");
  qint64 expiresIn = 0;   // seconds
  qint64 expiresAt = 0;   // seconds since the epoch
  AuthUser user;

  // Expired, or expiring within marginSeconds, at the given instant.
  bool isExpired(const QDateTime &now, qint64 marginSeconds = 0) const;
  Json toJson() const;
  // nullopt unless the object carries an access token and a refresh token.
  static std::optional<Session> fromJson(const Json &object, const QDateTime &now);
};

enum class AuthChangeEvent { InitialSession, SignedIn, SignedOut, TokenRefreshed, UserUpdated, PasswordRecovery };

QString authChangeEventName(AuthChangeEvent event);

struct AuthState {
  AuthChangeEvent event = AuthChangeEvent::InitialSession;
  std::optional<Session> session;
};

}  // namespace sarvel::platform::backend
