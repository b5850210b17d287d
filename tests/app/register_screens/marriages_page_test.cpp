// The marriage register page driven as a user would, offscreen, by object
// name: add with the parish's defaults, validation, edit with banns dates and
// witnesses, preview, filter, search, presets, bulk delete with undo, CSV
// export, template and import with its summary and undo, load more; the
// spouse name splitting as a table; and PNGs of the page and its dialogs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/commands/command_history.h"
#include "core/presentation/widgets/liquid_search_field.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/saved_views_filter_bar.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "marriage_screens_fixture.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

class MarriageFakeDialogs : public FileDialogs {
 public:
  QString openPath;
  QString savePath;
  QStringList saved;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    saved << name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

int marriageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

class MarriagesPageTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride realPage{false};
  std::shared_ptr<st::FakeMarriageRepository> repo = std::make_shared<st::FakeMarriageRepository>();
  std::shared_ptr<st::RecordingCollaboration> collab = std::make_shared<st::RecordingCollaboration>();
  MarriageFakeDialogs dialogs;
  st::TempDir dir;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  MarriagesListPage *page = nullptr;

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    ValidatedDateField::picker() = [](QWidget *, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return initial;
    };
    Marriage a = st::screenMarriage("a", "p1", QStringLiteral("3/%1").arg(marriageYear()));
    a.husbandLastName = QStringLiteral("Adamski");
    Marriage b = st::screenMarriage("b", "p1", QStringLiteral("2/%1").arg(marriageYear()));
    b.husbandLastName = QStringLiteral("Borowski");
    b.wifeLastName = QStringLiteral("Wrona");
    b.notes.reset();
    b.bannsPublishedDates.reset();
    b.priestPerforming = QStringLiteral("   ");
    Marriage c = st::screenMarriage("c", "p1", QStringLiteral("1/%1").arg(marriageYear()));
    c.husbandLastName = QStringLiteral("Cieślak");
    c.marriageDate = QDateTime(QDate(2023, 2, 1), QTime(15, 0), Qt::LocalTime);
    c.marriagePlace = QStringLiteral("Kaplica w Tyńcu");
    for (const auto &m : {a, b, c}) repo->put(m);
    auto r = repo;
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishText = QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków");
      ctx.priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), false},
                     {"pr2", "Piotr", "Nowak", QStringLiteral("ks."), true}};
      co_return ctx;
    };
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(r)),
        marriageRestoreProvider.overrideWithValue(MarriageRestore([r](QStringList ids) { return r->restore(ids); })),
        marriagesBeforeProvider.overrideWithValue(
            MarriagesBefore([r](QString p, QDateTime at, int limit) { return r->before(p, at, limit); })),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
    });
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    page = new MarriagesListPage(*container, &window);
    page->resize(window.size());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  void TearDown() override {
    delete page;
    st::settleEvents();
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  QStringList shownHusbands() {
    QStringList out;
    for (const auto &m : page->shownRows()) out << m.marriage.husbandLastName;
    return out;
  }
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  bool dialogGone() {
    return st::processEventsUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return window.findChild<MarriageEditDialog *>("marriageEditDialog") == nullptr;
    });
  }
  MarriageEditDialog *waitForDialog() {
    auto *form = waitFor<MarriageEditDialog>("marriageEditDialog");
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  MarriageEditDialog *openAdd() {
    dialogGone();
    st::find<QAbstractButton>(page, "marriageAddButton")->click();
    return waitForDialog();
  }
  void type(QWidget *root, const QString &name, const QString &text) {
    if (auto *lines = root->findChild<QPlainTextEdit *>(name)) {
      st::eraseField(lines);
      st::typeInto(lines, text);
      return;
    }
    auto *line = root->findChild<QLineEdit *>(name);
    ASSERT_NE(line, nullptr) << name.toStdString();
    st::eraseField(line);
    st::typeInto(line, text);
  }
  static bool showsText(QWidget *root, const QString &text) {
    for (auto *label : root->findChildren<QLabel *>())
      if (label->isVisibleTo(root) && label->text() == text) return true;
    return false;
  }
  void confirm() {
    auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) {
      st::processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      st::settleEvents();
      w = &window;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(w->grab().save(out)) << out.toStdString();
  }
  const Marriage &stored(const QString &id) { return repo->rows.at(id).record; }
};

}  // namespace

