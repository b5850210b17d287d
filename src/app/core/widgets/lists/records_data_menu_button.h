#pragma once

// The "book" button of a register page's header: opens the data menu of the
// whole register (scans, printing, CSV export and import, the template) and
// reports the chosen action to the page, which carries it out.

#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/widgets/buttons/liquid_hover_expand_button.h"

namespace sarvel {

class RecordsMenuPopup;

enum class RecordsDataMenuAction { printList, exportCsv, importCsv, downloadTemplate, scanOcr };

class RecordsDataMenuButton : public LiquidHoverExpandButton {
  Q_OBJECT
 public:
  using OnSelected = std::function<QCoro::Task<>(RecordsDataMenuAction)>;
  // `subtitle`: a second line under the label naming what the menu reads.
  RecordsDataMenuButton(OnSelected onSelected, std::optional<QString> tooltip = std::nullopt, QWidget *parent = nullptr,
                        std::optional<QString> subtitle = std::nullopt);

  // Opens the menu (what a press does).
  RecordsMenuPopup *openMenu();
  static QString actionText(RecordsDataMenuAction action);

 private:
  OnSelected onSelected_;
};

}  // namespace sarvel
