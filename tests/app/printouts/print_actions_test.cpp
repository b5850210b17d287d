// The print definitions, the print menu and the preview page: the missing
// parish configuration, the choice of a record, the document reaching the
// PDF state and the preview, saving and printing from the preview.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QWidget>

#include "core/presentation/widgets/modal_route.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/printouts/pdf_system_print.h"
#include "core/printouts/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "core/theme/app_theme.h"
#include "core/utils/file_dialogs.h"
#include "platform/state/tasks.h"
#include "support/contrast.h"
#include "support/test_support.h"
#include "certificates_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

void printTestSettle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A baptism of the given name as its register page describes it for printing.
PrintableRecord printTestRecord(const QString &id, const QString &name, const QString &notes = {}) {
  BaptismFields f = sarvel::test::certificateBaptism().fields();
  f.id = id;
  f.baptizedFirstName = name.section(' ', 0, 0);
  f.baptizedLastName = name.section(' ', 1);
  f.notes = notes;
  PrintableRecord r;
  r.id = id;
  r.label = "1/2024 · " + name;
  r.fields = {{"Numer aktu", "1/2024"}, {"Imię i nazwisko", name}};
  r.notes = notes;
  r.source = Baptism(f);
  return r;
}

class PrintSaveDialogs : public FileDialogs {
 public:
  QString savePath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override {
    co_return QString(savePath);
  }
};

class PrintActionsTest : public ::testing::Test {
 protected:
  bool configured = true;
  int previews = 0;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  QStringList messages;
  std::vector<std::optional<QColor>> colours;
  PrintFeedback feedback = [this](const QString &m, std::optional<QColor> c) {
    messages << m;
    colours.push_back(c);
  };

  void SetUp() override {
    PrintParishLoader parish = [this]() -> QCoro::Task<std::optional<PrintParish>> {
      if (!configured) co_return std::nullopt;
      co_return PrintParish{"p1", QStringLiteral("Parafia św. Józefa"), QStringLiteral("ul. Długa 1, 30-001 Kraków"),
                            std::nullopt, std::nullopt};
    };
    container = std::make_unique<ProviderContainer>(
        std::vector<platform::state::Override>{printParishProvider.overrideWithValue(parish)});
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &) { ++previews; };
    window.resize(1000, 800);
    window.show();
  }
  void TearDown() override {
    pdfPreviewOpener() = {};
    printTestSettle();
  }
  PdfGeneratorState pdf() { return container->read(pdfGeneratorNotifierProvider); }
  QString pdfText(int page = 0) {
    QBuffer buffer;
    buffer.setData(pdf().pdfBytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    return doc.getAllText(page).text();
  }
};

}  // namespace

TEST_F(PrintActionsTest, DefinitionsOfBothRegistersCarryTheirIdentifiersTitlesAndDescriptions) {
  const auto baptisms = SacramentPrintActions::baptisms({});
  QStringList ids;
  for (const auto &d : baptisms) ids << d.id;
  EXPECT_EQ(ids, QStringList({"baptism_certificate", "baptism_office_card", "baptism_ad_sacra", "godparent_certificate",
                              "baptism_preparation", "baptism_consent"}));
  EXPECT_EQ(baptisms[3].title, QStringLiteral("Świadectwo rodzica chrzestnego"));
  EXPECT_EQ(baptisms[4].description, QStringLiteral("Dokumenty dla rodziców i rodziców chrzestnych (4x A5)"));
  const auto marriages = SacramentPrintActions::marriages({});
  ASSERT_EQ(marriages.size(), 2u);
  EXPECT_EQ(marriages[0].id, "marriage_certificate");
  EXPECT_EQ(marriages[0].title, QStringLiteral("Świadectwo ślubu"));
  EXPECT_EQ(marriages[1].description, QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"));
}

TEST_F(PrintActionsTest, WithoutAParishConfigurationNothingIsDrawnAndTheFeedbackIsOrange) {
  configured = false;
  const auto d = SacramentPrintActions::baptisms({})[1];
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Jan Kowalski")));
  EXPECT_EQ(messages, QStringList({"Brak konfiguracji parafii. Uzupełnij dane w ustawieniach."}));
  EXPECT_EQ(colours.front(), PrintColours::orange());
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);
  EXPECT_EQ(previews, 0);
}