TEST(MarriageSpouseNames, SplitAtRunsOfWhitespace) {
  struct Case {
    const char *typed;
    const char *first;
    const char *last;
  };
  const Case cases[] = {
      {"Jan Kowalski", "Jan", "Kowalski"},
      {"  Jan   Maria \t Kowalski-Nowak  ", "Jan", "Maria Kowalski-Nowak"},
      {"Jan", "Jan", ""},
      {"   ", "", ""},
      {"", "", ""},
  };
  for (const auto &c : cases) {
    const auto split = MarriageEditDialog::splitName(QString::fromUtf8(c.typed));
    EXPECT_EQ(split.firstName, QString::fromUtf8(c.first)) << c.typed;
    EXPECT_EQ(split.lastName, QString::fromUtf8(c.last)) << c.typed;
  }
}

TEST(MarriagePriestMatch, MatchesTheFormattedNameOrEitherOrderOfTheNames) {
  const std::vector<registers::MinisterOption> priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), false},
                                                          {"pr2", "Piotr", "Nowak", std::nullopt, true}};
  const auto id = [&](const QString &text) {
    const auto m = MarriageEditDialog::matchPriestByFullName(priests, text);
    return m ? m->id : QStringLiteral("-");
  };
  EXPECT_EQ(id("ks. jan kowalski"), "pr1");
  EXPECT_EQ(id("  KOWALSKI JAN "), "pr1");
  EXPECT_EQ(id("NOWAK PIOTR"), "pr2");
  EXPECT_EQ(id("ks. Piotr Nowak"), "-") << "a title the priest does not carry";
  EXPECT_EQ(id(""), "-");
}

TEST_F(MarriagesPageTest, AddProposesTheParishDefaultsAndStoresTheEntryWithItsWitnesses) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("certificateNumber")->text(), QStringLiteral("4/%1").arg(marriageYear()));
  EXPECT_EQ(form->controller("placeOfMarriage")->text(), QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków"));
  EXPECT_FALSE(form->findChild<QWidget *>("placeOfMarriageField")->isVisibleTo(form)) << "the parish as place";
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the main priest";
  EXPECT_EQ(form->priestList()->currentText(), QStringLiteral("ks. Piotr Nowak"));
  EXPECT_FALSE(form->findChild<QWidget *>("priestField")->isVisibleTo(form));
  EXPECT_EQ(form->controller("marriageDate")->text(),
            platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  type(form, "husbandName", "  Marek   Zając ");
  type(form, "wifeName", "Zofia Maria Lis");
  type(form, "husbandWitness", "Adam Nowicki");
  type(form, "wifeWitness", "Ewa Lis");
  form->saveButton()->click();
  ASSERT_TRUE(dialogGone());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  const Marriage added = page->shownRows().front().marriage;
  EXPECT_EQ(added.certificateNumber, QStringLiteral("4/%1").arg(marriageYear()));
  EXPECT_EQ(added.husbandFirstName, "Marek");
  EXPECT_EQ(added.husbandLastName, "Zając");
  EXPECT_EQ(added.wifeFirstName, "Zofia");
  EXPECT_EQ(added.wifeLastName, "Maria Lis");
  EXPECT_EQ(added.husbandWitnessName, QString("Adam Nowicki"));
  EXPECT_EQ(added.wifeWitnessName, QString("Ewa Lis"));
  EXPECT_EQ(added.priestPerforming, QString("ks. Piotr Nowak"));
  EXPECT_EQ(added.husbandReligion, QString("Rzymskokatolickie"));
  EXPECT_EQ(added.parishId, "p1");
  EXPECT_FALSE(added.notes.has_value());
  EXPECT_FALSE(added.bannsPublishedDates.has_value()) << "a new entry has no banns";
  EXPECT_EQ(QUuid::fromString(added.id).version(), QUuid::Random);
  EXPECT_TRUE(collab->calls.isEmpty()) << "a new entry neither joins nor locks";
}

TEST_F(MarriagesPageTest, ValidationRefusesEmptyNamesAnUnreadableDateAndKeepsTheDialogOnAFailedStore) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::eraseField(form->findChild<QLineEdit *>("certificateNumber"));
  type(form, "husbandName", "J");
  type(form, "wifeName", "Anna 2");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(showsText(form, "Numer aktu jest wymagane"));
  EXPECT_TRUE(showsText(form, "Pan Młody (Imię i nazwisko) musi mieć co najmniej 2 znaki"));
  EXPECT_TRUE(showsText(form, "Panna Młoda (Imię i nazwisko) może zawierać tylko litery, spacje, myślniki i kropki"));
  EXPECT_TRUE(repo->log.isEmpty());

  type(form, "certificateNumber", "9/2024");
  type(form, "husbandName", "Jan Kos");
  type(form, "wifeName", "Anna Kos");
  form->controller("marriageDate")->setText("31.31.abcd");
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(showsText(form, QStringLiteral("Data ślubu ma nieprawidłowy format (dd.MM.rrrr)")));
  EXPECT_TRUE(repo->log.isEmpty()) << "an unreadable date is never stored as another day";

  form->controller("marriageDate")->setText("20.07.2024");
  repo->failAdds = true;
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = form->findChild<QLabel *>("formGeneralError");
    return e && e->text() == QStringLiteral("Zapis odrzucony");
  }));
  EXPECT_NE(window.findChild<MarriageEditDialog *>("marriageEditDialog"), nullptr);
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Kos");
  repo->failAdds = false;
  form->saveButton()->click();
  ASSERT_TRUE(dialogGone());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  EXPECT_EQ(page->shownRows().back().marriage.marriageDate.date(), QDate(2024, 7, 20)) << "oldest year last";
}

