#pragma once

// The texts a user reads on a shown screen, and what can go wrong with them
// in a language whose words are longer or whose letters a font lacks: cut
// by their widget, or holding a character no installed font draws (a box).

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace sarvel::test {

struct ShownText {
  const QWidget *widget;
  QString where;  // the widget's object name (or class), and what the text is
  QString text;   // as read: rich text as its plain text
};

// Labels, buttons, placeholders, tooltips, window titles, group titles, tabs,
// combo items, list headers and menu entries of the widgets shown under root.
std::vector<ShownText> shownTextsIn(const QWidget *root);

// The characters of text that no installed font can draw.
QString undrawableIn(const QString &text);

// "where: text" for each shown text holding a character no font draws.
QStringList undrawableTextsIn(const QWidget *root);

// "where: text" for each label or button shown under root whose text does not
// fit it: a one-line text wider than its label, a wrapped text taller than
// its label or with a word wider than it, a button narrower than its text.
// Labels and buttons that elide their text on purpose (tooltip holding the
// whole text) are left out.
QStringList cutTextsIn(const QWidget *root);

}  // namespace sarvel::test
