// The confirmation register page driven as a user would, offscreen, by
// object name, over a real local database: add with its validation, edit with
// the lock and the patch after the local save, preview, filter, search,
// presets, bulk delete with undo, CSV export, template and import with undo,
// the print menu's hook; and PNGs of the page and its dialogs.

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QMenu>
#include <QToolButton>

#include "communion_screens_fixture.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/scan_files.h"
#include "support/widget_input.h"
#include "../printouts/certificates_fixture.h"
#include "../register_screens/fake_recognition.h"
#include "features/printouts/presentation/services/confirmation_certificate_generator.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Builds an entry that is ready to be stored. First name and parish are the same for every entry
// built here, so tests tell rows apart by last name or act number. The year moves the confirmation
// date alone: 2023 gives 15.06.2023, while created and updated times stay at 1 June 2024. Passing
// std::nullopt for bishop or witness leaves that part absent, which is different from an empty
// text.
Confirmation confirmationRow(const QString &id, const QString &number, const QString &last,
                             std::optional<QString> bishop, std::optional<QString> witness, int year = 2024) {
  Confirmation e;
  e.id = id;
  e.parishId = QStringLiteral("test_parish");
  e.firstName = QStringLiteral("Anna");
  e.lastName = last;
  e.dateOfConfirmation = QDateTime(QDate(year, 6, 15), QTime(10, 0), Qt::LocalTime);
  e.certificateNumber = number;
  e.givenBy = std::move(bishop);
  e.witness = std::move(witness);
  // Both times are equal for the rows built here, so the order the list test expects cannot come
  // from when an entry was created or changed.
  e.createdAt = e.updatedAt = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::LocalTime);
  return e;
}

// Starts every test from the same three stored rows, whose differences the expected values rest
// on. Row "a" has a minister and a witness, "b" has neither, and "c" has both but dates from 2023.
// "Nowak" is the minister of "a" and the witness of "c", which lets a test tell a search through
// many fields from a filter on one. Changing these rows means recounting the expectations in the
// tests below.
class ConfirmationsPageTest : public st::CommunionScreenTest {
 protected:
  // Created on the heap as a child of the window but deleted by hand in TearDown. A test that
  // replaces the page must put the new pointer here, or null while there is none.
  ConfirmationsListPage *page = nullptr;

  // The base class runs first because it supplies the database, the container and the window used
  // here. The rows are stored before the page is built, and the wait at the end lets its
  // asynchronous load finish, so test bodies may index shownRows() at once. If that wait fails,
  // the test body is skipped but TearDown still runs.
  void SetUp() override {
    CommunionScreenTest::SetUp();
    ConfirmationLocalDatasourceImpl store(local.db);
    st::await(store.addConfirmation(confirmationRow("a", "3/2024", "Adamska", "bp Jan Nowak", "Ewa Zając")));
    st::await(store.addConfirmation(confirmationRow("b", "2/2024", "Borowska", std::nullopt, std::nullopt)));
    st::await(store.addConfirmation(confirmationRow("c", "1/2023", "Cieślak", "bp Piotr Wójcik", "Jan Nowak", 2023)));
    page = new ConfirmationsListPage(*container, &window);
    showPage(page);
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  void TearDown() override {
    // The page goes before the base class tears down, since it was built on a reference to the
    // container. Deleting it also takes it out of the window's children, so the window does not
    // delete it a second time. A null page is harmless here.
    delete page;
    CommunionScreenTest::TearDown();
  }
  // Reads the page's own rows in the order it holds them, after search, filter and preset. The
  // painted cells come from the table's model, which tests read separately when they care about
  // repainting.
  QStringList shownNames() {
    QStringList out;
    for (const auto &e : page->shownRows()) out << e.lastName;
    return out;
  }
  // The columns text is pasted into the statement and only the id is bound, so a caller can pass a
  // whole SQL expression, such as two columns joined with ||. In SQLite, joining with NULL makes
  // the whole result NULL, which is why callers wrap a column that may be absent in ifnull(...,
  // 'null').
  QString stored(const QString &id, const QString &columns) {
    return local.value("SELECT " + columns + " FROM confirmations WHERE id = ?", {id});
  }
  // Scrolls the form so that the widget shows in its picture.
  static void showInScroll(QWidget *w) {
    // Climbs the parents to the nearest scroll area and stops there, leaving outer ones alone. The
    // margins keep 50 pixels at the sides and 200 above and below the widget, so its surroundings
    // are in the picture too. Without a scroll area nothing is moved.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
      if (auto *area = qobject_cast<QScrollArea *>(p)) {
        area->ensureWidgetVisible(w, 50, 200);
        break;
      }
    st::settleEvents();
  }
  // Waits first for an earlier add form to go, because the new one is looked up by the same object
  // name and a form still closing could be taken for it. The outcome of that wait is not checked
  // here; callers assert that the returned form is not null.
  ConfirmationFormDialog *openAdd() {
    waitGone("confirmationFormDialog");
    st::find<QAbstractButton>(page, "confirmationAddButton")->click();
    return waitFor<ConfirmationFormDialog>("confirmationFormDialog");
  }
};

}  // namespace

TEST_F(ConfirmationsPageTest, AtOfficeScreenSizesTheFormSpeaksTheInterfaceLanguageAndScrollsToTheFirstError) {
  for (const FormLook &look : officeLooks()) {
    SCOPED_TRACE(look.name().toStdString());
    // Holds for one pass of the loop. It stands before the form is opened, so the form's labels
    // are made in the language of this look, and it ends before the next look sets its own.
    st::LanguageScope language(look.language);
    takeLook(page, look);
    auto *form = openAdd();
    ASSERT_NE(form, nullptr);
    // Picks the expected wording. A look in any language other than "en" is checked against the
    // Polish texts.
    const bool english = QString::fromLatin1(look.language) == QLatin1String("en");
    const QStringList texts = labelTexts(form);
    for (const char *heading : {english ? "Candidate" : "Kandydat", english ? "Place of confirmation" : "Miejsce bierzmowania"})
      EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_EQ(form->placeOption()->itemText(1), english ? QStringLiteral("Other") : QStringLiteral("Inne"));
    render(window.findChild<QWidget *>("confirmationFormFrame"), "confirmations/form_add_" + look.name() + ".png");
    // The form is still untouched, so the first name is the first of its required fields to fail.
    // The picture after this call shows the form in its error state, scrolled to that field.
    expectSaveRevealsFirstError(form, QStringLiteral("firstName"));
    render(window.findChild<QWidget *>("confirmationFormFrame"), "confirmations/form_error_" + look.name() + ".png");
    form->cancelButton()->click();
    // The form has to be gone before the next look begins, as the page is restyled and the same
    // object names are looked up again.
    ASSERT_TRUE(waitGone("confirmationFormDialog"));
  }
}

