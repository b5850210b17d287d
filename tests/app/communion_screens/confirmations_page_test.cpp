// The confirmation register page driven as a user would, offscreen, by
// object name, over a real local database: add with its validation, edit with
// the lock and the patch after the local save, preview, filter, search,
// presets, bulk delete with undo, CSV export, template and import with undo,
// the print menu's hook; and PNGs of the page and its dialogs.

#include <QMenu>
#include <QToolButton>

#include "communion_screens_fixture.h"
#include "core/presentation/widgets/liquid_search_field.h"
#include "core/presentation/widgets/saved_views_filter_bar.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/widgets/records_data_menu_button.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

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
  e.createdAt = e.updatedAt = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::LocalTime);
  return e;
}

class ConfirmationsPageTest : public st::CommunionScreenTest {
 protected:
  ConfirmationsListPage *page = nullptr;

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
    delete page;
    CommunionScreenTest::TearDown();
  }
  QStringList shownNames() {
    QStringList out;
    for (const auto &e : page->shownRows()) out << e.lastName;
    return out;
  }
  QString stored(const QString &id, const QString &columns) {
    return local.value("SELECT " + columns + " FROM confirmations WHERE id = ?", {id});
  }
  ConfirmationFormDialog *openAdd() {
    waitGone("confirmationFormDialog");
    st::find<QAbstractButton>(page, "confirmationAddButton")->click();
    return waitFor<ConfirmationFormDialog>("confirmationFormDialog");
  }
};

}  // namespace

TEST_F(ConfirmationsPageTest, ListIsOrderedByActNumberAndShowsTheMissingMinisterAsABadge) {
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Borowska", "Cieślak"}));
  auto *table = page->table();
  ASSERT_NE(table, nullptr);
  const auto *model = table->model();
  EXPECT_EQ(model->data(model->index(1, 5), Qt::DisplayRole).toString(), "Brak biskupa");
  EXPECT_TRUE(model->data(model->index(1, 5), RegisterTableModel::kBadgeRole).toBool());
  render(page, "confirmations/list_1280.png");
  window.resize(480, 860);
  page->resize(480, 860);
  st::settleEvents();
  ASSERT_NE(page->table(), nullptr);
  const auto *narrow = page->table()->model();
  EXPECT_EQ(narrow->columnCount(), 4) << "selection, act / person, date, actions";
  EXPECT_EQ(narrow->data(narrow->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Anna Adamska\nAkt: 3/2024"));
  render(page, "confirmations/list_480.png");
}

TEST_F(ConfirmationsPageTest, AddValidatesItsFieldsAndStoresTheEntry) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->fields().text("confirmationPlace").isEmpty(); }));
  EXPECT_EQ(form->fields().text("confirmationPlace"), QStringLiteral("Parafia św. Anny")) << "the parish, without a city";
  render(form, "confirmations/add_form_1280.png");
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
  form->fields().setText("confirmationDate", "wiosna 2024");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_EQ(local.count("confirmations"), 3) << "an unreadable date is never stored as today";
  form->fields().setText("confirmationDate", "15.06.2024");
  type(form, "certificateNumber", "4/2024");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationFormDialog"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  const QString id = local.value("SELECT id FROM confirmations WHERE certificate_number = '4/2024'");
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
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = again->findChild<QLabel *>("formGeneralError");
    return e && e->text().startsWith(QStringLiteral("Numer świadectwa bierzmowania \"4/2024\""));
  }));
  EXPECT_TRUE(again->saveButton()->isEnabled());
  again->cancelButton()->click();
}

TEST_F(ConfirmationsPageTest, EditTakesTheLockPatchesAfterTheLocalSaveAndKeepsTheEntrysParish) {
  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  EXPECT_EQ(collab->calls, QStringList({"join doc:confirmations:a", "acquireLock confirmations a"}));
  EXPECT_EQ(form->fields().text("firstName"), "Anna");
  EXPECT_EQ(form->fields().text("confirmationDate"), "15.06.2024");
  render(form, "confirmations/edit_dialog_1280.png");
  type(form, "lastName", QStringLiteral("Adamska-Nowak"));
  type(form, "witnessName", QString());
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("confirmationEditDialog"));
  EXPECT_EQ(stored("a", "last_name || '|' || ifnull(witness_name, 'null') || '|' || revision"),
            QStringLiteral("Adamska-Nowak|null|1"));
  ASSERT_TRUE(collab->calls.contains("applyPatch confirmations a"));
  const Json patch = collab->payloads.back();
  EXPECT_EQ(patch["last_name"], "Adamska-Nowak");
  EXPECT_EQ(patch["minister"], "bp Jan Nowak") << "the back end's column names";
  EXPECT_FALSE(patch.contains("given_by"));
  EXPECT_TRUE(collab->calls.contains("releaseLock confirmations a"));

  // An entry of another parish stays in its parish when edited.
  ConfirmationLocalDatasourceImpl store(local.db);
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
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<ConfirmationFormDialog>("confirmationEditDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->fields().text("lastName"), "Borowska");
  form->cancelButton()->click();
}

