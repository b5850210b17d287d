// The booklets read in church, read back from their PDFs: the memorials
// booklet takes every coming memorial intention of the current parish (not
// the first fifty) and flows over as many pages as it needs without losing an
// entry; the banns booklet prints every couple with its three dates.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/pages/printouts_page_handlers.h"
#include "features/printouts/presentation/services/marriage_announcements_booklet_generator.h"
#include "features/printouts/presentation/services/memorials_booklet_generator.h"
#include "look_output.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// Text of the pages in order, one string each. A document that fails to load has no pages, so the
// list comes back empty and the searches for expected text fail.
QStringList bookletPages(const QByteArray &bytes) {
  QBuffer buffer;
  // Set while the buffer is still closed; once it is open, QBuffer refuses new data.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  QStringList pages;
  for (int i = 0; i < document.pageCount(); ++i) pages << document.getAllText(i).text();
  return pages;
}

Intention comingIntention(const QString &description, const QString &parish = QStringLiteral("p1"),
                          std::optional<QString> time = std::nullopt, const QString &orderedBy = QString()) {
  Intention i;
  i.id = description;
  i.parishId = parish;
  i.description = description;
  i.time = std::move(time);
  i.orderedBy = orderedBy;
  return i;
}

// The city is optional so that the booklets can also be generated for a parish without one.
ParishConfiguration bookletParish(std::optional<QString> city) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.addressCity = std::move(city);
  return ParishConfiguration(f);
}

}  // namespace

// Mixes 60 plain memorials with one of another parish, one intention that is no memorial and one
// memorial in capitals. The first 60 and the last make the 61 entries expected.
TEST(MemorialsBooklet, EveryComingMemorialOfTheCurrentParishOnly) {
  std::vector<Intention> coming;
  for (int i = 1; i <= 60; ++i) coming.push_back(comingIntention(QStringLiteral("Za śp. Jana %1").arg(i)));
  // Reads like a memorial, so the parish id alone has to keep it out.
  coming.push_back(comingIntention(QStringLiteral("Za śp. Obcego"), QStringLiteral("p2")));
  coming.push_back(comingIntention(QStringLiteral("O zdrowie dla Marii")));
  // In capitals, so the words that mark a memorial must be recognised whatever their case. It is
  // also the one with an hour, which decides its group below.
  coming.push_back(comingIntention(QStringLiteral("ŚP. ANNA"), QStringLiteral("p1"), QStringLiteral("18:00")));
  const auto entries = PrintoutsHandlers::memorialEntries(coming, QStringLiteral("p1"));
  ASSERT_EQ(entries.size(), 61u);
  // Index 59 is the sixtieth memorial: the input's order is kept, and the list is not cut at
  // fifty.
  EXPECT_EQ(entries[59].memorialText, QStringLiteral("Za śp. Jana 60"));
  // An intention with an hour goes to the group named after that hour; those without one go to the
  // yearly group, as entries[0] shows.
  EXPECT_EQ(entries[60].group, QStringLiteral("Wypominki przed Mszą Św. (18:00)"));
  EXPECT_EQ(entries[60].orderedBy, QStringLiteral("Parafianie"));
  EXPECT_EQ(entries[0].group, QStringLiteral("Wypominki Roczne"));
  // With no memorial among the intentions the result is not empty: one entry comes back, ordered
  // by the parish community and not by the "Parafianie" used for a real memorial without a name.
  const auto fixed = PrintoutsHandlers::memorialEntries({comingIntention(QStringLiteral("O zdrowie"))}, QStringLiteral("p1"));
  ASSERT_EQ(fixed.size(), 1u);
  EXPECT_EQ(fixed[0].orderedBy, QStringLiteral("Wspólnota Parafialna"));
}

