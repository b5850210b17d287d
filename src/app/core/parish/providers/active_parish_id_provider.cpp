/*
 * Settles on one parish identifier by asking three sources in order and stopping at the first
 * non-empty one. A later source is watched only when the earlier ones gave nothing.
 */
#include "core/parish/providers/active_parish_id_provider.h"

#include "core/parish/current_parish_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/selected_parish_provider.h"

namespace sarvel {

const platform::state::Provider<std::optional<QString>> activeParishIdProvider(
    "activeParishIdProvider", [](const platform::state::Ref &ref) -> std::optional<QString> {
      if (auto selected = ref.watch(selectedParishIdProvider); selected && !selected->isEmpty()) return selected;
      if (auto current = ref.watch(currentParishProvider); current && !current->id.isEmpty()) return current->id;
      // Held in a local because `state` below may refer into it.
      const auto setup = ref.watch(parishSetupNotifierProvider);
      if (const auto &state = setup.valueOrNull(); state && state->parishConfiguration) {
        const QString id = state->parishConfiguration->id();
        if (!id.isEmpty()) return id;
      }
      return std::nullopt;
    });

}  // namespace sarvel