TEST_F(MarriagesPageTest, EditKeepsTheBannsClearsEmptiedFieldsAndSendsThePatchAfterTheLocalSave) {
  platform::state::detach(page->editEntry(stored("a")));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  EXPECT_EQ(collab->calls, QStringList({"join doc:marriages:a", "acquireLock marriages a"}));
  EXPECT_EQ(collab->payloads.front().dump(), R"({"record_id":"a","editing":true})") << "no user id";
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the stored priest is the formatted name of a parish priest";
  EXPECT_EQ(form->controller("priest")->text(), "ks. Piotr Nowak");
  EXPECT_EQ(form->placeMode()->currentData().toString(), MarriageEditDialog::kOtherPlace);
  EXPECT_EQ(form->controller("husbandWitness")->text(), "Tomasz Zieliński");
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Adamski");
  type(form, "wifeWitness", "Maria Wójcik");
  st::eraseField(form->findChild<QPlainTextEdit *>("notes"));
  st::eraseField(form->findChild<QLineEdit *>("husbandBirthPlace"));
  type(form, "wifeName", "Anna");
  form->saveButton()->click();
  ASSERT_TRUE(dialogGone());
  st::settleEvents();
  ASSERT_GE(repo->log.size(), 1);
  EXPECT_EQ(repo->log.front(), "update a");
  const Marriage &after = stored("a");
  EXPECT_EQ(after.wifeWitnessName, QString("Maria Wójcik"));
  EXPECT_EQ(after.husbandWitnessName, QString("Tomasz Zieliński"));
  EXPECT_FALSE(after.notes.has_value()) << "clearing a field clears it";
  EXPECT_FALSE(after.husbandBirthPlace.has_value());
  EXPECT_EQ(after.wifeFirstName, "Anna");
  EXPECT_EQ(after.wifeLastName, "") << "one word: the last name is emptied";
  ASSERT_TRUE(after.bannsPublishedDates.has_value()) << "the form has no banns field; they stay";
  EXPECT_EQ(after.bannsPublishedDates->size(), 2);
  EXPECT_EQ(after.createdAt, st::screenMarriage("a", "p1", "").createdAt);
  // The patch, in the back end's column names, after the local save.
  const int patchAt = int(collab->calls.indexOf("applyPatch marriages a"));
  ASSERT_GE(patchAt, 0);
  const Json patch = collab->payloads.back();
  EXPECT_EQ(patch["bride_witness"], "Maria Wójcik");
  EXPECT_TRUE(patch["notes"].is_null());
  EXPECT_EQ(patch["document_number"], QStringLiteral("3/%1").arg(marriageYear()).toStdString());
  EXPECT_FALSE(patch.contains("banns_published_dates"));
  EXPECT_FALSE(patch.contains("updated_at"));
  EXPECT_TRUE(collab->calls.contains("leave doc:marriages:a"));
  EXPECT_TRUE(collab->calls.contains("releaseLock marriages a"));
}