TEST_F(ConfirmationsPageTest, ListIsOrderedByActNumberAndShowsTheMissingMinisterAsABadge) {
  // The highest act comes first: 3/2024, then 2/2024, then 1/2023.
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Borowska", "Cieślak"}));
  auto *table = page->table();
  ASSERT_NE(table, nullptr);
  const auto *model = table->model();
  // Row 1 is Borowska, who was stored without a minister, and column 5 holds the minister. The
  // text and the badge role are checked apart, because the right words could also be shown as
  // plain text.
  EXPECT_EQ(model->data(model->index(1, 5), Qt::DisplayRole).toString(), "Brak biskupa");
  EXPECT_TRUE(model->data(model->index(1, 5), RegisterTableModel::kBadgeRole).toBool());
  render(page, "confirmations/list_1280.png");
  // Page and window are both resized, and the events settled, before anything is read. The table
  // and its model are then asked for again rather than taken from the pointers above, since the
  // narrow layout has other columns and may have replaced them.
  window.resize(480, 860);
  page->resize(480, 860);
  st::settleEvents();
  ASSERT_NE(page->table(), nullptr);
  const auto *narrow = page->table()->model();
  EXPECT_EQ(narrow->columnCount(), 4) << "selection, act / person, date, actions";
  EXPECT_EQ(narrow->data(narrow->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Anna Adamska\nAkt: 3/2024"));
  render(page, "confirmations/list_480.png");
}

TEST_F(ConfirmationsPageTest, ChangesStoredWithinTheShownSecondRefreshTheListAndTheRow) {
  // The stored update time keeps whole seconds: a received change in the same
  // second as the shown one moves only the revision (and the sync flag).
  const QString at = stored("a", "updated_at");
  // Written straight with SQL, past the page and its repository, so the page can learn of it only
  // by following the database. This first change sets the sync flag and leaves the revision alone.
  local.exec("UPDATE confirmations SET is_synced = 1 WHERE id = 'a'");
  ASSERT_TRUE(st::processEventsUntil([&] {
    for (const auto &e : page->shownRows())
      if (e.id == "a") return e.isSynced;
    return false;
  }));
  // The flag is already set and the update time stays put, so the revision is what marks this
  // state as newer than the last. A list that compared only update times would keep showing the
  // old name.
  local.exec("UPDATE confirmations SET last_name = 'Adamczyk', revision = revision + 1 WHERE id = 'a'");
  ASSERT_TRUE(st::processEventsUntil([&] { return shownNames().contains("Adamczyk"); }, 3000))
      << "the open list follows a second change within one second";
  local.exec("UPDATE confirmations SET last_name = 'Adamiak', revision = revision + 1 WHERE id = 'a'");
  ASSERT_TRUE(st::processEventsUntil([&] { return shownNames().contains("Adamiak"); }, 3000));
  EXPECT_EQ(stored("a", "updated_at"), at) << "all within the shown second";
  const auto *model = page->table()->model();
  // The check above read the page's rows; this one reads the cells the table would paint. Row 0 is
  // still the changed entry, because its act number, 3/2024, was left alone. Joining the cells
  // saves the test from depending on which column holds the name.
  QStringList cells;
  for (int c = 0; c < model->columnCount(); ++c) cells << model->data(model->index(0, c), Qt::DisplayRole).toString();
  EXPECT_TRUE(cells.join('|').contains("Adamiak")) << "the row repaints: " << cells.join('|').toStdString();
}

TEST_F(ConfirmationsPageTest, AddValidatesItsFieldsAndStoresTheEntry) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // The parish's name reaches the place field some time after the form opens, so the test waits
  // for it before comparing or taking the picture.
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->fields().text("confirmationPlace").isEmpty(); }));
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny")) << "the parish, without a city";
  render(form, "confirmations/add_form_1280.png");
  // Saving the untouched form brings out the messages of the required fields together. The act
  // number must not be among them, so the joined messages are searched for its word.
  form->saveButton()->click();
  st::settleEvents();
  const QStringList empty = fieldErrors(form);
  EXPECT_TRUE(empty.contains(QStringLiteral("Biskup udzielający jest wymagane"))) << empty.join(" | ").toStdString();
  EXPECT_TRUE(empty.contains(QStringLiteral("Imię i nazwisko świadka jest wymagane")));
  EXPECT_FALSE(empty.join(' ').contains(QStringLiteral("świadectwa"))) << "the act number is not required here";

  struct NameCase {
    QString typed;
    QString error;
  };
  // One case for each rule on the first name: "J" is a single letter and too short, "Jan2" is long
  // enough but holds a digit, and an empty text is missing altogether. The expected message
  // changes from case to case, so a message left over from the case before does not satisfy the
  // next one.
  for (const auto &c : std::vector<NameCase>{{"J", "Imię musi mieć co najmniej 2 znaki"},
                                             {"Jan2", "Imię może zawierać tylko litery, spacje, myślniki i kropki"},
                                             {"", "Imię jest wymagane"}}) {
    type(form, "firstName", c.typed);
    form->saveButton()->click();
    st::settleEvents();
    EXPECT_TRUE(fieldErrors(form).contains(c.error)) << c.typed.toStdString();
  }
  EXPECT_EQ(local.count("confirmations"), 3) << "nothing stored while a field is wrong";

  type(form, "firstName", QStringLiteral("Łucja"));
  type(form, "lastName", QStringLiteral("Żak"));
  type(form, "bishopPerforming", QStringLiteral("bp Marek Nowak"));
  type(form, "witnessName", QStringLiteral("Ewa Kowalska"));
  // By now the names, the bishop and the witness are valid, so the date alone can hold the save
  // back. The count of 3 is the three rows from SetUp.
  form->fields().setText("confirmationDate", "wiosna 2024");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_EQ(local.count("confirmations"), 3) << "an unreadable date is never stored as today";
  form->fields().setText("confirmationDate", "15.06.2024");
  type(form, "certificateNumber", "4/2024");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationFormDialog"));
  // The dialog closing and the list showing the new row are separate events, so each has its own
  // wait.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The id is made during the save and not known to the test, so the row is found by the act
  // number just typed.
  const QString id = local.value("SELECT id FROM confirmations WHERE certificate_number = '4/2024'");
  // The last part tells an empty text from NULL. An empty book number leaves nothing after the
  // final bar, where an absent one would read "null". The patron name, checked next, is the
  // opposite case: left blank, it is stored as NULL.
  EXPECT_EQ(stored(id, "last_name || '|' || parish_id || '|' || bishop_performing || '|' || ifnull(book_number, 'null')"),
            QStringLiteral("Żak|test_parish|bp Marek Nowak|")) << "a blank book number is an empty text";
  EXPECT_EQ(stored(id, "ifnull(confirmation_name, 'null')"), "null") << "a blank patron name is none";
  EXPECT_TRUE(collab->calls.isEmpty()) << "the add takes no lock";

  // The same act number again is refused with the register's own words.
  auto *again = openAdd();
  ASSERT_NE(again, nullptr);
  type(again, "firstName", "Ola");
  type(again, "lastName", "Nowak");
  type(again, "bishopPerforming", "bp Marek Nowak");
  type(again, "witnessName", "Ewa Kowalska");
  again->fields().setText("confirmationDate", "15.06.2024");
  type(again, "certificateNumber", "4/2024");
  again->saveButton()->click();
  // The refusal comes from the store and not from the field checks, so it arrives after the click.
  // The label may not exist until then, hence the null check inside the wait. The form stays open
  // with Save enabled, so the user can correct the number and try again.
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = again->findChild<QLabel *>("formGeneralError");
    return e && e->text().startsWith(QStringLiteral("Numer świadectwa bierzmowania \"4/2024\""));
  }));
  EXPECT_TRUE(again->saveButton()->isEnabled());
  again->cancelButton()->click();
}

