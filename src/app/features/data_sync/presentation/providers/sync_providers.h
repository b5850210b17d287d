#pragma once

// The back-end access of the synchronisation layer: the shared client (or a
// client for a local development back end when start-up made none) and the
// REST table access over it.

#include <memory>

#include "features/data_sync/domain/services/postgrest_api.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"

namespace sarvel::sync {

// Settings of the fallback client; no key is built in.
inline constexpr const char *kFallbackUrlKey = "SYNC_FALLBACK_SUPABASE_URL";
inline constexpr const char *kFallbackAnonKeyKey = "SYNC_FALLBACK_SUPABASE_ANON_KEY";
inline constexpr const char *kDefaultFallbackUrl = "http://127.0.0.1:54321";

extern const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider;

}  // namespace sarvel::sync

namespace sarvel {

extern const platform::state::Provider<std::shared_ptr<PostgrestApi>> postgrestApiProvider;

}  // namespace sarvel
