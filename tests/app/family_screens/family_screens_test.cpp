// The families screens driven as a user would, offscreen, by object name,
// over the real local store: a household added with its members in one
// step, a failed save that keeps the dialog open and writes nothing more,
// search by a member's name, presets and sorting, the bulk deletion with its
// undo, the member dialog's rules, the registered parishioners; and PNGs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include "support/widget_input.h"
#include <QToolButton>

#include "app/family_data/family_fixture.h"
#include "../offerings/spreadsheet_files_dir.h"
#include "core/commands/command_history.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/family_audit_service.h"
#include "features/families/presentation/pages/families_list_body.h"
#include "features/families/presentation/pages/families_list_page.h"
#include "features/families/presentation/pages/registered_parishioners_page.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_edit_dialog.h"
#include "features/families/presentation/widgets/family_form_texts.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/families/presentation/widgets/family_preview_dialog.h"
#include "features/families/presentation/widgets/genealogical_tree_widget.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/registers/ui/sacrament_data_table.h"
#include <QCalendarWidget>
#include <QTabWidget>
#include <QTableView>
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "support/applied_theme.h"
#include "support/file_dialog_driver.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "support/scan_files.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The file dialogs answered with the paths a test names.
class FamilyScreensDialogs : public FileDialogs {
 public:
  // The paths an open dialog answers with. They are not used up by a pick, so a second import or
  // scan in the same test gets the same file until the test assigns others.
  QStringList openPaths;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    // An empty list stands for a user who cancelled the dialog. With several paths this one-file
    // form hands over the first and ignores the rest.
    if (openPaths.isEmpty()) co_return std::nullopt;
    co_return QString(openPaths.front());
  }
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(openPaths); }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
};

// The synchronisation an import asks for, counted and never sent anywhere.
class FamilyScreensSync : public ImprovedSyncService {
 public:
  // Raised once per request, so a test can tell one synchronisation after an import from one per
  // imported row.
  int runs = 0;
  // Completes without suspending and with an empty error, so the code that asked carries on at
  // once, as after a run that went well.
  QCoro::Task<SyncResult> synchronizeAll(bool) override {
    ++runs;
    co_return SyncResult{true, std::nullopt, 0, 0};
  }
};

// A recogniser that reads the records a test gives it from any page.
class FamilyScreensRecognition : public RecordRecognitionService {
 public:
  // Copied into the outcome of each call, not moved out of here: the same card can be scanned
  // again, and a test may put other records in between two scans.
  std::vector<ParishRecordDto> records;
  // One entry per call in the form path|code, for example "/tmp/x/karta.png|rodzina". It grows
  // over the whole test, so a second scan is checked by the last entry or by the size.
  QStringList seen;
  // The file's content plays no part in the answer. The path and the code are noted before the
  // answer is built, which lets a test check both which file was picked and which record kind the
  // screen asked for.
  QCoro::Task<ScanRecognitionOutcome> recognise(QString path, QString code, ScanRecognitionContext) override {
    seen << path + "|" + code;
    ScanRecognitionOutcome out;
    out.records = records;
    co_return out;
  }
};

// Pictures go into a folder under the system's temporary directory, and whether the write worked
// is not checked: a picture that could not be saved does not fail the test. mkpath creates missing
// parents and also succeeds when the folder is already there.
void familyScreenShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("family_screens"));
  QDir().mkpath(dir);
  saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Kept beside the test executable, for a look after the run.
