// The offerings report read back from its PDF: the summary's totals, shares
// and methods, the gifts 25 to a page with their headings and page numbers,
// plain record texts; and the page's print entry handing it to the printer.

#include <gtest/gtest.h>

#include "features/offerings/domain/entities/payment_method.h"

#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QRegularExpression>
#include <tuple>

#include "app/offerings/offering_test_support.h"
#include "core/printouts/pdf_system_print.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/pages/offerings_page.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "features/offerings/presentation/reports/offering_pdf_generator.h"
#include "platform/system/time_source.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Gives one string for each page. simplified() turns every run of white space, line breaks
// included, into one space, so a table row can be expected as its cells joined by single spaces.
std::vector<QString> reportPages(const QByteArray &bytes) {
  QBuffer buffer;
  // QBuffer takes setData only while it is closed, so the bytes go in before open. The buffer is
  // declared before the document that reads from it and so outlives it.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  std::vector<QString> pages;
  for (int i = 0; i < doc.pageCount(); ++i) pages.push_back(doc.getAllText(i).text().simplified());
  doc.close();
  return pages;
}

// The PDF's text joins the cells' words with spaces; the locale's no-break spaces read as plain ones.
QString reportMoney(double amount) {
  return OfferingPdfGenerator::money(amount).replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
}

// Builds a December report whose values follow from the gift's number. Gift i is worth 10 * i, so
// 60 gifts make 10 * (60 * 61 / 2) = 18300. The totals by category and by method stay empty; a
// test that needs them fills them in itself.
OfferingReport reportOf(int gifts) {
  OfferingReport report;
  report.parishName = QStringLiteral("Parafia św. Jakuba");
  report.start = QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::LocalTime);
  report.end = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
  report.categoryNames = {{QStringLiteral("c1"), QStringLiteral("Ofiara niedzielna")},
                          {QStringLiteral("c2"), QStringLiteral("Taca na remont")}};
  const QStringList methods{QStringLiteral("cash"), QStringLiteral("transfer"), QStringLiteral("blik")};
  for (int i = 1; i <= gifts; ++i) {
    // The days run from 1 to 28 and start again, so gift 29 falls on 1 December and no gift leaves
    // the month.
    OfferingEntity o = offering(QStringLiteral("g%1").arg(i), 10.0 * i,
                                QDateTime(QDate(2026, 12, 1 + (i - 1) % 28), QTime(10, 0), Qt::LocalTime));
    // Every tenth gift names "gone", which categoryNames lacks; of the others, odd numbers get c1
    // and even ones c2.
    o.categoryId = i % 10 == 0 ? QStringLiteral("gone") : (i % 2 ? QStringLiteral("c1") : QStringLiteral("c2"));
    // The remainder picks the method: gift 1 is a transfer, gift 2 blik, gift 3 cash, and gift 10
    // a transfer again.
    o.paymentMethod = methods[i % 3];
    o.description = QStringLiteral("Dar nr %1.").arg(i);
    report.offerings.push_back(o);
    report.total += o.amount;
  }
  return report;
}

