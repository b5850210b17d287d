#pragma once

// Tells the other devices of the parish, on the parish's broadcast channel,
// that its configuration, logo or signature changed. Nothing is sent while
// the shell has opened no channel (signed out, tests without realtime).

#include <QString>
#include <optional>

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

void announceParishConfigurationSaved(platform::state::ProviderContainer *container);
// A new image (its stored reference) or, with none, a removed one.
void announceParishLogoChange(platform::state::ProviderContainer *container, const std::optional<QString> &path);
void announceParishSignatureChange(platform::state::ProviderContainer *container, const std::optional<QString> &path);

}  // namespace sarvel
