#pragma once

// The logo reference kept in the settings (the fallback of the logo widget
// when the current parish names none); the settings feature provides it.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::Provider<std::optional<QString>> storedLogoPathProvider;

}  // namespace sarvel
