#pragma once

// The palette's query and category (kept while the application runs) and its
// results, recomputed on every change; only the newest search is shown.

#include <memory>
#include <optional>
#include <vector>

#include "features/spotlight/domain/models/spotlight_item.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class SpotlightSearchService;

extern const platform::state::StateProvider<QString> spotlightQueryProvider;
extern const platform::state::StateProvider<std::optional<SpotlightCategory>> spotlightCategoryFilterProvider;
extern const platform::state::Provider<std::shared_ptr<SpotlightSearchService>> spotlightSearchServiceProvider;
extern const platform::state::FutureProvider<std::vector<SpotlightItem>> spotlightResultsProvider;

}  // namespace sarvel
