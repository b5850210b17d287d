#pragma once

// Whether the back end records a second factor for a user ("two_factor_auth",
// "is_enabled"). The secret itself stays in the keychain; the back end keeps
// only the flag, so that an unreadable keychain never passes for "no second
// factor".

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

inline constexpr int kTwoFactorBackendTimeoutMs = 10000;

// True when a row of the user says enabled; throws when the back end does not answer.
QCoro::Task<bool> readBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId);
// Records the flag; throws when the back end refuses.
QCoro::Task<> writeBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId,
                                        bool enabled);

}  // namespace sarvel
