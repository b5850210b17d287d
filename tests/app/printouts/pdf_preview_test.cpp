// The preview page's share and document-language switch: the suggested file
// name, what the share hands over and its failure message, the five language
// tabs of a sacrament document that can be laid out again, a switch that
// succeeds and one that fails (the previous document stays), and the empty view.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QAction>
#include <QEnterEvent>
#include <QToolButton>
#include <stdexcept>

#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/printouts/pdf_system_print.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_record_document.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/parish/current_parish_provider.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/test_environment.h"
#include "platform/system/time_source.h"
#include "support/file_dialog_driver.h"
#include "support/render_file.h"
#include "support/test_support.h"
#include "support/widget_input.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Builds a one-page PDF in memory whose sole text is the one given, so a test can tell from the
// text read back which document the page is showing.
QByteArray previewTestPdf(const QString &text) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  QPainter painter(&writer);
  QFont font = painter.font();
  font.setPointSize(24);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, text);
  // Ending the painter completes the PDF, so it must come before the return: the writer and the
  // buffer are still open here, and the bytes have to be whole when they are handed on.
  painter.end();
  return bytes;
}

// The condition is never true, so the event loop runs for the full 50. It suits checks that
// nothing happened, where there is no event to wait for.
void previewSettle() { st::processEventsUntil([] { return false; }, 50); }

// Reads the first page alone and trims it, so the result can be compared with the exact string
// given to previewTestPdf.
QString previewTestText(PdfPreviewPage &page) { return page.document()->getAllText(0).text().trimmed(); }

// Runs a real preview page in a window against its own provider container. Tests put a document in
// through the notifier, let the event loop carry it to the page, then look at the widgets, the
// toasts and the recorded regenerations. The container is declared before the window, so it
// outlives the widgets that read from it.
class PdfPreviewTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride messages{false};
  // The parish name is fixed because it becomes part of suggested file names: with the subtitle
  // "Jan Kowalski" they start "jan_kowalski_parafia_sw_jana_".
  ProviderContainer container{{currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
      CurrentParishInfo{"p1", QStringLiteral("Parafia św. Jana"), std::nullopt, std::nullopt}))}};
  QWidget window;
  PdfPreviewPage *page = nullptr;
  QStringList toasts;
  // The languages asked of the regenerate callback, in order. An empty list proves that no new
  // layout was started.
  QStringList regenerated;
  // Read by the callback after its delay, so a test sets it before clicking a tab to make that
  // switch fail.
  bool failRegeneration = false;

  void SetUp() override {
    // The default locale belongs to the whole process, so it is set for each test and does not
    // depend on which test ran before.
    QLocale::setDefault(QLocale(QLocale::Polish));
    // Toasts are collected as plain texts in place of being shown; the kind and the number are
    // dropped, so tests compare wording alone.
    shellHooks().showToast = [this](ToastKind, const QString &m, int) { toasts << m; };
    window.resize(1100, 800);
    page = new PdfPreviewPage(container, &window);
    page->resize(window.size());
    window.show();
  }
  // The share and print handlers and the shell hooks outlive a single test, while the lambdas
  // placed in them capture the fixture or local variables by reference. They are cleared here so
  // that no later test calls into something already destroyed.
  void TearDown() override {
    PdfPreviewPage::setShareHandler({});
    setPdfSystemPrintHandler({});
    // Deleted by hand while the container is still alive. Deleting a child widget also takes it
    // off its parent's list, so the window does not delete it a second time.
    delete page;
    resetShellHooks();
  }
  PdfGeneratorNotifier &pdf() { return container.notifier(pdfGeneratorNotifierProvider); }
  // Puts a "Dokument PL" certificate in the notifier and waits until the page has loaded it. The
  // language toggle needs both flags: (true, true) shows it, while (false, false) and (true,
  // false) leave it hidden. If a document was loaded before, the status may already be Ready, so a
  // test that replaces one waits for the new text instead.
  void setCertificate(bool sacrament, bool withCallback) {
    PdfRegenerateCallback again;
    // Without this the callback stays empty, which is how a document that cannot be laid out again
    // is represented.
    if (withCallback)
      again = [this](QString language) -> QCoro::Task<QByteArray> {
        // Recorded before the delay, so a test can see that a switch has started without waiting
        // for its result. The language is taken by value and therefore survives the suspension on
        // the next line.
        regenerated << language;
        // Keeps the regeneration pending long enough for a test to observe the generating status
        // and its message; an immediate result could replace them first.
        co_await platform::system::delay(300);
        if (failRegeneration) throw std::runtime_error("brak czcionki");
        // The language goes into the text in capitals: a switch to "en" yields "Dokument EN",
        // which the tests wait for.
        co_return previewTestPdf(QStringLiteral("Dokument ") + language.toUpper());
      };
    pdf().setPdfBytes(previewTestPdf("Dokument PL"), QStringLiteral("Jan Kowalski"), QStringLiteral("Świadectwo chrztu"),
                      QStringLiteral("pl"), sacrament, again);
    st::processEventsUntil([&] { return page->document()->status() == QPdfDocument::Status::Ready; });
  }
  // Finds a tab by its object name, for example "pdfLanguage_en". The result is null when the page
  // has no such tab, and callers use it unchecked.
  QToolButton *tab(const char *code) { return page->findChild<QToolButton *>(QStringLiteral("pdfLanguage_") + code); }
  QWidget *toggle() { return page->findChild<QWidget *>("pdfLanguageToggle"); }
};

}  // namespace

