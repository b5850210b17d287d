// The baptism register page driven as a user would, offscreen, by object
// name: add with the parish's defaults, the date order check, edit with the
// record lock and the patch, preview, filter, search, presets, selection and
// bulk delete with undo, CSV export, template and import with its summary and
// undo, the print menu; and PNGs of the page, form, preview and filter dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QListWidget>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QDir>
#include <iostream>
#include <QFile>
#include <QPointer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include <QAbstractButton>

#include "core/commands/command_history.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/error/exceptions.h"
#include "platform/state/tasks.h"
#include <QMenu>
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/ocr_recognition_service.h"
#include "support/render_file.h"
#include "support/shown_texts.h"
#include "support/ocr_page_fixture.h"
#include "../printouts/certificates_fixture.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "core/error/form_error_state.h"
#include "core/widgets/forms/form_status_widgets.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_dropdown_field.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "support/polish_texts.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/presentation/notifiers/baptism_form_notifier.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/system/time_source.h"
#include "register_screens_fixture.h"
#include "support/file_dialog_driver.h"
#include "support/scan_files.h"
#include "support/widget_input.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Answers the file dialogs from preset paths instead of showing them. SetUp installs it through
// FileDialogs::setInstance and TearDown takes it out again, so it must stay alive as long as the
// page may ask for a path. Neither pick waits for anything.
class FakeDialogs : public FileDialogs {
 public:
  // The path the next open dialog gives back. Empty stands for a user who cancelled, and
  // pickOpenFile then answers nullopt.
  QString openPath;
  QString savePath;
  // The file names the page suggested, oldest first. A name is noted before savePath is looked at,
  // so a cancelled save still leaves one here; the Ctrl+E test relies on that to see that the
  // export asked where to save, with no file written.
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

// The year in local time, taken from the platform's clock rather than Qt's own. Near New Year the
// two zones differ: 23:30 UTC on 31 December 2024 is already 2025 in Poland, and the act numbers
// the tests build must fall in that year.
int currentYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// Runs the real list page over fake stores in a container of its own. Dialogs are looked up by
// object name below the window, so two with the same name must not be alive at once; several
// helpers wait for the earlier one to go. Members are destroyed in reverse order, so the window
// and whatever is still in it go before the container and the repository.
class BaptismsPageTest : public ::testing::Test {
 protected:
  // Declared first, so it is in force before the other members are built and is lifted only after
  // they are destroyed.
  ScopedTestEnvironmentOverride realPage{false};
  std::shared_ptr<st::FakeBaptismRepository> repo = std::make_shared<st::FakeBaptismRepository>();
  std::shared_ptr<st::RecordingCollaboration> collab = std::make_shared<st::RecordingCollaboration>();
  std::shared_ptr<st::FakeRecognition> scans = std::make_shared<st::FakeRecognition>();
  FakeDialogs dialogs;
  st::TempDir dir;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // A child of the window, yet deleted by hand in TearDown so that it goes while the container
  // still exists. A test that deletes it earlier must set it to nullptr, because deleting a null
  // pointer does nothing and deleting twice is undefined.
  BaptismsListPage *page = nullptr;

  // Builds three entries, the container and the page, in that order, since the page reads its
  // providers when it is made. An ASSERT failing in here makes the test framework skip the test
  // body but still run TearDown.
  void SetUp() override {
    // The expected texts are Polish, so the language is fixed before the page exists. It is set
    // again for each test, which also covers a test that ended early in another language.
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    // The date picker answers at once with the date it was opened on, so no calendar appears that
    // would wait for a click.
    ValidatedDateField::picker() = [](QWidget *, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return initial;
    };
    // The three entries carry the numbers 3, 2 and 1 of the current year, so the next free one is
    // 4. The list shows them as Adamski, Borowski, Cieślak, and many tests address them by that
    // position: front() is "a" and shownRows()[1] is "b".
    BaptismFields a = st::screenBaptismFields("a", "p1", QStringLiteral("3/%1").arg(currentYear()));
    a.baptizedLastName = QStringLiteral("Adamski");
    BaptismFields b = st::screenBaptismFields("b", "p1", QStringLiteral("2/%1").arg(currentYear()));
    b.baptizedLastName = QStringLiteral("Borowski");
    // Borowski is the one entry without notes and without a place. That gives the presets
    // "noNotes" and "noBirthPlace" exactly one match each and "hasNotes" two.
    b.notes.reset();
    b.birthPlace.clear();
    BaptismFields c = st::screenBaptismFields("c", "p1", QStringLiteral("1/%1").arg(currentYear()));
    c.baptizedLastName = QStringLiteral("Cieślak");
    // Only this entry names Marek Wójcik as minister, and without an id, so a filter for "wójcik"
    // must end with Cieślak alone.
    c.priest = baptisms::Priest(std::nullopt, QStringLiteral("Marek"), QStringLiteral("Wójcik"));
    c.baptismDate = QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::LocalTime);
    // Seeding through put leaves the repository's log empty. Tests that expect an empty log after
    // a refused action depend on it.
    for (const auto &f : {a, b, c}) repo->put(f);
    auto r = repo;
    auto co = collab;
    // Two ministers are offered, and the true flag on pr2, Piotr Nowak, makes him the one a new
    // entry proposes. The parish text doubles as the proposed place of baptism, so the add test
    // compares against this exact string.
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishText = QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków");
      ctx.priests = {{"pr1", "Jan", "Kowalski", QStringLiteral("ks."), false},
                     {"pr2", "Piotr", "Nowak", QStringLiteral("ks."), true}};
      co_return ctx;
    };
    // Every outside source the page needs is replaced here. The lambdas hold the repository by
    // shared pointer, so it lives at least as long as the container's providers. The restore
    // ignores the parish it is given and passes only the ids to the fake, which is what the undo
    // tests look at.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(r)),
        baptismRestoreProvider.overrideWithValue(BaptismRestore([r](QString, QStringList ids) { return r->restore(ids); })),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(co)),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return PrintParish{"p1", QStringLiteral("Parafia św. Anny"), QStringLiteral("ul. Długa 1, 30-001 Kraków"),
                                std::nullopt, std::nullopt};
        })),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
    });
    // The global pointer does not own the container. It is set before the page is made and cleared
    // in TearDown, before the container is destroyed, so it never points at a dead one.
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    page = new BaptismsListPage(*container, &window);
    // The page is not in a layout, so it does not follow the window. A test that resizes the
    // window has to resize the page as well.
    page->resize(window.size());
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window. Without this the offscreen window could stay inactive
    // and the shortcut and hasFocus checks would have nothing to work on.
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    // Each test starts from a loaded list of three rows; a test that acted earlier could click
    // into a page that has no entries yet.
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  // The page goes first and the pending events are run while the container still exists, so late
  // work of the page finds its providers. The global pointers are cleared after that, and the
  // toast is dismissed because it belongs to the process and would show up in the next test.
  void TearDown() override {
    delete page;
    st::settleEvents();
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  // Keeps the order of the shown rows, so comparing the result with a list checks the order as
  // well as the content.
  QStringList shownLastNames() {
    QStringList out;
    for (const auto &b : page->shownRows()) out << b.baptizedLastName();
    return out;
  }
  // Runs the event loop until a widget of that type and name exists below the window, hidden ones
  // included. It returns nullptr when the limit passes, so callers check the result before using
  // it, and with several matches it returns the first one found.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  // Clicks the page's add button and returns the form once it has its proposals. It returns
  // nullptr if no form appears.
  BaptismFormDialog *openAdd() {
    // An earlier form can outlive its closing until its deferred deletion runs. Without this wait
    // the lookup below could return the old dialog, which has the same name.
    st::processDeletionsUntil([&] {
      return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr;
    });
    st::find<QAbstractButton>(page, "baptismAddButton")->click();
    auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
    // The form fills in the number, place and minister after it is shown. Typing before that could
    // be overwritten, and a test reading the proposals would find them empty.
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  // Replaces the content of a field with keystrokes, so the form reacts as it does to a user.
  // Multi-line fields such as the addresses are tried first, then single-line ones. The ASSERT
  // ends only this helper: the calling test goes on with the failure recorded.
  void type(QWidget *root, const QString &name, const QString &text) {
    if (auto *lines = root->findChild<QPlainTextEdit *>(name)) {
      // The field may already hold a proposal or a stored value; without erasing, the typed text
      // would be added to it.
      st::eraseField(lines);
      st::typeInto(lines, text);
      return;
    }
    auto *line = root->findChild<QLineEdit *>(name);
    ASSERT_NE(line, nullptr) << name.toStdString();
    st::eraseField(line);
    st::typeInto(line, text);
  }
  // Types what a new entry needs and the form does not propose. The number, the baptism's date,
  // the place and the minister are left as proposed, so tests can check those proposals in the
  // stored entry.
  void fillRequired(BaptismFormDialog *form) {
    type(form, "baptizedFirstName", "Zofia");
    type(form, "baptizedLastName", "Nowicka");
    type(form, "birthCertificateNumber", "USC/7/2024");
    type(form, "fatherFirstName", "Jan");
    type(form, "fatherLastName", "Nowicki");
    type(form, "fatherAddress", "ul. Polna 5, Kraków");
    // The click toggles the box, so this expects a form where it is not ticked; running it twice
    // on one form would clear it again. Ticked, it gives the mother the father's "ul. Polna 5,
    // Kraków", which is why no address is typed for her.
    form->motherSameAddress()->click();
    type(form, "motherFirstName", "Maria");
    type(form, "motherLastName", "Nowicka");
    type(form, "godfatherFirstName", "Piotr");
    type(form, "godfatherLastName", "Zając");
    type(form, "godfatherAddress", "ul. Leśna 2, Kraków");
    type(form, "godmotherFirstName", "Anna");
    type(form, "godmotherLastName", "Wrona");
    type(form, "godmotherAddress", "ul. Łąkowa 3, Kraków");
  }
  // The certificates ask whether to print the record's notes.
  void answerNotes() {
    // A QPointer becomes null when its widget is deleted, which is what the wait below watches
    // for; a plain pointer would dangle after the click.
    QPointer<QAbstractButton> yes = waitFor<QAbstractButton>("printNotesAccept");
    ASSERT_NE(yes, nullptr);
    yes->click();
    // Gone before a later question is looked for.
    ASSERT_TRUE(st::processDeletionsUntil([&] {
      return yes.isNull();
    }));
  }
  // The review's own close button (the page keeps other dialogs' hidden).
  void closeReview() {
    auto *review = window.findChild<QWidget *>("scanReviewDialog");
    ASSERT_NE(review, nullptr);
    review->findChild<QAbstractButton *>("appDialogClose")->click();
  }
  // Answers yes to whichever question is open: a delete, discarding a changed form, or closing a
  // scan review that still lists records.
  void confirm() {
    auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  // Saves a picture of the widget. For anything inside a dialog the picture is of the whole
  // window, taken after the transition, so the dialog and the page behind it are both in it.
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    // A dialog is drawn once its opening transition has ended, over the page.
    if (ModalRoute *route = ModalRoute::of(w)) {
      st::processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      st::settleEvents();
      w = &window;
    }
    // The pictures go to a "png" folder beside the test program. A name may hold a folder, as in
    // "baptisms/list_1280.png", so the folder of the full path is created first.
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
  }
};

}  // namespace

