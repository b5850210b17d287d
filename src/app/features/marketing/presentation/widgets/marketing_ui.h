#pragma once

// Small shared pieces of the marketing screens: the interface language code,
// the palette and chip buttons.

#include <QColor>
#include <QLocale>
#include <QString>

class QWidget;
class QPushButton;
class QLabel;
class QLayout;

namespace sarvel::marketing_ui {

// The code of the default locale's language when the interface has its catalogue, else "pl".
QString lang();

QColor primary();
QColor green();
QColor teal();
QColor violet();
QColor muted();
QColor danger();

// A rounded chip; `selected` fills it with `accent`.
QPushButton *chip(const QString &text, bool selected, QWidget *parent = nullptr, QColor accent = primary());
void styleChip(QPushButton *chip, bool selected, QColor accent = primary());
// A label with the given point size, weight and colour.
QLabel *text(const QString &value, double pointSize, int weight = 400, QColor colour = QColor(0x1A, 0x20, 0x2C),
             QWidget *parent = nullptr);
// A panel with rounded corners and a light border.
QWidget *card(QWidget *parent = nullptr, const QString &background = QStringLiteral("#FFFFFF"));
void clearLayout(QLayout *layout);
// The bottom notice of the window (success, error or neutral).
void notice(QWidget *context, const QString &message, int kind = 0);
enum NoticeKind { neutral = 0, success = 1, failure = 2 };

}  // namespace sarvel::marketing_ui
