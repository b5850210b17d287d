#include "features/sacraments/confirmations/confirmations_feature.h"

#include "core/composition/feature_registry.h"

namespace sarvel {

void registerConfirmationsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution confirmations;
  confirmations.feature = QStringLiteral("confirmations");
  confirmations.synchronisedTables = {QStringLiteral("confirmations")};
  registry.add(std::move(confirmations));
}

}  // namespace sarvel