TEST_F(BaptismsPageTest, AddProposesTheNextNumberTheParishAndTheMainPriestAndStoresTheEntry) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // The highest number of the current year in use is 3, so 4 is proposed.
  EXPECT_EQ(form->controller("baptismNumber")->text(), QStringLiteral("4/%1").arg(currentYear()));
  EXPECT_EQ(form->controller("birthPlace")->text(), QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków"));
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the main priest";
  EXPECT_EQ(form->ministerList()->currentText(), QStringLiteral("ks. Piotr Nowak (proboszcz)"));
  EXPECT_FALSE(form->findChild<QWidget *>("birthPlaceField")->isVisibleTo(form)) << "the parish as place";
  fillRequired(form);
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr; }));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The reference stays valid only while the shown rows do not change, so the checks on it come
  // before the second form is opened.
  const Baptism &added = page->shownRows().front();
  EXPECT_EQ(added.baptismNumber(), QStringLiteral("4/%1").arg(currentYear()));
  EXPECT_EQ(added.birthPlace(), QStringLiteral("Parafia św. Anny, ul. Długa 1, 30-001 Kraków"));
  EXPECT_EQ(added.priest().fullName(), "Piotr Nowak");
  EXPECT_EQ(added.priest().title(), QStringLiteral("ks."));
  EXPECT_EQ(added.mother().address(), "ul. Polna 5, Kraków") << "the same address as the father";
  EXPECT_EQ(added.father().religion(), "Rzymskokatolickie");
  // The id is computed from the parish and the number. Calling the same function with the same two
  // values gives the same id, which is how a test finds an entry it has not read back.
  EXPECT_EQ(added.id(), BaptismFormNotifier::nameBasedId("p1", added.baptismNumber()));
  EXPECT_TRUE(collab->calls.isEmpty()) << "a new entry neither joins nor locks";

  // A second new entry is offered the next free number, not the one just used.
  auto *second = openAdd();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->controller("baptismNumber")->text(), QStringLiteral("5/%1").arg(currentYear()));
  // The proposal follows the year of the baptism's date as it is typed, until a number is typed.
  type(second, "baptismDate", "22.05.2005");
  // No entry is dated or numbered in 2005, so the count for that year starts at 1. Setting the
  // date back to the current year brings back 5, as 1 to 4 are taken.
  EXPECT_EQ(second->controller("baptismNumber")->text(), QStringLiteral("1/2005"));
  type(second, "baptismDate", QStringLiteral("03.01.%1").arg(currentYear()));
  EXPECT_EQ(second->controller("baptismNumber")->text(), QStringLiteral("5/%1").arg(currentYear()));
  // The number is typed before the date changes, because only then can the check show that a date
  // change leaves it alone. 17 is not a number the form would have proposed for 2005.
  type(second, "baptismNumber", "17/2005");
  type(second, "baptismDate", "22.05.2005");
  EXPECT_EQ(second->controller("baptismNumber")->text(), QStringLiteral("17/2005")) << "a typed number is the user's";
  second->cancelButton()->click();
}

TEST_F(BaptismsPageTest, ABaptismBeforeTheBirthIsRefusedAndTheSameDayAccepted) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // All other fields are filled, so the order of the two dates is the only thing that can refuse
  // the save.
  fillRequired(form);
  form->controller("birthDate")->setText("10.05.2024");
  form->controller("baptismDate")->setText("09.05.2024");
  form->saveButton()->click();
  st::settleEvents();
  auto *error = form->findChild<QLabel *>("formGeneralError");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->text(), QStringLiteral("Data chrztu nie może być wcześniejsza niż data urodzenia dziecka."));
  EXPECT_TRUE(repo->log.isEmpty()) << "nothing stored";
  // Equal dates are the boundary of the rule: 9 May against a birth on 10 May is refused, 10 May
  // against 10 May is stored.
  form->controller("baptismDate")->setText("10.05.2024");
  form->saveButton()->click();
  // The save is asynchronous, so the test waits for the log instead of reading it straight after
  // the click. The one entry in it also proves that the refused save before left no trace.
  ASSERT_TRUE(st::processEventsUntil([&] { return repo->log.size() == 1; }));
  EXPECT_TRUE(repo->log.front().startsWith("add "));
}

TEST_F(BaptismsPageTest, AnEmptyRequiredFieldShowsItsRuleAndAFailedSaveKeepsTheDialogOpen) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // Saved with only the proposals in place. The required names are missing, so the form stops it
  // before the repository is asked.
  form->saveButton()->click();
  st::settleEvents();
  EXPECT_TRUE(repo->log.isEmpty());
  fillRequired(form);
  // From here the store refuses adds with "Zapis odrzucony". The form is complete by now, so the
  // text in the general error label has to come from the store and not from the form's own checks.
  repo->failAdds = true;
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = form->findChild<QLabel *>("formGeneralError");
    return e && e->text() == QStringLiteral("Zapis odrzucony");
  }));
  EXPECT_NE(window.findChild<BaptismFormDialog *>("baptismFormDialog"), nullptr);
  EXPECT_EQ(form->controller("baptizedFirstName")->text(), "Zofia");
  // The save button must be usable again after the failure, so the user can try once more with the
  // values still in place.
  EXPECT_TRUE(form->saveButton()->isEnabled());
  form->cancelButton()->click();
}

TEST_F(BaptismsPageTest, EditTakesTheLockSendsThePatchBeforeTheLocalSaveAndReleasesOnClose) {
  // Optional on purpose: it stays nullopt if no patch is ever sent, and holds the log as it was at
  // the moment of the patch otherwise. Only a patch sent before any local store gives the empty
  // list checked below, so both a missing patch and a late one fail.
  std::optional<QStringList> storedAtPatch;
  collab->onPatch = [&] { storedAtPatch = repo->log; };
  // A copy, because the shown rows are replaced after the save and a reference into them would
  // dangle.
  const Baptism adamski = page->shownRows().front();
  // Detached and not awaited: the edit goes on until its dialog closes, and it is this test that
  // has to work the dialog.
  platform::state::detach(page->editEntry(adamski));
  auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  // The whole list is compared, so joining must come before locking and nothing may stand between
  // or after them.
  EXPECT_EQ(collab->calls, QStringList({"join doc:baptisms:a", "acquireLock baptisms a"}));
  // Compares the serialised text, so the order of the keys counts as well as their values.
  EXPECT_EQ(collab->payloads.front().dump(), R"({"user_id":"user-1","record_id":"a","editing":true})");
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "the stored minister matched to the parish priest";
  EXPECT_EQ(form->placeMode()->currentData().toString(), BaptismFormDialog::kOtherPlace)
      << "a stored place other than the parish";
  type(form, "baptizedFirstName", "Janusz");
  // An emptied age must be stored as no value, not as zero and not as the old one; the last check
  // of the test reads it back.
  st::eraseField(form->findChild<QLineEdit *>("fatherAge"));
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr; }));
  // Leaving the document and releasing the lock may still be pending when the dialog has gone, so
  // the remaining events are run before the calls are checked.
  st::settleEvents();
  ASSERT_GE(repo->log.size(), 1);
  EXPECT_EQ(repo->log.front(), "update a");
  EXPECT_TRUE(collab->calls.contains("applyPatch baptisms a"));
  // A missing call would give indexOf -1, so the order is only meaningful together with the
  // contains checks around it.
  EXPECT_GT(collab->calls.indexOf("applyPatch baptisms a"), collab->calls.indexOf("acquireLock baptisms a"));
  EXPECT_EQ(storedAtPatch, QStringList()) << "the back end has the patch before the local save";
  // Reads the last payload sent. Only the changed name is checked, under the key the back end uses
  // rather than the form's field name.
  EXPECT_EQ(QString::fromStdString(collab->payloads.back()["baptized_first_name"].get<std::string>()), "Janusz");
  EXPECT_TRUE(collab->calls.contains("leave doc:baptisms:a"));
  EXPECT_TRUE(collab->calls.contains("releaseLock baptisms a"));
  ASSERT_TRUE(st::processEventsUntil([&] { return !page->shownRows().empty() && page->shownRows().front().baptizedFirstName() == "Janusz"; }));
  EXPECT_FALSE(page->shownRows().front().father().age().has_value());
}

TEST_F(BaptismsPageTest, PreviewShowsTheRecordAndItsEditRequestOpensTheForm) {
  // The second row is Borowski, number 2 of the year, which the title and subtitle below are
  // checked against.
  platform::state::detach(page->openPreview(page->shownRows()[1]));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Jan Borowski"));
  auto *subtitle = window.findChild<QLabel *>("recordPreviewSubtitle");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_TRUE(subtitle->text().startsWith(QStringLiteral("Akt chrztu nr 2/")));
  render(window.findChild<QWidget *>("recordPreviewModal"), "baptisms/preview_1280.png");
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("baptizedLastName")->text(), "Borowski");
  // Nothing was changed in the form, so it closes without asking whether to discard.
  form->cancelButton()->click();
}

// A stored edit comes back from the store's watch: the table repaints that
// row alone (no reset), and the preset counts follow the edited entry, edit
// after edit, as a count over every row gives them.
TEST_F(BaptismsPageTest, AStoredEditRepaintsItsRowAndMovesThePresetCounts) {
  auto *bar = st::find<SavedViewsFilterBar>(page, "savedViewsFilterBar");
  ASSERT_NE(bar, nullptr);
  // Looks up a preset's count by id. -1 means the preset exists but has no count yet and -2 that
  // there is no such preset, so a failing check shows which of the two it was.
  const auto count = [&](const char *id) {
    for (const auto &p : bar->presets())
      if (p.id == QLatin1String(id)) return p.count.value_or(-1);
    return -2;
  };
  // At the start only Borowski has no notes: noNotes is 1 and hasNotes 2. The test waits for it
  // because the counts can arrive after the rows.
  ASSERT_TRUE(st::processEventsUntil([&] { return count("noNotes") == 1; }));
  EXPECT_EQ(count("hasNotes"), 2);
  QAbstractItemModel *model = page->table()->view()->model();
  // Attached after the first load, so it counts only the resets caused by the edits below.
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  // Changes a stored entry behind the page's back, as a write from elsewhere would. The change is
  // made on a copy of the fields, put back into the store, and then announced with emitChange so
  // that the store's watchers hear of it.
  const auto store = [&](const char *id, auto change) {
    BaptismFields f = repo->rows.at(QString::fromLatin1(id)).fields;
    change(f);
    repo->touch(f);
    repo->put(f);
    repo->emitChange();
  };
  // Joins the cells of one entry's row. If the entry is not in the table, rowOf is negative, the
  // loop does not run and the text is empty, so the wait below simply goes on.
  const auto rowText = [&](const QString &id) {
    const int row = page->table()->model()->rowOf(id);
    QStringList cells;
    for (int c = 0; row >= 0 && c < model->columnCount(); ++c) cells << model->index(row, c).data().toString();
    return cells.join(QLatin1Char(' '));
  };

  store("a", [](BaptismFields &f) {
    f.notes.reset();
    f.baptizedLastName = QStringLiteral("Adamczyk");
  });
  ASSERT_TRUE(st::processEventsUntil([&] { return rowText("a").contains(QStringLiteral("Adamczyk")); }))
      << rowText("a").toStdString();
  // One row out of three is repainted; a larger number would mean the table redraws entries that
  // did not change.
  EXPECT_EQ(page->table()->model()->lastChangedRowCount(), 1);
  EXPECT_EQ(reset.count(), 0) << "the same entries in the same order";
  // Adamski lost his notes, so he joins Borowski in noNotes: 1 becomes 2, hasNotes falls from 2 to
  // 1, and the total stays 3.
  EXPECT_EQ(count("noNotes"), 2);
  EXPECT_EQ(count("hasNotes"), 1);
  EXPECT_EQ(count("all"), 3);
  render(page, "baptisms/list_after_stored_edit_1280.png");

  store("b", [](BaptismFields &f) { f.notes = QStringLiteral("Chrzest w domu"); });
  store("c", [](BaptismFields &f) { f.notes.reset(); });
  // The totals are 1 and 2 as before, but for other entries: b now has notes while a and c have
  // none. The chip clicked below must therefore show Borowski, where before these two edits it
  // would have shown Cieślak.
  ASSERT_TRUE(st::processEventsUntil([&] { return count("hasNotes") == 1 && count("noNotes") == 2; }));
  EXPECT_EQ(shownLastNames(), QStringList({"Adamczyk", "Borowski", "Cieślak"}));
  bar->chip("hasNotes")->click();
  EXPECT_EQ(shownLastNames(), QStringList({"Borowski"})) << "the rows the count says";
  page->setPreset("all");
}

// The place the list shows is searched too, typed in small letters.
TEST_F(BaptismsPageTest, TheSearchFindsTheRecordsOfAPlaceTheListShows) {
  BaptismFields f = repo->rows.at(QStringLiteral("c")).fields;
  f.birthPlace = QStringLiteral("Tuszyn");
  repo->touch(f);
  repo->put(f);
  repo->emitChange();
  // The search text is typed only after the changed place has reached the page, so that the result
  // can be judged against the new data.
  ASSERT_TRUE(st::processEventsUntil([&] {
    const auto rows = page->shownRows();
    return std::any_of(rows.begin(), rows.end(), [](const Baptism &b) { return b.birthPlace() == "Tuszyn"; });
  }));
  QLineEdit *search = st::find<LiquidSearchField>(page, "baptismSearch")->input();
  // Small letters on purpose: the stored place is "Tuszyn".
  st::typeInto(search, "tuszyn");
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownLastNames(), QStringList({"Cieślak"}));
}

