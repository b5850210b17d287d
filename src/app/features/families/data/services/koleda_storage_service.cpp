/*
 * Keeps visit outcomes and visit notes as two separate JSON objects per parish and year, each
 * mapping a household id to a text. Loading turns such an object into a hash; saving loads it,
 * changes one entry and writes the whole object back. A missing store, a missing value or
 * unreadable text counts as an empty object, and a failed save is dropped silently.
 */
#include "features/families/data/services/koleda_storage_service.h"

#include "platform/json/json.h"
#include "platform/storage/preferences.h"

namespace sarvel {

namespace {

// The stored object, or an empty one when there is none or it cannot be read.
Json koledaStoredObject(const platform::storage::Preferences *store, const QString &key) {
  try {
    if (!store) return Json::object();
    const auto value = store->value(key);
    if (!value) return Json::object();
    const QString text = value->toString();
    if (text.isEmpty()) return Json::object();
    Json parsed = json::parse(text.toUtf8());
    // The loads ask the iterator for key(), which only an object has, so an array or a bare value
    // counts as nothing stored.
    return parsed.is_object() ? parsed : Json::object();
  } catch (...) {
    return Json::object();
  }
}

// A string comes without its quotes, any other value as its JSON text: "abc" gives abc, and the
// number 5 gives 5.
QString koledaTextForm(const Json &v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  return QString::fromStdString(v.dump());
}

}  // namespace

// Parish p1 and year 2025 give sarvel_koleda_statuses_p1_2025. Changing the prefix or the order
// would leave the entries already stored out of reach.
QString KoledaStorageService::statusKey(const QString &parishId, int year) {
  return QStringLiteral("sarvel_koleda_statuses_") + parishId + QLatin1Char('_') + QString::number(year);
}

QString KoledaStorageService::notesKey(const QString &parishId, int year) {
  return QStringLiteral("sarvel_koleda_notes_") + parishId + QLatin1Char('_') + QString::number(year);
}

// Reads back the names that saveStatus wrote with valueName, so those names are part of the stored
// format.
QHash<QString, KoledaVisitStatus> KoledaStorageService::loadStatuses(const QString &parishId, int year) const {
  QHash<QString, KoledaVisitStatus> out;
  const Json stored = koledaStoredObject(store_.get(), statusKey(parishId, year));
  for (auto it = stored.begin(); it != stored.end(); ++it)
    out.insert(QString::fromStdString(it.key()), KoledaVisitStatusTexts::fromValueName(koledaTextForm(it.value())));
  return out;
}

QHash<QString, QString> KoledaStorageService::loadNotes(const QString &parishId, int year) const {
  QHash<QString, QString> out;
  const Json stored = koledaStoredObject(store_.get(), notesKey(parishId, year));
  for (auto it = stored.begin(); it != stored.end(); ++it)
    out.insert(QString::fromStdString(it.key()), koledaTextForm(it.value()));
  return out;
}

void KoledaStorageService::saveStatus(const QString &parishId, int year, const QString &familyId,
                                      KoledaVisitStatus status) {
  if (!store_) return;
  try {
    Json all = Json::object();
    // setValue replaces everything under the key, so the other households' entries have to be
    // carried over first. The new status goes in last and wins over the household's old one.
    for (auto [id, s] : loadStatuses(parishId, year).asKeyValueRange())
      all[id.toStdString()] = KoledaVisitStatusTexts::valueName(s).toStdString();
    all[familyId.toStdString()] = KoledaVisitStatusTexts::valueName(status).toStdString();
    store_->setValue(statusKey(parishId, year), json::dump(all));
  } catch (...) {
    // A failed save is not reported; the next one starts from what is stored.
  }
}

void KoledaStorageService::saveNote(const QString &parishId, int year, const QString &familyId, const QString &note) {
  if (!store_) return;
  try {
    Json all = Json::object();
    for (auto [id, n] : loadNotes(parishId, year).asKeyValueRange()) all[id.toStdString()] = n.toStdString();
    const QString trimmed = note.trimmed();
    // Erasing an id that has no note does nothing, so clearing a note twice just writes the same
    // map again.
    if (trimmed.isEmpty())
      all.erase(familyId.toStdString());
    else
      all[familyId.toStdString()] = trimmed.toStdString();
    store_->setValue(notesKey(parishId, year), json::dump(all));
  } catch (...) {
    // A failed save is not reported.
  }
}

}  // namespace sarvel
