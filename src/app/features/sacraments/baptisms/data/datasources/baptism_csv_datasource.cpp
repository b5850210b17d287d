#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"

#include <QSet>
#include <QUuid>

#include "core/registers/register_csv_fields.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

QString baptismCsvOpt(const std::optional<QString> &v) { return v.value_or(QString()); }

const std::vector<RegisterCsvColumn<Baptism>> &baptismCsvColumns() {
  static const std::vector<RegisterCsvColumn<Baptism>> columns = {
      {QStringLiteral("ID"), [](const Baptism &b) { return b.id(); }},
      {QStringLiteral("ID Parafii"), [](const Baptism &b) { return b.parishId(); }},
      {QStringLiteral("Numer Chrztu"), [](const Baptism &b) { return b.baptismNumber(); }},
      {QStringLiteral("Imię Ochrzczonego"), [](const Baptism &b) { return b.baptizedFirstName(); }},
      {QStringLiteral("Nazwisko Ochrzczonego"), [](const Baptism &b) { return b.baptizedLastName(); }},
      {QStringLiteral("Data Chrztu"), [](const Baptism &b) { return toIso8601Text(b.baptismDate()); }},
      {QStringLiteral("Miejsce Urodzenia"), [](const Baptism &b) { return b.birthPlace(); }},
      {QStringLiteral("Numer Metryki Urodzenia"), [](const Baptism &b) { return b.birthCertificateNumber(); }},
      {QStringLiteral("Imię Kapłana"), [](const Baptism &b) { return b.priest().firstName(); }},
      {QStringLiteral("Nazwisko Kapłana"), [](const Baptism &b) { return b.priest().lastName(); }},
      {QStringLiteral("Tytuł Kapłana"), [](const Baptism &b) { return baptismCsvOpt(b.priest().title()); }},
      {QStringLiteral("Imię Ojca"), [](const Baptism &b) { return b.father().firstName(); }},
      {QStringLiteral("Nazwisko Ojca"), [](const Baptism &b) { return b.father().lastName(); }},
      {QStringLiteral("Imię Matki"), [](const Baptism &b) { return b.mother().firstName(); }},
      {QStringLiteral("Nazwisko Matki"), [](const Baptism &b) { return b.mother().lastName(); }},
      {QStringLiteral("Nazwisko Panieńskie Matki"), [](const Baptism &b) { return baptismCsvOpt(b.mother().maidenName()); }},
      {QStringLiteral("Typ Związku Rodziców"), [](const Baptism &b) { return parentsConnectionTypeName(b.parentsConnection()); }},
      {QStringLiteral("Imię Chrzestnego"), [](const Baptism &b) { return b.godfather().firstName(); }},
      {QStringLiteral("Nazwisko Chrzestnego"), [](const Baptism &b) { return b.godfather().lastName(); }},
      {QStringLiteral("Imię Chrzestnej"), [](const Baptism &b) { return b.godmother().firstName(); }},
      {QStringLiteral("Nazwisko Chrzestnej"), [](const Baptism &b) { return b.godmother().lastName(); }},
      {QStringLiteral("Wpisy"), [](const Baptism &b) { return baptismCsvOpt(b.priestEntries()); }},
      {QStringLiteral("Notatki"), [](const Baptism &b) { return baptismCsvOpt(b.notes()); }},
      {QStringLiteral("Zesynchronizowane"), [](const Baptism &b) { return b.isSynced() ? QStringLiteral("1") : QStringLiteral("0"); }},
  };
  return columns;
}

QString baptismCsvCell(const CsvRow &row, const QString &header) {
  return CsvParserUtils::extractString(row, header).value_or(QString());
}

std::optional<QString> baptismCsvOptCell(const CsvRow &row, const QString &header) {
  return CsvParserUtils::extractString(row, header);
}

ParentsConnectionType baptismCsvUnion(const QString &cell) {
  for (auto v : parentsConnectionTypeValues)
    if (parentsConnectionTypeName(v) == cell.trimmed()) return v;
  return ParentsConnectionType::married;
}

Baptism baptismCsvFromRow(const CsvRow &row, const QString &parishId, const QDateTime &now) {
  const QString religion = QStringLiteral("Rzymskokatolicka");
  BaptismFields f;
  f.id = baptismCsvCell(row, QStringLiteral("ID"));
  if (f.id.isEmpty()) f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString parish = baptismCsvCell(row, QStringLiteral("ID Parafii"));
  f.parishId = parish.isEmpty() ? parishId : parish;
  f.baptismNumber = baptismCsvCell(row, QStringLiteral("Numer Chrztu"));
  f.baptizedFirstName = baptismCsvCell(row, QStringLiteral("Imię Ochrzczonego"));
  f.baptizedLastName = baptismCsvCell(row, QStringLiteral("Nazwisko Ochrzczonego"));
  f.baptismDate = CsvParserUtils::requireDate(row, QStringLiteral("Data Chrztu"));
  f.birthPlace = baptismCsvCell(row, QStringLiteral("Miejsce Urodzenia"));
  f.birthCertificateNumber = baptismCsvCell(row, QStringLiteral("Numer Metryki Urodzenia"));
  f.priest = baptisms::Priest(baptismCsvOptCell(row, QStringLiteral("Tytuł Kapłana")),
                              baptismCsvCell(row, QStringLiteral("Imię Kapłana")),
                              baptismCsvCell(row, QStringLiteral("Nazwisko Kapłana")));
  f.father = Parent(baptismCsvCell(row, QStringLiteral("Imię Ojca")), baptismCsvCell(row, QStringLiteral("Nazwisko Ojca")),
                    std::nullopt, std::nullopt, religion, QString());
  f.mother = Parent(baptismCsvCell(row, QStringLiteral("Imię Matki")), baptismCsvCell(row, QStringLiteral("Nazwisko Matki")),
                    baptismCsvOptCell(row, QStringLiteral("Nazwisko Panieńskie Matki")), std::nullopt, religion, QString());
  f.parentsConnection = baptismCsvUnion(baptismCsvCell(row, QStringLiteral("Typ Związku Rodziców")));
  f.godfather = Godparent(baptismCsvCell(row, QStringLiteral("Imię Chrzestnego")),
                          baptismCsvCell(row, QStringLiteral("Nazwisko Chrzestnego")), std::nullopt, religion, QString());
  f.godmother = Godparent(baptismCsvCell(row, QStringLiteral("Imię Chrzestnej")),
                          baptismCsvCell(row, QStringLiteral("Nazwisko Chrzestnej")), std::nullopt, religion, QString());
  f.priestEntries = baptismCsvOptCell(row, QStringLiteral("Wpisy"));
  f.notes = baptismCsvOptCell(row, QStringLiteral("Notatki"));
  // The file's "synchronised" column is not trusted: every imported record is a local change.
  f.isSynced = false;
  f.createdAt = now;
  f.updatedAt = now;
  return Baptism(std::move(f));
}

}  // namespace

