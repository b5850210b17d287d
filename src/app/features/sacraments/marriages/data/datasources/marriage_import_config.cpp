/*
 * Gives the smart import its database steps for marriages, all run on the session the caller
 * passes in. The two finders reduce a stored row to an ImportRecord, the same short form
 * toImportRecord makes of an incoming marriage, so the two can be compared. A new marriage is
 * written as a full row once its parish exists, while an existing one is read again and gets only
 * the fields that differ. toOutboxPayload builds the JSON for the outbox but queues nothing
 * itself.
 */
#include "features/sacraments/marriages/data/datasources/marriage_import_config.h"

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_rows.h"
#include "features/sacraments/marriages/domain/entities/marriage_json.h"
#include "platform/sql/codec.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using namespace marriage_json;

namespace {

// firstRecord reads these columns by position, so their order must match its indexes 0 to 3. The
// trailing space separates the table name from the WHERE that the finders append.
const QString kRecordColumns = QStringLiteral("SELECT id, parish_id, certificate_number, is_deleted FROM marriages ");

std::optional<ImportRecord> firstRecord(const sql::QueryResult &rows) {
  if (rows.empty()) return std::nullopt;
  const auto row = rows.row(0);
  return ImportRecord{row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).integer() != 0};
}

// An equal value leaves the field unassigned, so the companion carries just the differences.
template <typename T>
void setIfChanged(sql::Field<T> &field, const T &incoming, const T &stored) {
  if (!(incoming == stored)) field = incoming;
}
// Dates go through sql::same instead of ==. For these argument types overload resolution prefers
// the plain functions to the template, so a call with dates ends up here without naming it.
void setIfChanged(sql::Field<QDateTime> &field, const QDateTime &incoming, const QDateTime &stored) {
  if (!sql::same(incoming, stored)) field = incoming;
}
void setIfChanged(sql::Field<std::optional<QDateTime>> &field, const std::optional<QDateTime> &incoming,
                  const std::optional<QDateTime> &stored) {
  if (!sql::same(incoming, stored)) field = incoming;
}

}  // namespace

// Neither pointer is checked later: insertRecord uses both and updateExisting uses the database,
// so both must be set.
MarriageImportConfig::MarriageImportConfig(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<const LocalDataSourceMixins> mixins)
    : database_(std::move(database)), mixins_(std::move(mixins)) {}

ImportRecord MarriageImportConfig::toImportRecord(const Marriage &m) const {
  return ImportRecord{m.id, m.parishId, m.certificateNumber, m.isDeleted};
}

// The id is taken by value, so the coroutine keeps its own copy while suspended; the session is
// only referenced and must outlive the task.
QCoro::Task<std::optional<ImportRecord>> MarriageImportConfig::findById(sql::Session &tx, QString id) {
  auto reading = tx.customSelect(kRecordColumns + QStringLiteral("WHERE id = ? LIMIT 1"), {id});
  co_return firstRecord(co_await reading);
}

QCoro::Task<std::optional<ImportRecord>> MarriageImportConfig::findByActNumber(sql::Session &tx, QString parishId,
                                                                               QString actNumber) {
  // is_deleted sorts 0 before 1, then the lowest rowid wins. With a deleted row 3 and live rows 5
  // and 8 of the same number, row 5 is returned; with row 3 alone, the deleted row is.
  auto reading = tx.customSelect(
      kRecordColumns + QStringLiteral("WHERE parish_id = ? AND certificate_number = ? ORDER BY is_deleted, rowid LIMIT 1"),
      {parishId, actNumber});
  co_return firstRecord(co_await reading);
}

QCoro::Task<> MarriageImportConfig::insertRecord(sql::Session &tx, Marriage marriage) {
  // The parish must be there for the row's reference to it.
  auto ensuring = mixins_->ensureParishExists(tx, marriage.parishId);
  co_await ensuring;
  // When the row already exists this becomes an update with every column fullRow sets, unlike the
  // field-by-field comparison in updateExisting.
  auto writing = tx.insertOnConflictUpdate(database_->marriages(), marriage_rows::fullRow(marriage));
  co_await writing;
}

