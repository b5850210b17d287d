// The first communion register page driven as a user would, offscreen, by
// object name, over a real local database: the required fields of the form,
// add and edit, preview, the filter's school, class and celebrant, search,
// presets, bulk delete with undo, CSV export, template and import; PNGs.

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "core/commands/command_history.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/printouts/sacrament_print_menu_button.h"

#include "../first_communion_data/first_communion_fixture.h"
#include "communion_screens_fixture.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"
#include "support/scan_files.h"
#include "support/widget_input.h"
#include "../printouts/certificates_fixture.h"
#include "../register_screens/fake_recognition.h"
#include "features/printouts/presentation/services/first_communion_certificate_generator.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Each test starts with three stored entries and a page that already shows them in the order a
// (Adamska), b (Borowski), c (Cieślak). Later tests pick entries by position, so front() means a,
// [2] and back() mean c. Entry b is the sparse one without school, class, parents, place or notes,
// and c alone has its own celebrant and class. Changing a seed value shifts the counts expected by
// the search, preset, filter and print tests.
class FirstCommunionsPageTest : public st::CommunionScreenTest {
 protected:
  FirstCommunionsListPage *page = nullptr;
  // Taken from today's local date, so entry a falls under the thisYear preset whenever the suite
  // runs, while b and c stay fixed in 2023.
  const int year = platform::system::nowUtc().toLocalTime().date().year();

  void SetUp() override {
    // The base comes first because the database, the container and the window used below belong to
    // it.
    CommunionScreenTest::SetUp();
    FirstCommunionLocalDatasourceImpl store(local.db);
    FirstCommunion a = st::sampleFirstCommunion("a", QStringLiteral("3/%1").arg(year), "test_parish");
    a.lastName = QStringLiteral("Adamska");
    a.communionDate = QDateTime(QDate(year, 5, 12), QTime(10, 0), Qt::LocalTime);
    FirstCommunion b = st::sampleFirstCommunion("b", "2/2023", "test_parish");
    b.lastName = QStringLiteral("Borowski");
    b.schoolName.reset();
    b.className.reset();
    b.fatherName.reset();
    b.motherName.reset();
    b.placeOfCommunion.reset();
    b.notes.reset();
    b.communionDate = QDateTime(QDate(2023, 5, 14), QTime(10, 0), Qt::LocalTime);
    FirstCommunion c = st::sampleFirstCommunion("c", "1/2023", "test_parish");
    c.lastName = QStringLiteral("Cieślak");
    c.celebrantName = QStringLiteral("ks. Piotr Wójcik");
    c.className = QStringLiteral("III A");
    c.communionDate = QDateTime(QDate(2023, 5, 14), QTime(10, 0), Qt::LocalTime);
    // Each insert is awaited before the page is built, so the page's first load can find all three
    // entries.
    for (const auto &e : {a, b, c}) st::await(store.addFirstCommunion(e));
    page = new FirstCommunionsListPage(*container, &window);
    showPage(page);
    // A fatal failure here makes GoogleTest skip the test body, so no test indexes into a list
    // that is still short. TearDown runs even then.
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  void TearDown() override {
    // The page was built on the container and parented to the window, so it goes before the base
    // takes its own state down. Deleting a QObject also detaches it from its parent, which rules
    // out a second delete by the window. If SetUp stopped before creating the page, this deletes a
    // null pointer, which does nothing.
    delete page;
    CommunionScreenTest::TearDown();
  }
  QStringList shownNames() {
    QStringList out;
    for (const auto &e : page->shownRows()) out << e.lastName;
    return out;
  }
  // Only the id is bound. The columns text is spliced into the statement, which lets callers pass
  // a whole SQL expression such as columns joined with '|' and compare several values in one
  // string.
  QString stored(const QString &id, const QString &columns) {
    return local.value("SELECT " + columns + " FROM first_communions WHERE id = ?", {id});
  }
  FirstCommunionFormDialog *openAdd() {
    // A form that is still closing has the same object name, so it must be gone before the click,
    // or the search afterwards could return the old dialog. Callers check the returned pointer for
    // null.
    waitGone("firstCommunionFormDialog");
    st::find<QAbstractButton>(page, "firstCommunionAddButton")->click();
    return waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  }
};

}  // namespace