TEST(MemorialsBooklet, GroupsInFirstOccurrenceOrderAndFlowsOverPages) {
  // The third value of each entry is its group. A comes back after B, so x1 and x3 have to be
  // joined although they are not neighbours, and the lower-case "a" stays a group of its own.
  const std::vector<MemorialEntry> mixed{{"x1", "o", "A"}, {"x2", "o", "B"}, {"x3", "o", "A"}, {"x4", "o", "a"}};
  const auto groups = MemorialsBookletGenerator::group(mixed);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].heading, QStringLiteral("A"));
  EXPECT_EQ(groups[0].entries.size(), 2u);
  EXPECT_EQ(groups[2].heading, QStringLiteral("a"));

  std::vector<MemorialEntry> many;
  // Odd numbers go to the yearly group and even ones to the 18:00 group, so 150 entries make two
  // groups of 75, the figure looked for below.
  for (int i = 1; i <= 150; ++i)
    many.push_back({QStringLiteral("Zmarły%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Rodzina"),
                    i % 2 ? QStringLiteral("Wypominki Roczne") : QStringLiteral("Wypominki przed Mszą Św. (18:00)")});
  const QByteArray memorials = MemorialsBookletGenerator::generate(many, bookletParish(QStringLiteral("Kraków")));
  sarvel::test::saveLook(QStringLiteral("memorials_booklet.pdf"), memorials);
  const QStringList pages = bookletPages(memorials);
  ASSERT_GE(pages.size(), 3);
  for (int p = 0; p < pages.size(); ++p) {
    // The total printed on each page must equal the number of pages really in the file.
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages.size()))) << p;
    // The parish was given in mixed case and the booklet prints it in capitals, including the
    // letter Ś.
    EXPECT_TRUE(pages[p].contains(QStringLiteral("PARAFIA ŚW. ANNY"))) << p;
  }
  const QString all = pages.join('\n');
  EXPECT_TRUE(all.contains(QStringLiteral("Wpisów: 75")));
  EXPECT_TRUE(all.contains(QStringLiteral("WYPOMINKI PRZED MSZĄ ŚW. (18:00)")));
  int found = 0;
  // Counts each match, repeats included, by stepping the iterator in the loop's header.
  for (auto it = QRegularExpression(QStringLiteral("Zmarły\\d{4}")).globalMatch(all); it.hasNext(); it.next()) ++found;
  EXPECT_EQ(found, 150);
  // No entries still give a readable booklet that says so, here also for a parish without a city.
  const QStringList empty = bookletPages(MemorialsBookletGenerator::generate({}, bookletParish(std::nullopt)));
  EXPECT_TRUE(empty.join('\n').contains(QStringLiteral("Brak zapisanych intencji wypominkowych w kartotece.")));
}

TEST(BannsBooklet, DatesNamesAndCards) {
  // With neither a wedding date nor banns there is nothing to count back from, so each of the
  // three places gets a dash.
  Marriage m;
  EXPECT_EQ(MarriageAnnouncementsBookletGenerator::bannsDates(m), QStringList({"—", "—", "—"}));
  // None recorded (the form records none): the three Sundays before the wedding, marked as planned.
  m.marriageDate = QDateTime(QDate(2024, 6, 1), QTime(15, 0));
  EXPECT_EQ(MarriageAnnouncementsBookletGenerator::bannsDates(m), QStringList({"12.05.2024*", "19.05.2024*", "26.05.2024*"}));
  // 2 June 2024 is itself a Sunday and must not be counted, so the result is the same as for the
  // Saturday before it: 12, 19 and 26 May.
  m.marriageDate = QDateTime(QDate(2024, 6, 2), QTime(12, 0));  // a Sunday wedding: the Sundays before it
  EXPECT_EQ(MarriageAnnouncementsBookletGenerator::bannsDates(m), QStringList({"12.05.2024*", "19.05.2024*", "26.05.2024*"}));
  EXPECT_TRUE(MarriageAnnouncementsBookletGenerator::bannsPlanned(m));
  // Recorded dates replace the planned ones and lose the asterisk. They are given out of order and
  // one too many: the first three are printed in the order recorded, and 26 May is left out.
  m.bannsPublishedDates = QList<QDateTime>{QDateTime(QDate(2024, 5, 19), QTime(0, 0)),
                                           QDateTime(QDate(2024, 5, 5), QTime(0, 0)),
                                           QDateTime(QDate(2024, 5, 12), QTime(0, 0)),
                                           QDateTime(QDate(2024, 5, 26), QTime(0, 0))};
  EXPECT_EQ(MarriageAnnouncementsBookletGenerator::bannsDates(m), QStringList({"19.05.2024", "05.05.2024", "12.05.2024"}));
  // A name made of spaces counts as empty, so the dash is printed instead of a blank.
  EXPECT_EQ(MarriageAnnouncementsBookletGenerator::spouseName(QStringLiteral("  "), QString()), QStringLiteral("—"));

  std::vector<Marriage> couples;
  for (int i = 1; i <= 12; ++i) {
    // Only first names and a wedding day are filled in, which leaves the other details of the card
    // to their handling of missing data.
    Marriage c;
    c.husbandFirstName = QStringLiteral("Jan%1").arg(i);
    c.wifeFirstName = QStringLiteral("Anna");
    c.marriageDate = QDateTime(QDate(2024, 6, i), QTime(0, 0));
    couples.push_back(c);
  }
  const QByteArray banns =
      MarriageAnnouncementsBookletGenerator::generate(couples, bookletParish(std::nullopt), QStringLiteral("Miesiąc maj 2024"));
  sarvel::test::saveLook(QStringLiteral("banns_booklet.pdf"), banns);
  const QStringList pages = bookletPages(banns);
  const QString all = pages.join('\n');
  EXPECT_TRUE(all.contains(QStringLiteral("Liczba par narzeczonych: 12")));
  EXPECT_TRUE(all.contains(QStringLiteral("Pozycja 10. NARZECZENI (Sponsi):")));
  EXPECT_TRUE(all.contains(QStringLiteral("Jan12")));
  EXPECT_TRUE(all.contains(QStringLiteral(", dn. ")));
  // The couples have no place of birth, and then the caption must not be printed either.
  EXPECT_FALSE(all.contains(QStringLiteral("Miejsce urodzenia: ")));
  // One arg() fills both places, since QString replaces each occurrence of %1. The last page must
  // therefore carry the total as its own number.
  EXPECT_TRUE(pages.last().contains(QStringLiteral("Strona %1 z %1").arg(pages.size())));
  const QString none = bookletPages(MarriageAnnouncementsBookletGenerator::generate({}, bookletParish(QStringLiteral("Kraków")),
                                                                                   QStringLiteral("x")))
                           .join('\n');
  EXPECT_TRUE(none.contains(QStringLiteral("Brak zarejestrowanych zapowiedzi przedślubnych w wybranym okresie.")));
  EXPECT_TRUE(none.contains(QStringLiteral("Liczba par narzeczonych: 0")));
}

