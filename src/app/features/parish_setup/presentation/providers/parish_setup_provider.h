#pragma once

// The parish configuration being set up or edited, rebuilt for every
// database scope. The setup subsystem fills in the configuration, its
// priests and the loading of the initial data.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct ParishSetupState {
  int currentStep = 0;
  bool isLoading = false;
  std::optional<QString> error;
  // The configuration being set up or edited.
  std::optional<ParishConfiguration> parishConfiguration;
  bool operator==(const ParishSetupState &) const = default;
};

class ParishSetupNotifier : public platform::state::AsyncNotifier<ParishSetupState> {
 public:
  QCoro::Task<ParishSetupState> build() override;
  // Loads the setup state again from the current scope.
  virtual QCoro::Task<> reload();
  void nextStep();
  void previousStep();

 protected:
  virtual QCoro::Task<ParishSetupState> loadInitialData();
};

extern const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider;

}  // namespace sarvel
