#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"

#include <QUuid>

#include "core/registers/register_csv_fields.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;

// The file's columns in their places of the description.
const registers::FlatCsvFile<BaptismColumns> &baptismCsvFile() {
  static const registers::FlatCsvFile<BaptismColumns> file(
      BaptismColumnsKind::fields(),
      {QStringLiteral("Numer Chrztu"), QStringLiteral("Imię Ochrzczonego"), QStringLiteral("Nazwisko Ochrzczonego"),
       QStringLiteral("Data Chrztu")},
      {QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"), QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: "),
       QStringLiteral("Błąd parsowania wiersza chrztu ")});
  return file;
}

// The file names the people but not their ages, religions or addresses: the
// religion is the default one. The file's "synchronised" column is not
// trusted: every imported record is a local change. One time for the whole
// file, kept in UTC: a local time asks the time-zone database at every use.
std::function<Baptism(const CsvRow &)> baptismCsvReader(const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toUTC();
  return [parishId, now](const CsvRow &row) {
    BaptismColumns c;
    baptismCsvFile().read(row, c);
    c.isSynced = false;
    if (c.id.isEmpty()) c.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (c.parishId.isEmpty()) c.parishId = parishId;
    const QString union_ = c.parentsConnectionType.trimmed();
    c.fatherReligion = c.motherReligion = c.godfatherReligion = c.godmotherReligion = QStringLiteral("Rzymskokatolicka");
    c.createdAt = c.updatedAt = now;
    BaptismFields f = baptismFieldsFromColumns(c);
    // The file names the union exactly (no prefix, letter case included), else married.
    f.parentsConnection = ParentsConnectionType::married;
    for (const auto v : parentsConnectionTypeValues)
      if (parentsConnectionTypeName(v) == union_) f.parentsConnection = v;
    return Baptism(std::move(f));
  };
}

}  // namespace

const QStringList &BaptismCsvDataSource::headers() { return baptismCsvFile().headers; }

const QStringList &BaptismCsvDataSource::requiredHeaders() { return baptismCsvFile().required; }

QString BaptismCsvDataSource::buildCsvString(const std::vector<Baptism> &records) {
  return baptismCsvFile().build(records, &baptismColumns);
}

// Two example rows, from the description.
QString BaptismCsvDataSource::generateEmptyTemplate() { return baptismCsvFile().templateText(); }

QCoro::Task<QString> BaptismCsvDataSource::exportBaptismsToCsv(std::vector<Baptism> records,
                                                               std::optional<QString> parishName) {
  return registers::saveCsvFile(buildCsvString(records), QStringLiteral("chrzty"), std::move(parishName));
}

QCoro::Task<std::vector<Baptism>> BaptismCsvDataSource::importBaptismsFromCsv(QString parishId, QString text) {
  co_return baptismCsvFile().importMapped(std::move(text), baptismCsvReader(parishId));
}

std::vector<Baptism> BaptismCsvDataSource::parseCsvString(const QString &text, const QString &parishId) {
  return RegisterCsvCodec::parse<Baptism>(text, requiredHeaders(), baptismCsvFile().texts, baptismCsvReader(parishId));
}

std::vector<Baptism> BaptismCsvDataSource::parseRows(const CsvRows &rows, const QString &parishId) {
  return RegisterCsvCodec::parseRows<Baptism>(rows, requiredHeaders(), baptismCsvFile().texts,
                                              baptismCsvReader(parishId));
}

}  // namespace sarvel
