#pragma once

// The outcome of each household's pastoral visit and its pastoral note, kept
// in the preference store per parish and year. A save reads the stored map,
// changes one entry and writes the map back in one step on the interface
// thread, so two saves in quick succession never lose one another.

#include <QHash>
#include <QString>
#include <memory>

#include "features/families/domain/services/koleda_route_planner.h"

namespace sarvel::platform::storage {
class Preferences;
}

namespace sarvel {

class KoledaStorageService {
 public:
  explicit KoledaStorageService(std::shared_ptr<platform::storage::Preferences> store) : store_(std::move(store)) {}

  static QString statusKey(const QString &parishId, int year);
  static QString notesKey(const QString &parishId, int year);

  QHash<QString, KoledaVisitStatus> loadStatuses(const QString &parishId, int year) const;
  QHash<QString, QString> loadNotes(const QString &parishId, int year) const;
  void saveStatus(const QString &parishId, int year, const QString &familyId, KoledaVisitStatus status);
  // An empty or blank note removes the household's note.
  void saveNote(const QString &parishId, int year, const QString &familyId, const QString &note);

 private:
  std::shared_ptr<platform::storage::Preferences> store_;
};

}  // namespace sarvel
