/*
 * Builds the register's data menu on a press and translates the key of the chosen row back into an
 * action for the page's callback. The popup knows only string keys, so keyOf() serves both ways:
 * it names the rows when the menu is built and is compared again when a choice comes back. The
 * callback's task is started detached, so the menu doesn't wait for it.
 */
#include "core/widgets/lists/records_data_menu_button.h"

#include <QPointer>

#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The keys must differ from one another, since a choice is matched by key alone. A new action
// needs a case here and in actionText(), a row in openMenu() and a place in the list its handler
// walks.
QString keyOf(RecordsDataMenuAction a) {
  switch (a) {
    case RecordsDataMenuAction::printList: return QStringLiteral("print_list");
    case RecordsDataMenuAction::exportCsv: return QStringLiteral("export_csv");
    case RecordsDataMenuAction::importCsv: return QStringLiteral("import_csv");
    case RecordsDataMenuAction::downloadTemplate: return QStringLiteral("download_template");
    case RecordsDataMenuAction::scanOcr: return QStringLiteral("scan_ocr");
  }
  return {};
}

}  // namespace

// Looked up at each call, so a menu opened after a change of translator shows the new language.
QString RecordsDataMenuButton::actionText(RecordsDataMenuAction a) {
  switch (a) {
    case RecordsDataMenuAction::scanOcr:
      return QCoreApplication::translate("RecordsDataMenuButton", "Wczytaj ze zdjęcia lub skanu");
    case RecordsDataMenuAction::printList:
      return QCoreApplication::translate("RecordsDataMenuButton", "Drukuj listę (PDF)");
    case RecordsDataMenuAction::exportCsv:
      return QCoreApplication::translate("RecordsDataMenuButton", "Eksportuj do CSV");
    case RecordsDataMenuAction::importCsv:
      return QCoreApplication::translate("RecordsDataMenuButton", "Importuj z CSV");
    case RecordsDataMenuAction::downloadTemplate:
      return QCoreApplication::translate("RecordsDataMenuButton", "Pobierz szablon CSV");
  }
  return {};
}

RecordsDataMenuButton::RecordsDataMenuButton(OnSelected onSelected, std::optional<QString> tooltip, QWidget *parent,
                                             std::optional<QString> subtitle)
    : LiquidHoverExpandButton(WidgetIcon::document,
                              QCoreApplication::translate("RecordsDataMenuButton", "Księga"),
                              [this] { openMenu(); },
                              Options{tooltip.value_or(QStringLiteral("PDF/CSV")), std::nullopt, std::nullopt, false, false,
                                      std::move(subtitle)},
                              parent),
      onSelected_(std::move(onSelected)) {
  setObjectName(QStringLiteral("recordsDataMenuButton"));
}

RecordsMenuPopup *RecordsDataMenuButton::openMenu() {
  using A = RecordsDataMenuAction;
  auto entry = [](A a, UiIcon icon, bool divider, std::optional<QColor> colour = {}) {
    // The last field keeps the text in its normal colour: the template row's secondary colour
    // reaches its icon only.
    return RecordsMenuEntry{keyOf(a), actionText(a), icon, colour, divider, false};
  };
  // The dividers make four groups: scan, print, CSV export with import, and the template.
  const std::vector<RecordsMenuEntry> entries{
      entry(A::scanOcr, WidgetIcon::scanner, false),
      entry(A::printList, AppIcon::print, true),
      entry(A::exportCsv, WidgetIcon::download, true),
      entry(A::importCsv, WidgetIcon::upload, false),
      entry(A::downloadTemplate, WidgetIcon::table, true, currentTheme().scheme.secondary),
  };
  // The handler holds its own copy of the callback and so doesn't reach back into the button.
  OnSelected selected = onSelected_;
  return RecordsMenuPopup::open(this, entries, [selected](const QString &key) {
    // An action left out of this list would still show in the menu, but choosing it would report
    // nothing.
    for (A a : {A::printList, A::exportCsv, A::importCsv, A::downloadTemplate, A::scanOcr})
      if (keyOf(a) == key && selected) ErrorHandlers::runDetached(selected(a));
  });
}

}  // namespace sarvel