QCoro::Task<> MarriageImportConfig::updateExisting(sql::Session &tx, Marriage m, ImportRecord existing) {
  const auto &table = database_->marriages();
  sql::SelectQuery query;
  query.where = table.id().eq(existing.id);
  auto reading = tx.selectOne(table, query);
  const auto stored = co_await reading;
  // The row may be gone since it was found; the update then ends without writing and without an
  // error.
  if (!stored) co_return;

  // The parish and act number are not compared below, so the stored ones stay even when the
  // incoming marriage has others.
  data::local::MarriagesCompanion changes;
  setIfChanged(changes.dateOfMarriage, m.marriageDate, stored->dateOfMarriage);
  setIfChanged(changes.placeOfMarriage, m.marriagePlace, stored->placeOfMarriage);
  setIfChanged(changes.givenBy, m.priestPerforming, stored->givenBy);
  // A missing witness is compared as empty text, the form fullRow stores it in, so a null against
  // a stored "" does not count as a change.
  setIfChanged(changes.husbandWitness, m.husbandWitnessName.value_or(QString()), stored->husbandWitness);
  setIfChanged(changes.wifeWitness, m.wifeWitnessName.value_or(QString()), stored->wifeWitness);
  setIfChanged(changes.notes, m.notes, stored->notes);
  setIfChanged(changes.husbandFirstName, m.husbandFirstName, stored->husbandFirstName);
  setIfChanged(changes.husbandLastName, m.husbandLastName, stored->husbandLastName);
  setIfChanged(changes.husbandReligion, m.husbandReligion, stored->husbandReligion);
  setIfChanged(changes.husbandBirthDate, m.husbandBirthDate, stored->husbandBirthDate);
  setIfChanged(changes.husbandBirthPlace, m.husbandBirthPlace, stored->husbandBirthPlace);
  setIfChanged(changes.wifeFirstName, m.wifeFirstName, stored->wifeFirstName);
  setIfChanged(changes.wifeLastName, m.wifeLastName, stored->wifeLastName);
  setIfChanged(changes.wifeReligion, m.wifeReligion, stored->wifeReligion);
  setIfChanged(changes.wifeBirthDate, m.wifeBirthDate, stored->wifeBirthDate);
  setIfChanged(changes.wifeBirthPlace, m.wifeBirthPlace, stored->wifeBirthPlace);
  if (m.bannsPublishedDates || stored->bannsPublishedDates)
    changes.bannsPublishedDates = std::optional<QList<QDateTime>>(m.bannsPublishedDates.value_or(QList<QDateTime>()));
  // Stamped even when no other field differs, so the update below has at least this column to
  // write.
  changes.updatedAt = platform::system::nowUtc();
  auto writing = tx.update(table, changes, table.id().eq(stored->id));
  co_await writing;
}

Json MarriageImportConfig::toOutboxPayload(const Marriage &m) const {
  Json j = Json::object();
  j["id"] = text(m.id);
  j["parish_id"] = text(m.parishId);
  j["certificate_number"] = text(m.certificateNumber);
  j["date_of_marriage"] = date(m.marriageDate);
  j["place_of_marriage"] = text(m.marriagePlace);
  j["given_by"] = text(m.priestPerforming);
  j["husband_first_name"] = text(m.husbandFirstName);
  j["husband_last_name"] = text(m.husbandLastName);
  j["husband_religion"] = text(m.husbandReligion);
  j["husband_birth_date"] = date(m.husbandBirthDate);
  j["husband_birth_place"] = text(m.husbandBirthPlace);
  j["wife_first_name"] = text(m.wifeFirstName);
  j["wife_last_name"] = text(m.wifeLastName);
  j["wife_religion"] = text(m.wifeReligion);
  j["wife_birth_date"] = date(m.wifeBirthDate);
  j["wife_birth_place"] = text(m.wifeBirthPlace);
  j["husband_witness_name"] = text(m.husbandWitnessName);
  j["wife_witness_name"] = text(m.wifeWitnessName);
  j["notes"] = text(m.notes);
  j["is_deleted"] = m.isDeleted;
  // Fixed to false whatever m.isSynced says: a marriage imported with the flag set still goes out
  // as not synchronised.
  j["is_synced"] = false;
  return j;
}

Marriage MarriageImportConfig::withId(const Marriage &m, const QString &id) const {
  Marriage copy(m);
  copy.id = id;
  return copy;
}

}  // namespace sarvel
