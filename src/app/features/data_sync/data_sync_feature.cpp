#include "features/data_sync/data_sync_feature.h"

#include "core/composition/feature_registry.h"
#include "features/data_sync/presentation/pages/full_sync_page.h"

namespace sarvel {

void registerDataSyncFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution sync;
  sync.feature = QStringLiteral("data_sync");
  sync.pages.emplace_back(QStringLiteral("FullSyncPage"),
                          [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                            return new FullSyncPage(c);
                          });
  registry.add(std::move(sync));
}

}  // namespace sarvel
