#include "features/settings/settings_feature.h"

#include "core/composition/feature_registry.h"
#include "features/settings/presentation/providers/logo_notifier.h"

namespace sarvel {

void registerSettingsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution settings;
  settings.feature = QStringLiteral("settings");
  settings.userBoundProviders = {&logoNotifierProvider};
  registry.add(std::move(settings));
}

}  // namespace sarvel
