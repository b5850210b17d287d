/*
 * Converts marriages to rows of the local table and back, field by field. fullRow builds the
 * companion that the import's insert writes, and toEntity rebuilds a marriage from a row that was
 * read. The two are not exact inverses: missing values are stored as empty ones, and the revision
 * is read but not written. A new column has to be added to both directions.
 */
#include "features/sacraments/marriages/data/datasources/marriage_local_rows.h"

#include "platform/system/log.h"

namespace sarvel::marriage_rows {

data::local::MarriagesCompanion fullRow(const Marriage &m) {
  // The arguments are positional, and the last six are all plain text: husband's and wife's
  // witness, then the husband's and the wife's names. Swapping two of them would still compile and
  // store the values in the wrong columns.
  auto row = data::local::MarriagesCompanion::insert(m.parishId, m.marriageDate, m.husbandWitnessName.value_or(QString()),
                                                     m.wifeWitnessName.value_or(QString()), m.husbandFirstName,
                                                     m.husbandLastName, m.wifeFirstName, m.wifeLastName);
  row.id = m.id;
  row.isSynced = m.isSynced;
  row.isDeleted = m.isDeleted;
  row.createdAt = m.createdAt;
  row.updatedAt = m.updatedAt;
  row.placeOfMarriage = m.marriagePlace;
  row.givenBy = m.priestPerforming;
  row.notes = m.notes;
  row.husbandReligion = m.husbandReligion;
  row.husbandBirthDate = m.husbandBirthDate;
  row.husbandBirthPlace = m.husbandBirthPlace;
  row.wifeReligion = m.wifeReligion;
  row.wifeBirthDate = m.wifeBirthDate;
  row.wifeBirthPlace = m.wifeBirthPlace;
  row.bannsPublishedDates = std::optional<QList<QDateTime>>(m.bannsPublishedDates.value_or(QList<QDateTime>()));
  row.certificateNumber = m.certificateNumber;
  return row;
}

Marriage toEntity(const data::local::Marriage &row) {
  platform::system::printLine(QStringLiteral("[MarriageLocalDebug] _mapToDomainEntity: Mapping marriage with ID: ") +
                              row.id);
  Marriage m;
  m.id = row.id;
  m.parishId = row.parishId;
  m.husbandFirstName = row.husbandFirstName;
  m.husbandLastName = row.husbandLastName;
  m.husbandReligion = row.husbandReligion;
  m.husbandBirthDate = row.husbandBirthDate;
  m.husbandBirthPlace = row.husbandBirthPlace;
  m.wifeFirstName = row.wifeFirstName;
  m.wifeLastName = row.wifeLastName;
  m.wifeReligion = row.wifeReligion;
  m.wifeBirthDate = row.wifeBirthDate;
  m.wifeBirthPlace = row.wifeBirthPlace;
  m.marriageDate = row.dateOfMarriage;
  m.marriagePlace = row.placeOfMarriage;
  m.certificateNumber = row.certificateNumber;
  m.priestPerforming = row.givenBy;
  // The column holds plain text, so the optional is set even when the text is empty: a witness
  // saved as null comes back as "", not as nullopt.
  m.husbandWitnessName = row.husbandWitness;
  m.wifeWitnessName = row.wifeWitness;
  m.bannsPublishedDates = row.bannsPublishedDates;
  m.notes = row.notes;
  m.createdAt = row.createdAt;
  m.updatedAt = row.updatedAt;
  m.isSynced = row.isSynced;
  m.isDeleted = row.isDeleted;
  m.revision = row.revision;
  return m;
}

// Keeps the order of the rows, so a sorted query result stays sorted.
std::vector<Marriage> toEntities(const std::vector<data::local::Marriage> &rows) {
  std::vector<Marriage> out;
  out.reserve(rows.size());
  for (const auto &row : rows) out.push_back(toEntity(row));
  return out;
}

}  // namespace sarvel::marriage_rows
