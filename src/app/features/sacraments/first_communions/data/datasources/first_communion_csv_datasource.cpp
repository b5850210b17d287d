#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"

#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/file_name_utils.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/presentation/register_list/register_csv_ids.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

QString firstCommunionCsvOpt(const std::optional<QString> &v) { return v.value_or(QString()); }
QString firstCommunionCsvDate(const std::optional<QDateTime> &v) { return v ? toIso8601Text(*v) : QString(); }

const std::vector<RegisterCsvColumn<FirstCommunion>> &firstCommunionCsvColumns() {
  using F = FirstCommunion;
  static const std::vector<RegisterCsvColumn<FirstCommunion>> columns = {
      {QStringLiteral("ID"), [](const F &e) { return e.id; }},
      {QStringLiteral("ID Parafii"), [](const F &e) { return e.parishId; }},
      {QStringLiteral("Imię"), [](const F &e) { return e.firstName; }},
      {QStringLiteral("Nazwisko"), [](const F &e) { return e.lastName; }},
      {QStringLiteral("Data Urodzenia"), [](const F &e) { return firstCommunionCsvDate(e.birthDate); }},
      {QStringLiteral("Miejsce Urodzenia"), [](const F &e) { return firstCommunionCsvOpt(e.birthPlace); }},
      {QStringLiteral("Data I Komunii"), [](const F &e) { return toIso8601Text(e.communionDate); }},
      {QStringLiteral("Miejsce I Komunii"), [](const F &e) { return firstCommunionCsvOpt(e.placeOfCommunion); }},
      {QStringLiteral("Szafarz / Celebrans"), [](const F &e) { return firstCommunionCsvOpt(e.celebrantName); }},
      {QStringLiteral("Numer Świadectwa"), [](const F &e) { return e.certificateNumber; }},
      {QStringLiteral("Numer Księgi"), [](const F &e) { return firstCommunionCsvOpt(e.bookNumber); }},
      {QStringLiteral("Numer Strony"), [](const F &e) { return firstCommunionCsvOpt(e.pageNumber); }},
      {QStringLiteral("Numer Wpisu w Księdze"), [](const F &e) { return firstCommunionCsvOpt(e.entryNumberInBook); }},
      {QStringLiteral("Ojciec"), [](const F &e) { return firstCommunionCsvOpt(e.fatherName); }},
      {QStringLiteral("Matka"), [](const F &e) { return firstCommunionCsvOpt(e.motherName); }},
      {QStringLiteral("Nazwisko Panieńskie Matki"), [](const F &e) { return firstCommunionCsvOpt(e.motherMaidenName); }},
      {QStringLiteral("Data Chrztu"), [](const F &e) { return firstCommunionCsvDate(e.baptismDate); }},
      {QStringLiteral("Parafia Chrztu"), [](const F &e) { return firstCommunionCsvOpt(e.baptismParish); }},
      {QStringLiteral("Numer Aktu Chrztu"), [](const F &e) { return firstCommunionCsvOpt(e.baptismActNumber); }},
      {QStringLiteral("Szkoła"), [](const F &e) { return firstCommunionCsvOpt(e.schoolName); }},
      {QStringLiteral("Klasa"), [](const F &e) { return firstCommunionCsvOpt(e.className); }},
      {QStringLiteral("Notatki"), [](const F &e) { return firstCommunionCsvOpt(e.notes); }},
      {QStringLiteral("Zesynchronizowane"),
       [](const F &e) { return e.isSynced ? QStringLiteral("1") : QStringLiteral("0"); }},
  };
  return columns;
}

std::optional<QString> firstCommunionCsvCell(const CsvRow &row, const char *header) {
  return CsvParserUtils::extractString(row, QString::fromUtf8(header));
}

FirstCommunion firstCommunionCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FirstCommunion e;
  const auto identity = registerCsvIdentity(firstCommunionCsvCell(row, "ID").value_or(QString()),
                                            firstCommunionCsvCell(row, "ID Parafii").value_or(QString()), parishId);
  e.id = identity.id;
  e.parishId = identity.parishId;
  e.firstName = firstCommunionCsvCell(row, "Imię").value_or(QString());
  e.lastName = firstCommunionCsvCell(row, "Nazwisko").value_or(QString());
  e.birthDate = CsvParserUtils::optionalDate(row, QStringLiteral("Data Urodzenia"));
  e.birthPlace = firstCommunionCsvCell(row, "Miejsce Urodzenia");
  // A missing or unreadable communion date is an error of the row, never today.
  e.communionDate = CsvParserUtils::requireDate(row, QStringLiteral("Data I Komunii"));
  e.placeOfCommunion = firstCommunionCsvCell(row, "Miejsce I Komunii");
  e.celebrantName = firstCommunionCsvCell(row, "Szafarz / Celebrans");
  e.certificateNumber = firstCommunionCsvCell(row, "Numer Świadectwa").value_or(QString());
  e.bookNumber = firstCommunionCsvCell(row, "Numer Księgi");
  e.pageNumber = firstCommunionCsvCell(row, "Numer Strony");
  e.entryNumberInBook = firstCommunionCsvCell(row, "Numer Wpisu w Księdze");
  e.fatherName = firstCommunionCsvCell(row, "Ojciec");
  e.motherName = firstCommunionCsvCell(row, "Matka");
  e.motherMaidenName = firstCommunionCsvCell(row, "Nazwisko Panieńskie Matki");
  e.baptismDate = CsvParserUtils::optionalDate(row, QStringLiteral("Data Chrztu"));
  e.baptismParish = firstCommunionCsvCell(row, "Parafia Chrztu");
  e.baptismActNumber = firstCommunionCsvCell(row, "Numer Aktu Chrztu");
  e.schoolName = firstCommunionCsvCell(row, "Szkoła");
  e.className = firstCommunionCsvCell(row, "Klasa");
  e.notes = firstCommunionCsvCell(row, "Notatki");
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
  const QString text = buildCsv(entries);
  const QString name =
      FileNameUtils::csvSuggestedName(QStringLiteral("pierwsze_komunie"), parishLabel.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(text, name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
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
