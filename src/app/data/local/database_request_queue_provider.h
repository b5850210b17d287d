#pragma once

// The one request queue of the container: made on first read, kept for the
// container's life; it watches nothing, so a new user scope keeps it.

#include <memory>

#include "data/local/database_request_queue.h"
#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<std::shared_ptr<data::local::DatabaseRequestQueue>> databaseRequestQueueProvider;

}  // namespace sarvel