TEST_F(BaptismsPageTest, SearchPresetsAndFilterNarrowTheTableAndEmptyTheSelection) {
  page->toggleSelected("a");
  EXPECT_EQ(page->selection(), QStringList({"a"}));
  QLineEdit *search = st::find<LiquidSearchField>(page, "baptismSearch")->input();
  st::typeInto(search, "CIEŚ");
  // Checked straight after typing, before any events are run: the selection has to go with the
  // keystroke and not with the result of the search. Otherwise a bulk action in between could act
  // on rows that are about to disappear.
  EXPECT_TRUE(page->selection().isEmpty()) << "typing empties the selection";
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownLastNames(), QStringList({"Cieślak"}));
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));

  auto *bar = st::find<SavedViewsFilterBar>(page, "savedViewsFilterBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->showsChips());
  // The counts follow the list's loaded state, which a reload in flight can hold back for a moment.
  EXPECT_TRUE(st::processEventsUntil([&] { return bar->chip("noBirthPlace")->text() == QStringLiteral("Bez miejsca chrztu  1"); }))
      << bar->chip("noBirthPlace")->text().toStdString();
  bar->chip("noNotes")->click();
  EXPECT_EQ(shownLastNames(), QStringList({"Borowski"}));
  // All three entries have a number, so this preset matches none and the table gives way to the
  // empty state.
  bar->chip("missingActNo")->click();
  ASSERT_NE(page->findChild<QWidget *>("emptyStateView"), nullptr);
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(window.findChild<QPushButton *>("filterDateFrom")->text(), "Data od");
  render(window.findChild<QWidget *>("filterDialogFrame"), "baptisms/filter_1280.png");
  // The surrounding spaces and the odd capital test two things: the stored filter keeps the case
  // as typed but loses the spaces, "wÓjcik", and matching ignores the case, so it still finds
  // Wójcik.
  type(filter, "filterText", "  wÓjcik ");
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(shownLastNames(), QStringList({"Cieślak"}));
  EXPECT_EQ(container->read(baptismFilterProvider)->officiant, QStringLiteral("wÓjcik"));
  // The first filter dialog must really be gone; otherwise the "clear all" button looked up next
  // could belong to it.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return window.findChild<QWidget *>("registerFilterDialog") == nullptr;
  }));
  platform::state::detach(page->openFilter());
  waitFor<QPushButton>("filterClearAll")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  // Clearing leaves a filter object with default values, not an absent one, so the comparison is
  // with a default-made BaptismFilterParams inside the optional.
  EXPECT_EQ(container->read(baptismFilterProvider), std::optional<BaptismFilterParams>(BaptismFilterParams{}));
}

TEST_F(BaptismsPageTest, SearchFoldsPolishLettersAndCaseAndEveryWordMustMatch) {
  // The two added entries cross their letters: Natalia Żurek and Łucja Wójcik. No single entry
  // holds both "Natalia" and "Wójcik".
  BaptismFields w = st::screenBaptismFields("w", "p1", QStringLiteral("7/%1").arg(currentYear()));
  w.baptizedFirstName = QStringLiteral("Natalia");
  w.baptizedLastName = QStringLiteral("Żurek");
  BaptismFields v = st::screenBaptismFields("v", "p1", QStringLiteral("8/%1").arg(currentYear()));
  v.baptizedFirstName = QStringLiteral("Łucja");
  v.baptizedLastName = QStringLiteral("Wójcik");
  repo->put(w);
  repo->put(v);
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  QLineEdit *search = st::find<LiquidSearchField>(page, "baptismSearch")->input();
  struct Case {
    QString typed;
    QStringList found;
  };
  // Each row gives what is typed and the surnames left. "lucja" finds Łucja Wójcik by her first
  // name; Ł has no Unicode decomposition into L and a mark, so it needs folding of its own. In "
  // zurek   natalia " neither the extra spaces nor the word order matter. "Natalia Wójcik" finds
  // nothing, because the words match two different entries.
  const Case cases[] = {
      {"wojcik", {"Wójcik"}},           {"WÓJCIK", {"Wójcik"}},          {"Wójcik", {"Wójcik"}},
      {"lucja", {"Wójcik"}},            {"Natalia Żurek", {"Żurek"}},    {"  zurek   natalia ", {"Żurek"}},
      {"Natalia Wójcik", {}},           {"ŻUREK", {"Żurek"}},
  };
  for (const auto &c : cases) {
    // The box is emptied before each case so the words do not pile up. The search answers later
    // than the typing, so each case is polled until its result is there.
    st::eraseField(search);
    st::typeInto(search, c.typed);
    EXPECT_TRUE(st::processEventsUntil([&] { return shownLastNames() == c.found; }, 2000))
        << c.typed.toStdString() << " -> " << shownLastNames().join(",").toStdString();
  }
  st::eraseField(search);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));

  // Ctrl+F puts the cursor in the search box from anywhere on the page, its text selected.
  st::typeInto(search, QStringLiteral("Wój"));
  // The focus is moved out of the search box first, so that finding it there again can only be the
  // shortcut's doing.
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(search->hasFocus());
  EXPECT_EQ(search->selectedText(), QStringLiteral("Wój"));
  st::eraseField(search);
  // Ctrl+E exports the register, also while typing in the search box (which
  // would otherwise move its cursor to the end).
  TestInput::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  // savePath is empty in this test, so the export is cancelled at the dialog and writes nothing.
  // The recorded name is the sign that it got that far.
  EXPECT_TRUE(st::processEventsUntil([&] { return !dialogs.saved.isEmpty(); })) << "the export asks where to save";
  // Emptied so that the next wait is for the second export and cannot be met by the name of the
  // first.
  dialogs.saved.clear();
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(st::processEventsUntil([&] { return !dialogs.saved.isEmpty(); })) << "the export asks where to save";
  // Keys no screen names do nothing.
  const int before = int(dialogs.saved.size());
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_N, Qt::ControlModifier);
  TestInput::keyClick(page, Qt::Key_F1);
  // The events are run before checking that nothing happened, since a form or an export would
  // appear only after a turn of the event loop.
  st::settleEvents();
  EXPECT_EQ(window.findChild<BaptismFormDialog *>("baptismFormDialog"), nullptr);
  EXPECT_EQ(int(dialogs.saved.size()), before);
}

TEST_F(BaptismsPageTest, ThePlaceColumnAndItsPresetNameThePlaceOfBaptismInTheInterfaceLanguage) {
  struct Case {
    QLocale::Language language;
    QString column;
    QString preset;
  };
  // English first: a label made once in another language must not stay in the next one.
  for (const Case &c : {Case{QLocale::English, "Place of Baptism", "No place of baptism"},
                        Case{QLocale::Polish, "Miejsce chrztu", "Bez miejsca chrztu"},
                        Case{QLocale::Italian, "Luogo del Battesimo", "Senza luogo del battesimo"}}) {
    // The language is changed before a fresh page is built, as a page takes its labels while it is
    // made. The fixture's own page stays beside it in the window, so the lookups below start from
    // the new page.
    QLocale::setDefault(QLocale(c.language));
    auto *shown = new BaptismsListPage(*container, &window);
    shown->resize(window.size());
    shown->show();
    ASSERT_TRUE(st::processEventsUntil([&] { return shown->shownRows().size() == 3 && shown->table(); }));
    const auto *model = shown->table()->model();
    QStringList headers;
    for (int col = 0; col < model->columnCount(); ++col) headers << model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_TRUE(headers.contains(c.column)) << headers.join(" | ").toStdString();
    auto *bar = st::find<SavedViewsFilterBar>(shown, "savedViewsFilterBar");
    ASSERT_NE(bar, nullptr);
    // Only the start of the chip's text is compared, because the count follows the label, as in
    // "Bez miejsca chrztu  1".
    EXPECT_TRUE(st::processEventsUntil([&] { return bar->chip("noBirthPlace")->text().startsWith(c.preset); }))
        << bar->chip("noBirthPlace")->text().toStdString();
    if (c.language == QLocale::English) render(shown, "baptisms/list_1280_en.png");
    // Deleted inside the loop, with the events run after it, so the next language starts with no
    // leftovers of this page.
    delete shown;
    st::settleEvents();
  }
  QLocale::setDefault(QLocale(QLocale::Polish));
}

TEST_F(BaptismsPageTest, WithoutPriestsOrAParishConfigurationTheEditAsksForNothingTheAddDidNot) {
  // A parish still being set up: no configuration (no current parish, no parish text) and no priests.
  auto r = repo;
  // An empty context: no parish text and no ministers, so the form has nothing to propose for the
  // place or the minister.
  RegisterFormContextLoader bare = []() -> QCoro::Task<registers::RegisterFormContext> {
    co_return registers::RegisterFormContext{};
  };
  // A second container over the same repository and collaboration, so the three seeded entries
  // still count for the number while the parish configuration is missing.
  ProviderContainer early(std::vector<platform::state::Override>{
      baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(r)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>()),
      registerFormContextProvider.overrideWithValue(bare),
      recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      testModeProvider.overrideWithValue(false),
  });
  // The dialogs now work with the container declared above. It is a local variable, so the global
  // pointer is moved back to the fixture's at the end of the test, before it is destroyed.
  ProviderContainer::setGlobal(&early);
  BaptismFormDialog::Input input;
  input.parishId = QStringLiteral("p1");
  // The running dialog task is kept in a variable instead of being awaited, since the test has to
  // fill in and save the form it waits for.
  auto adding = BaptismFormDialog::show(page, early, input);
  auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return form->isCompleted(); }));
  EXPECT_EQ(form->controller("baptismNumber")->text(), QStringLiteral("4/%1").arg(currentYear()))
      << "the active parish's numbers, before its configuration exists";
  fillRequired(form);
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr; }));
  // The id follows from the parish and the number, so the stored entry can be fetched without
  // searching for it.
  const QString id = BaptismFormNotifier::nameBasedId("p1", QStringLiteral("4/%1").arg(currentYear()));
  // Checked before rows[id] is used, because operator[] on a map would quietly insert an empty
  // entry for an unknown id.
  ASSERT_TRUE(repo->rows.count(id));
  EXPECT_TRUE(repo->rows[id].fields.priest.fullName().trimmed().isEmpty()) << "no minister asked for: " << repo->rows[id].fields.priest.fullName().toStdString();
  EXPECT_TRUE(repo->rows[id].fields.birthPlace.isEmpty());

  // Its edit opens as the add left it and saves without asking for a minister or a place.
  BaptismFormDialog::Input editing;
  editing.record = Baptism(repo->rows[id].fields);
  auto showing = BaptismFormDialog::show(page, early, editing);
  auto *edit = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return edit->isCompleted(); }));
  // An empty stored place is shown as the parish's own and not as another place, which would
  // demand a text the user never gave. The same goes for the minister in the next two checks.
  EXPECT_EQ(edit->placeMode()->currentData().toString(), BaptismFormDialog::kParishPlace);
  EXPECT_FALSE(edit->isOtherPriest());
  EXPECT_FALSE(edit->findChild<QWidget *>("priestFullNameField")->isVisibleTo(edit));
  type(edit, "baptizedFirstName", "Zuzanna");
  edit->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr; }));
  EXPECT_EQ(repo->rows[id].fields.baptizedFirstName, "Zuzanna");

  // No parish at all: the first number of the year.
  ProviderContainer none(std::vector<platform::state::Override>{
      baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(r)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>()),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>()),
      testModeProvider.overrideWithValue(false),
  });
  // With no active parish the seeded entries are not counted, so the proposal is 1 and not 5.
  EXPECT_EQ(st::await(suggestNextBaptismNumber(none)), QStringLiteral("1/%1").arg(currentYear()));
  ProviderContainer::setGlobal(container.get());
}