void lookAt(QWidget *w, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/png/families");
  QDir().mkpath(dir);
  // Unlike the pictures in the temporary folder, this one is part of the test: a render that
  // cannot be written is reported as a failure, while the test goes on.
  EXPECT_TRUE(saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// googletest builds a new object of this class for each test, so database, files, container and
// window are not shared between tests. Pages and dialogs are made as children of the window and
// are given the container, so they have to be deleted before the container is; TearDown keeps that
// order.
class FamilyScreens : public ::testing::Test {
 protected:
  // The store under the screens and also what the assertions read directly with SQL. A check
  // through it sees what was really written, not what a page still holds in memory.
  FamilyDatabase local;
  TempDir files;
  FamilyScreensDialogs dialogs;
  // Shared because the container's override holds it as the service's base type while the test
  // keeps this pointer to set the records and read what was asked.
  std::shared_ptr<FamilyScreensRecognition> scans = std::make_shared<FamilyScreensRecognition>();
  std::shared_ptr<FamilyScreensSync> sync = std::make_shared<FamilyScreensSync>();
  // Held by pointer so that a test can exchange the whole container for one with another parish
  // halfway through.
  std::unique_ptr<ProviderContainer> container;
  // The root of the lookups by object name. Whatever a test wants to find with waitFor has to hang
  // somewhere below this widget.
  QWidget window;
  // The households the preview's badge sent, and the answer it gets.
  std::shared_ptr<QStringList> sentHouseholds = std::make_shared<QStringList>();
  // Read when a send is answered, not when the container is built, so a test can change it after
  // the page is already open.
  std::shared_ptr<bool> sendAnswer = std::make_shared<bool>(true);

  void SetUp() override {
    // Households refer to a parish, and the store refuses one whose parish it does not know; the
    // test of the failed save relies on exactly that. This row lets the ordinary saves under
    // "test_parish" through.
    for (const char *parish : {"test_parish"}) insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
    makeContainer(std::nullopt);
    FileDialogs::setInstance(&dialogs);
    window.resize(1280, 860);
    // Shown before any page exists, since isVisible and the clicks on child widgets depend on the
    // window above them being visible.
    window.show();
  }
  // The office's parish as its configuration holds it (none by default).
  void makeContainer(std::optional<ParishConfiguration> parish) {
    // The global pointer is taken away before the old container dies, so nothing can reach a
    // destroyed one through it. Pages built on the old container must be gone by the time this
    // runs; the test that calls it in a loop deletes its page at the end of each round.
    if (container) ProviderContainer::setGlobal(nullptr);
    container.reset();
    // The active parish and the current parish carry the same id as the row inserted in SetUp. A
    // form that takes its parish from here therefore makes a household the database accepts.
    std::vector<platform::state::Override> overrides{
        appDatabaseProvider.overrideWithValue(local.db),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
            CurrentParishInfo{"test_parish", "Parafia św. Anny", std::nullopt, std::nullopt})),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
        improvedSyncServiceProvider.overrideWithValue(std::static_pointer_cast<ImprovedSyncService>(sync)),
        familySyncNowProvider.overrideWithValue(FamilySyncNow([sent = sentHouseholds, answer = sendAnswer](QString id) -> QCoro::Task<bool> {
          // The id is noted before the answer is given, so a send answered with false would be
          // listed too. The lambda owns shared copies of the list and the flag and does not depend
          // on the fixture's address.
          sent->append(id);
          co_return *answer;
        }))};
    // Without a parish the override is left out altogether, and the provider keeps its own value
    // instead of being forced to an empty one.
    if (parish) overrides.push_back(parishConfigurationProvider.overrideWithValue(parish));
    container = std::make_unique<ProviderContainer>(std::move(overrides));
    // The global is a plain pointer and owns nothing. The unique_ptr above stays the owner, which
    // is why the pointer has to be cleared before each reset.
    ProviderContainer::setGlobal(container.get());
  }
  void TearDown() override {
    // Direct children suffice, because deleting a widget deletes its descendants. A recursive list
    // would still name those descendants after their parent had taken them along, and the loop
    // would delete them twice.
    for (auto *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    // Objects released with deleteLater go away when their DeferredDelete event is delivered, so
    // that event type is sent explicitly. Handling one can post more work, a coroutine resuming or
    // another deletion, hence several rounds while the container still exists.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    ProviderContainer::setGlobal(nullptr);
    // The dialogs object is a member of this fixture and dies with it, so the static instance must
    // stop pointing at it here.
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
    // Last, after the widgets, their pending deletions and the toast are gone, since any of them
    // may still read a provider on the way out.
    container.reset();
  }
  // The QFile closes when the function returns, which flushes the bytes, so a caller can hand the
  // path straight to an import. An open that fails is reported as a test failure, but the path is
  // returned all the same.
  QString writeFile(const QString &name, const QByteArray &bytes) {
    const QString path = files.file(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Gives an empty text while no toast is active, so a wait that compares it with a message simply
  // goes on. Tests that expect several messages dismiss the old one in between, or an earlier
  // toast could satisfy the later check.
  QString lastToast() {
    const auto &active = SarvelToast::activeNotification().value();
    return active ? active->message : QString();
  }
  // Runs the event loop until a widget of this type and name exists below the window, for at most
  // three seconds. It returns null after that, so callers check the result before using it. Being
  // found does not mean that an opening animation has ended.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  // Counterpart of waitFor for closing: it lets deferred deletions happen while it waits and
  // reports false if the widget is still there at the end. Waiting here before opening the same
  // dialog again keeps the next lookup from finding the old one.
  bool gone(const QString &name) {
    return processDeletionsUntil([&] {
      return window.findChild<QWidget *>(name) == nullptr;
    });
  }
  // Adds a member through the member dialog the way a user fills it.
  void addMemberThroughDialog(const QString &button, const QString &first, const QString &last = {}) {
    // The ASSERTs in this helper leave the helper only, not the test that called it. That is why
    // the tests check the number of members themselves after calling it.
    auto *add = waitFor<QPushButton>(button);
    ASSERT_NE(add, nullptr) << button.toStdString();
    TestInput::mouseClick(add, Qt::LeftButton);
    auto *dialog = waitFor<FamilyMemberEditDialog>("familyMemberEditDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit *>("memberFirstName")->setText(first);
    // Without a surname the field is left as the dialog opened it, which is how a test sees the
    // household's name being proposed.
    if (!last.isEmpty()) dialog->findChild<QLineEdit *>("memberLastName")->setText(last);
    TestInput::mouseClick(dialog->findChild<QPushButton *>("memberSave"), Qt::LeftButton);
    ASSERT_TRUE(gone("familyMemberEditDialog"));
  }
  // The condition is pasted into the SQL as it stands; the default "1" is true for all rows.
  // Deletion here marks rows and keeps them, so a plain count includes deleted ones, and tests
  // that care add is_deleted to the condition.
  int rows(const QString &table, const QString &where = "1") { return local.count(table, where); }
};

TEST_F(FamilyScreens, ANewHouseholdIsStoredWithItsMembersAndOneAuditEntry) {
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  TestInput::mouseClick(waitFor<QPushButton>("familiesAdd"), Qt::LeftButton);
  auto *dialog = waitFor<FamilyEditDialog>("familyEditDialog");
  ASSERT_NE(dialog, nullptr);
  // Blanks on both sides on purpose: the member's surname and the stored row are both expected as
  // "Rizar", so the trimming is checked twice.
  dialog->findChild<QLineEdit *>("familyName")->setText("  Rizar ");
  dialog->findChild<QLineEdit *>("familyStreet")->setText("Kościelna");
  // Set before the members are added, because a parent takes the date at the moment it is added.
  // Set afterwards, it would not show whether the form hands it on.
  dialog->setWeddingDate(QDateTime(QDate(2010, 6, 12), QTime(0, 0), Qt::LocalTime));
  addMemberThroughDialog("fillParent_M", "Jan");
  addMemberThroughDialog("familyChildrenCardAdd", "Kuba");
  ASSERT_EQ(dialog->members().size(), 2u);
  EXPECT_EQ(dialog->members()[0].lastName, "Rizar") << "the household's name";
  EXPECT_TRUE(dialog->members()[0].weddingDate.has_value()) << "a parent takes the wedding date";
  EXPECT_FALSE(dialog->members()[1].weddingDate.has_value()) << "a child does not";
  // Members of a new household live in the dialog until the save. This check separates that from
  // the stored household, whose member changes are written at once.
  EXPECT_EQ(rows("families"), 0) << "nothing is stored before the save";
  familyScreenShot(&window, "family_edit_new");

  TestInput::mouseClick(dialog->findChild<QPushButton *>("familySave"), Qt::LeftButton);
  ASSERT_TRUE(gone("familyEditDialog"));
  EXPECT_EQ(rows("families", "family_name = 'Rizar' AND address_street = 'Kościelna'"), 1);
  EXPECT_EQ(rows("family_members"), 2);
  // The description carries the count of members, so one entry covers the household and both
  // people. A separate entry per member would make the count by user name below come out higher
  // than 1.
  EXPECT_EQ(rows("family_audit_logs", "action = 'create' AND description = "
                                      "'Utworzono nową kartotekę rodziny: Rizar z liczbą osób: 2'"),
            1);
  EXPECT_EQ(rows("family_audit_logs", "user_name = 'Kancelaria'"), 1) << "no signed-in e-mail";
  // The page is not told about the save by the test. It has to pick the new household up from the
  // store, which happens over the event loop, hence a wait and not a direct check.
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  familyScreenShot(&window, "families_list_desktop");
  window.resize(480, 860);
  page->resize(window.size());
  // The condition is never met, so this just runs the event loop for 50 ms and lets the narrow
  // layout settle before the picture.
  processEventsUntil([] { return false; }, 50);
  familyScreenShot(&window, "families_list_narrow");
}

// The office's window at 1366x768 under a title bar: the member dialog opened
// from the household form keeps each field whole, its form scrolls instead,
// and its dictation names what it fills.
TEST_F(FamilyScreens, TheMemberDialogKeepsItsFieldsWholeInALowWindow) {
  const ScopedAppTheme themed(lightTheme());  // the application's fields, padded as it draws them
  // 768 pixels of screen less 48 for the title bar leave 720 for the window's content.
  window.resize(1366, 720);
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  TestInput::mouseClick(waitFor<QPushButton>("familiesAdd"), Qt::LeftButton);
  ASSERT_NE(waitFor<FamilyEditDialog>("familyEditDialog"), nullptr);
  TestInput::mouseClick(waitFor<QPushButton>("fillParent_M"), Qt::LeftButton);
  auto *dialog = waitFor<FamilyMemberEditDialog>("familyMemberEditDialog");
  ASSERT_NE(dialog, nullptr);
  auto *deceased = dialog->findChild<QCheckBox *>("memberDeceased");
  ASSERT_NE(deceased, nullptr);
  deceased->click();  // the form's longest shape: the date of death shown
  processEventsUntil([] { return false; }, 300);
  QStringList squeezed;
  // Collects all the offending fields instead of stopping at the first, with entries such as
  // "memberLastName: 30 of 38". isVisibleTo leaves out fields the form has hidden, which may have
  // any height, but keeps those merely scrolled out of view.
  for (QWidget *field : dialog->findChildren<QWidget *>())
    if ((qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)) && field->isVisibleTo(dialog) &&
        field->height() < field->sizeHint().height())
      squeezed << field->objectName() + QStringLiteral(": %1 of %2").arg(field->height()).arg(field->sizeHint().height());
  EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(", ").toStdString();
  auto *function = dialog->findChild<QLineEdit *>("memberFunction");
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->text(), "Ojciec / Mąż");
  // The dialog's bottom edge is translated into the window's coordinates, where 720 is the lowest
  // allowed value. Without it the fields could keep their height simply by pushing the buttons out
  // of the window.
  EXPECT_LE(dialog->mapTo(&window, QPoint(0, dialog->height())).y(), window.height()) << "the dialog ends in the window";
  auto *dictation = dialog->findChild<InlineDictationButton *>("memberDictation");
  ASSERT_NE(dictation, nullptr);
  EXPECT_EQ(dictation->button()->text().trimmed(), "Dyktuj dane członka rodziny");
  lookAt(&window, "family_member_low_window");
  // The end of the form is reached from the keyboard: the form scrolls to the
  // field Tab goes to, and typing there lands in it.
  auto *place = dialog->findChild<QLineEdit *>("memberPlaceOfBirth");
  auto *contact = dialog->findChild<QLineEdit *>("memberContact");
  auto *scroll = dialog->findChild<QScrollArea *>("memberFormScroll");
  ASSERT_TRUE(place && contact && scroll);
  // The focus starts on the field before the last one, and a real Tab moves it on. Giving the last
  // field the focus directly would leave out the scrolling that comes with moving by keyboard.
  place->setFocus();
  TestInput::keyClick(place, Qt::Key_Tab);
  processEventsUntil([] { return false; }, 100);
  ASSERT_TRUE(contact->hasFocus());
  // The field's rectangle in the viewport's coordinates. contains asks for the whole rectangle, so
  // a field showing half its height at the edge fails.
  const QRect shown(contact->mapTo(scroll->viewport(), QPoint(0, 0)), contact->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "the focused field is scrolled into view";
  TestInput::keyClicks(contact, QStringLiteral("tel. 600 100 200"));
  EXPECT_EQ(contact->text(), "tel. 600 100 200");
  lookAt(&window, "family_member_low_window_end");
}

TEST_F(FamilyScreens, AFailedSaveKeepsTheDialogOpenAndWritesNoMembersNorAudit) {
  // A household of a parish the database does not know cannot be stored.
  Family f = Family::initial("no-such-parish");
  // Opened directly on the window and not through the list, so that the household can carry a
  // parish of the test's choosing and save can be awaited for its result.
  auto *dialog = new FamilyEditDialog(*container, f, true, nullptr, &window);
  dialog->show();
  dialog->findChild<QLineEdit *>("familyName")->setText("Rizar");
  // The size is checked on the next line without running the event loop, so for a new household
  // the member must join the dialog's list before the task waits for anything.
  platform::state::detach(dialog->memberAdded(dialog->newMember("Ojciec / Mąż", "parent")));
  ASSERT_EQ(dialog->members().size(), 1u);
  // The dialog holds one household and one member at this point. The three counts below are zero
  // together, which shows that neither the member nor the audit entry was written ahead of the
  // household or left behind by it.
  EXPECT_FALSE(await(dialog->save()));
  EXPECT_TRUE(dialog->errorText().startsWith("Błąd podczas zapisywania: ")) << dialog->errorText().toStdString();
  EXPECT_TRUE(dialog->findChild<QPushButton *>("familySave")->isEnabled()) << "a second try is possible";
  EXPECT_EQ(rows("families"), 0);
  EXPECT_EQ(rows("family_members"), 0);
  EXPECT_EQ(rows("family_audit_logs"), 0);

  // Blanks alone count as no name. The message differs from the store's error above, so the form's
  // own check answers here, and the text of the failed save does not linger.
  dialog->findChild<QLineEdit *>("familyName")->setText("   ");
  EXPECT_FALSE(await(dialog->save()));
  EXPECT_EQ(dialog->errorText(), "Nazwisko rodziny jest wymagane.");
  delete dialog;
}

TEST_F(FamilyScreens, AStoredHouseholdsEditClearsAnEmptiedFieldAndItsMemberChangesAreWrittenAtOnce) {
  auto repo = container->read(familyRepositoryProvider);
  Family f = household("Rizar", "test_parish", "Polna", "4");
  await(repo->addFamily(f));
  await(repo->addMember(person(f.id, "Jan", "Rizar")));
  auto *dialog = new FamilyEditDialog(*container, f, false, nullptr, &window);
  dialog->show();
  // A stored household's members are read after the dialog opens. The deletion below needs the id
  // of a loaded member, so the test waits for the list first.
  ASSERT_TRUE(processEventsUntil([&] { return dialog->members().size() == 1; }));
  await(dialog->memberDeleted(dialog->members()[0].id));
  EXPECT_EQ(rows("family_members", "is_deleted = 1"), 1) << "written before the household is saved";
  // An emptied field must reach the database as an absence. If the save wrote only the fields that
  // hold something, the old street "Polna" would survive the edit.
  dialog->findChild<QLineEdit *>("familyStreet")->clear();
  EXPECT_TRUE(await(dialog->save()));
  // The helper returns the text "null" for an SQL NULL, so this tells a missing street from one
  // stored as an empty text.
  EXPECT_EQ(local.value("SELECT address_street FROM families WHERE id = ?", {f.id}), "null");
  EXPECT_EQ(local.value("SELECT revision FROM families WHERE id = ?", {f.id}), "1");
  EXPECT_EQ(rows("family_audit_logs", "action = 'update'"), 1);
  delete dialog;
}

TEST_F(FamilyScreens, SearchByAMembersNameWithAndWithoutPolishLettersThenBulkDeleteAndUndo) {
  auto repo = container->read(familyRepositoryProvider);
  // Names chosen for the checks that follow: "Rizar" and "Ridiz" share their first two letters,
  // and the members added below have surnames different from their household's, so a hit on
  // "zielony" can come only from the member.
  const Family a = household("Rizar", "test_parish"), b = household("Nowak", "test_parish"),
               c = household("Ridiz", "test_parish");
  for (const auto &f : {a, b, c}) await(repo->addFamily(f));
  await(repo->addMember(person(b.id, "Łucja", "Wiśniewska")));
  await(repo->addMember(person(c.id, "Marek", "Zielony")));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 3; }));

  auto *search = page->findChild<QLineEdit *>("familiesSearch");
  // The test driver types ASCII only: the field's text, then the change the field reports.
  search->setText("Łucja");
  page->onSearchChanged(search->text());
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  EXPECT_EQ(page->shownFamilies()[0].id, b.id);
  // The presets bar counts the answer once the loop has run.
  auto *bar = page->findChild<SavedViewsFilterBar *>();
  ASSERT_NE(bar, nullptr);
  // The first preset counts the households the search left, 1 of 3, and not those in the store.
  EXPECT_TRUE(processEventsUntil([&] { return bar->presets().size() == 5 && bar->presets()[0].count == 1; }));
  // Ctrl+F puts the keyboard into the search; every word, case and accents aside,
  // in any field of the household or its members.
  QApplication::setActiveWindow(&window);
  // The focus is put on the page first, so that finding it in the search field afterwards is the
  // work of the shortcut.
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), search);
  // The first text spells both of the member's names without Polish letters; the second mixes the
  // household's name in capitals with the member's first name. The letter ł needs a mapping of its
  // own, since Unicode does not decompose it into l and a mark the way it does ś or ć.
  for (const char *words : {"lucja wisniewska", "NOWAK łucja"}) {
    search->setText(QString::fromUtf8(words));
    page->onSearchChanged(search->text());
    EXPECT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1 && page->shownFamilies()[0].id == b.id; }))
        << words;
  }
  // "Łucja" belongs to the Nowak household and "Zielony" to Ridiz. Both words occur in the store,
  // but not in one household, so nothing may be shown.
  search->setText(QStringLiteral("Łucja Zielony"));
  page->onSearchChanged(search->text());
  EXPECT_TRUE(processEventsUntil([&] { return page->shownFamilies().empty(); })) << "the words of two households";
  // Emptied first, because the key presses are added to whatever text the field holds.
  search->clear();
  TestInput::keyClicks(search, "zielony");
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1 && page->shownFamilies()[0].id == c.id; }));
  // Takes the search back as well as widening the list: the field is expected to be empty
  // afterwards, which the hidden clear button a few lines on confirms.
  page->showAll();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 3; }));
  // The clear button shows with the first letter and empties the search at once.
  auto *clear = search->findChild<QAction *>("familiesSearchClear");
  ASSERT_NE(clear, nullptr);
  EXPECT_FALSE(clear->isVisible());
  TestInput::keyClicks(search, "nowak");
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  ASSERT_TRUE(clear->isVisible());
  familyScreenShot(page, QStringLiteral("families_search_with_clear"));
  // The line edit shows the action through a tool button of its own that has no name to look for.
  // It is reached through the objects the action is attached to, so the test can click it as a
  // user would.
  QToolButton *clearButton = nullptr;
  for (QObject *o : clear->associatedObjects())
    if (auto *b = qobject_cast<QToolButton *>(o)) clearButton = b;
  ASSERT_TRUE(clearButton && clearButton->isVisible());
  TestInput::mouseClick(clearButton, Qt::LeftButton);
  EXPECT_TRUE(search->text().isEmpty());
  EXPECT_FALSE(clear->isVisible());
  // Checked without running the event loop in between: the button must empty the query in the same
  // step as the text and not after a typing delay, or the old search would still be in force here.
  EXPECT_EQ(container->read(familySearchQueryProvider), QString());
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 3; }));

  // The order is by surname downwards: "Rizar" and "Ridiz" agree up to "Ri", and z comes after d.
  // The list is ordered again at once, so no wait is needed.
  page->setSort(FamiliesSort::surnameDesc);
  EXPECT_EQ(page->shownFamilies()[0].familyName, "Rizar");
  // None of the three households asks for attention, so the preset leaves the list empty. It is
  // set back to "all" before the selection, which needs the rows shown again.
  page->setPreset("attention");
  EXPECT_TRUE(page->shownFamilies().empty());
  page->setPreset("all");

  page->toggleSelected(a.id);
  page->toggleSelected(b.id);
  ASSERT_NE(page->findChild<QWidget *>("familiesBulkBar"), nullptr);
  // Detached and not awaited: the task waits for the answer to its question, and the test can give
  // that answer only if it gets to run on.
  platform::state::detach(page->bulkDeleteSelected());
  // With a null name Qt matches any object name, so the type alone picks the confirmation card
  // here.
  auto *confirm = waitFor<ConfirmDialogCard>(QString());
  ASSERT_NE(confirm, nullptr);
  TestInput::mouseClick(confirm->confirmButton(), Qt::LeftButton);
  // The store is checked before the page, which shows that the two rows were marked as deleted and
  // not merely taken out of the list.
  ASSERT_TRUE(processEventsUntil([&] { return rows("families", "is_deleted = 1") == 2; }));
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  // One undo brings back both households, so the bulk deletion has to be a single entry in the
  // history and not one per household.
  await(container->notifier(commandHistoryProvider).undo());
  EXPECT_EQ(rows("families", "is_deleted = 0"), 3);
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 3; }));

  // One household's deletion asks about it by name; cancelled, nothing goes.
  platform::state::detach(page->deleteOne(b));
  // Kept outside the wait so that a failure can print the label texts last seen. The list is
  // emptied on each poll, otherwise it would pile up the same labels again and again.
  QStringList texts;
  const bool asked = processEventsUntil([&] {
    texts.clear();
    for (auto *card : window.findChildren<ConfirmDialogCard *>())
      for (auto *l : card->findChildren<QLabel *>()) texts << l->text();
    return texts.join(QLatin1Char('|')).contains(QStringLiteral("usunąć rodzinę: Nowak"));
  });
  EXPECT_TRUE(asked) << texts.join(" | ").toStdString();
  // Closing the routes without an answer stands for cancelling. settleEvents then gives the
  // waiting task time to resume, so a deletion that wrongly followed would be in the count below.
  for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
  settleEvents();
  EXPECT_EQ(rows("families", "is_deleted = 0"), 3);
}

