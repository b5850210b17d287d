#pragma once

// The printing that the registers on the shared list page print the same way:
// the print menu (the register's list printout first where it has one, then
// its documents of one entry, chosen in the register's picker), the
// refusal of a printout with nothing loaded, and the printed register book of
// the selected entries or the held rows.
//
// A page's Traits type derives from `RegisterListPrint<Traits>` and gives
// `notifierProvider()`, `printable(entry)`, `documentActions()` (the
// register's documents of one entry), `printHeaders()`,
// `listBookTitle()` (the title of its printed book) and the book's rows as
// `printedRow(entry)` or, where a row depends on the others, as
// `printedRows(entries)`. A register whose menu starts with a list printout
// gives `listPrintout()` (its id, title and description) and `generateListPdf`.

#include <QStringList>
#include <optional>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/utils/ui_language.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include "l10n/catalogues.h"

namespace sarvel {

template <typename Traits>
struct RegisterListPrint {
  static std::vector<SacramentPrintDefinition> rowPrintActions(platform::state::ProviderContainer &) {
    return Traits::documentActions();
  }

  static std::vector<SacramentPrintDefinition> printActions(platform::state::ProviderContainer &c) {
    std::vector<SacramentPrintDefinition> out;
    if constexpr (requires { Traits::listPrintout(); }) {
      SacramentPrintDefinition list = Traits::listPrintout();
      list.icon = WidgetIcon::table;
      list.handler = [](QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                        std::optional<PrintableRecord>) {
        return Traits::generateListPdf(context, container, std::move(feedback));
      };
      out.push_back(std::move(list));
    }
    for (auto &d : rowPrintActions(c)) out.push_back(std::move(d));
    return out;
  }

  static QString noRecordsToPrint() {
    return catalogueOf(byLocalizationClass(languageCodeOf(QLocale()))).translate("RegisterListPrint", "Brak rekordów do wydruku.");
  }

  // The print menu's refusal before the list is loaded.
  template <typename State>
  static std::optional<QString> printRefusal(const State &s) {
    if (s.status == decltype(s.status)::loaded) return std::nullopt;
    return noRecordsToPrint();
  }

  // False, after telling the feedback, while the list is not loaded or empty.
  static bool listIsPrintable(platform::state::ProviderContainer &c, const PrintFeedback &feedback) {
    const auto state = c.read(Traits::notifierProvider());
    if (state.status == RegisterListStatus::loaded && !state.rows().empty()) return true;
    if (feedback) feedback(noRecordsToPrint(), PrintColours::orange());
    return false;
  }

  template <typename Entries>
  static std::vector<QStringList> printedRowsOf(const Entries &entries) {
    if constexpr (requires { Traits::printedRows(entries); }) {
      return Traits::printedRows(entries);
    } else {
      std::vector<QStringList> out;
      out.reserve(entries.size());
      for (const auto &e : entries) out.push_back(Traits::printedRow(e));
      return out;
    }
  }

  // The entries as the register's printed book, then its preview while the page is shown.
  template <typename Entries>
  static QCoro::Task<> printBook(QWidget *page, platform::state::ProviderContainer &c, const Entries &entries,
                                 std::optional<QString> subtitle) {
    return printSacramentListRows(page, &c, printedRowsOf(entries), Traits::printHeaders(), Traits::listBookTitle(),
                                  std::move(subtitle));
  }

  template <typename Entries>
  static QCoro::Task<> printSelected(QWidget *page, platform::state::ProviderContainer &c, const Entries &rows) {
    return printBook(page, c, rows, QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size()));
  }
};

}  // namespace sarvel
