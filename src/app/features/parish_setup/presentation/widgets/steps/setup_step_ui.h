#pragma once

// The small building blocks the setup steps share: cards with a title,
// labels, boxes of a message and the pill buttons.

#include <QString>
#include <functional>

#include "core/widgets/visuals/ui_icon.h"

class QFrame;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace sarvel {
class LiquidHoverExpandButton;

namespace setup_ui {

QLabel *label(const QString &text, QWidget *parent, const QString &objectName = {}, const QString &style = {});
// A rounded card with a bold title; its content goes into *body.
QFrame *card(QWidget *parent, const QString &title, QVBoxLayout **body, const QString &objectName = {});
// A full-width box in the error-container colours.
QLabel *errorBox(const QString &text, QWidget *parent, const QString &objectName, int minHeight = 0);
QLabel *infoBox(const QString &text, QWidget *parent, const QString &objectName);
LiquidHoverExpandButton *button(UiIcon icon, const QString &text, const QString &tooltip, const QString &objectName,
                                std::function<void()> onPressed, QWidget *parent, bool primary = false,
                                bool alwaysExpanded = true);
// Deletes every item and widget of a layout.
void clear(QLayout *layout);

}  // namespace setup_ui
}  // namespace sarvel