TEST_F(ConfirmationsPageTest, BookPageAndEntryNumbersAreStoredAndShownAgainInTheEditForm) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  type(form, "firstName", QStringLiteral("Łucja"));
  type(form, "lastName", QStringLiteral("Żak"));
  type(form, "bishopPerforming", QStringLiteral("bp Marek Nowak"));
  type(form, "witnessName", QStringLiteral("Ewa Kowalska"));
  type(form, "confirmationDate", "15.06.2024");
  type(form, "certificateNumber", "5/2024");
  type(form, "bookNumber", "III");
  type(form, "pageNumber", "45");
  type(form, "entryNumberInBook", "12");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationFormDialog"));
  const QString id = local.value("SELECT id FROM confirmations WHERE certificate_number = '5/2024'");
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(stored(id, "ifnull(book_number, 'null') || '|' || ifnull(page_number, 'null') || '|' || "
                       "ifnull(entry_number_in_book, 'null')"),
            "III|45|12");
  // Filled by the wait below, which looks for the new id among the shown rows and copies the entry
  // when it turns up. An id that is still empty means not found yet. The copy stays valid when the
  // page reloads its rows.
  Confirmation entry;
  ASSERT_TRUE(st::processEventsUntil([&] {
    for (const auto &e : page->shownRows())
      if (e.id == id) entry = e;
    return !entry.id.isEmpty();
  }));
  // Detached, so the test can go on and work the dialog this call opens. The dialog has the add
  // form's class but its own object name, "confirmationEditDialog".
  platform::state::detach(page->editEntry(entry));
  auto *edit = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(edit, nullptr);
  // The values come back through the database and the list and not from the closed form, so a
  // number lost on saving or on reading would show here.
  EXPECT_EQ(edit->fields().text("bookNumber"), "III");
  EXPECT_EQ(edit->fields().text("pageNumber"), "45");
  EXPECT_EQ(edit->fields().text("entryNumberInBook"), "12");
  edit->cancelButton()->click();
}

// A patch the back end refuses is written to the log; the edit is stored and queued all the same.
TEST_F(ConfirmationsPageTest, ARefusedPatchIsLoggedAndTheEditIsStoredAllTheSame) {
  // Set before the dialog is opened, so the refusal is in place when the save sends its patch. The
  // column named in the text is carried into the log line word for word.
  collab->patchRefusal = QStringLiteral("Could not find the 'given_by' column of 'confirmations'");
  // Must exist before the save, or the log line would be written with nothing there to catch it.
  st::LogCapture log;
  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  type(form, "lastName", QStringLiteral("Adamska-Nowak"));
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationEditDialog"));
  // The name is the new one, the entry is marked as not synced, and its revision went from 0 to 1.
  // One outbox row for "a" then shows that the change still waits to be sent although the direct
  // patch was refused.
  EXPECT_EQ(stored("a", "last_name || '|' || is_synced || '|' || revision"), QStringLiteral("Adamska-Nowak|0|1"));
  EXPECT_EQ(local.value("SELECT COUNT(*) FROM sync_outbox WHERE record_id = 'a'"), QStringLiteral("1"));
  EXPECT_TRUE(log.contains("[Confirmations] applyPatch of a refused: Could not find the 'given_by' column of 'confirmations'"))
      << log.lines().join('\n').toStdString();
}

TEST_F(ConfirmationsPageTest, EditTakesTheLockPatchesBeforeTheLocalSaveAndKeepsTheEntrysParish) {
  QString storedAtPatch;
  // Runs at the moment the patch is sent and reads the row as it stands then. "Adamska|0" later
  // proves the order: had the local save come first, the hook would have read "Adamska-Nowak|1".
  collab->onPatch = [&] { storedAtPatch = stored("a", "last_name || '|' || revision"); };
  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  // Joining and locking happen after the dialog opens, so the test waits for two calls. It then
  // compares the whole list, which fixes the order too: the entry's channel is joined before its
  // lock is asked for.
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  EXPECT_EQ(collab->calls, QStringList({"join doc:confirmations:a", "acquireLock confirmations a"}));
  EXPECT_EQ(form->fields().text("firstName"), "Anna");
  EXPECT_EQ(form->fields().text("confirmationDate"), "15.06.2024");
  render(form, "confirmations/edit_dialog_1280.png");
  type(form, "lastName", QStringLiteral("Adamska-Nowak"));
  // The edit asks for what the add asks for.
  type(form, "witnessName", QString());
  // This save is refused for the missing witness and must not touch the row. The revision shows
  // it: after the good save below it stands at 1, not 2.
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(fieldErrors(form).contains(QStringLiteral("Imię i nazwisko świadka jest wymagane")));
  type(form, "witnessName", QStringLiteral("Ewa Zając"));
  // Emptied on purpose: a blank origin parish is stored as NULL, which the joined text shows as
  // "null" between its bars.
  type(form, "witnessOriginParish", QString());
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationEditDialog"));
  EXPECT_EQ(stored("a", "last_name || '|' || ifnull(witness_origin_parish, 'null') || '|' || revision"),
            QStringLiteral("Adamska-Nowak|null|1"));
  ASSERT_TRUE(collab->calls.contains("applyPatch confirmations a"));
  EXPECT_EQ(storedAtPatch, QStringLiteral("Adamska|0")) << "the back end has the patch before the local save";
  // The newest payload belongs to the save just made. The minister travels as "minister", while
  // the local table calls the column bishop_performing and the entry's field is givenBy, so a
  // rename in one place has to be followed by hand in the mapping.
  const Json patch = collab->payloads.back();
  EXPECT_EQ(patch["last_name"], "Adamska-Nowak");
  EXPECT_EQ(patch["minister"], "bp Jan Nowak") << "the back end's column names";
  EXPECT_FALSE(patch.contains("given_by"));
  EXPECT_TRUE(collab->calls.contains("releaseLock confirmations a"));

  // An entry of another parish stays in its parish when edited.
  ConfirmationLocalDatasourceImpl store(local.db);
  // Its parish differs from the test_parish of the other rows. The dialog is opened through show()
  // with the entry handed over, so the entry does not have to be in the page's list. Only the
  // first name is typed, and the stored parish must come out as p-other.
  Confirmation other = confirmationRow("o", "9/2024", "Obca", "bp X Y", "Z W");
  other.parishId = QStringLiteral("p-other");
  st::await(store.addConfirmation(other));
  ConfirmationFormDialog::Input input;
  input.entry = other;
  auto showing = ConfirmationFormDialog::show(page, *container, input);
  auto *otherForm = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(otherForm, nullptr);
  type(otherForm, "firstName", "Olga");
  otherForm->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationEditDialog"));
  EXPECT_EQ(stored("o", "first_name || '|' || parish_id"), "Olga|p-other");
}