TEST_F(FamilyScreens, TheMemberDialogHandsOverWhatItsFieldsHold) {
  // Filled by the callback through a reference, so it shows exactly what the dialog passed on. The
  // dialogs that write to it are deleted while it is still in scope.
  FamilyMember handed;
  int calls = 0;
  FamilyMember start = FamilyMember::initial("f1");
  // A role the application does not know. The dialog shows it under the group for others, yet must
  // hand the stored word back unchanged as long as the user picks no group.
  start.memberRole = QStringLiteral("dziwna-rola");
  start.dateOfBirth = QDateTime(QDate(1980, 2, 29), QTime(0, 0), Qt::LocalTime);
  auto *dialog = new FamilyMemberEditDialog("f1", start, [&](const FamilyMember &m) {
    handed = m;
    ++calls;
  }, nullptr, &window);
  dialog->show();
  EXPECT_EQ(dialog->findChild<QLabel *>("memberRoleLine")->text(), "Grupa: Inni");
  // Both names are still empty, so the dialog refuses, and the callback must not have run at all.
  // A handler that was called before the check would show in the counter.
  EXPECT_FALSE(dialog->submit()) << "names are required";
  EXPECT_EQ(calls, 0);
  dialog->findChild<QLineEdit *>("memberFirstName")->setText(" Vod ");
  dialog->findChild<QLineEdit *>("memberLastName")->setText("Rizar");
  // The birth date was set when the dialog opened. Clearing the text has to give an absent date,
  // not the old one and not an invalid date object.
  dialog->findChild<QLineEdit *>("memberBirthDate")->clear();
  dialog->findChild<QLineEdit *>("memberFunction")->clear();
  EXPECT_TRUE(dialog->submit());
  EXPECT_EQ(handed.firstName, "Vod");
  EXPECT_FALSE(handed.dateOfBirth.has_value()) << "a cleared date is absent";
  EXPECT_EQ(handed.memberRole, "dziwna-rola") << "kept when no group was chosen";
  // The function field was cleared as well; an empty function is replaced by a general word and
  // does not stay empty.
  EXPECT_EQ(handed.function, "Domownik");

  // A dictated date of death switches the person to deceased; the group keywords.
  QVariantMap dictated{{"death_date", "12.03.2024"}, {"role", "dziadek"}};
  // Two effects are expected from two values: the date of death switches the deceased mark on
  // though no such field was dictated, and "dziadek" sets both the group and the wording of the
  // function.
  dialog->applyDictatedFields(dictated);
  EXPECT_TRUE(dialog->memberFromFields().isDeceased);
  EXPECT_EQ(dialog->memberFromFields().memberRole, "grandparent");
  EXPECT_EQ(dialog->memberFromFields().function, "Dziadek/Babcia");
  // One undo takes back the whole merge, the derived deceased mark included and not just the two
  // fields that were spoken.
  dialog->undoDictation();
  EXPECT_FALSE(dialog->memberFromFields().isDeceased);
  familyScreenShot(dialog, "family_member_dialog");
  delete dialog;

  // Typed as an office types them: the forms that read are taken, the others say why and change nothing.
  FamilyMember born = FamilyMember::initial("f1");
  born.firstName = QStringLiteral("Anna");
  born.lastName = QStringLiteral("Rizar");
  born.dateOfBirth = QDateTime(QDate(1975, 6, 1), QTime(0, 0), Qt::LocalTime);
  // A row without a saved date is one the dialog must refuse with the given reason. The member
  // already has a valid birth date, so each refused row also shows that a bad text does not
  // silently erase a good value.
  const struct {
    const char *typed;
    std::optional<QDate> saved;  // none: refused, the dialog stays
    const char *reason;
  } typings[] = {
      {"15.3.80", QDate(1980, 3, 15), ""},
      {"15/03/1980", QDate(1980, 3, 15), ""},
      {"15-03-1980", QDate(1980, 3, 15), ""},
      {"1980", std::nullopt, "Podaj pełną datę: dzień, miesiąc i rok"},
      {"31.02.1980", std::nullopt, "Taka data nie istnieje"},
      {"15.06.2090", std::nullopt, "Data nie może być z przyszłości"},
  };
  for (const auto &t : typings) {
    SCOPED_TRACE(t.typed);
    handed = FamilyMember{};
    // Reset for each row together with the received member; otherwise the result of the previous
    // typing could pass for this one.
    calls = 0;
    auto *typedIn = new FamilyMemberEditDialog("f1", born, [&](const FamilyMember &m) {
      handed = m;
      ++calls;
    }, nullptr, &window);
    typedIn->show();
    auto *line = typedIn->findChild<QLineEdit *>("memberBirthDate");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "01.06.1975");
    // The field opens with 01.06.1975. Selecting it all makes the first key replace the text, as a
    // user overtyping the date would do.
    line->selectAll();
    TestInput::keyClicks(line, QString::fromUtf8(t.typed));
    // The two-digit year of "15.3.80" is read as 1980. "1980" alone lacks day and month, 31
    // February does not exist, and 2090 lies ahead, so each of these three gets a reason of its
    // own.
    EXPECT_EQ(typedIn->submit(), t.saved.has_value());
    EXPECT_EQ(line->text(), QString::fromUtf8(t.typed)) << "what was typed stays";
    if (t.saved) {
      ASSERT_EQ(calls, 1);
      ASSERT_TRUE(handed.dateOfBirth.has_value());
      EXPECT_EQ(handed.dateOfBirth->date(), *t.saved);
    } else {
      EXPECT_EQ(calls, 0) << "the stored birth date is not erased";
      auto *reason = typedIn->findChild<QLabel *>("memberBirthDateValidationError");
      ASSERT_NE(reason, nullptr);
      EXPECT_EQ(reason->text(), QString::fromUtf8(t.reason));
      if (QLatin1String(t.typed) == QLatin1String("31.02.1980")) familyScreenShot(typedIn, "family_member_impossible_date");
    }
    delete typedIn;
  }

  EXPECT_EQ(FamilyMemberEditDialog::roleFromKeywords("babcia"), "other");
  EXPECT_EQ(FamilyMemberEditDialog::roleFromKeywords("matka"), "parent");
  // Born on 29 February 1980. On 28 February 2026 the birthday has not come yet, so 2026 - 1980 =
  // 46 is lowered to 45. On 1 March it has passed, and 46 stands, although the year has no 29
  // February.
  EXPECT_EQ(familyAgeText(QDateTime(QDate(1980, 2, 29), QTime(0, 0), Qt::LocalTime), QDate(2026, 2, 28)), "(45 l.)");
  EXPECT_EQ(familyAgeText(QDateTime(QDate(1980, 2, 29), QTime(0, 0), Qt::LocalTime), QDate(2026, 3, 1)), "(46 l.)");
}

// The office's own words for a member's function are stored in Polish ("Dziecko");
// the English interface shows them in English on the family form, the member
// dialog and the tree, and an unchanged dialog stores the Polish word again.
TEST_F(FamilyScreens, AStoredFunctionShowsInTheInterfacesLanguageAndIsStoredAsItWas) {
  const test::InterfaceLanguage english(QStringLiteral("en"));
  auto repo = container->read(familyRepositoryProvider);
  Family f = household("Rizar", "test_parish", "Polna", "4");
  await(repo->addFamily(f));
  FamilyMember child = person(f.id, "Ola", "Rizar");
  // Two kinds of function: "Dziecko" is one of the application's own words and is translated for
  // display, while "Chrzestny" is treated as typed by the office and must come through untouched.
  child.memberRole = QStringLiteral("child");
  child.function = QStringLiteral("Dziecko");
  FamilyMember lodger = person(f.id, "Jan", "Nowak");
  lodger.memberRole = QStringLiteral("other");
  lodger.function = QStringLiteral("Chrzestny");
  await(repo->addMember(child));
  await(repo->addMember(lodger));
  auto *form = new FamilyEditDialog(*container, f, false, nullptr, &window);
  form->show();
  ASSERT_TRUE(processEventsUntil([&] { return form->members().size() == 2; }));
  QStringList roles;
  for (auto *label : form->findChildren<QLabel *>("familyMemberRowRole")) roles << label->text();
  // Sorted because the order of the member rows is not what is checked here; without it the test
  // would depend on how the form arranges them.
  roles.sort();
  EXPECT_EQ(roles, QStringList({"Child", "Chrzestny"})) << "typed functions stay as typed";
  delete form;

  const struct {
    FamilyMember member;
    const char *shown;
    const char *stored;
  } cases[] = {{child, "Child", "Dziecko"}, {lodger, "Chrzestny", "Chrzestny"}};
  // The dialog is submitted without touching a field. If it stored the text it shows, the first
  // case would turn "Dziecko" into "Child" in the database merely because someone opened it in
  // English.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown);
    FamilyMember handed;
    auto *dialog = new FamilyMemberEditDialog(f.id, c.member, [&](const FamilyMember &m) { handed = m; }, nullptr, &window);
    dialog->show();
    EXPECT_EQ(dialog->findChild<QLineEdit *>("memberFunction")->text(), QString::fromUtf8(c.shown));
    EXPECT_TRUE(dialog->submit());
    EXPECT_EQ(handed.function, QString::fromUtf8(c.stored));
    delete dialog;
  }

  // A local object with the window as its parent: it is destroyed at the end of the test and takes
  // itself off the window's list then, so TearDown does not delete it again. The labels exist
  // after construction, without the tree being shown.
  GenealogicalTreeWidget tree({child}, [](const FamilyMember &) {}, &window);
  QStringList functions;
  for (auto *label : tree.findChildren<QLabel *>("treeNodeFunction")) functions << label->text();
  EXPECT_EQ(functions, QStringList({"Child"}));
}

