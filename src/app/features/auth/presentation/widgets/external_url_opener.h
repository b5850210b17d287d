#pragma once

// Opens an address in the system browser; false when the system cannot.

#include <QUrl>
#include <functional>

#include "platform/state/provider_container.h"

namespace sarvel {

using ExternalUrlOpener = std::function<bool(const QUrl &)>;
extern const platform::state::Provider<ExternalUrlOpener> externalUrlOpenerProvider;

}  // namespace sarvel
