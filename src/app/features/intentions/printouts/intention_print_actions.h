#pragma once

// The print buttons of the intention screens: the small receipt of a
// booking (printed at once or previewed) and the card of a Gregorian series.

#include <optional>
#include <vector>

#include "features/intentions/gregorian/gregorian_series_scheduler.h"

#include "features/intentions/domain/entities/intention.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

// "Potwierdzenie Przyjęcia Intencji Mszalnej"; the subtitle is the orderer
// as stored, " · " and the day as dd.MM.yyyy. A drawing or printing error is
// shown to the user; nothing happens without a parish.
void printIntentionReceipt(QWidget *context, platform::state::ProviderContainer &container, const Intention &intention,
                           const std::optional<ParishConfiguration> &parish, bool thermal, bool preview);

// The series' card in the shared PDF preview ("Karta Mszy Gregoriańskich",
// "Seria: " + id), redrawn in another language on request; nothing happens
// without a parish, and a drawing error is shown to the user.
void showGregorianSchedulePreview(QWidget *context, platform::state::ProviderContainer &container, QString deceased,
                                  QString orderedBy, std::optional<QString> celebrant, std::vector<GregorianDayEntry> days,
                                  QString seriesId);

}  // namespace sarvel