TEST_F(MarriagesPageTest, EditMatchesTheStoredPriestAndThePlaceOfTheParish) {
  Marriage m = stored("c");
  m.priestPerforming = QStringLiteral("KOWALSKI JAN");
  m.marriagePlace = QStringLiteral("  Parafia św. Anny, ul. Długa 1, 30-001 Kraków ");
  platform::state::detach(page->editEntry(m));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->selectedPriestId(), "pr1");
  EXPECT_EQ(form->controller("priest")->text(), "ks. Jan Kowalski") << "rewritten as the formatted name";
  EXPECT_EQ(form->placeMode()->currentData().toString(), MarriageEditDialog::kParishPlace);
  // Choosing "Inny" keeps the last name in the typed field; "Inne" clears the parish text.
  form->priestList()->setCurrentIndex(form->priestList()->count() - 1);
  emit form->priestList()->activated(form->priestList()->count() - 1);
  EXPECT_TRUE(form->findChild<QWidget *>("priestField")->isVisibleTo(form));
  EXPECT_EQ(form->controller("priest")->text(), "ks. Jan Kowalski");
  emit form->placeMode()->activated(1);
  EXPECT_TRUE(form->controller("placeOfMarriage")->text().isEmpty());
  form->cancelButton()->click();
  ASSERT_TRUE(dialogGone());
  EXPECT_EQ(repo->log, QStringList()) << "cancel stores nothing";
}

TEST_F(MarriagesPageTest, PreviewShowsTheBannsAndTheWitnessesAndItsEditRequestOpensTheDialog) {
  platform::state::detach(page->openPreview(page->shownRows().front()));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Jan Adamski i Anna Nowak"));
  auto *modal = window.findChild<QWidget *>("recordPreviewModal");
  EXPECT_TRUE(showsText(modal, "26.05.2024; 02.06.2024")) << "the banns dates";
  EXPECT_TRUE(showsText(modal, "Tomasz Zieliński"));
  EXPECT_TRUE(showsText(modal, "Lokalny")) << "not synchronised";
  render(modal, "marriages/preview_1280.png");
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("husbandName")->text(), "Jan Adamski");
  form->cancelButton()->click();

  // Titles and the banns line of the edge cases.
  Marriage nobody;
  EXPECT_EQ(MarriagePreviewDialog::title(nobody), "Akt Małżeństwa");
  nobody.wifeFirstName = "Ala";
  EXPECT_EQ(MarriagePreviewDialog::title(nobody), " i Ala");
  EXPECT_EQ(MarriagePreviewDialog::bannsText(nobody), "Brak odnotowanych dat zapowiedzi");
}