TEST_F(FirstCommunionsPageTest, CellsJoinSchoolParentsAndShowADashForWhatIsMissing) {
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Borowski", "Cieślak"}));
  // The model is read directly, with row 0 as entry a and row 1 as entry b. Column 2 holds the
  // name with the birth line, 4 the school and class, 5 the parents.
  const auto *model = page->table()->model();
  EXPECT_EQ(model->data(model->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("Szkoła Podstawowa nr 14 • III C"));
  EXPECT_EQ(model->data(model->index(0, 5), Qt::DisplayRole).toString(), QStringLiteral("Adam Nowak i Ewa"));
  EXPECT_EQ(model->data(model->index(0, 2), Qt::DisplayRole).toString(),
            QStringLiteral("Maria Adamska\nur. 19.06.2015 w Kraków"));
  // Row 1 is Borowski, whose school, class, parents and place were reset in SetUp, so each of
  // these columns has nothing to join and falls back to the dash.
  for (int column : {4, 5, 6}) EXPECT_EQ(model->data(model->index(1, column), Qt::DisplayRole).toString(), "—");
  render(page, "first_communions/list_1280.png");
}

TEST_F(FirstCommunionsPageTest, TheFormRequiresNamesDateAndActNumberAndStoresTheEntry) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  render(form, "first_communions/add_form_1280.png");
  // Saving the untouched form collects the messages of the required fields. The communion date is
  // not among those expected below, because a new form already carries a date.
  form->saveButton()->click();
  st::settleEvents();
  const QStringList errors = fieldErrors(form);
  for (const QString &expected : {QStringLiteral("Imię dziecka jest wymagane"), QStringLiteral("Nazwisko dziecka jest wymagane"),
                                  QStringLiteral("Numer zaświadczenia jest wymagany")})
    EXPECT_TRUE(errors.contains(expected)) << expected.toStdString() << " in " << errors.join(" | ").toStdString();
  type(form, "firstName", "Zofia");
  type(form, "lastName", "Nowicka");
  type(form, "certificateNumber", "4/2024");
  type(form, "schoolName", "SP 3");
  EXPECT_EQ(form->fields().date("communionDate")->date(), platform::system::nowUtc().toLocalTime().date())
      << "a new entry starts on today";
  // Emptying the proposed date leaves it as the one required value missing, since the names and
  // the act number are filled by now. The count staying at 3 shows the save was refused and not
  // completed with a default.
  form->fields().setText("communionDate", QString());
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_EQ(local.count("first_communions"), 3) << "a blank communion date is never today";
  form->fields().setText("communionDate", "12.05.2024");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("firstCommunionFormDialog"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The new entry's id is not known to the test, so it is looked up by the act number typed above,
  // which no seeded entry has.
  const QString id = local.value("SELECT id FROM first_communions WHERE certificate_number = '4/2024'");
  // In SQLite, joining with || gives NULL as soon as one operand is NULL. The ifnull keeps the
  // string readable and also proves that the class left blank was stored as NULL, not as an empty
  // text.
  EXPECT_EQ(stored(id, "first_name || '|' || school_name || '|' || parish_id || '|' || ifnull(class_name, 'null')"),
            "Zofia|SP 3|test_parish|null");
  // The date is compared as the page reads it back, not as raw column text. A default QDate is
  // invalid, so the comparison also fails if no shown row has the id.
  QDate communion;
  for (const auto &e : page->shownRows())
    if (e.id == id) communion = e.communionDate.date();
  EXPECT_EQ(communion, QDate(2024, 5, 12));

  // The edit is started without waiting for its end, because the test itself has to fill and save
  // the dialog it opens. The front row is still entry a after the addition, as the check on id "a"
  // below relies on.
  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *edit = waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isEdit());
  // Entry a comes with class III C. The stored result is exactly "IV B", so typing here replaces
  // the old text and does not append to it.
  type(edit, "className", "IV B");
  edit->saveButton()->click();
  ASSERT_TRUE(waitGone("firstCommunionFormDialog"));
  EXPECT_EQ(stored("a", "class_name || '|' || revision || '|' || parish_id"), "IV B|1|test_parish");
  EXPECT_TRUE(collab->calls.isEmpty()) << "the first communion form takes no lock";
}

