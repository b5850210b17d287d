/*
 * Looks up, compares and writes funeral rows through the session the caller passes in, so the
 * caller decides what one transaction covers. A lookup returns a short ImportRecord; given back to
 * updateExisting, it names the row to reread in full and compare column by column. Entries without
 * a match go through insertRecord. The source set at construction decides how dates are compared,
 * whether an unsent local change wins and which change time is stored.
 */
#include "features/sacraments/funerals/data/datasources/funeral_import_config.h"

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "data/local/tables/funerals_table.h"
#include "features/sacraments/funerals/data/mappers/funeral_mapper.h"
#include "platform/sql/codec.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::FuneralRow;
using data::local::FuneralsCompanion;

namespace {

// Reads columns by position, so each query passed here must select id, parish id, act number and
// the deleted flag in that order. No row means no match.
std::optional<ImportRecord> recordOf(const sql::QueryResult &rows) {
  if (rows.empty()) return std::nullopt;
  const auto row = rows.row(0);
  return ImportRecord{row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).integer() != 0};
}

// Whether a stored value equals the incoming one. The back end's copy is
// compared by the instant the table can hold (whole seconds), since its
// dates come as UTC while stored ones read back as local time.
struct Sameness {
  // Set for rows from the back end: 12:30:15.250 UTC then equals a stored 14:30:15 at UTC+2, since
  // both fall in the same second. Without it such rows would look changed each time and be written
  // again.
  bool instantOnly = false;
  bool operator()(const QString &a, const QString &b) const { return a == b; }
  bool operator()(bool a, bool b) const { return a == b; }
  bool operator()(const QDateTime &a, const QDateTime &b) const {
    return instantOnly ? a.toSecsSinceEpoch() == b.toSecsSinceEpoch() : sql::same(a, b);
  }
  // Two missing values are equal and a missing one differs from any present one; two present
  // values go to the overload for their type.
  template <typename T>
  bool operator()(const std::optional<T> &a, const std::optional<T> &b) const {
    if (a.has_value() != b.has_value()) return false;
    return !a || (*this)(*a, *b);
  }
};

}  // namespace

// The pointer is copied into the member, not moved, because the parish mirror is built from the
// same parameter right after it.
FuneralImportConfig::FuneralImportConfig(std::shared_ptr<data::local::AppDatabase> database, Source source)
    : database_(database), mirror_(makeParishMirror(database)), source_(source) {}

ImportRecord FuneralImportConfig::toImportRecord(const Funeral &entry) const {
  return {entry.id, entry.parishId, entry.funeralActNumber, entry.isDeleted};
}

// Does not filter on the deleted flag: a deleted row is found too, and the flag in the record
// tells the caller so.
QCoro::Task<std::optional<ImportRecord>> FuneralImportConfig::findById(sql::Session &tx, QString id) {
  auto reading = tx.customSelect(
      QStringLiteral("SELECT id, parish_id, funeral_act_number, is_deleted FROM funerals WHERE id = ? LIMIT 1"), {id});
  co_return recordOf(co_await reading);
}

// Act numbers are matched within one parish, so the same number in another parish is no match.
// Deleted rows are found here as well.
QCoro::Task<std::optional<ImportRecord>> FuneralImportConfig::findByActNumber(sql::Session &tx, QString parishId,
                                                                              QString actNumber) {
  auto reading = tx.customSelect(
      QStringLiteral("SELECT id, parish_id, funeral_act_number, is_deleted FROM funerals "
                     "WHERE parish_id = ? AND funeral_act_number = ? LIMIT 1"),
      {parishId, actNumber});
  co_return recordOf(co_await reading);
}

// The parish is ensured first and in the same session, before the row that names it is written; an
// entry without a parish skips that step. A row that conflicts with a stored one updates it
// instead of failing.
QCoro::Task<> FuneralImportConfig::insertRecord(sql::Session &tx, Funeral entry) {
  if (!entry.parishId.isEmpty()) {
    auto ensuring = mirror_.ensureParishExists(tx, entry.parishId);
    co_await ensuring;
  }
  const auto &table = database_->funerals();
  auto writing = tx.insertOnConflictUpdate(table, FuneralMapper::toCompanion(entry));
  co_await writing;
}

