/*
 * Builds the two funeral documents with recordDocument, which gives them the shared record picker
 * and printing sequence.
 */
#include "core/printouts/sacrament_print_definition.h"
#include "core/ui/app_icons.h"

namespace sarvel {

// Both use the same source and picker title. The certificate offers to include the record's notes;
// the consent is printed without that question.
std::vector<SacramentPrintDefinition> SacramentPrintActions::funerals(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz pogrzeb");
  return {
      recordDocument(QStringLiteral("funeral_certificate"), QStringLiteral("Akt zgonu (Świadectwo pogrzebu)"),
                     QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::church, records, true,
                     choose),
      recordDocument(QStringLiteral("funeral_consent"), QStringLiteral("Zgoda na pogrzeb poza parafią zamieszkania"),
                     QStringLiteral("Dokument zgody na pogrzeb w innej parafii (A4)"), AppIcon::menuBook, records,
                     false, choose),
  };
}

}  // namespace sarvel
