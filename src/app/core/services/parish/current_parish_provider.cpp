/*
 * Lets core code read the current parish and the stored logo path through hooks that other
 * features register.
 */
#include "core/services/parish/current_parish_provider.h"

#include "core/composition/feature_registry.h"
#include "core/services/parish/stored_logo_provider.h"

namespace sarvel {

using platform::state::Ref;

// Both are answered by the features above core (the parish set-up, the settings).
const platform::state::Provider<std::optional<CurrentParishInfo>> currentParishProvider(
    "currentParishProvider", [](const Ref &ref) -> std::optional<CurrentParishInfo> {
      const auto &hook = appFeatures().hooks().currentParish;
      // A build or test that registers no hook gets no parish, so readers must handle the empty
      // value.
      if (!hook) return std::nullopt;
      return hook(ref);
    });

const platform::state::Provider<std::optional<QString>> storedLogoPathProvider(
    "storedLogoPathProvider", [](const Ref &ref) -> std::optional<QString> {
      const auto &hook = appFeatures().hooks().storedLogoPath;
      if (!hook) return std::nullopt;
      return hook(ref);
    });

}  // namespace sarvel