// Rereads the row because the record carries too little to compare, and does nothing if it is
// gone. The act number and the deleted and synchronised flags are not compared, so this update
// does not carry them.
QCoro::Task<> FuneralImportConfig::updateExisting(sql::Session &tx, Funeral entry, ImportRecord existing) {
  const auto &table = database_->funerals();
  sql::SelectQuery query;
  // The stored id is used, not the entry's: after a match by act number the two can differ.
  query.where = table.id().eq(existing.id);
  auto reading = tx.selectOne(table, query);
  const std::optional<FuneralRow> stored = co_await reading;
  if (!stored) co_return;
  const bool fromBackend = source_ == Source::backend;
  // A change made here and not yet sent outranks the back end's older copy.
  if (fromBackend && !stored->isSynced) co_return;

  FuneralsCompanion update;
  bool changed = false;
  const Sameness same{fromBackend};
  // Puts the entry's value into the update only where it differs from the stored one.
  const auto putIfDifferent = [&same](auto &field, const auto &stored, const auto &incoming) {
    // A missing incoming value counts as a difference too, so it replaces a stored one instead of
    // being passed over.
    if (same(stored, incoming)) return false;
    field = incoming;
    return true;
  };
  // The |= evaluates its right side even when changed is already true. A short-circuiting || would
  // stop filling the update after the first difference. A new column needs its own line here to be
  // updated.
  changed |= putIfDifferent(update.deceasedFirstName, stored->deceasedFirstName, entry.deceasedFirstName);
  changed |= putIfDifferent(update.deceasedLastName, stored->deceasedLastName, entry.deceasedLastName);
  changed |= putIfDifferent(update.birthDate, stored->birthDate, entry.birthDate);
  changed |= putIfDifferent(update.birthPlace, stored->birthPlace, entry.birthPlace);
  changed |= putIfDifferent(update.deathPlace, stored->deathPlace, entry.deathPlace);
  changed |= putIfDifferent(update.causeOfDeath, stored->causeOfDeath, entry.causeOfDeath);
  changed |= putIfDifferent(update.priestTitle, stored->priestTitle, entry.priestTitle);
  changed |= putIfDifferent(update.diocese, stored->diocese, entry.diocese);
  changed |= putIfDifferent(update.deathDate, stored->deathDate, entry.deathDate);
  changed |= putIfDifferent(update.funeralDate, stored->funeralDate, entry.funeralDate);
  changed |= putIfDifferent(update.burialPlace, stored->burialPlace, entry.burialPlace);
  changed |= putIfDifferent(update.priestPerforming, stored->priestPerforming, entry.priestPerforming);
  changed |= putIfDifferent(update.notes, stored->notes, entry.notes);
  changed |= putIfDifferent(update.rosaryDateTime, stored->rosaryDateTime, entry.rosaryDateTime);
  changed |= putIfDifferent(update.churchCeremonyDateTime, stored->churchCeremonyDateTime, entry.churchCeremonyDateTime);
  changed |= putIfDifferent(update.cemeteryName, stored->cemeteryName, entry.cemeteryName);
  changed |= putIfDifferent(update.cemeteryPlot, stored->cemeteryPlot, entry.cemeteryPlot);
  changed |= putIfDifferent(update.allowOnlineIntentions, stored->allowOnlineIntentions, entry.allowOnlineIntentions);
  changed |= putIfDifferent(update.isPublishedOnWeb, stored->isPublishedOnWeb, entry.isPublishedOnWeb);
  if (fromBackend) {
    // The back end's copy: written only when it brings something new, with its own change time.
    if (!changed) co_return;
    // Keeping the sender's time stops the local row from looking newer than the copy it came from.
    update.updatedAt = entry.updatedAt;
  } else {
    // A file import does not look at changed: even an identical entry is written, with just this
    // new time.
    update.updatedAt = platform::system::nowUtc();
  }
  auto writing = tx.update(table, update, table.id().eq(existing.id));
  co_await writing;
}

// Picks 18 keys from the entry's JSON and then sets the synchronised flag to false, whatever the
// entry itself says.
Json FuneralImportConfig::toOutboxPayload(const Funeral &e) const {
  Json j = e.toJsonPicking({"id", "parish_id", "funeral_act_number", "deceased_first_name", "deceased_last_name",
                            "funeral_date", "death_date", "birth_date", "birth_place", "death_place", "burial_place",
                            "cemetery_name", "cemetery_plot", "rosary_date_time", "church_ceremony_date_time",
                            "allow_online_intentions", "is_published_on_web", "is_deleted"});
  j["is_synced"] = false;
  return j;
}

Funeral FuneralImportConfig::withId(const Funeral &entry, const QString &id) const {
  Funeral copy = entry;
  copy.id = id;
  return copy;
}

}  // namespace sarvel