TEST_F(MarriagesPageTest, SearchPresetsAndFilterNarrowTheTableAndEmptyTheSelection) {
  // A priest of blanks shows a dash while the screen reader hears the blanks.
  const int rowB = int(std::find_if(page->shownRows().begin(), page->shownRows().end(),
                                    [](const auto &m) { return m.marriage.id == "b"; }) -
                       page->shownRows().begin());
  auto *model = page->table()->model();
  EXPECT_EQ(model->data(model->index(rowB, 6), Qt::DisplayRole).toString(), "—");
  page->toggleSelected("a");
  QLineEdit *search = st::find<LiquidSearchField>(page, "marriageSearch")->input();
  st::typeInto(search, "tyńc");
  EXPECT_TRUE(page->selection().isEmpty()) << "typing empties the selection";
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; })) << "the place is searched";
  EXPECT_EQ(shownHusbands(), QStringList({"Cieślak"}));
  st::eraseField(search);
  st::typeInto(search, "zzz");
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("emptyStateView") != nullptr; }));
  EXPECT_TRUE(showsText(page, "Nie znaleziono pasujących wpisów"));
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  auto *bar = st::find<SavedViewsFilterBar>(page, "savedViewsFilterBar");
  ASSERT_NE(bar, nullptr);
  bar->chip("noNotes")->click();
  EXPECT_EQ(shownHusbands(), QStringList({"Borowski"}));
  bar->chip("missingActNo")->click();
  ASSERT_NE(page->findChild<QWidget *>("emptyStateView"), nullptr);
  EXPECT_TRUE(showsText(page, "Brak wpisów w kartotece"));
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(window.findChild<QPushButton *>("filterDateFrom")->text(), "Data od");
  render(window.findChild<QWidget *>("filterDialogFrame"), "marriages/filter_1280.png");
  type(filter, "filterText", "  WRO ");
  type(filter, "filterText1", "2/");
  QTest::keyClick(window.findChild<QLineEdit *>("filterText1"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownHusbands(), QStringList({"Borowski"})) << "the wife's surname and the act number";
  EXPECT_EQ(container->read(marriageFilterProvider)->surname, QStringLiteral("WRO"));
  EXPECT_EQ(container->read(marriageFilterProvider)->actNumber, QStringLiteral("2/"));
  ASSERT_TRUE(st::processEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChild<QWidget *>("registerFilterDialog") == nullptr;
  }));
  // An end date at midnight leaves out the afternoon wedding of that day.
  MarriageFilterParams until;
  until.dateTo = QDateTime(QDate(2023, 2, 1), QTime(0, 0), Qt::LocalTime);
  container->notifier(marriageFilterProvider).set(until);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("emptyStateView") != nullptr; }));
  platform::state::detach(page->openFilter());
  waitFor<QPushButton>("filterClearAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(container->read(marriageFilterProvider), std::optional<MarriageFilterParams>(MarriageFilterParams{}));
}

TEST_F(MarriagesPageTest, BulkDeleteAsksWithTheCountAndItsUndoBringsTheRecordsBack) {
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty());
  page->toggleSelected("a");
  page->toggleSelected("c");
  ASSERT_NE(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);
  render(page, "marriages/list_selected_1280.png");
  platform::state::detach(page->bulkDeleteSelected());
  auto *body = waitFor<QLabel>("confirmDialogBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text(), QStringLiteral("Czy na pewno chcesz usunąć 2 rekordów?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Usunięto 2 rekordów."));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Usunięto 2 rekordów"));
  st::settleEvents();
  EXPECT_EQ(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);

  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_TRUE(repo->isLive("a"));
  EXPECT_EQ(stored("a").bannsPublishedDates->size(), 2) << "restored with its values";

  // A single delete from the row is undoable too.
  platform::state::detach(page->deleteRow(stored("b")));
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(), QStringLiteral("Czy na pewno chcesz usunąć ten wpis?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wpis został usunięty."));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(MarriagesPageTest, CsvExportTemplateAndImportWithSummaryAndUndo) {
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  QFile out(dialogs.savePath);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray bytes = out.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.count("\r\n"), 3) << "header and three rows";
  EXPECT_TRUE(dialogs.saved.back().startsWith("malzenstwa_parafia_w_anny_")) << dialogs.saved.back().toStdString();
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Pomyślnie wyeksportowano 3 małżeństw do: ") + dialogs.savePath);
  out.close();

  dialogs.savePath.clear();
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_malzenstwa");
  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wyeksportowano szablon małżeństw do: ") + dialogs.savePath);

  // One new entry, one that matches "3/<year>" by number, one without a readable date.
  const QString file = dir.path() + "/import.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(QStringLiteral("Imię Męża;Nazwisko Męża;Imię Żony;Nazwisko Żony;Data Ślubu;Numer Aktu;Świadek Męża\r\n"
                          "Łukasz;Żak;Iga;Żak;2024-09-01;9/%1;Piotr Żak\r\n"
                          "Nowe;Imię;Ala;Kot;2024-09-02;3/%1;\r\n"
                          "Bez;Daty;Ola;Lis;;10/%1;\r\n")
               .arg(marriageYear())
               .toUtf8());
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  overwrite->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  ASSERT_TRUE(st::processEventsUntil([&] { return stored("a").husbandLastName == "Imię"; }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import małżeństw (2 rekordów)"));
  bool found = false;
  for (const auto &m : page->shownRows())
    if (m.marriage.husbandLastName == "Żak") {
      found = true;
      EXPECT_EQ(m.marriage.husbandWitnessName, QString("Piotr Żak"));
    }
  EXPECT_TRUE(found);

  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(stored("a").husbandLastName, "Adamski") << "the overwritten record written back";
  EXPECT_TRUE(repo->isLive("a")) << "a record that existed before the import stays";
}

TEST_F(MarriagesPageTest, LoadMoreAppendsOnlyRowsNotAlreadyShown) {
  // 500 rows set "more"; the older page repeats rows the watch already delivered.
  for (int i = 0; i < 500; ++i) {
    Marriage m = st::screenMarriage(QStringLiteral("x%1").arg(i), "p1", QStringLiteral("%1/2020").arg(i + 10));
    m.marriageDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime).addDays(i);
    repo->put(m);
  }
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 503; }));
  EXPECT_TRUE(container->read(marriageNotifierProvider).hasMore);
  st::await(container->notifier(marriageNotifierProvider).loadMore());
  st::settleEvents();
  QSet<QString> ids;
  for (const auto &m : container->read(marriageNotifierProvider).rows()) ids.insert(m.marriage.id);
  EXPECT_EQ(ids.size(), qsizetype(container->read(marriageNotifierProvider).rows().size())) << "no row twice";
  EXPECT_EQ(container->read(marriageNotifierProvider).rows().size(), 503u);
}

