#pragma once

// The one place that talks to the back end's authentication service.
// Operations return a failure or nothing and never throw.

#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/error/result.h"
#include "features/auth/domain/entities/user.h"
#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel {

class AuthRepository {
 public:
  virtual ~AuthRepository() = default;
  virtual QCoro::Task<Result<Unit>> signIn(QString identifier, QString password) = 0;
  virtual QCoro::Task<Result<Unit>> signUp(QString email, QString password, std::optional<QString> phone,
                                           Json metadata) = 0;
  virtual QCoro::Task<Result<Unit>> signOut() = 0;
  // Opens Google sign-in in the system browser; the session arrives later
  // through completeGoogleSignIn and then currentUser.
  virtual QCoro::Task<Result<Unit>> signInWithGoogle() = 0;
  // The "login-callback" of Google sign-in. Nothing (an empty optional) when
  // the callback is not ours and was ignored.
  virtual QCoro::Task<std::optional<Result<Unit>>> completeGoogleSignIn(QUrl callback) = 0;
  virtual QCoro::Task<Result<Unit>> sendPasswordResetEmail(QString email) = 0;
  // The signed-in user on listening, then every change.
  virtual platform::state::Stream<User> currentUser() = 0;
};

}  // namespace sarvel