TEST(PdfPreviewNames, SuggestedFileNameAndShareTexts) {
  QLocale::setDefault(QLocale(QLocale::Polish));
  // A fixed moment makes the whole name predictable: 5 March 2024, 14:07 becomes "20240305-1407".
  const QDateTime at(QDate(2024, 3, 5), QTime(14, 7), Qt::LocalTime);
  struct Case {
    QString subtitle;
    std::optional<QString> parish;
    QString expected;
  };
  // Subtitle, parish and time are joined by underscores. Polish letters become plain lower-case
  // ones, and a run of other characters becomes one underscore, so "Seria: 12" gives "seria_12".
  // Nothing is left at the end, so "ŻÓŁĆ!" gives "zolc". An empty subtitle becomes "dokument", and
  // a missing parish is left out together with its separator.
  const std::vector<Case> cases = {
      {QStringLiteral("Seria: 12"), QStringLiteral("Parafia św. Jana"), "seria_12_parafia_sw_jana_20240305-1407.pdf"},
      {QString(), std::nullopt, "dokument_20240305-1407.pdf"},
      {QString(), QStringLiteral("ąę"), "dokument_ae_20240305-1407.pdf"},
      {QStringLiteral("ŻÓŁĆ!"), std::nullopt, "zolc_20240305-1407.pdf"},
      {QStringLiteral("Anna Wójcik"), std::nullopt, "anna_wojcik_20240305-1407.pdf"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PdfPreviewPage::suggestedFileName(c.subtitle, c.parish, at), c.expected) << c.expected.toStdString();

  // The share text names the subtitle in brackets, then the title if there is no subtitle, then
  // the word "Dokument" if both are empty. The subject depends on the title alone. The fields are
  // cleared one after the other to walk through that chain.
  PdfGeneratorState s;
  s.pdfBytes = "%PDF";
  s.title = QStringLiteral("Świadectwo chrztu");
  s.subtitle = QStringLiteral("Jan Kowalski");
  PdfShareRequest r = PdfPreviewPage::shareRequest(s, "a.pdf");
  EXPECT_EQ(r.subject, QStringLiteral("Świadectwo chrztu"));
  EXPECT_EQ(r.text, QStringLiteral("Załączam wygenerowany dokument PDF (Jan Kowalski)."));
  s.subtitle.clear();
  EXPECT_EQ(PdfPreviewPage::shareRequest(s, "a.pdf").text,
            QStringLiteral("Załączam wygenerowany dokument PDF (Świadectwo chrztu)."));
  s.title.clear();
  r = PdfPreviewPage::shareRequest(s, "a.pdf");
  EXPECT_EQ(r.subject, QStringLiteral("Dokument PDF z systemu Sarvel"));
  EXPECT_EQ(r.text, QStringLiteral("Załączam wygenerowany dokument PDF (Dokument)."));
}

TEST_F(PdfPreviewTest, ShareHandsOverTheDocumentAndAFailureSaysSo) {
  setCertificate(false, false);
  std::vector<PdfShareRequest> shared;
  // Requests are copied into the vector, so they can be examined after the click has returned.
  PdfPreviewPage::setShareHandler([&](const PdfShareRequest &r) { shared.push_back(r); });
  auto *share = page->findChild<QAbstractButton *>("pdfPreviewShare");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->toolTip(), QStringLiteral("Udostępnij dokument"));
  share->click();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].bytes, container.read(pdfGeneratorNotifierProvider).pdfBytes);
  // The name ends with the current time, so just its fixed start and its extension can be
  // compared.
  EXPECT_TRUE(shared[0].fileName.startsWith("jan_kowalski_parafia_sw_jana_")) << shared[0].fileName.toStdString();
  EXPECT_TRUE(shared[0].fileName.endsWith(".pdf"));
  EXPECT_EQ(shared[0].subject, QStringLiteral("Świadectwo chrztu"));
  // The anchor carries the geometry of the button that was pressed; its size is compared with the
  // share button's to show that it is the right one.
  ASSERT_TRUE(shared[0].anchor.has_value());
  EXPECT_EQ(shared[0].anchor->size(), share->size());

  PdfPreviewPage::setShareHandler([](const PdfShareRequest &) { throw std::runtime_error("brak aplikacji"); });
  share->click();
  // Comparing the whole list also proves that the first, successful share raised no toast.
  EXPECT_EQ(toasts, QStringList{QStringLiteral("Błąd udostępniania: brak aplikacji")});
  EXPECT_FALSE(toggle()->isVisibleTo(page)) << "not a sacrament document";
}

