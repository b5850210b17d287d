// The list PDF and the layout layer under it, read back with Qt PDF: the
// Polish letters survive, the header row and the parish repeat on every
// page, the pages are numbered, and a failure reaches the PDF state.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QProgressBar>
#include <QDir>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_progress_indicator.h"
#include "core/parish/print_parish.h"
#include "core/registers/ui/sacrament_list_page_template.h"
#include "platform/pdf/pdf_layout.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Generates PDFs and reads them back, as text page by page and as rendered images where only the
// pixels can tell. The tests move outwards: the list generator and the table layout, the use case
// that turns exceptions into failures, the notifier that holds bytes, status and error for the
// preview, and the progress indicator that follows the notifier. Most lists come from
// listPdfParams, and FailingPrintouts replaces the repository where an error is needed.
struct ListPdfReader {
  // The order of the members matters: they are destroyed from the last to the first, so the
  // document goes before the buffer it reads from, and the buffer before its bytes.
  QByteArray bytes;
  QBuffer buffer;
  QPdfDocument document;
  explicit ListPdfReader(QByteArray b) : bytes(std::move(b)) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The document keeps reading from the device after loading, which is why the buffer is a
    // member and not a local.
    document.load(&buffer);
  }
  // Pages are counted from 0 here, while the printed numbers start at 1.
  QString page(int i) { return document.getAllText(i).text(); }
};

GenerateSacramentListParams listPdfParams(int rows) {
  GenerateSacramentListParams p;
  p.title = QStringLiteral("Księga Chrztów");
  p.subtitle = QStringLiteral("Lista ") + QString::number(rows) + QStringLiteral(" wpisów");
  p.columnHeaders = {"Numer Aktu", "Ochrzczony", "Data chrztu", "Miejsce", "Szafarz"};
  // The act number starts at 1 but the number in the name starts at 0: with 120 rows, the last one
  // is 120/2024 with "Zażółć Gęślą 119".
  for (int i = 0; i < rows; ++i)
    p.rows.push_back({QString::number(i + 1) + "/2024", QStringLiteral("Zażółć Gęślą %1").arg(i), "12.05.2024",
                      QStringLiteral("Łódź"), QStringLiteral("ks. Wojciech Źdźbło")});
  p.parishName = QStringLiteral("Parafia św. Józefa");
  p.parishAddress = QStringLiteral("ul. Świętokrzyska 3, 00-001 Warszawa");
  // A flag apart from the name and address, so a test can take the parish away or leave only its
  // name out.
  p.hasParish = true;
  return p;
}

class FailingPrintouts : public PrintoutsRepository {
 public:
  QCoro::Task<QByteArray> generateSacramentList(GenerateSacramentListParams) override {
    throw std::runtime_error("dysk pełny");
    // Never reached, but it makes the function a coroutine. The exception is then kept in the task
    // and thrown where the task is awaited; without this line it would leave the call itself.
    co_return QByteArray();
  }
};

}  // namespace

TEST(ListPdf, KeepsPolishLettersAndRepeatsHeaderAndParishOnEveryNumberedPage) {
  const QByteArray bytes = SacramentListPdfGenerator::generate(listPdfParams(120));
  ListPdfReader pdf(bytes);
  ASSERT_EQ(pdf.document.status(), QPdfDocument::Status::Ready);
  const int pages = pdf.document.pageCount();
  // Three pages give a first, a middle and a last one, so repetition is checked beyond the first
  // page break.
  ASSERT_GE(pages, 3) << "120 rows do not fit two pages";
  EXPECT_TRUE(pdf.page(0).contains(QStringLiteral("Księga Chrztów")));
  EXPECT_TRUE(pdf.page(0).contains(QStringLiteral("Lista 120 wpisów")));
  for (int i = 0; i < pages; ++i) {
    const QString text = pdf.page(i);
    EXPECT_TRUE(text.contains(QStringLiteral("Numer Aktu"))) << "header row on page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Parafia św. Józefa"))) << "parish on page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("ul. Świętokrzyska 3, 00-001 Warszawa")));
    // The total stands beside each number, as in "1 / 3", so it has to be known when the first
    // page is completed.
    EXPECT_TRUE(text.contains(QString::number(i + 1) + " / " + QString::number(pages))) << "page number";
  }
  // The last row must stand on the last page, which shows that the table was not cut off.
  EXPECT_TRUE(pdf.page(pages - 1).contains(QStringLiteral("Zażółć Gęślą 119")));
  // A name wrapped in its cell comes back with a line break; simplified() turns that into a single
  // space, so the name can be found as one text.
  EXPECT_TRUE(pdf.page(0).simplified().contains(QStringLiteral("ks. Wojciech Źdźbło"))) << "wrapped in its cell";
  // The title stands in the page header, on every page.
  EXPECT_TRUE(pdf.page(1).contains(QStringLiteral("Księga Chrztów")));

  // A look at the first page.
  const QImage first = pdf.document.render(0, QSize(1240, 1754));
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/list_page1.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveRenderPng(first, out));
}

