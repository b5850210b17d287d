/*
 * Turns households into CSV text and back, without storing anything: an import hands its families
 * to the caller. Export and template take their headings from one column table. Import goes
 * through text twice: parseText repairs and renames the headings, writes the file out again for
 * the mapper that translates them to the names in keys(), and parses the result, after which
 * parseRows builds the families. A file that cannot be used at all throws FormatException, while a
 * single bad row is skipped and reported through the optional rowErrors list.
 */
#include "features/families/data/datasources/family_csv_datasource.h"

#include <QSet>
#include <QUuid>
#include <QCoreApplication>

#include "core/error/exceptions.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/file_name_utils.h"
#include "core/utils/universal_file_reader.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using registers::RegisterCsvCodec;
using registers::RegisterCsvColumn;

// Absent and empty values look the same in the file: both become an empty cell.
QString familyCsvOpt(const std::optional<QString> &v) { return v.value_or(QString()); }

// The order here sets the order of headings and cells. The thirteen entries run parallel to keys()
// and to the sample rows of the template, so a new column has to be added at the same place in all
// three.
const std::vector<RegisterCsvColumn<Family>> &familyCsvColumns() {
  static const std::vector<RegisterCsvColumn<Family>> columns = {
      {QStringLiteral("ID"), [](const Family &f) { return f.id; }},
      {QStringLiteral("ID Parafii"), [](const Family &f) { return f.parishId; }},
      {QStringLiteral("Nazwa Rodziny"), [](const Family &f) { return familyCsvOpt(f.familyName); }},
      {QStringLiteral("Ulica"), [](const Family &f) { return familyCsvOpt(f.addressStreet); }},
      {QStringLiteral("Numer Domu"), [](const Family &f) { return familyCsvOpt(f.addressHouseNumber); }},
      {QStringLiteral("Numer Mieszkania"), [](const Family &f) { return familyCsvOpt(f.addressApartmentNumber); }},
      {QStringLiteral("Kod Pocztowy"), [](const Family &f) { return familyCsvOpt(f.addressPostalCode); }},
      {QStringLiteral("Miejscowość"), [](const Family &f) { return familyCsvOpt(f.addressCity); }},
      {QStringLiteral("Notatki"), [](const Family &f) { return familyCsvOpt(f.notes); }},
      {QStringLiteral("Wymaga Uwagi"),
       [](const Family &f) { return f.attentionRequired ? QStringLiteral("Tak") : QStringLiteral("Nie"); }},
      {QStringLiteral("Notatki Duszpasterskie"), [](const Family &f) { return familyCsvOpt(f.attentionNotes); }},
      {QStringLiteral("Notatki Finansowe"), [](const Family &f) { return familyCsvOpt(f.financialNotes); }},
      {QStringLiteral("Zesynchronizowane"),
       [](const Family &f) { return f.isSynced ? QStringLiteral("1") : QStringLiteral("0"); }},
  };
  return columns;
}

// Accepts both spellings the export writes, "Tak" and "1", in either case. Anything else,
// including "Nie", "0" and a missing cell, is false.
bool familyCsvFlag(const std::optional<QString> &v) {
  if (!v) return false;
  const QString t = v->toLower();
  return t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("tak") ||
         t == QLatin1String("yes");
}

}  // namespace

const QStringList &FamilyCsvDataSource::headers() {
  static const QStringList h = RegisterCsvCodec::headers(familyCsvColumns());
  return h;
}

// The internal names that parseRows reads by; a name changed here must be changed in its read
// calls too.
const QStringList &FamilyCsvDataSource::keys() {
  static const QStringList k = {
      QStringLiteral("id"),          QStringLiteral("parishId"),          QStringLiteral("familyName"),
      QStringLiteral("addressStreet"), QStringLiteral("addressHouseNumber"), QStringLiteral("addressApartmentNumber"),
      QStringLiteral("addressPostalCode"), QStringLiteral("addressCity"),  QStringLiteral("notes"),
      QStringLiteral("attentionRequired"), QStringLiteral("attentionNotes"), QStringLiteral("financialNotes"),
      QStringLiteral("isSynced")};
  return k;
}

