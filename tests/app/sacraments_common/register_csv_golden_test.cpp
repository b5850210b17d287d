// Every register's CSV file as it is written today: the template and the
// export of the template's records, byte for byte. A change of the kit that
// moves a column, a header, a sample or a cell's form fails here.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/utils/csv_codec.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"

using namespace sarvel;

namespace {

// The template with ids of its own in its rows, so that the records read from it are the same every run.
template <typename Source>
QString templateWithIds() {
  // Row 0 is the header and is read unchecked below, so the template must give at least that row.
  // Parsing through the codec, rather than splitting on commas, keeps a quoted cell such as
  // "Kwatera 45N, rząd 1, grób 12" in one piece, so the columns after it do not shift.
  CsvRows rows = CsvCodec::parse(Source::generateEmptyTemplate());
  // The column is found by its header and not by a fixed position. The search compares whole
  // cells, so "ID" does not stop at "ID Parafii". A header that is absent gives -1, and the guards
  // in the loop then leave that cell out.
  const qsizetype id = rows[0].indexOf(QStringLiteral("ID"));
  const qsizetype parish = rows[0].indexOf(QStringLiteral("ID Parafii"));
  // Starts at 1 so that the header row stays as it is; a template with a header alone passes
  // through unchanged.
  for (qsizetype i = 1; i < rows.size(); ++i) {
    // The row's index, in base 10 and padded with zeros to twelve digits, ends the id: row 1 gives
    // 00000000-0000-4000-8000-000000000001 and row 2 ends in 000000000002. The stored exports
    // carry these same ids, so a change of the pattern or of the width has to be made in both
    // places.
    if (id >= 0) rows[i][id] = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
    // The same parish that csvFilesNow() hands to the parsers, so the cell and the argument agree
    // whichever of the two a parser takes.
    if (parish >= 0) rows[i][parish] = QStringLiteral("p1");
  }
  // Encoding puts back the quotes that parsing took off, so cells with commas inside still read as
  // one cell when the register's own parser takes this text.
  return CsvCodec::encode(rows, QLatin1Char(','));
}

// One register's two files as the current code builds them, ready to be set against the stored
// pair of the same name.
struct CsvGolden {
  // The key under which csvFilesBefore() holds the expected pair, so both have to spell it alike:
  // "first_communions" with the underscore, for one.
  const char *name;
  // The template exactly as generated, with its id and parish cells still empty; the sample rows
  // begin with two commas. The copy with ids filled in never lands here.
  QString templateText;
  // The template with ids after a full trip through the register's parser and its writer. A
  // difference here can come from either of them, while one in the template text comes from the
  // generator.
  QString exported;
};

// Runs each register through the same steps: generate the template, fill in the ids, parse the
// rows into records and write those records out. The calls are spelled out per register because
// the writer is buildCsvString for three of them and buildCsv for first communions and
// confirmations. A register added here also needs its pair in csvFilesBefore(), or the lookup in
// the test throws.
std::vector<CsvGolden> csvFilesNow() {
  const QString p = QStringLiteral("p1");
  // Each entry generates its template twice: once untouched for the comparison, and once inside
  // templateWithIds() as the source of the export.
  return {
      {"baptisms", BaptismCsvDataSource::generateEmptyTemplate(),
       BaptismCsvDataSource::buildCsvString(
           BaptismCsvDataSource::parseCsvString(templateWithIds<BaptismCsvDataSource>(), p))},
      {"marriages", MarriageCsvDataSource::generateEmptyTemplate(),
       MarriageCsvDataSource::buildCsvString(
           MarriageCsvDataSource::parseCsvString(templateWithIds<MarriageCsvDataSource>(), p))},
      {"funerals", FuneralCsvDataSource::generateEmptyTemplate(),
       FuneralCsvDataSource::buildCsvString(
           FuneralCsvDataSource::parseCsvString(templateWithIds<FuneralCsvDataSource>(), p))},
      {"first_communions", FirstCommunionCsvDataSource::generateEmptyTemplate(),
       FirstCommunionCsvDataSource::buildCsv(
           FirstCommunionCsvDataSource::parseCsvString(templateWithIds<FirstCommunionCsvDataSource>(), p))},
      {"confirmations", ConfirmationCsvDataSource::generateEmptyTemplate(),
       ConfirmationCsvDataSource::buildCsv(
           ConfirmationCsvDataSource::parseCsvString(templateWithIds<ConfirmationCsvDataSource>(), p))},
  };
}

// The files as written before the registers' CSV files were one class of the kit: the
// template's lines, then the export's (CRLF between lines).
QString crlfLines(std::initializer_list<const char16_t *> lines) {
  // The lines are gathered in the order given, the header first, since the comparison is of whole
  // texts and not of rows.
  QStringList out;
  // The literals are UTF-16, so the Polish letters reach the QString without passing through a
  // narrow encoding. Without a length, fromUtf16 reads up to the terminating zero.
  for (const char16_t *line : lines) out << QString::fromUtf16(line);
  // Joining puts the break between lines and none after the last, so a writer that ends its file
  // with a line break does not match.
  return out.join(QStringLiteral("\r\n"));
}

const std::map<std::string, std::pair<QString, QString>> &csvFilesBefore() {
  // Built on the first call and kept until the process ends, so the reference handed out stays
  // valid and no Qt strings are made before the tests start. Quotes appear just around cells that
  // hold a comma, as in the first marriage's note, and are part of what is compared.
  static const std::map<std::string, std::pair<QString, QString>> files = {
      {"baptisms",
       {crlfLines({u"ID,ID Parafii,Numer Chrztu,Imię Ochrzczonego,Nazwisko Ochrzczonego,Data Chrztu,Miejsce Urodzenia,Numer Metryki Urodzenia,Imię Kapłana,Nazwisko Kapłana,Tytuł Kapłana,Imię Ojca,Nazwisko Ojca,Imię Matki,Nazwisko Matki,Nazwisko Panieńskie Matki,Typ Związku Rodziców,Imię Chrzestnego,Nazwisko Chrzestnego,Imię Chrzestnej,Nazwisko Chrzestnej,Wpisy,Notatki,Zesynchronizowane",
                   u",,2024/001,Jan,Kowalski,2024-01-15T10:00:00.000Z,Warszawa,ABC-123/2024,Adam,Nowak,ks.,Piotr,Kowalski,Maria,Kowalska,Nowak,catholicMarriage,Marek,Zieliński,Ewa,Szymańska,Wpisano do księgi chrztów,Dziecko ochrzczone zgodnie z obrządkiem rzymskokatolickim,1",
                   u",,2024/002,Zuzanna,Wiśniewska,2024-02-10T12:00:00.000Z,Kraków,KR-456/2024,Paweł,Krawczyk,ks.,Tomasz,Wiśniewski,Katarzyna,Wiśniewska,Zielińska,catholicMarriage,Michał,Lewandowski,Agnieszka,Wójcik,Wpisano do księgi chrztów,Chrzest w obecności rodziców i chrzestnych,1"}),
        crlfLines({u"ID,ID Parafii,Numer Chrztu,Imię Ochrzczonego,Nazwisko Ochrzczonego,Data Chrztu,Miejsce Urodzenia,Numer Metryki Urodzenia,Imię Kapłana,Nazwisko Kapłana,Tytuł Kapłana,Imię Ojca,Nazwisko Ojca,Imię Matki,Nazwisko Matki,Nazwisko Panieńskie Matki,Typ Związku Rodziców,Imię Chrzestnego,Nazwisko Chrzestnego,Imię Chrzestnej,Nazwisko Chrzestnej,Wpisy,Notatki,Zesynchronizowane",
                   u"00000000-0000-4000-8000-000000000001,p1,2024/001,Jan,Kowalski,2024-01-15T10:00:00.000Z,Warszawa,ABC-123/2024,Adam,Nowak,ks.,Piotr,Kowalski,Maria,Kowalska,Nowak,catholicMarriage,Marek,Zieliński,Ewa,Szymańska,Wpisano do księgi chrztów,Dziecko ochrzczone zgodnie z obrządkiem rzymskokatolickim,0",
                   u"00000000-0000-4000-8000-000000000002,p1,2024/002,Zuzanna,Wiśniewska,2024-02-10T12:00:00.000Z,Kraków,KR-456/2024,Paweł,Krawczyk,ks.,Tomasz,Wiśniewski,Katarzyna,Wiśniewska,Zielińska,catholicMarriage,Michał,Lewandowski,Agnieszka,Wójcik,Wpisano do księgi chrztów,Chrzest w obecności rodziców i chrzestnych,0"})}},
      {"marriages",
       {crlfLines({u"ID,ID Parafii,Imię Męża,Nazwisko Męża,Wyznanie Męża,Data Urodzenia Męża,Miejsce Urodzenia Męża,Imię Żony,Nazwisko Żony,Wyznanie Żony,Data Urodzenia Żony,Miejsce Urodzenia Żony,Data Ślubu,Miejsce Ślubu,Numer Aktu,Kapłan Odprawiający,Świadek Męża,Świadek Żony,Notatki,Zesynchronizowane",
                   u",,Jan,Kowalski,rzymskokatolickie,1992-04-12,Warszawa,Anna,Nowak,rzymskokatolickie,1994-08-25,Kraków,2024-07-20,Kościół pw. Ducha Świętego,MRG-001/2024,ks. Marek Zieliński,Tomasz Lewandowski,Ewa Szymańska,\"Ślub konkordatowy, protokół przedślubny kompletny\",1",
                   u",,Michał,Wójcik,rzymskokatolickie,1990-11-03,Gdańsk,Katarzyna,Wiśniewska,rzymskokatolickie,1993-02-18,Gdynia,2024-08-17,Kościół pw. Ducha Świętego,MRG-002/2024,ks. Piotr Kamiński,Andrzej Dąbrowski,Magdalena Kozłowska,Zapowiedzi wygłoszone bez przeszkód,1"}),
        crlfLines({u"ID,ID Parafii,Imię Męża,Nazwisko Męża,Wyznanie Męża,Data Urodzenia Męża,Miejsce Urodzenia Męża,Imię Żony,Nazwisko Żony,Wyznanie Żony,Data Urodzenia Żony,Miejsce Urodzenia Żony,Data Ślubu,Miejsce Ślubu,Numer Aktu,Kapłan Odprawiający,Świadek Męża,Świadek Żony,Notatki,Zesynchronizowane",
                   u"00000000-0000-4000-8000-000000000001,p1,Jan,Kowalski,rzymskokatolickie,1992-04-12T00:00:00.000,Warszawa,Anna,Nowak,rzymskokatolickie,1994-08-25T00:00:00.000,Kraków,2024-07-20T00:00:00.000,Kościół pw. Ducha Świętego,MRG-001/2024,ks. Marek Zieliński,Tomasz Lewandowski,Ewa Szymańska,\"Ślub konkordatowy, protokół przedślubny kompletny\",1",
                   u"00000000-0000-4000-8000-000000000002,p1,Michał,Wójcik,rzymskokatolickie,1990-11-03T00:00:00.000,Gdańsk,Katarzyna,Wiśniewska,rzymskokatolickie,1993-02-18T00:00:00.000,Gdynia,2024-08-17T00:00:00.000,Kościół pw. Ducha Świętego,MRG-002/2024,ks. Piotr Kamiński,Andrzej Dąbrowski,Magdalena Kozłowska,Zapowiedzi wygłoszone bez przeszkód,1"})}},
      {"funerals",
       {crlfLines({u"ID,ID Parafii,Numer Aktu,Imię Zmarłego,Nazwisko Zmarłego,Data Urodzenia,Miejsce Urodzenia,Miejsce Śmierci,Przyczyna Śmierci,Tytuł Kapłana,Diecezja,Data Śmierci,Data Pogrzebu,Miejsce Pochówku,Cmentarz,Kwatera,Różaniec,Msza w Kościele,Kapłan Odprawiający,Notatki,Zesynchronizowane",
                   u",,2024/F/1,Jan,Kowalski,1950-03-10,Warszawa,Szpital Kliniczny w Warszawie,Niewydolność serca,ks.,Warszawska,2024-09-01,2024-09-05,Cmentarz Bródnowski,Cmentarz Bródnowski,\"Kwatera 45N, rząd 1, grób 12\",18:00,10:00,ks. Adam Nowak,Zaopatrzony sakramentami świętymi,1",
                   u",,2024/F/2,Zuzanna,Wiśniewska,1960-07-20,Poznań,Dom Opieki w Poznaniu,Choroba nowotworowa,ks.,Poznańska,2024-09-02,2024-09-06,Cmentarz Junikowo,Cmentarz Junikowo,\"Kwatera 12, rząd 8, grób 24\",18:30,11:00,ks. Piotr Wiśniewski,Różaniec przed mszą w kościele,1"}),
        crlfLines({u"ID,ID Parafii,Numer Aktu,Imię Zmarłego,Nazwisko Zmarłego,Data Urodzenia,Miejsce Urodzenia,Miejsce Śmierci,Przyczyna Śmierci,Tytuł Kapłana,Diecezja,Data Śmierci,Data Pogrzebu,Miejsce Pochówku,Cmentarz,Kwatera,Różaniec,Msza w Kościele,Kapłan Odprawiający,Notatki,Zesynchronizowane",
                   u"00000000-0000-4000-8000-000000000001,p1,2024/F/1,Jan,Kowalski,1950-03-10T00:00:00.000,Warszawa,Szpital Kliniczny w Warszawie,Niewydolność serca,ks.,Warszawska,2024-09-01T00:00:00.000,2024-09-05T00:00:00.000,Cmentarz Bródnowski,Cmentarz Bródnowski,\"Kwatera 45N, rząd 1, grób 12\",2024-09-05T18:00:00.000,2024-09-05T10:00:00.000,ks. Adam Nowak,Zaopatrzony sakramentami świętymi,1",
                   u"00000000-0000-4000-8000-000000000002,p1,2024/F/2,Zuzanna,Wiśniewska,1960-07-20T00:00:00.000,Poznań,Dom Opieki w Poznaniu,Choroba nowotworowa,ks.,Poznańska,2024-09-02T00:00:00.000,2024-09-06T00:00:00.000,Cmentarz Junikowo,Cmentarz Junikowo,\"Kwatera 12, rząd 8, grób 24\",2024-09-06T18:30:00.000,2024-09-06T11:00:00.000,ks. Piotr Wiśniewski,Różaniec przed mszą w kościele,1"})}},
      {"first_communions",
       {crlfLines({u"ID,ID Parafii,Imię,Nazwisko,Data Urodzenia,Miejsce Urodzenia,Data I Komunii,Miejsce I Komunii,Szafarz / Celebrans,Numer Świadectwa,Numer Księgi,Numer Strony,Numer Wpisu w Księdze,Ojciec,Matka,Nazwisko Panieńskie Matki,Data Chrztu,Parafia Chrztu,Numer Aktu Chrztu,Szkoła,Klasa,Notatki,Zesynchronizowane",
                   u",,Jan,Kowalski,2015-06-19,Kraków,2024-05-12,Kościół parafialny,ks. Adam Nowak,2024/K/1,K-2024,29,124,Piotr Kowalski,Maria Kowalska,Kowalska,2015-08-15,Parafia św. Jana,2015/13,Szkoła Podstawowa nr 14,III C,Ukończono roczne przygotowanie katechetyczne,1",
                   u",,Zuzanna,Wiśniewska,2015-03-22,Warszawa,2024-05-12,Kościół parafialny,ks. Adam Nowak,2024/K/2,K-2024,29,125,Tomasz Wiśniewski,Katarzyna Wiśniewska,Zielińska,2015-05-10,Parafia MB Królowej Polski,2015/45,Szkoła Podstawowa nr 14,III C,Świadectwo chrztu w dokumentacji,1"}),
        crlfLines({u"ID,ID Parafii,Imię,Nazwisko,Data Urodzenia,Miejsce Urodzenia,Data I Komunii,Miejsce I Komunii,Szafarz / Celebrans,Numer Świadectwa,Numer Księgi,Numer Strony,Numer Wpisu w Księdze,Ojciec,Matka,Nazwisko Panieńskie Matki,Data Chrztu,Parafia Chrztu,Numer Aktu Chrztu,Szkoła,Klasa,Notatki,Zesynchronizowane",
                   u"00000000-0000-4000-8000-000000000001,p1,Jan,Kowalski,2015-06-19T00:00:00.000,Kraków,2024-05-12T00:00:00.000,Kościół parafialny,ks. Adam Nowak,2024/K/1,K-2024,29,124,Piotr Kowalski,Maria Kowalska,Kowalska,2015-08-15T00:00:00.000,Parafia św. Jana,2015/13,Szkoła Podstawowa nr 14,III C,Ukończono roczne przygotowanie katechetyczne,0",
                   u"00000000-0000-4000-8000-000000000002,p1,Zuzanna,Wiśniewska,2015-03-22T00:00:00.000,Warszawa,2024-05-12T00:00:00.000,Kościół parafialny,ks. Adam Nowak,2024/K/2,K-2024,29,125,Tomasz Wiśniewski,Katarzyna Wiśniewska,Zielińska,2015-05-10T00:00:00.000,Parafia MB Królowej Polski,2015/45,Szkoła Podstawowa nr 14,III C,Świadectwo chrztu w dokumentacji,0"})}},
      {"confirmations",
       {crlfLines({u"ID,ID Parafii,Imię,Nazwisko,Imię Bierzmowania,Data Urodzenia,Miejsce Urodzenia,Data Bierzmowania,Miejsce Bierzmowania,Numer Świadectwa,Numer Księgi,Numer Strony,Numer Wpisu w Księdze,Biskup Udzielający,Świadek,Parafia Świadka,Notatki,Zesynchronizowane",
                   u",,Jan,Kowalski,Stanisław,2008-05-14,Warszawa,2024-06-15,Warszawa,1/2024,I,12,1,ks. bp Adam Nowak,Piotr Kowalski,\"Parafia św. Jana, Warszawa\",Świadek posiada stosowne zaświadczenie,1",
                   u",,Zuzanna,Wiśniewska,Anna,2008-11-20,Kraków,2024-06-15,Kraków,2/2024,I,12,2,ks. bp Tomasz Kamiński,Agnieszka Wójcik,\"Parafia MB Częstochowskiej, Kraków\",Brak uwag,1"}),
        crlfLines({u"ID,ID Parafii,Imię,Nazwisko,Imię Bierzmowania,Data Urodzenia,Miejsce Urodzenia,Data Bierzmowania,Miejsce Bierzmowania,Numer Świadectwa,Numer Księgi,Numer Strony,Numer Wpisu w Księdze,Biskup Udzielający,Świadek,Parafia Świadka,Notatki,Zesynchronizowane",
                   u"00000000-0000-4000-8000-000000000001,p1,Jan,Kowalski,Stanisław,2008-05-14T00:00:00.000,Warszawa,2024-06-15T00:00:00.000,Warszawa,1/2024,I,12,1,ks. bp Adam Nowak,Piotr Kowalski,\"Parafia św. Jana, Warszawa\",Świadek posiada stosowne zaświadczenie,1",
                   u"00000000-0000-4000-8000-000000000002,p1,Zuzanna,Wiśniewska,Anna,2008-11-20T00:00:00.000,Kraków,2024-06-15T00:00:00.000,Kraków,2/2024,I,12,2,ks. bp Tomasz Kamiński,Agnieszka Wójcik,\"Parafia MB Częstochowskiej, Kraków\",Brak uwag,1"})}},
  };
  return files;
}

// Compares whole texts, so a moved column, a changed quote or another date form each fail. A
// wanted change of format means editing the stored lines above along with the code.
TEST(RegisterCsvGolden, EveryRegistersTemplateAndExportAreTheFilesOfBefore) {
  const auto &before = csvFilesBefore();
  // Walks the files built now and looks up the stored pair for each, so it is the current list
  // that decides which registers are compared.
  for (const auto &file : csvFilesNow()) {
    // at() throws for a name the map does not hold, which fails the test instead of comparing
    // against empty texts. The bindings follow the pair's order, template and then export; both
    // are QStrings, so swapping them would still compile.
    const auto &[templateText, exported] = before.at(file.name);
    // EXPECT and not ASSERT, so a changed template still lets the export and the remaining
    // registers be checked in the same run. The name says which register differs, as the long
    // texts alone hardly do.
    EXPECT_EQ(file.templateText, templateText) << file.name;
    EXPECT_EQ(file.exported, exported) << file.name;
  }
}

}  // namespace
