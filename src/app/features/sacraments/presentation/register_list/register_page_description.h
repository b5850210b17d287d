#pragma once

// The parts of a register page's description that are the same for every
// register but for a few names and calls, compiled once: the frame's texts,
// the page's parish and hydration, and the presets over the records.

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/lists/saved_view_preset.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/registers/ui/register_list_description.h"
#include "features/sacraments/presentation/register_list/register_list_core.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"

namespace sarvel::register_list_description {

// The table whose act-number clashes the list marks.
QString clashTableOf(ZizovoruzI18n::SacramentType type);

// The frame's texts in the interface language, and the ring over a refreshing table.
void describeSharedFrame(RegisterListDescription &d, ZizovoruzI18n::SacramentType type);

// The active parish, the hydration, the import's data and the list state's
// calls that take no entity, as every register page reads and makes them.
void describeSharedState(RegisterListDescription &d, RegisterListCore &(*core)(platform::state::ProviderContainer &));

using RecordText = std::optional<QString> (*)(const RegisterRecord &);

// The shared presets over the records' notes and act numbers, then the register's own.
void describePresets(RegisterListDescription &d, RecordText notesOf, RecordText actOf,
                     CustomPresets<RegisterRecord> (*own)());

// Awaits the task while what it reads stays held.
QCoro::Task<> awaitHolding(std::shared_ptr<const void> held, QCoro::Task<> task);

// The first of the print menu's definitions (the list printout), none when there are none.
QCoro::Task<> printFirstDefinition(QWidget *page, platform::state::ProviderContainer &c, PrintFeedback feedback,
                                   std::vector<SacramentPrintDefinition> definitions);

// Scanned records added as new entries together: their count, none when the
// add left the list state in error (no success is shown then).
QCoro::Task<std::optional<int>> addScannedRows(platform::state::ProviderContainer &c,
                                               RegisterListCore &(*core)(platform::state::ProviderContainer &),
                                               RegisterRows rows, int count);

}  // namespace sarvel::register_list_description
