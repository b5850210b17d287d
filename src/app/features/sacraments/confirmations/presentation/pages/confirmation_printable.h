#pragma once

// A confirmation entry as the printouts' record, as its list page prints it
// (ConfirmationPageTraits::printable), for the screens that print an entry without
// the list page's traits (the dashboard, the printouts page).

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

struct Confirmation;

PrintableRecord confirmationPrintable(const Confirmation &entry);

}  // namespace sarvel
