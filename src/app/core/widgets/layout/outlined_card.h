#pragma once

// The rounded card of the portal, help and request pages: the theme's card
// colour (or a light tint) with a faint outline; and the emptying of a list
// whose rows are rebuilt.

#include <QColor>
#include <QFrame>

class QLayout;

namespace sarvel {

QFrame *outlinedCard(QWidget *parent, const QString &name, int radius = 14, const QColor &tint = QColor());

// Removes every item; the widgets are hidden and taken off their parent at
// once, and deleted later.
void clearLayoutNow(QLayout *layout);

}  // namespace sarvel
