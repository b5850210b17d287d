#pragma once

// The selection rules of the register tables: row boxes, the header's
// select-all box and the tooltips of the bulk actions.

#include <QSet>
#include <QString>
#include <QStringList>

#include "core/utils/ui_language.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/catalogues.h"
#include <QCoreApplication>

namespace sarvel {

class RecordsSelection {
 public:
  enum class HeaderState { None, Partial, All };
  enum class BulkAction { Print, Export, Delete };

  const QSet<QString> &ids() const { return ids_; }
  int count() const { return static_cast<int>(ids_.size()); }
  bool isEmpty() const { return ids_.isEmpty(); }
  bool contains(const QString &id) const { return ids_.contains(id); }
  // While the selection is not empty the bulk bar shows.
  bool showsBulkBar() const { return !ids_.isEmpty(); }

  // A row box changed.
  void setSelected(const QString &id, bool selected) {
    if (selected) ids_.insert(id);
    else ids_.remove(id);
  }
  // A change of the search text or the chosen preset empties it.
  void clear() { ids_.clear(); }

  // Check mark when as many are selected as displayed (and not none), dash when some.
  HeaderState headerState(int displayedCount) const {
    if (count() == displayedCount && displayedCount != 0) return HeaderState::All;
    if (count() > 0) return HeaderState::Partial;
    return HeaderState::None;
  }
  QString headerTooltip(int displayedCount) const {
    return headerState(displayedCount) == HeaderState::All ? QCoreApplication::translate("RecordsSelection", "Odznacz wszystkie")
                                                            : QCoreApplication::translate("RecordsSelection", "Zaznacz wszystkie");
  }
  // Clears when as many are selected as displayed, else selects exactly the displayed ones.
  void toggleAll(const QStringList &displayedIds) {
    if (count() == displayedIds.size()) {
      ids_.clear();
      return;
    }
    ids_ = QSet<QString>(displayedIds.begin(), displayedIds.end());
  }

  static QString rowTooltip(bool ticked) {
    return ticked ? QCoreApplication::translate("RecordsSelection", "Odznacz wpis") : QCoreApplication::translate("RecordsSelection", "Zaznacz wpis");
  }
  // A box bounces when it turns ticked after having been seen unticked.
  static bool shouldBounce(bool lastSeen, bool value) { return value && !lastSeen; }

  // The tooltip of a bulk button, by the localisation class of the interface.
  static QString bulkTooltip(BulkAction action, UiLang lang, int selectedCount) {
    QString head;
    switch (action) {
      case BulkAction::Print:
        head = catalogueOf(lang).translate("RecordsSelection", "Drukuj zaznaczone rekordy (");
        break;
      case BulkAction::Export:
        head = catalogueOf(lang).translate("RecordsSelection", "Eksportuj zaznaczone rekordy (");
        break;
      case BulkAction::Delete:
        head = catalogueOf(lang).translate("RecordsSelection", "Usuń zaznaczone rekordy (");
        break;
    }
    return head + QString::number(selectedCount) + QLatin1Char(')');
  }

 private:
  QSet<QString> ids_;
};

}  // namespace sarvel