// A surname wider than the node's box once overflowed its wrapped label and
// was cut at both ends ("owalczykowi"): each line now fits its box, a word
// too long for it ends in an ellipsis, and the whole name is the tooltip.
TEST_F(FamilyScreens, TheTreesNamesFitTheirNodesLineByLine) {
  std::vector<FamilyMember> members;
  for (const char *name : {"Andrzej Kowalczykowie", "Bartlomiej Kowalczykowie", "Jan Maria Konstanty Brzeczyszczykiewicz",
                           "Ola Rizar"}) {
    // The last word becomes the surname and all before it the first names, so the third entry
    // gives "Jan Maria Konstanty" and one surname of nineteen letters. That covers both many short
    // words and one that is too wide.
    const QStringList parts = QString::fromUtf8(name).split(QLatin1Char(' '));
    members.push_back(person("f1", parts.mid(0, parts.size() - 1).join(QLatin1Char(' ')), parts.last()));
  }
  auto *tree = new GenealogicalTreeWidget(members, [](const FamilyMember &) {}, &window);
  tree->resize(900, 400);
  tree->show();
  QApplication::processEvents();
  const auto labels = tree->findChildren<QLabel *>("treeNodeName");
  ASSERT_EQ(labels.size(), 4);
  for (QLabel *label : labels) {
    SCOPED_TRACE(label->text().toStdString());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    EXPECT_LE(lines.size(), 2);
    // Measured with the label's own font against the width left inside its margins. The label
    // breaks its text with explicit line ends, so each line can be checked alone and a wide one is
    // named in the failure.
    for (const QString &line : lines)
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
  }
  QStringList shown;
  for (QLabel *label : labels) shown << label->text();
  EXPECT_TRUE(shown.contains("Ola Rizar")) << "a short name stays on one line, whole";
  EXPECT_TRUE(shown.contains("Andrzej\nKowalczykowie") || shown.contains(QString::fromUtf8("Andrzej\nKowalczyk…")) ||
              std::any_of(shown.begin(), shown.end(), [](const QString &t) { return t.startsWith("Andrzej\nKowalczyk"); }))
      << shown.join(" | ").toStdString();
  familyScreenShot(tree, "family_tree_long_names");
  delete tree;
}

// The preview's badge of a local household sends that one household at a click, as the registers' previews do.
TEST_F(FamilyScreens, ThePreviewsLocalBadgeSendsTheOneHousehold) {
  auto repo = container->read(familyRepositoryProvider);
  const Family f = household("Rizar", "test_parish");
  await(repo->addFamily(f));
  // Loads the parish's households into the provider before the preview opens on one of them.
  await(container->notifier(familyNotifierProvider).getFamilies(QStringLiteral("test_parish")));
  // Opening a preview ends when the preview closes, so it runs detached. The lambda has no
  // captures and takes its values as parameters: a coroutine keeps copies of its parameters,
  // whereas captures would sit in the temporary lambda, gone at the end of this statement.
  platform::state::detach([](QWidget *w, ProviderContainer *c, Family family) -> QCoro::Task<> {
    auto opening = FamilyPreviewDialog::open(w, *c, family);
    co_await opening;
  }(&window, container.get(), f));
  auto *badge = waitFor<RecordSyncBadge>("badgeSync");
  ASSERT_NE(badge, nullptr);
  // The household was added locally and has not been sent, so the badge must not count it as
  // synchronised. That is the state in which a click on it has something to send.
  EXPECT_FALSE(badge->countsAsSynced());
  *sendAnswer = true;
  await(badge->triggerSync());
  // A comparison with the whole list, so a badge that sent twice or sent other households along
  // would fail.
  EXPECT_EQ(*sentHouseholds, QStringList{f.id});
  // Closing the route lets the detached coroutine above run to its end while the container it
  // points to still exists.
  for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
  settleEvents();
}

// "Dyktuj akt" opens the new household's form listening already, not the plain form.
TEST_F(FamilyScreens, TheListsDictateButtonOpensTheFormListening) {
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  settleEvents();
  page->findChild<QPushButton *>("familiesDictate")->click();
  auto *dialog = waitFor<FamilyEditDialog>("familyEditDialog");
  ASSERT_NE(dialog, nullptr);
  auto *dictation = dialog->findChild<InlineDictationButton *>("familyDictation");
  ASSERT_NE(dictation, nullptr);
  // Listening begins only once the form is open, so it is waited for. A form opened the plain way
  // would be found as well but would stay silent until this wait ran out.
  EXPECT_TRUE(processEventsUntil([&] { return dictation->isListening(); }));
  // The dialog is closed before the page that opened it is deleted, and the events are settled in
  // between, so the opening task does not resume on a page that is gone.
  for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
  settleEvents();
  delete page;
}

TEST_F(FamilyScreens, DictationFillsTheHouseholdAndAddsMembersOnlyToANewOne) {
  Family f = Family::initial("test_parish");
  auto *dialog = new FamilyEditDialog(*container, f, true, nullptr, &window);
  dialog->findChild<QLineEdit *>("familyName")->setText("Rizar");
  // Three shapes of a dictated person: a single name, a first name with a role, and a surname
  // alone. The last has no first name and is left out, so two members are expected from three
  // entries.
  QVariantList members{QVariantMap{{"name", "Ewa"}}, QVariantMap{{"first_name", "Jan"}, {"role", "parent"}},
                       QVariantMap{{"last_name", "Bez imienia"}}};
  // A text that is no date leaves the wedding date empty and does not stop the rest of the merge:
  // the street and the members arrive all the same.
  dialog->applyDictatedFields(QVariantMap{{"street", "Polna"}, {"slub", "nie data"}, {"members", members}});
  EXPECT_EQ(dialog->findChild<QLineEdit *>("familyStreet")->text(), "Polna");
  EXPECT_FALSE(dialog->weddingDate().has_value()) << "a value that is not a date";
  ASSERT_EQ(dialog->members().size(), 2u);
  // Neither dictated person had a surname of their own, so the household's name typed before the
  // merge fills it in.
  EXPECT_EQ(dialog->members()[0].lastName, "Rizar");
  EXPECT_EQ(dialog->members()[1].function, "Rodzic");
  // A second merge before the undo. The dialog keeps the state from before the first one, so one
  // undo empties both the street of the first merge and the city of the second.
  dialog->applyDictatedFields(QVariantMap{{"city", "Puck"}});
  dialog->undoDictation();
  EXPECT_EQ(dialog->findChild<QLineEdit *>("familyStreet")->text(), "");
  EXPECT_EQ(dialog->findChild<QLineEdit *>("familyCity")->text(), "") << "back to before the first merge";
  EXPECT_EQ(dialog->members().size(), 2u) << "members added by a merge stay";
  delete dialog;

  // A stored household takes the household fields only.
  Family stored = household("Nowak", "test_parish");
  await(container->read(familyRepositoryProvider)->addFamily(stored));
  auto *edit = new FamilyEditDialog(*container, stored, false, nullptr, &window);
  // The same members are offered to a stored household. Adding them would write to the database at
  // once, and here they are ignored while the city is still taken.
  edit->applyDictatedFields(QVariantMap{{"members", members}, {"city", "Puck"}});
  EXPECT_TRUE(edit->members().empty());
  EXPECT_EQ(edit->findChild<QLineEdit *>("familyCity")->text(), "Puck");
  delete edit;
}

TEST_F(FamilyScreens, TheListBodyAndThePreviewFormatTheirTexts) {
  Family f = household("x", "p1");
  // With no name the title falls back to a general heading, and with no address parts a dash is
  // shown instead of an empty text.
  f.familyName.reset();
  EXPECT_EQ(FamilyPreviewDialog::title(f), "Karta Rodziny");
  EXPECT_EQ(FamilyPreviewDialog::formatAddress(f), "—");
  f.addressStreet = "Długa";
  f.addressHouseNumber = "5";
  f.addressPostalCode = "00-001";
  // Absent parts leave no stray separator behind: without a flat there is no slash, and without a
  // town the postal code stands alone. Once both are set, they join as "5/3" and "00-001 Kraków".
  EXPECT_EQ(FamilyPreviewDialog::formatAddress(f), "Długa, 5, 00-001");
  f.addressApartmentNumber = "3";
  f.addressCity = "Kraków";
  EXPECT_EQ(FamiliesListBody::formatAddress(f), "Długa, 5/3, 00-001 Kraków");
  FamilyMember m = person("f", "Jan", "Rizar");
  // Both conditions hold for this person on purpose. Death is looked at before marriage, so the
  // link leads to the funeral.
  m.weddingDate = QDateTime::currentDateTime();
  m.isDeceased = true;
  EXPECT_EQ(FamilyPreviewDialog::linkTypeFor(m), "funeral");

  Family spaces = household("Łukasz", "p1");
  // Blanks are not an address or a note. The household must be found by the presets for missing
  // data, or the office would not notice the gap.
  spaces.addressStreet = "   ";
  spaces.notes = "  ";
  EXPECT_TRUE(FamiliesListBody::admits("noStreet", spaces));
  EXPECT_TRUE(FamiliesListBody::admits("noNotes", spaces));
  // Case is set aside, so "Adam" and "zenon" keep their alphabetical order. "Ł" is compared by its
  // code, which lies beyond the ASCII letters, and so ends up last and not next to L.
  const auto sorted = FamiliesListBody::shown({household("zenon", "p1"), spaces, household("Adam", "p1")}, "all",
                                              FamiliesSort::surnameAsc);
  EXPECT_EQ(sorted.back().familyName, "Łukasz") << "a letter outside ASCII after Z";
  Family shown = household("Rizar", "test_parish", "Długa", "5");
  shown.attentionRequired = true;
  shown.attentionNotes = "Choroba w rodzinie";
  await(container->read(familyRepositoryProvider)->addFamily(shown));
  await(container->read(familyRepositoryProvider)->addMember(person(shown.id, "Jan", "Rizar")));
  auto *preview = new FamilyPreviewDialog(*container, shown, nullptr, &window);
  preview->resize(780, 700);
  preview->show();
  // The members are read after the preview opens, so the badge reaches 1 over the event loop and
  // not at construction.
  ASSERT_TRUE(processEventsUntil([&] { return preview->findChild<QLabel *>("badgeMembers")->text() == "1 domowników"; }));
  familyScreenShot(preview, "family_preview");
  delete preview;
  {
    // In English nothing fixed is left in Polish; the household's own words aside.
    const InterfaceLanguage english(QStringLiteral("en"));
    auto *inEnglish = new FamilyPreviewDialog(*container, shown, nullptr, &window);
    inEnglish->resize(780, 700);
    inEnglish->show();
    ASSERT_TRUE(processEventsUntil([&] {
      return inEnglish->findChild<QLabel *>("badgeMembers")->text() == "1 household members";
    })) << inEnglish->findChild<QLabel *>("badgeMembers")->text().toStdString();
    // The sync badge's word as well, which the common words miss.
    const QStringList polish =
        polishTextsIn(inEnglish, {"Rizar", "Długa", "Choroba w rodzinie", "Członek"}, {"Lokalny", "Zsynchronizowano"});
    EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
    familyScreenShot(inEnglish, "family_preview_en");
    delete inEnglish;
  }

  const auto presets = FamiliesListBody::presets({spaces}, true);
  // All five presets are offered and counted even for a single household; the one whose street and
  // notes are just blanks falls under the last of them.
  ASSERT_EQ(presets.size(), 5u);
  EXPECT_EQ(presets[4].count, 1);
  EXPECT_EQ(FamiliesListBody::presets({spaces}, false).size(), 1u);
}