TEST_F(BaptismsPageTest, BulkDeleteAsksWithTheCountAndItsUndoBringsTheRecordsBack) {
  // The header box works both ways: it ticks all when some are unticked and clears when all are
  // ticked.
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty()) << "all shown were ticked: the header clears";
  page->toggleSelected("a");
  page->toggleSelected("c");
  ASSERT_NE(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);
  render(page, "baptisms/list_selected_1280.png");
  // Detached because the delete waits for the confirmation, which this test answers further down.
  platform::state::detach(page->bulkDeleteSelected());
  auto *body = waitFor<QLabel>("confirmDialogBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->text(), QStringLiteral("Czy na pewno chcesz usunąć 2 rekordy?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  // The message follows the store, which the rows can show before it answers.
  EXPECT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Usunięto 2 rekordy."); }))
      << page->feedbackLine().toStdString();
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Usunięto 2 rekordów"));
  st::settleEvents();
  EXPECT_EQ(page->findChild<QWidget *>("recordsBulkActionsBar"), nullptr);

  // The banner's "Cofnij" is the arrow's undo: the same command, the rows back on the page.
  const auto banner = SarvelToast::activeNotification().value();
  ASSERT_TRUE(banner && banner->type == SarvelToastType::undo && banner->onAction);
  EXPECT_EQ(banner->message, QStringLiteral("Usunięto 2 rekordy."));
  // What its button's click runs.
  banner->onAction();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_TRUE(repo->isLive("a"));
  EXPECT_EQ(repo->rows["a"].fields.baptizedLastName, "Adamski") << "restored with its values";
  // A deleted entry stays in the fake's rows and is only marked, so three rows after the undo mean
  // the same entries came back. An undo that inserted copies would give five.
  EXPECT_EQ(repo->rows.size(), 3u) << "restored, not inserted again";
  EXPECT_EQ(container->read(commandHistoryProvider).redoLabel(), QStringLiteral("Usunięto 2 rekordów"));
}

TEST_F(BaptismsPageTest, SingleDeleteFromTheRowMenuIsUndoableAndAFailedUndoSaysSo) {
  // Copied, because the row is gone from the list by the time its number is compared with the
  // question's text.
  const Baptism chosen = page->shownRows()[1];
  ASSERT_FALSE(chosen.baptismNumber().isEmpty());
  platform::state::detach(page->deleteRow(chosen));
  // The question names the record.
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(),
            QStringLiteral("Czy na pewno chcesz usunąć wpis nr „") + chosen.baptismNumber() + QStringLiteral("”?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wpis został usunięty."));
  // The record was purged meanwhile: the undo cannot bring it back and reports it.
  repo->rows.erase("b");
  // Called directly, the undo passes its failure on to the caller as an AppError. The command
  // stays in the history, which is why the arrow is still enabled below; through the arrow the
  // same failure becomes an error toast.
  EXPECT_THROW(st::await(container->notifier(commandHistoryProvider).undo()), AppError);
  // The page's undo arrow, long after the banner: the failure is on screen.
  SarvelToast::dismiss();
  auto *arrow = page->findChild<QAbstractButton *>("undoButton");
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(arrow->isEnabled()) << "the history still holds the command";
  arrow->click();
  ASSERT_TRUE(st::processEventsUntil([] {
    const auto shown = SarvelToast::activeNotification().value();
    return shown && shown->type == SarvelToastType::error;
  }));
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, baptismUndoFailedText());
  SarvelToast::dismiss();
}

TEST_F(BaptismsPageTest, ARefusedDeleteIsNeitherAnnouncedNorUndoableAndItsErrorStays) {
  // The store refuses deletes. The success text, the undo command and the removal of the row all
  // have to wait for its answer.
  repo->failDeletes = true;
  platform::state::detach(page->deleteRow(page->shownRows()[1]));
  confirm();
  {
    // The time after the refusal is virtual, so a lifetime of the error text would run out.
    struct VirtualClock {
      // Swaps the platform's clock for one the test moves by hand. The destructor puts the real
      // one back even when an ASSERT leaves the block early, so later tests are not left with a
      // stopped clock.
      platform::system::VirtualTimeSource source;
      VirtualClock() { platform::system::setTimeSource(&source); }
      ~VirtualClock() { platform::system::setTimeSource(nullptr); }
    } clock;
    ASSERT_TRUE(st::processEventsUntil([&] { return container->read(baptismNotifierProvider).error.has_value(); }));
    st::settleEvents();
    // A message with a lifetime would end within this jump. The error is checked after it and must
    // still be there.
    clock.source.advance(60000);
    st::settleEvents();
  }
  EXPECT_NE(page->feedbackLine(), QStringLiteral("Wpis został usunięty."));
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
  EXPECT_EQ(container->read(baptismNotifierProvider).error, QStringLiteral("Usuwanie odrzucone")) << "kept, not timed out";

  page->toggleSelected("a");
  page->toggleSelected("c");
  platform::state::detach(page->bulkDeleteSelected());
  confirm();
  // The attempt is logged even though it is refused. Waiting for it makes the checks below
  // meaningful: they run after the store was asked, not before.
  ASSERT_TRUE(st::processEventsUntil([&] { return repo->log.contains("deleteMany a,c"); }));
  st::settleEvents();
  EXPECT_NE(page->feedbackLine(), QStringLiteral("Usunięto 2 rekordy."));
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
  // Both entries are still live, so a refused bulk delete takes none of the selected ones.
  EXPECT_TRUE(repo->isLive("a") && repo->isLive("c"));
}

TEST_F(BaptismsPageTest, ScansFromTheDataMenuAreStoredAndAFailedStoreIsNotAnnounced) {
  ParishRecordDto one;
  one.actNumber = "20/2024";
  one.firstName = "Zuzanna";
  one.lastName = "Rurovu";
  one.dateOfSacrament = "2024-06-02";
  const QString file = st::writeScanFile(dir.file("strona.png"));
  dialogs.openPath = file;
  // Scans and presses save in the review. It first waits for an earlier review to be deleted,
  // since its save button has the same name and would be clicked instead.
  const auto scanAndSave = [&] {
    st::processDeletionsUntil([&] {
      return window.findChild<QWidget *>("scanReviewSave") == nullptr;
    });
    platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
    auto *save = waitFor<QAbstractButton>("scanReviewSave");
    ASSERT_NE(save, nullptr);
    save->click();
  };
  scans->records = {one};
  scanAndSave();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // The fake notes each request as path and record kind, so this shows that the page asked for a
  // baptism and passed on the chosen file.
  EXPECT_EQ(scans->seen, QStringList({file + "|chrzest"}));
  // The message follows the store, which the rows can show before it answers.
  EXPECT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Pomyślnie dodano 1 akt chrztu do księgi."); }))
      << page->feedbackLine().toStdString();
  EXPECT_TRUE(repo->isLive(page->shownRows().front().id()));

  one.actNumber = "21/2024";
  ParishRecordDto two = one;
  two.actNumber = "22/2024";
  scans->records = {one, two};
  repo->failAdds = true;
  scanAndSave();
  // Waits for the error state and not for a fixed time, so that the missing success message is
  // checked after the store has answered.
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(baptismNotifierProvider).status == BaptismStatus::error; }));
  st::settleEvents();
  EXPECT_NE(page->feedbackLine(), QStringLiteral("Pomyślnie dodano 2 akty chrztu do księgi."));
  EXPECT_EQ(container->read(baptismNotifierProvider).error, QStringLiteral("Zapis odrzucony"));
  // Three seeded entries and the one from the first scan. The refused batch of two adds neither.
  EXPECT_EQ(repo->rows.size(), 4u);
}

// Another parish's book page (drawn outside the code, tests/app/ocr/corpus)
// through the local OCR server, its review and the page's store: a save the
// register cannot take says why and keeps the review; closing with records
// still listed asks first; what is stored is what the page wrote, and a page
// naming no place gets no place (never this parish's name).
TEST_F(BaptismsPageTest, AnotherParishsBookPageIsReviewedAndStoredAsThePageWroteIt) {
  // From here the fake passes its requests on to a real recognition, until the delegate is reset
  // at the end of the test.
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  // The picture is found relative to this source file, so the test does not depend on the folder
  // it is started in.
  dialogs.openPath = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../ocr/corpus/baptism_book_1962.png"));
  // Opens a review and returns its save button, or nullptr. The limit is far above that of waitFor
  // because the page is really being read.
  const auto openReview = [&] {
    platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
    QAbstractButton *save = nullptr;
    st::processEventsUntil([&] { return (save = window.findChild<QAbstractButton *>("scanReviewSave")) != nullptr; }, 60000);
    return save;
  };
  QAbstractButton *save = openReview();
  ASSERT_NE(save, nullptr);
  // The first act's day of baptism cannot be read ("11 II" printed small): the save says so and keeps all.
  save->click();
  ASSERT_TRUE(st::processEventsUntil([] {
    const auto shown = SarvelToast::activeNotification().value();
    return shown && shown->type == SarvelToastType::error;
  }));
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Uzupełnij datę sakramentu przed zapisem (pozycje: 1)."));
  // Drawn over the dialog, not in the page's banner under its barrier.
  auto *bar = window.findChild<QWidget *>("sarvelToastBar");
  ASSERT_NE(bar, nullptr) << "the message is shown nowhere the user sees";
  EXPECT_TRUE(bar->isVisible());
  render(window.findChild<QWidget *>("scanReviewDialog"), "scan/review_unreadable_date.png");
  EXPECT_NE(window.findChild<QWidget *>("scanReviewSave"), nullptr) << "the review stays";
  // Still the three seeded entries: one unreadable date holds back the whole save, the readable
  // acts included.
  EXPECT_EQ(repo->rows.size(), 3u);

  // Closing with the records listed asks; going back keeps the review.
  closeReview();
  auto *back = waitFor<QAbstractButton>("confirmDialogCancel");
  ASSERT_NE(back, nullptr);
  back->click();
  st::settleEvents();
  ASSERT_NE(window.findChild<QWidget *>("scanReviewSave"), nullptr);

  // The first act left out, the other two stored as the page wrote them.
  window.findChild<QAbstractButton *>("scanReviewPick0")->click();
  // The earlier error message is dismissed, so that it cannot be taken for an outcome of the
  // second save.
  SarvelToast::dismiss();
  window.findChild<QAbstractButton *>("scanReviewSave")->click();
  // Three seeded entries plus the two acts left ticked make five.
  ASSERT_TRUE(st::processEventsUntil([&] { return repo->rows.size() == 5u; }, 10000));
  ASSERT_TRUE(st::processDeletionsUntil([&] { return window.findChild<QWidget *>("scanReviewSave") == nullptr; }));
  // The new entries are picked by surname and not by position, so the check does not depend on
  // where acts of 1962 land in the list. Empty optionals below mean an act was not stored under
  // the expected name.
  std::optional<Baptism> bednarz, kubiak;
  for (const auto &b : page->shownRows()) {
    if (b.baptizedLastName() == QStringLiteral("Bednarz")) bednarz = b;
    if (b.baptizedLastName() == QStringLiteral("Kubiak")) kubiak = b;
  }
  ASSERT_TRUE(bednarz && kubiak);
  EXPECT_EQ(bednarz->baptismNumber(), QStringLiteral("2/1962"));
  EXPECT_EQ(bednarz->baptismDate().date(), QDate(1962, 2, 25));
  EXPECT_EQ(bednarz->birthDate()->date(), QDate(1962, 2, 14));
  EXPECT_EQ(bednarz->mother().maidenName().value_or(QString()), QStringLiteral("Pietrzyk"));
  EXPECT_EQ(bednarz->godmother().lastName(), QStringLiteral("Gruca"));
  EXPECT_EQ(kubiak->priest().lastName(), QStringLiteral("Rataj"));
  EXPECT_EQ(kubiak->birthPlace(), QString()) << "the page names no place, and this parish is not made one";

  // A second reading, closed and confirmed: nothing stored.
  SarvelToast::dismiss();
  ASSERT_NE(openReview(), nullptr);
  closeReview();
  confirm();
  ASSERT_TRUE(st::processDeletionsUntil([&] { return window.findChild<QWidget *>("scanReviewSave") == nullptr; }));
  EXPECT_EQ(repo->rows.size(), 5u);
  // Without the delegate the fake answers from its preset records again.
  scans->delegate.reset();
}

