// The intention printouts read back with Qt PDF: the sacristy sheet, the
// period list, the A4 series confirmation and the small receipt (texts with
// Polish letters, pages, ordering), and the receipt's QR code compared,
// module by module, with libqrencode's code of the expected payload.

#include <gtest/gtest.h>

#include "core/printouts/intentions_list_pdf.h"
#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"
#include "features/intentions/printouts/intention_receipt_pdf_generator.h"
#include "features/intentions/printouts/print_intention_receipt_dialog.h"
#include "features/intentions/printouts/print_intentions_dialog.h"
#include "features/intentions/printouts/series_receipt_pdf_generator.h"
#include "features/intentions/printouts/zakrystia_intentions_pdf_generator.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "intention_print_support.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Builds the moment in local time, midnight unless an hour is given. That hour matters when an
// intention has no time of its own, because the sacristy sheet then prints the hour of this date.
QDateTime printDocDay(int y, int m, int d, int h = 0, int min = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// The orderer has a default so that most rows need only an id, a date, a time and a text. Passing
// an empty QString instead is how the small receipt is made to fall back to "Parafianin".
Intention printDocIntention(const QString &id, const QDateTime &date, std::optional<QString> time, const QString &text,
                            const QString &orderer = QStringLiteral("Rodzina Kowalskich")) {
  Intention i;
  i.id = id;
  i.parishId = QStringLiteral("p1");
  i.intentionDate = date;
  i.time = std::move(time);
  i.description = text;
  i.orderedBy = orderer;
  return i;
}

// The street and postal code stay set even when the city is std::nullopt, so a test without a city
// shows what the printout does with an address that is only half there. The id goes into the
// receipt's QR payload unchanged, so altering it here breaks the payloads written out below.
ParishConfiguration printDocParish(std::optional<QString> city = QStringLiteral("Kraków")) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("0b9e7d1c-parafia");
  f.name = QStringLiteral("Parafia św. Józefa");
  f.addressStreet = QStringLiteral("ul. Źródlana 5");
  f.addressPostalCode = QStringLiteral("30-001");
  f.addressCity = std::move(city);
  f.createdAt = printDocDay(2024, 1, 1);
  f.updatedAt = f.createdAt;
  return ParishConfiguration(std::move(f));
}

// Fixes the clock and the default locale before each test, so that issue dates and print stamps
// can be compared as literal text. Tests that pass no issue date of their own rely on this clock
// for 04.03.2024.
class PrintDocuments : public ::testing::Test {
 protected:
  VirtualTime time;
  void SetUp() override {
    // At 09:30 UTC the local date is still 4 March in zones from UTC-9 to UTC+14, so the expected
    // dates don't depend on where the test runs. Only the printed hour does, and printedStamp()
    // works that out.
    time.source().setNow(QDateTime(QDate(2024, 3, 4), QTime(9, 30), Qt::UTC));
    // The default locale belongs to the whole process, not to the fixture, so it stays Polish
    // after a test has ended.
    QLocale::setDefault(QLocale(QLocale::Polish));
  }
  // Reads the same clock that SetUp fixes and converts it to local time. The stamp is computed
  // because its hour differs by zone: 09:30 UTC is 10:30 in Warsaw on that day.
  QString printedStamp() const {
    return platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  }
};

TEST_F(PrintDocuments, AnEmptySacristySheetIsOnePageWithHeaderFooterAndTheNotice) {
  // Both inputs are empty: with no parish name the sheet is expected to carry the plain word
  // "Parafia" in its place, and with no rows the notice stands where the days would be.
  PrintedPdf pdf(ZakrystiaIntentionsPdfGenerator::generatePdf({}, QString()));
  ASSERT_TRUE(pdf.ready());
  EXPECT_EQ(pdf.pages(), 1);
  const QString text = pdf.page(0);
  for (const QString &expected :
       {QStringLiteral("GRAFIK INTENCJI MSZALNYCH — ZAKRYSTIA"), QStringLiteral("Parafia"),
        QStringLiteral("Wydrukowano: ") + printedStamp(), QStringLiteral("Brak zaplanowanych intencji mszalnych na ten okres."),
        QStringLiteral("Grafik kancelaryjny • System Kancelaryjny Sarvel (https://sarvel.app)"), QStringLiteral("Strona 1 z 1")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  // A4 portrait.
  EXPECT_NEAR(pdf.document.pagePointSize(0).width(), 595.28, 1);
  // Page sizes are in points, 72 to the inch: 297 mm / 25.4 * 72 = 841.89. The tolerance of one
  // point leaves room for a rounded page size.
  EXPECT_NEAR(pdf.document.pagePointSize(0).height(), 841.89, 1);
  EXPECT_TRUE(pdf.savePng(QStringLiteral("sacristy_empty.png"), 1.5));
}

TEST_F(PrintDocuments, TheSacristySheetGroupsDaysByFirstAppearanceAndCarriesHeaderAndFooterOnEveryPage) {
  std::vector<Intention> input;
  // Wednesday first, Tuesday second; a later Wednesday intention joins the first group.
  input.push_back(printDocIntention("w1", printDocDay(2024, 3, 6), QStringLiteral("18:00"), QStringLiteral("Za śp. Łucję Żółtowską")));
  // No other row has the hour 06:45, so finding it in the printed text proves that it came from
  // the date of this intention, whose time is std::nullopt.
  input.push_back(printDocIntention("t1", printDocDay(2024, 3, 5, 6, 45), std::nullopt, QStringLiteral("O zdrowie dla Grzegorza")));
  input.push_back(printDocIntention("w2", printDocDay(2024, 3, 6), QStringLiteral("07:00"), QStringLiteral("Dziękczynna za 50 lat ślubu")));
  // i / 10 puts ten rows on each of six days, 8 to 13 March. With the three rows above that makes
  // 63, enough to force a second page.
  for (int i = 0; i < 60; ++i)
    input.push_back(printDocIntention(QStringLiteral("f%1").arg(i), printDocDay(2024, 3, 8 + i / 10), QStringLiteral("08:00"),
                                      QStringLiteral("Intencja nr %1 za parafian z Gęśli").arg(i)));
  PrintedPdf pdf(ZakrystiaIntentionsPdfGenerator::generatePdf(input, QStringLiteral("Parafia Wniebowzięcia NMP")));
  ASSERT_TRUE(pdf.ready());
  // The page count is read from the document and not fixed, since the number of rows on a page may
  // change with the layout. The loop then holds each footer to this real total.
  const int pages = pdf.pages();
  ASSERT_GE(pages, 2) << "63 rows do not fit one page";
  for (int i = 0; i < pages; ++i) {
    const QString text = pdf.page(i);
    EXPECT_TRUE(text.contains(QStringLiteral("GRAFIK INTENCJI MSZALNYCH — ZAKRYSTIA"))) << "header on page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Parafia Wniebowzięcia NMP"))) << "parish on page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(pages))) << "page number on page " << i + 1;
  }
  const QString all = pdf.all();
  const qsizetype wednesday = all.indexOf(QStringLiteral("ŚRODA, 6 MARCA 2024"));
  const qsizetype tuesday = all.indexOf(QStringLiteral("WTOREK, 5 MARCA 2024"));
  // indexOf gives -1 for a missing heading, and -1 is less than any real position. Without these
  // two checks a sheet that lost its Wednesday heading would still pass the order test below.
  ASSERT_GE(wednesday, 0) << all.toStdString();
  ASSERT_GE(tuesday, 0);
  EXPECT_LT(wednesday, tuesday) << "groups keep the order of first appearance";
  // The two Wednesday intentions are parted by a Tuesday one in the input. A generator that opened
  // a new group at each change of day would print this heading twice.
  EXPECT_EQ(all.count(QStringLiteral("ŚRODA, 6 MARCA 2024")), 1) << "one group per day";
  // Within the group the input order: 18:00 before 07:00; the later intention sits before Tuesday.
  const qsizetype late = all.indexOf(QStringLiteral("Dziękczynna za 50 lat ślubu"));
  // No separate check that the later text exists is needed: were it missing, its position would be
  // -1 and nothing found by indexOf could be smaller.
  EXPECT_LT(all.indexOf(QStringLiteral("Za śp. Łucję Żółtowską")), late);
  EXPECT_LT(late, tuesday);
  // Without a time the hour of the intention's date.
  EXPECT_TRUE(all.contains(QStringLiteral("06:45")));
  // This is the last row of the input, so its presence shows that the flow over pages ran to the
  // end of the list.
  EXPECT_TRUE(all.contains(QStringLiteral("Intencja nr 59 za parafian z Gęśli")));
  EXPECT_TRUE(pdf.savePng(QStringLiteral("sacristy_sheet.png"), 1.5));
}