TEST(ListPdf, EmptyListStillGivesOnePageWithTheHeaderAndASignatureImage) {
  auto params = listPdfParams(0);
  // One plain, strong colour that can be recognised among the pixels of the page.
  QImage signature(200, 80, QImage::Format_ARGB32);
  signature.fill(Qt::blue);
  QByteArray png;
  // Writes into png, which grows as the image is encoded.
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  signature.save(&b, "PNG");
  params.signatureBytes = png;
  ListPdfReader pdf(SacramentListPdfGenerator::generate(params));
  ASSERT_EQ(pdf.document.pageCount(), 1);
  EXPECT_TRUE(pdf.page(0).contains(QStringLiteral("Numer Aktu")));
  // The signature is drawn below the table: a blue area appears on the page.
  const QImage page = pdf.document.render(0, QSize(600, 849));
  sarvel::test::saveRenderPng(page, QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/list_signature.png"));
  // Text extraction cannot see an image, so the page is searched for the signature's colour.
  // Checking every second pixel each way is enough for an area of this size, and the limits leave
  // room for slight changes of colour in rendering.
  bool blue = false;
  for (int y = 0; y < page.height() && !blue; y += 2)
    for (int x = 0; x < page.width() && !blue; x += 2) {
      const QColor c = page.pixelColor(x, y);
      blue = c.blue() > 200 && c.red() < 60 && c.green() < 60;
    }
  EXPECT_TRUE(blue);
}

TEST(ListPdf, LongCellsWrapAndEveryRowIsPrintedOnce) {
  // Uses the layout directly, without the list generator, so the font has to be set here.
  platform::pdf::PdfLayout layout;
  layout.setFontFamily(SacramentListPdfGenerator::fontFamily());
  platform::pdf::PdfTable t;
  t.headers = {"Kolumna Pierwsza", "Kolumna Druga"};
  // The semicolon closes the number: without it, "wiersz-1" would also be found in "wiersz-10".
  // The long second cell forces wrapping, which makes the rows high and fills more than one page.
  for (int i = 0; i < 40; ++i) t.rows.push_back({QString("wiersz-%1;").arg(i), QString("długi tekst ").repeated(30)});
  layout.addTable(t);
  ListPdfReader pdf(layout.render());
  // The layout's own count is compared with that of an independent reader, since the loop below
  // runs by the layout's.
  ASSERT_EQ(pdf.document.pageCount(), layout.pageCount());
  // A single page would not test the repeated header, and page index 1 is rendered at the end.
  ASSERT_GT(layout.pageCount(), 1);
  // Text extraction breaks wrapped cells at odd places; compare without white space.
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  QString all;
  for (int p = 0; p < layout.pageCount(); ++p) {
    // Removing all white space also joins the header's words, hence "KolumnaPierwsza" below.
    const QString flat = pdf.page(p).remove(blanks);
    EXPECT_TRUE(flat.contains("KolumnaPierwsza")) << "header on page " << p + 1;
    all += flat;
  }
  // Exactly 1 rules out both a row lost at a page break and a row printed again on the next page.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(all.count(QString("wiersz-%1;").arg(i)), 1) << i;
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/long_cells_page2.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveRenderPng(pdf.document.render(1, QSize(600, 849)), out));
}

