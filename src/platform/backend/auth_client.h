#pragma once

// Authentication against the back end's auth service: password sign-in by
// e-mail or phone, sign-up with metadata, sign-out, the password-recovery
// request, a session refresh that never runs twice at once, the auth-state
// stream and a session persisted through SessionStorage.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/backend/backend_error.h"
#include "platform/backend/http_client.h"
#include "platform/backend/session.h"
#include "platform/backend/session_storage.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::backend {

struct SignUpResult {
  std::optional<AuthUser> user;
  std::optional<Session> session;  // none while the address awaits confirmation
};

// A second factor of the signed-in user, as the auth service lists it.
struct MfaFactor {
  QString id;
  QString friendlyName;
  QString type;
  QString status;  // "verified" or "unverified"
  bool verified() const { return status == QLatin1String("verified"); }
};

// A new, unverified TOTP factor: its secret is shown once, to the user's app.
struct MfaEnrollment {
  QString id;
  QString secret;
  QString uri;
};

// One refresh in flight; later callers wait for its outcome.
class RefreshFlight : public QObject {
  Q_OBJECT
 public:
  std::optional<Session> result;
  std::exception_ptr error;
  bool finished = false;
 signals:
  void done();
};

class AuthClient : public QObject {
  Q_OBJECT
 public:
  struct Options {
    std::shared_ptr<SessionStorage> storage;
    QString storageKey;  // empty: nothing is read or stored
    bool autoRefreshToken = true;
    int timeoutMs = 15000;
  };

  AuthClient(HttpClient *http, QString url, QString anonKey, Options options, QObject *parent = nullptr);

  // Restores the persisted session (refreshing it when it has expired) and
  // emits InitialSession. An unreachable server keeps the stored session.
  QCoro::Task<> initialize();

  QCoro::Task<Session> signInWithPassword(const QString &email, const QString &password);
  QCoro::Task<Session> signInWithPhone(const QString &phone, const QString &password);
  QCoro::Task<SignUpResult> signUp(const QString &email, const QString &password, const Json &metadata = Json(),
                                   const QString &phone = {});
  // Ends the session here in every case; the server is told when reachable.
  // `local` ends this desk's session only; `global` every session of the
  // user (the service's own default, so the scope is always named).
  enum class SignOutScope { local, global };
  QCoro::Task<> signOut(SignOutScope scope = SignOutScope::local);
  QCoro::Task<Session> refreshSession();
  QCoro::Task<AuthUser> getUser();
  // Changes the signed-in user's attributes ("email", "password", "data"); a
  // new address takes effect once its confirmation link was followed.
  QCoro::Task<AuthUser> updateUser(Json attributes);
  QCoro::Task<> resetPasswordForEmail(const QString &email, const QString &redirectTo = {});
  QUrl getOAuthSignInUrl(const QString &provider, const QString &redirectTo = {}) const;

  // Second factor (TOTP). A verified code gives the session a new token pair
  // at aal2, adopted as a refresh. Each call acts for the current session;
  // an expired token is refreshed first, and a refused one ends the session.
  QCoro::Task<MfaEnrollment> mfaEnroll(QString friendlyName, QString issuer = {});
  QCoro::Task<Session> mfaChallengeAndVerify(QString factorId, QString code);
  QCoro::Task<> mfaUnenroll(QString factorId);
  QCoro::Task<QList<MfaFactor>> mfaListFactors();
  // The assurance level of the current access token ("aal1", "aal2"; empty without a session).
  QString currentAal() const;
  // The code grant of a PKCE flow (the code of the redirect and the verifier
  // whose challenge the sign-in address carried); adopts the session.
  QCoro::Task<Session> exchangeCodeForSession(const QString &authCode, const QString &codeVerifier);

  const std::optional<Session> &currentSession() const { return session_; }
  std::optional<AuthUser> currentUser() const;
  bool isSessionExpired() const;
  // The token that requests carry: the session's, else the anonymous key.
  QString bearerToken() const;

 signals:
  void authStateChanged(const sarvel::platform::backend::AuthState &state);

 private:
  HttpRequest request(const QByteArray &method, const QString &path, const Json &body = Json()) const;
  QCoro::Task<Json> call(HttpRequest request);
  // A request for the signed-in user, with the session's token.
  QCoro::Task<Json> callAsUser(QByteArray method, QString path, Json body);
  QCoro::Task<Session> tokenGrant(const QString &grant, Json body);
  QCoro::Task<Session> runRefresh(QString refreshToken);
  QCoro::Task<> adopt(Session session, AuthChangeEvent event);
  QCoro::Task<> drop(bool announce);
  void scheduleAutoRefresh();

  HttpClient *http_;
  QString url_;
  QString anonKey_;
  Options options_;
  std::optional<Session> session_;
  std::shared_ptr<RefreshFlight> flight_;
  system::Timer autoRefreshTimer_;
};

AuthError authErrorFrom(const HttpResponse &response);

}  // namespace sarvel::platform::backend
