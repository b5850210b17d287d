#include "features/sacraments/funerals/funerals_feature.h"

#include "core/composition/feature_registry.h"

namespace sarvel {

void registerFuneralsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution funerals;
  funerals.feature = QStringLiteral("funerals");
  funerals.synchronisedTables = {QStringLiteral("funerals")};
  registry.add(std::move(funerals));
}

}  // namespace sarvel
