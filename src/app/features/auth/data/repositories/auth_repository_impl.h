#pragma once

// The auth repository over the shared back-end client: password sign-in by
// e-mail or phone, registration with the account metadata and the first
// parish, Google sign-in (authorisation code with PKCE), sign-out and the
// user stream; and the Polish sentence of every authentication error.

#include <exception>
#include <memory>
#include <optional>

#include "features/auth/domain/repositories/auth_repository.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
class ParishService;
class OAuthBrowser;

class AuthRepositoryImpl : public AuthRepository {
 public:
  AuthRepositoryImpl(std::shared_ptr<platform::backend::SupabaseClient> client,
                     std::shared_ptr<ParishService> parishService, std::shared_ptr<OAuthBrowser> browser);

  QCoro::Task<Result<Unit>> signIn(QString identifier, QString password) override;
  QCoro::Task<Result<Unit>> signUp(QString email, QString password, std::optional<QString> phone,
                                   Json metadata) override;
  QCoro::Task<Result<Unit>> signOut() override;
  QCoro::Task<Result<Unit>> signInWithGoogle() override;
  QCoro::Task<std::optional<Result<Unit>>> completeGoogleSignIn(QUrl callback) override;
  QCoro::Task<Result<Unit>> sendPasswordResetEmail(QString email) override;
  platform::state::Stream<User> currentUser() override;

  // Any error (none gives the unexpected-error sentence).
  static QString translateAuthError(const std::exception_ptr &error);
  static QString translateAuthError(const QString &message);

  // The address that Google sign-in returns to, carrying our state.
  static QUrl callbackUrl(const QString &state);

 private:
  // Creates the first parish once this user's first session begins.
  static void createFirstParishOnSignIn(const std::shared_ptr<platform::backend::SupabaseClient> &client,
                                        const std::shared_ptr<ParishService> &parishService, const QString &email,
                                        const QString &userId);
  struct PendingGoogleFlow {
    QString verifier;
    QString state;
  };
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  std::shared_ptr<ParishService> parishService_;
  std::shared_ptr<OAuthBrowser> browser_;
  std::shared_ptr<std::optional<PendingGoogleFlow>> pendingGoogle_;
};

}  // namespace sarvel