TEST_F(FirstCommunionsPageTest, AtOfficeScreenSizesTheFormSpeaksTheInterfaceLanguageAndScrollsToTheFirstError) {
  // One pass per look, with the look's name in the trace so that a failure tells which size and
  // language it came from.
  for (const FormLook &look : officeLooks()) {
    SCOPED_TRACE(look.name().toStdString());
    // The language is set before the form is opened, so the form's texts are built in it. The
    // scope object lives for one pass of the loop.
    st::LanguageScope language(look.language);
    takeLook(page, look);
    auto *form = openAdd();
    ASSERT_NE(form, nullptr);
    const bool english = QString::fromLatin1(look.language) == QLatin1String("en");
    const QStringList texts = labelTexts(form);
    for (const char *heading : {english ? "Child" : "Dziecko", english ? "Baptism verification" : "Weryfikacja Chrztu Świętego"})
      EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_EQ(form->saveButton()->text(), english ? QStringLiteral("Add") : QStringLiteral("Dodaj"));
    render(window.findChild<QWidget *>("firstCommunionFormFrame"), "first_communions/form_add_" + look.name() + ".png");
    // Nothing has been filled in, so the first field in error is the child's first name.
    expectSaveRevealsFirstError(form, QStringLiteral("firstName"));
    render(window.findChild<QWidget *>("firstCommunionFormFrame"), "first_communions/form_error_" + look.name() + ".png");
    form->cancelButton()->click();
    // The form must be gone before the next pass changes the look and opens another one under the
    // same object name.
    ASSERT_TRUE(waitGone("firstCommunionFormDialog"));
  }
}

TEST_F(FirstCommunionsPageTest, PreviewOpensAndItsEditRequestOpensTheForm) {
  // Row 2 is entry c. Its class III A differs from the III C of entry a, so the class seen in the
  // form further down proves that the edit request carried the previewed entry along.
  platform::state::detach(page->openPreview(page->shownRows()[2]));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Maria Cieślak"));
  render(window.findChild<QWidget *>("recordPreviewModal"), "first_communions/preview_1280.png");
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->fields().text("className"), "III A");
  render(form, "first_communions/edit_form_1280.png");
  form->cancelButton()->click();
}

TEST_F(FirstCommunionsPageTest, SearchFilterAndPresetsFollowTheirRules) {
  QLineEdit *search = st::find<LiquidSearchField>(page, "firstCommunionSearch")->input();
  // Upper case and outer spaces are typed on purpose. The stored query becomes "szkoła" and finds
  // a and c, while b drops out because it has no school.
  st::typeInto(search, QStringLiteral(" SZKOŁA "));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; })) << "the school is searched";
  EXPECT_EQ(container->read(firstCommunionSearchQueryProvider), QStringLiteral("szkoła")) << "trimmed, lower-cased";
  st::eraseField(search);
  // Entry c has exactly this class, so the empty view shows that the class takes no part in the
  // search, not that nothing could match.
  st::typeInto(search, QStringLiteral("iii a"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("firstCommunionEmpty") != nullptr; }))
      << "the class is not searched";
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  auto *bar = st::find<SavedViewsFilterBar>(page, "firstCommunionPresets");
  ASSERT_NE(bar, nullptr);
  // The presets take effect within the click, so the names are compared at once, without
  // processing events. Only entry a is dated this year, while a and c have a school.
  bar->chip("thisYear")->click();
  EXPECT_EQ(shownNames(), QStringList({"Adamska"}));
  bar->chip("hasSchool")->click();
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Cieślak"}));
  // The preset narrows the shown rows as well, so it is put back to all before the filter is
  // tested alone.
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "first_communions/filter_1280.png");
  // The class "iii" fits both III C of entry a and III A of entry c, and the celebrant then leaves
  // c alone. Both values differ in case from the stored text, "WÓJCIK" even in a Polish letter, so
  // the match must ignore case.
  type(filter, "filterText1", QStringLiteral("iii"));
  type(filter, "filterText2", QStringLiteral("WÓJCIK"));
  // Return in a text field applies the filter, with no button pressed.
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText1"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownNames(), QStringList({"Cieślak"}));
  const auto applied = container->read(firstCommunionFilterProvider);
  ASSERT_TRUE(applied);
  EXPECT_EQ(applied->schoolClass, QStringLiteral("iii"));
  EXPECT_FALSE(applied->school.has_value()) << "a blank field is no criterion";
  // The filter that leaves one row is still active here, yet this provider returns all three
  // entries in the page's order.
  const auto all = readFuture(allFirstCommunionsProvider);
  ASSERT_EQ(all.size(), 3u) << "the printouts' snapshot ignores the page's filter";
  EXPECT_EQ(all.front().lastName, "Adamska");
}