TEST(FamiliesListIndex, AHouseholdKeepsItsKeysUntilAShownFieldOrItsRevisionChanges) {
  // "nowak" and "Nowak" are equal once case is folded, which makes a tie for the sorting checks
  // below.
  Family a = household("Rizar", "p1", "Długa", "5"), b = household("nowak", "p1"), c = household("Nowak", "p1");
  // The three changes lie a month or more apart, so the newest-first order does not depend on the
  // time zone, although one of them is given in UTC and the others in local time.
  a.updatedAt = QDateTime(QDate(2024, 1, 2), QTime(10, 0), Qt::LocalTime);
  b.updatedAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::LocalTime);
  c.updatedAt = QDateTime(QDate(2024, 2, 1), QTime(10, 0), Qt::UTC);
  FamiliesListIndex index;
  // take answers whether the list differs from what it held. The first answer given to an empty
  // index therefore counts as a change.
  EXPECT_TRUE(index.take({a, b, c}));
  // A row gets a new serial when its keys are made again, so comparing serials shows which rows
  // were reused. These three are the marks of a, b and c for the rest of the test.
  const std::vector<quint64> first{index.serial(0), index.serial(1), index.serial(2)};
  EXPECT_EQ(index.row(0).cells[1], "Długa, 5");
  // shown gives positions in the answer last taken, not households. The answer passed in here must
  // be that same one in the same order, or the positions would be turned into the wrong ids.
  const auto names = [&index](const std::vector<Family> &answer, FamiliesSort sort, const QString &preset = "all") {
    QStringList out;
    for (const int at : index.shown(preset, sort)) out << answer[std::size_t(at)].id;
    return out;
  };
  // Equal folded names keep the answer's order; the newest change first.
  EXPECT_EQ(names({a, b, c}, FamiliesSort::surnameAsc), (QStringList{b.id, c.id, a.id}));
  // Turning the direction round does not turn ties round: b still precedes c as in the answer.
  // Reversing the ascending list would have given c before b.
  EXPECT_EQ(names({a, b, c}, FamiliesSort::surnameDesc), (QStringList{a.id, b.id, c.id}));
  EXPECT_EQ(names({a, b, c}, FamiliesSort::updatedDesc), (QStringList{b.id, c.id, a.id}));

  // Another answer of the same households, copies in another order: nothing is made again.
  EXPECT_TRUE(index.take({c, a, b}));
  // The household a now stands at position 1 and b at 2. Their serials moved along with them, so
  // rows are matched by household and not by place.
  EXPECT_EQ(index.serial(1), first[0]);
  EXPECT_EQ(index.serial(2), first[1]);
  // The tie follows the new answer, in which c comes before b, although no key was made again.
  EXPECT_EQ(names({c, a, b}, FamiliesSort::surnameAsc), (QStringList{c.id, b.id, a.id}));
  // The same households in the same order: nothing to redraw, so the answer is false.
  EXPECT_FALSE(index.take({c, a, b}));
  // The same texts held elsewhere (read again from the database, say) are the same household.
  Family reread = a;
  // Copying a QString normally shares its buffer, so a shortcut that compares addresses would find
  // the texts equal. Building the text from its characters forces a new buffer with the same
  // content.
  const auto elsewhere = [](std::optional<QString> &v) {
    if (v) v = QString(v->constData(), v->size());
  };
  reread.id = QString(a.id.constData(), a.id.size());
  for (auto *v : {&reread.familyName, &reread.addressStreet, &reread.addressHouseNumber, &reread.notes}) elsewhere(*v);
  // Makes sure that the copy really lives elsewhere; if the buffers were shared, the next check
  // would show nothing.
  ASSERT_NE(reread.id.constData(), a.id.constData());
  EXPECT_FALSE(index.take({c, reread, b}));
  // A shown text changed under the same revision is made again.
  Family renamed = a;
  // The revision stays as it was, so comparing revisions alone would keep the old address in the
  // row. The shown texts have to be compared too.
  renamed.addressStreet = "Krótka";
  EXPECT_TRUE(index.take({c, renamed, b}));
  EXPECT_EQ(index.row(1).cells[1], "Krótka, 5");
  // Taking the earlier household back must also be noticed, so the comparison is with the row as
  // last made and not with the first one ever seen.
  EXPECT_TRUE(index.take({c, a, b}));
  EXPECT_EQ(index.row(1).cells[1], "Długa, 5");

  // An edit raises the revision and makes the row anew; a new name sorts anew.
  Family edited = a;
  // Revision, name and note change together. The new name "Adamski" moves the household to the
  // front, and the note brings it under the preset for notes.
  ++edited.revision;
  edited.familyName = "Adamski";
  edited.notes = "Chory";
  EXPECT_TRUE(index.take({c, edited, b}));
  EXPECT_NE(index.serial(1), first[0]);
  EXPECT_EQ(index.row(1).cells[2], "Chory");
  EXPECT_EQ(names({c, edited, b}, FamiliesSort::surnameAsc), (QStringList{edited.id, c.id, b.id}));
  EXPECT_EQ(names({c, edited, b}, FamiliesSort::surnameAsc, "hasNotes"), QStringList{edited.id});
  Family touched = b;
  // Nothing shown changes, only the revision; the row is made anew nonetheless, while the
  // untouched c keeps its first serial.
  ++touched.revision;
  EXPECT_TRUE(index.take({c, edited, touched}));
  EXPECT_NE(index.serial(2), first[1]);
  EXPECT_EQ(index.serial(0), first[2]) << "the one left alone";
  const auto presets = index.presets(true);
  // Of the three households just the edited one has a note, so the counts are 1 and 2 and add up
  // to the whole list.
  EXPECT_EQ(presets[1].count, 1) << "with notes";
  EXPECT_EQ(presets[2].count, 2) << "without";
}

TEST_F(FamilyScreens, RegisteredParishionersShowTheHouseholdsAndExportTheShownOnes) {
  Family named = household("Rizar", "p1");
  Family unnamed = household("x", "p1");
  // No name and no members: the model has to label the household by its id instead. The first six
  // characters of "abcdefgh-1" give "#abcdef".
  unnamed.familyName.reset();
  unnamed.id = "abcdefgh-1";
  unnamed.addressHouseNumber = "5";
  unnamed.addressApartmentNumber = "2";
  FamilyMember jan = person(named.id, "Jan", "Rizar");
  // One contact field serves for both kinds: digits are taken as the telephone with the outer
  // blanks removed, and a text with @ as the e-mail. The two come from different members of the
  // household.
  jan.contactInfo = " 600 100 200 ";
  jan.function = "Ojciec";
  FamilyMember ewa = person(named.id, "Ewa", "Rizar");
  ewa.contactInfo = "ewa@example.org";
  const auto model = RegisteredParishionerModel::of(named, {jan, ewa});
  EXPECT_EQ(model.displayName, "Rodzina Rizar");
  EXPECT_EQ(model.phone, "600 100 200");
  EXPECT_EQ(model.email, "ewa@example.org");
  // Ewa has no function, and that gap does not become an empty entry in the list of roles.
  EXPECT_EQ(model.roles, QStringList{"Ojciec"});
  EXPECT_EQ(model.memberNames, "Jan Rizar, Ewa Rizar");
  const auto bare = RegisteredParishionerModel::of(unnamed, {});
  EXPECT_EQ(bare.displayName, "Parafianin / Rodzina #abcdef");
  EXPECT_EQ(bare.address, "5/2");
  EXPECT_TRUE(model.shownFor("RIZAR", "all"));
  // The stored number has blanks between its groups, so "600100" is not part of "600 100 200".
  // Case is ignored for the name, but nothing is stripped from a number.
  EXPECT_FALSE(model.shownFor("600100", "all")) << "a telephone only as stored";
  EXPECT_FALSE(model.shownFor("", "verified"));
  const QString text = RegisteredParishionerModel::exportText({model}, QDateTime(QDate(2026, 3, 14), QTime(9, 30)), "https://x");
  EXPECT_TRUE(text.startsWith("Kartoteka Zarejestrowanych Parafian Sarvel\nData wygenerowania: 2026-03-14 09:30\n"));
  // The end of the row holds the status, the household's id, the number of members and their
  // names. The names are separated by commas, since a semicolon would start another column.
  EXPECT_TRUE(text.endsWith(";Oczekujący;" + named.id + ";2;Jan Rizar, Ewa Rizar\n"));

  auto repo = container->read(familyRepositoryProvider);
  await(repo->addFamily(household("Nowak", "test_parish")));
  auto *page = new RegisteredParishionersPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shown().size() == 1; }));
  // The stored household is pending, so it vanishes under one filter and returns under the other.
  // The export that follows then counts one record, the one shown.
  page->setFilter("verified");
  EXPECT_TRUE(page->shown().empty());
  page->setFilter("pending");
  ASSERT_EQ(page->shown().size(), 1u);
  EXPECT_EQ(page->exportToClipboard(), "Wyeksportowano 1 rekordów do CSV i skopiowano do schowka.");
  familyScreenShot(&window, "registered_parishioners");
}

// Typed into the search letter by letter, the list narrows the rows it shows;
// a shorter or different text looks through all households again, so none is
// lost on the way back.
TEST_F(FamilyScreens, RegisteredParishionersSearchNarrowsAndWidensAsTyped) {
  auto repo = container->read(familyRepositoryProvider);
  // The three share the letters "nowa" but in different places, Nowak in its name, Kowal and Lis
  // in their streets, so each further letter drops one household for a known reason.
  const Family nowak = household("Nowak", "test_parish", "Polna", "3");
  const Family kowal = household("Kowal", "test_parish", "Nowa", "8");
  const Family lis = household("Lis", "test_parish", "Nowakowska", "1");
  for (const Family &f : {nowak, kowal, lis}) await(repo->addFamily(f));
  auto *page = new RegisteredParishionersPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shown().size() == 3; }));
  auto *search = page->findChild<QLineEdit *>("parishionersSearch");
  auto *list = page->findChild<QListView *>("parishionersList");
  ASSERT_TRUE(search && list);
  // Read from the list's model, which is what the view draws, and sorted because the steps compare
  // which households are shown and not their order.
  const auto names = [&] {
    QStringList out;
    for (int row = 0; row < list->model()->rowCount(); ++row) out << list->model()->index(row, 0).data().toString();
    out.sort();
    return out;
  };
  struct Step {
    const char *edit;  // typed, or "<" for a backspace
    QStringList shown;
  };
  // The text grows as n, no, nowak, nowako and shrinks back to nowak and nowa. "nowak" loses
  // Kowal, whose street is just "Nowa", and "nowako" leaves Lis of "Nowakowska" alone. The two
  // backspaces must bring the lost ones back in turn.
  const Step steps[] = {
      {"n", {"Rodzina Kowal", "Rodzina Lis", "Rodzina Nowak"}},
      {"o", {"Rodzina Kowal", "Rodzina Lis", "Rodzina Nowak"}},  // the streets "Nowa" and "Nowakowska"
      {"wak", {"Rodzina Lis", "Rodzina Nowak"}},
      {"o", {"Rodzina Lis"}},
      {"<", {"Rodzina Lis", "Rodzina Nowak"}},
      {"<", {"Rodzina Kowal", "Rodzina Lis", "Rodzina Nowak"}},
  };
  for (const Step &step : steps) {
    if (QLatin1String(step.edit) == QLatin1String("<"))
      TestInput::keyClick(search, Qt::Key_Backspace);
    else
      TestInput::keyClicks(search, QString::fromUtf8(step.edit));
    // Compared right after the key without waiting: this search filters the households already
    // loaded. The page's own list and the model of the view are both checked, since they could
    // drift apart.
    EXPECT_EQ(names(), step.shown) << search->text().toStdString();
    EXPECT_EQ(page->shown().size(), std::size_t(step.shown.size()));
  }
  // The text is now "nowax", which nothing contains. The list gives way to the message instead of
  // standing there empty.
  TestInput::keyClicks(search, "x");
  EXPECT_EQ(list->model()->rowCount(), 0);
  auto *empty = page->findChild<QLabel *>("parishionersEmpty");
  EXPECT_TRUE(empty->isVisible());
  EXPECT_TRUE(empty->text().startsWith("Nie znaleziono parafian"));
  EXPECT_FALSE(list->isVisible());

  // From no result straight to all three: narrowing on from the previous rows would find nothing
  // here, so the empty text has to start from all households again.
  search->clear();
  ASSERT_EQ(list->model()->rowCount(), 3);
  familyScreenShot(page, "registered_parishioners_list");
}