const QStringList &BaptismCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(baptismCsvColumns());
  return h;
}

const QStringList &BaptismCsvDataSource::requiredHeaders() {
  static const QStringList h = {QStringLiteral("Numer Chrztu"), QStringLiteral("Imię Ochrzczonego"),
                                QStringLiteral("Nazwisko Ochrzczonego"), QStringLiteral("Data Chrztu")};
  return h;
}

QString BaptismCsvDataSource::buildCsvString(const std::vector<Baptism> &records) {
  return RegisterCsvCodec::buildCsvString(baptismCsvColumns(), records);
}

QString BaptismCsvDataSource::generateEmptyTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("2024/001"), QStringLiteral("Jan"), QStringLiteral("Kowalski"),
       QStringLiteral("2024-01-15T10:00:00.000Z"), QStringLiteral("Warszawa"), QStringLiteral("ABC-123/2024"),
       QStringLiteral("Adam"), QStringLiteral("Nowak"), QStringLiteral("ks."), QStringLiteral("Piotr"),
       QStringLiteral("Kowalski"), QStringLiteral("Maria"), QStringLiteral("Kowalska"), QStringLiteral("Nowak"),
       QStringLiteral("catholicMarriage"), QStringLiteral("Marek"), QStringLiteral("Zieliński"), QStringLiteral("Ewa"),
       QStringLiteral("Szymańska"), QStringLiteral("Wpisano do księgi chrztów"),
       QStringLiteral("Dziecko ochrzczone zgodnie z obrządkiem rzymskokatolickim"), QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("2024/002"), QStringLiteral("Zuzanna"), QStringLiteral("Wiśniewska"),
       QStringLiteral("2024-02-10T12:00:00.000Z"), QStringLiteral("Kraków"), QStringLiteral("KR-456/2024"),
       QStringLiteral("Paweł"), QStringLiteral("Krawczyk"), QStringLiteral("ks."), QStringLiteral("Tomasz"),
       QStringLiteral("Wiśniewski"), QStringLiteral("Katarzyna"), QStringLiteral("Wiśniewska"), QStringLiteral("Zielińska"),
       QStringLiteral("catholicMarriage"), QStringLiteral("Michał"), QStringLiteral("Lewandowski"),
       QStringLiteral("Agnieszka"), QStringLiteral("Wójcik"), QStringLiteral("Wpisano do księgi chrztów"),
       QStringLiteral("Chrzest w obecności rodziców i chrzestnych"), QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<QString> BaptismCsvDataSource::exportBaptismsToCsv(std::vector<Baptism> records,
                                                               std::optional<QString> parishName) {
  return registers::saveCsvFile(buildCsvString(records), QStringLiteral("chrzty"), std::move(parishName));
}

namespace {

const RegisterCsvCodec::Texts &baptismCsvTexts() {
  static const RegisterCsvCodec::Texts texts{QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"),
                                             QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: "),
                                             QStringLiteral("Błąd parsowania wiersza chrztu ")};
  return texts;
}

// One time for the whole file: every record read from it is created at once.
// Kept in UTC: a local time asks the time-zone database at every use.
std::function<Baptism(const CsvRow &)> baptismCsvReader(const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toUTC();
  return [parishId, now](const CsvRow &row) { return baptismCsvFromRow(row, parishId, now); };
}

}  // namespace

QCoro::Task<std::vector<Baptism>> BaptismCsvDataSource::importBaptismsFromCsv(QString parishId, QString text) {
  QSet<QString> optional;
  for (const auto &h : headers())
    if (!requiredHeaders().contains(h)) optional.insert(h);
  // The mapped rows go to the reader as they are, not through a second CSV
  // text, one at a time: no row is kept once its record is made.
  text.remove(QChar(0xFEFF));
  CsvDynamicMapper::RowReader rows(text, headers(), optional);
  co_return RegisterCsvCodec::parseRows<Baptism>(rows, requiredHeaders(), baptismCsvTexts(),
                                                 baptismCsvReader(parishId));
}

std::vector<Baptism> BaptismCsvDataSource::parseCsvString(const QString &text, const QString &parishId) {
  return RegisterCsvCodec::parse<Baptism>(text, requiredHeaders(), baptismCsvTexts(), baptismCsvReader(parishId));
}

std::vector<Baptism> BaptismCsvDataSource::parseRows(const CsvRows &rows, const QString &parishId) {
  return RegisterCsvCodec::parseRows<Baptism>(rows, requiredHeaders(), baptismCsvTexts(), baptismCsvReader(parishId));
}

}  // namespace sarvel
