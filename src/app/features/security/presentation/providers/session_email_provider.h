#pragma once

// The e-mail of the back-end client's current session, looked up at the
// moment of asking (none without a client, a session or an address).

#include <QString>
#include <functional>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

using SessionEmailLookup = std::function<std::optional<QString>()>;
extern const platform::state::Provider<SessionEmailLookup> sessionEmailProvider;

}  // namespace sarvel
