#pragma once

// The documents each register prints for one record, each definition with
// its own generator: six for a baptism, two each for a confirmation, a
// marriage, a first communion and a funeral. The record (given, or chosen
// in the register's picker) is laid out in the interface language; the preview's
// language switch lays the same record out again with the parish
// configuration and images of the moment the document was made.

#include <vector>

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class SacramentPrintActions {
 public:
  static std::vector<SacramentPrintDefinition> baptisms();
  static std::vector<SacramentPrintDefinition> confirmations();
  static std::vector<SacramentPrintDefinition> marriages();
  // The memento (from the record, or a form without one) and the consent (always a form).
  static std::vector<SacramentPrintDefinition> firstCommunions();
  static std::vector<SacramentPrintDefinition> funerals();
};

}  // namespace sarvel