TEST_F(ConfirmationsPageTest, PreviewShowsTheEntryAndItsEditRequestOpensTheEditDialog) {
  platform::state::detach(page->openPreview(page->shownRows()[1]));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Anna Borowska"));
  render(window.findChild<QWidget *>("recordPreviewModal"), "confirmations/preview_1280.png");
  // The preview's primary button asks for an edit. The page answers by opening the edit dialog for
  // the entry that was previewed, which the last name "Borowska" confirms.
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->fields().text("lastName"), "Borowska");
  form->cancelButton()->click();
}

TEST_F(ConfirmationsPageTest, SearchFilterAndPresetsNarrowTheList) {
  QLineEdit *search = st::find<LiquidSearchField>(page, "confirmationSearch")->input();
  // Typed in capitals, while "c" has its minister stored as "bp Piotr Wójcik". No other field of
  // the three rows holds this name, so a single hit shows that the minister is searched.
  st::typeInto(search, QStringLiteral("WÓJCIK"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; })) << "the minister is searched";
  EXPECT_EQ(shownNames(), QStringList({"Cieślak"}));
  // Accents and case folded; every word must match, in any field.
  st::eraseField(search);
  // The two words are found in different fields of the same entry, the minister and the last name.
  // In the next search, "wojcik" fits only "c" and "adamska" only "a"; no entry has both, so the
  // page shows its empty state.
  st::typeInto(search, QStringLiteral("wojcik cieslak"));
  ASSERT_TRUE(st::processEventsUntil([&] { return shownNames() == QStringList({"Cieślak"}); }));
  st::eraseField(search);
  st::typeInto(search, QStringLiteral("wojcik adamska"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("confirmationEmpty") != nullptr; }));
  st::eraseField(search);
  st::typeInto(search, QStringLiteral("zzz"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("confirmationEmpty") != nullptr; }));
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  // A row is selected first so that the preset has something to empty.
  page->toggleSelected("a");
  auto *bar = st::find<SavedViewsFilterBar>(page, "confirmationPresets");
  ASSERT_NE(bar, nullptr);
  // The counts follow the list's loaded state, which a reload in flight can hold back for a moment.
  EXPECT_TRUE(st::processEventsUntil([&] { return bar->chip("hasWitness")->text() == QStringLiteral("Ze świadkiem  2"); }))
      << bar->chip("hasWitness")->text().toStdString();
  // Selection and rows are checked straight after the click without a wait, so a preset has to
  // take effect at once. "Borowska" drops out because she has no witness.
  bar->chip("hasWitness")->click();
  EXPECT_TRUE(page->selection().isEmpty()) << "a preset empties the selection";
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Cieślak"}));
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "confirmations/filter_1280.png");
  // The spaces around the word and its capitals must not matter. The filter looks at the minister
  // and not at other fields: "c" is dropped although its witness is Jan Nowak, and only "a" stays,
  // whose minister is bp Jan Nowak.
  type(filter, "filterText", QStringLiteral("  NOWAK "));
  // Return in the text field applies the filter, so no button is pressed.
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownNames(), QStringList({"Adamska"})) << "an entry without a minister is dropped";
  EXPECT_EQ(readFuture(allConfirmationsProvider).size(), 3u) << "the printouts' snapshot ignores the filter";
  // The first dialog must be gone before the filter is opened again, or the look-up by name could
  // reach into the old one. Clearing then takes effect without a further confirmation.
  waitGone("registerFilterDialog");
  platform::state::detach(page->openFilter());
  waitFor<QAbstractButton>("filterClearAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(ConfirmationsPageTest, BulkDeleteAsksWithTheCountAndItsUndoRestoresTheEntries) {
  // From an empty selection toggleAll takes in the three rows, and with all of them selected it
  // clears the selection again.
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty());
  page->toggleSelected("a");
  page->toggleSelected("c");
  ASSERT_NE(page->findChild<QWidget *>("confirmationBulkBar"), nullptr);
  render(page, "confirmations/list_selected_1280.png");
  platform::state::detach(page->bulkDeleteSelected());
  auto *body = waitFor<QLabel>("confirmDialogBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text(), QStringLiteral("Czy na pewno chcesz usunąć 2 rekordy?"));
  confirm();
  // The message is waited for because the deletion goes on after the question is answered. The two
  // entries leave the list but stay in the table with is_deleted set, and undo depends on that: it
  // brings the same rows back, so the table still counts 3.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Usunięto 2 rekordy."); }));
  EXPECT_EQ(page->shownRows().size(), 1u);
  EXPECT_EQ(local.count("confirmations", "is_deleted = 1"), 2);
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(stored("a", "is_deleted || '|' || last_name || '|' || witness_name"), QStringLiteral("0|Adamska|Ewa Zając"));
  EXPECT_EQ(local.count("confirmations"), 3) << "restored, not inserted again";

  // The question of the next deletion uses the same label name. Without this wait, the text of the
  // bulk question could be read again.
  ASSERT_TRUE(waitGone("confirmDialogBody"));
  // A copy and not a reference, because the row leaves shownRows() when it is deleted. For this
  // row, Borowska, the question must quote her act number, 2/2024. The assertion after it makes
  // sure there is a number to quote.
  const Confirmation chosen = page->shownRows()[1];
  ASSERT_FALSE(chosen.certificateNumber.isEmpty());
  platform::state::detach(page->deleteRow(chosen));
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(),
            QStringLiteral("Czy na pewno chcesz usunąć wpis nr „") + chosen.certificateNumber + QStringLiteral("”?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Wpis został usunięty."); }));
  EXPECT_EQ(page->shownRows().size(), 2u);
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Usunięto bierzmowanie"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(ConfirmationsPageTest, CsvExportTemplateAndImportWhoseUndoRemovesOnlyWhatItAdded) {
  // The fixture's dialogs answer with this path instead of asking a user, and keep the suggested
  // file names in "saved".
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  const QByteArray bytes = readFile(dialogs.savePath);
  // The file opens with the UTF-8 byte order mark. The line breaks stand between lines and none
  // follows the last one: a header and three rows make four lines and three breaks.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.count("\r\n"), 3) << "the header and three rows";
  EXPECT_TRUE(dialogs.saved.back().startsWith("bierzmowania_"));
  EXPECT_TRUE(page->feedbackLine().startsWith(QStringLiteral("Pomyślnie wyeksportowano "))) << page->feedbackLine().toStdString();

  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_bierzmowania");
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wyeksportowano szablon bierzmowań do: ") + dialogs.savePath);

  // One new entry, one matching "3/2024" by number, and a row without a date.
  const QString file = dir.path() + "/import.csv";
  // With three rows in the list, only "9/2024" adds one, so 4 is expected. "3/2024" belongs to
  // Adamska already and must not overwrite her name, and "10/2024" has an empty date. The last
  // column claims that the rows are synced, and the import must not believe it.
  writeFile(file, QByteArray("\xEF\xBB\xBF") +
                      QStringLiteral("Imię;Nazwisko;Data Bierzmowania;Numer Świadectwa;Zesynchronizowane\r\n"
                                     "Łucja;Żak;01.02.2024;9/2024;1\r\nInna;Osoba;01.03.2024;3/2024;1\r\n"
                                     "Bez;Daty;;10/2024;1\r\n")
                          .toUtf8());
  dialogs.openPath = file;
  st::await(page->onDataMenu(RecordsDataMenuAction::importCsv));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  EXPECT_EQ(local.count("confirmations", "certificate_number = '10/2024'"), 0) << "a row without a date is not stored";
  EXPECT_EQ(stored("a", "last_name"), "Adamska") << "the duplicate was skipped";
  EXPECT_EQ(local.count("confirmations", "is_synced = 1"), 0) << "imported entries are local changes";
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import bierzmowań (2 rekordy)"));
  // Undo has to tell what the import added from what was there before: "9/2024" goes, and Adamska,
  // whose number was also in the file, stays. The count asks for is_deleted = 0 because an undone
  // entry may remain in the table marked as deleted. Redo then brings the list back to four.
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(local.count("confirmations", "certificate_number = '9/2024' AND is_deleted = 0"), 0);
  EXPECT_EQ(stored("a", "is_deleted"), "0") << "an entry that existed before stays";
  st::await(container->notifier(commandHistoryProvider).redo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
}

