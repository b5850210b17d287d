/*
 * Holds the setup state in memory, starts it empty whenever the watched database provider changes,
 * and moves its step by replacing the whole state with a changed copy.
 */
#include "features/parish_setup/presentation/providers/parish_setup_notifier.h"

#include "data/local/app_database_provider.h"

namespace sarvel {

QCoro::Task<ParishSetupState> ParishSetupNotifier::build() {
  ref().watch(appDatabaseProvider);
  co_return ParishSetupState{};
}

void ParishSetupNotifier::nextStep() {
  const auto &current = state().valueOrNull();
  if (!current) return;
  ParishSetupState next = *current;
  ++next.currentStep;
  setData(std::move(next));
}

void ParishSetupNotifier::previousStep() {
  const auto &current = state().valueOrNull();
  // At step 0 the call changes nothing, so the step does not turn negative.
  if (!current || current->currentStep <= 0) return;
  ParishSetupState next = *current;
  --next.currentStep;
  setData(std::move(next));
}

const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider(
    "parishSetupNotifierProvider");

}  // namespace sarvel
