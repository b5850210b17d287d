#pragma once

// The index of a register table's live act numbers (parish, number), by the
// name the databases hold. A look-up by act number names it (INDEXED BY):
// without statistics the planner prefers the parish's index of live rows,
// and then reads every live record of the parish for each look-up.

#include <QString>

namespace sarvel::data::local {

// Empty for a table without act numbers.
QString liveActNumberIndexName(const QString &table);

}  // namespace sarvel::data::local
