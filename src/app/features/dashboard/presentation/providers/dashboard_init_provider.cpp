/*
 * Keeps one process-wide warm-up function, which setDashboardWarmUp() replaces and the provider
 * looks up when it runs.
 */
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"

namespace sarvel {

namespace {
DashboardWarmUp &warmUpSlot() {
  static DashboardWarmUp warmUp;
  return warmUp;
}
}  // namespace

void setDashboardWarmUp(DashboardWarmUp warmUp) { warmUpSlot() = std::move(warmUp); }

const platform::state::FutureProvider<bool> dashboardInitProvider(
    "dashboardInitProvider", [](platform::state::Ref ref) -> QCoro::Task<bool> {
      // A copy, so the callable outlives its own coroutine even if the slot is replaced meanwhile.
      const DashboardWarmUp warmUp = warmUpSlot();
      if (!warmUp) co_return true;
      auto warming = warmUp(ref.container());
      co_return co_await warming;
    });

}  // namespace sarvel
