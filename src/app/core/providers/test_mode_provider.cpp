/*
 * Supplies a constant false that watches no other provider.
 */
#include "core/providers/test_mode_provider.h"

namespace sarvel {

const platform::state::Provider<bool> testModeProvider("testModeProvider",
                                                       [](const platform::state::Ref &) { return false; });

}  // namespace sarvel
