#pragma once

// Forgets everything bound to the signed-in user: on sign-out, when a
// session ends otherwise, and before another user's scope opens. Databases
// and keychain entries stay.

#include <functional>

#include "platform/state/provider_container.h"

namespace sarvel {

class UserSessionResetService {
 public:
  // Scope "guest" and both second-factor flags cleared at once; the parish
  // selection cleared and the user-bound providers invalidated right after
  // the caller's current step.
  static void resetWithRef(platform::state::ProviderContainer &container);

  // Subsystems whose state belongs to one user add their providers and
  // caches here; they are reset after the built-in ones, in this order.
  static void registerUserBoundProvider(const platform::state::ProviderBase &provider);
  static void registerResetAction(std::function<void(platform::state::ProviderContainer &)> action);
};

}  // namespace sarvel
