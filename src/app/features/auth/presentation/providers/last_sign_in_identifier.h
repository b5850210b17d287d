#pragma once

// The e-mail address (or phone number) of the account that signed out last,
// so that the sign-in page opens with it filled in. Held for the run only:
// it never reaches the preference store.

#include <QString>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::StateProvider<QString> lastSignInIdentifierProvider;

}  // namespace sarvel