TEST_F(PrintDocuments, ThePeriodListSortsDaysAndTimesAsTimesOverPagesInEachStyle) {
  // The rows go in unsorted, Tuesday ahead of Monday and 18:00 ahead of 07:00, unlike on the
  // sacristy sheet, where the input order is kept. Here the generator has to do the sorting.
  IntentionsListPdfInput input;
  input.data.startDate = printDocDay(2024, 3, 4);
  input.data.endDate = printDocDay(2024, 3, 31, 23, 59);
  // The fields that are the same in each row are fixed here, so the rows differ only in date, time
  // and text, and a text identifies its row in the printout.
  const auto item = [](QDateTime date, QString time, QString text) {
    return IntentionItemData{date, time, text, QStringLiteral("Rodzina"), 50, false, std::nullopt};
  };
  // "7:30" is the telling case. Compared as text it would land after "18:00", since '7' is greater
  // than '1'; compared as a time it belongs between 07:00 and 18:00. The empty time has to come
  // before them all.
  input.data.intentions = {item(printDocDay(2024, 3, 5), "18:00", QStringLiteral("Wieczorna")),
                           item(printDocDay(2024, 3, 5), "07:00", QStringLiteral("Poranna")),
                           item(printDocDay(2024, 3, 5), "7:30", QStringLiteral("Zapisana bez zera")),
                           item(printDocDay(2024, 3, 5), "", QStringLiteral("Bez godziny")),
                           item(printDocDay(2024, 3, 4), "08:00", QStringLiteral("Poniedziałkowa"))};
  // i / 5 spreads the fifty rows over ten days, 10 to 19 March, five on each.
  for (int i = 0; i < 50; ++i)
    input.data.intentions.push_back(item(printDocDay(2024, 3, 10 + i / 5), "09:00", QStringLiteral("Za duszę %1").arg(i)));
  // One day longer than a page runs over pages instead of being cut.
  for (int i = 0; i < 40; ++i)
    input.data.intentions.push_back(item(printDocDay(2024, 3, 30), "12:00", QStringLiteral("Sobotnia %1").arg(i)));
  input.parishName = QStringLiteral("Parafia św. Józefa");
  input.hasParish = true;
  input.printedAt = printDocDay(2024, 3, 4, 10, 0);

  // The two flags state what the style is expected to print on its pages. They are not handed to
  // the generator, which gets only the style itself.
  struct Case {
    PdfStyle style;
    bool header, footer;
  };
  // The three styles cover header with footer, header alone, and neither, so both outcomes of each
  // check in the page loop occur.
  for (const Case &c : {Case{PdfStyle::classic(), true, true}, Case{PdfStyle::modern(), true, false},
                        Case{PdfStyle::minimalist(), false, false}}) {
    SCOPED_TRACE(pdfStyleTypeName(c.style.type).toStdString());
    input.style = c.style;
    PrintedPdf pdf(IntentionsListPdfGenerator::generate(input));
    ASSERT_TRUE(pdf.ready());
    ASSERT_GE(pdf.pages(), 3) << "a long period flows over pages";
    for (int i = 0; i < pdf.pages(); ++i) {
      // Comparing two truth values tests presence and absence at once. With a header the title is
      // on each page; without one it still opens the first page, hence the i == 0.
      EXPECT_EQ(pdf.page(i).contains(QStringLiteral("LISTA INTENCJI MSZALNYCH")), c.header || i == 0) << i;
      // Unlike the title, the parish name has no place in the body: in the style without a header
      // it must be missing from the first page too.
      EXPECT_EQ(pdf.page(i).contains(QStringLiteral("Parafia św. Józefa")), c.header) << i;
      EXPECT_EQ(pdf.page(i).contains(QStringLiteral("Strona %1 / %2").arg(i + 1).arg(pdf.pages())), c.footer) << i;
      EXPECT_TRUE(pdf.page(i).contains(QStringLiteral("KANCELARIA PARAFIALNA"))) << "watermark on page " << i;
    }
    // In the footer, or at the end of the body without one.
    EXPECT_TRUE(pdf.page(pdf.pages() - 1).contains(QStringLiteral("Wygenerowano: 04.03.2024 10:00")));
    const QString all = pdf.all();
    EXPECT_TRUE(all.contains(QStringLiteral("Intencje mszalne w dniach 04.03.2024 - 31.03.2024")));
    const qsizetype monday = all.indexOf(QStringLiteral("PONIEDZIAŁEK, 04.03.2024"));
    const qsizetype tuesday = all.indexOf(QStringLiteral("WTOREK, 05.03.2024"));
    // Only Monday needs this check. If the Tuesday heading were missing, its position would be -1
    // and the comparison that follows would fail by itself.
    ASSERT_GE(monday, 0);
    EXPECT_LT(monday, tuesday);
    const QStringList order{QStringLiteral("Bez godziny"), QStringLiteral("Poranna"), QStringLiteral("Zapisana bez zera"),
                            QStringLiteral("Wieczorna")};
    // Neighbouring pairs are enough, because the order carries along the chain: if each text
    // stands before the next, the first stands before the last.
    for (int i = 1; i < order.size(); ++i)
      EXPECT_LT(all.indexOf(order[i - 1]), all.indexOf(order[i])) << order[i].toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Za duszę 49")));
    // The blank after the number keeps "Sobotnia 1 " from also matching "Sobotnia 10" to "Sobotnia
    // 19", which would spoil the count. A count of one shows that a day broken over pages neither
    // loses nor repeats a row.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(all.count(QStringLiteral("Sobotnia %1 ").arg(i)), 1) << "printed once: " << i;
    // The style's name is part of the file name, otherwise each style would overwrite the picture
    // of the one before.
    EXPECT_TRUE(pdf.savePng(QStringLiteral("intentions_list_") + pdfStyleTypeName(c.style.type) + QStringLiteral(".png"), 1.5));
  }
  // subtitle() needs only the data, no style or parish, and its wording differs from the line
  // printed on the page, so it is checked apart from the pages.
  EXPECT_EQ(IntentionsListPdfGenerator::subtitle(input.data), QStringLiteral("Okres: 04.03.2024 - 31.03.2024"));
}

