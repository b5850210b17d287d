#pragma once

// The parish the signed-in user works in: the current configuration, the
// watched views of the local configuration table, and switching.

#include <QString>
#include <optional>
#include <vector>

#include "data/local/parish_config_table_tick.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/state/provider_container.h"

namespace sarvel {

inline constexpr char kPlaceholderParishName[] = "Moja Parafia";

// A name that marks no real parish: empty or "Moja Parafia", after trimming.
bool isPlaceholderParishName(const QString &name);

class CurrentParishNotifier : public platform::state::Notifier<std::optional<ParishConfiguration>> {
 public:
  std::optional<ParishConfiguration> build() override;
  // Clears the current parish and the selection (the stored keys stay).
  void update();
  // Makes it current, remembers the choice, opens the hydration window and
  // starts a full synchronisation without waiting.
  void selectParish(const ParishConfiguration &configuration);

 private:
  std::optional<ParishConfiguration> lastKnown_;
  // lastKnown_ came from the set-up's unsaved state, not from storage.
  bool lastKnownTyped_ = false;
  platform::state::ProviderContainer *container_ = nullptr;
};

extern const platform::state::NotifierProvider<CurrentParishNotifier> currentParishNotifierProvider;
// The same value, read-only.
extern const platform::state::Provider<std::optional<ParishConfiguration>> parishConfigurationProvider;
// The signed-in user's selected (else oldest) named, not deleted configuration.
extern const platform::state::StreamProvider<std::optional<ParishConfiguration>> parishConfigStreamProvider;
// The user's named configurations, oldest first.
extern const platform::state::StreamProvider<std::vector<ParishConfiguration>> userAssignedParishesProvider;

}  // namespace sarvel
