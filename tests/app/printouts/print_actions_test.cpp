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
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QWidget>

#include "core/widgets/dialogs/modal_route.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/printouts/pdf_system_print.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/printouts/presentation/dialogs/first_communion_dialogs.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "core/theme/app_theme.h"
#include "core/utils/file_dialogs.h"
#include "platform/state/tasks.h"
#include "support/contrast.h"
#include "support/render_file.h"
#include "support/test_support.h"
#include "certificates_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// A plain processEvents() does not carry out deleteLater() outside a running event loop, so those
// deletions are sent explicitly. Ten rounds let events that post further events finish. No time is
// waited for, so work that depends on timers needs processEventsUntil() instead.
void printTestSettle() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A baptism of the given name as its register page describes it for printing.
PrintableRecord printTestRecord(const QString &id, const QString &name, const QString &notes = {}) {
  // Starts from the shared certificate baptism, so the fields not replaced below have usable
  // values for each document.
  BaptismFields f = sarvel::test::certificateBaptism().fields();
  f.id = id;
  // The name is split at its first space: "Józef Łęcki" gives "Józef" and "Łęcki", and everything
  // after the first space would count as the last name.
  f.baptizedFirstName = name.section(' ', 0, 0);
  f.baptizedLastName = name.section(' ', 1);
  // The notes go into the baptism here and into the record below, so the two cannot disagree about
  // whether there are any.
  f.priestEntries = notes;
  PrintableRecord r;
  r.id = id;
  r.label = "1/2024 · " + name;
  r.fields = {{"Numer aktu", "1/2024"}, {"Imię i nazwisko", name}};
  r.notes = notes;
  // Has to hold exactly a Baptism, because SetUp takes it out again with std::any_cast, which
  // throws for another type.
  r.source = Baptism(f);
  return r;
}

FirstCommunion printTestCommunion() {
  FirstCommunion c;
  c.id = "fc1";
  c.firstName = QStringLiteral("Jan");
  c.lastName = QStringLiteral("Nowak");
  c.birthDate = QDateTime(QDate(2016, 4, 2), QTime(0, 0));
  c.communionDate = QDateTime(QDate(2025, 5, 18), QTime(10, 0));
  c.fatherName = QStringLiteral("Piotr Nowak");
  c.motherName = QStringLiteral("Maria Nowak");
  c.baptismDate = QDateTime(QDate(2016, 7, 10), QTime(0, 0));
  c.baptismParish = QStringLiteral("Parafia Mariacka");
  // The consent test looks for this number in the drawn PDF, as proof that more than the child's
  // name comes from the given record.
  c.baptismActNumber = QStringLiteral("77/2016");
  return c;
}

// Answers each save request with savePath and ignores the suggested name. It cannot play a
// cancelled dialog, so the path has to be set before the dialog is asked for.
class PrintSaveDialogs : public FileDialogs {
 public:
  QString savePath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override {
    co_return QString(savePath);
  }
};

