#pragma once

// The parish identifier that the signed-in user selected, restored from the
// preference store per user.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

inline constexpr char kSelectedParishPrefix[] = "selected_parish_id_";
inline constexpr char kPrimaryParishPrefix[] = "primary_parish_id_";

class SelectedParishIdNotifier : public platform::state::Notifier<std::optional<QString>> {
 public:
  std::optional<QString> build() override;
  // The state becomes the id (also none or empty); a non-empty id of a
  // signed-in user is stored as selected, and as primary when none is.
  void set(std::optional<QString> parishId);

 private:
  std::optional<QString> restoreSavedParishId(const QString &userId);
  QString owner_;  // the user the state belongs to
  std::optional<QString> current_;
  platform::state::ProviderContainer *container_ = nullptr;
};

extern const platform::state::NotifierProvider<SelectedParishIdNotifier> selectedParishIdProvider;

}  // namespace sarvel