TEST_F(FirstCommunionsPageTest, BulkDeleteUndoAndCsvImportWithUndo) {
  page->toggleSelected("b");
  page->toggleSelected("c");
  platform::state::detach(page->bulkDeleteSelected());
  confirm();
  // Deletion only flags the rows with is_deleted = 1, so they are counted in the table instead of
  // being expected to disappear from it.
  ASSERT_TRUE(st::processEventsUntil([&] { return local.count("first_communions", "is_deleted = 1") == 2; }));
  // The flags can be set before the command reaches the history, so undo is awaited separately.
  // Calling it sooner could find nothing to undo.
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(commandHistoryProvider).canUndo(); }));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(stored("b", "is_deleted || '|' || last_name"), "0|Borowski");

  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  // Three line breaks fit a header and three entries, four lines joined with CRLF and no break
  // after the last.
  EXPECT_EQ(readFile(dialogs.savePath).count("\r\n"), 3);
  EXPECT_TRUE(dialogs.saved.back().startsWith("pierwsze_komunie_"));
  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_pierwsza_komunia");

  // The template's two examples, marked "1" as synchronised, come in as local changes.
  dialogs.openPath = dialogs.savePath;
  st::await(page->onDataMenu(RecordsDataMenuAction::importCsv));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  // No row may count as synchronised, whatever the imported file says, because these entries exist
  // only in this database so far.
  EXPECT_EQ(local.count("first_communions", "is_synced = 1"), 0);
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import I Komunii (2 rekordy)"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  // Only undeleted rows are counted, so the check does not depend on whether undo flags the two
  // imported entries or removes them.
  EXPECT_EQ(local.count("first_communions", "is_deleted = 0"), 3);

}

