/*
 * Fits a CSV file whose columns have other names or another order to the column list a parser
 * expects. The header row is compared with the expected headers, first by loose key and then
 * through a table of synonyms, which gives for each expected column its position in the file. Two
 * entry points use these positions to build a rearranged table, as text or as rows; the other two
 * leave the rows as read and look cells up through the positions, one holding the whole file and
 * one reading row by row. In those two an empty position list stands for the file's own layout.
 * The only shared state is the synonym table, built on first use and only read afterwards. A file
 * with no data row or without a required column ends in an exception.
 */
#include "core/utils/csv_dynamic_mapper.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/product_info.h"

namespace sarvel {
namespace {

using Entry = std::pair<const char16_t *, std::vector<const char16_t *>>;

// Keyed by the exact template header; the family register's English keys
// share the synonyms of their Polish twins. A synonym is compared by its loose
// key (headerKey: no case, spaces, underscores or dashes), so "deathplace"
// also stands for "Death Place" and its snake-case spelling.
const QHash<QString, QStringList> &synonyms() {
  // Built once, on the first call, and constant from then on, so the references synonymsOf hands
  // out stay valid while the program runs.
  static const QHash<QString, QStringList> table = [] {
    // The same synonym may stand under several headers ("data" is under both "Data Chrztu" and
    // "Data Ślubu"), because a lookup starts from one expected header and sees that header's names
    // only. The order of the names within an entry has no effect: they are compared as a set.
    const std::vector<Entry> entries = {
        {u"ID", {u"id", u"identyfikator", u"uuid", u"guid"}},
        {u"ID Parafii", {u"id parafii", u"id_parafii", u"parishid", u"parish_id", u"idparafii"}},
        {u"Numer Chrztu",
         {u"nr chrztu", u"nr aktu", u"numer aktu", u"nr", u"numer", u"nr.", u"nr_aktu", u"numer_aktu",
          u"baptismnumber", u"actnumber"}},
        {u"Imię Ochrzczonego",
         {u"imie ochrzczonego", u"imię", u"imie", u"imiona", u"firstname", u"baptizedfirstname", u"dziecko imię",
          u"dziecko"}},
        {u"Nazwisko Ochrzczonego",
         {u"nazwisko ochrzczonego", u"nazwisko", u"lastname", u"baptizedlastname", u"dziecko nazwisko",
          u"last_name"}},
        {u"Data Chrztu",
         {u"data", u"data_chrztu", u"baptismdate", u"date", u"data chrztu", u"chrzest data", u"baptism_date"}},
        {u"Miejsce Urodzenia",
         {u"miejsce urodzenia", u"miejsce ur.", u"miejsce_urodzenia", u"birthplace", u"birth_place",
          u"urodzony w"}},
        {u"Numer Metryki Urodzenia",
         {u"numer metryki urodzenia", u"nr metryki", u"nr aktu urodzenia", u"numer aktu urodzenia",
          u"birthcertificatenumber", u"birth_certificate_number"}},
        {u"Numer Aktu",
         {u"nr aktu", u"numer aktu", u"nr", u"numer", u"numer księgi", u"nr ksiegi", u"certificatenumber",
          u"actnumber", u"funeralactnumber"}},
        {u"Data Ślubu",
         {u"data ślubu", u"data slubu", u"data", u"ślub data", u"marriagedate", u"marriage_date", u"date"}},
        {u"Imię Męża", {u"imie meza", u"imię pana młodego", u"mąż imię", u"husbandfirstname", u"groomfirstname"}},
        {u"Nazwisko Męża",
         {u"nazwisko meza", u"nazwisko pana młodego", u"mąż nazwisko", u"husbandlastname", u"groomlastname"}},
        {u"Imię Żony", {u"imie zony", u"imię panny młodej", u"żona imię", u"wifefirstname", u"bridefirstname"}},
        {u"Nazwisko Żony",
         {u"nazwisko zony", u"nazwisko panny młodej", u"żona nazwisko", u"wifelastname", u"bridelastname"}},
        {u"Imię Zmarłego",
         {u"imie zmarlego", u"imię zmarłej", u"imie zmarlej", u"imię", u"imie", u"deceasedfirstname",
          u"firstname"}},
        {u"Nazwisko Zmarłego",
         {u"nazwisko zmarlego", u"nazwisko zmarłej", u"nazwisko zmarlej", u"nazwisko", u"deceasedlastname",
          u"lastname"}},
        {u"Data Śmierci",
         {u"data śmierci", u"data smierci", u"data zgonu", u"zgon data", u"deathdate", u"death_date",
          u"dateofdeath"}},
        {u"Data Pogrzebu",
         {u"data pogrzebu", u"pogrzeb data", u"data", u"funeraldate", u"date"}},
        {u"Miejsce Śmierci",
         {u"miejsce śmierci", u"miejsce smierci", u"miejsce zgonu", u"deathplace"}},
        {u"Miejsce Pochówku",
         {u"miejsce pochówku", u"miejsce pochowku", u"miejsce pochowania", u"burialplace"}},
        {u"Przyczyna Śmierci",
         {u"przyczyna śmierci", u"przyczyna smierci", u"przyczyna zgonu", u"causeofdeath"}},
        {u"Cmentarz", {u"cmentarz", u"nazwa cmentarza", u"cemetery", u"cemeteryname"}},
        {u"Kwatera", {u"kwatera", u"rzad", u"grob", u"kwatera/rzad/grob", u"plot", u"cemetery_plot"}},
        {u"Różaniec", {u"różaniec", u"rozaniec", u"rosary", u"has_rosary"}},
        {u"Msza w Kościele",
         {u"msza w kościele", u"msza w kosciele", u"msza", u"churchmass", u"church_mass", u"mass_in_church"}},
        {u"Imię", {u"imie", u"imiona", u"firstname", u"first_name", u"name"}},
        {u"Nazwisko", {u"nazwisko", u"lastname", u"last_name", u"surname"}},
        {u"Imię Bierzmowania",
         {u"imie bierzmowania", u"imię z bierzmowania", u"imie z bierzmowania", u"patron", u"confirmationname",
          u"confirmation_name"}},
        {u"Data Urodzenia",
         {u"data urodzenia", u"data ur.", u"data ur", u"urodzony", u"birthdate", u"birth_date", u"dateofbirth"}},
        {u"Data Bierzmowania", {u"data bierzmowania", u"data", u"confirmationdate", u"date"}},
        {u"Miejsce Bierzmowania",
         {u"miejsce bierzmowania", u"miejsce", u"confirmationplace", u"confirmation_place", u"place"}},
        {u"Numer Świadectwa",
         {u"numer swiadectwa", u"nr swiadectwa", u"nr świadectwa", u"nr aktu", u"numer aktu", u"certificatenumber"}},
        {u"Numer Księgi", {u"numer ksiegi", u"nr księgi", u"nr ksiegi", u"księga", u"ksiega", u"tom", u"booknumber",
                            u"book_number"}},
        {u"Numer Strony", {u"numer strony", u"nr strony", u"strona", u"str.", u"pagenumber", u"page_number", u"page"}},
        {u"Numer Wpisu w Księdze",
         {u"numer wpisu w ksiedze", u"nr wpisu", u"numer wpisu", u"pozycja", u"poz.", u"entrynumber",
          u"entry_number"}},
        {u"Biskup Udzielający",
         {u"biskup udzielający", u"biskup udzielajacy", u"biskup", u"udzielone przez", u"szafarz", u"bishop",
          u"bishop_performing", u"givenby", u"given_by"}},
        {u"Świadek", {u"świadek", u"swiadek", u"świadek bierzmowania", u"witness", u"sponsor"}},
        {u"Parafia Świadka",
         {u"parafia świadka", u"parafia swiadka", u"witnessparish", u"witness_parish", u"sponsorparish"}},
        {u"Notatki", {u"notatki", u"uwagi", u"notatka", u"adnotacje", u"notes", u"note", u"comments"}},
        {u"Data I Komunii",
         {u"data i komunii", u"data komunii", u"data pierwszej komunii", u"data", u"communiondate",
          u"communion_date", u"date"}},
        {u"Miejsce I Komunii",
         {u"miejsce i komunii", u"miejsce komunii", u"miejsce", u"communionplace", u"communion_place", u"place"}},
        {u"Szafarz / Celebrans",
         {u"szafarz", u"celebrans", u"szafarz / celebrans", u"szafarz/celebrans", u"kapłan", u"kaplan", u"ksiądz",
          u"ksadz", u"celebrant", u"celebrantname"}},
        {u"Szkoła", {u"szkoła", u"szkola", u"nazwa szkoły", u"nazwa szkoly", u"school", u"schoolname", u"school_name"}},
        {u"Klasa", {u"klasa", u"kl.", u"class", u"classname", u"grade"}},
        {u"Ojciec", {u"ojciec", u"imię ojca", u"imie ojca", u"dane ojca", u"father", u"fathername", u"father_name"}},
        {u"Matka", {u"matka", u"imię matki", u"imie matki", u"dane matki", u"mother", u"mothername", u"mother_name"}},
        {u"Nazwisko Panieńskie Matki",
         {u"nazwisko panieńskie matki", u"nazwisko panienskie matki", u"nazwisko rodowe matki", u"panieńskie matki",
          u"panienskie matki", u"panieńskie", u"mothermaidenname", u"mother_maiden_name"}},
        {u"Parafia Chrztu",
         {u"parafia chrztu", u"chrzest parafia", u"parafia", u"baptismparish", u"baptism_parish"}},
        {u"Numer Aktu Chrztu",
         {u"numer aktu chrztu", u"nr aktu chrztu", u"nr chrztu", u"numer chrztu", u"baptismactnumber",
          u"baptism_act_number", u"baptismnumber"}},
        {u"Nazwa Rodziny",
         {u"nazwa rodziny", u"rodzina", u"nazwisko rodziny", u"nazwisko", u"familyname", u"family_name"}},
        {u"familyName",
         {u"nazwa rodziny", u"rodzina", u"nazwisko rodziny", u"nazwisko", u"family_name", u"familyname"}},
        {u"Ulica", {u"ulica", u"ul.", u"adres", u"adres ulica", u"street", u"addressstreet", u"address_street"}},
        {u"addressStreet",
         {u"ulica", u"ul.", u"adres", u"adres ulica", u"street", u"address_street", u"addressstreet"}},
        {u"Numer Domu",
         {u"numer domu", u"nr domu", u"dom", u"numer budynku", u"nr budynku", u"housenumber",
          u"addresshousenumber"}},
        {u"addressHouseNumber",
         {u"numer domu", u"nr domu", u"dom", u"numer budynku", u"nr budynku", u"housenumber",
          u"address_house_number"}},
        {u"Numer Mieszkania",
         {u"numer lokalu", u"nr lokalu", u"numer mieszkania", u"nr mieszkania", u"lokal", u"mieszkanie",
          u"apartmentnumber"}},
        {u"addressApartmentNumber",
         {u"numer lokalu", u"nr lokalu", u"numer mieszkania", u"nr mieszkania", u"lokal", u"mieszkanie",
          u"apartmentnumber"}},
        {u"Kod Pocztowy",
         {u"kod pocztowy", u"kod", u"kod_pocztowy", u"postalcode", u"postal_code", u"zip", u"addresspostalcode"}},
        {u"addressPostalCode",
         {u"kod pocztowy", u"kod", u"kod_pocztowy", u"postalcode", u"postal_code", u"zip", u"address_postal_code"}},
        {u"Miejscowość",
         {u"miejscowość", u"miejscowosc", u"miasto", u"wieś", u"wies", u"city", u"town", u"addresscity"}},
        {u"addressCity",
         {u"miejscowość", u"miejscowosc", u"miasto", u"wieś", u"wies", u"city", u"town", u"address_city"}},
        {u"Wymaga Uwagi",
         {u"wymaga uwagi", u"uwaga", u"wymaga_uwagi", u"attention", u"attentionrequired", u"attention_required"}},
        {u"attentionRequired",
         {u"wymaga uwagi", u"uwaga", u"wymaga_uwagi", u"attention", u"attention_required", u"attentionrequired"}},
        {u"Notatki Duszpasterskie",
         {u"notatki duszpasterskie", u"uwagi duszpasterskie", u"notatki duszp.", u"pastoralnotes",
          u"attentionnotes", u"attention_notes"}},
        {u"attentionNotes",
         {u"notatki duszpasterskie", u"uwagi duszpasterskie", u"notatki duszp.", u"pastoralnotes",
          u"attention_notes"}},
        {u"Notatki Finansowe",
         {u"notatki finansowe", u"uwagi finansowe", u"finanse", u"financialnotes", u"financial_notes"}},
        {u"financialNotes",
         {u"notatki finansowe", u"uwagi finansowe", u"finanse", u"financial_notes", u"financialnotes"}},
        {u"Data Intencji",
         {u"data intencji", u"data", u"data mszy", u"data odprawienia", u"termin", u"dzień", u"dzien",
          u"intentiondate", u"intention_date", u"mass_date", u"date"}},
        {u"Godzina",
         {u"godzina", u"czas", u"time", u"hour", u"godz", u"godz.", u"godzina mszy", u"pora"}},
        {u"Zamówiona Przez",
         {u"zamówiona przez", u"zamowiona przez", u"ofiarodawca", u"zamawiający", u"zamawiajacy", u"kto zamawia",
          u"donor", u"orderedby", u"ordered_by", u"od kogo", u"zleceniodawca"}},
        {u"Opłacona",
         {u"opłacona", u"oplacona", u"ispaid", u"is_paid", u"zapłacona", u"zaplacona", u"czy opłacona",
          u"czy oplacona", u"opłacono", u"status opłaty"}},
        {u"Wpisana",
         {u"wpisana", u"wpisano", u"wpisana do księgi", u"czy wpisana", u"isrecorded", u"is_recorded",
          u"recorded"}},
        {u"Data", {u"data", u"date", u"offeringdate", u"offering_date", u"intentiondate", u"dzień", u"dzien"}},
        {u"Kwota",
         {u"kwota", u"amount", u"wartość", u"wartosc", u"ofiara", u"ofiara (kwota)", u"stypendium",
          u"stypendium mszalne", u"cena", u"złożona ofiara"}},
        {u"Kategoria", {u"kategoria", u"rodzaj", u"typ", u"category", u"category_name", u"type"}},
        {u"Waluta", {u"waluta", u"currency", u"currency_code", u"pln"}},
        {u"Metoda płatności",
         {u"metoda platnosci", u"sposób płatności", u"sposob platnosci", u"forma płatności", u"płatność",
          u"paymentmethod", u"payment_method"}},
        {u"Opis",
         {u"opis", u"description", u"treść", u"tresc", u"treść intencji", u"tresc intencji", u"intencja",
          u"intencja mszalna", u"intencje", u"tytuł", u"tytul", u"tytul intencji", u"opis intencji"}},
        {u"Ofiarodawca",
         {u"ofiarodawca", u"darczyńca", u"darczynca", u"wpłacający", u"wplacajacy", u"donor", u"donorname",
          u"donor_name"}},
        {u"Numer referencyjny",
         {u"numer referencyjny", u"nr referencyjny", u"referencenumber", u"reference_number", u"ref"}},
    };
    // A header listed twice would keep only its later entry, since insert replaces the value of an
    // existing key. New names for a header therefore belong in its existing entry.
    QHash<QString, QStringList> out;
    for (const auto &[header, names] : entries) {
      QStringList list;
      for (const auto *n : names) list << QString::fromUtf16(n);
      out.insert(QString::fromUtf16(header), list);
    }
    return out;
  }();
  return table;
}

}  // namespace

// Byte order marks are removed before trimming, because trimmed() does not count U+FEFF as white
// space: in a header that starts with the mark and then a space, the space would otherwise stay.
// Both sides of a comparison must go through this method, file headers as well as expected headers
// and synonyms, or equal names would not meet.
QString CsvDynamicMapper::headerKey(const QString &header) {
  QString h = header;
  h.remove(QChar(0xFEFF));
  return CsvParserUtils::normalizeHeader(h.trimmed());
}

// Looks up the exact spelling of the template header, not its loose key, so "id parafii" finds
// nothing while "ID Parafii" does. An unknown header gives a shared empty list, which keeps the
// returned reference valid and leaves the caller with no synonyms to try.
const QStringList &CsvDynamicMapper::synonymsOf(const QString &expectedHeader) {
  static const QStringList none;
  const auto &table = synonyms();
  auto it = table.constFind(expectedHeader);
  return it == table.constEnd() ? none : *it;
}

// Counts the template headers that have an entry, not the synonyms in them.
int CsvDynamicMapper::synonymEntryCount() { return static_cast<int>(synonyms().size()); }

namespace {

// Where each expected column is in the file (-1: nowhere), or none when the
// file's header row already is the template.
[[noreturn]] void csvMapperNoDataRows() {
  // Shared by the whole-file path and the row reader, so both refuse a file without data rows with
  // the same message.
  throw AppError(QStringLiteral("Plik CSV jest pusty lub nie zawiera wierszy z danymi"));
}

// The result has one position per expected header, in the order of expectedHeaders. With "Imię",
// "Nazwisko" expected and a file headed "lastname", "firstname", it is {1, 0}. No value at all
// means that nothing has to be moved.
std::optional<std::vector<qsizetype>> csvMapperSourcesOf(const QStringList &headerRow,
                                                        const QStringList &expectedHeaders,
                                                        const QSet<QString> &optionalHeaders) {
  QStringList fileHeaders;
  QStringList fileKeys;
  // The two lists run in parallel, one entry per file column. The trimmed text serves to skip
  // columns without a name, the key to compare the others.
  for (const auto &h : headerRow) {
    fileHeaders << h.trimmed();
    fileKeys << CsvDynamicMapper::headerKey(h);
  }

  QStringList expectedKeys;
  for (const auto &h : expectedHeaders) expectedKeys << CsvDynamicMapper::headerKey(h);

  // The keys must agree in number and order; the spelling may differ. A file that passes here
  // keeps its own header text, so callers must not expect the template's exact spelling in its
  // first row.
  if (fileHeaders.size() == expectedHeaders.size() && fileKeys == expectedKeys) return std::nullopt;

  // Position in the file of each expected column, -1 when it has none.
  auto firstMatch = [&](const QString &key) -> qsizetype {
    // An expected header that reduces to an empty key must not claim a file column whose name also
    // reduces to nothing.
    if (key.isEmpty()) return -1;
    // When a file repeats a header, the leftmost column wins and the later ones are not read for
    // it.
    for (qsizetype i = 0; i < fileKeys.size(); ++i)
      if (!fileHeaders[i].isEmpty() && fileKeys[i] == key) return i;
    return -1;
  };
  std::vector<qsizetype> source;
  QStringList missing;
  // A match on the header's own name goes before any synonym, wherever it stands. For the expected
  // "Data Chrztu" and a file headed "data", "Data Chrztu", the result is 1, although the synonym
  // "data" is at 0. A matched column is not used up: "Numer Aktu" and "Numer Świadectwa" both
  // accept "nr aktu" and may get the same position.
  for (qsizetype e = 0; e < expectedHeaders.size(); ++e) {
    qsizetype at = firstMatch(expectedKeys[e]);
    if (at < 0) {
      const QStringList &names = CsvDynamicMapper::synonymsOf(expectedHeaders[e]);
      // The first file column, in file order, that matches any synonym.
      QSet<QString> synonymKeys;
      // With a set, the place in the file decides and not the place in the synonym list: for "Imię
      // Ochrzczonego", a file headed "dziecko", "imiona" gives column 0, though "imiona" is listed
      // earlier.
      for (const auto &s : names) synonymKeys.insert(CsvDynamicMapper::headerKey(s));
      for (qsizetype i = 0; i < fileKeys.size() && at < 0; ++i)
        if (!fileHeaders[i].isEmpty() && synonymKeys.contains(fileKeys[i])) at = i;
    }
    // A column that was not found is stored too, as -1, because callers use the index in this list
    // as the index of the expected header.
    source.push_back(at);
    // Optional headers are compared by exact spelling, so the set must hold them just as
    // expectedHeaders writes them.
    if (at < 0 && !optionalHeaders.contains(expectedHeaders[e])) missing << expectedHeaders[e];
  }
  // Thrown after the loop, so that one message names all the missing columns and not just the
  // first.
  if (!missing.isEmpty()) {
    throw AppError(QStringLiteral("Brakujące wymagane kolumny w pliku CSV: ") + missing.join(QStringLiteral(", ")) +
                   QStringLiteral(". Skorzystaj z oficjalnego szablonu Sarvel (") + productWebsite() +
                   QStringLiteral(")."));
  }
  return source;
}

std::optional<std::vector<qsizetype>> csvMapperSources(const CsvRows &rows, const QStringList &expectedHeaders,
                                                      const QSet<QString> &optionalHeaders) {
  // Needs the header row and at least one data row. Checked before the header is looked at, so a
  // file with only a header is reported as having no data even when columns are missing too; it
  // also guarantees that rows.first() exists.
  if (rows.size() < 2) csvMapperNoDataRows();
  return csvMapperSourcesOf(rows.first(), expectedHeaders, optionalHeaders);
}

// The cell at a parser's column of a file row laid out by `source` (empty: as it is).
QString csvMapperCell(const QStringList &cells, const std::vector<qsizetype> &source, qsizetype column) {
  // value() gives an empty string past the end, so a row shorter than the header reads as if it
  // had empty cells there.
  if (source.empty()) return cells.value(column);
  // Columns count from 0. One past the list is treated like one the file does not have, and both
  // read as empty.
  const qsizetype at = column < qsizetype(source.size()) ? source[std::size_t(column)] : -1;
  return at >= 0 && at < cells.size() ? cells[at] : QString();
}

// Whether the cell holds nothing but white space, with no trimmed copy made.
bool csvMapperBlankCell(const QString &cell) {
  // An empty cell counts as blank, since the loop then has nothing to object to.
  for (const QChar c : cell)
    if (!c.isSpace()) return false;
  return true;
}

// In a rearranged layout only the cells that reach an expected column are looked at, so text in an
// unknown column does not keep a row from being blank. With source {1, -1} and the row "x", " "
// the answer is true: cell 1 is a space, -1 is skipped and "x" is never read. In the file's own
// layout each cell counts.
bool csvMapperBlank(const QStringList &cells, const std::vector<qsizetype> &source) {
  if (source.empty()) {
    for (const auto &c : cells)
      if (!csvMapperBlankCell(c)) return false;
    return true;
  }
  for (const qsizetype at : source)
    if (at >= 0 && at < cells.size() && !csvMapperBlankCell(cells[at])) return false;
  return true;
}

// Row 0 is replaced by the expected headers and the other rows keep their index, so row numbers
// still agree with those of the parsed file. File columns that no expected header claimed are
// dropped.
CsvRows csvMapperTranslated(const CsvRows &rows, const QStringList &expectedHeaders,
                            const std::vector<qsizetype> &source) {
  CsvRows out;
  out.reserve(rows.size());
  out.append(expectedHeaders);
  for (qsizetype r = 1; r < rows.size(); ++r) {
    QStringList row;
    row.reserve(expectedHeaders.size());
    // Each row comes out as wide as the source list, whatever its width in the file: with source
    // {1, 0, -1} the row "a", "b" becomes "b", "a", "", and the row "a" becomes "", "a", "".
    for (const qsizetype at : source) row << (at >= 0 && at < rows[r].size() ? rows[r][at] : QString());
    out.append(std::move(row));
  }
  return out;
}

// Drops one leading byte order mark. This comes before the codec sees the text, so that neither
// the separator detection nor the first cell meets the mark.
QString csvMapperWithoutMark(const QString &csvText) {
  return csvText.startsWith(QChar(0xFEFF)) ? csvText.mid(1) : csvText;
}

}  // namespace

// The separator of the result depends on the path taken. A file that already fits comes back as it
// was apart from the mark, with its own separator and any "sep=X" line; a rearranged one is
// written anew with commas. Whoever reads the result has to detect the separator and not assume
// one.
QString CsvDynamicMapper::mapIfNeeded(const QString &csvText, const QStringList &expectedHeaders,
                                      const QSet<QString> &optionalHeaders) {
  const QString input = csvMapperWithoutMark(csvText);
  const CsvRows rows = CsvCodec::parse(input);
  const auto source = csvMapperSources(rows, expectedHeaders, optionalHeaders);
  if (!source) return input;
  return CsvCodec::encode(csvMapperTranslated(rows, expectedHeaders, *source), QLatin1Char(','));
}

// Saves building a second table: the parsed rows stay as they are and only the positions are
// stored beside them. Row 0 of out.file is still the file's header row, so the data starts at 1,
// and out.headers names the columns as the parser counts them.
CsvDynamicMapper::MappedRows CsvDynamicMapper::mapRowsInPlace(const QString &csvText,
                                                               const QStringList &expectedHeaders,
                                                               const QSet<QString> &optionalHeaders) {
  MappedRows out;
  out.file = CsvCodec::parse(csvMapperWithoutMark(csvText));
  auto source = csvMapperSources(out.file, expectedHeaders, optionalHeaders);
  if (source) {
    out.headers = expectedHeaders;
    out.source = std::move(*source);
  } else {
    // The source list stays empty here, which the cell and blank lookups take as "read the columns
    // as they stand". The first row exists, since csvMapperSources throws on fewer than two rows.
    out.headers = out.file.first();
  }
  return out;
}

// The row is an index into file, where 0 is the header row; it must be within the list.
bool CsvDynamicMapper::MappedRows::blank(qsizetype row) const { return csvMapperBlank(file[row], source); }

namespace {
// The separator is detected on the text without the mark, the same text the reader gets. The
// Reader is returned as a temporary and so is constructed directly in reader_, with no copy or
// move of the raw pointer it keeps beside its text.
CsvCodec::Reader csvMapperReader(const QString &csvText) {
  const QString text = csvMapperWithoutMark(csvText);
  return CsvCodec::Reader(text, CsvCodec::detectSeparator(text));
}

// In CR LF text only the line feeds are counted, so a pair counts once: "a\r\nb\r\n" gives 2.
// Carriage returns are counted only when the text has no line feed at all: "a\rb" gives 1.
qsizetype csvMapperLineEnds(const QString &text) {
  const qsizetype feeds = text.count(QLatin1Char('\n'));
  return feeds > 0 ? feeds : text.count(QLatin1Char('\r'));
}
}  // namespace

CsvDynamicMapper::RowReader::RowReader(const QString &csvText, const QStringList &expectedHeaders,
                                       const QSet<QString> &optionalHeaders)
    : reader_(csvMapperReader(csvText)) {
  QStringList headerRow;
  // Reads the header and also the first data row, so that a file without data fails here and not
  // at the first next(). The order matters: the first row read is taken as the header, and the
  // second is kept in first_ until next() hands it out.
  if (!reader_.next(headerRow) || !reader_.next(first_)) {
    // If an open quote swallowed the data, the message says so instead of calling the file empty.
    // A quote left open further down does not stop the constructor once two rows have been read.
    if (const auto &unclosed = reader_.unclosedQuote()) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
    csvMapperNoDataRows();
  }
  auto source = csvMapperSourcesOf(headerRow, expectedHeaders, optionalHeaders);
  if (source) {
    headers_ = expectedHeaders;
    source_ = std::move(*source);
  } else {
    headers_ = std::move(headerRow);
  }
  // Collects only the expected columns the file really has, each with its position in the file, so
  // a loop over filled_ need not test for -1.
  for (qsizetype h = 0; h < headers_.size(); ++h) {
    const qsizetype at = source_.empty() ? h : source_[std::size_t(h)];
    if (at >= 0) filled_.push_back({h, at, true});
  }
  // Leaves the last flag set only on the final entry that reads a given file column. For source
  // {2, 0, 2} the flags become false, true, true: column 2 is read again by the third entry. In
  // the file's own layout all positions differ and all flags stay true.
  for (std::size_t k = 0; k < filled_.size(); ++k)
    for (std::size_t later = k + 1; later < filled_.size(); ++later)
      if (filled_[later].at == filled_[k].at) filled_[k].last = false;
  // One is added for a last line without a line end. The header's line and line breaks inside
  // quoted cells are counted as well, so the number can be higher than that of the data rows:
  // "h\na\nb" gives 3 for two of them.
  rowsAtMost_ = csvMapperLineEnds(csvText) + 1;
}

// Hands out the row the constructor read ahead, then continues with the reader; without this step
// the first data row would be lost. The header row is never returned. Cells come in the file's
// order, so read them through cell() and not by the parser's column number.
bool CsvDynamicMapper::RowReader::next(QStringList &cells) {
  if (!firstTaken_) {
    firstTaken_ = true;
    cells = std::move(first_);
    first_ = QStringList();
    return true;
  }
  return reader_.next(cells);
}

// The column is an index into headers_. A column the file lacks, or one beyond the end of a short
// row, gives an empty string.
QString CsvDynamicMapper::RowReader::cell(const QStringList &cells, qsizetype column) const {
  return csvMapperCell(cells, source_, column);
}

bool CsvDynamicMapper::RowReader::blank(const QStringList &cells) const { return csvMapperBlank(cells, source_); }

// The same mapping as mapIfNeeded without going back through text. Rows of a file that already
// fits are returned as parsed, with the file's own header spelling and possibly uneven widths;
// rearranged rows all have the width of expectedHeaders. In both cases row 0 is the header.
CsvRows CsvDynamicMapper::mapRows(const QString &csvText, const QStringList &expectedHeaders,
                                  const QSet<QString> &optionalHeaders) {
  CsvRows rows = CsvCodec::parse(csvMapperWithoutMark(csvText));
  const auto source = csvMapperSources(rows, expectedHeaders, optionalHeaders);
  if (!source) return rows;
  return csvMapperTranslated(rows, expectedHeaders, *source);
}

}  // namespace sarvel