QString FamilyCsvDataSource::buildCsvString(const std::vector<Family> &families) {
  return RegisterCsvCodec::buildCsvString(familyCsvColumns(), families);
}

// Takes the families by value, so the coroutine has its own copy while the save is pending. The
// result is the saved path, or an empty string when the saver gives none.
QCoro::Task<QString> FamilyCsvDataSource::exportFamiliesToCsv(std::vector<Family> families,
                                                              std::optional<QString> parishName) {
  const QString text = buildCsvString(families);
  const QString name = FileNameUtils::csvSuggestedName(QStringLiteral("rodziny"), parishName.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(text, name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
}

// The rows are matched to headings by position alone, so each needs all thirteen cells, with
// QString() holding the place of an empty one. The id is left empty because the import then
// creates a fresh one.
QString FamilyCsvDataSource::generatePolishTemplate() {
  const QList<QStringList> rows = {
      {QString(), QString(), QStringLiteral("Rodzina Kowalskich"), QStringLiteral("ul. Kościelna"), QStringLiteral("15"),
       QStringLiteral("2"), QStringLiteral("00-001"), QStringLiteral("Warszawa"),
       QStringLiteral("Karta uaktualniona podczas wizyty duszpasterskiej"), QStringLiteral("0"),
       QStringLiteral("Rodzina zaangażowana w Żywy Różaniec"), QStringLiteral("Regularne ofiary na utrzymanie parafii"),
       QStringLiteral("1")},
      {QString(), QString(), QStringLiteral("Rodzina Nowaków"), QStringLiteral("ul. Polna"), QStringLiteral("4"),
       QString(), QStringLiteral("00-001"), QStringLiteral("Warszawa"), QStringLiteral("Wizyta duszpasterska w styczniu"),
       QStringLiteral("0"), QStringLiteral("Dzieci przygotowują się do I Komunii"), QStringLiteral("Ofiary okazjonalne"),
       QStringLiteral("1")},
  };
  return RegisterCsvCodec::templateText(headers(), rows);
}

QCoro::Task<std::vector<Family>> FamilyCsvDataSource::importFamiliesFromCsv(QString parishId,
                                                                           std::shared_ptr<QStringList> rowErrors) {
  auto picking = UniversalFileReader::pickAndReadCsv();
  const std::optional<QString> text = co_await picking;
  // No file, or one with only white space, gives an empty list without an error. The shared
  // pointer keeps the error list alive during the wait; it may be null, and then no row errors are
  // collected.
  if (!text || text->trimmed().isEmpty()) co_return std::vector<Family>{};
  co_return parseText(*text, parishId, rowErrors.get());
}

std::vector<Family> FamilyCsvDataSource::parseText(const QString &input, const QString &parishId, QStringList *rowErrors) {
  // The file is written out again below: the rows a quote left open took are cut off first.
  QString text = input;
  // Works on the copy in text and remembers what was cut. If fewer than a heading and one row
  // remain, the whole file is refused; otherwise the good rows are imported and the cut ones are
  // reported at the end.
  const auto unclosed = CsvCodec::cutUnclosedQuote(text);
  if (unclosed && CsvCodec::parse(text).size() < 2) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
  // The shared synonyms know no "notes": a column headed "Notatki" or
  // "Uwagi" is that key before the mapping.
  QList<QStringList> file = CsvCodec::parse(text);
  if (!file.isEmpty()) {
    const QString notes = CsvParserUtils::normalizeHeader(QStringLiteral("Notatki"));
    const QString remarks = CsvParserUtils::normalizeHeader(QStringLiteral("Uwagi"));
    // Compares the whole normalised heading, not a part of it, so case or outer spaces do not
    // matter but "Notatki Finansowe" is left for the mapper. The change is made in place in the
    // parsed file.
    for (auto &h : file.first()) {
      const QString key = CsvParserUtils::normalizeHeader(h.trimmed());
      if (key == notes || key == remarks) h = QStringLiteral("notes");
    }
  }
  // The mapper takes text, not rows, so the renamed table is encoded again, now with commas.
  const QString renamed = CsvCodec::encode(file, QLatin1Char(','));
  // Every key is optional to the mapper, so a file lacking some columns still gets through; the
  // one required value, the family name, is checked row by row later. Both iterators must come
  // from the same list, which holds because keys() returns a reference to one static object.
  const QSet<QString> optional(keys().begin(), keys().end());
  QString mapped = CsvDynamicMapper::mapIfNeeded(renamed, keys(), optional);
  if (mapped.isEmpty()) return {};
  // The pair has to be replaced first: with the single \r handled before it, "a\r\nb" would become
  // "a\n\nb" and gain an empty line.
  mapped.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QString firstLine = mapped.section(QLatin1Char('\n'), 0, 0);
  // Only the heading line decides, so a semicolon inside somebody's notes further down does not
  // change how the file is split.
  const QChar separator = firstLine.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
  std::vector<Family> out = parseRows(CsvCodec::parse(mapped, separator), parishId, rowErrors);
  // Added after parseRows, so these messages follow those about rows that were read but refused.
  if (unclosed && rowErrors) *rowErrors << CsvCodec::unclosedQuoteRowErrors(*unclosed);
  return out;
}

std::vector<Family> FamilyCsvDataSource::parseRows(const QList<QStringList> &rows, const QString &parishId,
                                                   QStringList *rowErrors) {
  // The first row is the heading, so at least two rows are needed for any data.
  if (rows.size() < 2) throw FormatException(QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"));
  QStringList header;
  for (const auto &h : rows.first()) header << h.trimmed();
  const QDateTime now = platform::system::nowUtc().toUTC();
  std::vector<Family> out;
  for (qsizetype r = 1; r < rows.size(); ++r) {
    const QStringList &cells = rows[r];
    bool blank = true;
    for (const auto &c : cells)
      if (!c.trimmed().isEmpty()) blank = false;
    // An empty line is no mistake and is passed over without a message.
    if (blank) continue;
    CsvRow row;
    // The heading sets the width: a row with 3 cells under 13 headings gets empty text for the
    // other 10, since value() returns a default beyond the end, and cells past the last heading
    // are ignored.
    for (qsizetype i = 0; i < header.size(); ++i) row.append({header[i], cells.value(i)});
    const auto read = [&row](const char *key) { return CsvParserUtils::extractString(row, QString::fromLatin1(key)); };
    Family f;
    f.id = read("id").value_or(QString());
    // An id in the file is kept, so importing an exported file gives back the same ids; only a
    // missing or empty one is generated.
    if (f.id.isEmpty()) f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A parish id read from the file comes before the one passed in, which is just the fallback.
    f.parishId = read("parishId").value_or(parishId);
    f.familyName = read("familyName").value_or(QString());
    // The household form takes no household without its name: neither does the import.
    if (f.familyName->trimmed().isEmpty()) {
      // Row numbers count from 1 with the heading included, so the first data row, r = 1, is
      // reported as row 2. Blank rows skipped above still count.
      if (rowErrors)
        *rowErrors << QCoreApplication::translate("FamilyCsvDatasource", "Wiersz %1: Nazwisko rodziny jest wymagane.")
                          .arg(r + 1);
      continue;
    }
    f.addressStreet = read("addressStreet");
    f.addressHouseNumber = read("addressHouseNumber");
    f.addressApartmentNumber = read("addressApartmentNumber");
    f.addressPostalCode = read("addressPostalCode");
    f.addressCity = read("addressCity");
    f.notes = read("notes");
    f.attentionNotes = read("attentionNotes");
    f.financialNotes = read("financialNotes");
    f.attentionRequired = familyCsvFlag(read("attentionRequired"));
    f.isSynced = familyCsvFlag(read("isSynced"));
    // The file has no columns for times, so all families of one import share the moment it ran as
    // both creation and change time.
    f.createdAt = f.updatedAt = now;
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace sarvel
