/*
 * Makes the shared request queue; the shared pointer keeps it alive for callers that still hold
 * it.
 */
#include "data/local/database_request_queue_provider.h"

namespace sarvel {

const platform::state::Provider<std::shared_ptr<data::local::DatabaseRequestQueue>> databaseRequestQueueProvider(
    "databaseRequestQueueProvider",
    [](const platform::state::Ref &) { return std::make_shared<data::local::DatabaseRequestQueue>(); });

}  // namespace sarvel
