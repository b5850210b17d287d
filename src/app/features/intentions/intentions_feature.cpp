#include "features/intentions/intentions_feature.h"

#include "core/composition/feature_registry.h"

namespace sarvel {

void registerIntentionsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution intentions;
  intentions.feature = QStringLiteral("intentions");
  intentions.synchronisedTables = {QStringLiteral("intentions")};
  registry.add(std::move(intentions));
}

}  // namespace sarvel