TEST(OfferingReport, SixtyGiftsGiveASummaryAndThreeNumberedListPagesOf25_25_10) {
  OfferingReport report = reportOf(60);
  // Index 6 is gift 7. Its text no longer contains "Dar nr 7.", which the row count of the first
  // list page has to allow for.
  report.offerings[6].description = QStringLiteral("<img src=x> & <b>ofiara</b>");
  // Wraps in its cell; the other cells of its line grow with it.
  report.offerings[2].description =
      QStringLiteral("Dar nr 3. Na kwiaty do ołtarza Matki Bożej oraz na świece roratnie dla dzieci z parafialnej scholi");
  // Set by hand, not summed from the gifts, but adding up to the report's 18300. The shares follow
  // from that total: 9000 / 18300 gives 49.2% and 300 / 18300 gives 1.6%.
  report.totalsByCategory = {{QStringLiteral("Taca na remont"), 9000}, {QStringLiteral("Ofiara niedzielna"), 9000},
                             {QStringLiteral("Bez kategorii"), 300}};
  // "gift-card" is no known method and must appear under its raw name, while "other" gets its
  // Polish label.
  report.totalsByPaymentMethod = {{QStringLiteral("cash"), 6000}, {QStringLiteral("transfer"), 6100},
                                  {QStringLiteral("other"), 6000}, {QStringLiteral("gift-card"), 200}};
  const QByteArray bytes = OfferingPdfGenerator::generateReport(report);
  // Kept for a look (pdftoppm).
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/pdf"));
  QFile out(QCoreApplication::applicationDirPath() + QStringLiteral("/pdf/offerings_report.pdf"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();

  const auto pages = reportPages(bytes);
  // The summary, then 60 gifts at 25 to a page, which take three list pages.
  ASSERT_EQ(pages.size(), 4u);
  const QString &summary = pages[0];
  for (const QString &expected :
       {QStringLiteral("RAPORT KSIĘGI OFIAR"), QStringLiteral("Parafia św. Jakuba"),
        QStringLiteral("Okres: 01.12.2026 – 31.12.2026"), QStringLiteral("ŁĄCZNY PRZYCHÓD:"), reportMoney(18300),
        QStringLiteral("Taca na remont ") + reportMoney(9000) + QStringLiteral(" 49.2%"),
        QStringLiteral("Bez kategorii ") + reportMoney(300) + QStringLiteral(" 1.6%"),
        QStringLiteral("Gotówka ") + reportMoney(6000), QStringLiteral("Przelew ") + reportMoney(6100),
        QStringLiteral("Inna ") + reportMoney(6000), QStringLiteral("gift-card ") + reportMoney(200),
        QStringLiteral("Liczba transakcji: 60"), QStringLiteral("Wygenerowano: ")})
    EXPECT_TRUE(summary.contains(expected)) << expected.toStdString() << "\n" << summary.toStdString();
  // Pins the format to a literal. The other expectations build their amounts with the generator's
  // own money(), so alone they would not notice a changed format.
  EXPECT_EQ(reportMoney(18300), QStringLiteral("18 300,00 zł"));
  // The summary carries no page number but is counted, so list page k is expected below as page k
  // + 1 of 4.
  EXPECT_FALSE(summary.contains(QStringLiteral("Strona")));

  const int rows[3] = {25, 25, 10};
  // Number of the first gift on the page: 1, 26, then 51. Each page must hold its first and last
  // gift and not the one after, so page one ends at 25 and lacks 26.
  int first = 1;
  for (int k = 1; k <= 3; ++k) {
    const QString &page = pages[std::size_t(k)];
    EXPECT_TRUE(page.contains(QStringLiteral("Szczegółowa lista ofiar (%1/3)").arg(k))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Strona %1 z 4").arg(k + 1))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Dokument wygenerowany w systemie Sarvel")));
    for (const char *header : {"Data", "Kategoria", "Kwota", "Metoda", "Opis"}) EXPECT_TRUE(page.contains(QLatin1String(header)));
    // Page one shows 24 numbered descriptions, since gift 7 has other text; the added 1 brings it
    // to 25. The full stop in the pattern keeps gift 1 from matching gift 10.
    EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("Dar nr \\d+\\."))) + (k == 1 ? 1 : 0), rows[k - 1]);
    EXPECT_TRUE(page.contains(QStringLiteral("Dar nr %1.").arg(first)));
    EXPECT_TRUE(page.contains(QStringLiteral("Dar nr %1.").arg(first + rows[k - 1] - 1)));
    EXPECT_FALSE(page.contains(QStringLiteral("Dar nr %1.").arg(first + rows[k - 1])));
    first += rows[k - 1];
  }
  // Gift 10 names a category that no longer exists.
  EXPECT_TRUE(pages[1].contains(QStringLiteral("10.12.2026 Bez kategorii ") + reportMoney(100) +
                                QStringLiteral(" Przelew Dar nr 10.")))
      << pages[1].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("01.12.2026 Ofiara niedzielna ") + reportMoney(10) +
                                QStringLiteral(" Przelew Dar nr 1.")));
  // The description must come out letter for letter. Were it read as rich text, the tags would
  // vanish from the page.
  EXPECT_TRUE(pages[1].contains(QStringLiteral("<img src=x> & <b>ofiara</b>")));
}

TEST(OfferingReport, ThePageCountFollowsTheGiftsAndAnEmptyPeriodIsTheSummaryAlone) {
  struct Case {
    int gifts;
    std::size_t pages;
    QString lastNumber;
  };
  // 25 gifts fill one list page exactly and must not open an empty second one; the 26th opens it.
  // With no gifts there is no list page, so the empty lastNumber skips the check for a page
  // number.
  for (const Case &c : {Case{25, 2, QStringLiteral("Strona 2 z 2")}, Case{26, 3, QStringLiteral("Strona 3 z 3")},
                        Case{0, 1, QString()}}) {
    OfferingReport report = reportOf(c.gifts);
    const auto pages = reportPages(OfferingPdfGenerator::generateReport(report));
    ASSERT_EQ(pages.size(), c.pages) << c.gifts;
    if (!c.lastNumber.isEmpty()) {
      EXPECT_TRUE(pages.back().contains(c.lastNumber)) << c.gifts;
    }
    if (c.gifts == 0) {
      EXPECT_TRUE(pages[0].contains(reportMoney(0)));
      EXPECT_TRUE(pages[0].contains(QStringLiteral("Liczba transakcji: 0")));
    }
  }
}