// The data menu's export and template go through the real save dialog,
// which opens in the user's documents with the register lists' names, and
// land on disk, the export with the stored household.
TEST_F(FamilyScreens, TheDataMenusExportAndTemplateWriteTheirFilesThroughTheSaveDialog) {
  FileDialogs::setInstance(nullptr);
  // The user's documents folder, as the desktop names it.
  const QString documents = files.file(QStringLiteral("Dokumenty"));
  ASSERT_TRUE(QDir().mkpath(documents));
  // On Linux, Qt reads the user's folders from this file in the configuration directory, which
  // lets the test name a documents folder of its own.
  const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
  {
    // The inner block closes the file, and so flushes it, before QStandardPaths is asked for the
    // folder below.
    QFile f(userDirs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
  }
  // Runs on any way out of the test, a failed ASSERT included. A file left behind would send the
  // documents folder of later tests to a temporary directory that no longer exists.
  const auto forget = qScopeGuard([&] { QFile::remove(userDirs); });
  ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
  auto repo = container->read(familyRepositoryProvider);
  await(repo->addFamily(household("Wójcik", "test_parish", "Łąkowa", "7")));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  // Gives no bytes when the file cannot be opened, so the content checks fail with a readable text
  // instead of stopping the run.
  const auto read = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };

  const QString exported = files.file(QStringLiteral("rodziny eksport.csv"));
  // The trigger opens the dialog, and the helper then finds it, notes how it was set up and
  // answers with the path. The folder and the suggested name are compared from those notes after
  // the dialog has gone.
  page->findChild<QAction *>(QStringLiteral("exportCsv"))->trigger();
  AnsweredFileDialog answered = answerFileDialog(exported);
  ASSERT_TRUE(answered.shown);
  EXPECT_EQ(answered.mode, QFileDialog::AcceptSave);
  EXPECT_EQ(answered.directory, documents) << "not the folder the program runs in";
  // The parish "Parafia św. Anny" becomes "parafia_sw_anny" in the name: small letters, no Polish
  // ones, no dot, underscores for blanks. What stands between that and the ending is left open.
  EXPECT_TRUE(answered.suggestedName.startsWith("rodziny_parafia_sw_anny_") && answered.suggestedName.endsWith(".csv"))
      << answered.suggestedName.toStdString();
  // Size is asked for as well as existence, because a file exists from the moment it is opened for
  // writing and could be read while still empty.
  ASSERT_TRUE(processEventsUntil([&] { return QFileInfo::exists(exported) && QFileInfo(exported).size() > 0; }, 3000))
      << "no export written";
  const QByteArray bytes = read(exported);
  EXPECT_TRUE(bytes.contains(QStringLiteral("Wójcik").toUtf8())) << bytes.left(300).toStdString();
  EXPECT_TRUE(bytes.contains(QStringLiteral("Łąkowa").toUtf8()));

  const QString templ = files.file(QStringLiteral("szablon rodzin.csv"));
  page->findChild<QAction *>(QStringLiteral("downloadTemplate"))->trigger();
  answered = answerFileDialog(templ);
  ASSERT_TRUE(answered.shown);
  EXPECT_EQ(answered.directory, documents);
  // Suggested without an ending, unlike the export; the path answered here has its own.
  EXPECT_EQ(answered.suggestedName, QStringLiteral("szablon_importu_rodziny"));
  ASSERT_TRUE(processEventsUntil([&] { return QFileInfo::exists(templ) && QFileInfo(templ).size() > 0; }, 3000))
      << "no template written";
  EXPECT_TRUE(read(templ).contains(QStringLiteral("Nazwa Rodziny").toUtf8())) << read(templ).left(300).toStdString();
  FileDialogs::setInstance(&dialogs);
}

// A spreadsheet's file of one stored household and one new one: the summary
// offers to overwrite, and the answer writes the file's values over the
// stored household under its own id, with its revision raised.
TEST_F(FamilyScreens, AnImportOverwritesTheStoredHouseholdWhenTheSummaryIsAnsweredSo) {
  // The summary dialog is what a user answers; the test environment shows a toast instead.
  const ScopedTestEnvironmentOverride realPage(false);
  auto repo = container->read(familyRepositoryProvider);
  const Family stored = household("Rizar", "test_parish", "Polna", "4");
  await(repo->addFamily(stored));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  // UTF-8 with a byte order mark, as spreadsheets write it. There is no id column, so the first
  // row can be recognised only by its values, name, street and house number; the note is what
  // differs. The second row is unknown to the parish.
  dialogs.openPaths = {writeFile("rodziny.csv", QByteArray("\xEF\xBB\xBF") +
                                                    QStringLiteral("Nazwa Rodziny;Ulica;Numer Domu;Notatki\r\n"
                                                                   "Rizar;Polna;4;Nowy adres mailowy\r\n"
                                                                   "Żurek;Łąkowa;7;\r\n")
                                                        .toUtf8())};
  // The import waits for the summary to be answered, so it runs detached while the test presses
  // the button.
  platform::state::detach(page->importFamiliesFromCsv());
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the summary names the duplicate";
  overwrite->click();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 2; }));
  // A second wait, because the list reaches two households through the new one alone, which says
  // nothing yet about the overwritten row.
  ASSERT_TRUE(processEventsUntil([&] {
    return local.value("SELECT notes FROM families WHERE id = ?", {stored.id}) == QStringLiteral("Nowy adres mailowy");
  }));
  // The two columns are joined as text: "10" is revision 1 followed by is_synced 0, not the number
  // ten. The overwrite is thus a new revision still waiting to be sent.
  EXPECT_EQ(local.value("SELECT revision || is_synced FROM families WHERE id = ?", {stored.id}), "10");
  EXPECT_EQ(rows("families", "family_name = 'Żurek' AND address_street = 'Łąkowa' AND parish_id = 'test_parish'"), 1);
  EXPECT_EQ(rows("families"), 2) << "the duplicate is not stored a second time";
  EXPECT_EQ(sync->runs, 1) << "the import asks for one synchronisation";
  // The outbox is checked by content: one entry for the household, and it carries the note from
  // the file. An entry left from the first save, with the old values, would not match.
  EXPECT_EQ(rows("sync_outbox", "table_name = 'families' AND record_id = '" + stored.id +
                                     "' AND json_extract(payload_json, '$.notes') = 'Nowy adres mailowy'"),
            1)
      << "the overwrite is what waits to be sent";
}

// The office's own export imported again with one new household: its undo
// takes back the new household only, never those the parish held before.
TEST_F(FamilyScreens, UndoingAnImportRemovesOnlyTheHouseholdsItCreated) {
  const ScopedTestEnvironmentOverride realPage(false);
  auto repo = container->read(familyRepositoryProvider);
  const Family stored = household("Rizar", "test_parish", "Polna", "4");
  await(repo->addFamily(stored));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  // The first row carries the stored household's id, as an export does; the second has an empty id
  // and stands for a household typed in by hand. Only the second may be created.
  dialogs.openPaths = {writeFile("rodziny_ponownie.csv", QStringLiteral("ID;Nazwa Rodziny;Ulica;Numer Domu\r\n"
                                                                        "%1;Rizar;Polna;4\r\n"
                                                                        ";Żurek;Łąkowa;7\r\n")
                                                             .arg(stored.id)
                                                             .toUtf8())};
  platform::state::detach(page->importFamiliesFromCsv());
  auto *keep = waitFor<QAbstractButton>("importKeepExisting");
  ASSERT_NE(keep, nullptr) << "the summary names the duplicate";
  keep->click();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 2; }));
  auto &history = container->notifier(commandHistoryProvider);
  // Waited for separately, since the list can show the new household before the import has put its
  // command on the undo stack.
  ASSERT_TRUE(processEventsUntil([&] { return !container->read(commandHistoryProvider).undoStack.empty(); }))
      << "the import's undo";
  // One record, although the file has two rows: the household kept as it was is not part of the
  // command, so undoing cannot touch it.
  EXPECT_EQ(container->read(commandHistoryProvider).undoStack.back()->label(), "Cofnij import rodzin (1 rekord)");
  await(history.undo());
  EXPECT_EQ(local.value("SELECT is_deleted FROM families WHERE id = ?", {stored.id}), "0")
      << "the household held before stays";
  EXPECT_EQ(rows("families", "family_name = 'Żurek' AND is_deleted = 0"), 0);
  // Both spellings of a set mark are looked for: json_extract gives 1 for a JSON true or 1, and
  // 'true' if the mark was written as a text.
  EXPECT_EQ(rows("sync_outbox", "table_name = 'families' AND record_id = '" + stored.id +
                                     "' AND json_extract(payload_json, '$.is_deleted') IN (1, 'true')"),
            0)
      << "no deletion of it goes to the other desks";
  // Redoing brings back the same single household, and the count of two live rows shows that it
  // was not stored twice on the way.
  await(history.redo());
  EXPECT_EQ(rows("families", "family_name = 'Żurek' AND is_deleted = 0"), 1);
  EXPECT_EQ(rows("families", "is_deleted = 0"), 2);
}

// The office's spreadsheet saved as "CSV (semicolon)" in Windows-1250: a
// household, one without its name (which the form refuses), one the parish
// holds and another; then a file of nameless rows only, which says so.
TEST_F(FamilyScreens, ASpreadsheetsFileStoresItsGoodHouseholdsAndListsTheNamelessOnesAndAnAllBrokenFileSaysSo) {
  const ScopedTestEnvironmentOverride realPage(false);
  auto repo = container->read(familyRepositoryProvider);
  const Family stored = household("Rizar", "test_parish", "Polna", "4");
  await(repo->addFamily(stored));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  const QDir sheets(QString::fromUtf8(familySpreadsheetFilesDir()));
  dialogs.openPaths = {sheets.filePath(QStringLiteral("rodziny.csv"))};
  platform::state::detach(page->importFamiliesFromCsv());
  auto *keep = waitFor<QAbstractButton>("importKeepExisting");
  ASSERT_NE(keep, nullptr) << "the summary names the duplicate";
  // Four rows come out as 2 new, 1 already held and 1 refused. The figures stand in the summary
  // while its question is still open.
  EXPECT_EQ(window.findChild<QLabel *>("statImportedValue")->text(), "2");
  EXPECT_EQ(window.findChild<QLabel *>("statDuplicatesValue")->text(), "1");
  EXPECT_EQ(window.findChild<QLabel *>("statErrorsValue")->text(), "1");
  auto *reasons = window.findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  // Rows are numbered as the spreadsheet shows them, the header being row 1, so row 3 is the
  // second household of the file.
  EXPECT_EQ(reasons->text(), QStringLiteral("Wiersz 3: Nazwisko rodziny jest wymagane."));
  // Waits for the dialog's opening animation to finish, so that the picture shows it in its final
  // place.
  if (ModalRoute *route = ModalRoute::of(keep)) processEventsUntil([&] { return route->progress() >= 1.0; });
  saveWidgetRender(&window, QCoreApplication::applicationDirPath() + QStringLiteral("/png/families_spreadsheet_summary.png"));
  keep->click();
  // The one stored before and the two good rows make three; keeping the existing one neither adds
  // nor removes a row.
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 3; }));
  EXPECT_EQ(rows("families", "family_name = 'Łęccy' AND address_street = 'Źródlana' AND "
                             "notes = 'Kolęda: \"po 18\"; dzwonić' AND parish_id = 'test_parish'"),
            1)
      << "Windows-1250 letters and the quoted cell kept";
  EXPECT_EQ(rows("families", "family_name = 'Ćwikowie'"), 1);
  EXPECT_EQ(rows("families", "family_name = '' OR family_name IS NULL"), 0) << "the nameless row is not stored";
  EXPECT_EQ(rows("families"), 3);

  // The next pick answers with this file instead. No row in it has a name, so the import ends with
  // a message and not with the summary and its buttons.
  dialogs.openPaths = {sheets.filePath(QStringLiteral("rodziny_bledne.csv"))};
  platform::state::detach(page->importFamiliesFromCsv());
  auto *message = waitFor<QLabel>("importErrorMessage");
  ASSERT_NE(message, nullptr) << "an all-broken file is reported";
  EXPECT_EQ(message->text(), QStringLiteral("Nie wczytano żadnego wiersza pliku.\nWiersz 2: Nazwisko rodziny jest wymagane.\n"
                                            "Wiersz 3: Nazwisko rodziny jest wymagane."));
  if (ModalRoute *route = ModalRoute::of(message)) processEventsUntil([&] { return route->progress() >= 1.0; });
  saveWidgetRender(&window, QCoreApplication::applicationDirPath() + QStringLiteral("/png/families_spreadsheet_all_broken.png"));
  EXPECT_EQ(rows("families"), 3) << "nothing changes";
}

