#pragma once

// A marriage entry as the printouts' record, as its list page prints it
// (MarriagePageTraits::printable), for the screens that print an entry without
// the list page's traits (the dashboard, the printouts page).

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class Marriage;

PrintableRecord marriagePrintable(const Marriage &entry);

}  // namespace sarvel
