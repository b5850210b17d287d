#pragma once

// The e-mail address (or phone number) of the account that signed out last,
// so that the sign-in page opens with it filled in. Held for the run only:
// it never reaches the preference store.

#include <QString>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::StateProvider<QString> lastSignInIdentifierProvider;

// Why the sign-in page is shown when the user did not sign out: after the
// automatic sign-out or a session that ended elsewhere. Empty otherwise;
// cleared by the next sign-in. Held for the run only.
extern const platform::state::StateProvider<QString> signInNoticeProvider;

}  // namespace sarvel
