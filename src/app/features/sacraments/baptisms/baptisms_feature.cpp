#include "features/sacraments/baptisms/baptisms_feature.h"

#include "core/composition/feature_registry.h"

namespace sarvel {

void registerBaptismsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution baptisms;
  baptisms.feature = QStringLiteral("baptisms");
  baptisms.synchronisedTables = {QStringLiteral("baptisms")};
  registry.add(std::move(baptisms));
}

}  // namespace sarvel
