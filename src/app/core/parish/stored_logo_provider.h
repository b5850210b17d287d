#pragma once

// The stored logo reference (the fallback of the logo widget when the
// current parish names none), as the logo notifier holds it.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<std::optional<QString>> storedLogoPathProvider;

}  // namespace sarvel
