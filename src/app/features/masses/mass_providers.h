#pragma once

// The mass repository, offered to the intentions too.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class MassRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<MassRepositoryImpl>> massRepositoryProvider;

}  // namespace sarvel
