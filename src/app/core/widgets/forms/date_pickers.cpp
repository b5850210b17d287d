#include "core/widgets/forms/date_pickers.h"

#include <QCalendarWidget>
#include <QDateEdit>

#include "l10n/catalogues.h"

namespace sarvel {

QLocale interfaceLocale() { return QLocale(interfaceCatalogueLanguage()); }

void useInterfaceLocale(QCalendarWidget *calendar) {
  if (calendar) calendar->setLocale(interfaceLocale());
}

QDateEdit *makeDateEdit(const QDate &date, QWidget *parent) {
  auto *edit = new QDateEdit(date, parent);
  edit->setLocale(interfaceLocale());
  edit->setCalendarPopup(true);
  // The popup is a window of its own: it does not take the edit's locale.
  useInterfaceLocale(edit->calendarWidget());
  return edit;
}

}  // namespace sarvel
