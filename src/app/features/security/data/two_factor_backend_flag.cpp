/*
 * Wraps the auth client's calls for the user's factor and recovery codes on the server. The
 * operations first require a session and throw without one, so callers test hasBackendSession
 * beforehand when being signed out is normal. Set-up runs from enrollment to verification of the
 * returned factor id; later checks may leave the id empty.
 */
#include "features/security/data/two_factor_backend_flag.h"

#include <stdexcept>

#include "platform/backend/supabase_client.h"

namespace sarvel {

using platform::backend::AuthError;
using platform::backend::MfaFactor;

namespace {

// Runs before any request, and lets the callers below use the client and its session without
// further null checks.
void tfbRequireSession(const std::shared_ptr<platform::backend::SupabaseClient> &client) {
  if (!client || !client->auth().currentSession()) throw std::runtime_error("no back-end session");
}

}  // namespace

// The id must match as well: a session of another user counts as none, and so does an empty id.
bool hasBackendSession(const std::shared_ptr<platform::backend::SupabaseClient> &client, const QString &userId) {
  if (!client) return false;
  const auto &session = client->auth().currentSession();
  return session && !userId.isEmpty() && session->user.id == userId;
}

QCoro::Task<bool> readBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId) {
  tfbRequireSession(client);
  if (client->auth().currentSession()->user.id != userId) throw std::runtime_error("the session is another user's");
  const QList<MfaFactor> factors = co_await client->auth().mfaListFactors();
  // An unverified factor is left by a set-up that was not completed, so it does not count as a
  // second factor.
  for (const MfaFactor &f : factors)
    if (f.verified()) co_return true;
  co_return false;
}

QCoro::Task<BackendTwoFactorEnrollment> enrollBackendFactor(std::shared_ptr<platform::backend::SupabaseClient> client) {
  tfbRequireSession(client);
  const QList<MfaFactor> factors = co_await client->auth().mfaListFactors();
  // Verified factors are kept; removing those is the work of unenrollBackendFactors.
  for (const MfaFactor &f : factors)
    if (!f.verified()) co_await client->auth().mfaUnenroll(f.id);
  const auto enrollment = co_await client->auth().mfaEnroll(QString::fromLatin1(kTwoFactorFactorName),
                                                            QString::fromLatin1(kTwoFactorFactorName));
  co_return BackendTwoFactorEnrollment{enrollment.id, enrollment.secret};
}

QCoro::Task<bool> verifyBackendFactor(std::shared_ptr<platform::backend::SupabaseClient> client, QString factorId,
                                      QString code) {
  tfbRequireSession(client);
  if (factorId.isEmpty()) {
    const QList<MfaFactor> factors = co_await client->auth().mfaListFactors();
    // The emptiness test makes the first verified factor win when the list has several.
    for (const MfaFactor &f : factors)
      if (f.verified() && factorId.isEmpty()) factorId = f.id;
    if (factorId.isEmpty()) throw std::runtime_error("the back end has no second factor of this user");
  }
  // Carries the error out of the handler, so the code below can tell a wrong code from other
  // refusals. Exceptions of other types pass straight through.
  std::optional<AuthError> refused;
  try {
    co_await client->auth().mfaChallengeAndVerify(factorId, code);
  } catch (const AuthError &e) {
    refused = e;
  }
  if (!refused) co_return true;
  if (refused->code() == QLatin1String("mfa_verification_failed")) co_return false;
  throw *refused;
}

QCoro::Task<> storeBackendRecoveryCodes(std::shared_ptr<platform::backend::SupabaseClient> client, QStringList codes) {
  tfbRequireSession(client);
  Json list = Json::array();
  for (const QString &c : codes) list.push_back(c.toStdString());
  auto query = client->rpc(QStringLiteral("set_mfa_recovery_codes"), Json{{"p_codes", list}});
  query.timeout(kTwoFactorBackendTimeoutMs);
  auto pending = query.execute();
  co_await pending;
}

QCoro::Task<bool> recoverWithBackendCode(std::shared_ptr<platform::backend::SupabaseClient> client, QString code) {
  tfbRequireSession(client);
  Json body{{"code", code.toStdString()}};
  auto pending = client->functions().invoke(QString::fromLatin1(kTwoFactorRecoverFunction), body, kTwoFactorBackendTimeoutMs);
  const auto response = co_await pending;
  // A reply that is not an object, or has no recovered entry, counts as no match.
  co_return response.data.is_object() && response.data.value("recovered", false) == true;
}

QCoro::Task<> unenrollBackendFactors(std::shared_ptr<platform::backend::SupabaseClient> client) {
  tfbRequireSession(client);
  const QList<MfaFactor> factors = co_await client->auth().mfaListFactors();
  // Removed one after another; a failure ends the loop and leaves the remaining factors in place.
  for (const MfaFactor &f : factors) co_await client->auth().mfaUnenroll(f.id);
}

}  // namespace sarvel