TEST(ListPdf, TheParishStyleDecidesHeaderTitleAndDividerAndEveryPageHasTheWatermarkAndFooter) {
  struct Case {
    PdfStyle style;
    // Whether the title, the subtitle and the diocese line are expected; the minimalist style
    // prints none of them.
    bool header;
  };
  for (const Case &c : {Case{PdfStyle::classic(), true}, Case{PdfStyle::modern(), true}, Case{PdfStyle::minimalist(), false}}) {
    // Names the style in a failure message, as the page index alone would not tell the three runs
    // apart.
    SCOPED_TRACE(pdfStyleTypeName(c.style.type).toStdString());
    auto params = listPdfParams(90);
    params.style = c.style;
    params.diocese = QStringLiteral("warszawska");
    // A fixed time, so the footer's "06.05.2024 08:15" can be compared as text.
    params.printedAt = QDateTime(QDate(2024, 5, 6), QTime(8, 15));
    ListPdfReader pdf(SacramentListPdfGenerator::generate(params));
    const int pages = pdf.document.pageCount();
    ASSERT_GE(pages, 2);
    for (int i = 0; i < pages; ++i) {
      const QString text = pdf.page(i);
      // Compared with the flag instead of just expected, so a title that does appear in the
      // minimalist style fails as well.
      EXPECT_EQ(text.contains(QStringLiteral("Księga Chrztów")), c.header) << i;
      EXPECT_EQ(text.contains(QStringLiteral("Lista 90 wpisów")), c.header) << i;
      EXPECT_EQ(text.contains(QStringLiteral("Diecezja: warszawska")), c.header) << i;
      // The watermark, the time and the page number do not depend on the style and are expected on
      // every page.
      EXPECT_TRUE(text.contains(QStringLiteral("KANCELARIA PARAFIALNA"))) << i;
      EXPECT_TRUE(text.contains(QStringLiteral("Wygenerowano: 06.05.2024 08:15"))) << i;
      EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 / %2").arg(i + 1).arg(pages))) << i;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + "/png")
                            .filePath("printouts/generic_list_" + pdfStyleTypeName(c.style.type) + ".png");
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(sarvel::test::saveRenderPng(pdf.document.render(0, QSize(1240, 1754)), out));
  }
  // Without a parish there is no parish block, whatever the style.
  auto bare = listPdfParams(1);
  // Both the flag and the name are removed. The style keeps its default, so a missing block cannot
  // be put down to the minimalist style.
  bare.hasParish = false;
  bare.parishName.reset();
  EXPECT_FALSE(ListPdfReader(SacramentListPdfGenerator::generate(bare)).page(0).contains(QStringLiteral("Parafia św. Józefa")));
}

TEST(ListPdfUseCase, PassesMissingParishAsEmptyAndTurnsErrorsIntoServerFailures) {
  // The real repository, so the success path produces an actual PDF.
  GenerateSacramentListUseCase ok(std::make_shared<PrintoutsRepositoryImpl>());
  auto params = listPdfParams(2);
  // hasParish stays true while the name and address are missing; the use case has to cope with
  // that combination instead of failing.
  params.parishName.reset();
  params.parishAddress.reset();
  const Result<QByteArray> done = st::await(ok.call(params));
  ASSERT_TRUE(done.isSuccess());
  // Each PDF file begins with these characters, so this tells a document from other bytes.
  EXPECT_TRUE(done.value().startsWith("%PDF"));

  GenerateSacramentListUseCase failing(std::make_shared<FailingPrintouts>());
  // The exception thrown by the repository does not reach the caller: its text becomes the message
  // of a Server failure in the result.
  const Result<QByteArray> failed = st::await(failing.call(params));
  ASSERT_TRUE(failed.isFailure());
  EXPECT_EQ(failed.failure().kind(), Failure::Kind::Server);
  EXPECT_EQ(failed.failure().message(), QStringLiteral("dysk pełny"));
}

TEST(PdfGeneratorState, AListLaidOutForTheParishBeforeASwitchIsNeitherKeptNorPreviewed) {
  // The parish's header takes a moment to read; the office switches parish meanwhile.
  PrintParishLoader slow = []() -> QCoro::Task<std::optional<PrintParish>> {
    // Holds the generation at this point long enough for the test to switch the parish while it is
    // under way.
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    co_return PrintParish{"p1", QStringLiteral("Parafia św. Józefa"), QStringLiteral("Warszawa"), std::nullopt, std::nullopt};
  };
  // Shared between the test and the provider's lambda, so the test can change the id that the
  // provider returns.
  auto chosen = std::make_shared<QString>(QStringLiteral("p1"));
  platform::state::ProviderContainer c({printParishProvider.overrideWithValue(slow),
                                        printParishIdProvider.overrideWith([chosen](const platform::state::Ref &) {
                                          return *chosen;
                                        })});
  auto sub = c.listen(pdfGeneratorNotifierProvider, [](const auto &, const auto &) {});
  auto &notifier = c.notifier(pdfGeneratorNotifierProvider);
  // Started but not awaited, so that the switch below falls in the middle of it.
  auto generating = notifier.generateSacramentListPdfGeneric({{"1/2024", "Jan"}}, {"Numer Aktu", "Ochrzczony"}, "Księga Chrztów");
  *chosen = QStringLiteral("p2");
  // Changing the string alone tells nobody. Invalidating makes the provider run its lambda again
  // and return "p2".
  c.invalidate(printParishIdProvider);
  // The run ends with this exception instead of a result, so its caller can tell a list that was
  // overtaken from one that failed.
  EXPECT_THROW(st::await(std::move(generating)), PdfSuperseded);
  const PdfGeneratorState s = c.read(pdfGeneratorNotifierProvider);
  EXPECT_TRUE(s.pdfBytes.isEmpty()) << "the next parish's preview holds nothing of the previous one";
  EXPECT_NE(s.status, PdfGenerationStatus::success);
}

TEST(PdfGeneratorState, GenericListGoesThroughGeneratingToSuccessOrError) {
  PrintParishLoader parish = []() -> QCoro::Task<std::optional<PrintParish>> {
    co_return PrintParish{"p1", QStringLiteral("Parafia św. Józefa"), QStringLiteral("Warszawa"), std::nullopt, std::nullopt};
  };
  // Only the parish is replaced, so the list is made by the real repository.
  platform::state::ProviderContainer c({printParishProvider.overrideWithValue(parish)});
  // Collects the statuses in the order in which listeners see them, since the final state alone
  // would not show that generating came first.
  std::vector<PdfGenerationStatus> seen;
  auto sub = c.listen(pdfGeneratorNotifierProvider,
                      [&](const auto &, const PdfGeneratorState &s) { seen.push_back(s.status); });
  auto &notifier = c.notifier(pdfGeneratorNotifierProvider);
  st::await(notifier.generateSacramentListPdfGeneric({{"1/2024", "Jan"}}, {"Numer Aktu", "Ochrzczony"}, "Księga Chrztów"));
  const PdfGeneratorState s = c.read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  // No subtitle was given, so it is made from the number of rows.
  EXPECT_EQ(s.subtitle, QStringLiteral("Lista 1 wpisów"));
  EXPECT_EQ(s.title, QStringLiteral("Księga Chrztów"));
  EXPECT_EQ(s.documentLanguage, "pl");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), PdfGenerationStatus::generating);
  ListPdfReader pdf(s.pdfBytes);
  EXPECT_TRUE(pdf.page(0).contains(QStringLiteral("Parafia św. Józefa")));

  // The parish's preferred style is used, and a preview names the title.
  PrintParishLoader minimalist = []() -> QCoro::Task<std::optional<PrintParish>> {
    PrintParish p{"p1", QStringLiteral("Parafia św. Józefa"), QStringLiteral("Warszawa"), std::nullopt, std::nullopt};
    p.stylePreference = QStringLiteral("minimalist");
    co_return p;
  };
  platform::state::ProviderContainer styled({printParishProvider.overrideWithValue(minimalist)});
  // Turned on before generating, to show that the run keeps the option when it replaces the state.
  styled.notifier(pdfGeneratorNotifierProvider).enablePreviewMode();
  st::await(styled.notifier(pdfGeneratorNotifierProvider).generateSacramentListPdfGeneric({{"1/2024", "Jan"}}, {"Numer Aktu", "Ochrzczony"}, "Księga Chrztów"));
  const PdfGeneratorState previewed = styled.read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(previewed.subtitle, QStringLiteral("Lista 1 wpisów"));
  EXPECT_TRUE(previewed.isPreviewMode);
  EXPECT_FALSE(ListPdfReader(previewed.pdfBytes).page(0).contains(QStringLiteral("Parafia św. Józefa"))) << "minimalist: no header";

  platform::state::ProviderContainer failing(
      {printParishProvider.overrideWithValue(parish),
       printoutsRepositoryProvider.overrideWithValue(std::static_pointer_cast<PrintoutsRepository>(std::make_shared<FailingPrintouts>()))});
  bool thrown = false;
  try {
    // An error travels two ways: it is thrown to the caller and also stored in the state, which is
    // read below.
    st::await(failing.notifier(pdfGeneratorNotifierProvider).generateSacramentListPdfGeneric({}, {"A"}, "T", QString("S")));
  } catch (const std::exception &) {
    thrown = true;
  }
  EXPECT_TRUE(thrown) << "the error is rethrown to the caller";
  const PdfGeneratorState e = failing.read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(e.status, PdfGenerationStatus::error);
  // The fixed introduction is followed by the repository's own text, "dysk pełny".
  EXPECT_EQ(e.errorMessage.value_or(QString()), QStringLiteral("Nieoczekiwany błąd podczas generowania PDF: dysk pełny"));
  EXPECT_TRUE(e.pdfBytes.isEmpty());

  // setPdfBytes clears the error and keeps the options.
  failing.notifier(pdfGeneratorNotifierProvider).setPdfBytes("x", "sub", "tit", "en", true);
  const PdfGeneratorState after = failing.read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(after.status, PdfGenerationStatus::success);
  EXPECT_FALSE(after.errorMessage.has_value());
  EXPECT_EQ(after.documentLanguage, "en");
  EXPECT_TRUE(after.isSacramentDocument);
}