// The register refusing the batch: the review says why and stays, nothing is stored.
TEST_F(BaptismsPageTest, AScanTheRegisterRefusesSaysWhyAndKeepsTheReview) {
  ParishRecordDto one;
  one.actNumber = "20/2024";
  one.firstName = "Zuzanna";
  one.lastName = "Rurovu";
  one.dateOfSacrament = "2024-06-02";
  scans->records = {one};
  dialogs.openPath = st::writeScanFile(dir.file("strona.png"));
  // The record itself is complete, with a date, so the refusal can come only from the store and
  // not from the review's own check.
  repo->failAdds = true;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  save->click();
  ASSERT_TRUE(st::processEventsUntil([] {
    const auto shown = SarvelToast::activeNotification().value();
    return shown && shown->type == SarvelToastType::error;
  }));
  // The store's own reason is passed on inside the message, not replaced by a general one.
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, QStringLiteral("Błąd zapisu do księgi: Zapis odrzucony"));
  EXPECT_NE(window.findChild<QWidget *>("scanReviewSave"), nullptr);
  EXPECT_EQ(repo->rows.size(), 3u);
  // The review still lists its record, so closing it asks first and the question has to be
  // answered before the test ends.
  closeReview();
  confirm();
}

TEST_F(BaptismsPageTest, FeedbackPicksTheToastByColourAndTheOrangeMessagesAreInfo) {
  // Pairs of a message colour and the kind of toast expected for it. Several shades count as error
  // and two as success; orange, amber and no colour at all are shown as plain information.
  const std::vector<std::pair<std::optional<QRgb>, SarvelToastType>> cases = {
      {0xFFF44336, SarvelToastType::error},   {0xFFEF5350, SarvelToastType::error},
      {0xFFE53935, SarvelToastType::error},   {0xFF10B981, SarvelToastType::success},
      {0xFF4CAF50, SarvelToastType::success}, {0xFFFF9800, SarvelToastType::info},
      {0xFFFFC107, SarvelToastType::info},    {std::nullopt, SarvelToastType::info}};
  for (const auto &[colour, type] : cases) {
    // Dismissed before each case, so a toast left from the case before cannot pass for the new
    // one.
    SarvelToast::dismiss();
    page->showFeedback(QStringLiteral("Komunikat"), colour ? std::optional<QColor>(QColor::fromRgba(*colour)) : std::nullopt);
    ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
    EXPECT_EQ(SarvelToast::activeNotification().value()->type, type) << (colour ? *colour : 0u);
  }
  SarvelToast::dismiss();
}

TEST_F(BaptismsPageTest, AnEmptyParishIdentifierIsLoadedAsGivenNotRefused) {
  // An empty identifier is a valid argument here. It reaches the store's watch as an empty string,
  // matches none of the entries of p1, and gives a loaded, empty list instead of an error.
  st::await(container->notifier(baptismNotifierProvider).getBaptisms(QString()));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().empty(); }));
  const BaptismState state = container->read(baptismNotifierProvider);
  EXPECT_EQ(state.status, BaptismStatus::loaded);
  EXPECT_EQ(repo->watchedParish, QString());
}

TEST_F(BaptismsPageTest, CsvExportTemplateAndImportWithSummary) {
  dialogs.savePath = dir.path() + "/out.csv";
  // Can be awaited, unlike the import below: the faked dialog answers at once and nothing else
  // asks the user, so the file is complete when this returns.
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  QFile out(dialogs.savePath);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << out.errorString().toStdString();
  const QByteArray bytes = out.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
  // A header and three entries are four lines with three breaks between them, so the file does not
  // end with a line break.
  EXPECT_EQ(bytes.count("\r\n"), 3);
  EXPECT_TRUE(dialogs.saved.back().startsWith("chrzty_parafia_sw_anny_") || dialogs.saved.back().startsWith("chrzty_"));
  EXPECT_TRUE(page->feedbackLine().startsWith(QStringLiteral("Pomyślnie wyeksportowano "))) << page->feedbackLine().toStdString();
  out.close();

  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_chrzty");
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Wyeksportowano szablon chrztów do: ") + dialogs.savePath);

  // A spreadsheet's file: one new entry and one that matches "3/<year>" by number.
  const QString file = dir.path() + "/import.csv";
  // The file is made by hand as a spreadsheet would save it. Its number 3 of the year is already
  // held by entry "a" and its 9 is new; both rows say 1 in the synchronised column, which must not
  // be believed, as the back end has not seen them.
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(QByteArray("\xEF\xBB\xBF") +
           QStringLiteral("Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu;Numer Metryki Urodzenia;"
                          "Zesynchronizowane\r\n"
                          "9/%1;Łucja;Żak;01.02.%1;USC-9;1\r\n3/%1;Nowe;Imię;01.03.%1;USC-3;1\r\n")
               .arg(currentYear())
               .toUtf8());
  in.close();
  dialogs.openPath = file;
  // Detached, because the import stays open until its summary is answered.
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // The summary offers to overwrite the duplicate.
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  overwrite->click();
  // Three entries and the new number 9 make four; the duplicate overwrites "a" and adds no row.
  // The overwrite is waited for separately, since the new row may show before it.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  ASSERT_TRUE(st::processEventsUntil([&] { return repo->rows["a"].fields.baptizedLastName == "Imię"; }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import chrztów (2 rekordy)"));
  for (const auto &b : page->shownRows()) EXPECT_FALSE(b.isSynced()) << "the file's synchronised column is ignored";

  // Its undo and redo run over the real store: register_import_pages_test.cpp.
}

// The summary can still be answered after the page and its container are
// gone (a parish switch, a closed window): the run's last steps touch neither.
TEST_F(BaptismsPageTest, AnImportSummaryAnsweredAfterThePageAndContainerAreGoneEndsQuietly) {
  const QString file = dir.path() + "/import.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(QStringLiteral("Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu;Numer Metryki Urodzenia\r\n"
                          "3/%1;Nowe;Imię;01.03.%1;USC-3\r\n")
               .arg(currentYear())
               .toUtf8());
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // Guarded pointers, because this test deletes the page and the dialog by hand and must not touch
  // a button or route that went with them.
  QPointer<QAbstractButton> overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  QPointer<ModalRoute> summary = ModalRoute::of(overwrite);
  ASSERT_FALSE(summary.isNull());
  // Read after the import's first part has stored its share, so any later difference comes from
  // the steps that follow the summary.
  const auto rowsBefore = repo->rows.size();
  // Page, global pointer and container go in the same order as in TearDown. The page is set to
  // nullptr so that TearDown does not delete it a second time.
  delete page;
  page = nullptr;
  ProviderContainer::setGlobal(nullptr);
  container.reset();
  // Counted after the container is gone. The repository itself is still held by the fixture, so a
  // read by the import's remaining steps would be counted and not crash.
  const int readsBefore = repo->reads;
  // Dismissed without an answer, as when the window that holds it goes.
  delete summary.data();
  // Lets the import continue after its summary has gone; without running the events its last steps
  // would never be reached and the checks would prove nothing.
  st::settleEvents();
  EXPECT_EQ(repo->reads, readsBefore) << "the import's last steps reached a container that is gone";
  EXPECT_EQ(repo->rows.size(), rowsBefore);
}

// The same steps through the application's own file dialogs, answered by
// typing a path and pressing Return: the files are written and read on disk.
TEST_F(BaptismsPageTest, ExportTemplateAndImportGoThroughTheRealFileDialogs) {
  // Takes out the fake, so the page uses the application's own dialogs. TearDown clears the
  // instance again, which does no harm.
  FileDialogs::setInstance(nullptr);
  // A desktop whose documents folder is missing: the dialogs open in the
  // home folder, not in the folder the program was started in.
  const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
  {
    QFile f(userDirs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(dir.path() + "/Dokumenty") + "\"\n");
  }
  // Removes the settings file however the test ends, also when an ASSERT returns early. Left
  // behind, it would point later dialogs at a folder that no longer exists.
  const auto forget = qScopeGuard([&] { QFile::remove(userDirs); });
  // Preconditions of the folder checks below. The documents folder has to be missing, and the home
  // folder must differ from the current one, or a dialog opened in the wrong place could not be
  // told from a correct one.
  ASSERT_FALSE(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists());
  ASSERT_NE(QDir::homePath(), QDir::currentPath());
  const QString exported = dir.path() + "/eksport chrztów.csv";
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  // Works the dialog by its text field and returns what it looked like: mode, filters, folder and
  // suggested name. The export was detached above so that it could be answered here.
  st::AnsweredFileDialog answered = st::answerFileDialog(exported);
  ASSERT_TRUE(answered.shown);
  EXPECT_EQ(answered.mode, QFileDialog::AcceptSave);
  EXPECT_EQ(answered.nameFilters, QStringList{QStringLiteral("CSV (*.csv)")});
  EXPECT_EQ(answered.directory, QDir::homePath());
  EXPECT_TRUE(answered.suggestedName.startsWith("chrzty_parafia_sw_anny_")) << answered.suggestedName.toStdString();
  // The dialog closes before the file is written, so the file is waited for.
  ASSERT_TRUE(st::processEventsUntil([&] { return QFileInfo::exists(exported); }, 3000)) << "no export written";
  QFile out(exported);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray bytes = out.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes.count("\r\n"), 3);
  EXPECT_TRUE(bytes.contains(QStringLiteral("Cieślak").toUtf8()));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->feedbackLine().contains(exported); }, 2000))
      << page->feedbackLine().toStdString();

  const QString templ = dir.path() + "/szablon.csv";
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  answered = st::answerFileDialog(templ);
  ASSERT_TRUE(answered.shown);
  EXPECT_EQ(answered.suggestedName, QStringLiteral("szablon_importu_chrzty"));
  ASSERT_TRUE(st::processEventsUntil([&] { return QFileInfo::exists(templ); }, 3000)) << "no template written";
  EXPECT_TRUE(st::processEventsUntil(
      [&] { return page->feedbackLine() == QStringLiteral("Wyeksportowano szablon chrztów do: ") + templ; }, 2000))
      << page->feedbackLine().toStdString();

  // A spreadsheet's file saved on Windows: ";", CRLF, day-first dates; in
  // Windows-1250, then in UTF-8 with a byte-order mark.
  const int year = currentYear();
  // A hex escape in a C++ literal takes in every hex digit that follows it. The letters after the
  // escapes here are not hex digits; when changing a name, split the literal if one of 0-9 or a-f
  // would come next.
  const QByteArray head = "Numer Chrztu;Imi\xEA Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu;Numer Metryki Urodzenia\r\n";
  // toLatin1 is used only on the pieces made of digits and punctuation, whose bytes are the same
  // in Latin-1, Windows-1250 and UTF-8. The Polish letters have to be written as bytes.
  const QByteArray windows = head + QStringLiteral("21/%1;").arg(year).toLatin1() + "\xA3ucja;W\xF3jcik;" +
                             QStringLiteral("14.02.%1;USC-21\r\n").arg(year).toLatin1();
  const QByteArray utf8 = "\xEF\xBB\xBF" + QStringLiteral("Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;"
                                                           "Data Chrztu;Numer Metryki Urodzenia\r\n22/%1;Żaneta;Gęś;15.03.%1;USC-22\r\n")
                                                .arg(year)
                                                .toUtf8();
  struct Case {
    const char *file;
    QByteArray bytes;
    QString act, first, last;
    QDate date;
  };
  const std::vector<Case> cases = {
      {"windows.csv", windows, QStringLiteral("21/%1").arg(year), "Łucja", "Wójcik", QDate(year, 2, 14)},
      {"bom.csv", utf8, QStringLiteral("22/%1").arg(year), "Żaneta", "Gęś", QDate(year, 3, 15)},
  };
  // Starts at the three seeded entries and grows by one per file, so the list must hold four and
  // then five.
  std::size_t expected = page->shownRows().size();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    const QString file = dir.path() + "/" + c.file;
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(c.bytes);
    in.close();
    platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
    answered = st::answerFileDialog(file);
    ASSERT_TRUE(answered.shown);
    EXPECT_EQ(answered.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(answered.directory, QDir::homePath());
    ++expected;
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == expected; }))
        << "nothing imported; " << page->feedbackLine().toStdString();
    bool found = false;
    for (const auto &b : page->shownRows()) {
      // The new entry is looked for by its number, as its place in the list is not what is tested
      // here.
      if (b.baptismNumber() != c.act) continue;
      found = true;
      EXPECT_EQ(b.baptizedFirstName(), c.first);
      EXPECT_EQ(b.baptizedLastName(), c.last);
      // The files write the day first: 14.02 is 14 February and 15.03 is 15 March. Neither 14 nor
      // 15 can be a month, so a reader that swapped the two would not arrive at these dates.
      EXPECT_EQ(b.baptismDate().toLocalTime().date(), c.date);
    }
    EXPECT_TRUE(found) << c.act.toStdString();
    // The run ends with its summary; closed here, it cannot open later over the next test's window.
    auto *close = waitFor<QAbstractButton>("importSummaryClose");
    ASSERT_NE(close, nullptr) << "no import summary";
    close->click();
    ASSERT_TRUE(st::processDeletionsUntil([&] {
      return window.findChild<QWidget *>("importSummaryDialog") == nullptr;
    }));
  }
}

