#include "core/providers/repository_providers.h"

#include "core/utils/uuid_generator.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/parish_setup/setup_parish_listener.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<IntentionRemoteDatasourceImpl>> intentionRemoteDatasourceProvider(
    "intentionRemoteDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<IntentionRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<IntentionRepositoryImpl>> intentionRepositoryProvider(
    "intentionRepositoryProvider", [](const Ref &ref) {
      auto repository = std::make_shared<IntentionRepositoryImpl>(
          ref.watch(appDatabaseProvider), ref.watch(intentionRemoteDatasourceProvider), randomUuidGenerator());
      std::weak_ptr<IntentionRepositoryImpl> weak = repository;
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

}  // namespace sarvel
