/*
 * Builds the labels, cards, message boxes and buttons of the setup steps with one common look, and
 * empties layouts before they are refilled. The box helpers go through label(), so they wrap text
 * and take an object name in the same way, and the widgets belong to the parent passed in.
 */
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include "core/widgets/buttons/liquid_hover_expand_button.h"

namespace sarvel::setup_ui {

QLabel *label(const QString &text, QWidget *parent, const QString &objectName, const QString &style) {
  auto *l = new QLabel(text, parent);
  l->setWordWrap(true);
  if (!objectName.isEmpty()) l->setObjectName(objectName);
  if (!style.isEmpty()) l->setStyleSheet(style);
  return l;
}

QFrame *card(QWidget *parent, const QString &title, QVBoxLayout **body, const QString &objectName) {
  auto *frame = new QFrame(parent);
  if (!objectName.isEmpty()) frame->setObjectName(objectName);
  frame->setFrameShape(QFrame::StyledPanel);
  // The selector names this one frame. QLabel derives from QFrame, so a bare QFrame rule would
  // draw the border round each label inside the card too.
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #d9dce3; border-radius: 14px; background: palette(base); }")
                           .arg(objectName.isEmpty() ? QStringLiteral("x") : objectName));
  auto *layout = new QVBoxLayout(frame);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setSpacing(10);
  if (!title.isEmpty()) layout->addWidget(label(title, frame, {}, QStringLiteral("font-weight: 700; font-size: 15px;")));
  if (body) *body = layout;
  return frame;
}

QLabel *errorBox(const QString &text, QWidget *parent, const QString &objectName, int minHeight) {
  auto *l = label(text, parent, objectName,
                  QStringLiteral("background: #fde7e9; color: #8c1d18; border-radius: 10px; padding: 10px;"));
  if (minHeight > 0) {
    l->setMinimumHeight(minHeight);
    l->setAlignment(Qt::AlignCenter);
  }
  return l;
}

QLabel *infoBox(const QString &text, QWidget *parent, const QString &objectName) {
  return label(text, parent, objectName,
               QStringLiteral("background: #e8f0fe; color: #1a3a6b; border-radius: 10px; padding: 10px;"));
}

LiquidHoverExpandButton *button(UiIcon icon, const QString &text, const QString &tooltip, const QString &objectName,
                                std::function<void()> onPressed, QWidget *parent, bool primary, bool alwaysExpanded) {
  LiquidHoverExpandButton::Options options;
  options.tooltip = tooltip;
  options.isPrimary = primary;
  options.alwaysExpanded = alwaysExpanded;
  auto *b = new LiquidHoverExpandButton(std::move(icon), text, std::move(onPressed), options, parent);
  b->setObjectName(objectName);
  return b;
}

// Takes the first item until none is left; a null layout is accepted.
void clear(QLayout *layout) {
  if (!layout) return;
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Out of the tree at once: look-ups by name find only what is shown.
      w->hide();
      w->setParent(nullptr);
      // Deletion waits for the event loop, because a layout may be cleared from within a signal of
      // one of its own widgets.
      w->deleteLater();
    }
    // Deleting a nested layout does not delete the widgets it arranges, so they are cleared first.
    if (QLayout *inner = item->layout()) clear(inner);
    delete item;
  }
}

}  // namespace sarvel::setup_ui
