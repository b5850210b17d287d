#include "core/services/parish/current_parish_provider.h"

namespace sarvel {

const platform::state::Provider<std::optional<CurrentParishInfo>> currentParishProvider(
    "currentParishProvider",
    [](const platform::state::Ref &) -> std::optional<CurrentParishInfo> { return std::nullopt; });

}  // namespace sarvel
