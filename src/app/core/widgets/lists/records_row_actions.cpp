/*
 * Puts three flat buttons at the end of a table row and passes each choice to the owner's
 * callbacks. Edit and print go straight through run(), while the third button opens a popup whose
 * keys are turned into the remaining choices. Preview has a plain callback of its own; the other
 * choices share one that returns a task, which is started detached so the click handler returns
 * without waiting. An empty callback makes its choices do nothing.
 */
#include "core/widgets/lists/records_row_actions.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/visuals/ui_icon.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

namespace {

QToolButton *rowButton(const QString &name, UiIcon icon, const QString &tooltip, QWidget *parent) {
  auto *b = new QToolButton(parent);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setFixedSize(toolkit_m::kRowActionButton, toolkit_m::kRowActionButton);
  // The icon is drawn in the primary colour of the theme current at this moment; the button
  // doesn't follow a later theme change by itself.
  b->setIcon(icon.icon(toolkit_m::kRowActionIcon, currentTheme().scheme.primary));
  b->setIconSize(QSize(toolkit_m::kRowActionIcon, toolkit_m::kRowActionIcon));
  b->setToolTip(tooltip);
  return b;
}

}  // namespace

RecordsRowActions::RecordsRowActions(std::function<void()> onPreview, OnAction onAction, QWidget *parent)
    : QWidget(parent), onPreview_(std::move(onPreview)), onAction_(std::move(onAction)) {
  setObjectName(QStringLiteral("recordsRowActions"));
  auto *row = new QHBoxLayout(this);
  // With no margins or spacing the row is exactly three buttons wide.
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  QToolButton *edit = rowButton(QStringLiteral("rowEdit"), WidgetIcon::edit,
                                QCoreApplication::translate("RecordsRowActions", "Edytuj"),
                                this);
  QToolButton *print = rowButton(QStringLiteral("rowPrint"), AppIcon::print,
                                 QCoreApplication::translate("RecordsRowActions", "Drukuj"),
                                 this);
  more_ = rowButton(QStringLiteral("rowMore"), WidgetIcon::moreVert,
                    QCoreApplication::translate("RecordsRowActions", "Więcej"),
                    this);
  connect(edit, &QToolButton::clicked, this, [this] { run(RecordsRowMenuAction::edit); });
  connect(print, &QToolButton::clicked, this, [this] { run(RecordsRowMenuAction::print); });
  connect(more_, &QToolButton::clicked, this, [this] { openMoreMenu(); });
  row->addWidget(edit);
  row->addWidget(print);
  row->addWidget(more_);
}

void RecordsRowActions::run(RecordsRowMenuAction action) {
  if (onAction_) ErrorHandlers::runDetached(onAction_(action));
}

// Builds the menu afresh on each call, so texts and the error colour follow the language and theme
// of that moment.
RecordsMenuPopup *RecordsRowActions::openMoreMenu() {
  const QColor error = currentTheme().scheme.error;
  // The fields after the icon are its colour, a divider before the row, and whether the text takes
  // the colour too. Delete sets all three, so it stands apart with both icon and text in the error
  // colour.
  const std::vector<RecordsMenuEntry> entries{
      {QStringLiteral("preview"),
       QCoreApplication::translate("RecordsRowActions", "Podgląd"),
       WidgetIcon::eye, std::nullopt, false, false},
      {QStringLiteral("export"),
       QCoreApplication::translate("RecordsRowActions", "Eksport"),
       WidgetIcon::download, std::nullopt, false, false},
      {QStringLiteral("delete"),
       QCoreApplication::translate("RecordsRowActions", "Usuń"),
       WidgetIcon::deleteBin, error, true, true},
  };
  // Copies, so the handler works from its own callbacks and needs nothing from this widget when a
  // choice arrives.
  OnAction onAction = onAction_;
  auto onPreview = onPreview_;
  // Anchored to the "more" button, so the menu opens under it and not under the whole group.
  return RecordsMenuPopup::open(more_, entries, [onAction, onPreview](const QString &key) {
    if (key == QLatin1String("preview")) {
      if (onPreview) onPreview();
    } else if (onAction) {
      // Any key other than "preview" and "export" is reported as a deletion. A new menu entry
      // therefore needs its own branch ahead of this one.
      ErrorHandlers::runDetached(onAction(key == QLatin1String("export") ? RecordsRowMenuAction::exportRecord
                                                                         : RecordsRowMenuAction::deleteRecord));
    }
  });
}

}  // namespace sarvel
