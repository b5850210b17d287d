#pragma once

// Lets a provider forget its cached parish whenever the set-up parish
// changes, without rebuilding itself; the listen ends with that build.

#include <functional>

#include "platform/state/provider_container.h"

namespace sarvel {

void onSetupParishChange(const platform::state::Ref &ref, std::function<void()> clear);

}  // namespace sarvel