// The period: the weddings from today to the end of the month after the
// next, in the order of their days; a wedding already held is not announced
// again, whatever its banns, and one further ahead waits for its period.
TEST(BannsBooklet, ThePeriodHoldsTheComingWeddingsOnly) {
  const auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime); };
  struct Row {
    const char *name;
    std::optional<QList<QDateTime>> banns;
    QDateTime wedding;
    bool listed;
  };
  // Seen from 15 May 2024 the period runs to 31 July. The 27 July wedding is inside and 1 August
  // is just outside; 15 May itself counts, while 10 May is past although its banns were recorded.
  // The rows are not in date order, so the sorting is tested too.
  const Row rows[] = {
      {"wedding in July", std::nullopt, day(2024, 7, 27), true},
      {"banns in May", QList<QDateTime>{day(2024, 5, 5), day(2024, 5, 12)}, day(2024, 6, 1), true},
      {"held on 10 May", QList<QDateTime>{day(2024, 4, 21), day(2024, 4, 28)}, day(2024, 5, 10), false},
      {"today", std::nullopt, day(2024, 5, 15), true},
      {"in August", std::nullopt, day(2024, 8, 1), false},
      {"married last year", std::nullopt, day(2023, 5, 20), false},
  };
  std::vector<Marriage> register_;
  for (const Row &r : rows) {
    Marriage m;
    // The row's label travels as the groom's first name, so the result can be read back by label.
    m.husbandFirstName = QString::fromUtf8(r.name);
    m.bannsPublishedDates = r.banns;
    m.marriageDate = r.wedding;
    register_.push_back(m);
  }
  QStringList listed;
  for (const Marriage &m : PrintoutsHandlers::bannsOfPeriod(register_, QDate(2024, 5, 15))) listed << m.husbandFirstName;
  // In the order of the wedding days: 15 May, 1 June, 27 July.
  EXPECT_EQ(listed, (QStringList{"today", "banns in May", "wedding in July"}));
  EXPECT_EQ(PrintoutsHandlers::bannsPeriodLabel(QDate(2024, 5, 15)), QStringLiteral("Śluby od 15.05.2024 do 31.07.2024"));

  // Read back: the recorded dates as they are, the planned ones marked and explained.
  const QByteArray banns = MarriageAnnouncementsBookletGenerator::generate(
      PrintoutsHandlers::bannsOfPeriod(register_, QDate(2024, 5, 15)), bookletParish(QStringLiteral("Kraków")),
      PrintoutsHandlers::bannsPeriodLabel(QDate(2024, 5, 15)));
  sarvel::test::saveLook(QStringLiteral("banns_period.pdf"), banns);
  const QString all = bookletPages(banns).join('\n');
  EXPECT_TRUE(all.contains(QStringLiteral("Liczba par narzeczonych: 3")));
  EXPECT_TRUE(all.contains(QStringLiteral("Zapowiedź I (Bannum I): 05.05.2024")));
  // The wedding on Saturday 27 July has no recorded banns, so its third planned date is the Sunday
  // before, 21 July, with the asterisk.
  EXPECT_TRUE(all.contains(QStringLiteral("Zapowiedź III (Bannum III): 21.07.2024*")));
  EXPECT_TRUE(all.contains(QStringLiteral("dat ogłoszenia nie odnotowano")));
  EXPECT_FALSE(all.contains(QStringLiteral("held on 10 May")));
}