TEST(OfferingReport, SharesAndMethodLabels) {
  // A total of zero or below gives 0.0% instead of a division; otherwise the share is rounded to
  // one decimal, as 1 of 3 gives 33.3%.
  EXPECT_EQ(OfferingPdfGenerator::share(50, 0), QStringLiteral("0.0%"));
  EXPECT_EQ(OfferingPdfGenerator::share(50, -10), QStringLiteral("0.0%"));
  EXPECT_EQ(OfferingPdfGenerator::share(1, 3), QStringLiteral("33.3%"));
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(QStringLiteral("cash")), QStringLiteral("Gotówka"));
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(QStringLiteral("stripe")), QStringLiteral("Stripe"));
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(QStringLiteral("blik")), QStringLiteral("BLIK"));
  // Names are matched by exact case, so an unknown spelling is shown as it stands, and an empty
  // name stays empty.
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(QStringLiteral("Cash")), QStringLiteral("Cash"));
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(QString()), QString());
  EXPECT_EQ(OfferingPdfGenerator::methodLabel(paidIntentionsChannel()), QStringLiteral("Intencje mszalne (stypendia)"));

  // The same guard seen in the finished report: a category of 0 in a total of 0 must still print a
  // share.
  OfferingReport zero = reportOf(0);
  zero.totalsByCategory = {{QStringLiteral("Ofiara niedzielna"), 0}};
  const auto pages = reportPages(OfferingPdfGenerator::generateReport(zero));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Ofiara niedzielna ") + reportMoney(0) + QStringLiteral(" 0.0%")))
      << pages[0].toStdString();
}

// The print entry of the page gathers the month's figures, waiting for the
// totals the shown tab had not computed, and hands the report to the printer.
TEST(OfferingReport, ThePagesPrintEntrySendsTheMonthsReportToThePrinter) {
  LocalDatabase local;
  prepareOfferingParishes(local);
  auto remote = std::make_shared<FakeOfferingRemote>();
  OfferingRepositoryImpl::Options options;
  options.followBackend = false;
  auto repository = std::make_shared<OfferingRepositoryImpl>(
      local.db, remote, [] { return std::optional<QString>(QStringLiteral("p1")); }, options);
  // Dated by the application's clock, so that both gifts fall in the month the page opens with.
  // They add up to 120.5 + 79.5 = 200 in one category, hence the 100.0% expected below.
  const QDateTime now = platform::system::nowUtc();
  for (const auto &[id, amount, method] : {std::tuple{"a", 120.5, "cash"}, std::tuple{"b", 79.5, "blik"}}) {
    OfferingEntity gift = offering(QLatin1String(id), amount, now);
    gift.paymentMethod = QLatin1String(method);
    ASSERT_TRUE(await(repository->addOffering(gift)).isSuccess());
  }
  ProviderContainer container(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(local.db),
      currentParishProvider.overrideWithValue(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia Świętej Rodziny"), {}, {}}),
      offeringRepositoryProvider.overrideWithValue(repository)});
  QByteArray printed;
  int jobs = 0;
  // The handler is set for the whole process and writes to this test's local variables, so it has
  // to be removed before they go out of scope.
  setPdfSystemPrintHandler([&](const QByteArray &bytes, const QString &) {
    printed = bytes;
    ++jobs;
  });
  {
    OfferingsPage page(container);
    page.show();
    page.findChild<RecordsDataMenuButton *>(QStringLiteral("offeringsDataMenu"))->openMenu()->choose("print_list");
    // The job comes only after the totals have been computed, so events are processed until it
    // arrives. EXPECT lets the test go on after a timeout and reach the line that removes the
    // handler; ASSERT would return before it.
    EXPECT_TRUE(processEventsUntil([&] { return jobs > 0; }));
  }
  setPdfSystemPrintHandler({});
  const auto pages = reportPages(printed);
  // Two gifts need the summary and a single list page.
  ASSERT_EQ(pages.size(), 2u);
  for (const QString &expected :
       {QStringLiteral("Parafia Świętej Rodziny"), reportMoney(200), QStringLiteral("Ofiara niedzielna ") + reportMoney(200) + QStringLiteral(" 100.0%"),
        QStringLiteral("Gotówka ") + reportMoney(120.5), QStringLiteral("BLIK ") + reportMoney(79.5),
        QStringLiteral("Liczba transakcji: 2")})
    EXPECT_TRUE(pages[0].contains(expected)) << expected.toStdString() << "\n" << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Strona 2 z 2")));
}

}  // namespace
