#pragma once

// The print button of a register page: its menu shows the title and the
// subtitle of the choice, then one entry per document (title, with the
// description as its tooltip); picking one hands its definition to the page.
// Disabled when there are no definitions.

#include <QToolButton>
#include <functional>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"

class QMenu;

namespace sarvel {

class SacramentPrintMenuButton : public QToolButton {
  Q_OBJECT
 public:
  struct Params {
    std::vector<SacramentPrintDefinition> definitions;
    std::function<void(const SacramentPrintDefinition &)> onSelected;
    QString label;
    QString tooltip;
    QString dialogTitle;
    QString dialogSubtitle;
  };

  explicit SacramentPrintMenuButton(Params params, QWidget *parent = nullptr);

  const std::vector<SacramentPrintDefinition> &definitions() const { return params_.definitions; }
  // The menu's document entries, in order (object names "print_" + identifier).
  QList<QAction *> documentActions() const;
  // Runs the selection callback as a pick in the menu would.
  void select(const QString &definitionId);

 private:
  Params params_;
  QMenu *menu_;
};

}  // namespace sarvel
