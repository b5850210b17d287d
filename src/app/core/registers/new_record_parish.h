#pragma once

// The parish a new record of any register is stored in when its caller names
// none: the current parish's id, from its one provider.

#include <QString>
#include <optional>

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel::registers {

// None (or empty) while no parish is known; the caller then refuses the save.
std::optional<QString> newRecordParishId(platform::state::ProviderContainer &container);

}  // namespace sarvel::registers
