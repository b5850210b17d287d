#pragma once

// The parish setup state: the configuration being set up or edited, a
// loading flag, the last error text and the wizard's step. Loading and
// saving the configuration come with the setup subsystem; this holds the
// state that the rest of the application reads.

#include <QString>
#include <optional>

#include "data/local/tables/parish_configurations_table.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct ParishSetupState {
  std::optional<data::local::ParishConfigurationRow> parishConfiguration;
  bool isLoading = false;
  std::optional<QString> error;
  int currentStep = 0;
};

class ParishSetupNotifier : public platform::state::AsyncNotifier<ParishSetupState> {
 public:
  // Rebuilt with every change of database scope.
  QCoro::Task<ParishSetupState> build() override;
  void nextStep();
  void previousStep();
};

extern const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider;

}  // namespace sarvel
