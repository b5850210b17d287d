/*
 * Stores the hook that starts the update checks; registering it neither touches the service nor
 * checks anything.
 */
#include "features/updates/updates_feature.h"

#include "core/composition/feature_registry.h"
#include "features/updates/data/auto_update_service.h"

namespace sarvel {

void registerUpdatesFeature(FeatureRegistry &registry) {
  registry.hooks().startUpdateChecks = [] { AutoUpdateService::instance().initBackgroundChecks(); };
}

}  // namespace sarvel
