#pragma once

// The live register counts of the dashboard: per register the live acts of
// the selected year and of the whole book, in the current parish (rows
// without a parish count for it; with no parish known, every live row).
// Each is a watch query that runs again after every committed write to its
// table and passes a value on only when the count moved.

#include <QString>

#include "features/sacraments/domain/entities/sacrament_type.h"
#include "platform/state/provider_container.h"

namespace sarvel {

// The parish the counts and the data-quality scan take: the current parish,
// else the configuration of the set-up state, else "".
extern const platform::state::Provider<QString> dashboardParishIdProvider;

extern const platform::state::StreamProvider<int> baptismsYearCountProvider;
extern const platform::state::StreamProvider<int> firstCommunionsYearCountProvider;
extern const platform::state::StreamProvider<int> confirmationsYearCountProvider;
extern const platform::state::StreamProvider<int> marriagesYearCountProvider;
extern const platform::state::StreamProvider<int> funeralsYearCountProvider;

extern const platform::state::StreamProvider<int> baptismsTotalCountProvider;
extern const platform::state::StreamProvider<int> confirmationsTotalCountProvider;
extern const platform::state::StreamProvider<int> marriagesTotalCountProvider;
extern const platform::state::StreamProvider<int> funeralsTotalCountProvider;

// The year count of a register (every type has one).
const platform::state::StreamProvider<int> &yearCountProviderOf(SacramentType type);
// The total of a register; none for first communions.
const platform::state::StreamProvider<int> *totalCountProviderOf(SacramentType type);

// The SQL of one count (for the benchmark and the tests): the table's live
// rows of the parish (when not empty), between two stored-second bounds
// when `dated`.
QString dashboardCountSql(SacramentType type, bool dated, bool parish);

}  // namespace sarvel
