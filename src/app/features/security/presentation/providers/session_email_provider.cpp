/*
 * Provides a function instead of a stored address: each call asks for the current client and
 * session again, so a later sign-in or sign-out shows in the next call without rebuilding the
 * provider.
 */
#include "features/security/presentation/providers/session_email_provider.h"

#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"

namespace sarvel {

const platform::state::Provider<SessionEmailLookup> sessionEmailProvider(
    "sessionEmailProvider", [](const platform::state::Ref &) -> SessionEmailLookup {
      return []() -> std::optional<QString> {
        const auto client = currentSupabaseClient();
        if (!client) return std::nullopt;
        const auto &session = client->auth().currentSession();
        if (!session || session->user.email.isEmpty()) return std::nullopt;
        return session->user.email;
      };
    });

}  // namespace sarvel
