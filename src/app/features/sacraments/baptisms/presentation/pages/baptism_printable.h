#pragma once

// A baptism entry as the printouts' record, as its list page prints it
// (BaptismPageTraits::printable), for the screens that print an entry without
// the list page's traits (the dashboard, the printouts page).

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class Baptism;

PrintableRecord baptismPrintable(const Baptism &entry);

}  // namespace sarvel
