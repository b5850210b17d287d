#pragma once

#include "platform/state/provider_container.h"

namespace sarvel {

// True when the signed-in user is an operator of the service: decided by the
// account's role on the back end, false when nobody is signed in. Follows the
// signed-in user.
extern const platform::state::Provider<bool> isSuperadminUserProvider;

}  // namespace sarvel