TEST_F(BaptismsPageTest, AFileThatIsNotTextIsRefusedAndNothingIsStored) {
  const QString file = dir.path() + "/photo.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  // The length is given because the bytes contain zeros; built from the pointer alone, the array
  // would stop at the first of them and the file would be shorter.
  in.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20));
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->importCsv());
  st::processEventsUntil([&] { return window.findChild<QWidget *>("importErrorDialog") != nullptr; }, 2000);
  // The remaining events are run before the checks, so that a late store would still be noticed.
  st::settleEvents();
  EXPECT_EQ(repo->rows.size(), 3u);
  EXPECT_TRUE(repo->log.isEmpty());
  EXPECT_FALSE(container->read(commandHistoryProvider).canUndo());
}

TEST_F(BaptismsPageTest, PrintMenuListsTheSixDocumentsAndRefusesBeforeTheListIsLoaded) {
  auto *print = st::find<SacramentPrintMenuButton>(page, "baptismPrintMenu");
  ASSERT_NE(print, nullptr);
  QStringList titles;
  for (QAction *a : print->documentActions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"Świadectwo chrztu", "Kancelaryjna karta chrztu świętego", "Ad sacra",
                                 "Świadectwo rodzica chrzestnego", "Przygotowanie do chrztu świętego",
                                 "Zgoda na chrzest poza parafią zamieszkania"}));
  // While the list state is not loaded.
  container->invalidate(baptismNotifierProvider);
  container->read(baptismNotifierProvider);
  st::await(page->handlePrintDefinition("baptism_certificate"));
  EXPECT_EQ(page->feedbackLine(), QStringLiteral("Brak rekordów do wydruku."));
}

TEST_F(BaptismsPageTest, RendersTheListPageAndTheFormAtDesktopAndNarrowWidths) {
  render(page, "baptisms/list_1280.png");
  // A reload keeps the rows on screen with the refresh ring over the table until its result.
  const auto shown = page->shownRows().size();
  // Not awaited, because the test looks at the page while the reload is under way. The ring is
  // looked up at once, before any events could finish the load and hide it.
  platform::state::detach(container->notifier(baptismNotifierProvider).getBaptisms());
  auto *refreshing = page->findChild<QWidget *>("baptismRefreshing");
  ASSERT_NE(refreshing, nullptr);
  EXPECT_TRUE(refreshing->isVisible());
  EXPECT_EQ(refreshing->size(), QSize(20, 20));
  // Mouse events pass through the ring, so the table below can still be used during a reload.
  EXPECT_TRUE(refreshing->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(page->shownRows().size(), shown);
  ASSERT_TRUE(st::processEventsUntil([&] { return !refreshing->isVisible(); }));
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  render(window.findChild<QWidget *>("baptismFormFrame"), "baptisms/form_1280.png");
  form->cancelButton()->click();
  st::settleEvents();
  window.resize(800, 900);
  // The page has no layout to resize it, so each new window size is given to it by hand, followed
  // by the events that lay it out.
  page->resize(window.size());
  st::settleEvents();
  render(page, "baptisms/list_800.png");
  auto *narrowForm = openAdd();
  ASSERT_NE(narrowForm, nullptr);
  render(window.findChild<QWidget *>("baptismFormFrame"), "baptisms/form_800.png");
  narrowForm->cancelButton()->click();
  window.resize(500, 900);
  page->resize(window.size());
  st::settleEvents();
  EXPECT_FALSE(page->findChild<QLabel *>("pageSubtitle")->isVisible()) << "no subtitle on a narrow window";
  ASSERT_NE(page->table(), nullptr);
  // Below a certain width the table drops columns. At 500 four remain.
  EXPECT_EQ(page->table()->model()->columnCount(), 4) << "the compact set";
  render(page, "baptisms/list_500.png");
}

TEST_F(BaptismsPageTest, AtOfficeScreenSizesTheFormMarksItsRequiredFieldsAndShowsTheFirstError) {
  // Both languages at both sizes, since a text that fits in Polish may be cut in English and the
  // other way round.
  const std::pair<QSize, QLocale::Language> looks[] = {{QSize(1366, 768), QLocale::Polish},
                                                        {QSize(1366, 768), QLocale::English},
                                                        {QSize(1440, 900), QLocale::Polish},
                                                        {QSize(1440, 900), QLocale::English}};
  for (const auto &[size, language] : looks) {
    const QString look = QStringLiteral("%1x%2_%3").arg(size.width()).arg(size.height())
                             .arg(language == QLocale::Polish ? "pl" : "en");
    SCOPED_TRACE(look.toStdString());
    const bool english = language == QLocale::English;
    // Sets the language for this pass of the loop only. The form is opened inside it, so its
    // labels are made in that language.
    st::LanguageScope shownIn(english ? "en" : "pl");
    window.resize(size);
    page->resize(size);
    st::settleEvents();
    auto *form = openAdd();
    ASSERT_NE(form, nullptr);
    // Reads the label of one field. Each field sits in a container named after it with "Field"
    // added, which keeps the label apart from the others, all of them called "fieldLabel".
    const auto label = [&](const char *field) {
      return form->findChild<QWidget *>(QString::fromLatin1(field) + "Field")->findChild<QLabel *>("fieldLabel")->text();
    };
    EXPECT_EQ(label("baptizedFirstName"), english ? "First name of the baptised *" : QStringLiteral("Imię Ochrzczonego *"));
    EXPECT_EQ(label("godmotherAddress"), english ? "Godmother's address *" : QStringLiteral("Adres Matki Chrzestnej *"));
    EXPECT_EQ(label("fatherAge"), english ? "Father's age" : QStringLiteral("Wiek Ojca")) << "an optional field has no mark";
    EXPECT_EQ(label("motherMaidenName"), english ? "Mother's maiden name" : QStringLiteral("Nazwisko Panieńskie Matki"));
    EXPECT_EQ(label("baptismNumber"), english ? "Baptism number *" : QStringLiteral("Numer chrztu *"));
    if (english) {
      // Every fixed text of the form reads in English; the parish and its priests are stored words.
      const QStringList polish = st::polishTextsIn(window.findChild<QWidget *>("baptismFormFrame"),
                                                   {QStringLiteral("Parafia św. Anny"), QStringLiteral("ks. ")});
      EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
    }
    render(window.findChild<QWidget *>("baptismFormFrame"), "baptisms/form_add_" + look + ".png");
    // Nothing cut by its widget, no character drawn as a box.
    const QStringList cut = st::cutTextsIn(window.findChild<QWidget *>("baptismFormFrame"));
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    const QStringList boxes = st::undrawableTextsIn(window.findChild<QWidget *>("baptismFormFrame"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // The wheel over a choice scrolls the form and leaves the choice as it was.
    auto *minister = form->ministerList();
    // The list of ministers is brought into view first, with room around it, so that the form can
    // still scroll further down below it.
    form->scrollArea()->ensureWidgetVisible(minister, 0, 200);
    st::settleEvents();
    const int chosen = minister->currentIndex();
    const int scrolled = form->scrollArea()->verticalScrollBar()->value();
    const QPointF at(minister->width() / 2.0, minister->height() / 2.0);
    // One step of the wheel towards the user; 120 is the size Qt gives a usual wheel step. A plain
    // combo box would move its choice with it, so the form has to pass the event on to the scroll
    // area.
    QWheelEvent wheel(at, minister->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(minister, &wheel);
    EXPECT_EQ(minister->currentIndex(), chosen);
    EXPECT_GT(form->scrollArea()->verticalScrollBar()->value(), scrolled);
    // "Dodaj" with the one error far below the view scrolls to it and puts the cursor there.
    fillRequired(form);
    // The address far down in the form is emptied and the view put back to the top. A scroll
    // position above zero afterwards can then come only from the jump to the error.
    st::eraseField(form->findChild<QPlainTextEdit *>("godmotherAddress"));
    form->scrollArea()->verticalScrollBar()->setValue(0);
    form->saveButton()->click();
    st::settleEvents();
    auto *address = form->findChild<QPlainTextEdit *>("godmotherAddress");
    EXPECT_TRUE(address->hasFocus());
    EXPECT_GT(form->scrollArea()->verticalScrollBar()->value(), 0);
    // The field's rectangle in the coordinates of the visible area. It must lie inside completely,
    // so a field showing only its upper edge does not count as in view.
    const QRect inView(address->mapTo(form->scrollArea()->viewport(), QPoint(0, 0)), address->size());
    EXPECT_TRUE(form->scrollArea()->viewport()->rect().contains(inView)) << "the field with the error is in view";
    render(window.findChild<QWidget *>("baptismFormFrame"), "baptisms/form_error_" + look + ".png");
    EXPECT_TRUE(repo->log.isEmpty());
    form->cancelButton()->click();
    confirm();
    // The next pass opens a form of the same name, so this one has to be deleted first.
    ASSERT_TRUE(st::processDeletionsUntil([&] {
      return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr;
    }));
  }
  QLocale::setDefault(QLocale(QLocale::Polish));
}

namespace {

// The preview opened by the printing: a real preview page over the window.
struct BaptismPreviewCatcher {
  QWidget *window;
  ProviderContainer *container;
  int opened = 0;
  PdfPreviewPage *page = nullptr;
  BaptismPreviewCatcher(QWidget *w, ProviderContainer *c) : window(w), container(c) {
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &ctr) {
      ++opened;
      // Only the latest preview is kept. Before the first print the pointer is null and the delete
      // does nothing.
      delete page;
      page = new PdfPreviewPage(ctr, window);
      page->resize(window->size());
      page->show();
      page->raise();
    };
  }
  ~BaptismPreviewCatcher() {
    // The opener is cleared before the page goes, so no later print can reach this object. Tests
    // declare the catcher as a local variable, so the page is deleted before the fixture's window.
    pdfPreviewOpener() = {};
    delete page;
  }
};

// Reads the text of one page of the PDF made last, counted from 0.
QString baptismPdfText(ProviderContainer &c, int page = 0) {
  // The document reads from this buffer and does not own it, so the buffer is declared first and
  // therefore destroyed last.
  QBuffer buffer;
  buffer.setData(c.read(pdfGeneratorNotifierProvider).pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  return doc.getAllText(page).text();
}


// A restored session: the parish is known while the database is still the
// guest's; the user's opens after, and the register's list moves to it.
TEST(RegisterListRestart, TheListFollowsTheUsersDatabaseOpenedAfterTheParish) {
  st::TempDir documents;
  data::local::setDocumentsFolderOverride(documents.path());
  auto &scope = UserScopeController::instance();
  // No user means the guest's database. The controller is shared by the whole process, so the test
  // sets it here and again at the end.
  scope.updateUserId(std::nullopt);
  auto guest = std::make_shared<st::FakeBaptismRepository>();
  auto user = std::make_shared<st::FakeBaptismRepository>();
  // Only the user's store has an entry, so an empty list tells the guest's store from the user's.
  user->put(st::screenBaptismFields("a", "p1", QStringLiteral("1/2024")));
  {
    ProviderContainer container(std::vector<platform::state::Override>{
        baptismScreenRepositoryProvider.overrideWith([guest, user](const platform::state::Ref &ref) {
          // Because the database is watched and not just read, this provider is built again when
          // the user's database replaces the guest's. The scope of that database then decides
          // which repository the list gets.
          const bool users = ref.watch(appDatabaseProvider)->scope() == QStringLiteral("user_u1");
          return std::static_pointer_cast<BaptismRepository>(users ? user : guest);
        }),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        testModeProvider.overrideWithValue(false)});
    // The subscription keeps the list's notifier in use while the databases change, as an open
    // page would. It is cancelled before the container goes.
    auto held = container.listen(baptismNotifierProvider, [](const auto &, const auto &) {});
    const auto state = [&] { return container.read(baptismNotifierProvider); };
    ASSERT_TRUE(st::processEventsUntil([&] { return state().status == BaptismStatus::loaded; }));
    EXPECT_TRUE(state().rows().empty());
    scope.updateUserId(QStringLiteral("u1"));
    ASSERT_TRUE(st::processEventsUntil([&] { return state().rows().size() == 1; }));
    EXPECT_EQ(state().rows().front().id(), "a");
    held.cancel();
  }
  // Both settings outlive this test, so they are put back once the container is destroyed and
  // nothing reads the database any more.
  scope.updateUserId(std::nullopt);
  data::local::setDocumentsFolderOverride({});
}

}  // namespace

TEST_F(BaptismsPageTest, TheListPrintoutFromTheDataMenuReachesThePreviewWithTheShownRows) {
  BaptismPreviewCatcher preview(&window, container.get());
  // The printout holds the list state's rows, whatever preset narrows the table.
  page->setPreset(QStringLiteral("noBirthPlace"));
  // One row is shown but the printout below says three, which is what tells the state's rows from
  // the table's.
  ASSERT_EQ(page->shownRows().size(), 1u);
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  ASSERT_EQ(preview.opened, 1);
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  EXPECT_EQ(s.title, QStringLiteral("Księga Chrztów"));
  EXPECT_EQ(s.subtitle, QStringLiteral("Lista 3 wpisów"));
  const QString text = baptismPdfText(*container);
  for (const char *t : {"Numer Aktu", "Ochrzczony", "Data chrztu", "Miejsce", "Szafarz", "Jan Cieślak", "Marek Wójcik",
                        "Parafia św. Anny"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
  ASSERT_NE(preview.page, nullptr);
  st::settleEvents();
  EXPECT_EQ(preview.page->pageCount(), 1);
  render(preview.page, "baptisms/pdf_preview_1280.png");
}

TEST_F(BaptismsPageTest, TheBulkPrintoutHoldsTheSelectedRowsInListOrder) {
  BaptismPreviewCatcher preview(&window, container.get());
  // Ticked in the order c, a, the reverse of the list. If the printout followed the clicks,
  // Cieślak would stand before Adamski and the last check would fail.
  page->toggleSelected("c");
  page->toggleSelected("a");
  st::await(page->bulkPrintSelected());
  ASSERT_EQ(preview.opened, 1);
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).subtitle, QStringLiteral("Zaznaczone wpisy: 2"));
  const QString text = baptismPdfText(*container);
  EXPECT_TRUE(text.contains(QStringLiteral("Jan Adamski")));
  EXPECT_FALSE(text.contains(QStringLiteral("Jan Borowski")));
  // indexOf gives -1 for a missing name, which would also be smaller, so this relies on the check
  // above that Adamski is in the text.
  EXPECT_LT(text.indexOf(QStringLiteral("Jan Adamski")), text.indexOf(QStringLiteral("Jan Cieślak"))) << "list order";
}

TEST_F(BaptismsPageTest, FastPrintMakesTheCertificateOfTheFirstSelectedRecordInListOrder) {
  BaptismPreviewCatcher preview(&window, container.get());
  // Ticked c before b, so the first click and the first row in list order are different entries;
  // the certificate must be Borowski's.
  page->toggleSelected("c");
  page->toggleSelected("b");
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  answerNotes();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QStringLiteral("Świadectwo Chrztu"));
  EXPECT_TRUE(s.subtitle.endsWith(QStringLiteral("Jan Borowski"))) << s.subtitle.toStdString();
  EXPECT_TRUE(s.isSacramentDocument);
  // Back on the list (the preview takes the keys while it is shown), holding
  // the key repeats the print, asking about the notes again.
  preview.page->hide();
  page->setFocus();
  // With nothing selected the print takes the first row of the list, Adamski, who is expected
  // below.
  page->clearSelection();
  // The last argument marks the key press as an automatic repeat, which a held key sends. The
  // helper for single clicks has no such flag here, so the event is built by hand.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, QString(), true);
  QCoreApplication::sendEvent(page, &repeat);
  answerNotes();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }));
  EXPECT_TRUE(container->read(pdfGeneratorNotifierProvider).subtitle.endsWith(QStringLiteral("Jan Adamski")));
  // The certificate's notes are the register's annotation, never the office's note.
  EXPECT_TRUE(baptismPdfText(*container).contains(QStringLiteral("bierzmowany 2040")));
  EXPECT_FALSE(baptismPdfText(*container).contains(QStringLiteral("Notatka")));
}

