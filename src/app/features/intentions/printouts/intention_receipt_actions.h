#pragma once

// The receipt buttons of an intention's notices: the small receipt printed
// at once on the system's printer, or shown in the shared PDF preview.

#include <optional>

#include "features/intentions/domain/entities/intention.h"
#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

// "Potwierdzenie Przyjęcia Intencji Mszalnej"; the subtitle is the orderer
// as stored, " · " and the day as dd.MM.yyyy. A drawing or printing error is
// shown to the user; nothing happens without a parish.
void printIntentionReceipt(QWidget *context, platform::state::ProviderContainer &container, const Intention &intention,
                           const std::optional<ParishConfiguration> &parish, bool thermal, bool preview);

}  // namespace sarvel