TEST_F(PdfPreviewTest, PrintHandsTheDocumentToThePrinterUnderItsTitleAndAFailureSaysSo) {
  setCertificate(false, false);
  std::vector<std::pair<QByteArray, QString>> jobs;
  setPdfSystemPrintHandler([&](const QByteArray &bytes, const QString &job) { jobs.emplace_back(bytes, job); });
  auto *print = page->findChild<QAbstractButton *>("pdfPreviewPrint");
  ASSERT_NE(print, nullptr);
  print->click();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].first, container.read(pdfGeneratorNotifierProvider).pdfBytes);
  EXPECT_EQ(jobs[0].second, QStringLiteral("Świadectwo chrztu"));

  // Without a title the job is named as the download would be.
  pdf().setPdfBytes(previewTestPdf("Bez tytułu"), QStringLiteral("Jan Kowalski"), QString());
  // Waits for the text and not for the Ready status, which the previous document may still hold at
  // this point.
  st::processEventsUntil([&] { return previewTestText(*page) == QStringLiteral("Bez tytułu"); });
  print->click();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_TRUE(jobs[1].second.startsWith("jan_kowalski_parafia_sw_jana_")) << jobs[1].second.toStdString();
  // Checked before the failing handler is installed, so it covers both successful jobs.
  EXPECT_TRUE(toasts.isEmpty()) << toasts.join('|').toStdString();

  setPdfSystemPrintHandler([](const QByteArray &, const QString &) { throw std::runtime_error("drukarka zajęta"); });
  print->click();
  EXPECT_EQ(toasts, QStringList{QStringLiteral("Błąd drukowania: drukarka zajęta")});

  // A test that sets no handler gets a refusal, never the system's modal dialog.
  setPdfSystemPrintHandler({});
  print->click();
  ASSERT_EQ(toasts.size(), 2);
  EXPECT_EQ(toasts[1], QStringLiteral("Błąd drukowania: Brak drukarki w przebiegu testów"));
}

