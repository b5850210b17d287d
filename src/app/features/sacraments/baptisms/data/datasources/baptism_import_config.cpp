/*
 * Gives the smart import its lookups and writes on the local baptisms table. The two finders
 * reduce a stored row to an ImportRecord, by id or by the parish and act number; insertRecord then
 * writes a new row, while updateExisting writes the differences into a row already found. These
 * four run on the session they are handed, so their statements belong to the caller's transaction.
 * The remaining methods are plain conversions of a record and touch no table.
 */
#include "features/sacraments/baptisms/data/datasources/baptism_import_config.h"

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
namespace local = data::local;

namespace {

// The cells are read by position, so a statement used with this must select id, parish_id,
// baptism_number and is_deleted in that order. No row gives an empty result, and a deleted mark
// other than 0 counts as deleted.
std::optional<ImportRecord> firstRecord(const sql::QueryResult &rows) {
  if (rows.empty()) return std::nullopt;
  const auto row = rows.row(0);
  return ImportRecord{row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).integer() != 0};
}

// Same instant and the same kind of time (UTC or local).
bool sameTime(const QDateTime &a, const QDateTime &b) { return a == b && a.timeSpec() == b.timeSpec(); }
// Two missing times are the same, a missing one against a present one is a change. With both
// present the dereferenced values pick the overload above, so this does not call itself.
bool sameTime(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b) {
  if (!a || !b) return !a && !b;
  return sameTime(*a, *b);
}

// T is deduced from the field and from the incoming value alike, so the two must agree exactly,
// while the stored value may have a type of its own as long as it compares with T. A field whose
// values are equal is not touched.
template <typename T, typename V>
void setIfChanged(sql::Field<T> &field, const V &stored, const T &incoming) {
  if (!(stored == incoming)) field = incoming;
}

// Ages are int in the entity and qint64 in the table. An std::optional<int> would not fit the T
// that setIfChanged deduces from the column, hence the widening; a missing age stays missing and
// is not turned into 0.
std::optional<qint64> age64(const std::optional<int> &age) {
  return age ? std::optional<qint64>(*age) : std::nullopt;
}

}  // namespace

// The database is copied into its member because the mixins' initialiser uses the parameter again;
// moving it there would leave the mixins with a null pointer.
BaptismImportConfig::BaptismImportConfig(std::shared_ptr<local::AppDatabase> database, UuidGenerator uuid)
    : database_(database),
      uuid_(std::move(uuid)),
      mixins_(std::make_shared<LocalDataSourceMixins>(database, QStringLiteral("baptisms"))) {}

// Gives the same four values that firstRecord reads from a row, so an incoming record and a stored
// one can be compared field by field.
ImportRecord BaptismImportConfig::toImportRecord(const Baptism &r) const {
  return ImportRecord{r.id(), r.parishId(), r.baptismNumber(), r.isDeleted()};
}

// There is no condition on is_deleted, so a deleted row is found too and the result's flag tells
// which it is.
QCoro::Task<std::optional<ImportRecord>> BaptismImportConfig::findById(sql::Session &tx, QString id) {
  auto reading = tx.customSelect(
      QStringLiteral("SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE id = ? LIMIT 1"), {id});
  co_return firstRecord(co_await reading);
}

// Live rows through the unique index of live act numbers, then deleted ones
// through the parish index of deleted rows; a plain condition on the number
// would read the whole parish for every record of an import.
const QString &BaptismImportConfig::findByActNumberSql() {
  // LIMIT 1 closes the whole union and not just its second half, so at most one row comes back
  // even when a live and a deleted act share the number.
  static const QString sql = QStringLiteral(
      "SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE parish_id = ? AND baptism_number = ? "
      "AND baptism_number != '' AND is_deleted = 0 UNION ALL "
      "SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE parish_id = ? AND is_deleted = 1 "
      "AND baptism_number = ? LIMIT 1");
  return sql;
}

QCoro::Task<std::optional<ImportRecord>> BaptismImportConfig::findByActNumber(sql::Session &tx, QString parishId,
                                                                              QString actNumber) {
  // Each half of the union has its own two placeholders, so the parish and the number are bound
  // twice, in that order.
  auto reading = tx.customSelect(findByActNumberSql(), {parishId, actNumber, parishId, actNumber});
  co_return firstRecord(co_await reading);
}

QCoro::Task<> BaptismImportConfig::insertRecord(sql::Session &tx, Baptism record) {
  // The parish is ensured before the baptism that names it is written, and on the same session, so
  // both steps share one transaction.
  auto ensuring = mixins_->ensureParishExists(tx, record.parishId());
  co_await ensuring;
  // The columns of an imported row; times, revision and the deletion fields
  // take the table's defaults.
  auto row = baptismToCompanion(record);
  row.isDeleted = sql::Field<bool>::absent();
  row.createdAt = sql::Field<QDateTime>::absent();
  row.updatedAt = sql::Field<QDateTime>::absent();
  // The occupations a record may carry are not passed on by an import: they are left out here, and
  // updateExisting does not compare them either.
  row.fatherOccupation = sql::Field<std::optional<QString>>::absent();
  row.motherOccupation = sql::Field<std::optional<QString>>::absent();
  row.godfatherOccupation = sql::Field<std::optional<QString>>::absent();
  row.godmotherOccupation = sql::Field<std::optional<QString>>::absent();
  auto writing = tx.insertOnConflictUpdate(database_->baptisms(), row);
  co_await writing;
}

