/*
 * Lets the user pick one of several print definitions in a dialog and returns the chosen one, or
 * nothing when the dialog is closed or cancelled. It does not start the printing: the caller has
 * to run the returned definition's handler.
 */
#include "core/printouts/sacrament_print_actions_select.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/visuals/app_icons.h"

namespace sarvel {

QCoro::Task<std::optional<SacramentPrintDefinition>> SacramentPrintActionsSelect::selectDefinition(
    QWidget *context, std::vector<SacramentPrintDefinition> definitions, QString title) {
  // With nothing to choose from no dialog is shown, so the caller cannot tell this case from a
  // cancelled choice.
  if (definitions.empty()) co_return std::nullopt;
  std::function<QWidget *(ModalRoute *)> builder = [title, definitions](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(content);
    list->setObjectName(QStringLiteral("printDefinitionList"));
    for (const auto &d : definitions) {
      // Giving the list as parent appends the item to it, so the rows follow the order of the
      // definitions. The result is found by row, and sorting the list would return the wrong
      // definition.
      auto *item = new QListWidgetItem(d.icon.icon(18, list->palette().color(QPalette::Text)),
                                       d.title + QLatin1Char('\n') + d.description, list);
      item->setData(Qt::UserRole, d.id);
    }
    list->setCurrentRow(0);
    column->addWidget(list);
    auto *cancel = new QPushButton(QCoreApplication::translate("SacramentPrintActionsSelect", "Anuluj"), content);
    cancel->setObjectName(QStringLiteral("printDefinitionCancel"));
    auto *choose = new QPushButton(QCoreApplication::translate("SacramentPrintActionsSelect", "Wybierz"), content);
    choose->setObjectName(QStringLiteral("printDefinitionChoose"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(choose, &QPushButton::clicked, route, [route, list] {
      // With no selected row, which Qt reports as -1, the button does nothing and the dialog stays
      // open.
      if (list->currentRow() >= 0) route->pop(list->currentRow());
    });
    // Activation covers the Enter key as well as the platform's click or double click.
    QObject::connect(list, &QListWidget::itemActivated, route, [route, list] { route->pop(list->currentRow()); });
    AppDialog::Params p;
    p.title = title;
    p.icon = AppIcon::print;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, choose};
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printDefinitionPicker"));
    return dialog;
  };
  auto showing = showPremiumDialog<int>(context, builder);
  const std::optional<int> index = co_await showing;
  // Tested before the cast, as a negative row would turn into a very large index.
  if (!index || *index < 0 || *index >= int(definitions.size())) co_return std::nullopt;
  co_return definitions[std::size_t(*index)];
}

}  // namespace sarvel
