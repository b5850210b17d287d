#pragma once

// The parish's priests as the Gregorian series wizard offers them: the
// current parish's priests that are not deleted, by last and first name.

#include <vector>

#include "core/parish/domain/entities/priest.h"
#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::FutureProvider<std::vector<Priest>> priestsListProvider;

}  // namespace sarvel