// Runs the print actions against a shown window and a container with fixed registers, while the
// preview is replaced by a counter. The outcome of an action is read from three places: the PDF
// state, the number of previews and the feedback messages.
class PrintActionsTest : public ::testing::Test {
 protected:
  // The parish loader reads this on each call, so a test can still clear it after SetUp to play a
  // parish without configuration.
  bool configured = true;
  int previews = 0;
  // Declared before the window, so it is destroyed after it: dialogs and pages that are still
  // children of the window go while their container exists.
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  QStringList messages;
  std::vector<std::optional<QColor>> colours;
  // Both lists grow together, so equal indexes belong to the same feedback call.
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
    // These overrides supply the parish and both registers, so the actions and pickers work on
    // known data: two baptisms and one first communion.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        printParishProvider.overrideWithValue(parish),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(
            ParishConfiguration({.id = "p1", .name = QStringLiteral("Parafia św. Józefa")}))),
        allBaptismsProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<Baptism>> {
          // The order matters: the picker test chooses index 1 and expects Anna Nowak.
          co_return std::vector<Baptism>{std::any_cast<Baptism>(printTestRecord("a", "Jan Kowalski").source),
                                         std::any_cast<Baptism>(printTestRecord("b", "Anna Nowak").source)};
        }),
        allFirstCommunionsProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<FirstCommunion>> {
          co_return std::vector<FirstCommunion>{printTestCommunion()};
        })});
    // Counts openings instead of building a page, so the tests of the actions stay apart from the
    // test of the preview page itself.
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &) { ++previews; };
    window.setLocale(QLocale(QLocale::Polish));
    window.resize(1000, 800);
    // Shown because printing a list opens the preview only while its page is visible, and dialogs
    // are searched for inside this window.
    window.show();
  }
  void TearDown() override {
    // The opener is shared and its lambda holds this fixture, so it is emptied before the fixture
    // goes. Pending deletions are then run while window and container still exist.
    pdfPreviewOpener() = {};
    printTestSettle();
  }
  PdfGeneratorState pdf() { return container->read(pdfGeneratorNotifierProvider); }
  // Runs the definition as a page does, without waiting for it.
  void runDetached(const SacramentPrintDefinition &d, std::optional<PrintableRecord> record, bool *done) {
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the closure, a temporary that is gone
    // after this statement while the coroutine may still wait for a dialog. The definition thus
    // stays alive until its handler ends. The window, the container and the flag are passed as
    // pointers and have to outlive the run.
    platform::state::detach([](SacramentPrintDefinition def, QWidget *w, ProviderContainer *c, PrintFeedback f,
                               std::optional<PrintableRecord> r, bool *flag) -> QCoro::Task<> {
      auto running = def.handler(w, *c, f, std::move(r));
      co_await running;
      *flag = true;
    }(d, &window, container.get(), feedback, std::move(record), done));
  }
  QString pdfText(int page = 0) {
    // Declared before the document, which reads from it: reverse destruction removes the reader
    // first. Searching the extracted text works where searching the raw bytes would not, since
    // text in a PDF is usually compressed or encoded by glyph.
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
  const auto baptisms = SacramentPrintActions::baptisms();
  QStringList ids;
  for (const auto &d : baptisms) ids << d.id;
  // The order is pinned along with the ids, because the tests below take definitions by index,
  // such as [2] for the ad sacra extract.
  EXPECT_EQ(ids, QStringList({"baptism_certificate", "baptism_office_card", "baptism_ad_sacra", "godparent_certificate",
                              "baptism_preparation", "baptism_consent"}));
  EXPECT_EQ(baptisms[3].title, QStringLiteral("Świadectwo rodzica chrzestnego"));
  EXPECT_EQ(baptisms[4].description, QStringLiteral("Dokumenty dla rodziców i rodziców chrzestnych (4x A5)"));
  const auto marriages = SacramentPrintActions::marriages();
  // Fatal, since the lines below index into the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(marriages.size(), 2u);
  EXPECT_EQ(marriages[0].id, "marriage_certificate");
  EXPECT_EQ(marriages[0].title, QStringLiteral("Świadectwo ślubu"));
  EXPECT_EQ(marriages[1].description, QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"));
}

TEST_F(PrintActionsTest, WithoutAParishConfigurationNothingIsDrawnAndTheFeedbackIsOrange) {
  configured = false;
  const auto d = SacramentPrintActions::baptisms()[1];
  // A record is given, so no picker gets in the way and the stop can come only from the absent
  // configuration. The idle status below shows that the generation did not even begin.
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Jan Kowalski")));
  EXPECT_EQ(messages, QStringList({"Brak konfiguracji parafii. Uzupełnij dane w ustawieniach."}));
  EXPECT_EQ(colours.front(), PrintColours::orange());
  EXPECT_EQ(pdf().status, PdfGenerationStatus::idle);
  EXPECT_EQ(previews, 0);
}

TEST_F(PrintActionsTest, ARecordDocumentReachesThePdfStateAndThePreview) {
  const auto d = SacramentPrintActions::baptisms()[2];  // Ad sacra: no question about notes
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Józef Łęcki")));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(previews, 1);
  // A copy of the state, which still holds the Polish document for the rendering at the end of the
  // test.
  const PdfGeneratorState s = pdf();
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  EXPECT_EQ(s.title, QStringLiteral("AD SACRA Wyciąg z aktu chrztu"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Józef Łęcki"));
  EXPECT_EQ(s.documentLanguage, QStringLiteral("pl"));
  EXPECT_TRUE(s.isSacramentDocument);
  // The official document keeps the one print standard: the preview offers no style it would not draw.
  EXPECT_FALSE(container->notifier(pdfGeneratorNotifierProvider).canRestyle());
  const QString text = pdfText();
  EXPECT_TRUE(text.contains(QStringLiteral("Józef Łęcki")));
  EXPECT_TRUE(text.contains(QStringLiteral("Parafia św. Józefa")));
  EXPECT_TRUE(text.contains(QStringLiteral("WYCIĄG")));
  // The language switch lays the same record out again.
  const auto regenerate = container->notifier(pdfGeneratorNotifierProvider).regenerateCallback();
  ASSERT_TRUE(regenerate != nullptr);
  QBuffer latin;
  // Calling the callback directly hands the Latin bytes to the test without a switch in the
  // notifier.
  latin.setData(st::await(regenerate(QStringLiteral("la"))));
  latin.open(QIODevice::ReadOnly);
  QPdfDocument latinDoc;
  latinDoc.load(&latin);
  const QString latinText = latinDoc.getAllText(0).text();
  EXPECT_TRUE(latinText.contains(QStringLiteral("Józef Łęcki")));
  // The labels change with the language while the record's own data, such as the name above, stays
  // as entered.
  EXPECT_TRUE(latinText.contains(QStringLiteral("Nomina parentum")));
  QBuffer buffer;
  buffer.setData(s.pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  // Writes the page as an image next to the test program for viewing by eye. The test checks only
  // that the file could be saved, not how the page looks.
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/record_document.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveRenderPng(doc.render(0, QSize(620, 877)), out));
}

TEST_F(PrintActionsTest, WithoutARecordTheRegistersPickerGivesIt) {
  const auto d = SacramentPrintActions::baptisms()[2];
  bool done = false;
  // Detached because the action now waits for a choice that this test has to make itself; awaiting
  // it here would leave nobody to make it.
  runDetached(d, std::nullopt, &done);
  RecordPickerView *picker = nullptr;
  // The predicate also stores what it finds, so the pointer is set once the wait succeeds.
  ASSERT_TRUE(st::processEventsUntil([&] { return (picker = window.findChild<RecordPickerView *>("recordPicker")) != nullptr; }));
  // The rows come from an asynchronous provider and may appear after the picker does. Choosing
  // before both are there could hit an index that does not exist yet.
  ASSERT_TRUE(st::processEventsUntil([&] { return picker->shownCount() == 2; }));
  picker->chooseShown(1);
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Anna Nowak"));
  EXPECT_EQ(previews, 1);

  // Closed without a choice: the action ends without a word.
  printTestSettle();
  // Reset only after the settling above has let the first picker be deleted; otherwise the search
  // below could find that one again.
  done = false;
  runDetached(d, std::nullopt, &done);
  ASSERT_TRUE(st::processEventsUntil([&] { return (picker = window.findChild<RecordPickerView *>("recordPicker")) != nullptr; }));
  // Ends the dialog without a result. The action must treat this as a decision, with neither a
  // message nor a new document.
  ModalRoute::of(picker)->requestDismiss();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(previews, 1);
}

// The three certificates ask about the notes whether or not the record has
// any; a question closed without an answer prints them.
TEST_F(PrintActionsTest, TheCertificatesAlwaysAskAboutNotesAndAClosedQuestionIncludesThem) {
  struct Case {
    const char *notes;
    const char *answer;  // the button pressed, or none: the dialog's close button
    bool printed;
  };
  // The third case has no button, so the dialog is closed with its own close button, and the notes
  // are printed just as if they had been accepted.
  const Case cases[] = {{"Bierzmowana 2040", "printNotesAccept", true},
                        {"Bierzmowana 2040", "printNotesDecline", false},
                        {"Bierzmowana 2040", nullptr, true},
                        {"", "printNotesDecline", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.notes) + " / " + (c.answer ? c.answer : "closed"));
    bool done = false;
    runDetached(SacramentPrintActions::baptisms()[0], printTestRecord("a", "Jan Kowalski", QString::fromUtf8(c.notes)),
                &done);
    QWidget *dialog = nullptr;
    ASSERT_TRUE(st::processEventsUntil([&] { return (dialog = window.findChild<QWidget *>("printNotesDialog")) != nullptr; }));
    EXPECT_EQ(dialog->findChild<QLabel *>("appDialogTitle")->text(), QStringLiteral("Czy dołączyć uwagi?"));
    // Comparing addresses works because the loop takes references into the array; a loop by value
    // would compare the address of a copy and never match.
    if (&c == &cases[0]) {
      st::processEventsUntil([] { return false; }, 400);  // the dialog's entrance
      const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/notes_question.png");
      QDir().mkpath(QFileInfo(out).path());
      EXPECT_TRUE(sarvel::test::saveWidgetRender(&window, out));
    }
    dialog->findChild<QAbstractButton *>(c.answer ? c.answer : "appDialogClose")->click();
    ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
    EXPECT_EQ(pdf().title, QStringLiteral("Świadectwo Chrztu"));
    if (*c.notes) {
      EXPECT_EQ(pdfText().contains(QStringLiteral("Bierzmowana 2040")), c.printed);
    }
    // The language switch keeps the choice.
    QBuffer latin;
    // The first call returns the stored function and the second runs it for Latin. No dialog opens
    // here, so the answer about the notes has to be held inside that function.
    latin.setData(st::await(container->notifier(pdfGeneratorNotifierProvider).regenerateCallback()(QStringLiteral("la"))));
    latin.open(QIODevice::ReadOnly);
    QPdfDocument latinDoc;
    latinDoc.load(&latin);
    if (*c.notes) {
      EXPECT_EQ(latinDoc.getAllText(0).text().contains(QStringLiteral("Bierzmowana 2040")), c.printed);
    }
    // The question of this case is gone before the next one is looked for.
    ASSERT_TRUE(st::processDeletionsUntil([&] {
      return window.findChild<QWidget *>("printNotesDialog") == nullptr;
    }));
  }
  // Documents other than the three certificates never ask.
  st::await(SacramentPrintActions::baptisms()[1].handler(&window, *container, feedback,
                                                         printTestRecord("a", "Jan Kowalski", QStringLiteral("Uwagi"))));
  // The record does have notes and the call above was awaited with nobody to press a button, so a
  // question at that point would have kept this title from appearing.
  EXPECT_EQ(pdf().title, QStringLiteral("Kancelaryjna Karta Chrztu Świętego"));
}

TEST_F(PrintActionsTest, TheFirstCommunionDocumentsOpenTheirForms) {
  const auto definitions = SacramentPrintActions::firstCommunions();
  ASSERT_EQ(definitions.size(), 2u);
  PrintableRecord row;
  // Only the source is filled. The name in the subtitle below must therefore come from the
  // communion itself, not from the row's label or fields.
  row.source = printTestCommunion();

  // The memento of a given record opens no form.
  st::await(definitions[0].handler(&window, *container, feedback, row));
  EXPECT_EQ(pdf().title, QStringLiteral("Pamiątka I Komunii Świętej"));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Jan Nowak"));
  EXPECT_EQ(window.findChild<FirstCommunionDialog *>(), nullptr);

  // Without a record its form gives the data.
  bool done = false;
  // The same definition as above, now without a record, so the difference in behaviour comes from
  // the record alone.
  runDetached(definitions[0], std::nullopt, &done);
  FirstCommunionDialog *memento = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (memento = window.findChild<FirstCommunionDialog *>()) != nullptr; }));
  memento->findChild<QLineEdit *>("communionChildName")->setText(QStringLiteral("Zofia Lis"));
  // Submits the form directly; the name typed above is the only field the test fills in.
  memento->submit();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Zofia Lis"));
  EXPECT_TRUE(pdfText().contains(QStringLiteral("Zofia Lis")));

  // The consent always asks, its form filled from the given record; a closed form prints nothing.
  done = false;
  runDetached(definitions[1], row, &done);
  FirstCommunionConsentDialog *consent = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (consent = window.findChild<FirstCommunionConsentDialog *>()) != nullptr; }));
  // Checked before submitting, so it shows that the form was filled from the row and not by the
  // test.
  EXPECT_EQ(consent->findChild<QLineEdit *>("consentChildName")->text(), QStringLiteral("Jan Nowak"));
  consent->submit();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_EQ(pdf().title, QStringLiteral("Zgoda na I Komunię poza parafią"));
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Zgoda: Jan Nowak"));
  EXPECT_TRUE(pdfText().contains(QStringLiteral("77/2016")));
  // Taken as a baseline, so the check after the dismissed form does not depend on how many
  // documents this test printed before.
  const int shown = previews;
  printTestSettle();
  // The settling above lets the submitted form be deleted, so that the search below finds the new
  // one.
  done = false;
  runDetached(definitions[1], std::nullopt, &done);
  ASSERT_TRUE(st::processEventsUntil([&] { return (consent = window.findChild<FirstCommunionConsentDialog *>()) != nullptr; }));
  // Dismissed instead of submitted: the action has to end, with done set, yet open no further
  // preview and give no message.
  ModalRoute::of(consent)->requestDismiss();
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_EQ(previews, shown);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintActionsTest, TheMenuListsTheDocumentsUnderItsTitleAndIsDisabledWithoutAny) {
  QStringList picked;
  SacramentPrintMenuButton::Params p;
  p.definitions = SacramentPrintActions::marriages();
  // Holds the list by reference; the list is declared before the button and so outlives it.
  p.onSelected = [&](const SacramentPrintDefinition &d) { picked << d.id; };
  p.label = "Drukuj";
  p.dialogTitle = QStringLiteral("Wydruki małżeństw");
  p.dialogSubtitle = QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.");
  SacramentPrintMenuButton button(p, &window);
  EXPECT_TRUE(button.isEnabled());
  ASSERT_EQ(button.documentActions().size(), 2);
  EXPECT_EQ(button.documentActions()[1]->toolTip(), QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"));
  EXPECT_EQ(button.findChild<QLabel *>("printMenuTitle")->text(), QStringLiteral("Wydruki małżeństw"));
  // Triggers the menu entry without opening the menu, and the button must pass on the definition
  // that belongs to it.
  button.documentActions()[1]->trigger();
  EXPECT_EQ(picked, QStringList({"marriage_notification"}));
  // The same parameters with the list emptied, so the disabled state can come only from having no
  // documents.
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
    // Theme, palette and style sheet are all set before the page is built, since the button's look
    // results from them together and a mix of two themes would measure something users do not see.
    setCurrentTheme(theme);
    qApp->setPalette(paletteFor(theme));
    qApp->setStyleSheet(styleSheetFor(theme));
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(300, 80);
    SacramentPrintMenuButton::Params p;
    p.definitions = SacramentPrintActions::marriages();
    p.label = "Drukuj";
    // The page owns the button, so each round of the loop removes it together with its page.
    auto *button = new SacramentPrintMenuButton(p, &page);
    button->move(20, 20);
    button->resize(button->sizeHint());
    page.show();
    QCoreApplication::processEvents();
    const QImage shot = page.grab().toImage();
    // The label alone: right of the icon, left of the menu arrow.
    const QRect label = button->geometry().adjusted(button->iconSize().width() + 8, 0, -14, 0);
    // Only the label's rectangle is measured. The icon and the arrow could otherwise supply the
    // contrast that the text itself lacks.
    EXPECT_GE(st::contrastInside(shot, label), 3.0);
  }
  // Palette and style sheet belong to the application and outlive this test, so the light theme
  // without a sheet is put back for the tests that follow in the same process.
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

  // Hidden but still alive: the document must reach the PDF state as before, and only the preview
  // is left out.
  window.hide();
  st::await(printSacramentListRows(&window, container.get(), {{"2/2024", "Anna Nowak"}}, {"Numer aktu", "Imię"},
                                   QStringLiteral("Księga Chrztów"), std::nullopt));
  EXPECT_EQ(previews, 1) << "a page no longer shown opens no preview";
  // Without a subtitle the number of rows supplies one; a single row gives "Lista 1 wpisów".
  EXPECT_EQ(pdf().subtitle, QStringLiteral("Lista 1 wpisów"));

  // A failed drawing leaves its error in the state and opens nothing.
  struct FailingPrintouts : PrintoutsRepository {
    QCoro::Task<QByteArray> generateSacramentList(GenerateSacramentListParams) override {
      throw std::runtime_error("brak czcionki");
      // Not reached, but a co_return makes this function a coroutine. The exception is then kept
      // in the task and thrown where the task is awaited, not at the call.
      co_return QByteArray();
    }
  };
  // A container of its own, so the error lands in its PDF state and the fixture's state keeps the
  // earlier list. The cast gives the override a pointer of the repository's base type.
  ProviderContainer failing({printoutsRepositoryProvider.overrideWithValue(
      std::static_pointer_cast<PrintoutsRepository>(std::make_shared<FailingPrintouts>()))});
  // Shown again, so that the absent preview below comes from the error and not from a hidden page.
  window.show();
  st::await(printSacramentListRows(&window, &failing, {{"3/2024", "Ewa Lis"}}, {"Numer aktu", "Imię"},
                                   QStringLiteral("Księga Chrztów"), std::nullopt));
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(failing.read(pdfGeneratorNotifierProvider).status, PdfGenerationStatus::error);
}

