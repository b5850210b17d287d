/*
 * Builds a tool button whose pop-up menu lists a register's documents under a heading that cannot
 * be picked. The constructor connects each document entry to a slot that carries only the
 * definition's identifier. select() turns that identifier back into a definition and hands it to
 * the page's callback, so a pick in the menu and a direct call end on the same path.
 */
#include "core/printouts/sacrament_print_menu_button.h"

#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "core/theme/app_theme.h"
#include "core/widgets/buttons/outlined_tool_button.h"
#include "core/widgets/visuals/app_icons.h"

namespace sarvel {

// The argument is moved into params_ first, so the body has to read params_ and not the emptied
// params.
SacramentPrintMenuButton::SacramentPrintMenuButton(Params params, QWidget *parent)
    : QToolButton(parent), params_(std::move(params)), menu_(new QMenu(this)) {
  setObjectName(QStringLiteral("sacramentPrintMenuButton"));
  setText(params_.label);
  setToolTip(params_.tooltip);
  setStyleSheet(outlinedToolButtonSheet());
  setIcon(UiIcon(AppIcon::print).icon(18, brandInk()));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setPopupMode(QToolButton::InstantPopup);
  menu_->setObjectName(QStringLiteral("printMenuList"));
  menu_->setTitle(params_.dialogTitle);
  menu_->setToolTipsVisible(true);
  auto *header = new QWidget(menu_);
  header->setObjectName(QStringLiteral("printMenuHeader"));
  auto *column = new QVBoxLayout(header);
  column->setContentsMargins(12, 8, 12, 8);
  auto *title = new QLabel(params_.dialogTitle, header);
  title->setObjectName(QStringLiteral("printMenuTitle"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto *subtitle = new QLabel(params_.dialogSubtitle, header);
  subtitle->setObjectName(QStringLiteral("printMenuSubtitle"));
  subtitle->setWordWrap(true);
  column->addWidget(title);
  column->addWidget(subtitle);
  auto *headerAction = new QWidgetAction(menu_);
  headerAction->setDefaultWidget(header);
  // Disabled so that the heading cannot be triggered. The action itself has no object name, which
  // also keeps it out of documentActions().
  headerAction->setEnabled(false);
  menu_->addAction(headerAction);
  menu_->addSeparator();
  for (const auto &d : params_.definitions) {
    QAction *a = menu_->addAction(d.icon.icon(18, palette().color(QPalette::Text)), d.title);
    a->setObjectName(QStringLiteral("print_") + d.id);
    a->setToolTip(d.description);
    const QString id = d.id;
    connect(a, &QAction::triggered, this, [this, id] { select(id); });
  }
  setMenu(menu_);
  setEnabled(!params_.definitions.empty());
}

// The "print_" prefix set in the constructor is what tells a document entry from the heading and
// the separator; changing it there means changing it here.
QList<QAction *> SacramentPrintMenuButton::documentActions() const {
  QList<QAction *> out;
  for (QAction *a : menu_->actions())
    if (a->objectName().startsWith(QLatin1String("print_"))) out << a;
  return out;
}

// The first definition with the identifier wins, so a duplicate further down is never reached. An
// unknown identifier or an unset callback does nothing.
void SacramentPrintMenuButton::select(const QString &definitionId) {
  for (const auto &d : params_.definitions)
    if (d.id == definitionId) {
      if (params_.onSelected) params_.onSelected(d);
      return;
    }
}

}  // namespace sarvel
