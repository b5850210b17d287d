#include "features/data_sync/data_sync_feature.h"

#include "core/composition/feature_registry.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "features/data_sync/presentation/pages/full_sync_page.h"

namespace sarvel {

void registerDataSyncFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution sync;
  sync.feature = QStringLiteral("data_sync");
  sync.pages.emplace_back(QStringLiteral("FullSyncPage"),
                          [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                            return new FullSyncPage(c);
                          });
  // A run of the signed-out user stops before its next step: it would read
  // the next user's database.
  sync.userStateResets.emplace_back(QStringLiteral("sync engine"), [](platform::state::ProviderContainer &c) {
    if (c.exists(improvedSyncServiceProvider)) c.read(improvedSyncServiceProvider)->retire();
  });
  // Counts, errors, the breaker and the first-sync flag belong to the user
  // who made them; the engine goes with its in-memory marks and locks.
  sync.userBoundProviders = {&improvedSyncServiceProvider, &syncStatusProvider,          &syncCircuitBreakerProvider,
                             &backgroundSyncMetricsProvider, &outboxQueuedCountProvider, &outboxErrorRowsProvider,
                             &initialSyncCompleteProvider};
  registry.add(std::move(sync));
}

}  // namespace sarvel
