#pragma once

// A funeral entry as the printouts' record, as its list page prints it
// (FuneralPageTraits::printable), for the screens that print an entry without
// the list page's traits (the dashboard, the printouts page).

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

struct Funeral;

PrintableRecord funeralPrintable(const Funeral &entry);

}  // namespace sarvel
