/*
 * Exposes the logo notifier's path under a core header, so its users need not include the settings
 * feature.
 */
#include "core/services/parish/stored_logo_provider.h"

#include "features/settings/presentation/providers/logo_notifier.h"

namespace sarvel {

const platform::state::Provider<std::optional<QString>> storedLogoPathProvider(
    "storedLogoPathProvider", [](const platform::state::Ref &ref) { return ref.watch(logoNotifierProvider).logoPath; });

}  // namespace sarvel
