/*
 * Builds the two confirmation documents on top of recordDocument, so both pick a record, generate
 * and open the preview in the shared way.
 */
#include "core/printouts/sacrament_print_definition.h"
#include "core/ui/app_icons.h"

namespace sarvel {

// Both entries draw on the same records, the witness document included. Notes are offered for the
// certificate only.
std::vector<SacramentPrintDefinition> SacramentPrintActions::confirmations(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz bierzmowanie");
  return {
      recordDocument(QStringLiteral("confirmation_certificate"), QStringLiteral("Świadectwo bierzmowania"),
                     QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::church, records, true,
                     choose),
      recordDocument(QStringLiteral("confirmation_witness_certificate"),
                     QStringLiteral("Zaświadczenie dla świadka bierzmowania"),
                     QStringLiteral("Zaświadczenie dla świadka bierzmowania (2x A5)"), AppIcon::people, records, false,
                     choose),
  };
}

}  // namespace sarvel
