#pragma once

// The card layouts and small pieces every screen of the operators' console
// shares, and the console's fixed colours.

#include <QColor>
#include <QString>
#include <exception>

#include "core/widgets/visuals/ui_icon.h"

class QWidget;
class QLabel;
class QFrame;
class QVBoxLayout;

namespace sarvel::console {

inline const QColor kGreen{0x10, 0xB9, 0x81};
inline const QColor kRed{0xEF, 0x44, 0x44};
inline const QColor kAmber{0xF5, 0x9E, 0x0B};
inline const QColor kNavy{0x10, 0x2C, 0x57};
inline const QColor kGold{0xC5, 0xA0, 0x59};
inline const QColor kMagenta{0x83, 0x18, 0x43};
inline const QColor kMuted{0x64, 0x74, 0x8B};

// A card with rounded corners, a thin border and the given inner spacing.
QFrame *glassCard(QWidget *child, int padding);
// A key-figure card: the label and icon, the value in bold, the subtitle.
QFrame *kpiCard(UiIcon icon, const QColor &color, const QString &subtitle, const QString &label, const QString &value,
                const QString &objectName = {});
// A rounded pill of text on a tint of its colour.
QLabel *pill(const QString &text, const QColor &color, const QString &objectName = {});
QLabel *label(const QString &text, int pointSize = 10, bool bold = false, const QColor &color = QColor());
// A name in a row of its own: kept on one line up to `cap` pixels, wrapped beyond.
QLabel *nameLabel(const QString &text, int pointSize, int cap = 360);

// Numbers and amounts in the Polish forms (grouped digits; "12,50 PLN").
QString polishNumber(qint64 n);
QString polishAmount(double amount);
// Takes every item out of the layout; its widgets are deleted later.
void clearLayout(QVBoxLayout *layout);
// The text a console failure shows.
QString errorText(const std::exception_ptr &error);

}  // namespace sarvel::console