TEST_F(FirstCommunionsPageTest, TheListBookNumbersTheFilteredListAndReachesThePreview) {
  // Counts the previews opened, which lets the test wait for a finished document and tell a second
  // one from the first.
  st::CommunionPreviewCatcher preview(&window);
  auto *print = page->printMenu();
  ASSERT_NE(print, nullptr);
  QStringList ids;
  // The object names are the document ids with "print_" in front. The menu's select() takes the
  // bare id, as other tests here do.
  for (QAction *a : print->documentActions()) ids << a->objectName();
  EXPECT_EQ(ids, QStringList({"print_first_communions_list_pdf", "print_first_communion_certificate",
                              "print_first_communion_consent"}));
  auto *sheetTitle = print->findChild<QLabel *>(QStringLiteral("printMenuTitle"));
  ASSERT_NE(sheetTitle, nullptr);
  EXPECT_EQ(sheetTitle->text(), QStringLiteral("Wydruki I Komunii Świętej"));
  print->menu()->popup(page->mapToGlobal(QPoint(600, 80)));
  st::settleEvents();
  render(print->menu(), "first_communions/print_menu.png");
  print->menu()->hide();
  // The notifier's search narrows the book; the page's preset does not.
  page->onSearchChanged(QStringLiteral("2023"));
  // "2023" leaves entries b and c, whose act numbers are 2/2023 and 1/2023.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  // The preset leaves only c on the page, while the book is still expected to hold two entries. A
  // printout built from the shown rows would give a subtitle of 1 and no Borowski.
  page->setPreset(QStringLiteral("hasSchool"));
  ASSERT_EQ(page->shownRows().size(), 1u);
  print->documentActions()[0]->trigger();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Księga I Komunii Świętej"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Łączna liczba wpisów: 2"));
  const QString text = st::communionPdfText(*container).simplified();
  for (const char *t : {"Lp.", "Imię i nazwisko", "Szkoła i klasa", "Nr zaświadczenia", "Borowski", "Cieślak", "—"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << " in " << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Adamska")));
  // The cells are also checked before they are laid out, since text extracted from a PDF does not
  // show which column a value stood in.
  const auto rows = FirstCommunionPageTraits::printedRows(container->read(firstCommunionNotifierProvider).rows());
  ASSERT_EQ(rows.size(), 2u);
  // Numbering follows the position in the printed list, so the second row is "2." whatever its act
  // number is.
  EXPECT_EQ(rows[1].mid(0, 1), QStringList({"2."}));
  // Entries b and c share one communion date, so the row is found by name and not by an assumed
  // position.
  const QStringList borowski = rows[0][1].contains("Borowski") ? rows[0] : rows[1];
  // Cells 3 to 5 are the place, the school and the parents. Only the missing place prints a dash.
  // The other two stay empty, unlike in the page's table, where all of them show one.
  EXPECT_EQ(borowski.mid(3, 3), QStringList({"—", "", ""})) << "no place, school or parents";
  ASSERT_NE(preview.page, nullptr);
  st::settleEvents();
  render(preview.page, "first_communions/list_pdf_preview.png");
  st::saveCommunionPdfPage(*container, "first_communions/list_pdf_page.png");

  // The selected entries, under their own subtitle.
  page->setPreset(QStringLiteral("all"));
  // One selected entry gives a subtitle of 1, although the search still leaves two rows on the
  // page, so the selection alone decides what is printed.
  page->toggleSelected("c");
  st::await(page->printSelected());
  EXPECT_EQ(preview.opened, 2);
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).subtitle, QStringLiteral("Zaznaczone wpisy: 1"));
}

TEST_F(FirstCommunionsPageTest, TheMementoOfARowIsItsEntryAndTheConsentAsksFirst) {
  st::CommunionPreviewCatcher preview(&window);
  // The last row is entry c, the only one celebrated by ks. Piotr Wójcik, so that name in the
  // document proves it was filled from the chosen row.
  platform::state::detach(page->printRow(page->shownRows().back()));
  auto *list = waitFor<QListWidget>("printDefinitionList");
  ASSERT_NE(list, nullptr);
  // The first choice in the list is the memento, as the title checked below confirms.
  list->setCurrentRow(0);
  st::find<QAbstractButton>(&window, "printDefinitionChoose")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).title, QStringLiteral("Pamiątka I Komunii Świętej"));
  EXPECT_TRUE(st::communionPdfText(*container).contains(QStringLiteral("ks. Piotr Wójcik")));
  EXPECT_EQ(window.findChild<QWidget *>("firstCommunionDialog"), nullptr) << "no dialog for an entry";

  // The consent, from the menu: its dialog, whose name is required.
  page->printMenu()->select(QStringLiteral("first_communion_consent"));
  auto *generate = waitFor<QAbstractButton>("consentGenerate");
  ASSERT_NE(generate, nullptr);
  generate->click();
  // Events are settled before looking for the dialog, so that a dialog wrongly closed by the click
  // would already be gone.
  st::settleEvents();
  QWidget *consent = window.findChild<QWidget *>("firstCommunionConsentDialog");
  EXPECT_NE(consent, nullptr) << "no document without the name";
  type(consent, "consentChildName", QStringLiteral("Jan Kos"));
  render(consent, "first_communions/consent_dialog.png");
  generate->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).title, QStringLiteral("Zgoda na I Komunię poza parafią"));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).subtitle, QStringLiteral("Zgoda: Jan Kos"));
}

