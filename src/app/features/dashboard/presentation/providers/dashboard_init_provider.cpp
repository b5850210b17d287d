#include "features/dashboard/presentation/providers/dashboard_init_provider.h"

namespace sarvel {

const platform::state::FutureProvider<bool> dashboardInitProvider(
    "dashboardInitProvider", [](platform::state::Ref) -> QCoro::Task<bool> { co_return true; });

}  // namespace sarvel