// The same spreadsheet in English: the summary's refused row reads in English,
// and so does the rest of the summary; the households' own words aside.
TEST_F(FamilyScreens, AnImportSummaryListsTheNamelessRowInTheInterfaceLanguage) {
  const ScopedTestEnvironmentOverride realPage(false);
  // Set before the page is made, so that the texts built with the page are English too. The page
  // is deleted at the end while this is still in force.
  const InterfaceLanguage english(QStringLiteral("en"));
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  const QDir sheets(QString::fromUtf8(familySpreadsheetFilesDir()));
  dialogs.openPaths = {sheets.filePath(QStringLiteral("rodziny.csv"))};
  platform::state::detach(page->importFamiliesFromCsv());
  auto *reasons = waitFor<QLabel>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  EXPECT_EQ(reasons->text(), QStringLiteral("Row 3: The family name is required."));
  ModalRoute *route = ModalRoute::of(reasons);
  ASSERT_NE(route, nullptr);
  processEventsUntil([&] { return route->progress() >= 1.0; });
  // Searched within the summary alone, not in the page behind it. The three words allowed are
  // names and a street from the file, which stay as the office wrote them.
  const QStringList polish = polishTextsIn(route, {"Łęccy", "Ćwikowie", "Źródlana"});
  EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
  saveWidgetRender(&window, QCoreApplication::applicationDirPath() + QStringLiteral("/png/families_spreadsheet_summary_en.png"));
  delete page;
}

// "Wczytaj ze skanu" of the household and the member dialogs: the recognised card fills and marks the fields
// as dictation does, with its report, and one undo takes it back.
TEST_F(FamilyScreens, TheHouseholdAndMemberDialogsReadAScanIntoTheirFields) {
  // The dates come as year-month-day texts, as a recogniser gives them. The date of the sacrament
  // is expected as the wedding date in both dialogs, while the birth date matters only to the
  // member's.
  ParishRecordDto record;
  record.firstName = QStringLiteral("Jan");
  record.lastName = QStringLiteral("Kowalczyk");
  record.dateOfBirth = QStringLiteral("1975-03-02");
  record.dateOfSacrament = QStringLiteral("2001-06-16");
  scans->records = {record};
  const QString scan = writeScanFile(files.file("karta.png"));
  dialogs.openPaths = {scan};

  auto *dialog = new FamilyEditDialog(*container, Family::initial("test_parish"), true, nullptr, &window);
  dialog->resize(960, 700);
  dialog->show();
  auto *dictation = dialog->findChild<InlineDictationButton *>("familyDictation");
  ASSERT_NE(dictation, nullptr);
  EXPECT_EQ(dictation->button()->text(), "Dyktuj kartotekę rodziny lub osoby");
  auto *scanButton = dialog->findChild<QAbstractButton *>("familyScan");
  ASSERT_NE(scanButton, nullptr);
  // One click runs the whole chain: the picked path, the recognition and the merge into the
  // fields. The surname appearing is the sign that it has finished.
  scanButton->click();
  auto *name = dialog->findChild<QLineEdit *>("familyName");
  ASSERT_TRUE(processEventsUntil([&] { return name->text() == "Kowalczyk"; }));
  EXPECT_EQ(scans->seen, QStringList{scan + "|rodzina"});
  ASSERT_TRUE(dialog->weddingDate().has_value());
  EXPECT_EQ(dialog->weddingDate()->date(), QDate(2001, 6, 16));
  // Marks are asked for by the field's key and not by its object name. A field the card said
  // nothing about, such as the street, stays unmarked, so the user sees what to check.
  EXPECT_TRUE(dialog->isMarked("familyName"));
  EXPECT_FALSE(dialog->isMarked("street"));
  EXPECT_FALSE(dialog->lastMergeMessage().isEmpty());
  EXPECT_EQ(lastToast(), dialog->lastMergeMessage());
  familyScreenShot(dialog, "family_dialog_scanned");
  dialog->undoDictation();
  EXPECT_EQ(name->text(), "");
  EXPECT_FALSE(dialog->isMarked("familyName"));
  EXPECT_EQ(dialog->weddingDate()->date(), QDate(2001, 6, 16)) << "the wedding date stays after undo";
  delete dialog;
  // Takes the household's message away, so the one compared after the member's scan is the
  // member's own.
  SarvelToast::dismiss();

  FamilyMember handed;
  auto *member = new FamilyMemberEditDialog("f1", FamilyMember::initial("f1"),
                                            [&](const FamilyMember &m) { handed = m; }, nullptr, &window);
  member->show();
  EXPECT_EQ(member->findChild<InlineDictationButton *>("memberDictation")->button()->text(), "Dyktuj dane członka rodziny");
  auto *memberScan = member->findChild<QAbstractButton *>("memberScan");
  ASSERT_NE(memberScan, nullptr);
  memberScan->click();
  ASSERT_TRUE(processEventsUntil([&] { return member->memberFromFields().firstName == "Jan"; }));
  // The list holds the scans of both dialogs, so this is the second entry: the member dialog asked
  // for recognition itself, with the same record kind.
  EXPECT_EQ(scans->seen.size(), 2);
  EXPECT_EQ(scans->seen.back(), scan + "|rodzina");
  const FamilyMember read = member->memberFromFields();
  EXPECT_EQ(read.lastName, "Kowalczyk");
  ASSERT_TRUE(read.dateOfBirth.has_value());
  EXPECT_EQ(read.dateOfBirth->date(), QDate(1975, 3, 2));
  ASSERT_TRUE(read.weddingDate.has_value());
  EXPECT_EQ(read.weddingDate->date(), QDate(2001, 6, 16));
  EXPECT_TRUE(member->isMarked("firstName"));
  EXPECT_TRUE(member->isMarked("birthDate"));
  EXPECT_FALSE(member->isMarked("contactInfo"));
  EXPECT_EQ(lastToast(), member->lastMergeMessage());
  familyScreenShot(member, "family_member_dialog_scanned");
  // Submitted as it was filled, so the values from the scan pass the dialog's own checks and reach
  // the callback like typed ones.
  EXPECT_TRUE(member->submit());
  EXPECT_EQ(handed.firstName, "Jan");
  SarvelToast::dismiss();
}

TEST_F(FamilyScreens, AScanBecomesAHouseholdOfTheParishAndARefusedStoreIsNotAnnounced) {
  ParishRecordDto record;
  // No surname is given, just the father's full name and a place, so the household's name and
  // street have to be worked out from these two.
  record.fatherName = QStringLiteral("Jan Kowalczyk");
  record.placeOrParish = QStringLiteral("Kościelna 3");
  scans->records = {record};
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  const QString scan = writeScanFile(files.file("karta.png"));
  dialogs.openPaths = {scan};
  // Used three times in this test. It waits until the review has closed, so the next round cannot
  // press the button of the previous one. A failed ASSERT leaves the lambda alone, and the checks
  // after each call catch that.
  const auto scanAndSave = [&] {
    platform::state::detach(page->scanRecords());
    auto *save = waitFor<QAbstractButton>("scanReviewSave");
    ASSERT_NE(save, nullptr) << "the review of the recognised records";
    save->click();
    ASSERT_TRUE(gone("scanReviewSave"));
  };
  scanAndSave();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  EXPECT_EQ(scans->seen, QStringList{scan + "|rodzina"});
  const Family found = page->shownFamilies().front();
  // The last word of "Jan Kowalczyk" is taken as the surname and put after "Rodzina".
  EXPECT_EQ(found.familyName, "Rodzina Kowalczyk") << "the father's surname";
  EXPECT_EQ(found.addressStreet, "Kościelna 3");
  EXPECT_EQ(found.parishId, "test_parish");
  EXPECT_EQ(found.notes, "Wczytano ze zdjęcia");
  ASSERT_TRUE(processEventsUntil([&] { return lastToast() == "Pomyślnie dodano 1 rodzinę do kartoteki."; }))
      << lastToast().toStdString();

  // The same card again is no new household.
  SarvelToast::dismiss();
  // The records have not changed, so the household made from them matches the one stored a moment
  // ago. It is reported as already held instead of being added under a second id.
  scanAndSave();
  ASSERT_TRUE(processEventsUntil([&] { return lastToast() == "Rodziny ze skanu są już w kartotece: 1."; }))
      << lastToast().toStdString();

  SarvelToast::dismiss();
  // A trigger makes SQLite abort any further insert into the table, while reading goes on working.
  // The failure thus comes from the store itself, after the review was accepted.
  local.exec("CREATE TRIGGER refuse_families BEFORE INSERT ON families BEGIN SELECT RAISE(ABORT, 'refused'); END");
  ParishRecordDto other;
  other.lastName = QStringLiteral("Nowak");
  // The first card is already stored and is not inserted, so of the two just "Nowak" runs into the
  // trigger. The message therefore speaks of one family and not of two.
  scans->records = {record, other};
  scanAndSave();
  ASSERT_TRUE(processEventsUntil([&] { return lastToast() == "Nie udało się zapisać 1 rodziny ze skanu."; }))
      << lastToast().toStdString();
  EXPECT_EQ(rows("families"), 1);
}

}  // namespace

namespace {

// The id is that of the row inserted in SetUp, so households made under this configuration can be
// stored. Town and postal code are left to the caller, since they are what the cases vary.
ParishConfiguration familyScreensParish(std::optional<QString> city, std::optional<QString> postalCode) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("test_parish");
  f.name = QStringLiteral("Parafia św. Anny");
  f.addressStreet = QStringLiteral("Kościelna 1");
  f.addressCity = std::move(city);
  f.addressPostalCode = std::move(postalCode);
  return ParishConfiguration(std::move(f));
}

}  // namespace

// "Dodaj rodzinę" on the list: the new card lives in the parish's town, with
// its postal code only when the town is there to go with it.
TEST_F(FamilyScreens, ANewHouseholdOpensInTheParishsTown) {
  struct Case {
    std::optional<QString> city, postal;
    QString shownCity, shownPostal;
  };
  // The code is shown with a town, and a town may stand without a code. A code without a town is
  // dropped, and an empty town counts as none, so the last two cases expect both fields empty.
  const Case cases[] = {{"Wadowice", "34-100", "Wadowice", "34-100"},
                        {"Wadowice", std::nullopt, "Wadowice", ""},
                        {std::nullopt, "34-100", "", ""},
                        {"", "34-100", "", ""}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.city.value_or("(none)").toStdString() + " " + c.postal.value_or("(none)").toStdString());
    // A new container for each case, because the parish is fixed when the container is built. The
    // page of the round before has been deleted by then.
    makeContainer(familyScreensParish(c.city, c.postal));
    auto *page = new FamiliesListPage(*container, &window);
    page->resize(window.size());
    page->show();
    TestInput::mouseClick(waitFor<QPushButton>("familiesAdd"), Qt::LeftButton);
    auto *dialog = waitFor<FamilyEditDialog>("familyEditDialog");
    ASSERT_NE(dialog, nullptr);
    auto *city = dialog->findChild<QLineEdit *>("familyCity");
    auto *postal = dialog->findChild<QLineEdit *>("familyPostalCode");
    // With nothing expected there is no change to wait for, so the events are settled to give a
    // late filling the chance to show. Otherwise the wait ends as soon as the town appears.
    if (c.shownCity.isEmpty()) settleEvents();
    else ASSERT_TRUE(processEventsUntil([&] { return !city->text().isEmpty(); }));
    EXPECT_EQ(city->text(), c.shownCity);
    EXPECT_EQ(postal->text(), c.shownPostal);
    if (&c == &cases[0]) {
      processEventsUntil([&] { return ModalRoute::of(dialog)->progress() == 1.0; });
      settleEvents();
      lookAt(&window, QStringLiteral("family_edit_new_in_parish_town"));
    }
    // What it opened with is what is stored.
    dialog->findChild<QLineEdit *>("familyName")->setText("Rizar");
    TestInput::mouseClick(dialog->findChild<QPushButton *>("familySave"), Qt::LeftButton);
    ASSERT_TRUE(gone("familyEditDialog"));
    // The condition is built for each case: the first gives city 'Wadowice' with code '34-100',
    // the second the same city with the code IS NULL. Empty fields are expected as NULL and not as
    // empty texts.
    EXPECT_EQ(rows("families", c.shownCity.isEmpty() ? QStringLiteral("address_city IS NULL AND address_postal_code IS NULL")
                                                     : QStringLiteral("address_city = '%1' AND address_postal_code %2")
                                                           .arg(c.shownCity, c.shownPostal.isEmpty()
                                                                                 ? QStringLiteral("IS NULL")
                                                                                 : "= '" + c.shownPostal + "'")),
              1);
    // Empties the table so that the count of 1 in the next round refers to that round's household
    // alone.
    local.exec(QStringLiteral("DELETE FROM families"));
    delete page;
    settleEvents();
  }
  // A stored household keeps its own address, even an empty one.
  makeContainer(familyScreensParish("Wadowice", "34-100"));
  // The parish has a town and the household has none, and the field stays empty. Filling it in
  // would change a stored address as soon as someone saved the form.
  auto *edit = new FamilyEditDialog(*container, household("Nowak", "test_parish"), false, nullptr, &window);
  edit->show();
  settleEvents();
  EXPECT_EQ(edit->findChild<QLineEdit *>("familyCity")->text(), "");
  delete edit;
}

