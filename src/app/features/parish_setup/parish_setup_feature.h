#pragma once

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/parish_setup/domain/entities/parish_configuration.h"

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class FeatureRegistry;

// The configuration of the current parish: the one held, else the stored one; none without a parish.
QCoro::Task<std::optional<ParishConfiguration>> loadCurrentParishConfiguration(
    platform::state::ProviderContainer &container);

void registerParishSetupFeature(FeatureRegistry &registry);
// The frame actions this feature provides (part of its registration; again
// after the hooks went back to their stand-ins).
void installParishSetupShellHooks();

}  // namespace sarvel
