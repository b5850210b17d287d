/*
 * Builds the setup state through the overridable loadInitialData(), which gives an empty state
 * here, and lets callers reload it or move its step by replacing the whole state.
 */
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"

#include "data/local/app_database_provider.h"

namespace sarvel {

QCoro::Task<ParishSetupState> ParishSetupNotifier::build() {
  ref().watch(appDatabaseProvider);
  auto pending = loadInitialData();
  co_return co_await pending;
}

QCoro::Task<ParishSetupState> ParishSetupNotifier::loadInitialData() { co_return ParishSetupState{}; }

QCoro::Task<> ParishSetupNotifier::reload() {
  // Taken before the wait, because after it this notifier may be gone and only the local handle
  // can be asked.
  const platform::state::Ref r = ref();
  if (!mounted()) co_return;
  setState(state().asLoading());
  auto pending = loadInitialData();
  ParishSetupState loaded = co_await pending;
  // A disposed element has taken this notifier with it.
  if (r.mounted()) setData(std::move(loaded));
}

void ParishSetupNotifier::nextStep() {
  const auto &value = state().valueOrNull();
  if (!value) return;
  ParishSetupState next = *value;
  ++next.currentStep;
  setData(next);
}

void ParishSetupNotifier::previousStep() {
  const auto &value = state().valueOrNull();
  // Step 0 is the floor: 1 becomes 0, and 0 stays.
  if (!value || value->currentStep <= 0) return;
  ParishSetupState next = *value;
  --next.currentStep;
  setData(next);
}

const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider(
    "parishSetupNotifierProvider");

}  // namespace sarvel