TEST_F(PrintActionsTest, ARecordDocumentReachesThePdfStateAndThePreview) {
  const auto d = SacramentPrintActions::baptisms({})[2];  // Ad sacra: no question about notes
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Józef Łęcki")));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(previews, 1);
  const PdfGeneratorState s = pdf();
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  EXPECT_EQ(s.title, QStringLiteral("AD SACRA Wyciąg z aktu chrztu"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Józef Łęcki"));
  EXPECT_EQ(s.documentLanguage, QStringLiteral("pl"));
  EXPECT_TRUE(s.isSacramentDocument);
  const QString text = pdfText();
  EXPECT_TRUE(text.contains(QStringLiteral("Józef Łęcki")));
  EXPECT_TRUE(text.contains(QStringLiteral("Parafia św. Józefa")));
  EXPECT_TRUE(text.contains(QStringLiteral("WYCIĄG")));
  // The language switch lays the same record out again.
  const auto regenerate = container->notifier(pdfGeneratorNotifierProvider).regenerateCallback();
  ASSERT_TRUE(regenerate != nullptr);
  QBuffer latin;
  latin.setData(st::await(regenerate(QStringLiteral("la"))));
  latin.open(QIODevice::ReadOnly);
  QPdfDocument latinDoc;
  latinDoc.load(&latin);
  const QString latinText = latinDoc.getAllText(0).text();
  EXPECT_TRUE(latinText.contains(QStringLiteral("Józef Łęcki")));
  EXPECT_TRUE(latinText.contains(QStringLiteral("Nomina parentum")));
  QBuffer buffer;
  buffer.setData(s.pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/record_document.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(doc.render(0, QSize(620, 877)).save(out));
}

TEST_F(PrintActionsTest, WithoutARecordTheUserChoosesOneAndTheCertificateAsksAboutNotes) {
  auto withNotes = printTestRecord("b", "Anna Nowak", QStringLiteral("Bierzmowana 2040"));
  const auto d = SacramentPrintActions::baptisms([&] {
    return std::vector<PrintableRecord>{printTestRecord("a", "Jan Kowalski"), withNotes};
  })[0];
  bool done = false;
  platform::state::detach([](SacramentPrintDefinition def, QWidget *w, ProviderContainer *c, PrintFeedback f, bool *flag) -> QCoro::Task<> {
    auto running = def.handler(w, *c, f, std::nullopt);
    co_await running;
    *flag = true;
  }(d, &window, container.get(), feedback, &done));
  QListWidget *list = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (list = window.findChild<QListWidget *>("printRecordList")) != nullptr; }));
  ASSERT_EQ(list->count(), 2);
  list->setCurrentRow(1);
  window.findChild<QAbstractButton *>("printRecordChoose")->click();
  QAbstractButton *yes = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (yes = window.findChild<QAbstractButton *>("confirmDialogConfirm")) != nullptr; }));
  yes->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Anna Nowak"));
  EXPECT_EQ(pdf().title, QStringLiteral("Świadectwo Chrztu"));
  EXPECT_TRUE(pdfText().contains(QStringLiteral("Bierzmowana 2040"))) << "notes included on request";
  EXPECT_EQ(previews, 1);
}

TEST_F(PrintActionsTest, TheMenuListsTheDocumentsUnderItsTitleAndIsDisabledWithoutAny) {
  QStringList picked;
  SacramentPrintMenuButton::Params p;
  p.definitions = SacramentPrintActions::marriages({});
  p.onSelected = [&](const SacramentPrintDefinition &d) { picked << d.id; };
  p.label = "Drukuj";
  p.dialogTitle = QStringLiteral("Wydruki małżeństw");
  p.dialogSubtitle = QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.");
  SacramentPrintMenuButton button(p, &window);
  EXPECT_TRUE(button.isEnabled());
  ASSERT_EQ(button.documentActions().size(), 2);
  EXPECT_EQ(button.documentActions()[1]->toolTip(), QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"));
  EXPECT_EQ(button.findChild<QLabel *>("printMenuTitle")->text(), QStringLiteral("Wydruki małżeństw"));
  button.documentActions()[1]->trigger();
  EXPECT_EQ(picked, QStringList({"marriage_notification"}));
  p.definitions.clear();
  SacramentPrintMenuButton empty(p, &window);
  EXPECT_FALSE(empty.isEnabled());
}

// With the application's look the button's label reads on a page in both
// themes: a plain tool button took the palette's navy fill under the dark
// text colour of the style sheet.
TEST_F(PrintActionsTest, TheMenuButtonIsReadableInBothThemes) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const AppTheme theme = dark ? darkTheme() : lightTheme();
    setCurrentTheme(theme);
    qApp->setPalette(paletteFor(theme));
    qApp->setStyleSheet(styleSheetFor(theme));
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(300, 80);
    SacramentPrintMenuButton::Params p;
    p.definitions = SacramentPrintActions::marriages({});
    p.label = "Drukuj";
    auto *button = new SacramentPrintMenuButton(p, &page);
    button->move(20, 20);
    button->resize(button->sizeHint());
    page.show();
    QCoreApplication::processEvents();
    const QImage shot = page.grab().toImage();
    // The label alone: right of the icon, left of the menu arrow.
    const QRect label = button->geometry().adjusted(button->iconSize().width() + 8, 0, -14, 0);
    EXPECT_GE(st::contrastInside(shot, label), 3.0);
  }
  const AppTheme light = lightTheme();
  setCurrentTheme(light);
  qApp->setPalette(paletteFor(light));
  qApp->setStyleSheet(QString());
}

