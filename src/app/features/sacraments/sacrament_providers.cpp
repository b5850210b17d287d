/*
 * Builds the shared sacrament repository on the app database and has its cached parish id cleared
 * when the set-up parish changes.
 */
#include "features/sacraments/sacrament_providers.h"

#include "core/providers/repository_providers.h"

#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "core/parish/setup_parish_listener.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider(
    "sacramentRepositoryProvider", [](const Ref &ref) {
      auto repository = std::make_shared<SacramentRepositoryImpl>(ref.watch(appDatabaseProvider));
      // The listener holds only a weak pointer, so its registration does not keep a discarded
      // repository alive; once it is gone, the callback does nothing.
      std::weak_ptr<SacramentRepositoryImpl> weak = repository;
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

}  // namespace sarvel