// Works on a plain comparison of two strings, with no clock or locale involved, so it does without
// the fixture.
TEST(IntentionsListTimes, SortAsTimesOfDayWithNoneFirstAndOtherTextsLast) {
  // The list is written in the expected order and each pair is tried both ways, 7 * 7 = 49
  // comparisons. An entry against itself must give false, as a sort's comparison has to be strict.
  // "7.15" shows that a dot also parts hours from minutes, and the two texts at the end follow the
  // alphabet.
  const QStringList ordered{"", "6:30", "07:00", "7.15", "18:00", "po sumie", "wieczorem"};
  for (int i = 0; i < ordered.size(); ++i)
    for (int j = 0; j < ordered.size(); ++j)
      EXPECT_EQ(IntentionsListPdfGenerator::timeBefore(ordered[i], ordered[j]), i < j) << ordered[i].toStdString() << " / "
                                                                                       << ordered[j].toStdString();
}

TEST_F(PrintDocuments, TheSeriesConfirmationNamesItsKindListsTheMassesAndShowsAnOffering) {
  // The number of dates serves two checks below: the line with this number must be printed, and
  // the one with the next number must not.
  struct Case {
    IntentionSeriesType type;
    QString badge, note;
    int dates;
  } cases[] = {
      {IntentionSeriesType::gregorian, "CYKL MSZY ŚWIĘTYCH GREGORIAŃSKICH (30 Mszy ciągłych)",
       "Wskazania duszpasterskie – Msze Gregoriańskie:", 30},
      {IntentionSeriesType::supplicatory, "CYKL MSZY ŚWIĘTYCH SUPLIKACYJNYCH (7 Mszy ciągłych)",
       "Wskazania duszpasterskie – Msze Suplikacyjne:", 7},
      {IntentionSeriesType::collective, "INTENCJA MSZALNA ZBIORCZA / WIECZYSTA",
       "Wskazania duszpasterskie – Intencje Zbiorcze:", 1},
  };
  for (const Case &c : cases) {
    printouts::IntentionReceiptData data;
    data.seriesType = c.type;
    data.content = QStringLiteral("Za śp. Wincentego Żółkiewskiego");
    data.donor = QStringLiteral("Janina Kowalska z rodziną");
    // Half a unit shows the formatting: 150.5 has to come out as "150.50 PLN", with a point and
    // two decimals.
    data.stipend = 150.5;
    // The dates come from the dialog's own function, so the type alone decides how many there are,
    // and the receipt is tested with the schedule that the dialog would hand it.
    data.dates = PrintIntentionReceiptDialog::generateDates(c.type, ScheduleFrequency::daily, QDate(2024, 3, 6),
                                                            QStringLiteral("07:00"));
    DocumentContext context;
    context.assets.logo = PrintoutAssetsLoader::defaultLogo();
    context.assets.watermark = context.assets.logo;
    // The issue date is passed in explicitly here and reappears in the place and date line as
    // "Kraków, dn. 04.03.2024 r.".
    context.issued = QDate(2024, 3, 4);
    // The result holds both the PDF bytes and the layout model. Texts are read back from the
    // bytes, while named elements, overflow and dropped items are asked of the model, where the
    // PDF text could not show them.
    const GeneratedDocument receipt = printouts::IntentionReceiptPdfGenerator::generateDocument(printDocParish(), data, context);
    PrintedPdf pdf(receipt.bytes);
    ASSERT_TRUE(pdf.ready());
    // The Gregorian case is the tight one: thirty dated lines have to share a single A4 page with
    // the badge, the notes, the signature and the seal.
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_NEAR(pdf.document.pagePointSize(0).height(), 841.89, 1);
    // The print standard: logo, frame, seal place and footer, nothing cut or run over.
    for (const char *id : {"logo", "frame", "seal", "footer", "signature", "seriesBadge", "schedule"})
      EXPECT_NE(receipt.model.find(QString::fromLatin1(id)), nullptr) << id;
    EXPECT_FALSE(receipt.model.overflowed());
    EXPECT_TRUE(receipt.model.dropped.empty());
    const QString text = pdf.page(0);
    // The badge is letter-spaced, which the text layer reads as blanks.
    EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QString(c.badge).remove(QLatin1Char(' ')))) << c.badge.toStdString();
    for (const QString &expected :
         {QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"), QStringLiteral("Receptum Intentionis Missae"),
          c.note, QStringLiteral("Ofiarodawca: Janina Kowalska z rodziną"),
          QStringLiteral("Treść intencji: Za śp. Wincentego Żółkiewskiego"), QStringLiteral("Złożona ofiara: 150.50 PLN"),
          QStringLiteral("Harmonogram odprawiania Mszy Świętych:"), QStringLiteral("1. 06.03.2024 (07:00)"),
          QStringLiteral("%1. ").arg(c.dates), QStringLiteral("Podpis duszpasterza"), QStringLiteral("PARAFIA ŚW. JÓZEFA"),
          QStringLiteral("Kraków, dn. 04.03.2024 r."), QStringLiteral("M.P. / L.S."),
          PrintoutI18n::getOfficialFooter(QStringLiteral("pl"))})
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    // The pattern is searched on the whole page, not just in the schedule. For a collective series
    // it is "2. ", so a new printed text with a 2, a full stop and a blank would make this fail
    // although the schedule is right.
    EXPECT_FALSE(text.contains(QStringLiteral("%1. ").arg(c.dates + 1)));
    if (c.type == IntentionSeriesType::gregorian) {
      // The first Mass counts as day 1, so the thirtieth is 29 days after 6 March: 6 + 29 = 35,
      // less the 31 days of March, is 4 April.
      EXPECT_TRUE(text.contains(QStringLiteral("30. 04.04.2024 (07:00)")));
      EXPECT_TRUE(pdf.savePng(QStringLiteral("series_receipt_gregorian.png"), 1.5));
    }
  }
  // No offering, no dates, and the Latin texts.
  printouts::IntentionReceiptData bare;
  // The stipend and dates are left at their defaults. The offering line then has to vanish
  // altogether, and a sentence about arranging the dates in the sacristy takes the place of the
  // schedule.
  bare.seriesType = IntentionSeriesType::supplicatory;
  bare.content = QStringLiteral("O błogosławieństwo");
  bare.donor = QStringLiteral("Anna");
  PrintedPdf plain(printouts::IntentionReceiptPdfGenerator::generate(printDocParish(), bare));
  EXPECT_TRUE(plain.page(0).contains(QStringLiteral("Harmonogram ustalany indywidualnie w zakrystii.")));
  EXPECT_FALSE(plain.page(0).contains(QStringLiteral("Złożona ofiara")));
  PrintedPdf latin(printouts::IntentionReceiptPdfGenerator::generate(printDocParish(), bare, QStringLiteral("la")));
  // The Latin badge is letter-spaced like the Polish one, so blanks are taken out of the page text
  // and the expected text is written without them.
  EXPECT_TRUE(latin.page(0).remove(QLatin1Char(' ')).contains(QStringLiteral("MISSAESUPPLICATORIAE(7dies)")));
  for (const QString &expected : {QStringLiteral("RECEPTUM INTENTIONIS MISSAE"),
                                  QStringLiteral("Offerens: Anna"), QStringLiteral("Parochus"),
                                  QStringLiteral("De Missis Supplicatoriis:"),
                                  PrintoutI18n::getOfficialFooter(QStringLiteral("la"))})
    EXPECT_TRUE(latin.page(0).contains(expected)) << expected.toStdString();
  EXPECT_TRUE(latin.savePng(QStringLiteral("series_receipt_la.png"), 1.5));
  // In another language the receipt's own texts stay Polish; the standard's pieces follow the language.
  bare.dates = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::supplicatory, ScheduleFrequency::daily,
                                                          QDate(2024, 3, 6), QStringLiteral("18:30"));
  PrintedPdf english(printouts::IntentionReceiptPdfGenerator::generate(printDocParish(), bare, QStringLiteral("en")));
  // The seal's caption wraps inside its circle.
  const QString e = english.page(0).simplified();
  // simplified() has turned line breaks into single blanks, so a caption wrapped over several
  // lines can be found as one phrase. The seventh daily date is six days after 6 March, which
  // gives the 12th.
  for (const QString &expected :
       {QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"), QStringLiteral("Ofiarodawca: Anna"),
        QStringLiteral("7. 12.03.2024 (18:30)"), QStringLiteral("Place for the parish seal"),
        PrintoutI18n::getOfficialFooter(QStringLiteral("en"))})
    EXPECT_TRUE(e.contains(expected)) << expected.toStdString() << " in " << e.toStdString();
  EXPECT_TRUE(english.savePng(QStringLiteral("series_receipt_en.png"), 1.5));
}

