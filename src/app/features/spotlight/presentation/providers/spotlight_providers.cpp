/*
 * Chains the palette's state: the query and category, together with the active parish, feed a
 * search service built on the application's database, and its outcome becomes the result list.
 * Setting the query or the category is enough to start a new search.
 */
#include "features/spotlight/presentation/providers/spotlight_providers.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "features/spotlight/data/spotlight_search_service.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::StateProvider<QString> spotlightQueryProvider("spotlightQueryProvider", QString());
const platform::state::StateProvider<std::optional<SpotlightCategory>> spotlightCategoryFilterProvider(
    "spotlightCategoryFilterProvider", std::optional<SpotlightCategory>{});

const platform::state::Provider<std::shared_ptr<SpotlightSearchService>> spotlightSearchServiceProvider(
    "spotlightSearchServiceProvider",
    [](const Ref &ref) { return std::make_shared<SpotlightSearchService>(ref.watch(appDatabaseProvider)); });

const platform::state::FutureProvider<std::vector<SpotlightItem>> spotlightResultsProvider(
    "spotlightResultsProvider",
    [](Ref ref) -> QCoro::Task<std::vector<SpotlightItem>> {
      // The coroutine's own shared pointer keeps the service alive while search() is suspended,
      // even if the provider builds another.
      auto service = ref.watch(spotlightSearchServiceProvider);
      const QString query = ref.watch(spotlightQueryProvider);
      const auto category = ref.watch(spotlightCategoryFilterProvider);
      const QString parishId = ref.watch(activeParishIdProvider).value_or(QString());
      auto searching = service->search(category, parishId, query);
      co_return co_await searching;
    },
    true);

}  // namespace sarvel
