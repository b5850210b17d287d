#pragma once

// The shell's test-mode flag. Nothing sets it, so it is always false; callers
// combine it with the test environment switch.

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<bool> testModeProvider;

}  // namespace sarvel