TEST_F(FirstCommunionsPageTest, ThePreviewsPrintActionOffersTheEntrysDocuments) {
  platform::state::detach(page->openPreview(page->shownRows().front()));
  auto *print = waitFor<QAbstractButton>("recordPreviewPrint");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), QStringLiteral("Pamiątka / Zaświadczenie"));
  print->click();
  auto *list = waitFor<QListWidget>("printDefinitionList");
  ASSERT_NE(list, nullptr);
  // A single entry is offered two documents, against the three actions in the page's print menu.
  EXPECT_EQ(list->count(), 2);
  st::find<QAbstractButton>(&window, "printDefinitionCancel")->click();
  EXPECT_TRUE(waitGone("printDefinitionPicker"));
}

TEST_F(FirstCommunionsPageTest, PrintingBeforeTheListHasLoadedWarns) {
  // A default state replaces the loaded one, which puts the notifier back to having no list
  // although the database still holds three entries.
  container->notifier(firstCommunionNotifierProvider).setState({});
  page->printMenu()->select(QStringLiteral("first_communions_list_pdf"));
  ASSERT_TRUE(st::processEventsUntil([&] { return !page->feedbackLine().isEmpty(); }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Brak wpisów I Komunii do wydruku."));
  // The status is still idle, so the refusal comes before any document is started and not from a
  // failed generation.
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).status, PdfGenerationStatus::idle);
}

TEST_F(FirstCommunionsPageTest, AScanImportOfThreeRecordsAddsThreeEntriesWithoutUndo) {
  // The records carry no act number on purpose. Three entries that all lack one must not be taken
  // for duplicates, so the list grows from 3 to 6.
  std::vector<ParishRecordDto> records(3);
  const char *names[] = {"Lis", "Kos", "Sowa"};
  for (int i = 0; i < 3; ++i) {
    records[std::size_t(i)].firstName = "Ola";
    records[std::size_t(i)].lastName = names[i];
    records[std::size_t(i)].schoolName = "SP 3";
    records[std::size_t(i)].dateOfSacrament = "2025-05-18";
  }
  scans->records = records;
  st::writeScanFile(dir.file("skan.pdf"));
  dialogs.openPath = dir.file("skan.pdf");
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  save->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 6; }));
  // The recogniser received the chosen path together with the kind of register, joined by '|'.
  EXPECT_EQ(scans->seen, QStringList({dir.file("skan.pdf") + "|komunia"}));
  // The rows can show before the save's message does.
  st::processEventsUntil([&] { return !page->feedbackLine().isEmpty(); });
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Pomyślnie dodano 3 osoby ze zdjęcia."));
  EXPECT_EQ(local.count("first_communions", "school_name = 'SP 3' AND notes = 'Wczytano ze zdjęcia'"), 3)
      << "records without act numbers are no duplicates of one another";
  // A scan import leaves nothing in the history, so the undo further down can only belong to the
  // CSV import.
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());

  // The next import's undo removes what the import added, not the scanned entries.
  writeFile(dir.file("import.csv"), FirstCommunionCsvDataSource::generateEmptyTemplate().toUtf8());
  dialogs.openPath = dir.file("import.csv");
  st::await(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // Six entries and the two examples of the template make eight. Undo must bring back six, with
  // the three scanned ones among them still undeleted.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 8; }));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 6; }));
  EXPECT_EQ(local.count("first_communions", "school_name = 'SP 3' AND is_deleted = 0"), 3);
}