TEST_F(MarriagesPageTest, PrintDictationAndScanControlsReachThePagesServiceHook) {
  auto *print = st::find<QToolButton>(page, "marriagePrintMenu");
  ASSERT_NE(print, nullptr);
  QStringList titles;
  for (QAction *a : print->menu()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"Lista małżeństw (PDF)", "Świadectwo ślubu", "Zawiadomienie o zawarciu małżeństwa"}));
  print->menu()->actions().at(1)->trigger();
  st::await(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  QTest::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(page->serviceRequests(), QStringList({"print:marriage_certificate", "scan",
                                                  "print:fast:" + page->shownRows().front().marriage.id}));
  // The dictation pill opens a new entry whose dialog asks for dictation at once.
  st::find<QAbstractButton>(page, "marriageDictateButton")->click();
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->captureRequests().empty(); }));
  EXPECT_EQ(form->captureRequests().front(), MarriageEditDialog::Capture::dictation);
  form->findChild<QPushButton *>("formScan")->click();
  EXPECT_EQ(form->captureRequests().back(), MarriageEditDialog::Capture::scan);
  form->cancelButton()->click();
}

TEST_F(MarriagesPageTest, RendersTheListPageAndTheDialogAtDesktopAndNarrowWidths) {
  render(page, "marriages/list_1280.png");
  platform::state::detach(page->editEntry(stored("a")));
  auto *form = waitForDialog();
  ASSERT_NE(form, nullptr);
  render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/edit_1280.png");
  form->cancelButton()->click();
  ASSERT_TRUE(dialogGone());
  window.resize(800, 900);
  page->resize(window.size());
  st::settleEvents();
  render(page, "marriages/list_800.png");
  auto *narrow = openAdd();
  ASSERT_NE(narrow, nullptr);
  render(window.findChild<QWidget *>("marriageEditFrame"), "marriages/edit_800.png");
  narrow->cancelButton()->click();
  ASSERT_TRUE(dialogGone());
  platform::state::detach(page->openFilter());
  ASSERT_NE(waitFor<RegisterFilterDialog>("registerFilterDialog"), nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "marriages/filter_800.png");
  waitFor<QPushButton>("filterApply")->click();
  platform::state::detach(page->openPreview(page->shownRows().front()));
  ASSERT_NE(waitFor<QLabel>("recordPreviewTitle"), nullptr);
  render(window.findChild<QWidget *>("recordPreviewModal"), "marriages/preview_800.png");
}
