/*
 * Wires the fundraising data into the provider container as a chain: the database feeds the local
 * datasource, that and the Supabase client feed the repository, and the repository and the active
 * parish give the campaign list. Each provider takes its inputs through ref.watch.
 */
#include "features/fundraising/presentation/providers/fundraising_providers.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "core/providers/supabase_provider.h"
#include "features/fundraising/data/datasources/fundraising_local_datasource.h"
#include "features/fundraising/data/repositories/fundraising_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<FundraisingLocalDatasource>> fundraisingLocalDatasourceProvider(
    "fundraisingLocalDatasourceProvider", [](const Ref &ref) -> std::shared_ptr<FundraisingLocalDatasource> {
      return std::make_shared<FundraisingLocalDatasourceImpl>(ref.watch(appDatabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<FundraisingRepository>> fundraisingRepositoryProvider(
    "fundraisingRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<FundraisingRepository> {
      return std::make_shared<FundraisingRepositoryImpl>(ref.watch(supabaseProvider),
                                                         ref.watch(fundraisingLocalDatasourceProvider));
    });

const platform::state::FutureProvider<std::vector<FundraisingCampaign>> parishCampaignsProvider(
    "parishCampaignsProvider",
    [](Ref ref) -> QCoro::Task<std::vector<FundraisingCampaign>> {
      const auto parishId = ref.watch(activeParishIdProvider);
      // Without a parish the list is empty and the repository is not even requested.
      if (!parishId || parishId->isEmpty()) co_return {};
      // The local shared pointer keeps the repository alive while the coroutine is suspended.
      auto repository = ref.watch(fundraisingRepositoryProvider);
      try {
        // The await must stay inside the try block, so that errors raised during loading are
        // caught too.
        co_return co_await repository->getCampaigns(*parishId);
      } catch (...) {
        co_return {};
      }
    },
    true);

}  // namespace sarvel
