#pragma once

// The selection rules of the register tables: row boxes, the header's
// select-all box and the tooltips of the bulk actions.

#include <QSet>
#include <QString>
#include <QStringList>

#include "core/utils/ui_language.h"
#include "l10n/generated/app_localizations.h"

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
    return headerState(displayedCount) == HeaderState::All ? tr4("Odznacz wszystkie", "Deselect all", "Tout désélectionner", "Deseleziona tutto")
                                                            : tr4("Zaznacz wszystkie", "Select all", "Tout sélectionner", "Seleziona tutto");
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
    return ticked ? tr4("Odznacz wpis", "Deselect entry", "Désélectionner l'entrée", "Deseleziona la voce") : tr4("Zaznacz wpis", "Select entry", "Sélectionner l'entrée", "Seleziona la voce");
  }
  // A box bounces when it turns ticked after having been seen unticked.
  static bool shouldBounce(bool lastSeen, bool value) { return value && !lastSeen; }

  // The tooltip of a bulk button, by the localisation class of the interface.
  static QString bulkTooltip(BulkAction action, UiLang lang, int selectedCount) {
    QString head;
    switch (action) {
      case BulkAction::Print:
        head = tr4(lang, "Drukuj zaznaczone rekordy (", "Print selected records (", "Stampa record selezionati (",
                   "Imprimer les enregistrements sélectionnés (");
        break;
      case BulkAction::Export:
        head = tr4(lang, "Eksportuj zaznaczone rekordy (", "Export selected records (", "Esporta record selezionati (",
                   "Exporter les enregistrements sélectionnés (");
        break;
      case BulkAction::Delete:
        head = tr4(lang, "Usuń zaznaczone rekordy (", "Delete selected records (", "Elimina record selezionati (",
                   "Supprimer les enregistrements sélectionnés (");
        break;
    }
    return head + QString::number(selectedCount) + QLatin1Char(')');
  }

 private:
  QSet<QString> ids_;
};

}  // namespace sarvel
