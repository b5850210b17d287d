/*
 * Works out which parish identifier the application acts on. A notifier holds the user's choice,
 * and a derived provider tries three sources in order, taking the first identifier that is neither
 * missing nor empty.
 */
#include "core/services/parish/selected_parish_id_provider.h"

#include "core/services/parish/current_parish_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_notifier.h"

namespace sarvel {

// Restoring the stored choice per user comes with the parish context; until
// then a new container starts without a selection.
std::optional<QString> SelectedParishIdNotifier::build() { return std::nullopt; }

void SelectedParishIdNotifier::set(std::optional<QString> id) {
  // Copied before the move on the next line, which leaves id without a dependable value.
  lastSet_ = id;
  setState(std::move(id));
}

const platform::state::NotifierProvider<SelectedParishIdNotifier> selectedParishIdProvider("selectedParishIdProvider");

const platform::state::Provider<std::optional<QString>> activeParishIdProvider(
    "activeParishIdProvider", [](const platform::state::Ref &ref) -> std::optional<QString> {
      auto usable = [](const std::optional<QString> &id) { return id && !id->isEmpty(); };
      // An empty selection falls through to the next source, as a missing one does. The later
      // sources are not watched while the selection is usable.
      if (auto selected = ref.watch(selectedParishIdProvider); usable(selected)) return selected;
      if (auto current = ref.watch(currentParishProvider); current && !current->id.isEmpty()) return current->id;
      const auto setup = ref.watch(parishSetupNotifierProvider);
      if (const auto &state = setup.valueOrNull(); state && state->parishConfiguration) {
        const QString id = state->parishConfiguration->id;
        if (!id.isEmpty()) return id;
      }
      return std::nullopt;
    });

}  // namespace sarvel
