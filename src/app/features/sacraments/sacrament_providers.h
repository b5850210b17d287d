#pragma once

// Register statistics; forgets its parish whenever the set-up parish changes.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class SacramentRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider;

}  // namespace sarvel
