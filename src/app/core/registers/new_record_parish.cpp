/*
 * Reads the active parish id from its provider in the given container at each call, keeping no
 * copy.
 */
#include "core/registers/new_record_parish.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "platform/state/provider_container.h"

namespace sarvel::registers {

std::optional<QString> newRecordParishId(platform::state::ProviderContainer &container) {
  return container.read(activeParishIdProvider);
}

}  // namespace sarvel::registers