TEST_F(PrintDocuments, ReceiptDatesFollowTheFrequencyAndTheTypedHour) {
  // The zone is set before any date is built, as the test depends on a change to summer time
  // within the range. In a zone without one, adding 24 hours and adding a calendar day would give
  // the same result.
  qputenv("TZ", "Europe/Warsaw");
  // Makes the C library take up the new TZ value, which local times are then worked out from.
  tzset();
  // Writes weekday, date and hour as one string per date, so that a mismatch shows at once which
  // day or hour is off.
  const auto texts = [](const std::vector<QDateTime> &dates) {
    QStringList out;
    for (const auto &d : dates) out << d.toString(QStringLiteral("ddd dd.MM HH:mm"));
    return out;
  };
  // Gregorian daily from 6 March: thirty days to 4 April, each at 07:00 (the clocks change on 31 March).
  const auto gregorian = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::gregorian, ScheduleFrequency::daily,
                                                                    QDate(2024, 3, 6), QStringLiteral("07:00"));
  // An assertion and not an expectation, since front() and back() on an empty vector are
  // undefined.
  ASSERT_EQ(gregorian.size(), 30u);
  EXPECT_EQ(gregorian.front().date(), QDate(2024, 3, 6));
  EXPECT_EQ(gregorian.back().date(), QDate(2024, 4, 4));
  // The hour is wall-clock time. Stepping by 24 hours would turn 07:00 on 30 March into 08:00 on
  // the 31st and keep it there for the remaining days.
  for (const auto &d : gregorian) EXPECT_EQ(d.time(), QTime(7, 0)) << d.toString().toStdString();
  // Supplicatory on weekdays from Saturday 9 March: Saturday, then Monday to Saturday.
  const auto weekdays = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::supplicatory,
                                                                   ScheduleFrequency::weekdays, QDate(2024, 3, 9), "18");
  QStringList expected;
  expected << QDateTime(QDate(2024, 3, 9), QTime(18, 0)).toString("ddd dd.MM HH:mm");
  // With the Saturday above, these six days make seven Masses. Only Sunday the 10th is left out,
  // so the weekday frequency here includes Saturday. The typed hour "18", with no minutes, is read
  // as 18:00.
  for (int d = 11; d <= 16; ++d) expected << QDateTime(QDate(2024, 3, d), QTime(18, 0)).toString("ddd dd.MM HH:mm");
  EXPECT_EQ(texts(weekdays), expected);
  // Weekly across the change of summer time: every seventh calendar day at the same hour.
  const auto weekly = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::supplicatory, ScheduleFrequency::weekly,
                                                                 QDate(2024, 3, 20), QStringLiteral("7:5"));
  ASSERT_EQ(weekly.size(), 7u);
  for (std::size_t i = 0; i < weekly.size(); ++i) {
    // Dates are compared as calendar days: i = 1 gives 27 March and i = 2 gives 3 April, on either
    // side of the change. The hour "7:5" has to be read as 07:05.
    EXPECT_EQ(weekly[i].date(), QDate(2024, 3, 20).addDays(qint64(7 * i)));
    EXPECT_EQ(weekly[i].time(), QTime(7, 5));
  }
  // A collective series is one date, the first the frequency admits: a Sunday start gives Monday.
  const auto collective = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::collective,
                                                                     ScheduleFrequency::weekdays, QDate(2024, 3, 10), "abc");
  // The typed hour "abc" can't be read as a time, and the date checked next shows that 07:00 is
  // used in its place.
  ASSERT_EQ(collective.size(), 1u);
  EXPECT_EQ(collective[0], QDateTime(QDate(2024, 3, 11), QTime(7, 0), Qt::LocalTime));
  // An hour off the clock carries into the next day.
  const auto late = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::collective, ScheduleFrequency::daily,
                                                               QDate(2024, 3, 10), "25:30");
  // 25:30 counted from midnight on 10 March is one day and 1:30 h, so the result is 01:30 on the
  // 11th and the input isn't refused.
  EXPECT_EQ(late[0], QDateTime(QDate(2024, 3, 11), QTime(1, 30), Qt::LocalTime));

  // An optional tells "no amount" from an amount of zero. A decimal comma and blanks around the
  // number are accepted, while letters or an empty field give no value.
  struct Stipend {
    const char *text;
    std::optional<double> value;
  } stipends[] = {{"150,50", 150.5}, {" 2000 ", 2000.0}, {"abc", std::nullopt}, {"", std::nullopt}};
  for (const auto &s : stipends)
    EXPECT_EQ(PrintIntentionReceiptDialog::stipendValue(QString::fromUtf8(s.text)), s.value) << s.text;
  // The zone belongs to the process, so it is taken back for the tests that run afterwards. The
  // second tzset() is needed for the same reason as the first.
  qunsetenv("TZ");
  tzset();
}

