#pragma once

// Finds Polish left in a screen shown in another language: the fixed texts a
// user reads (labels, buttons, placeholders, tooltips, titles, combo items,
// tabs, list headers and menu entries) of the widgets shown under a root that
// hold a Polish letter or a common Polish word.

#include <QString>
#include <QStringList>

class QWidget;

namespace sarvel::test {

// Whether a text reads as Polish: a letter with a Polish diacritic, a word of
// the interface's Polish sources that no other language's catalogue writes
// ("Dodaj", "Cofnij", "Brak"...), whole and in any case, or one of the extra words.
bool looksPolish(const QString &text, const QStringList &extraWords = {});

// The texts under root that look Polish, each prefixed with the object name
// (or class) of its widget. A text holding one of recordWords (names,
// places, stored values) is not a fixed text and is not counted; the undo
// pair's tooltips are Polish in every language and are left out, and so are
// the language picker's options, each named in its own language.
QStringList polishTextsIn(const QWidget *root, const QStringList &recordWords = {},
                          const QStringList &extraWords = {});

}  // namespace sarvel::test
