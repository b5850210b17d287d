#pragma once

// The open database of the current user scope. A new scope closes the old
// database (without waiting) and gives everyone who watches this provider
// the database of the new scope; its file opens at the first statement.

#include <memory>

#include "data/local/app_database.h"
#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<std::shared_ptr<data::local::AppDatabase>> appDatabaseProvider;

}  // namespace sarvel