TEST_F(ConfirmationsPageTest, TheListPrintoutHoldsTheShownListWhateverThePresetAndReachesThePreview) {
  st::CommunionPreviewCatcher preview(&window);
  auto *print = page->printMenu();
  ASSERT_NE(print, nullptr);
  QStringList titles;
  for (QAction *a : print->documentActions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"Lista bierzmowań (PDF)", "Świadectwo bierzmowania",
                                 "Zaświadczenie dla świadka bierzmowania"}));
  // popup() returns at once, so the test can take a picture of the open menu and hide it; a
  // blocking exec() would stop here.
  print->menu()->popup(page->mapToGlobal(QPoint(600, 80)));
  st::settleEvents();
  render(print->menu(), "confirmations/print_menu.png");
  print->menu()->hide();
  // The preset narrows the table, not the printout.
  page->setPreset(QStringLiteral("hasWitness"));
  ASSERT_EQ(page->shownRows().size(), 2u);
  print->documentActions()[0]->trigger();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Lista bierzmowań"));
  // Accepts the Polish forms of the noun after the number, as in "1 wpis", "3 wpisy" or "5
  // wpisów".
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^Lista bierzmowań \\(\\d+ wpis(y|ów)?\\)$")).match(s.subtitle).hasMatch())
      << s.subtitle.toStdString();
  // simplified() turns line breaks and runs of spaces into single spaces, so a heading or an
  // address wrapped inside its cell is still found as one phrase.
  const QString text = st::communionPdfText(*container).simplified();
  for (const char *t : {"Numer Aktu", "Bierzmowany", "Wybrane imię", "Biskup udzielający", "Anna Borowska",
                        "Anna Cieślak", "bp Piotr Wójcik", "15.06.2024", "Parafia św. Anny", "ul. Długa 1, 30-001 Kraków"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
  // The second argument is what an empty cell shows, and index 2 is the patron name, which no row
  // built here has.
  EXPECT_EQ(ConfirmationPageTraits::printedRow(page->shownRows().front(), "-")[2], "-") << "no patron name";
  ASSERT_NE(preview.page, nullptr);
  st::settleEvents();
  render(preview.page, "confirmations/list_pdf_preview.png");
  st::saveCommunionPdfPage(*container, "confirmations/list_pdf_page.png");

  // The data menu prints the same list.
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  // The counter goes on from the first preview, so 2 means that exactly one more was opened.
  EXPECT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }));
}

TEST_F(ConfirmationsPageTest, TheSelectedEntriesPrintInListOrderWithEmptyCells) {
  st::CommunionPreviewCatcher preview(&window);
  // Selected from the bottom up, "c" before "b", so an order taken from the selection would differ
  // from the order of the list, which is the one expected.
  page->toggleSelected("c");
  page->toggleSelected("b");
  st::await(page->printSelected());
  // Checked without a further wait: awaiting printSelected() includes opening the preview.
  ASSERT_EQ(preview.opened, 1);
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Księga Bierzmowań"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Zaznaczone wpisy: 2"));
  const QString text = st::communionPdfText(*container);
  EXPECT_FALSE(text.contains(QStringLiteral("Adamska")));
  EXPECT_LT(text.indexOf(QStringLiteral("Borowska")), text.indexOf(QStringLiteral("Cieślak"))) << "list order";
  // With an empty filler the absent parts stay as empty cells and are not left out, so the row
  // keeps its six columns and the date its fifth place.
  const QStringList row = ConfirmationPageTraits::printedRow(page->shownRows()[1], QString());
  EXPECT_EQ(row, QStringList({"2/2024", "Anna Borowska", "", "", "15.06.2024", ""}));
}

TEST_F(ConfirmationsPageTest, ARowPrintsTheChosenCertificateOfItsEntry) {
  st::CommunionPreviewCatcher preview(&window);
  platform::state::detach(page->printRow(page->shownRows().front()));
  auto *list = waitFor<QListWidget>("printDefinitionList");
  ASSERT_NE(list, nullptr);
  // A single entry offers two documents, the certificate and the one for the witness. The list of
  // entries, which is the first item of the page's print menu, is not among them.
  ASSERT_EQ(list->count(), 2);
  // The second document is chosen so that the first one, the likelier default, cannot pass for it.
  // Its subtitle takes the witness's name from the entry "a".
  list->setCurrentRow(1);
  st::find<QAbstractButton>(&window, "printDefinitionChoose")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Świadectwo Świadka Kandydata do Bierzmowania"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Świadek: Ewa Zając"));
  EXPECT_TRUE(st::communionPdfText(*container).contains(QStringLiteral("Ewa Zając")));
}

// The page as the office shows it in English: built in that language.
class ConfirmationsPageInEnglish : public ConfirmationsPageTest {
 protected:
  // Optional, so the language can be set and put back at chosen moments of the fixture's life.
  std::optional<st::InterfaceLanguage> english;
  void SetUp() override {
    // Set before the base class builds the page, so texts made in the page's constructor are
    // English as well.
    english.emplace(QStringLiteral("en"));
    ConfirmationsPageTest::SetUp();
  }
  void TearDown() override {
    // The reverse of SetUp: the page is destroyed while English still applies, and the language is
    // put back after that.
    ConfirmationsPageTest::TearDown();
    english.reset();
  }
};