TEST(PdfProgressIndicator, EveryRegisterFrameShowsItOnlyWhileADocumentIsGenerated) {
  platform::state::ProviderContainer c;
  QWidget window;
  SacramentListPageTemplate::Sections parts;
  parts.title = "Chrzty";
  // Created inside the window, which owns it and deletes it at the end of the test.
  auto *frame = new SacramentListPageTemplate(c, parts, &window);
  frame->resize(1000, 700);
  window.resize(1000, 700);
  window.show();
  // The frame builds the indicator itself; it is there from the start and merely hidden.
  auto *indicator = frame->findChild<PdfProgressIndicator *>("pdfProgressIndicator");
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->isVisibleTo(&window));
  auto &pdf = c.notifier(pdfGeneratorNotifierProvider);
  pdf.setGenerating(0.42, QStringLiteral("Generowanie listy"));
  // No events are processed between the call and this check, so the indicator has to follow the
  // state at once.
  EXPECT_TRUE(indicator->isVisibleTo(&window));
  EXPECT_EQ(indicator->findChild<QLabel *>("pdfProgressPercent")->text(), "42%");
  EXPECT_EQ(indicator->findChild<QLabel *>("pdfProgressMessage")->text(), "Generowanie listy");
  pdf.setGenerating();
  // A progress bar whose minimum and maximum are both 0 shows activity without a percentage, which
  // fits a call that gives no progress value.
  EXPECT_EQ(indicator->findChild<QProgressBar *>("pdfProgressBar")->maximum(), 0) << "indeterminate";
  pdf.setPdfBytes("x", "s", "t");
  // Delivered bytes set the status to success, and that hides the indicator without a separate
  // call.
  EXPECT_FALSE(indicator->isVisibleTo(&window));
}
