#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"

namespace sarvel {

namespace {

// The file names the people but not their ages, religions or addresses: the
// religion is the default one. The file's "synchronised" column is not
// trusted: every imported record is a local change.
void baptismCsvRule(BaptismColumns &c, const CsvRow &, const QString &) {
  c.isSynced = false;
  c.fatherReligion = c.motherReligion = c.godfatherReligion = c.godmotherReligion = QStringLiteral("Rzymskokatolicka");
}

// The file names the union exactly (no prefix, letter case included), else married.
Baptism baptismOfCsvColumns(BaptismColumns &read) {
  const QString named = read.parentsConnectionType.trimmed();
  BaptismFields f = baptismFieldsFromColumns(read);
  f.parentsConnection = ParentsConnectionType::married;
  for (const auto v : parentsConnectionTypeValues)
    if (parentsConnectionTypeName(v) == named) f.parentsConnection = v;
  return Baptism(std::move(f));
}

// The form asks for the birth act's number (its own field, not one of the table's).
std::optional<QString> baptismCsvCheck(const BaptismColumns &c) {
  if (const auto problem = FormValidators::documentNumber(c.birthCertificateNumber))
    return registers::csvColumnProblem(QStringLiteral("Numer Metryki Urodzenia"), &c.birthCertificateNumber, *problem);
  return std::nullopt;
}

// The file's columns in their places of the description. The times are kept
// in UTC: a local time asks the time-zone database at every use.
const registers::RegisterCsvFile<BaptismColumns, Baptism> &baptismCsv() {
  static const registers::RegisterCsvFile<BaptismColumns, Baptism> file({
      .fields = &BaptismColumnsKind::fields(),
      .required = {QStringLiteral("Numer Chrztu"), QStringLiteral("Imię Ochrzczonego"),
                   QStringLiteral("Nazwisko Ochrzczonego"), QStringLiteral("Data Chrztu")},
      .stem = QStringLiteral("chrzty"),
      .texts = registers::csvTexts(QStringLiteral("Błąd parsowania wiersza chrztu ")),
      .rule = baptismCsvRule,
      .flatten = &baptismColumns,
      .unflatten = baptismOfCsvColumns,
      .utcTimes = true,
      .streamsImport = true,
      .check = baptismCsvCheck,
  });
  return file;
}

}  // namespace

#include "core/registers/facades/baptisms/csv_file_forwards.h"

std::vector<Baptism> BaptismCsvDataSource::parseRows(const CsvRows &rows, const QString &parishId) {
  return baptismCsv().parseRows(rows, parishId);
}

}  // namespace sarvel