// In English the document picker, the preview's heading and its line about the
// witness are English; the witness's name stays as stored.
TEST_F(ConfirmationsPageInEnglish, TheCertificatePreviewIsHeadedInTheInterfaceLanguage) {
  st::CommunionPreviewCatcher preview(&window);
  platform::state::detach(page->printRow(page->shownRows().front()));
  auto *list = waitFor<QListWidget>("printDefinitionList");
  ASSERT_NE(list, nullptr);
  auto *picker = window.findChild<QWidget *>("printDefinitionPicker");
  ASSERT_NE(picker, nullptr);
  // Gathered while the picker is still open, before a document is chosen. The texts found are
  // printed on failure, so the untranslated ones can be read from the test's output.
  const QStringList polish = st::polishTextsIn(picker);
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  list->setCurrentRow(1);
  st::find<QAbstractButton>(&window, "printDefinitionChoose")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Certificate for a Confirmation Candidate's Sponsor"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Sponsor: Ewa Zając"));
}

TEST_F(ConfirmationsPageTest, NothingToPrintOrExportIsAWarningAndGeneratesNothing) {
  st::CommunionPreviewCatcher preview(&window);
  ConfirmationFilterParams none;
  // No stored minister has this name, and an entry without a minister does not pass this filter,
  // so the list becomes empty while the rows stay in the database.
  none.bishop = QStringLiteral("nikt");
  container->notifier(confirmationFilterProvider).set(none);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().empty(); }));
  // Choosing a document by its id returns nothing to await, so the test waits for the message. The
  // two calls after it are awaited and can be checked directly. The three warnings differ in
  // wording, so a message left from one step does not pass for the next.
  page->printMenu()->select(QStringLiteral("confirmation_certificate"));
  ASSERT_TRUE(st::processEventsUntil([&] { return !page->feedbackLine().isEmpty(); }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Brak bierzmowań do wydruku."));
  st::await(page->printList());
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Brak rekordów do wydruku."));
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Brak bierzmowań do wyeksportowania."));
  // Neither a preview nor a question for a file name may have come up along the way.
  EXPECT_EQ(preview.opened, 0);
  EXPECT_TRUE(dialogs.saved.isEmpty());
}

TEST(ConfirmationParishAddress, JoinsTheStreetTheTownAndTheCountryThatArePresent) {
  struct Case {
    std::optional<QString> street, postal, city, country;
    std::optional<QString> address;
  };
  // Postal code and town form one part, joined by a space; street, that part and country are
  // joined by ", ". Blank texts count as absent and the rest are trimmed, so " Kraków " alone
  // gives "Kraków" without a stray comma. When nothing is left the result is no address at all,
  // not an empty one.
  const std::vector<Case> cases = {
      {"ul. Długa 1", "30-001", "Kraków", "Polska", QStringLiteral("ul. Długa 1, 30-001 Kraków, Polska")},
      {std::nullopt, std::nullopt, " Kraków ", std::nullopt, QStringLiteral("Kraków")},
      {std::nullopt, "30-001", std::nullopt, std::nullopt, QStringLiteral("30-001")},
      {" ", "", std::nullopt, " ", std::nullopt},
  };
  for (const auto &c : cases) {
    ParishConfiguration::Fields f;
    f.id = "p";
    f.addressStreet = c.street;
    f.addressPostalCode = c.postal;
    f.addressCity = c.city;
    f.addressCountry = c.country;
    const ParishConfiguration config(f);
    EXPECT_EQ(ConfirmationPageTraits::formatParishAddress(&config), c.address) << c.address.value_or("none").toStdString();
  }
  // A parish that is not loaded is passed as a null pointer and gives no address either.
  EXPECT_EQ(ConfirmationPageTraits::formatParishAddress(nullptr), std::nullopt);
}

TEST_F(ConfirmationsPageTest, ScannedPagesBecomeEntriesThatTheNextImportsUndoLeavesAlone) {
  // This record shows what is made of a sparse page. The name is trimmed, the place is stored both
  // as birth place and as place of confirmation, and the patron is read out of the notes, which
  // are kept and gain a remark about the photo. It has no act number, so it gets one that starts
  // with "SKAN-".
  ParishRecordDto one;
  one.firstName = " Zofia ";
  one.lastName = "Lis";
  one.dateOfSacrament = "2024-05-12";
  one.placeOrParish = "Katedra";
  one.godparentsOrWitnesses = {"Maria Lis"};
  one.notes = "patron: Franciszek";
  ParishRecordDto two;
  two.firstName = "Adam";
  two.lastName = "Nowak";
  // This record brings its own act number, unlike the first.
  two.actNumber = "7/2024";
  two.dateOfSacrament = "2024-05-19";  // a date is never made up, so the page gives it
  scans->records = {one, two};
  st::writeScanFile(dir.file("skan.jpg"));
  dialogs.openPath = dir.file("skan.jpg");
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  render(window.findChild<QWidget *>("scanReviewDialog"), "confirmations/scan_review.png");
  save->click();
  // The three rows from SetUp and the two scanned ones.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(scans->seen, QStringList({dir.file("skan.jpg") + "|bierzmowanie"}));
  // The rows can show before the save's message does.
  st::processEventsUntil([&] { return !page->feedbackLine().isEmpty(); });
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Pomyślnie dodano 2 akty bierzmowania do księgi."));
  EXPECT_EQ(local.value("SELECT first_name || '|' || birth_place || '|' || place_of_confirmation || '|' || "
                        "confirmation_name || '|' || witness_name || '|' || notes FROM confirmations WHERE last_name = 'Lis'"),
            QStringLiteral("Zofia|Katedra|Katedra|Franciszek|Maria Lis|patron: Franciszek (Wczytano ze zdjęcia)"));
  EXPECT_TRUE(local.value("SELECT certificate_number FROM confirmations WHERE last_name = 'Lis'").startsWith("SKAN-"));
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo()) << "a scan is no import";

  // An import afterwards: its undo removes what it added, not the scanned entries.
  writeFile(dir.file("import.csv"), ConfirmationCsvDataSource::generateEmptyTemplate().toUtf8());
  dialogs.openPath = dir.file("import.csv");
  st::await(page->onDataMenu(RecordsDataMenuAction::importCsv));
  ASSERT_TRUE(container->read(commandHistoryProvider).canUndo());
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(local.count("confirmations", "last_name IN ('Lis', 'Nowak') AND is_deleted = 0"), 2);
}

TEST_F(ConfirmationsPageTest, TheDictationPillOpensTheAddFormListening) {
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));  // no file chosen: nothing
  st::settleEvents();
  // An empty line means that giving up the choice of a file is not reported as an error.
  EXPECT_EQ(page->feedbackLine(), QString());
  st::find<QAbstractButton>(page, "confirmationDictateButton")->click();
  auto *form = waitFor<ConfirmationFormDialog>("confirmationFormDialog");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return form->dictationControl()->isListening(); }));
  form->cancelButton()->click();
}