TEST_F(PdfPreviewTest, TheLanguageSwitchLaysTheDocumentOutAgainAndAFailureKeepsThePrevious) {
  setCertificate(true, true);
  ASSERT_TRUE(toggle()->isVisibleTo(page));
  EXPECT_TRUE(tab("pl")->isChecked());
  EXPECT_EQ(tab("la")->toolTip(), QStringLiteral("Versio Latina (Testimonium canonicum)"));
  EXPECT_EQ(previewTestText(*page), "Dokument PL");
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/preview_languages.png");
  QDir().mkpath(QFileInfo(out).path());
  // Gives the page time to finish drawing before the picture is taken.
  st::processEventsUntil([] { return false; }, 400);
  EXPECT_TRUE(sarvel::test::saveWidgetRender(page, out));

  tab("pl")->click();
  previewSettle();
  EXPECT_TRUE(regenerated.isEmpty()) << "the selected tab starts nothing";
  EXPECT_TRUE(tab("pl")->isChecked());

  tab("en")->click();
  // Read straight after the click with no events processed in between: the status has to change
  // within the click itself. The label follows through the event loop, hence the wait below.
  EXPECT_EQ(container.read(pdfGeneratorNotifierProvider).status, PdfGenerationStatus::generating);
  EXPECT_TRUE(st::processEventsUntil([&] {
    return page->findChild<QLabel *>("pdfPreviewMessage")->text() == QStringLiteral("Generowanie gotowego dokumentu...");
  }));
  EXPECT_TRUE(tab("en")->isChecked()) << "selected at once";
  ASSERT_TRUE(st::processEventsUntil([&] { return previewTestText(*page) == "Dokument EN"; }));
  EXPECT_EQ(regenerated, QStringList{"en"});
  EXPECT_EQ(container.read(pdfGeneratorNotifierProvider).documentLanguage, "en");

  failRegeneration = true;
  // These are the bytes of the English document, the last one laid out successfully and the one
  // that has to survive the failure.
  const QByteArray before = container.read(pdfGeneratorNotifierProvider).pdfBytes;
  tab("la")->click();
  ASSERT_TRUE(st::processEventsUntil(
      [&] { return container.read(pdfGeneratorNotifierProvider).status == PdfGenerationStatus::error; }));
  const PdfGeneratorState s = container.read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.pdfBytes, before) << "the previous document stays";
  // After a failure the language and the document differ on purpose: the state and the checked tab
  // say "la", while the bytes and the text on the page are still those of "Dokument EN".
  EXPECT_EQ(s.documentLanguage, "la");
  EXPECT_EQ(s.errorMessage.value_or(""), QStringLiteral("Błąd zmiany języka dokumentu: brak czcionki"));
  previewSettle();
  EXPECT_EQ(page->findChild<QWidget *>("pdfPreviewView")->isVisible(), true) << "shown, with no message";
  EXPECT_EQ(previewTestText(*page), "Dokument EN");
  EXPECT_TRUE(tab("la")->isChecked());
  EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(PdfPreviewTest, NoToggleWithoutACallbackAndTheEmptyViewWithoutBytes) {
  setCertificate(true, false);
  EXPECT_FALSE(toggle()->isVisibleTo(page)) << "a sacrament document without a callback";
  // The toggle is hidden, so the notifier is called directly; this checks that it refuses on its
  // own and does not rely on the page to hide the tabs.
  st::await(pdf().setDocumentLanguage("en"));
  EXPECT_EQ(container.read(pdfGeneratorNotifierProvider).documentLanguage, "pl") << "nothing changes without a callback";
  EXPECT_EQ(page->findChild<QLabel *>("pdfPreviewTitle")->text(), QStringLiteral("Świadectwo chrztu"));
  EXPECT_EQ(page->findChild<QLabel *>("pdfPreviewSubtitle")->text(), QStringLiteral("• Jan Kowalski"));
  EXPECT_TRUE(page->findChild<QLabel *>("pdfPreviewBadge")->text().startsWith(QStringLiteral("WYDRUK SYSTEMOWY • ")));

  pdf().reset();
  previewSettle();
  auto *empty = page->findChild<QLabel *>("pdfPreviewEmptyText");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(empty->text(), QStringLiteral("Brak wygenerowanego dokumentu PDF"));
  int shared = 0;
  PdfPreviewPage::setShareHandler([&](const PdfShareRequest &) { ++shared; });
  // Calls the method itself, so the check does not depend on whether the button can be pressed in
  // the empty view.
  page->share();
  EXPECT_EQ(shared, 0) << "no bytes: nothing happens";
}