TEST_F(PrintDocuments, PeriodsOfTheListDialogAreWholeDays) {
  // Each case has a "now" at 8 or 15 o'clock, yet the range must begin at midnight, so the hour of
  // the moment must have no effect.
  struct Case {
    const char *period;
    QDateTime now;
    QDate start, end;
  } cases[] = {
      // A Sunday: the week runs from the Monday six days before; the next week starts the next day.
      {"current_week", printDocDay(2024, 3, 10, 15), QDate(2024, 3, 4), QDate(2024, 3, 10)},
      {"next_week", printDocDay(2024, 3, 10, 15), QDate(2024, 3, 11), QDate(2024, 3, 17)},
      {"current_week", printDocDay(2024, 3, 6, 8), QDate(2024, 3, 4), QDate(2024, 3, 10)},
      {"current_month", printDocDay(2024, 12, 6, 8), QDate(2024, 12, 1), QDate(2024, 12, 31)},
      {"current_month", printDocDay(2024, 2, 29, 8), QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {"custom", printDocDay(2024, 2, 29, 8), QDate(2024, 2, 29), QDate(2024, 2, 29)},
  };
  // No earlier range is passed in this loop. That is why "custom" comes out as the single day of
  // "now", and 29 February is both its start and its end.
  for (const Case &c : cases) {
    const auto range = PrintIntentionsDialog::periodRange(QString::fromLatin1(c.period), c.now, std::nullopt);
    EXPECT_EQ(range.first, QDateTime(c.start, QTime(0, 0, 0), Qt::LocalTime)) << c.period;
    // The end is the last second of the final day and not midnight of the next. December and the
    // leap February check the length of the month: 31 and 29 days.
    EXPECT_EQ(range.second, QDateTime(c.end, QTime(23, 59, 59), Qt::LocalTime)) << c.period;
  }
  // The kept range ends at 23:59:00. Its days have to be taken over, not those of "now", but the
  // end is still stretched to 23:59:59.
  const PrintIntentionsDialog::Range kept{printDocDay(2024, 1, 2, 0), printDocDay(2024, 1, 9, 23, 59)};
  const auto custom = PrintIntentionsDialog::periodRange("custom", printDocDay(2024, 3, 10), kept);
  EXPECT_EQ(custom.first.date(), QDate(2024, 1, 2));
  EXPECT_EQ(custom.second, QDateTime(QDate(2024, 1, 9), QTime(23, 59, 59), Qt::LocalTime));
}

TEST_F(PrintDocuments, TheSmallReceiptInBothFormats) {
  // The description is padded with blanks on purpose: the card prints it in quotation marks, so
  // „Za śp. matches only if the text was trimmed. Only the first eight characters of the id appear
  // as the number, in capitals.
  Intention unpaid = printDocIntention("a1b2c3d4-e5f6-4711-8888-000000000001", printDocDay(2024, 3, 5),
                                       QStringLiteral("18:00"), QStringLiteral("  Za śp. Stanisława Ćwiklińskiego  "));
  unpaid.amount = 50;
  struct Case {
    bool thermal;
    // Sizes in points: the card is A6, 105 x 148 mm, and the strip is 80 x 170 mm. For example 80
    // / 25.4 * 72 = 226.77.
    QSizeF points;
    // The two formats word the unpaid state differently, "Do uregulowania" on the card and
    // "NIEOPŁACONE" on the strip. Each format's absent list holds the other's wording, so mixing
    // the two up is caught.
    QStringList present, absent;
  } cases[] = {
      {false,
       {297.64, 419.53},
       {"PARAFIA ŚW. JÓZEFA", "30-001 Kraków, ul. Źródlana 5", "NR: A1B2C3D4", "POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ",
        "Dzień i godzina: wtorek, 5 marca 2024 · godz. 18:00", "Zamawiający: Rodzina Kowalskich", "TREŚĆ INTENCJI:",
        "„Za śp. Stanisława Ćwiklińskiego”", "Stypendium: 50.00 PLN (Do uregulowania)", "Wydano: 04.03.2024",
        "Sarvel · System Kancelarii Parafialnej", "Podpis Duszpasterza / Pieczęć"},
       {"NIEOPŁACONE"}},
      {true,
       {226.77, 481.89},
       {"PARAFIA ŚW. JÓZEFA", "30-001 Kraków", "POTWIERDZENIE PRZYJĘCIA INTENCJI", "Nr: A1B2C3D4",
        "Termin: 05.03.2024 godz. 18:00", "Zamawiający: Rodzina Kowalskich", "Za śp. Stanisława Ćwiklińskiego",
        "Stypendium: 50.00 PLN (NIEOPŁACONE)", "Dziękujemy za wspólną modlitwę.", "Wystawiono: 04.03.2024"},
       {"ul. Źródlana", "„", "Do uregulowania"}},
  };
  for (const Case &c : cases) {
    // No issue date is handed over, so the expected 04.03.2024 rests on the clock set by the
    // fixture. The Mass itself is on the 5th, which keeps the two dates apart in the text.
    PrintedPdf pdf(IntentionReceiptPdfGenerator::generate(unpaid, c.thermal, printDocParish()));
    ASSERT_TRUE(pdf.ready());
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_NEAR(pdf.document.pagePointSize(0).width(), c.points.width(), 1);
    EXPECT_NEAR(pdf.document.pagePointSize(0).height(), c.points.height(), 1);
    const QString text = pdf.page(0);
    for (const QString &s : c.present) EXPECT_TRUE(text.contains(s)) << c.thermal << " " << s.toStdString() << " in " << text.toStdString();
    for (const QString &s : c.absent) EXPECT_FALSE(text.contains(s)) << c.thermal << " " << s.toStdString();
    EXPECT_TRUE(pdf.savePng(c.thermal ? QStringLiteral("receipt_strip.png") : QStringLiteral("receipt_a6.png"), 3));
  }
  // No time, no amount, no orderer, a short identifier, a parish without a city.
  Intention bare = printDocIntention("x9z", printDocDay(2024, 3, 5), std::nullopt, QStringLiteral("O pokój"), QString());
  for (bool thermal : {false, true}) {
    PrintedPdf pdf(IntentionReceiptPdfGenerator::generate(bare, thermal, printDocParish(std::nullopt)));
    const QString text = pdf.page(0);
    // The id is shorter than eight characters and must be printed whole, in capitals. The label
    // before it is "NR" on the card and "Nr" on the strip.
    EXPECT_TRUE(text.contains(thermal ? QStringLiteral("Nr: X9Z") : QStringLiteral("NR: X9Z"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zamawiający: Parafianin")));
    // Without a time the word "godz." has to go as well, so that no label is left without a value.
    EXPECT_FALSE(text.contains(QStringLiteral("godz.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Stypendium")));
    // The parish still has its street and postal code here; the address line depends on the city
    // alone and falls away as a whole.
    EXPECT_FALSE(text.contains(QStringLiteral("30-001"))) << "no address line without a city";
    EXPECT_FALSE(text.contains(QStringLiteral("Źródlana")));
  }
  // The payload shortens and capitalises the intention's id just as the printed number does,
  // writes the date as year-month-day, and leaves the parish id in full and in its own case.
  EXPECT_EQ(IntentionReceiptPdfGenerator::qrPayload(unpaid, printDocParish()),
            QStringLiteral("INTENCJA:A1B2C3D4|DATA:2024-03-05|PARAFIA:0b9e7d1c-parafia"));
}

TEST_F(PrintDocuments, TheReceiptsQrCodeIsTheBookingsPayload) {
  Intention paid = printDocIntention("a1b2c3d4-e5f6-4711-8888-000000000001", printDocDay(2024, 3, 5),
                                     QStringLiteral("18:00"), QStringLiteral("Za śp. Jana"));
  paid.amount = 120;
  // Paid, unlike the receipt in the test above, so the label becomes "Opłacone". The card's search
  // window below is anchored on exactly that line.
  paid.isPaid = true;
  // Written out by hand and not taken from qrPayload(), so the drawn code is checked against a
  // fixed text and not against the function under test.
  const QString payload = QStringLiteral("INTENCJA:A1B2C3D4|DATA:2024-03-05|PARAFIA:0b9e7d1c-parafia");
  const QrMatrix expected = expectedQr(payload);
  // An empty matrix would give a module count of zero to the reading step and could equal an empty
  // result, letting the comparison pass without a code.
  ASSERT_FALSE(expected.empty());
  // Twelve pixels to a point make the card about 3570 pixels wide, so a module covers enough
  // pixels to be read clearly as dark or light.
  const qreal scale = 12;
  for (bool thermal : {false, true}) {
    PrintedPdf pdf(IntentionReceiptPdfGenerator::generate(paid, thermal, printDocParish()));
    ASSERT_TRUE(pdf.ready());
    const QImage image = pdf.render(0, scale);
    // The code stands right of the issue stamp on the card, between the
    // stipend and the thanks on the strip.
    QRectF window;
    // The window is worked out from texts found on the page and not from fixed coordinates, so it
    // moves along with the layout. It has to hold the whole code and keep neighbouring text out,
    // which the small margins of a few points see to.
    if (!thermal) {
      const QRectF stipend = pdf.where(0, QStringLiteral("Stypendium: 120.00 PLN (Opłacone)"));
      const QRectF footer = pdf.where(0, QStringLiteral("Sarvel · System"));
      const QRectF text = pdf.where(0, QStringLiteral("Za śp. Jana"));
      // A text that isn't found gives an empty rectangle, and the window built from it would look
      // at the wrong part of the page.
      ASSERT_FALSE(stipend.isEmpty());
      window = QRectF(QPointF(stipend.right() + 2, text.bottom() + 8), QPointF(pdf.document.pagePointSize(0).width() - 14, footer.top() - 2));
    } else {
      // On the strip the code has a band of its own, so nearly the full width is searched, from 2
      // points to 2 points short of the right edge, and only the height is bounded by texts.
      const QRectF stipend = pdf.where(0, QStringLiteral("Stypendium"));
      const QRectF thanks = pdf.where(0, QStringLiteral("Dziękujemy"));
      ASSERT_FALSE(thanks.isEmpty());
      window = QRectF(QPointF(2, stipend.bottom() + 1), QPointF(pdf.document.pagePointSize(0).width() - 2, thanks.top() - 1));
    }
    // Text positions are in points and the image is in pixels, so each coordinate is multiplied by
    // the render scale: a left edge at 2 points becomes pixel 24.
    const QRect pixels(QPoint(int(window.left() * scale), int(window.top() * scale)),
                       QPoint(int(window.right() * scale), int(window.bottom() * scale)));
    // The number of modules per side is taken from the expected matrix, so both matrices have the
    // same size and can be compared cell by cell.
    const QrMatrix drawn = readQr(image, pixels, int(expected.size()));
    EXPECT_EQ(drawn, expected) << (thermal ? "strip" : "card");
    // A code of another payload differs, so the comparison can fail.
    EXPECT_NE(drawn, expectedQr(payload + QStringLiteral("X")));
  }
}

}  // namespace

namespace {

TEST_F(PrintDocuments, TheGregorianCardSplitsTheThirtyDaysInTwoTablesWithTheSundaysMarked) {
  std::vector<GregorianDayEntry> days;
  for (int i = 0; i < 30; ++i) {
    GregorianDayEntry d;
    d.dayNumber = i + 1;
    d.date = printDocDay(2024, 3, 4).addDays(i);  // a Monday first: days 7, 14, 21 and 28 are Sundays
    // Sundays get another hour than the other days, so a row that took its time from a
    // neighbouring day would show up in the text.
    d.time = d.date.date().dayOfWeek() == Qt::Sunday ? QStringLiteral("08:00") : QStringLiteral("07:00");
    // The entry carries the Sunday mark beside its date, so both have to be set to agree. The fill
    // of the row is checked further down on day 7, 10 March.
    d.isSunday = d.date.date().dayOfWeek() == Qt::Sunday;
    days.push_back(d);
  }
  // The parish's own logo and watermark, as the print actions load them.
  DocumentContext context;
  context.assets.logo = PrintoutAssetsLoader::defaultLogo();
  context.assets.watermark = context.assets.logo;
  context.issued = QDate(2024, 3, 4);
  // The name is passed without "śp.", and the card is expected to add it. The period line is
  // likewise not passed: it has to come from the first and last entry, 4 March to 2 April.
  const GeneratedDocument card = printouts::GregorianSchedulePdfGenerator::generateDocument(
      QStringLiteral("Wincenty Żółkiewski"), QStringLiteral("Żona z dziećmi"), printDocParish(),
      QStringLiteral("ks. Jan Ślęzak"), days, QStringLiteral("GREG-2024-ABC123"), context);
  PrintedPdf pdf(card.bytes);
  ASSERT_TRUE(pdf.ready());
  EXPECT_EQ(pdf.pages(), 1);
  EXPECT_NEAR(pdf.document.pagePointSize(0).width(), 595.28, 1);
  EXPECT_NEAR(pdf.document.pagePointSize(0).height(), 841.89, 1);
  const QString text = pdf.page(0);
  // These strings are matched against the raw page text, in which the number label is followed by
  // two blanks. The English card below is simplified first, so a single blank is expected there.
  for (const QString &expected :
       {QStringLiteral("PARAFIA ŚW. JÓZEFA"), QStringLiteral("ul. Źródlana 5, 30-001 Kraków"),
        QStringLiteral("HARMONOGRAM 30 MSZY GREGORIAŃSKICH"), QStringLiteral("Tabula Missarum Gregorianarum (30 dies)"),
        QStringLiteral("Nr  GREG-2024-ABC123"),
        QStringLiteral("Intencja za: śp. Wincenty Żółkiewski"), QStringLiteral("Zamawiający: Żona z dziećmi"),
        QStringLiteral("04.03.2024 – 02.04.2024"), QStringLiteral("Celebrans: ks. Jan Ślęzak"), QStringLiteral("Data i dzień"),
        QStringLiteral("Odp."), QStringLiteral("1. 04.03.2024 (po) 07:00"), QStringLiteral("7. 10.03.2024 (ni) 08:00"),
        QStringLiteral("30. 02.04.2024 (wt) 07:00"), QStringLiteral("Podstawa kanoniczna:"),
        QStringLiteral("Kraków, dn. 04.03.2024 r."), QStringLiteral("M.P. / L.S."), QStringLiteral("Podpis duszpasterza"),
        PrintoutI18n::getOfficialFooter(QStringLiteral("pl"))})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  // The print standard's pieces, each whole on the sheet: logo, frame, seal place, footer.
  for (const char *id : {"logo", "frame", "seal", "footer", "numberBadge", "signature"})
    EXPECT_NE(card.model.find(QString::fromLatin1(id)), nullptr) << id;
  EXPECT_FALSE(card.model.overflowed());
  // The id of the first dropped item goes into the failure message; the condition keeps dropped[0]
  // from being read while the list is empty.
  EXPECT_TRUE(card.model.dropped.empty()) << (card.model.dropped.empty() ? "" : card.model.dropped[0].id.toStdString());
  // The signature and the footer stand under both tables, inside the frame.
  const auto *frame = card.model.find(QStringLiteral("frame"));
  const auto *table = card.model.find(QStringLiteral("days"));
  const auto *footer = card.model.find(QStringLiteral("footer"));
  const auto *signature = card.model.find(QStringLiteral("signature"));
  // find() gives a null pointer for an unknown id, and the pointers are dereferenced from here on.
  // They refer to items of card.model, so card has to outlive them.
  ASSERT_TRUE(frame && table && footer && signature);
  // The vertical axis points down, so a bottom smaller than another item's top means that the
  // first item lies wholly above the second.
  EXPECT_LT(table->rect.bottom(), signature->rect.top());
  EXPECT_LT(signature->rect.bottom(), footer->rect.top());
  EXPECT_TRUE(frame->rect.contains(footer->rect));
  // Day 16 opens the right table: it stands beside day 1, above day 2.
  const QRectF one = pdf.where(0, QStringLiteral("1. 04.03.2024"));
  const QRectF sixteen = pdf.where(0, QStringLiteral("16. 19.03.2024"));
  const QRectF two = pdf.where(0, QStringLiteral("2. 05.03.2024"));
  // The centres are compared with a tolerance of two points, because the rectangles come from the
  // text found and not from the table's rows.
  EXPECT_NEAR(one.center().y(), sixteen.center().y(), 2);
  EXPECT_GT(sixteen.left(), one.right());
  EXPECT_LT(one.bottom(), two.bottom());
  // A Sunday row is filled pale yellow.
  const QImage image = pdf.render(0, 2);
  const QRectF sunday = pdf.where(0, QStringLiteral("10.03.2024"));
  // The sample is taken 30 points right of the date at the middle of the row, so that it falls on
  // the fill and not on the date's letters. Both coordinates are doubled because the page was
  // rendered at scale 2.
  const QColor fill = image.pixelColor(int((sunday.right() + 30) * 2), int(sunday.center().y() * 2));
  EXPECT_EQ(fill, QColor(0xFF, 0xFB, 0xEB)) << fill.name().toStdString();
  EXPECT_TRUE(pdf.savePng(QStringLiteral("gregorian_card.png"), 1.5));

  // Ten days fill only the left table; no celebrant and no identifier; Latin keeps the Polish weekdays.
  const std::vector<GregorianDayEntry> thirty = days;
  // Shortens the list only after the full one has been copied, as the English card still needs all
  // thirty. The last day left is 13 March, a Wednesday, printed as "śr".
  days.resize(10);
  PrintedPdf latin(printouts::GregorianSchedulePdfGenerator::generate(QStringLiteral("Anna"), QStringLiteral("Syn"),
                                                                      printDocParish(), std::nullopt, days, QString(),
                                                                      QStringLiteral("la")));
  const QString l = latin.page(0);
  // The title still says thirty days although only ten are given: it is a fixed text and doesn't
  // follow the number of entries.
  for (const QString &expected : {QStringLiteral("TABULA MISSARUM GREGORIANARUM (30 DIES)"), QStringLiteral("Pro defuncto(a): śp. Anna"),
                                  QStringLiteral("Offerens: Syn"), QStringLiteral("10. 13.03.2024 (śr)"), QStringLiteral("Parochus")})
    EXPECT_TRUE(l.contains(expected)) << expected.toStdString() << " in " << l.toStdString();
  EXPECT_FALSE(l.contains(QStringLiteral("Celebrans")));
  // With an empty identifier the label has to go too, not just the number after it.
  EXPECT_FALSE(l.contains(QStringLiteral("Nr ")));
  // Day 11 is the first one cut off, so its number must not be printed as an empty row either.
  EXPECT_FALSE(l.contains(QStringLiteral("11. ")));
  EXPECT_TRUE(l.contains(PrintoutI18n::getOfficialFooter(QStringLiteral("la"))));
  EXPECT_TRUE(latin.savePng(QStringLiteral("gregorian_card_la.png"), 1.5));

  // Another language: the card's own texts stay Polish, its header's line
  // under the title, the place and date, the seal place and the footer follow it.
  PrintedPdf english(printouts::GregorianSchedulePdfGenerator::generate(QStringLiteral("Anna"), QStringLiteral("Syn"),
                                                                        printDocParish(), std::nullopt, thirty,
                                                                        QStringLiteral("GREG-7"), QStringLiteral("en")));
  // The seal's caption wraps inside its circle.
  const QString e = english.page(0).simplified();
  // The number label changes to "No." and the date loses its Polish "dn." and "r.", while title,
  // names, signature and weekdays stay Polish. Day 28 is 4 + 27 = 31 March, a Sunday, which proves
  // that the full list was used and not the shortened one.
  for (const QString &expected :
       {QStringLiteral("HARMONOGRAM 30 MSZY GREGORIAŃSKICH"), QStringLiteral("No. GREG-7"),
        QStringLiteral("Intencja za: śp. Anna"), QStringLiteral("Kraków, 04.03.2024"), QStringLiteral("Place for the parish seal"),
        QStringLiteral("04.03.2024 – 02.04.2024"), QStringLiteral("Podpis duszpasterza"),
        PrintoutI18n::getOfficialFooter(QStringLiteral("en")),
        QStringLiteral("28. 31.03.2024 (ni) 08:00")})
    EXPECT_TRUE(e.contains(expected)) << expected.toStdString() << " in " << e.toStdString();
  EXPECT_TRUE(english.savePng(QStringLiteral("gregorian_card_en.png"), 1.5));
}

}  // namespace
