/*
 * Turns users and sessions into JSON and back, and tells when a session has run out.
 * Session::fromJson reads the same keys that toJson writes, so a stored session can be restored,
 * and it works out the expiry time when only a lifetime is given.
 */
#include "platform/backend/session.h"

namespace sarvel::platform::backend {

AuthUser AuthUser::fromJson(const Json &object) {
  AuthUser user;
  if (!object.is_object()) return user;
  // Session::toJson writes this raw object, so a change made only to the typed fields is lost on
  // saving.
  user.raw = object;
  user.id = json::stringOr(object, "id");
  user.email = json::stringOr(object, "email");
  user.phone = json::stringOr(object, "phone");
  user.role = json::stringOr(object, "role");
  if (object.contains("user_metadata") && object["user_metadata"].is_object())
    user.userMetadata = object["user_metadata"];
  if (object.contains("app_metadata") && object["app_metadata"].is_object())
    user.appMetadata = object["app_metadata"];
  return user;
}

bool Session::isExpired(const QDateTime &now, qint64 marginSeconds) const {
  // Zero or less means the expiry is unknown, and such a session counts as still valid.
  if (expiresAt <= 0) return false;
  // With expiresAt 1000 and a margin of 60, the session counts as expired from second 940 on.
  return now.toSecsSinceEpoch() + marginSeconds >= expiresAt;
}

Json Session::toJson() const {
  Json out = Json::object();
  out["access_token"] = accessToken.toStdString();
  out["token_type"] = tokenType.toStdString();
  out["expires_in"] = expiresIn;
  out["expires_at"] = expiresAt;
  out["refresh_token"] = refreshToken.toStdString();
  out["user"] = user.raw;
  return out;
}

std::optional<Session> Session::fromJson(const Json &object, const QDateTime &now) {
  if (!object.is_object()) return std::nullopt;
  Session s;
  s.accessToken = json::stringOr(object, "access_token");
  s.refreshToken = json::stringOr(object, "refresh_token");
  // Both tokens are required; a missing or empty one rejects the whole session.
  if (s.accessToken.isEmpty() || s.refreshToken.isEmpty()) return std::nullopt;
  s.tokenType = json::stringOr(object, "token_type", QStringLiteral("bearer"));
  if (object.contains("expires_in") && object["expires_in"].is_number())
    s.expiresIn = object["expires_in"].get<qint64>();
  // An absolute expires_at wins, so restoring a session does not extend it. With only expires_in
  // 3600 and now at 1000, expiresAt becomes 4600.
  if (object.contains("expires_at") && object["expires_at"].is_number())
    s.expiresAt = object["expires_at"].get<qint64>();
  else if (s.expiresIn > 0)
    s.expiresAt = now.toSecsSinceEpoch() + s.expiresIn;
  if (object.contains("user")) s.user = AuthUser::fromJson(object["user"]);
  return s;
}

QString authChangeEventName(AuthChangeEvent event) {
  switch (event) {
    case AuthChangeEvent::InitialSession: return QStringLiteral("initialSession");
    case AuthChangeEvent::SignedIn: return QStringLiteral("signedIn");
    case AuthChangeEvent::SignedOut: return QStringLiteral("signedOut");
    case AuthChangeEvent::TokenRefreshed: return QStringLiteral("tokenRefreshed");
    case AuthChangeEvent::UserUpdated: return QStringLiteral("userUpdated");
    case AuthChangeEvent::PasswordRecovery: return QStringLiteral("passwordRecovery");
  }
  return {};
}

}  // namespace sarvel::platform::backend