TEST_F(PrintActionsTest, APrintedListReachesThePdfStateAndOpensThePreviewOnlyWhileItsPageIsShown) {
  st::await(printSacramentListRows(&window, container.get(), {{"1/2024", "Józef Łęcki"}}, {"Numer aktu", "Imię"},
                                   QStringLiteral("Księga Chrztów"), QStringLiteral("Zaznaczone wpisy: 1")));
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(pdf().title, QStringLiteral("Księga Chrztów"));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Zaznaczone wpisy: 1"));
  EXPECT_TRUE(pdfText().contains(QStringLiteral("Józef Łęcki"))) << pdfText().toStdString();

  window.hide();
  st::await(printSacramentListRows(&window, container.get(), {{"2/2024", "Anna Nowak"}}, {"Numer aktu", "Imię"},
                                   QStringLiteral("Księga Chrztów"), std::nullopt));
  EXPECT_EQ(previews, 1) << "a page no longer shown opens no preview";
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Lista 1 wpisów"));

  // A failed drawing leaves its error in the state and opens nothing.
  struct FailingPrintouts : PrintoutsRepository {
    QCoro::Task<QByteArray> generateSacramentList(GenerateSacramentListParams) override {
      throw std::runtime_error("brak czcionki");
      co_return QByteArray();
    }
  };
  ProviderContainer failing({printoutsRepositoryProvider.overrideWithValue(
      std::static_pointer_cast<PrintoutsRepository>(std::make_shared<FailingPrintouts>()))});
  window.show();
  st::await(printSacramentListRows(&window, &failing, {{"3/2024", "Ewa Lis"}}, {"Numer aktu", "Imię"},
                                   QStringLiteral("Księga Chrztów"), std::nullopt));
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(failing.read(pdfGeneratorNotifierProvider).status, PdfGenerationStatus::error);
}

TEST_F(PrintActionsTest, ThePreviewShowsTheStateSavesAndPrintsIt) {
  const auto d = SacramentPrintActions::baptisms({})[1];
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Józef Łęcki")));
  auto *page = new PdfPreviewPage(*container, &window);
  page->resize(window.size());
  page->show();
  printTestSettle();
  EXPECT_EQ(page->document()->status(), QPdfDocument::Status::Ready);
  EXPECT_EQ(page->pageCount(), 1);
  EXPECT_EQ(page->findChild<QLabel *>("pdfPreviewTitle")->text(), QStringLiteral("Kancelaryjna Karta Chrztu Świętego"));
  st::processEventsUntil([] { return false; }, 600);  // the view draws its pages in the background
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/preview_page.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(page->grab().save(out));

  QStringList printed;
  setPdfSystemPrintHandler([&](const QByteArray &bytes, const QString &job) {
    EXPECT_EQ(bytes, pdf().pdfBytes);
    printed << job;
  });
  page->findChild<QAbstractButton *>("pdfPreviewPrint")->click();
  setPdfSystemPrintHandler({});
  EXPECT_EQ(printed, QStringList{QStringLiteral("Kancelaryjna Karta Chrztu Świętego")});

  st::TempDir dir;
  PrintSaveDialogs dialogs;
  dialogs.savePath = dir.path() + "/karta.pdf";
  FileDialogs::setInstance(&dialogs);
  page->findChild<QAbstractButton *>("pdfPreviewDownload")->click();
  EXPECT_TRUE(st::processEventsUntil([&] { return QFile::exists(dialogs.savePath); }));
  FileDialogs::setInstance(nullptr);
  QFile saved(dialogs.savePath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), pdf().pdfBytes);

  // A later generation error keeps the held document on screen; the producer reports the error.
  container->notifier(pdfGeneratorNotifierProvider).setError("brak miejsca");
  printTestSettle();
  EXPECT_TRUE(page->findChild<QWidget *>("pdfPreviewView")->isVisible());
  EXPECT_TRUE(page->findChild<QAbstractButton *>("pdfPreviewPrint")->isEnabled());
  delete page;
}