TEST_F(ConfirmationsPageTest, DictatedMapsMergeIntoTheAddFormAndOneUndoRestoresIt) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->fields().text("confirmationPlace").isEmpty(); }));
  type(form, "firstName", "Ewa");
  // Taken once "Ewa" is typed and the parish's name has arrived, so this is the state undo has to
  // return to. Taken earlier, it would lack the place and the comparison at the end would fail.
  const QVariantMap before = form->fields().snapshot();
  // A full name is split after its first word: "Voze" is meant for the first name and "Ridiz
  // Rizar" becomes the last name. The first name was typed by hand, so "Voze" is dropped there and
  // the field is not highlighted.
  form->applyDictatedFields({{"candidate_name", "Voze Ridiz Rizar"},
                             {"date", "wiosna 2015"},
                             {"witness", "Jan Kos"},
                             {"patron", "Franciszek"},
                             {"notes", "pierwsza uwaga"}});
  EXPECT_EQ(form->fields().text("firstName"), "Ewa") << "typed text stays without a correction";
  EXPECT_EQ(form->fields().text("lastName"), "Ridiz Rizar");
  EXPECT_EQ(form->fields().text("confirmationDate"), "wiosna 2015") << "kept as dictated, but no date";
  EXPECT_EQ(form->fields().text("witnessName"), "Jan Kos");
  EXPECT_TRUE(form->highlight("lastName")->isLit());
  EXPECT_TRUE(form->highlight("witnessName")->isLit());
  EXPECT_FALSE(form->highlight("firstName")->isLit());
  // Filled are the last name, date, witness, patron and notes; kept is the first name. The six
  // results come from five dictated entries, because the candidate's name counts for two fields.
  EXPECT_EQ(form->lastMergeMessage(), (FieldMergeReport{5, 0, 1}.generateUserMessage("pl"))) << "5 filled, 1 kept";
  render(form, "confirmations/add_form_dictated_1280.png");
  // A second merge: the first name on request, the witness kept, the highlighted notes replaced.
  form->applyDictatedFields({{"first_name", "Zofia"},
                             {"witness", "Adam Lis"},
                             {"notes", "druga uwaga"},
                             {"_explicit_corrections", QStringList({"first_name"})}});
  EXPECT_EQ(form->fields().text("firstName"), "Zofia");
  // The witness came from the first dictation and is highlighted, just like the notes, yet it
  // keeps its value while the notes are replaced. To overwrite a filled field such as this one,
  // its key has to be listed in "_explicit_corrections", as was done for the first name.
  EXPECT_EQ(form->fields().text("witnessName"), "Jan Kos");
  EXPECT_EQ(form->fields().text("notes"), "druga uwaga");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_EQ(local.count("confirmations"), 3) << "an unreadable date is not today";
  // One call takes back both merges, not just the last: the fields match the snapshot from before
  // the first one, and the record of dictated fields and the highlights are cleared with them.
  form->undoDictation();
  EXPECT_EQ(form->fields().snapshot(), before);
  EXPECT_TRUE(form->dictatedFields().isEmpty());
  EXPECT_FALSE(form->highlight("lastName")->isLit());
  form->undoDictation();
  EXPECT_EQ(form->fields().snapshot(), before) << "a second undo does nothing";
  form->cancelButton()->click();
  // The toast is dismissed by a call of its own, since closing the form is not what takes it down.
  SarvelToast::dismiss();
}

TEST_F(ConfirmationsPageTest, TheEditsPlaceChoiceFollowsTheParishAndADictatedPlace) {
  // An entry without a place: the parish, chosen as "Bieżąca parafia".
  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  // Compared by the item's data and not by its text, so the check does not depend on the interface
  // language.
  EXPECT_EQ(form->placeOption()->currentData().toString(), "__parish__");
  EXPECT_FALSE(form->isOtherPlace());
  // isVisibleTo(form) asks whether the field is hidden within the form, whatever the scroll
  // position or the state of the window.
  EXPECT_FALSE(form->findChild<QWidget *>("confirmationPlaceField")->isVisibleTo(form));
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny"));
  showInScroll(form->placeOption());
  render(form, "confirmations/edit_place_parish_1280.png");
  form->choosePlaceOption("__other_place__");
  EXPECT_TRUE(form->isOtherPlace());
  EXPECT_EQ(form->fields().text("confirmationPlace"), "") << "the parish's name is no other place";
  type(form, "confirmationPlace", "Katedra");
  // Going back to the parish puts its name in again and drops the "Katedra" typed for the other
  // place.
  form->choosePlaceOption("__parish__");
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny"));
  // A dictated place is another place; one undo brings the choice back.
  form->applyDictatedFields({{"place", "Bazylika Mariacka"}, {"date", "12.05.2024"}});
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny")) << "a filled place is kept";
  form->undoDictation();
  // Choosing the other place empties the field, so the same dictated map, refused a moment ago
  // because the parish's name filled it, can now put its place in. The date is filled in both
  // rounds and stays 15.06.2024.
  form->choosePlaceOption("__other_place__");
  form->applyDictatedFields({{"place", "Bazylika Mariacka"}, {"date", "12.05.2024"}});
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Bazylika Mariacka"));
  EXPECT_EQ(form->fields().text("confirmationDate"), "15.06.2024") << "a date already there is kept";
  // The highlight goes by the dictation's key "place", while the form's field is called
  // "confirmationPlace".
  EXPECT_TRUE(form->highlight("place")->isLit());
  showInScroll(form->placeOption());
  render(form, "confirmations/edit_place_other_1280.png");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationEditDialog"));
  EXPECT_EQ(stored("a", "place_of_confirmation"), QStringLiteral("Bazylika Mariacka"));

  // An entry whose place is not the parish opens on "Inne" with its place shown.
  ConfirmationLocalDatasourceImpl store(local.db);
  Confirmation away = confirmationRow("w", "8/2024", "Wolska", "bp X Y", "Z W");
  away.placeOfConfirmation = QStringLiteral("Katedra Wawelska");
  st::await(store.addConfirmation(away));
  ConfirmationFormDialog::Input input;
  input.entry = away;
  auto showing = ConfirmationFormDialog::show(page, *container, input);
  auto *other = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->placeOption()->currentData().toString(), "__other_place__");
  EXPECT_TRUE(other->findChild<QWidget *>("confirmationPlaceField")->isVisibleTo(other));
  // Undo after a switch by dictation restores the choice and the text.
  other->choosePlaceOption("__parish__");
  // The place is filled with the parish's name at this point, so it has to be listed as a
  // correction to be replaced. Taking it in also moves the choice to the other place.
  other->applyDictatedFields({{"witness", "Piotr Lis"}, {"place", "Kościół Mariacki"},
                              {"_explicit_corrections", QStringList({"place"})}});
  EXPECT_EQ(other->placeOption()->currentData().toString(), "__other_place__");
  // Undo goes back to the moment before the dictation, when the parish had been chosen by hand,
  // and not to "Katedra Wawelska", with which the entry was opened.
  other->undoDictation();
  EXPECT_EQ(other->placeOption()->currentData().toString(), "__parish__");
  EXPECT_FALSE(other->isOtherPlace());
  EXPECT_EQ(other->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny"));
  other->cancelButton()->click();
  SarvelToast::dismiss();
}