TEST_F(BaptismsPageTest, APrintMenuDocumentLetsTheUserChooseTheRecord) {
  BaptismPreviewCatcher preview(&window, container.get());
  auto *print = st::find<SacramentPrintMenuButton>(page, "baptismPrintMenu");
  // The third of the six documents, counted from 0. The menu test checks their order.
  print->documentActions()[2]->trigger();  // Ad sacra
  auto *picker = waitFor<RecordPickerView>("recordPicker");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(st::processEventsUntil([&] { return picker->shownCount() == 3; }));
  picker->findChild<QLineEdit *>("recordPickerSearch")->setText(QStringLiteral("Cieślak"));
  ASSERT_EQ(picker->shownCount(), 1);
  picker->chooseShown(0);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).title, QStringLiteral("AD SACRA Wyciąg z aktu chrztu"));
  EXPECT_TRUE(container->read(pdfGeneratorNotifierProvider).subtitle.endsWith(QStringLiteral("Jan Cieślak")));
}

TEST_F(BaptismsPageTest, DictationFillsTheFormWithHighlightsAndOneUndoRestoresIt) {
  // The interface speaks Polish, for which no speech model exists here: the dictation is typed.
  st::find<QAbstractButton>(page, "baptismDictateButton")->click();
  auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(form, nullptr);
  // Listening starts after the form has its proposals. Ending the dictation earlier could let the
  // proposals overwrite dictated values.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->isCompleted() && form->dictationControl()->isListening(); }))
      << "the dictated entry starts listening";
  // The number the form proposed, kept because the undo has to bring back this value and not an
  // empty field.
  const QString suggested = form->controller("baptismNumber")->text();
  form->dictationControl()->transcript()->setText(QStringLiteral(
      "Zofia Nowak, córka Jana i Marii, data chrztu 5.3.2024, rodzice zamieszkali w Krakowie ul. Polna 5. "
      "Szafarz ks. Anzelm Gąbka. Uwagi: bez uwag"));
  // Stopping is what puts the text into the fields; until then it is only a transcript.
  form->dictationControl()->stopButton()->click();
  EXPECT_EQ(form->controller("baptizedFirstName")->text(), "Zofia");
  EXPECT_EQ(form->controller("baptismDate")->text(), "05.03.2024");
  EXPECT_EQ(form->controller("fatherLastName")->text(), "Nowak") << "the child's last name";
  EXPECT_TRUE(form->motherSameAddress()->isChecked());
  EXPECT_EQ(form->controller("notes")->text(), "bez uwag") << "the two phases leave the notes once";
  // Anzelm Gąbka is not among the parish's two ministers, so the form switches to another minister
  // and keeps the name as text.
  EXPECT_TRUE(form->isOtherPriest());
  EXPECT_EQ(form->controller("priestFullName")->text(), QStringLiteral("ks. Anzelm Gąbka"));
  EXPECT_TRUE(form->highlight("baptizedFirstName")->isLit());
  EXPECT_TRUE(form->highlight("notes")->isLit());
  // The dictation named no godfather, so his field must not be marked as filled.
  EXPECT_FALSE(form->highlight("godfatherFirstName")->isLit());
  const auto &state = container->read(baptismFormNotifierProvider);
  EXPECT_EQ(state.baptizedFirstName, "Zofia");
  EXPECT_EQ(state.baptismDate.date(), QDate(2024, 3, 5));
  render(window.findChild<QWidget *>("baptismFormFrame"), "baptisms/form_dictated_1280.png");
  // A second dictation, then one undo: back to the form before the first.
  form->dictationControl()->startListening();
  form->dictationControl()->transcript()->setText(QStringLiteral("numer aktu 99/2024"));
  form->dictationControl()->stopListening();
  EXPECT_EQ(form->controller("baptismNumber")->text(), "99/2024");
  // One undo goes back over both dictations. The fields, the ticked box, the highlights and the
  // form's state all have to return together, or a later save would store values no longer on the
  // screen.
  form->dictationControl()->undoButton()->click();
  EXPECT_EQ(form->controller("baptismNumber")->text(), suggested);
  EXPECT_EQ(form->controller("baptizedFirstName")->text(), "");
  EXPECT_FALSE(form->motherSameAddress()->isChecked());
  EXPECT_FALSE(form->highlight("baptizedFirstName")->isLit());
  EXPECT_TRUE(form->dictatedFields().isEmpty());
  EXPECT_EQ(container->read(baptismFormNotifierProvider).baptismNumber, suggested);
  form->cancelButton()->click();
  SarvelToast::dismiss();
}

TEST_F(BaptismsPageTest, DictatedMapsFollowTheFormsMergeRules) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // An empty first key stops the act number, even when a later key holds one.
  form->applyDictatedFields({{"baptism_number", ""}, {"act_number", "5/2024"}});
  EXPECT_NE(form->controller("baptismNumber")->text(), "5/2024");
  // A single full name is split at its first word: "Anna" becomes the first name and "Maria
  // Kowalska" the last name.
  form->applyDictatedFields({{"baptized_name", "Anna Maria Kowalska"}});
  EXPECT_EQ(form->controller("baptizedFirstName")->text(), "Anna");
  EXPECT_EQ(form->controller("baptizedLastName")->text(), "Maria Kowalska");
  // A last name given under its own key wins over the one split from the full name: "Lis", not
  // "Maria Nowak".
  form->applyDictatedFields({{"baptized_name", "Ewa Maria Nowak"}, {"last_name", "Lis"}});
  EXPECT_EQ(form->controller("baptizedLastName")->text(), "Lis");
  // Words that are no readable date stay visible in the field, so the user can correct them, while
  // the form's state holds no date at all.
  form->applyDictatedFields({{"birth_date", "piątego maja"}});
  EXPECT_EQ(form->controller("birthDate")->text(), QStringLiteral("piątego maja"));
  EXPECT_FALSE(container->read(baptismFormNotifierProvider).birthDate.has_value());
  form->applyDictatedFields({{"priest", "ks. Piotr Nowak"}});
  EXPECT_EQ(form->selectedPriestId(), "pr2") << "a parish priest is chosen as if from the list";
  // "niekatolicki" contains "katolicki", so a plain search for the second word would take it for a
  // Catholic marriage. Spoken Polish and the stored identifiers are both understood, and a word
  // that fits nothing becomes "other" with the text kept beside it.
  const std::vector<std::pair<QString, ParentsConnectionType>> unions = {
      {"niekatolicki", ParentsConnectionType::nonCatholicMarriage},
      {QStringLiteral("ślub kościelny"), ParentsConnectionType::catholicMarriage},
      {"ślub cywilny", ParentsConnectionType::nonCatholicMarriage},
      {QStringLiteral("wolny związek"), ParentsConnectionType::noMarriage},
      {QStringLiteral("małżeństwo"), ParentsConnectionType::married},
      {"civilMarriage", ParentsConnectionType::nonCatholicMarriage},
      {"catholicMarriage", ParentsConnectionType::catholicMarriage},
      {"konkubinat", ParentsConnectionType::other}};
  for (const auto &[text, kind] : unions) {
    form->applyDictatedFields({{"parents_connection", text}});
    EXPECT_EQ(container->read(baptismFormNotifierProvider).parentsConnection, kind) << text.toStdString();
  }
  EXPECT_EQ(form->controller("parentsConnectionOther")->text(), "konkubinat");
  EXPECT_TRUE(form->findChild<QWidget *>("parentsConnectionOtherField")->isVisibleTo(form));
  form->cancelButton()->click();
}

