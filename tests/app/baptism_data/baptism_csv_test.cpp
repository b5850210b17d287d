// The baptism register's CSV file: the template's rows, and a file read back
// into records (the people from their columns, the default religion, every
// record a local change).

#include <gtest/gtest.h>

#include "baptism_fixtures.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"

using namespace sarvel;

TEST(BaptismCsv, TheTemplateHasTheHeadersAndTwoExampleRowsInFileOrder) {
  const QStringList lines = BaptismCsvDataSource::generateEmptyTemplate().split(QStringLiteral("\r\n"));
  // Three pieces mean that no line break follows the last row; one there would add a fourth, empty
  // piece.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], BaptismCsvDataSource::headers().join(QLatin1Char(',')));
  EXPECT_EQ(BaptismCsvDataSource::headers().size(), 24);
  // The row has 24 cells, one for each header. Its first two are empty, and the next test reads
  // such rows back with an id of their own and the caller's parish.
  EXPECT_EQ(lines[1], QStringLiteral(
                          ",,2024/001,Jan,Kowalski,2024-01-15T10:00:00.000Z,Warszawa,ABC-123/2024,Adam,Nowak,ks.,Piotr,"
                          "Kowalski,Maria,Kowalska,Nowak,catholicMarriage,Marek,Zieliński,Ewa,Szymańska,Wpisano do księgi "
                          "chrztów,Dziecko ochrzczone zgodnie z obrządkiem rzymskokatolickim,1"));
  EXPECT_EQ(lines[2], QStringLiteral(
                          ",,2024/002,Zuzanna,Wiśniewska,2024-02-10T12:00:00.000Z,Kraków,KR-456/2024,Paweł,Krawczyk,ks.,"
                          "Tomasz,Wiśniewski,Katarzyna,Wiśniewska,Zielińska,catholicMarriage,Michał,Lewandowski,Agnieszka,"
                          "Wójcik,Wpisano do księgi chrztów,Chrzest w obecności rodziców i chrzestnych,1"));
}

TEST(BaptismCsv, TheTemplateReadsBackAsUnsynchronisedRecordsOfTheParish) {
  const auto records = BaptismCsvDataSource::parseCsvString(BaptismCsvDataSource::generateEmptyTemplate(), "p1");
  ASSERT_EQ(records.size(), 2u);
  // The second example row, so the values below come from the Kraków line of the template.
  const Baptism &b = records[1];
  EXPECT_EQ(b.parishId(), "p1");
  EXPECT_FALSE(b.id().isEmpty());
  EXPECT_NE(b.id(), records[0].id());
  EXPECT_FALSE(b.isSynced()) << "the file's synchronised column is not trusted";
  EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::catholicMarriage);
  // The file gives first name, surname and title ("Paweł,Krawczyk,ks."), while the constructor
  // takes the title first.
  EXPECT_EQ(b.priest(), baptisms::Priest(QStringLiteral("ks."), "Paweł", "Krawczyk"));
  // The row holds no religion, age or address: the reader fills in the religion and leaves the age
  // unset and the address empty.
  EXPECT_EQ(b.mother(), Parent("Katarzyna", "Wiśniewska", QStringLiteral("Zielińska"), std::nullopt, "Rzymskokatolicka", ""));
  EXPECT_EQ(b.godmother(), Godparent("Agnieszka", "Wójcik", std::nullopt, "Rzymskokatolicka", ""));
  EXPECT_EQ(b.notes(), QStringLiteral("Chrzest w obecności rodziców i chrzestnych"));
  // The row's one date is that of the baptism, so the reader sets both of these itself, to the
  // same moment.
  EXPECT_EQ(b.createdAt(), b.updatedAt());
}

TEST(BaptismCsv, AnExportedRecordReadsBackWithItsColumnsAndItsIdentity) {
  auto f = test::baptismFields("b1", "p1", "12/2024");
  // Differs from the fixture's catholicMarriage and from the reader's fallback, married, so a lost
  // column would show.
  f.parentsConnection = ParentsConnectionType::other;
  // The comma and the quotes force the writer to escape this cell; unescaped, the comma would
  // split it and shift the cells after it.
  f.priestEntries = QStringLiteral("wpis, \"cytat\"");
  const Baptism original(f);
  // The parish passed in is p2, yet the record keeps p1: a parish written in the file wins over
  // the argument.
  const auto back = BaptismCsvDataSource::parseCsvString(BaptismCsvDataSource::buildCsvString({original}), "p2");
  ASSERT_EQ(back.size(), 1u);
  const Baptism &b = back[0];
  EXPECT_EQ(b.id(), "b1");
  EXPECT_EQ(b.parishId(), "p1");
  EXPECT_EQ(b.baptismNumber(), "12/2024");
  EXPECT_EQ(b.baptismDate(), original.baptismDate());
  EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::other);
  EXPECT_EQ(b.priestEntries(), f.priestEntries);
  EXPECT_EQ(b.notes(), f.notes);
  EXPECT_EQ(b.father().firstName(), "Adam");
  EXPECT_EQ(b.mother().maidenName(), QStringLiteral("Zając"));
  EXPECT_EQ(b.godfather().lastName(), "Wiśniewski");
  // Ages and addresses are not in the file.
  EXPECT_FALSE(b.father().age());
  EXPECT_TRUE(b.godfather().address().isEmpty());
}

TEST(BaptismCsv, TheUnionIsReadByItsExactTrimmedNameElseMarried) {
  // Trimming is the one liberty taken: " noMarriage " is accepted, but a capital N or the
  // "ParentsConnectionType." prefix makes the cell fall back to married. Stored database rows are
  // read differently and do accept the prefix.
  const struct {
    const char *cell;
    ParentsConnectionType expected;
  } cases[] = {{" noMarriage ", ParentsConnectionType::noMarriage},
               {"other", ParentsConnectionType::other},
               {"ParentsConnectionType.other", ParentsConnectionType::married},
               {"NoMarriage", ParentsConnectionType::married},
               {"", ParentsConnectionType::married}};
  for (const auto &c : cases) {
    // Six columns are enough for a record. The union stands sixth here and seventeenth in the
    // template, so cells are found by their header and not by position. The lines end in a bare
    // \n, and the quotes keep the blanks around the value inside the cell.
    const QString text = QStringLiteral("Numer Chrztu,Imię Ochrzczonego,Nazwisko Ochrzczonego,Data Chrztu,Numer Metryki Urodzenia,"
                                        "Typ Związku Rodziców\n"
                                        "1/2024,Jan,Kowalski,2024-01-15T10:00:00.000,USC-1,\"") +
                         QString::fromUtf8(c.cell) + QStringLiteral("\"\n");
    const auto records = BaptismCsvDataSource::parseCsvString(text, "p1");
    ASSERT_EQ(records.size(), 1u) << c.cell;
    EXPECT_EQ(records[0].parentsConnection(), c.expected) << c.cell;
  }
}
