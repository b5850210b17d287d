#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"

#include "core/registers/register_csv_fields.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

// The file's columns in order; a row reads all but the identity and the
// synchronised flag by the description.
const char *const kFirstCommunionCsvRead =
    "firstName lastName birthDate birthPlace communionDate placeOfCommunion celebrantName certificateNumber "
    "bookNumber pageNumber entryNumberInBook fatherName motherName motherMaidenName baptismDate baptismParish "
    "baptismActNumber schoolName className notes";

const std::vector<RegisterCsvColumn<FirstCommunion>> &firstCommunionCsvColumns() {
  static const auto columns = registers::csvColumnsOf(
      FirstCommunionKind::fields(), (QByteArray("id parishId ") + kFirstCommunionCsvRead + " isSynced").constData());
  return columns;
}

// A missing or unreadable communion date is an error of the row, never today.
FirstCommunion firstCommunionCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FirstCommunion e;
  const auto cell = [&row](const char *header) {
    return CsvParserUtils::extractString(row, QString::fromUtf8(header)).value_or(QString());
  };
  const auto identity = registerCsvIdentity(cell("ID"), cell("ID Parafii"), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  registers::readCsvFields(FirstCommunionKind::fields(), kFirstCommunionCsvRead, row, e);
  e.isSynced = false;
  e.isDeleted = false;
  e.createdAt = now;
  e.updatedAt = now;
  return e;
}

}  // namespace

const QStringList &FirstCommunionCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(firstCommunionCsvColumns());
  return h;
}

const QSet<QString> &FirstCommunionCsvDataSource::optionalHeaders() {
  static const QSet<QString> h = [] {
    QSet<QString> s;
    for (const char *name :
         {"ID", "id", "Id", "ID Parafii", "ID parafii", "Id parafii", "parish_id", "parishId", "Data Urodzenia",
          "Miejsce Urodzenia", "Miejsce I Komunii", "Szafarz / Celebrans", "Numer Księgi", "Numer Strony",
          "Numer Wpisu w Księdze", "Ojciec", "Matka", "Nazwisko Panieńskie Matki", "Data Chrztu", "Parafia Chrztu",
          "Numer Świadectwa", "Numer świadectwa", "Nr świadectwa", "Numer aktu", "Nr aktu", "Szkoła", "Klasa",
          "Notatki", "Zesynchronizowane"})
      s.insert(QString::fromUtf8(name));
    return s;
  }();
  return h;
}

QStringList FirstCommunionCsvDataSource::requiredHeaders() {
  QStringList out;
  for (const auto &h : headers())
    if (!optionalHeaders().contains(h)) out << h;
  return out;
}

QString FirstCommunionCsvDataSource::buildCsv(const std::vector<FirstCommunion> &entries) {
  return RegisterCsvCodec::buildCsvString(firstCommunionCsvColumns(), entries);
}

QString FirstCommunionCsvDataSource::generateEmptyTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("2015-06-19"),
       QStringLiteral("Kraków"), QStringLiteral("2024-05-12"), QStringLiteral("Kościół parafialny"),
       QStringLiteral("ks. Adam Nowak"), QStringLiteral("2024/K/1"), QStringLiteral("K-2024"), QStringLiteral("29"),
       QStringLiteral("124"), QStringLiteral("Piotr Kowalski"), QStringLiteral("Maria Kowalska"),
       QStringLiteral("Kowalska"), QStringLiteral("2015-08-15"), QStringLiteral("Parafia św. Jana"),
       QStringLiteral("2015/13"), QStringLiteral("Szkoła Podstawowa nr 14"), QStringLiteral("III C"),
       QStringLiteral("Ukończono roczne przygotowanie katechetyczne"), QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("Zuzanna"), QStringLiteral("Wiśniewska"), QStringLiteral("2015-03-22"),
       QStringLiteral("Warszawa"), QStringLiteral("2024-05-12"), QStringLiteral("Kościół parafialny"),
       QStringLiteral("ks. Adam Nowak"), QStringLiteral("2024/K/2"), QStringLiteral("K-2024"), QStringLiteral("29"),
       QStringLiteral("125"), QStringLiteral("Tomasz Wiśniewski"), QStringLiteral("Katarzyna Wiśniewska"),
       QStringLiteral("Zielińska"), QStringLiteral("2015-05-10"), QStringLiteral("Parafia MB Królowej Polski"),
       QStringLiteral("2015/45"), QStringLiteral("Szkoła Podstawowa nr 14"), QStringLiteral("III C"),
       QStringLiteral("Świadectwo chrztu w dokumentacji"), QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<QString> FirstCommunionCsvDataSource::exportFirstCommunions(std::vector<FirstCommunion> entries,
                                                                        std::optional<QString> parishLabel) {
  return registers::saveCsvFile(buildCsv(entries), QStringLiteral("pierwsze_komunie"), std::move(parishLabel));
}

QCoro::Task<std::vector<FirstCommunion>> FirstCommunionCsvDataSource::importFirstCommunionsFromCsv(QString parishId,
                                                                                                  QString text) {
  const QString mapped = CsvDynamicMapper::mapIfNeeded(text, headers(), optionalHeaders());
  if (mapped.isEmpty()) co_return std::vector<FirstCommunion>{};
  co_return parseCsvString(mapped, parishId);
}

std::vector<FirstCommunion> FirstCommunionCsvDataSource::parseCsvString(const QString &text, const QString &parishId) {
  const RegisterCsvCodec::Texts texts{QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"),
                                      QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: "),
                                      QStringLiteral("Błąd parsowania wiersza I Komunii ")};
  const std::function<FirstCommunion(const CsvRow &)> convert = [parishId](const CsvRow &row) {
    return firstCommunionCsvFromRow(row, parishId);
  };
  return RegisterCsvCodec::parse<FirstCommunion>(text, requiredHeaders(), texts, convert);
}

}  // namespace sarvel
