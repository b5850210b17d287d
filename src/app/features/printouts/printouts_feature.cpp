#include "features/printouts/printouts_feature.h"

#include "core/composition/feature_registry.h"
#include "features/printouts/presentation/pages/printouts_page.h"

namespace sarvel {

void registerPrintoutsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution printouts;
  printouts.feature = QStringLiteral("printoutsPage");
  printouts.pages.emplace_back(QStringLiteral("PrintoutsPage"),
                               [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                                 return new PrintoutsPage(c);
                               });
  registry.add(std::move(printouts));
}

}  // namespace sarvel