TEST_F(ConfirmationsPageTest, SearchFilterAndPresetsNarrowTheList) {
  QLineEdit *search = st::find<LiquidSearchField>(page, "confirmationSearch")->input();
  st::typeInto(search, QStringLiteral("WÓJCIK"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; })) << "the minister is searched";
  EXPECT_EQ(shownNames(), QStringList({"Cieślak"}));
  st::eraseField(search);
  st::typeInto(search, QStringLiteral("zzz"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("confirmationEmpty") != nullptr; }));
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  page->toggleSelected("a");
  auto *bar = st::find<SavedViewsFilterBar>(page, "confirmationPresets");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->chip("hasWitness")->text(), QStringLiteral("Ze świadkiem  2"));
  bar->chip("hasWitness")->click();
  EXPECT_TRUE(page->selection().isEmpty()) << "a preset empties the selection";
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Cieślak"}));
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "confirmations/filter_1280.png");
  type(filter, "filterText", QStringLiteral("  NOWAK "));
  QTest::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownNames(), QStringList({"Adamska"})) << "an entry without a minister is dropped";
  EXPECT_EQ(st::await(allConfirmations(*container)).size(), 3u) << "the printouts' snapshot ignores the filter";
  waitGone("registerFilterDialog");
  platform::state::detach(page->openFilter());
  waitFor<QAbstractButton>("filterClearAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(ConfirmationsPageTest, BulkDeleteAsksWithTheCountAndItsUndoRestoresTheEntries) {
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
  EXPECT_EQ(body->text(), QStringLiteral("Czy na pewno chcesz usunąć 2 rekordów?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Usunięto 2 rekordów."); }));
  EXPECT_EQ(page->shownRows().size(), 1u);
  EXPECT_EQ(local.count("confirmations", "is_deleted = 1"), 2);
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(stored("a", "is_deleted || '|' || last_name || '|' || witness_name"), QStringLiteral("0|Adamska|Ewa Zając"));
  EXPECT_EQ(local.count("confirmations"), 3) << "restored, not inserted again";

  ASSERT_TRUE(waitGone("confirmDialogBody"));
  platform::state::detach(page->deleteRow(page->shownRows()[1]));
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(), QStringLiteral("Czy na pewno chcesz usunąć ten wpis?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Wpis został usunięty."); }));
  EXPECT_EQ(page->shownRows().size(), 2u);
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Usunięto bierzmowanie"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(ConfirmationsPageTest, CsvExportTemplateAndImportWhoseUndoRemovesOnlyWhatItAdded) {
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  const QByteArray bytes = readFile(dialogs.savePath);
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
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import bierzmowań (2 rekordów)"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(local.count("confirmations", "certificate_number = '9/2024' AND is_deleted = 0"), 0);
  EXPECT_EQ(stored("a", "is_deleted"), "0") << "an entry that existed before stays";
  st::await(container->notifier(commandHistoryProvider).redo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
}

TEST_F(ConfirmationsPageTest, PrintMenuListsTheDocumentsAndHandsTheChoiceToTheHook) {
  auto *print = st::find<QToolButton>(page, "confirmationPrintMenu");
  ASSERT_NE(print, nullptr);
  QStringList titles;
  for (QAction *a : print->menu()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"Lista bierzmowanych (PDF)", "Świadectwo bierzmowania",
                                 "Zaświadczenie dla świadka bierzmowania"}));
  print->menu()->actions()[1]->trigger();
  EXPECT_EQ(page->lastCaptureRequest(), "print:confirmation_certificate");
  page->toggleSelected("b");
  st::find<QAbstractButton>(page, "confirmationDictateButton");
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  st::settleEvents();
  EXPECT_EQ(page->lastCaptureRequest(), "scan");
}

namespace {

// The real repository whose deletions the store refuses.
class RefusingDeletes : public ConfirmationRepositoryImpl {
 public:
  using ConfirmationRepositoryImpl::ConfirmationRepositoryImpl;
  QCoro::Task<Result<Unit>> deleteConfirmation(QString) override {
    co_return Result<Unit>(DatabaseFailure(QStringLiteral("dysk pełny")));
  }
  QCoro::Task<Result<Unit>> deleteMultipleConfirmations(QStringList) override {
    co_return Result<Unit>(DatabaseFailure(QStringLiteral("dysk pełny")));
  }
};

}  // namespace

TEST_F(ConfirmationsPageTest, ARefusedDeleteIsNeitherAnnouncedNorRecordedForUndo) {
  delete page;
  page = nullptr;
  auto repo = std::make_shared<RefusingDeletes>(std::make_shared<ConfirmationLocalDatasourceImpl>(local.db), nullptr);
  container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(local.db),
      confirmationScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<ConfirmationRepository>(repo)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>()),
      confirmationParishCityProvider.overrideWithValue(QString()),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      testModeProvider.overrideWithValue(false),
  });
  platform::state::ProviderContainer::setGlobal(container.get());
  page = new ConfirmationsListPage(*container, &window);
  showPage(page);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  page->toggleSelected("a");
  platform::state::detach(page->bulkDeleteSelected());
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] {
    return container->read(confirmationNotifierProvider).errorMessage == QStringLiteral("Błąd bazy danych: dysk pełny");
  }));
  st::settleEvents();
  EXPECT_TRUE(page->feedbackLine().isEmpty()) << "no toast for a deletion that did not happen";
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo()) << "nothing to undo";
  EXPECT_EQ(local.count("confirmations", "is_deleted = 1"), 0);
}
