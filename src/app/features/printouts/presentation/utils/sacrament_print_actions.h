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

// The preview names a document by where it was asked for: a register's print
// menu gives its full title, the printouts page a short one.
enum class PrintPreviewNaming { registerMenu, printoutsPage };

class SacramentPrintActions {
 public:
  using Naming = PrintPreviewNaming;
  static std::vector<SacramentPrintDefinition> baptisms() { return baptismsFor(Naming::registerMenu); }
  static std::vector<SacramentPrintDefinition> confirmations() { return confirmationsFor(Naming::registerMenu); }
  static std::vector<SacramentPrintDefinition> marriages() { return marriagesFor(Naming::registerMenu); }
  // The memento (from the record, or a form without one) and the consent (always a form).
  static std::vector<SacramentPrintDefinition> firstCommunions() { return firstCommunionsFor(Naming::registerMenu); }
  static std::vector<SacramentPrintDefinition> funerals() { return funeralsFor(Naming::registerMenu); }

  static std::vector<SacramentPrintDefinition> baptismsFor(Naming naming);
  static std::vector<SacramentPrintDefinition> confirmationsFor(Naming naming);
  static std::vector<SacramentPrintDefinition> marriagesFor(Naming naming);
  static std::vector<SacramentPrintDefinition> firstCommunionsFor(Naming naming);
  static std::vector<SacramentPrintDefinition> funeralsFor(Naming naming);
};

}  // namespace sarvel
