#pragma once

// The import button of the mass intentions page: the data actions of the
// register lists without printing.

#include <functional>
#include <qcoro/qcorotask.h>

#include "core/widgets/buttons/liquid_hover_expand_button.h"

namespace sarvel {

class RecordsMenuPopup;

class ImportExportMenuButton : public LiquidHoverExpandButton {
  Q_OBJECT
 public:
  using Action = std::function<QCoro::Task<>()>;
  struct Callbacks {
    Action importCsv, exportCsv, downloadTemplate, scanOcr;
  };
  ImportExportMenuButton(Callbacks callbacks, const QString &tooltip, QWidget *parent = nullptr);

  RecordsMenuPopup *openMenu();

 private:
  Callbacks callbacks_;
};

}  // namespace sarvel