// Reads the stored row and builds a partial update from the columns that differ. The row is
// addressed by existing.id, because a record matched by act number may carry another id. The id,
// the parish, the deleted mark and the creation time are not set, so this method leaves a deleted
// row deleted.
QCoro::Task<> BaptismImportConfig::updateExisting(sql::Session &tx, Baptism r, ImportRecord existing) {
  const auto &table = database_->baptisms();
  sql::SelectQuery query;
  query.where = table.id().eq(existing.id);
  auto reading = tx.selectOne(table, query);
  const auto stored = co_await reading;
  // A row that is no longer there ends the update quietly: nothing is written and no error is
  // raised.
  if (!stored) co_return;
  const local::Baptism &s = *stored;

  local::BaptismsCompanion c;
  setIfChanged(c.baptismNumber, s.baptismNumber, r.baptismNumber());
  setIfChanged(c.baptizedFirstName, s.baptizedFirstName, r.baptizedFirstName());
  setIfChanged(c.baptizedLastName, s.baptizedLastName, r.baptizedLastName());
  // QDateTime's == compares instants only: 10:00 UTC equals 12:00 local time at two hours ahead.
  // setIfChanged would therefore miss a change of the kind of time, which sameTime reports.
  if (!sameTime(s.baptismDate, r.baptismDate())) c.baptismDate = r.baptismDate();
  if (!sameTime(s.birthDate, r.birthDate())) c.birthDate = r.birthDate();
  setIfChanged(c.birthCertificateNumber, s.birthCertificateNumber, r.birthCertificateNumber());
  setIfChanged(c.birthPlace, s.birthPlace, r.birthPlace());
  setIfChanged(c.priestTitle, s.priestTitle, r.priest().title());
  setIfChanged(c.priestFirstName, s.priestFirstName, r.priest().firstName());
  setIfChanged(c.priestLastName, s.priestLastName, r.priest().lastName());
  setIfChanged(c.fatherFirstName, s.fatherFirstName, r.father().firstName());
  setIfChanged(c.fatherLastName, s.fatherLastName, r.father().lastName());
  setIfChanged(c.fatherAge, s.fatherAge, age64(r.father().age()));
  setIfChanged(c.fatherReligion, s.fatherReligion, r.father().religion());
  setIfChanged(c.fatherAddress, s.fatherAddress, r.father().address());
  setIfChanged(c.motherFirstName, s.motherFirstName, r.mother().firstName());
  setIfChanged(c.motherLastName, s.motherLastName, r.mother().lastName());
  setIfChanged(c.motherMaidenName, s.motherMaidenName, r.mother().maidenName());
  setIfChanged(c.motherAge, s.motherAge, age64(r.mother().age()));
  setIfChanged(c.motherReligion, s.motherReligion, r.mother().religion());
  setIfChanged(c.motherAddress, s.motherAddress, r.mother().address());
  // The table stores the union as its name, so the enum value is turned into that text before the
  // comparison.
  setIfChanged(c.parentsConnectionType, s.parentsConnectionType, parentsConnectionTypeName(r.parentsConnection()));
  setIfChanged(c.godfatherFirstName, s.godfatherFirstName, r.godfather().firstName());
  setIfChanged(c.godfatherLastName, s.godfatherLastName, r.godfather().lastName());
  setIfChanged(c.godfatherAge, s.godfatherAge, age64(r.godfather().age()));
  setIfChanged(c.godfatherReligion, s.godfatherReligion, r.godfather().religion());
  setIfChanged(c.godfatherAddress, s.godfatherAddress, r.godfather().address());
  setIfChanged(c.godmotherFirstName, s.godmotherFirstName, r.godmother().firstName());
  setIfChanged(c.godmotherLastName, s.godmotherLastName, r.godmother().lastName());
  setIfChanged(c.godmotherAge, s.godmotherAge, age64(r.godmother().age()));
  setIfChanged(c.godmotherReligion, s.godmotherReligion, r.godmother().religion());
  setIfChanged(c.godmotherAddress, s.godmotherAddress, r.godmother().address());
  setIfChanged(c.priestEntries, s.priestEntries, r.priestEntries());
  setIfChanged(c.notes, s.notes, r.notes());
  // Set without a comparison, so an import of an identical record still writes this one column and
  // moves the row's modification time.
  c.updatedAt = platform::system::nowUtc().toUTC();
  auto writing = tx.update(table, c, table.id().eq(existing.id));
  co_await writing;
}

Json BaptismImportConfig::toOutboxPayload(const Baptism &record) const { return baptismToOutboxPayload(record); }

// The record passed in is const and stays as it was; the new id is on the returned copy.
Baptism BaptismImportConfig::withId(const Baptism &record, const QString &id) const { return record.copyWith({.id = id}); }

}  // namespace sarvel
