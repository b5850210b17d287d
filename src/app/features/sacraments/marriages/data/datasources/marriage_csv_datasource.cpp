#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"

#include <QSet>
#include <QUuid>

#include "core/registers/register_csv_fields.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

// The file's columns in order; a row reads all but the identity by the description.
const char *const kMarriageCsvRead =
    "husbandFirstName husbandLastName husbandReligion husbandBirthDate husbandBirthPlace wifeFirstName wifeLastName "
    "wifeReligion wifeBirthDate wifeBirthPlace marriageDate marriagePlace certificateNumber priestPerforming "
    "husbandWitnessName wifeWitnessName notes isSynced";

const std::vector<RegisterCsvColumn<Marriage>> &marriageCsvColumns() {
  static const auto columns =
      registers::csvColumnsOf(MarriageKind::fields(), (QByteArray("id parishId ") + kMarriageCsvRead).constData());
  return columns;
}

// The synchronised flag is read as written; the store marks every imported
// record as a local change all the same.
Marriage marriageCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Marriage m;
  const auto cell = [&row](const char *header) {
    return CsvParserUtils::extractString(row, QString::fromUtf8(header)).value_or(QString());
  };
  m.id = cell("ID");
  if (m.id.isEmpty()) m.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString parish = cell("ID Parafii");
  m.parishId = parish.isEmpty() ? parishId : parish;
  registers::readCsvFields(MarriageKind::fields(), kMarriageCsvRead, row, m);
  m.isDeleted = false;
  m.createdAt = now;
  m.updatedAt = now;
  return m;
}

}  // namespace

const QStringList &MarriageCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(marriageCsvColumns());
  return h;
}

const QStringList &MarriageCsvDataSource::requiredHeaders() {
  static const QStringList h = {QStringLiteral("Imię Męża"), QStringLiteral("Nazwisko Męża"),
                                QStringLiteral("Imię Żony"), QStringLiteral("Nazwisko Żony"),
                                QStringLiteral("Data Ślubu"), QStringLiteral("Numer Aktu")};
  return h;
}

QString MarriageCsvDataSource::buildCsvString(const std::vector<Marriage> &marriages) {
  return RegisterCsvCodec::buildCsvString(marriageCsvColumns(), marriages);
}

QString MarriageCsvDataSource::generateEmptyTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("rzymskokatolickie"),
       QStringLiteral("1992-04-12"), QStringLiteral("Warszawa"), QStringLiteral("Anna"), QStringLiteral("Nowak"),
       QStringLiteral("rzymskokatolickie"), QStringLiteral("1994-08-25"), QStringLiteral("Kraków"),
       QStringLiteral("2024-07-20"), QStringLiteral("Kościół pw. Ducha Świętego"), QStringLiteral("MRG-001/2024"),
       QStringLiteral("ks. Marek Zieliński"), QStringLiteral("Tomasz Lewandowski"), QStringLiteral("Ewa Szymańska"),
       QStringLiteral("Ślub konkordatowy, protokół przedślubny kompletny"), QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("Michał"), QStringLiteral("Wójcik"), QStringLiteral("rzymskokatolickie"),
       QStringLiteral("1990-11-03"), QStringLiteral("Gdańsk"), QStringLiteral("Katarzyna"), QStringLiteral("Wiśniewska"),
       QStringLiteral("rzymskokatolickie"), QStringLiteral("1993-02-18"), QStringLiteral("Gdynia"),
       QStringLiteral("2024-08-17"), QStringLiteral("Kościół pw. Ducha Świętego"), QStringLiteral("MRG-002/2024"),
       QStringLiteral("ks. Piotr Kamiński"), QStringLiteral("Andrzej Dąbrowski"), QStringLiteral("Magdalena Kozłowska"),
       QStringLiteral("Zapowiedzi wygłoszone bez przeszkód"), QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<QString> MarriageCsvDataSource::exportMarriagesToCsv(std::vector<Marriage> marriages,
                                                                 std::optional<QString> parishName) {
  return registers::saveCsvFile(buildCsvString(marriages), QStringLiteral("malzenstwa"), std::move(parishName));
}

QCoro::Task<std::vector<Marriage>> MarriageCsvDataSource::importMarriagesFromCsv(QString parishId, QString csv) {
  const QString mapped =
      CsvDynamicMapper::mapIfNeeded(csv, headers(), registers::optionalHeadersOf(headers(), requiredHeaders()));
  if (mapped.isEmpty()) co_return std::vector<Marriage>{};
  co_return parseCsvString(mapped, parishId);
}

std::vector<Marriage> MarriageCsvDataSource::parseCsvString(const QString &text, const QString &parishId) {
  const RegisterCsvCodec::Texts texts{QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"),
                                      QStringLiteral("Nieprawidłowe nagłówki w pliku CSV. Brakujące kolumny: "),
                                      QStringLiteral("Error parsing CSV row for Marriage: ")};
  const std::function<Marriage(const CsvRow &)> convert = [parishId](const CsvRow &row) {
    return marriageCsvFromRow(row, parishId);
  };
  return RegisterCsvCodec::parse<Marriage>(text, requiredHeaders(), texts, convert);
}

}  // namespace sarvel
