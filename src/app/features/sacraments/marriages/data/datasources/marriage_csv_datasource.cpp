#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"

#include <QSet>
#include <QUuid>

#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/file_name_utils.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

QString marriageCsvOpt(const std::optional<QString> &v) { return v.value_or(QString()); }
QString marriageCsvDate(const std::optional<QDateTime> &d) { return d ? toIso8601Text(*d) : QString(); }

const std::vector<RegisterCsvColumn<Marriage>> &marriageCsvColumns() {
  static const std::vector<RegisterCsvColumn<Marriage>> columns = {
      {QStringLiteral("ID"), [](const Marriage &m) { return m.id; }},
      {QStringLiteral("ID Parafii"), [](const Marriage &m) { return m.parishId; }},
      {QStringLiteral("Imię Męża"), [](const Marriage &m) { return m.husbandFirstName; }},
      {QStringLiteral("Nazwisko Męża"), [](const Marriage &m) { return m.husbandLastName; }},
      {QStringLiteral("Wyznanie Męża"), [](const Marriage &m) { return marriageCsvOpt(m.husbandReligion); }},
      {QStringLiteral("Data Urodzenia Męża"), [](const Marriage &m) { return marriageCsvDate(m.husbandBirthDate); }},
      {QStringLiteral("Miejsce Urodzenia Męża"), [](const Marriage &m) { return marriageCsvOpt(m.husbandBirthPlace); }},
      {QStringLiteral("Imię Żony"), [](const Marriage &m) { return m.wifeFirstName; }},
      {QStringLiteral("Nazwisko Żony"), [](const Marriage &m) { return m.wifeLastName; }},
      {QStringLiteral("Wyznanie Żony"), [](const Marriage &m) { return marriageCsvOpt(m.wifeReligion); }},
      {QStringLiteral("Data Urodzenia Żony"), [](const Marriage &m) { return marriageCsvDate(m.wifeBirthDate); }},
      {QStringLiteral("Miejsce Urodzenia Żony"), [](const Marriage &m) { return marriageCsvOpt(m.wifeBirthPlace); }},
      {QStringLiteral("Data Ślubu"), [](const Marriage &m) { return toIso8601Text(m.marriageDate); }},
      {QStringLiteral("Miejsce Ślubu"), [](const Marriage &m) { return marriageCsvOpt(m.marriagePlace); }},
      {QStringLiteral("Numer Aktu"), [](const Marriage &m) { return m.certificateNumber; }},
      {QStringLiteral("Kapłan Odprawiający"), [](const Marriage &m) { return marriageCsvOpt(m.priestPerforming); }},
      {QStringLiteral("Świadek Męża"), [](const Marriage &m) { return marriageCsvOpt(m.husbandWitnessName); }},
      {QStringLiteral("Świadek Żony"), [](const Marriage &m) { return marriageCsvOpt(m.wifeWitnessName); }},
      {QStringLiteral("Notatki"), [](const Marriage &m) { return marriageCsvOpt(m.notes); }},
      {QStringLiteral("Zesynchronizowane"),
       [](const Marriage &m) { return m.isSynced ? QStringLiteral("1") : QStringLiteral("0"); }},
  };
  return columns;
}

QString marriageCsvCell(const CsvRow &row, const QString &header) {
  return CsvParserUtils::extractString(row, header).value_or(QString());
}

std::optional<QString> marriageCsvOptCell(const CsvRow &row, const QString &header) {
  return CsvParserUtils::extractString(row, header);
}

std::optional<QDateTime> marriageCsvOptDate(const CsvRow &row, const QString &header) {
  const auto text = CsvParserUtils::extractString(row, header);
  return text ? CsvParserUtils::parseDate(*text) : std::nullopt;
}

bool marriageCsvFlag(const CsvRow &row, const QString &header) {
  const QString v = marriageCsvCell(row, header).toLower();
  return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes") || v == QLatin1String("tak");
}

Marriage marriageCsvFromRow(const CsvRow &row, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Marriage m;
  m.id = marriageCsvCell(row, QStringLiteral("ID"));
  if (m.id.isEmpty()) m.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString parish = marriageCsvCell(row, QStringLiteral("ID Parafii"));
  m.parishId = parish.isEmpty() ? parishId : parish;
  m.husbandFirstName = marriageCsvCell(row, QStringLiteral("Imię Męża"));
  m.husbandLastName = marriageCsvCell(row, QStringLiteral("Nazwisko Męża"));
  m.husbandReligion = marriageCsvOptCell(row, QStringLiteral("Wyznanie Męża"));
  m.husbandBirthDate = marriageCsvOptDate(row, QStringLiteral("Data Urodzenia Męża"));
  m.husbandBirthPlace = marriageCsvOptCell(row, QStringLiteral("Miejsce Urodzenia Męża"));
  m.wifeFirstName = marriageCsvCell(row, QStringLiteral("Imię Żony"));
  m.wifeLastName = marriageCsvCell(row, QStringLiteral("Nazwisko Żony"));
  m.wifeReligion = marriageCsvOptCell(row, QStringLiteral("Wyznanie Żony"));
  m.wifeBirthDate = marriageCsvOptDate(row, QStringLiteral("Data Urodzenia Żony"));
  m.wifeBirthPlace = marriageCsvOptCell(row, QStringLiteral("Miejsce Urodzenia Żony"));
  m.marriageDate = CsvParserUtils::requireDate(row, QStringLiteral("Data Ślubu"));
  m.marriagePlace = marriageCsvOptCell(row, QStringLiteral("Miejsce Ślubu"));
  m.certificateNumber = marriageCsvCell(row, QStringLiteral("Numer Aktu"));
  m.priestPerforming = marriageCsvOptCell(row, QStringLiteral("Kapłan Odprawiający"));
  m.husbandWitnessName = marriageCsvOptCell(row, QStringLiteral("Świadek Męża"));
  m.wifeWitnessName = marriageCsvOptCell(row, QStringLiteral("Świadek Żony"));
  m.notes = marriageCsvOptCell(row, QStringLiteral("Notatki"));
  // Read as written; the store marks every imported record as a local change all the same.
  m.isSynced = marriageCsvFlag(row, QStringLiteral("Zesynchronizowane"));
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
  const QString text = buildCsvString(marriages);
  const QString name = FileNameUtils::csvSuggestedName(QStringLiteral("malzenstwa"), parishName.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(text, name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
}

QCoro::Task<std::vector<Marriage>> MarriageCsvDataSource::importMarriagesFromCsv(QString parishId, QString csv) {
  QSet<QString> optional;
  for (const auto &h : headers())
    if (!requiredHeaders().contains(h)) optional.insert(h);
  const QString mapped = CsvDynamicMapper::mapIfNeeded(csv, headers(), optional);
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