TEST_F(BaptismsPageTest, TheFormShowsTheSharedSavingOverlaySuccessBannerAndUnionChoice) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  auto *overlay = form->findChild<FormLoadingIndicator *>("formLoadingIndicator");
  auto *banner = form->findChild<FormSuccessMessage *>("formSuccessMessage");
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(overlay->overlayShown());
  EXPECT_FALSE(banner->isVisibleTo(form));
  // The saving and success states are set directly, without a save, so that each can be looked at
  // for as long as the test needs.
  auto &state = container->notifier(formErrorProvider);
  state.setLoading(true);
  st::settleEvents();
  EXPECT_TRUE(overlay->overlayShown()) << "the fields stand under the saving overlay";
  state.setLoading(false);
  state.setSuccess();
  st::settleEvents();
  EXPECT_FALSE(overlay->overlayShown());
  EXPECT_TRUE(banner->isVisibleTo(form));
  EXPECT_EQ(banner->findChild<QLabel *>("formSuccessText")->text(), QStringLiteral("Chrzest został pomyślnie dodany"));
  st::find<QAbstractButton>(banner, "formSuccessDismiss")->click();
  st::settleEvents();
  EXPECT_FALSE(container->read(formErrorProvider).isSuccess) << "the close button clears the success";
  EXPECT_FALSE(banner->isVisibleTo(form));

  // The union is the shared drop-down: a choice tells the form state and clears the field's error.
  auto *unionField = form->findChild<ValidatedDropdownBase *>("parentsConnectionField");
  ASSERT_NE(unionField, nullptr);
  EXPECT_EQ(unionField->combo(), form->unionList());
  EXPECT_EQ(form->unionList()->currentText(), QStringLiteral("Małżeństwo katolickie"));
  // An error is placed on the field first, so that its absence after the choice shows that the
  // choice cleared it.
  state.setFieldError("parentsConnection", "Wybierz typ połączenia");
  const int other = form->unionList()->findText(QStringLiteral("Inne"));
  // Setting the index in code does not emit activated, which Qt sends only for a user's choice. It
  // is emitted by hand to complete the user's action.
  form->unionList()->setCurrentIndex(other);
  emit form->unionList()->activated(other);
  st::settleEvents();
  EXPECT_EQ(container->read(baptismFormNotifierProvider).parentsConnection, ParentsConnectionType::other);
  EXPECT_FALSE(container->read(formErrorProvider).fieldErrors.contains("parentsConnection"));
  EXPECT_TRUE(form->findChild<QWidget *>("parentsConnectionOtherField")->isVisibleTo(form));
  // A dictated union shows in the drop-down without a choice being made.
  form->applyDictatedFields({{"parents_connection", QStringLiteral("wolny związek")}});
  EXPECT_EQ(form->unionList()->currentText(), QStringLiteral("Bez ślubu"));
  EXPECT_FALSE(unionField->validate().has_value());
  // The undo returns to the choice made by hand before the dictation, "Inne", and not to the
  // form's first proposal.
  form->undoDictation();
  EXPECT_EQ(form->unionList()->currentText(), QStringLiteral("Inne"));
  form->cancelButton()->click();
  confirm();  // the changed form asks before it discards
}

// "Wczytaj ze skanu" on the form, a page rendered from known text, the local OCR server.
TEST_F(BaptismsPageTest, ARenderedPageFillsTheFormThroughTheLocalOcrServer) {
  const QUrl server = st::localOcrServer();
  ASSERT_TRUE(server.isValid()) << "the local OCR server did not start";
  auto client = std::make_shared<OcrRemoteDataSourceImpl>(server.toString());
  // The recognition service asks for its client through a function. The lambda holds the shared
  // pointer by value, so the client lives as long as the service.
  scans->delegate = std::make_shared<OcrRecognitionService>(
      [client]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { co_return client; });
  // This local file hides the fixture's page inside the test. openAdd is a member of the fixture
  // and still uses the list page.
  QFile page(dir.file("strona.png"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(st::renderRegisterPage(st::baptismPageLines()));
  // Closed before the scan, so that everything written is on disk when the file is opened for
  // reading.
  page.close();
  dialogs.openPath = page.fileName();
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  // The form already has a proposed number, so the test waits for the page's own "12/1950" and not
  // just for a filled field. The limit is long because the picture is really read.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("baptismNumber")->text() == "12/1950"; }, 60000));
  EXPECT_EQ(form->controller("baptizedFirstName")->text(), "Jan");
  EXPECT_EQ(form->controller("baptizedLastName")->text(), "Kowalski");
  EXPECT_EQ(form->controller("baptismDate")->text(), "12.03.1950");
  EXPECT_EQ(form->controller("godmotherLastName")->text(), QStringLiteral("Zielińska"));
  scans->delegate.reset();
  form->cancelButton()->click();
  confirm();
  SarvelToast::dismiss();
}

// The certificate the system prints, scanned back through the form's
// "Wczytaj ze skanu": every value it shows lands in its field.
TEST_F(BaptismsPageTest, APrintedCertificateScannedBackFillsTheFormWithItsValues) {
  const QUrl server = st::localOcrServer();
  ASSERT_TRUE(server.isValid()) << "the local OCR server did not start";
  auto client = std::make_shared<OcrRemoteDataSourceImpl>(server.toString());
  scans->delegate = std::make_shared<OcrRecognitionService>(
      [client]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { co_return client; });
  // The same entry makes the certificate and gives the expected values, so the test compares what
  // went onto the paper with what came back from it.
  const Baptism printed = st::certificateBaptism();
  QFile pdf(dir.file("swiadectwo.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.write(BaptismCertificateGenerator::generate(printed, st::certificateParish(), st::certificateContext("pl")).bytes);
  pdf.close();
  dialogs.openPath = pdf.fileName();
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  // The last name starts empty on a new form, so its being filled marks the end of the reading.
  ASSERT_TRUE(st::processEventsUntil([&] { return !form->controller("baptizedLastName")->text().isEmpty(); }, 60000));
  const std::vector<std::pair<const char *, QString>> expected = {
      {"baptismNumber", printed.baptismNumber()},
      {"birthPlace", printed.birthPlace()},
      {"baptizedFirstName", printed.baptizedFirstName()},
      {"baptizedLastName", printed.baptizedLastName()},
      {"fatherFirstName", printed.father().firstName()},
      {"motherFirstName", printed.mother().firstName()},
      {"motherMaidenName", printed.mother().maidenName().value_or(QString())},
      {"birthDate", printed.birthDate()->toString(QStringLiteral("dd.MM.yyyy"))},
      {"baptismDate", printed.baptismDate().toString(QStringLiteral("dd.MM.yyyy"))},
      // The certificate's notes are the register's annotations.
      {"notes", printed.priestEntries().value_or(QString())},
  };
  // The field's name is added to the message, as the values alone would not tell which of the
  // fields went wrong.
  for (const auto &[field, value] : expected) EXPECT_EQ(form->controller(field)->text(), value) << field;
  render(form, QStringLiteral("scan/baptism_from_certificate.png"));
  scans->delegate.reset();
  form->cancelButton()->click();
  confirm();
  SarvelToast::dismiss();
}

// Another parish's certificate (captions over boxes, drawn outside the code)
// through "Wczytaj ze skanu": its values replace the form's proposed number
// and today's date, the civil act's number is a number, and the filled
// fields say they came from a scan.
TEST_F(BaptismsPageTest, AnotherParishsCertificateFillsTheFormAndItsFieldsSayTheyCameFromAScan) {
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  dialogs.openPath =
      QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../ocr/corpus/baptism_certificate_boxes.png"));
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  // Unlike an empty field, the number starts with a proposal, so the wait is for the value from
  // the certificate that replaces it.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("baptismNumber")->text() == "143/1990"; }, 60000));
  const std::vector<std::pair<const char *, QString>> expected = {
      {"baptizedFirstName", QStringLiteral("Katarzyna Anna")}, {"baptizedLastName", QStringLiteral("Lis")},
      {"birthDate", QStringLiteral("02.04.1990")},              {"baptismDate", QStringLiteral("22.04.1990")},
      {"birthPlace", QStringLiteral("Wadowice")},               {"birthCertificateNumber", QStringLiteral("512/1990")},
      {"fatherFirstName", QStringLiteral("Andrzej")},           {"fatherLastName", QStringLiteral("Lis")},
      {"motherFirstName", QStringLiteral("Beata")},             {"motherMaidenName", QStringLiteral("Sikora")},
      {"godfatherFirstName", QStringLiteral("Marek")},          {"godfatherLastName", QStringLiteral("Sikora")},
      {"godmotherFirstName", QStringLiteral("Ilona")},          {"godmotherLastName", QStringLiteral("Lis")},
  };
  for (const auto &[field, value] : expected) EXPECT_EQ(form->controller(field)->text(), value) << field;
  // The text in the field and the date in the form's state are kept separately. A date only shown,
  // but not taken over, would be lost on saving.
  EXPECT_EQ(container->read(baptismFormNotifierProvider).baptismDate.date(), QDate(1990, 4, 22));
  ASSERT_TRUE(form->highlight("baptizedFirstName")->isLit());
  EXPECT_EQ(form->highlight("baptizedFirstName")->badge()->toolTip(), QStringLiteral("Uzupełniono ze skanu"));
  render(window.findChild<QWidget *>("baptismFormFrame"), "scan/baptism_form_from_other_certificate.png");
  scans->delegate.reset();
  form->cancelButton()->click();
  confirm();
  SarvelToast::dismiss();

  // A parent read by the given name alone takes the child's surname in the parent's own form.
  ParishRecordDto daughter;
  daughter.firstName = QStringLiteral("Katarzyna");
  daughter.lastName = QStringLiteral("Kowalska");
  daughter.fatherName = QStringLiteral("Jan");
  daughter.motherName = QStringLiteral("Anna");
  daughter.notes = QStringLiteral("USC Lipnica 77/2001");
  // The delegate was reset above, so the fake answers with this preset record. No file is written
  // at the path given next.
  scans->records = {daughter};
  dialogs.openPath = dir.file("skan.jpg");
  form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "formScan")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("baptizedLastName")->text() == QStringLiteral("Kowalska"); }));
  // The surname is adapted to each parent: from the daughter's Kowalska the father becomes
  // Kowalski, while the mother keeps Kowalska.
  EXPECT_EQ(form->controller("fatherLastName")->text(), QStringLiteral("Kowalski"));
  EXPECT_EQ(form->controller("motherLastName")->text(), QStringLiteral("Kowalska"));
  EXPECT_EQ(form->controller("birthCertificateNumber")->text(), QStringLiteral("77/2001")) << "the office's town is no number";
  form->cancelButton()->click();
  confirm();
  SarvelToast::dismiss();
}

TEST_F(BaptismsPageTest, AScanFillsTheFormAndTheUndoOfDictationRemovesIt) {
  ParishRecordDto record;
  record.actNumber = "77/2024";
  record.firstName = "Julia";
  record.lastName = "Mazur";
  record.dateOfSacrament = "2024-06-02";
  // Two names without roles: the second, Ewa Kos, ends in the godmother's fields.
  record.godparentsOrWitnesses = {"Adam Kos", "Ewa Kos"};
  scans->records = {record};
  dialogs.openPath = dir.file("skan.jpg");
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  // Kept for the undo, which must bring back the proposed number and not leave the field empty.
  const QString suggested = form->controller("baptismNumber")->text();
  st::find<QAbstractButton>(form, "formScan")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("baptismNumber")->text() == "77/2024"; }));
  EXPECT_EQ(scans->seen, QStringList({dir.file("skan.jpg") + "|chrzest"}));
  EXPECT_EQ(form->controller("baptismDate")->text(), "02.06.2024");
  EXPECT_EQ(form->controller("godmotherLastName")->text(), "Kos");
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza."));
  // A scan goes through the same undo as a dictation. Afterwards the form counts as unchanged, so
  // cancelling below closes it without a question.
  form->undoDictation();
  EXPECT_EQ(form->controller("baptismNumber")->text(), suggested);
  EXPECT_EQ(form->controller("godmotherLastName")->text(), "");
  form->cancelButton()->click();
  SarvelToast::dismiss();
}