TEST_F(PrintActionsTest, ThePreviewShowsTheStateSavesAndPrintsIt) {
  const auto d = SacramentPrintActions::baptisms()[1];
  st::await(d.handler(&window, *container, feedback, printTestRecord("a", "Józef Łęcki")));
  auto *page = new PdfPreviewPage(*container, &window);
  page->resize(window.size());
  page->show();
  // Lets the page take in the state and load the document before its status and page count are
  // read.
  printTestSettle();
  EXPECT_EQ(page->document()->status(), QPdfDocument::Status::Ready);
  EXPECT_EQ(page->pageCount(), 1);
  EXPECT_EQ(page->findChild<QLabel *>("pdfPreviewTitle")->text(), QStringLiteral("Kancelaryjna Karta Chrztu Świętego"));
  st::processEventsUntil([] { return false; }, 600);  // the view draws its pages in the background
  const QString out = QDir(QCoreApplication::applicationDirPath() + "/png").filePath("printouts/preview_page.png");
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveWidgetRender(page, out));

  QStringList printed;
  // Takes the place of the system's printing. It refers to local variables, so it is removed right
  // after the click.
  setPdfSystemPrintHandler([&](const QByteArray &bytes, const QString &job) {
    EXPECT_EQ(bytes, pdf().pdfBytes);
    printed << job;
  });
  page->findChild<QAbstractButton *>("pdfPreviewPrint")->click();
  setPdfSystemPrintHandler({});
  // The job carries the document's title. It is checked without any waiting, so the handler has to
  // run within the click itself.
  EXPECT_EQ(printed, QStringList{QStringLiteral("Kancelaryjna Karta Chrztu Świętego")});

  st::TempDir dir;
  PrintSaveDialogs dialogs;
  dialogs.savePath = dir.path() + "/karta.pdf";
  FileDialogs::setInstance(&dialogs);
  page->findChild<QAbstractButton *>("pdfPreviewDownload")->click();
  // The save passes through a coroutine that asks for the path, so the file may appear only after
  // the click has returned.
  EXPECT_TRUE(st::processEventsUntil([&] { return QFile::exists(dialogs.savePath); }));
  // Cleared before the local dialogs object goes out of scope, as the instance would otherwise
  // point at a destroyed object.
  FileDialogs::setInstance(nullptr);
  QFile saved(dialogs.savePath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), pdf().pdfBytes);

  // A later generation error keeps the held document on screen; the producer reports the error.
  container->notifier(pdfGeneratorNotifierProvider).setError("brak miejsca");
  // Gives the page the chance to react to the error; checking at once could pass merely because
  // the page had not heard of it yet.
  printTestSettle();
  EXPECT_TRUE(page->findChild<QWidget *>("pdfPreviewView")->isVisible());
  EXPECT_TRUE(page->findChild<QAbstractButton *>("pdfPreviewPrint")->isEnabled());
  // Deleted by hand while the container it was built with still exists, ahead of the window that
  // would otherwise delete it as its parent.
  delete page;
}
