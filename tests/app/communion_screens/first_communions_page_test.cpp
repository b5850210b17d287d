// The first communion register page driven as a user would, offscreen, by
// object name, over a real local database: the required fields of the form,
// add and edit, preview, the filter's school, class and celebrant, search,
// presets, bulk delete with undo, CSV export, template and import; PNGs.

#include <QMenu>
#include <QToolButton>

#include "../first_communion_data/first_communion_fixture.h"
#include "communion_screens_fixture.h"
#include "core/presentation/widgets/liquid_search_field.h"
#include "core/presentation/widgets/saved_views_filter_bar.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/widgets/records_data_menu_button.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

class FirstCommunionsPageTest : public st::CommunionScreenTest {
 protected:
  FirstCommunionsListPage *page = nullptr;
  const int year = platform::system::nowUtc().toLocalTime().date().year();

  void SetUp() override {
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
    for (const auto &e : {a, b, c}) st::await(store.addFirstCommunion(e));
    page = new FirstCommunionsListPage(*container, &window);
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
    return local.value("SELECT " + columns + " FROM first_communions WHERE id = ?", {id});
  }
  FirstCommunionFormDialog *openAdd() {
    waitGone("firstCommunionFormDialog");
    st::find<QAbstractButton>(page, "firstCommunionAddButton")->click();
    return waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  }
};

}  // namespace

TEST_F(FirstCommunionsPageTest, CellsJoinSchoolParentsAndShowADashForWhatIsMissing) {
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Borowski", "Cieślak"}));
  const auto *model = page->table()->model();
  EXPECT_EQ(model->data(model->index(0, 4), Qt::DisplayRole).toString(), QStringLiteral("Szkoła Podstawowa nr 14 • III C"));
  EXPECT_EQ(model->data(model->index(0, 5), Qt::DisplayRole).toString(), QStringLiteral("Adam Nowak i Ewa"));
  EXPECT_EQ(model->data(model->index(0, 2), Qt::DisplayRole).toString(),
            QStringLiteral("Maria Adamska\nur. 19.06.2015 w Kraków"));
  for (int column : {4, 5, 6}) EXPECT_EQ(model->data(model->index(1, column), Qt::DisplayRole).toString(), "—");
  render(page, "first_communions/list_1280.png");
}

TEST_F(FirstCommunionsPageTest, TheFormRequiresNamesDateAndActNumberAndStoresTheEntry) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  render(form, "first_communions/add_form_1280.png");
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
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_EQ(local.count("first_communions"), 3) << "a blank communion date is never today";
  form->fields().setText("communionDate", "12.05.2024");
  form->saveButton()->click();
  ASSERT_TRUE(waitGone("firstCommunionFormDialog"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  const QString id = local.value("SELECT id FROM first_communions WHERE certificate_number = '4/2024'");
  EXPECT_EQ(stored(id, "first_name || '|' || school_name || '|' || parish_id || '|' || ifnull(class_name, 'null')"),
            "Zofia|SP 3|test_parish|null");
  QDate communion;
  for (const auto &e : page->shownRows())
    if (e.id == id) communion = e.communionDate.date();
  EXPECT_EQ(communion, QDate(2024, 5, 12));

  platform::state::detach(page->editEntry(page->shownRows().front()));
  auto *edit = waitFor<FirstCommunionFormDialog>("firstCommunionFormDialog");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isEdit());
  type(edit, "className", "IV B");
  edit->saveButton()->click();
  ASSERT_TRUE(waitGone("firstCommunionFormDialog"));
  EXPECT_EQ(stored("a", "class_name || '|' || revision || '|' || parish_id"), "IV B|1|test_parish");
  EXPECT_TRUE(collab->calls.isEmpty()) << "the first communion form takes no lock";
}

TEST_F(FirstCommunionsPageTest, PreviewOpensAndItsEditRequestOpensTheForm) {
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
  st::typeInto(search, QStringLiteral(" SZKOŁA "));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; })) << "the school is searched";
  EXPECT_EQ(container->read(firstCommunionSearchQueryProvider), QStringLiteral("szkoła")) << "trimmed, lower-cased";
  st::eraseField(search);
  st::typeInto(search, QStringLiteral("iii a"));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("firstCommunionEmpty") != nullptr; }))
      << "the class is not searched";
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  auto *bar = st::find<SavedViewsFilterBar>(page, "firstCommunionPresets");
  ASSERT_NE(bar, nullptr);
  bar->chip("thisYear")->click();
  EXPECT_EQ(shownNames(), QStringList({"Adamska"}));
  bar->chip("hasSchool")->click();
  EXPECT_EQ(shownNames(), QStringList({"Adamska", "Cieślak"}));
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "first_communions/filter_1280.png");
  type(filter, "filterText1", QStringLiteral("iii"));
  type(filter, "filterText2", QStringLiteral("WÓJCIK"));
  QTest::keyClick(window.findChild<QLineEdit *>("filterText1"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownNames(), QStringList({"Cieślak"}));
  const auto applied = container->read(firstCommunionFilterProvider);
  ASSERT_TRUE(applied);
  EXPECT_EQ(applied->schoolClass, QStringLiteral("iii"));
  EXPECT_FALSE(applied->school.has_value()) << "a blank field is no criterion";
  const auto all = st::await(allFirstCommunions(*container));
  ASSERT_EQ(all.size(), 3u) << "the printouts' snapshot ignores the page's filter";
  EXPECT_EQ(all.front().lastName, "Adamska");
}

TEST_F(FirstCommunionsPageTest, BulkDeleteUndoAndCsvImportWithUndo) {
  page->toggleSelected("b");
  page->toggleSelected("c");
  platform::state::detach(page->bulkDeleteSelected());
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return local.count("first_communions", "is_deleted = 1") == 2; }));
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(commandHistoryProvider).canUndo(); }));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(stored("b", "is_deleted || '|' || last_name"), "0|Borowski");

  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  EXPECT_EQ(readFile(dialogs.savePath).count("\r\n"), 3);
  EXPECT_TRUE(dialogs.saved.back().startsWith("pierwsze_komunie_"));
  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_pierwsze_komunie");

  // The template's two examples, marked "1" as synchronised, come in as local changes.
  dialogs.openPath = dialogs.savePath;
  st::await(page->onDataMenu(RecordsDataMenuAction::importCsv));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(local.count("first_communions", "is_synced = 1"), 0);
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import I Komunii (2 rekordów)"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(local.count("first_communions", "is_deleted = 0"), 3);

  auto *print = st::find<QToolButton>(page, "firstCommunionPrintMenu");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->menu()->actions().size(), 3);
  print->menu()->actions()[2]->trigger();
  EXPECT_EQ(page->lastCaptureRequest(), "print:first_communion_consent");
}