TEST_F(FirstCommunionsPageTest, DictationFillsTheFormsRowsAndOneUndoRestoresIt) {
  st::find<QAbstractButton>(page, "firstCommunionDictateButton")->click();
  auto *form = waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  ASSERT_NE(form, nullptr);
  // Dictated values are applied only once the control is listening, so the opening of the form and
  // its dictation is complete by then.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->dictationControl()->isListening(); }))
      << "the dictated entry starts listening";
  EXPECT_FALSE(form->fields().text("communionDate").isEmpty()) << "a new entry starts on today";
  // Typed before the snapshot, so the note counts as the user's own text. Dictation has to append
  // to it, and undo has to bring it back.
  type(form, "notes", QStringLiteral("Wpisane ręcznie"));
  const QVariantMap before = form->formSnapshot();
  // The keys vary in language and form, such as "school" beside "klasa", and are mapped to the
  // form's fields. The child's name is split at the first space, giving "Voze" and "Ridiz Rizar",
  // and "5-3-2015" is read day first as 05.03.2015.
  form->applyDictatedFields({{"child_name", "Voze Ridiz Rizar"},
                             {"school", "SP 3"},
                             {"klasa", "3A"},
                             {"communion_date", "5-3-2015"},
                             {"mother_name", "Ewa"},
                             {"notes", "Dyktowana uwaga"}});
  EXPECT_EQ(form->fields().text("firstName"), "Voze");
  EXPECT_EQ(form->fields().text("lastName"), "Ridiz Rizar");
  EXPECT_EQ(form->fields().text("schoolName"), "SP 3");
  EXPECT_EQ(form->fields().text("className"), "3A");
  EXPECT_EQ(form->fields().text("communionDate"), "05.03.2015") << "a dictated date replaces today's proposal";
  EXPECT_EQ(form->fields().text("notes"), QStringLiteral("Wpisane ręcznie\nDyktowana uwaga"));
  EXPECT_TRUE(form->highlight("schoolName")->isLit());
  // The school and the class share a row, the school two thirds of it.
  auto *school = form->findChild<QWidget *>("schoolNameHighlight");
  auto *klass = form->findChild<QWidget *>("classNameHighlight");
  EXPECT_EQ(school->y(), klass->y());
  // Two thirds against one third would be a ratio of 2 to 1. Testing for more than one and a half
  // leaves room for spacing and rounding.
  EXPECT_GT(school->width(), klass->width() * 3 / 2);
  render(form, "first_communions/form_dictated_1280.png");
  // Once dictation has written the notes, the next dictation replaces the whole text, including
  // the line typed by hand that the first one had kept.
  form->applyDictatedFields({{"notes", "Druga"}});
  EXPECT_EQ(form->fields().text("notes"), QStringLiteral("Druga")) << "dictated notes are replaced";
  // Values were applied twice, yet one undo returns to the snapshot taken before the first, with
  // the typed note and today's date in place.
  form->dictationControl()->undoButton()->click();
  EXPECT_EQ(form->formSnapshot(), before);
  EXPECT_TRUE(form->dictatedFields().isEmpty());
  form->cancelButton()->click();
  SarvelToast::dismiss();
}

// The memento the parish prints (its celebrant named under the signature
// line), scanned back through the form's "Wczytaj ze skanu" with the local
// OCR server: its values land in their fields.
TEST_F(FirstCommunionsPageTest, APrintedCertificateScannedBackFillsTheFormWithItsValues) {
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  FirstCommunionData printed = st::certificateCommunion();
  // The parish name is set from the configuration because it is also the place of communion
  // expected from the scan.
  printed.parishName = parishConfiguration().name();
  dialogs.openPath = st::savePrinted(
      dir, "komunia.pdf",
      FirstCommunionCertificateGenerator::generate(printed, parishConfiguration(), st::certificateContext("pl")).bytes);
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  // The surname is empty in a new form, so its first text signals that the recognised values have
  // arrived. The long limit allows for real text recognition.
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->fields().text("lastName").isEmpty(); }, 60000));
  // Apart from the two names, the expected values come from the printed data itself, so they
  // follow the sample. The communion date also shows that a scanned value replaces the date a new
  // form starts with.
  const std::vector<std::pair<const char *, QString>> expected = {
      {"firstName", QStringLiteral("Maja")},
      {"lastName", QStringLiteral("Szczęsna")},
      {"communionDate", printed.communionDate.toString(QStringLiteral("dd.MM.yyyy"))},
      {"placeOfCommunion", printed.parishName},
      {"baptismDate", printed.baptismDate->toString(QStringLiteral("dd.MM.yyyy"))},
      {"baptismParish", printed.baptismPlace.value_or(QString())},
      {"celebrantName", printed.celebrant.value_or(QString())},
  };
  for (const auto &[field, value] : expected) EXPECT_EQ(form->fields().text(field), value) << field;
  scans->delegate.reset();
  form->cancelButton()->click();
  SarvelToast::dismiss();
}
