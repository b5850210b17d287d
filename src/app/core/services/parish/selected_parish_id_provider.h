#pragma once

// The identifier of the parish the user chose, and the parish identifier
// that pages and forms use (first present of: the selection, the current
// parish, the configuration of the parish setup state).

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

class SelectedParishIdNotifier : public platform::state::Notifier<std::optional<QString>> {
 public:
  std::optional<QString> build() override;
  // The state becomes id, also when it is none or empty.
  void set(std::optional<QString> id);
  const std::optional<QString> &lastSetId() const { return lastSet_; }

 private:
  std::optional<QString> lastSet_;
};

extern const platform::state::NotifierProvider<SelectedParishIdNotifier> selectedParishIdProvider;
extern const platform::state::Provider<std::optional<QString>> activeParishIdProvider;

}  // namespace sarvel