// The wedding date's calendar: 1 January 2010 when the card has none, the
// card's date once it has one, days from 1920 to a year ahead; the clear
// button takes the date away again.
TEST_F(FamilyScreens, TheWeddingDatesCalendarOpensOnItsDayWithinItsRange) {
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  TestInput::mouseClick(waitFor<QPushButton>("familiesAdd"), Qt::LeftButton);
  auto *dialog = waitFor<FamilyEditDialog>("familyEditDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit *>("familyName")->setText("Rizar");
  auto *field = dialog->findChild<QLineEdit *>("familyWeddingDate");
  ASSERT_NE(field, nullptr);
  // Returns the calendar or null and leaves the check to the caller, since googletest's ASSERT
  // cannot be used in a function that returns a value.
  const auto openCalendar = [&]() -> QCalendarWidget * {
    dialog->findChild<QAction *>("familyWeddingDateCalendar")->trigger();
    return waitFor<QCalendarWidget>("datePickerCalendar");
  };
  QCalendarWidget *calendar = openCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->selectedDate(), QDate(2010, 1, 1));
  EXPECT_EQ(calendar->minimumDate(), QDate(1920, 1, 1));
  // The upper limit moves with today's date, a wedding planned for the coming year being allowed,
  // while the lower one is fixed.
  EXPECT_EQ(calendar->maximumDate(), QDate::currentDate().addDays(365));
  processEventsUntil([&] { return ModalRoute::of(calendar)->progress() == 1.0; });
  lookAt(&window, QStringLiteral("family_wedding_calendar"));
  calendar->setSelectedDate(QDate(2011, 6, 18));
  TestInput::mouseClick(waitFor<QPushButton>("datePickerOk"), Qt::LeftButton);
  // The calendar must be gone before it is opened again below; otherwise the next lookup would
  // return the one being closed.
  ASSERT_TRUE(gone("datePickerCalendar"));
  ASSERT_TRUE(processEventsUntil([&] { return field->text() == "18.06.2011"; })) << field->text().toStdString();
  ASSERT_TRUE(dialog->weddingDate().has_value());
  // Compared as a local date: a local midnight expressed in UTC can fall on the day before or
  // after.
  EXPECT_EQ(dialog->weddingDate()->toLocalTime().date(), QDate(2011, 6, 18));
  EXPECT_EQ(field->text(), "18.06.2011");
  // A parent added now takes the chosen day.
  addMemberThroughDialog("fillParent_M", "Jan");
  ASSERT_EQ(dialog->members().size(), 1u);
  ASSERT_TRUE(dialog->members()[0].weddingDate.has_value());
  EXPECT_EQ(dialog->members()[0].weddingDate->toLocalTime().date(), QDate(2011, 6, 18));

  calendar = openCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->selectedDate(), QDate(2011, 6, 18)) << "the card's own date";
  TestInput::mouseClick(waitFor<QPushButton>("datePickerCancel"), Qt::LeftButton);
  ASSERT_TRUE(gone("datePickerCalendar"));
  EXPECT_EQ(field->text(), "18.06.2011") << "cancelling changes nothing";

  QAction *clear = nullptr;
  // The clear action belongs to QLineEdit itself and carries Qt's internal name; the button that
  // shows it is found by its default action. The field has the calendar's action too, so neither
  // may be picked just by type.
  for (QAction *a : field->findChildren<QAction *>())
    if (a->objectName() == QLatin1String("_q_qlineeditclearaction")) clear = a;
  ASSERT_NE(clear, nullptr) << "a clear button while a date is set";
  QToolButton *clearButton = nullptr;
  for (QToolButton *b : field->findChildren<QToolButton *>())
    if (b->defaultAction() == clear) clearButton = b;
  ASSERT_TRUE(clearButton && clearButton->isVisible());
  TestInput::mouseClick(clearButton, Qt::LeftButton);
  EXPECT_EQ(field->text(), "");
  // The date itself has to be absent and not just the text. The mother added next shows it: she
  // takes no wedding date, while the father added earlier keeps his.
  EXPECT_FALSE(dialog->weddingDate().has_value());
  addMemberThroughDialog("fillParent_Ż", "Anna");
  ASSERT_EQ(dialog->members().size(), 2u);
  EXPECT_FALSE(dialog->members()[1].weddingDate.has_value()) << "no date after clearing";
  for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
  settleEvents();
  delete page;
}

// The household's preview opened from its row: the name and the full address
// copy at a tap with a toast, each member shows the figure of its function,
// and a tap on a member's card opens its sacrament records on the right register.
TEST_F(FamilyScreens, ThePreviewCopiesTheAddressAndAMembersCardOpensItsRecords) {
  const ScopedTestEnvironmentOverride toastsShown(false);
  Family f = household("Rizar", "test_parish", "Długa", "5");
  f.addressApartmentNumber = "3";
  f.addressPostalCode = "30-001";
  f.addressCity = "Kraków";
  auto repo = container->read(familyRepositoryProvider);
  await(repo->addFamily(f));
  const QDateTime wedding(QDate(1990, 5, 12), QTime(0, 0), Qt::LocalTime);
  struct Member {
    const char *first, *function;
    bool deceased, married;
    WidgetIcon icon;
    const char *tab;
  };
  // The tab follows from the two flags: a deceased person opens on the funeral, otherwise one with
  // a wedding date on the marriage, otherwise on the baptism. Józef has both flags and shows that
  // death comes first. The last row has no function and gets the general figure.
  const Member members[] = {{"Jan", "Ojciec", false, true, WidgetIcon::man, "marriage"},
                            {"Anna", "Matka / Żona", false, false, WidgetIcon::woman, "baptism"},
                            {"Kuba", "Syn", false, false, WidgetIcon::child, "baptism"},
                            {"Józef", "Dziadek/Babcia", true, true, WidgetIcon::elder, "funeral"},
                            {"Ola", "", false, false, WidgetIcon::person, "baptism"}};
  std::vector<FamilyMember> stored;
  for (const Member &m : members) {
    FamilyMember p = person(f.id, QString::fromUtf8(m.first), "Rizar");
    p.function = QString::fromUtf8(m.function);
    p.isDeceased = m.deceased;
    if (m.married) p.weddingDate = wedding;
    await(repo->addMember(p));
    stored.push_back(p);
  }
  auto *page = new FamiliesListPage(*container, &window);
  page->resize(window.size());
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownFamilies().size() == 1; }));
  auto *table = page->findChild<SacramentDataTable *>("familiesTable");
  ASSERT_NE(table, nullptr);
  // The row has no valid rectangle until the table has been laid out, and a click aimed at an
  // empty rectangle would land elsewhere.
  processEventsUntil([&] { return table->view()->visualRect(table->model()->index(0, 1)).isValid(); });
  // Sent to the viewport, which is the widget that receives the mouse in an item view, at the
  // middle of the first row's second column.
  TestInput::mouseClick(table->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                        table->view()->visualRect(table->model()->index(0, 1)).center());
  auto *preview = waitFor<FamilyPreviewDialog>("familyPreviewDialog");
  ASSERT_NE(preview, nullptr);
  // The card of the member stored last is taken as the sign that the members have been loaded into
  // the preview.
  ASSERT_TRUE(processEventsUntil([&] { return preview->findChild<QWidget *>("previewMember_" + stored.back().id) != nullptr; }));
  processEventsUntil([&] { return ModalRoute::of(preview)->progress() == 1.0; });
  settleEvents();
  lookAt(&window, QStringLiteral("family_preview_members"));

  const std::pair<const char *, QString> copied[] = {{"previewFamilyName", "Rizar"},
                                                     {"previewFullAddress", "Długa, 5/3, 30-001 Kraków"}};
  for (const auto &[name, text] : copied) {
    SCOPED_TRACE(name);
    auto *field = preview->findChild<RecordPreviewField *>(name);
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->findChild<QLabel *>("recordFieldCopy"), nullptr) << "the copy button beside the value";
    // Emptied before each tap, so that a text left by the previous field or by another program
    // cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    TestInput::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_TRUE(processEventsUntil([&] { return lastToast() == "Skopiowano: " + text; })) << lastToast().toStdString();
  }
  // The street alone offers no copying: its preview field has no copy button, since the full
  // address above covers it.
  EXPECT_EQ(preview->findChild<RecordPreviewField *>("previewStreet")->findChild<QLabel *>("recordFieldCopy"), nullptr);

  for (std::size_t i = 0; i < stored.size(); ++i) {
    const Member &m = members[i];
    SCOPED_TRACE(m.first);
    auto *icon = preview->findChild<QLabel *>("previewMemberIcon_" + stored[i].id);
    ASSERT_NE(icon, nullptr);
    // The expected figure is drawn with the same size, colour and pixel ratio as the label's, and
    // both are brought to one format, because images with different formats do not compare as
    // equal.
    const QImage shown = icon->pixmap().toImage();
    const QImage expected = UiIcon(m.icon).pixmap(20, recordPreviewAccent(), icon->devicePixelRatioF()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
        << "the figure of " << m.function;
    // A tap on the card itself, not on its button.
    auto *card = preview->findChild<QWidget *>("previewMember_" + stored[i].id);
    ASSERT_NE(card, nullptr);
    // A third of the way across and halfway down the card, a point away from its button, so the
    // tap on the card itself is what opens the records.
    TestInput::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(card->width() / 3, card->height() / 2));
    auto *link = waitFor<SacramentLinkDialog>("sacramentLinkDialog");
    ASSERT_NE(link, nullptr);
    auto *tab = link->findChild<QWidget *>(QStringLiteral("linkTab_") + QLatin1String(m.tab));
    ASSERT_NE(tab, nullptr);
    // The tab's content is looked up by name, and the page now in front has to contain it. That
    // checks which register was opened without relying on the order of the tabs or their
    // translated titles.
    EXPECT_TRUE(link->findChild<QTabWidget *>("sacramentLinkTabs")->currentWidget()->isAncestorOf(tab))
        << "opened on " << m.tab;
    TestInput::mouseClick(link->findChild<QPushButton *>("linkClose"), Qt::LeftButton);
    // Waits until the dialog has gone before the next member's turn, or the lookup would find this
    // one, still on the previous person's register.
    ASSERT_TRUE(gone("sacramentLinkDialog"));
  }
  EXPECT_NE(preview->findChild<QLabel *>("previewMemberDeceased"), nullptr) << "the church mark of the deceased";
  for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
  settleEvents();
  delete page;
}
