#include "features/sacraments/marriages/marriages_feature.h"

#include "core/composition/feature_registry.h"

namespace sarvel {

void registerMarriagesFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution marriages;
  marriages.feature = QStringLiteral("marriages");
  marriages.synchronisedTables = {QStringLiteral("marriages")};
  registry.add(std::move(marriages));
}

}  // namespace sarvel
