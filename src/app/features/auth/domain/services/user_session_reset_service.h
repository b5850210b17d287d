#pragma once

// Forgets everything bound to the signed-in user: on sign-out, when a
// session ends otherwise, and before another user's scope opens. Databases
// and keychain entries stay.

#include "platform/state/provider_container.h"

namespace sarvel {

class UserSessionResetService {
 public:
  // Scope "guest" and both second-factor flags cleared at once; the
  // user-bound state that the features registered (appFeatures) reset and
  // invalidated right after the caller's current step.
  static void resetWithRef(platform::state::ProviderContainer &container);
};

}  // namespace sarvel
