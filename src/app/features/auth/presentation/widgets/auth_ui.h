#pragma once

// Small builders shared by the accounts and security screens: labels in the
// theme's text styles, cards, buttons and icon labels.

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "core/theme/app_theme.h"
#include "core/widgets/visuals/ui_icon.h"

class QLabel;
class QFrame;
class QPushButton;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace sarvel {

QLabel *makeText(const QString &text, const TextStyle &style, const QColor &color, QWidget *parent,
                 const QString &name = QString(), int weight = -1);
QLabel *makeIconLabel(UiIcon icon, int size, const QColor &color, QWidget *parent);
// A rounded surface card with the given inner padding.
QFrame *makeCard(QWidget *parent, const QString &name, int padding);
QFrame *makeDivider(QWidget *parent);
// The width of a centred card: its largest width, less on a narrow window.
int fittedCardWidth(int windowWidth, int maxWidth);
// Adds a card centred across the column, keeping its wrapped texts' full height.
void addCentred(QBoxLayout *column, QWidget *card);
// Button looks: filled, outlined, text (link) and destructive.
enum class ButtonLook { filled, outlined, text, destructive };
QPushButton *makeButton(const QString &text, ButtonLook look, QWidget *parent, const QString &name,
                        UiIcon icon = UiIcon());
// A tinted box with an icon and a wrapped text (information, warning, error notes).
QFrame *makeNote(UiIcon icon, const QString &text, const QColor &ink, const QColor &fill, QWidget *parent,
                 const QString &name);

}  // namespace sarvel
