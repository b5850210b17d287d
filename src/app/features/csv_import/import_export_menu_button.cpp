/*
 * Puts a menu of four data actions behind a single button and runs the chosen one as a detached
 * task. The constructor hands its base a click action that calls openMenu, which builds the
 * entries and opens the popup. The popup answers with a key string, and that key is matched to one
 * of the callbacks given at construction. The keys are thus the link between the entries and the
 * actions.
 */
#include "features/csv_import/import_export_menu_button.h"

#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

// The base is built before callbacks_ is, so its click action captures only this and reads the
// callbacks later, when openMenu runs.
ImportExportMenuButton::ImportExportMenuButton(Callbacks callbacks, const QString &tooltip, QWidget *parent)
    : LiquidHoverExpandButton(WidgetIcon::upload,
                              QCoreApplication::translate("ImportExportMenuButton", "Import"),
                              [this] { openMenu(); }, Options{tooltip, std::nullopt, std::nullopt, false, false}, parent),
      callbacks_(std::move(callbacks)) {
  setObjectName(QStringLiteral("importExportMenuButton"));
  setAccessibleName(QCoreApplication::translate("ImportExportMenuButton", "Import / Eksport CSV"));
}

RecordsMenuPopup *ImportExportMenuButton::openMenu() {
  using A = RecordsDataMenuAction;
  auto text = [](A a) { return RecordsDataMenuButton::actionText(a); };
  const std::vector<RecordsMenuEntry> entries{
      {QStringLiteral("scan_ocr"), text(A::scanOcr), WidgetIcon::scanner, std::nullopt, false, false},
      {QStringLiteral("import_csv"), text(A::importCsv), WidgetIcon::upload, std::nullopt, true, false},
      {QStringLiteral("export_csv"), text(A::exportCsv), WidgetIcon::download, std::nullopt, false, false},
      {QStringLiteral("download_template"), text(A::downloadTemplate), WidgetIcon::table,
       currentTheme().scheme.secondary, true, false},
  };
  // The handler works on its own copy of the callbacks, so a choice made in the popup never
  // reaches back into the button.
  const Callbacks c = callbacks_;
  return RecordsMenuPopup::open(this, entries, [c](const QString &key) {
    // Any key but the first three falls through to downloadTemplate, so a new entry needs its own
    // branch here as well as its row above.
    const Action &run = key == QLatin1String("scan_ocr")     ? c.scanOcr
                        : key == QLatin1String("import_csv") ? c.importCsv
                        : key == QLatin1String("export_csv") ? c.exportCsv
                                                             : c.downloadTemplate;
    // An action left empty still has its entry in the menu; choosing it does nothing.
    if (run) ErrorHandlers::runDetached(run());
  });
}

}  // namespace sarvel
