#pragma once

// The back-end access of the synchronisation layer: the shared client (or a
// client for a local development back end when start-up made none) and the
// REST table access over it.

#include <memory>

#include "data/remote/postgrest_api.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"

namespace sarvel::sync {

// The fallback is the local development client (core/providers/supabase_provider.h).

extern const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider;

}  // namespace sarvel::sync

namespace sarvel {

extern const platform::state::Provider<std::shared_ptr<PostgrestApi>> postgrestApiProvider;

}  // namespace sarvel
