#pragma once

// The parish identifier that pages and forms use: the first present and
// non-empty of the selection, the current parish and the configuration of
// the parish setup state.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<std::optional<QString>> activeParishIdProvider;

}  // namespace sarvel