TEST_F(ConfirmationsPageTest, AScannedPageFillsTheFormThroughTheRecogniser) {
  ParishRecordDto record;
  record.firstName = "Julia";
  record.lastName = "Mazur";
  record.dateOfSacrament = "2024-06-02";
  record.priestOrBishop = "bp Jan Nowak";
  scans->records = {record};
  // Three letters and no real picture: what the form receives is the record set above, so the file
  // only has to exist and be passed on.
  writeFile(dir.file("akt.png"), "png");
  dialogs.openPath = dir.file("akt.png");
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return form->fields().text("lastName") == "Mazur"; }));
  // The recogniser is given the chosen file together with the kind of sacrament, separated by a
  // bar.
  EXPECT_EQ(scans->seen, QStringList({dir.file("akt.png") + "|bierzmowanie"}));
  EXPECT_EQ(form->fields().text("firstName"), "Julia");
  // The record gives the date as 2024-06-02, and the form shows it with the day first.
  EXPECT_EQ(form->fields().text("confirmationDate"), "02.06.2024");
  EXPECT_EQ(form->fields().text("bishopPerforming"), "bp Jan Nowak");
  EXPECT_TRUE(form->highlight("confirmationDate")->isLit());
  // Scanned values are merged in the same way as dictated ones, so the same undo takes them back
  // and the last name is empty again.
  form->undoDictation();
  EXPECT_EQ(form->fields().text("lastName"), "");
  form->cancelButton()->click();
  SarvelToast::dismiss();
}

namespace {

// The real repository whose deletions the store refuses.
class RefusingDeletes : public ConfirmationRepositoryImpl {
 public:
  using ConfirmationRepositoryImpl::ConfirmationRepositoryImpl;
  // Returns the failure as a value and throws nothing, without reaching the store. What is not
  // overridden here works as in the real repository, so the page can still load its rows.
  QCoro::Task<Result<Unit>> deleteConfirmation(QString) override {
    co_return Result<Unit>(DatabaseFailure(QStringLiteral("dysk pełny")));
  }
  QCoro::Task<Result<Unit>> deleteMultipleConfirmations(QString, QStringList) override {
    co_return Result<Unit>(DatabaseFailure(QStringLiteral("dysk pełny")));
  }
  // The path by which recognised scans are saved, which the second half of the test below makes
  // fail.
  QCoro::Task<Result<Unit>> addMultipleConfirmations(std::vector<Confirmation>) override {
    co_return Result<Unit>(DatabaseFailure(QStringLiteral("dysk pełny")));
  }
};

}  // namespace

TEST_F(ConfirmationsPageTest, ARefusedDeleteIsNeitherAnnouncedNorRecordedForUndo) {
  // The page was built on the old container, which the assignment below destroys, so it has to go
  // first. The pointer is cleared at once, so TearDown does not delete the page twice if a later
  // step fails before a new one is made.
  delete page;
  page = nullptr;
  auto repo = std::make_shared<RefusingDeletes>(std::make_shared<ConfirmationLocalDatasourceImpl>(local.db), nullptr);
  // A new container is needed because the repository is supplied as an override at construction.
  // It gets the same local database, so the three rows from SetUp are there again for the new
  // page.
  container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(local.db),
      confirmationScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<ConfirmationRepository>(repo)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>()),
      confirmationParishCityProvider.overrideWithValue(QString()),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      testModeProvider.overrideWithValue(false),
      recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
  });
  // The global pointer is a raw one, so it is moved to the new container before the page is built.
  platform::state::ProviderContainer::setGlobal(container.get());
  page = new ConfirmationsListPage(*container, &window);
  showPage(page);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  page->toggleSelected("a");
  platform::state::detach(page->bulkDeleteSelected());
  confirm();
  // A refused deletion leaves no message on the page to wait for, so the test watches the
  // notifier's error. The failure's own text, "dysk pełny", comes out with the database prefix in
  // front.
  ASSERT_TRUE(st::processEventsUntil([&] {
    return container->read(confirmationNotifierProvider).errorMessage == QStringLiteral("Błąd bazy danych: dysk pełny");
  }));
  // Gives a late message time to appear. Without it, the empty feedback line could just mean that
  // the page was checked too soon.
  st::settleEvents();
  EXPECT_TRUE(page->feedbackLine().isEmpty()) << "no toast for a deletion that did not happen";
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo()) << "nothing to undo";
  EXPECT_EQ(local.count("confirmations", "is_deleted = 1"), 0);

  // Recognised scans that the store refuses: no success message.
  ParishRecordDto record;
  record.firstName = "Zofia";
  record.lastName = "Lis";
  scans->records = {record};
  st::writeScanFile(dir.file("skan.jpg"));
  dialogs.openPath = dir.file("skan.jpg");
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  save->click();
  ASSERT_TRUE(st::processEventsUntil(
      [&] { return container->read(confirmationNotifierProvider).status == RegisterListStatus::error; }));
  st::settleEvents();
  EXPECT_TRUE(page->feedbackLine().isEmpty()) << page->feedbackLine().toStdString();
  EXPECT_EQ(local.count("confirmations"), 3);
}

// The certificate the parish prints, scanned back through the form's
// "Wczytaj ze skanu" with the local OCR server: its values land in their fields.
TEST_F(ConfirmationsPageTest, APrintedCertificateScannedBackFillsTheFormWithItsValues) {
  // Puts real text recognition behind the scans object in place of prepared records, so this test
  // depends on the local OCR server being able to start.
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  const Confirmation printed = st::certificateConfirmation();
  // The certificate is made with the Polish context, saved as a PDF, and its path becomes the
  // answer to the form's file question. What was printed is thus the only source of the values
  // expected below.
  dialogs.openPath = st::savePrinted(
      dir, "bierzmowanie.pdf",
      ConfirmationCertificateGenerator::generate(printed, parishConfiguration(), st::certificateContext("pl")).bytes);
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  // The last name serves as the sign that the reading is done. The limit is a full minute because
  // recognition takes far longer than the other waits in these tests.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->fields().text("lastName") == printed.lastName; }, 60000));
  // The expected values are taken from the printed entry and not written out, so they follow the
  // sample if it changes. A part the entry lacks is expected as an empty field. The place is not
  // in the entry's list of values but is the parish's own name.
  const std::vector<std::pair<const char *, QString>> expected = {
      // The certificate prints the number with its year, and where the act stands in the books.
      {"certificateNumber", printed.certificateNumber + QStringLiteral("/2024")},
      {"bookNumber", printed.bookNumber.value_or(QString())},
      {"pageNumber", printed.pageNumber.value_or(QString())},
      {"entryNumberInBook", printed.entryNumberInBook.value_or(QString())},
      {"firstName", printed.firstName},
      {"lastName", printed.lastName},
      {"confirmationName", printed.confirmationName.value_or(QString())},
      {"confirmationDate", printed.dateOfConfirmation.toString(QStringLiteral("dd.MM.yyyy"))},
      {"confirmationPlace", parishConfiguration().name()},
      {"bishopPerforming", printed.givenBy.value_or(QString())},
      {"witnessName", printed.witness.value_or(QString())},
      {"witnessOriginParish", printed.witnessOriginParish.value_or(QString())},
  };
  for (const auto &[field, value] : expected) EXPECT_EQ(form->fields().text(field), value) << field;
  // Lets go of the reader set at the start of the test before the form is closed.
  scans->delegate.reset();
  form->cancelButton()->click();
  SarvelToast::dismiss();
}
