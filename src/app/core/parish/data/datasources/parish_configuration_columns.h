#pragma once

// The columns that the outbox payload and the back-end row of a
// configuration share, in their order: "id" to "signature_path", the
// modules as a JSON object (empty when the record has none).

#include <optional>

#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/json/json.h"

namespace sarvel {

Json parishConfigurationSharedColumns(const ParishConfiguration &configuration);
Json jsonTextOrNull(const std::optional<QString> &value);

}  // namespace sarvel