// The action buttons grow under the pointer, and one may stay grown after a
// save dialog took the pointer: the language tabs stay where they were, so a
// click aimed at EN lands on EN.
TEST_F(PdfPreviewTest, TheLanguageTabsStayPutWhileTheButtonsGrow) {
  setCertificate(true, true);
  ASSERT_TRUE(toggle()->isVisible());
  // Positions are taken relative to the page, so a shift of any container between the tab and the
  // page is noticed too.
  const auto where = [&](const char *code) { return tab(code)->mapTo(page, QPoint(0, 0)); };
  previewSettle();
  const QPoint en = where("en"), la = where("la");
  // Sends the enter or leave event directly, so the test does not depend on the real pointer, then
  // waits for the animation to end at exactly 1.0 or 0.0. A failed ASSERT in here leaves the
  // lambda and not the test.
  const auto grow = [&](const char *name, bool on) {
    auto *button = page->findChild<LiquidHoverExpandButton *>(name);
    ASSERT_NE(button, nullptr) << name;
    if (on) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
      QApplication::sendEvent(button, &enter);
    } else {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(button, &leave);
    }
    ASSERT_TRUE(st::processEventsUntil([&] { return button->labelProgress() == (on ? 1.0 : 0.0); }, 3000)) << name;
    previewSettle();
  };
  // The download stays grown (its dialog took the pointer); then the pointer
  // passes over each of the others.
  grow("pdfPreviewDownload", true);
  // Download is already grown when the loop begins. Print grows and shrinks again; Share stays
  // grown; Back then grows beside both. The tabs are thus checked with two, two and finally three
  // wide buttons.
  for (const char *name : {"pdfPreviewPrint", "pdfPreviewShare", "pdfPreviewBack"}) {
    grow(name, true);
    auto *button = page->findChild<QWidget *>(name);
    // The tabs must not hold their place at the cost of the buttons: each grown button still has
    // to lie entirely inside the page.
    EXPECT_TRUE(page->rect().contains(QRect(button->mapTo(page, QPoint(0, 0)), button->size()))) << name;
    EXPECT_EQ(where("en"), en) << name;
    EXPECT_EQ(where("la"), la) << name;
    if (QString::fromLatin1(name) == QStringLiteral("pdfPreviewShare")) {
      sarvel::test::saveWidgetRender(page, QCoreApplication::applicationDirPath() + QStringLiteral("/png/printouts/pdf_preview_grown_buttons.png"));
      continue;
    }
    grow(name, false);
  }
  // The tab under EN's place is EN: a click there chooses English.
  TestInput::mouseClick(page->childAt(en + QPoint(tab("en")->width() / 2, tab("en")->height() / 2)), Qt::LeftButton);
  ASSERT_TRUE(st::processEventsUntil([&] { return !regenerated.isEmpty(); }, 3000));
  EXPECT_EQ(regenerated.front(), QStringLiteral("en"));
}

// Through the application's own save dialog, answered by typing a path.
TEST_F(PdfPreviewTest, DownloadSavesTheGeneratedDocumentThroughTheSaveDialog) {
  setCertificate(false, false);
  pdf().setPdfBytes(previewTestPdf("Akt"), QStringLiteral("Anna Wójcik"), QStringLiteral("Świadectwo"));
  st::processEventsUntil([&] { return previewTestText(*page) == QStringLiteral("Akt"); });
  st::TempDir dir;
  // The space and the Polish letters check that the typed path reaches the disk unchanged.
  const QString target = QDir(dir.path()).filePath(QStringLiteral("świadectwo wójcik.pdf"));
  page->findChild<QAbstractButton *>("pdfPreviewDownload")->click();
  // The dialog is answered after click() has returned, so the download must open it without
  // blocking the caller.
  const st::AnsweredFileDialog answered = st::answerFileDialog(
      target, 5000, QCoreApplication::applicationDirPath() + QStringLiteral("/png/printouts/pdf_save_dialog.png"));
  ASSERT_TRUE(answered.shown);
  EXPECT_EQ(answered.mode, QFileDialog::AcceptSave);
  EXPECT_EQ(answered.nameFilters, QStringList{QStringLiteral("PDF (*.pdf)")});
  EXPECT_TRUE(answered.suggestedName.startsWith("anna_wojcik_parafia_sw_jana_")) << answered.suggestedName.toStdString();
  EXPECT_TRUE(answered.closed);
  ASSERT_TRUE(st::processEventsUntil([&] { return QFileInfo::exists(target); }, 3000)) << "no file was written";
  QFile saved(target);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll() == container.read(pdfGeneratorNotifierProvider).pdfBytes) << "not the generated PDF itself";
  // The toast may come after the file appears, so it gets a wait of its own.
  ASSERT_TRUE(st::processEventsUntil([&] { return !toasts.isEmpty(); }, 2000));
  EXPECT_EQ(toasts.back(), QStringLiteral("Zapisano: ") + target);

  // The keys are the page's still, wherever the window put the keyboard
  // once the dialog was gone.
  auto *elsewhere = new QLineEdit(&window);
  elsewhere->show();
  QApplication::setActiveWindow(&window);
  elsewhere->setFocus();
  QStringList printed;
  setPdfSystemPrintHandler([&](const QByteArray &, const QString &job) { printed << job; });
  TestInput::keyClick(elsewhere, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed, QStringList{QStringLiteral("Świadectwo")});
  delete elsewhere;

  // Escape saves nothing and says nothing.
  toasts.clear();
  page->findChild<QAbstractButton *>("pdfPreviewDownload")->click();
  ASSERT_TRUE(st::answerFileDialog(QString()).shown);
  previewSettle();
  EXPECT_TRUE(toasts.isEmpty()) << toasts.join('|').toStdString();
  // The one file is that of the first download; the cancelled one has added nothing.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// "Print to file" as PDF writes the generated document, text and all; a part
