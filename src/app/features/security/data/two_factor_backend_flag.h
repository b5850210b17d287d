#pragma once

// The second factor as the back end keeps it: one TOTP factor of the user in
// the auth service, whose verified code lifts the session to aal2 (the
// back end's rules keep an aal1 session of such a user away from parish
// data), and the user's recovery codes, hashed on the server. The device
// keeps its own copy of the secret in the keychain for offline starts.

#include <QString>
#include <QStringList>
#include <memory>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

inline constexpr int kTwoFactorBackendTimeoutMs = 10000;
// The name of the application's factor in the auth service.
inline constexpr const char *kTwoFactorFactorName = "Sarvel";
// The server function that takes a recovery code and removes the factors.
inline constexpr const char *kTwoFactorRecoverFunction = "mfaRecover";

struct BackendTwoFactorEnrollment {
  QString factorId;
  QString secret;
};

// Whether the client holds a back-end session of that user.
bool hasBackendSession(const std::shared_ptr<platform::backend::SupabaseClient> &client, const QString &userId);
// True when the user has a verified factor; throws when the back end does not answer.
QCoro::Task<bool> readBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId);
// A new unverified factor; earlier unverified ones (an abandoned set-up) go first.
QCoro::Task<BackendTwoFactorEnrollment> enrollBackendFactor(std::shared_ptr<platform::backend::SupabaseClient> client);
// Challenges and verifies the code on the factor (the verified one when
// factorId is empty). True: the session is aal2 now; false: the code was
// refused. Throws on every other failure.
QCoro::Task<bool> verifyBackendFactor(std::shared_ptr<platform::backend::SupabaseClient> client, QString factorId,
                                      QString code);
// Replaces the user's recovery codes on the server (needs an aal2 session).
QCoro::Task<> storeBackendRecoveryCodes(std::shared_ptr<platform::backend::SupabaseClient> client, QStringList codes);
// One recovery code: true when it matched, and then the user's factors are gone.
QCoro::Task<bool> recoverWithBackendCode(std::shared_ptr<platform::backend::SupabaseClient> client, QString code);
// Removes every factor of the user (a verified one needs an aal2 session).
QCoro::Task<> unenrollBackendFactors(std::shared_ptr<platform::backend::SupabaseClient> client);

}  // namespace sarvel
