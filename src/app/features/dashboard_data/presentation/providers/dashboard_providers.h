#pragma once

// The figures of the home dashboard, recomputed after every change of the
// tables they count (the table ticks), each completed pull and realtime
// event, and a change of parish. Repository failures become neutral values
// with one "[Dashboard] " line; they never reach the screen as errors.

#include <QList>
#include <vector>

#include "data/local/table_ticks.h"
#include "features/intentions/domain/entities/intention.h"
#include "features/sacraments/domain/entities/sacrament_info.h"
#include "features/sacraments/domain/entities/sacrament_type.h"
#include "features/sacraments/domain/repositories/sacrament_repository.h"
#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::FutureProvider<int> monthlySacramentsCountProvider;
extern const platform::state::StreamProvider<int> monthlyIntentionsCountProvider;
extern const platform::state::FutureProvider<std::vector<Intention>> upcomingIntentionsUiProvider;
extern const platform::state::FutureProvider<std::vector<Intention>> upcomingIntentionsProvider;
extern const platform::state::Family<platform::state::FutureProvider<QList<SacramentInfo>>, SacramentType>
    recentSacramentsProvider;
extern const platform::state::FutureProvider<SacramentCounts> yearlySacramentCountsProvider;
// The year of the dashboard's chart; the current local year at first read.
extern const platform::state::StateProvider<int> selectedSacramentYearProvider;

}  // namespace sarvel