// of its pages is cut out of it, its text still text.
TEST(PdfSystemPrint, APdfFilePrinterGetsTheDocumentItself) {
  QByteArray bytes;
  {
    // The inner block matters: leaving it destroys the painter, then the writer, then the buffer,
    // which completes the PDF before the bytes are used below.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, QStringLiteral("Strona pierwsza"));
    writer.newPage();
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, QStringLiteral("Strona druga"));
  }
  st::TempDir dir;
  const QString whole = QDir(dir.path()).filePath(QStringLiteral("wydruk.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(whole);
  printPdfOn(printer, bytes, 2);
  QFile file(whole);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  // Equal bytes show that the document was passed through untouched, which a page drawn anew
  // through the printer would not give.
  EXPECT_TRUE(written == bytes) << "a picture of each page instead of the document";
  QPdfDocument read;
  QBuffer readBuffer;
  readBuffer.setData(written);
  readBuffer.open(QIODevice::ReadOnly);
  read.load(&readBuffer);
  ASSERT_EQ(read.pageCount(), 2);
  EXPECT_EQ(read.getAllText(1).text().trimmed(), QStringLiteral("Strona druga"));

  // The second page alone.
  const QString part = QDir(dir.path()).filePath(QStringLiteral("strona2.pdf"));
  // The same printer is used again with a new file name, so the range applies to a second file and
  // the first stays as it was.
  printer.setOutputFileName(part);
  printer.setPrintRange(QPrinter::PageRange);
  // Printer pages count from 1 and both ends are included, so (2, 2) is the second page alone. In
  // the file cut out it becomes index 0.
  printer.setFromTo(2, 2);
  printPdfOn(printer, bytes, 2);
  QPdfDocument partDoc;
  ASSERT_EQ(partDoc.load(part), QPdfDocument::Error::None);
  EXPECT_EQ(partDoc.pageCount(), 1);
  EXPECT_EQ(partDoc.getAllText(0).text().trimmed(), QStringLiteral("Strona druga")) << "a picture of the page";
  // A second guard against a page turned into an image: one line of text has to stay below 102,400
  // bytes.
  EXPECT_LT(QFileInfo(part).size(), 100 * 1024);
}

// A record document behind the generator interface, laid out again from the
// preview's tabs: the text read back names the language and style it was made in.
TEST_F(PdfPreviewTest, TheLanguageAndStyleTabsLayTheRecordOutAgain) {
  PrintableRecord record;
  record.label = QStringLiteral("Jan Kowalski");
  record.fields = {{QStringLiteral("Imię i nazwisko"), QStringLiteral("Jan Kowalski")}};
  const PrintParish parish{"p1", QStringLiteral("Parafia św. Jana"), QStringLiteral("Kraków"), std::nullopt, std::nullopt};
  const PrintDocumentGenerator<PrintableRecord> base = SacramentRecordDocument::generator(QStringLiteral("Świadectwo"), false);
  QStringList made;
  // The generic document prints no language of its own; this one adds it to the record's fields.
  const PrintDocumentGenerator<PrintableRecord> generate = [&made, base](const PrintableRecord &r, const PrintParish &p,
                                                                         const PrintParishImages &i,
                                                                         const PrintDocumentContext &c) {
    made << c.language + QLatin1Char('/') + c.style.name;
    // Works on a copy, because the same record is used for each layout; the two extra fields would
    // otherwise pile up with every switch.
    PrintableRecord withContext = r;
    withContext.fields.emplace_back(QStringLiteral("Język"), c.language.toUpper());
    withContext.fields.emplace_back(QStringLiteral("Styl"), c.style.name);
    return base(withContext, p, i, c);
  };
  PrintDocumentContext first;
  first.issued = QDate(2024, 3, 5);
  // Captures the generator, record and parish by value, so the callback has its own copies. `made`
  // is still reached by reference through the generator and must outlive every layout.
  const PdfDocumentCallback again = [generate, record, parish](PrintDocumentContext c) -> QCoro::Task<QByteArray> {
    // Sets the date again on the context the callback receives, so each layout carries the same
    // issue date whatever day the test runs.
    c.issued = QDate(2024, 3, 5);
    co_return generate(record, parish, PrintParishImages{}, c).bytes;
  };
  pdf().setPdfDocument(generate(record, parish, PrintParishImages{}, first).bytes, record.label,
                       QStringLiteral("Świadectwo"), "pl", again, true);
  ASSERT_TRUE(st::processEventsUntil([&] { return previewTestText(*page).contains(QStringLiteral("Nowoczesny")); }));
  auto *styleToggle = page->findChild<QWidget *>("pdfStyleToggle");
  ASSERT_NE(styleToggle, nullptr);
  EXPECT_TRUE(styleToggle->isVisibleTo(page));
  auto *classic = page->findChild<QAction *>("pdfStyle_classic");
  auto *modern = page->findChild<QAction *>("pdfStyle_modern");
  ASSERT_TRUE(classic && modern);
  EXPECT_TRUE(modern->isChecked());
  EXPECT_EQ(classic->toolTip(), QStringLiteral("Tradycyjny styl z ozdobnymi elementami"));

  EXPECT_EQ(static_cast<QToolButton *>(styleToggle)->text(), QStringLiteral("Styl: Nowoczesny"));
  modern->trigger();
  st::processEventsUntil([] { return false; }, 50);
  // The single entry is the first layout made by the test itself, before any tab was used.
  EXPECT_EQ(made.size(), 1) << "the style already chosen starts nothing";
  classic->trigger();
  ASSERT_TRUE(st::processEventsUntil([&] { return previewTestText(*page).contains(QStringLiteral("Klasyczny")); }));
  EXPECT_TRUE(classic->isChecked());
  EXPECT_FALSE(modern->isChecked());
  EXPECT_EQ(static_cast<QToolButton *>(styleToggle)->text(), QStringLiteral("Styl: Klasyczny"));
  // Text extraction may separate a label from its value by a space or by a line break, so both
  // forms are accepted.
  EXPECT_TRUE(previewTestText(*page).contains(QStringLiteral("Język PL")) ||
              previewTestText(*page).contains(QStringLiteral("Język\nPL")))
      << previewTestText(*page).toStdString();

  tab("la")->click();
  // The search is case-sensitive, so the "la" in "Klasyczny", already on the page, does not end
  // the wait early; the capitals come from the language field.
  ASSERT_TRUE(st::processEventsUntil([&] { return previewTestText(*page).contains(QStringLiteral("LA")); }));
  const QString text = previewTestText(*page);
  EXPECT_TRUE(text.contains(QStringLiteral("Klasyczny"))) << "the language switch keeps the chosen style";
  EXPECT_TRUE(text.contains(QStringLiteral("Jan Kowalski")));
  // Each switch changes one half and keeps the other: the style tab turns pl/Nowoczesny into
  // pl/Klasyczny, then the language tab turns that into la/Klasyczny.
  EXPECT_EQ(made, QStringList({"pl/Nowoczesny", "pl/Klasyczny", "la/Klasyczny"}));
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/preview_style_la.png");
  QDir().mkpath(QFileInfo(out).path());
  st::processEventsUntil([] { return false; }, 400);
  EXPECT_TRUE(sarvel::test::saveWidgetRender(page, out));

  // A document whose callback takes only a language shows no style switch.
  setCertificate(true, true);
  EXPECT_FALSE(styleToggle->isVisibleTo(page));
}
