#pragma once

// The printing that the registers on the shared list page print the same way:
// the print menu (the register's list printout first, then its documents of
// one entry, chosen from the rows the list holds) and the refusal of a list
// printout with nothing loaded. Printed lists go through
// `printSacramentListRows`.
//
// A page's Traits type derives from `RegisterListPrint<Traits>` and gives
// `notifierProvider()`, `printable(entry)`, `documentActions(records)` (the
// register's documents over a source of printable rows), `listPrintout()` (the
// list printout's id, title and description) and `generateListPdf`.

#include <QStringList>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "core/ui/app_icons.h"
#include "core/utils/ui_language.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"

namespace sarvel {

template <typename Traits>
struct RegisterListPrint {
  static std::vector<SacramentPrintDefinition> rowPrintActions(platform::state::ProviderContainer &c) {
    platform::state::ProviderContainer *container = &c;
    return Traits::documentActions([container] {
      std::vector<PrintableRecord> out;
      for (const auto &e : container->read(Traits::notifierProvider()).rows()) out.push_back(Traits::printable(e));
      return out;
    });
  }

  static std::vector<SacramentPrintDefinition> printActions(platform::state::ProviderContainer &c) {
    SacramentPrintDefinition list = Traits::listPrintout();
    list.icon = WidgetIcon::table;
    list.handler = [](QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                      std::optional<PrintableRecord>) {
      return Traits::generateListPdf(context, container, std::move(feedback));
    };
    std::vector<SacramentPrintDefinition> out{list};
    for (auto &d : rowPrintActions(c)) out.push_back(std::move(d));
    return out;
  }

  // False, after telling the feedback, while the list is not loaded or empty.
  static bool listIsPrintable(platform::state::ProviderContainer &c, const PrintFeedback &feedback) {
    const auto state = c.read(Traits::notifierProvider());
    if (state.status == RegisterListStatus::loaded && !state.rows().empty()) return true;
    if (feedback)
      feedback(tr4(byLocalizationClass(languageCodeOf(QLocale())), "Brak rekordów do wydruku.", "No records to print.",
                   "Nessun record da stampare.", "Aucun enregistrement à imprimer."),
               PrintColours::orange());
    return false;
  }
};

}  // namespace sarvel
