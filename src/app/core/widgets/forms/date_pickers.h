#pragma once

// Every date picker of the application speaks the interface language: its
// month and day names and its order of the week. A picker inherits the locale
// of the window it opens in, and the window may have taken the system's
// before the interface language was chosen, so each picker is given the
// interface language's locale itself.

#include <QDate>
#include <QLocale>

class QCalendarWidget;
class QDateEdit;
class QWidget;

namespace sarvel {

// The locale of the installed interface language.
QLocale interfaceLocale();
// The calendar, in the interface language.
void useInterfaceLocale(QCalendarWidget *calendar);
// A date edit with its calendar popup, both in the interface language.
QDateEdit *makeDateEdit(const QDate &date, QWidget *parent);

}  // namespace sarvel
