// The funeral register page driven as a user would, offscreen, by object
// name: add with the parish and main-priest defaults and the date-time
// fields, a retried save, edit with the lock and the patch, dictation with
// its undo, preview with the age, filter, search, presets, bulk delete with
// undo, the CSV round trip with its summary and undo, the error rows of an
// import, the print menu, the list printouts and Ctrl+P reaching the preview,
// spoken dictation, the scan of one act into the form and of several into the
// list; and PNGs of the page and the dialogs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include "support/render_file.h"
#include "support/shown_texts.h"
#include "support/polish_texts.h"
#include "core/commands/command_history.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_filter_dialog.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "register_screens_fixture.h"
#include "support/scan_files.h"
#include "support/widget_input.h"
#include "../printouts/certificates_fixture.h"
#include "../register_screens/fake_recognition.h"
#include "features/printouts/presentation/services/funeral_certificate_generator.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The year is taken from the local date, not the UTC one, so the two cannot differ around New
// Year. The act numbers of the sample entries and the expected next number are both built from it,
// which keeps a case such as "4/<year>" true in whatever year the tests run.
int funeralPageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// The cases vary the id, the act number and the surname; the other values are fixed and many
// expectations quote them word for word, for example the preview subtitle, the certificate's notes
// and the filter dates. Changing one here means checking those texts too.
Funeral funeralPageEntry(const QString &id, const QString &act, const QString &last) {
  Funeral f;
  f.id = id;
  f.parishId = "p1";
  f.funeralActNumber = act;
  f.deceasedFirstName = "Vod";
  f.deceasedLastName = last;
  // Born 15.03.1950 and dead on 14.03.2024, one day before the birthday. Subtracting the years
  // alone would give 74, while the preview has to say 73, so this pair of dates checks that the
  // age looks at month and day as well.
  f.birthDate = QDateTime(QDate(1950, 3, 15), QTime(0, 0), Qt::LocalTime);
  f.birthPlace = "Puck";
  f.deathPlace = "Szpital Miejski";
  f.priestTitle = "ks.";
  f.diocese = "Pelplińska";
  f.deathDate = QDateTime(QDate(2024, 3, 14), QTime(0, 0), Qt::LocalTime);
  f.funeralDate = QDateTime(QDate(2024, 3, 18), QTime(11, 0), Qt::LocalTime);
  f.burialPlace = QString("Cmentarz parafialny");
  f.priestPerforming = QString("Vod Vuzuvazu");
  f.notes = QString("Zaopatrzony");
  // Set to false on purpose: a new entry is expected to be saved with true, so a false that
  // survives an edit proves the form carried the stored flag, and the dictation case can see it
  // turn true.
  f.isPublishedOnWeb = false;
  f.createdAt = QDateTime(QDate(2024, 3, 15), QTime(9, 0), Qt::LocalTime);
  f.updatedAt = f.createdAt;
  return f;
}

// Soft deletion as the local store does it; restore brings rows back.
class FakeFuneralRepository : public FuneralRepository {
 public:
  // A deleted row stays in the map with its flag set, which is what lets restore bring it back
  // with the values it had.
  struct Row {
    Funeral f;
    bool deleted = false;
  };
  std::map<QString, Row> rows;
  // Ids in the order they were first stored. The map itself sorts by id, so live() walks this list
  // to hand rows out in insertion order; a replaced or restored row keeps its old place.
  std::vector<QString> order;
  // Carries the complete list of live rows after a change, not the difference, so a listener can
  // replace what it holds with the latest event.
  platform::state::StreamController<Result<std::vector<Funeral>>> events;
  // The first delivery of a watch is dropped with the repository, which a case may end before it.
  QObject firstDelivery;
  // Holds the single adds and updates and both kinds of delete, written on entry, so a refused add
  // is listed as well. The batch imports and restore leave no line here; cases check those through
  // the rows.
  QStringList log;
  // How many of the coming single adds are to be refused. Each refusal takes one off, so a value
  // of 1 fails the first save and lets the retry through.
  int failAdds = 0;
  // Counts writes, not time. touch turns it into the seconds of updatedAt.
  int clock = 0;

  // Stores under the entry's id and marks the row live, even if it was deleted before; a caller
  // that must keep the deleted flag has to set it again afterwards. The id is copied first because
  // the entry is moved into the row.
  void put(Funeral f) {
    const QString id = f.id;
    if (!rows.count(id)) order.push_back(id);
    rows[id] = Row{std::move(f), false};
  }
  std::vector<Funeral> live() const {
    std::vector<Funeral> out;
    for (const auto &id : order)
      if (rows.count(id) && !rows.at(id).deleted) out.push_back(rows.at(id).f);
    return out;
  }
  bool isLive(const QString &id) const { return rows.count(id) && !rows.at(id).deleted; }
  // The methods that change rows call this once at their end. Cases that edit the rows directly
  // must call it themselves, or the page does not hear of the change.
  void emitChange() { events.add(Result<std::vector<Funeral>>(live())); }
  // Makes the entry look freshly written on this machine: not synced and newer than earlier
  // writes. The time is 01.01.2025 UTC plus one second for each write, so the first write gets
  // 00:00:01 and two writes in the same instant still differ.
  void touch(Funeral &f) {
    f.isSynced = false;
    f.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++clock);
  }

  // The list is sent through a zero timer, after the stream has been returned, so the caller has a
  // turn to subscribe before the first event goes out. The parish id is not looked at; the fake
  // holds one parish.
  platform::state::Stream<Result<std::vector<Funeral>>> watchFunerals(QString) override {
    auto stream = events.stream();
    QTimer::singleShot(0, &firstDelivery, [this] { emitChange(); });
    return stream;
  }
  // An unknown id is a successful result with an empty optional, not a failure. A deleted row is
  // still returned. The count check comes first because indexing the map with an unknown id would
  // create an empty row.
  QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) override {
    if (!rows.count(id)) co_return std::optional<Funeral>();
    co_return std::optional<Funeral>(rows[id].f);
  }
  // Numbers of deleted entries are left out, so they count as free again.
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString) override {
    QStringList out;
    for (const auto &f : live()) out << f.funeralActNumber;
    co_return out;
  }
  QCoro::Task<Result<Unit>> addFuneral(Funeral f) override {
    log << "add " + f.id;
    // A refusal leaves before the entry is stored or an event is sent, so the page's list stays as
    // it was and the form alone has to show the failure.
    if (failAdds > 0) {
      --failAdds;
      co_return Result<Unit>(UnknownFailure(QStringLiteral("Zapis odrzucony")));
    }
    // The entry has to be touched before it is stored: put keeps its own copy, and a later change
    // to this local one would not reach the row.
    touch(f);
    put(f);
    emitChange();
    co_return Unit{};
  }
  // An update must not bring a deleted entry back to life. Since put clears the flag, its value is
  // read before and written back after. An id that is not stored yet ends up as a new live row.
  QCoro::Task<Result<Unit>> updateFuneral(Funeral f) override {
    log << "update " + f.id;
    touch(f);
    const bool wasDeleted = rows.count(f.id) && rows[f.id].deleted;
    put(f);
    rows[f.id].deleted = wasDeleted;
    emitChange();
    co_return Unit{};
  }
  // Deleting an id that is not stored changes no row, but the call is still logged and the list
  // still sent.
  QCoro::Task<Result<Unit>> deleteFuneral(QString id) override {
    log << "delete " + id;
    if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  // Entries are matched by id alone: a live one with the same id is replaced, a new id is added at
  // the end. The list goes out once, after the last entry, so the page sees the batch as one
  // change.
  QCoro::Task<Result<Unit>> addMultipleFunerals(std::vector<Funeral> list) override {
    for (auto f : list) {
      if (rows.count(f.id) && rows[f.id].deleted) continue;  // the import leaves deleted ones
      touch(f);
      put(f);
    }
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> deleteMultipleFunerals(QString, QStringList ids) override {
    // The ids are joined in the order they arrive, which lets a case see the order of the
    // selection: choosing c and then a gives "deleteMany c,a".
    log << "deleteMany " + ids.join(",");
    for (const auto &id : ids)
      if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  // Counts what became of each entry of an import: new ones are inserted, known ones are either
  // replaced or counted as duplicates, depending on overwrite. With two known entries and one new
  // one and overwrite off, the result is one inserted and two duplicates.
  QCoro::Task<Result<ImportStats>> addMultipleFuneralsWithStats(std::vector<Funeral> list, bool overwrite) override {
    ImportStats stats;
    for (auto f : list) {
      // The id is tried first and wins over the act number. The pointer stays good while rows are
      // added, because a std::map does not move its elements.
      const Row *match = rows.count(f.id) ? &rows[f.id] : nullptr;
      // Reached with a null match when the id is unknown; then the first row with the same act
      // number counts, deleted rows included. Empty numbers are left out, or two entries without a
      // number would pass for the same act.
      for (const auto &[id, r] : rows)
        if (!match && !f.funeralActNumber.isEmpty() && r.f.funeralActNumber == f.funeralActNumber) match = &r;
      if (!match) {
        touch(f);
        put(f);
        ++stats.inserted;
      } else if (overwrite) {
        // The entry takes over the id of the row it matched. Keeping the id from the file would
        // store a second row with the same act number instead of replacing the first.
        f.id = match->f.id;
        touch(f);
        put(f);
        ++stats.updated;
      } else {
        ++stats.duplicates;
      }
    }
    emitChange();
    co_return stats;
  }
  // Gives back the number of rows that really changed: ids that are unknown or still live are
  // passed over and not counted. A restored row is touched too, so it counts as a new local change
  // that still has to be synced.
  QCoro::Task<int> restore(QStringList ids) {
    int n = 0;
    for (const auto &id : ids)
      if (rows.count(id) && rows[id].deleted) {
        rows[id].deleted = false;
        touch(rows[id].f);
        ++n;
      }
    emitChange();
    co_return n;
  }
};

// Answers the file dialogs at once from the paths a case has set, so that no native window opens.
// An empty path plays the user who cancels a single-file or save dialog.
class FuneralPageDialogs : public FileDialogs {
 public:
  // Used by the picker of several files, as the scans of the data menu need; the single-file
  // picker of the import and of the form's scan reads openPath instead. Setting the wrong one
  // looks like a cancelled dialog.
  QStringList openPaths;
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(openPaths); }
  QString openPath;
  QString savePath;
  QStringList saved;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    // The suggested name is noted before the path is checked, so a cancelled save leaves its name
    // here as well.
    saved << name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

// Builds the real list page over a container whose outer services are replaced: store, parish,
// form defaults, collaboration, recognition and sync. A case acts on the widgets or the page's own
// methods, lets the event loop run until the result is visible, then checks the page, the fake
// store and the recorded calls. A fresh store, container and page are made for each case, so the
// three sample entries are back every time.
class FuneralsPageTest : public ::testing::Test {
 protected:
  // Stands first among the members, so it is in force before the others are built and is lifted
  // after they are destroyed.
  ScopedTestEnvironmentOverride realPage{false};
  std::shared_ptr<FakeFuneralRepository> repo = std::make_shared<FakeFuneralRepository>();
  std::shared_ptr<st::RecordingCollaboration> collab = std::make_shared<st::RecordingCollaboration>();
  std::shared_ptr<st::FakeRecognition> scans = std::make_shared<st::FakeRecognition>();
  // Shared with the sync override, which raises it on each run; the preview case reads it to tell
  // one sync from two.
  std::shared_ptr<int> syncs = std::make_shared<int>(0);
  FuneralPageDialogs dialogs;
  st::TempDir dir;
  // Declared before the window on purpose. Members are destroyed in reverse order, so the window
  // and whatever dialogs are still open in it go while the container they read from exists.
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // A child of the window, yet deleted by hand in TearDown so that its pending work can run out
  // before the globals are cleared.
  FuneralsListPage *page = nullptr;
  // The last number handed out by the id override; see nextId in SetUp.
  int uuids = 0;

  // The order matters. Locale, file dialogs and calendar are replaced and the store is filled
  // before the page exists, and the container becomes the global one before the page is built from
  // it. SetUp ends when the three entries are on screen, so a case may act at once.
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    // The calendar answers 20.05.2024 whatever day and range it is opened with, so picking a date
    // needs no window of its own.
    ValidatedDateField::picker() = [](QWidget *, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return QDate(2024, 5, 20);
    };
    // The numbers run 3, 2, 1 for a, b and c. The highest is 3, hence the add form has to offer
    // 4/<year>.
    Funeral a = funeralPageEntry("a", QStringLiteral("3/%1").arg(funeralPageYear()), "Adamczyk");
    Funeral b = funeralPageEntry("b", QStringLiteral("2/%1").arg(funeralPageYear()), "Kowalski");
    // Three spaces instead of no value: the preset for entries without a burial place must treat
    // both alike. Together with the missing notes and the other priest this makes b the one match
    // of the preset and of the priest filter.
    b.burialPlace = QString("   ");
    b.notes.reset();
    b.priestPerforming = QString("Duva Rizar");
    Funeral c = funeralPageEntry("c", QStringLiteral("1/%1").arg(funeralPageYear()), "Cieślak");
    // The one funeral of 2023, so an end date of 31.12.2023 leaves c alone.
    c.funeralDate = QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::LocalTime);
    for (const auto &f : {a, b, c}) repo->put(f);
    auto r = repo;
    // Plays the parish data that the form loads before it fills its defaults. The second priest
    // carries the flag of the main priest and a title of his own, so a default of "ks. kan. Vod
    // Vuzuvazu" shows that the flag was followed and not the order of the list.
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishName = QString::fromUtf8("Parafia św. Anny");
      ctx.diocese = QString::fromUtf8("Pelplińska");
      ctx.priests = {{"pr1", "Duva", "Rizar", std::nullopt, false},
                     {"pr2", "Vod", "Vuzuvazu", QStringLiteral("ks. kan."), true}};
      co_return ctx;
    };
    // Ids look like UUIDs but count upwards: the first is 00000000-0000-4000-8000-000000000001.
    // The counter is padded with zeros to twelve digits, so the shape holds and a case repeats
    // with the same ids.
    std::function<QString()> nextId = [this] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++uuids, 12, 10, QLatin1Char('0')); };
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        funeralScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<FuneralRepository>(r)),
        funeralRestoreProvider.overrideWithValue(FuneralRestore([r](QString, QStringList ids) { return r->restore(ids); })),
        funeralPageBeforeProvider.overrideWithValue(FuneralPageBefore(
            [](QString, QDateTime) -> QCoro::Task<std::vector<Funeral>> { co_return std::vector<Funeral>{}; })),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
            CurrentParishInfo{"p1", QString::fromUtf8("Parafia św. Anny"), std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        uuidProvider.overrideWithValue(nextId),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return PrintParish{"p1", QString::fromUtf8("Parafia św. Anny"), QStringLiteral("ul. Morska 3, 84-100 Puck"),
                                std::nullopt, std::nullopt};
        })),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
        funeralSyncNowProvider.overrideWithValue(FuneralSyncNow([count = syncs](QString) -> QCoro::Task<bool> {
          ++*count;
          // Keeps the sync running for 50 ms, so a second tap on the badge arrives while the first
          // sync is still under way.
          co_await platform::system::delay(50);
          co_return true;
        })),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
    });
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    page = new FuneralsListPage(*container, &window);
    page->resize(window.size());
    // The window is shown and made the active one because keyboard focus, which the Tab, shortcut
    // and error cases rely on, needs an active window even offscreen.
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    // The entries arrive later, through the zero timer and the list's worker. If they do not, the
    // message prints the provider's state, its row count, the dropped worker runs and the error,
    // which tells a load that failed from one that was overtaken.
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }))
        << int(container->read(funeralNotifierProvider).status) << " rows "
        << container->read(funeralNotifierProvider).rows().size() << " dropped "
        << container->notifier(funeralNotifierProvider).discardedRuns() << " err "
        << container->read(funeralNotifierProvider).errorMessage.value_or("-").toStdString();
  }
  // The page goes first, while container and dialogs are still in place, and the events left
  // behind are then run. Only after that are the global pointers cleared, because the file dialogs
  // and the container belong to this case and are about to be destroyed.
  void TearDown() override {
    delete page;
    st::settleEvents();
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  QStringList shownIds() {
    QStringList out;
    for (const auto &f : page->shownRows()) out << f.id;
    return out;
  }
  // Looks below the window and not below the page, as dialogs open over the page. It waits up to
  // three seconds and returns null if nothing with that name and type appears, so the caller has
  // to check before using the result.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  // A closed dialog can be found until its deletion has run, so the wait processes deletions as
  // well. Pointers to the form or its fields must not be used once this returns true.
  bool formGone() {
    return st::processDeletionsUntil([&] {
      return window.findChild<FuneralFormDialog *>("funeralFormDialog") == nullptr;
    });
  }
  // Waits first for an earlier form to go; otherwise waitFor could return the old dialog, which
  // has the same name. The second wait is for the defaults, which load after the dialog is shown:
  // a value typed before that could be overwritten. Null if no form opens.
  FuneralFormDialog *openAdd() {
    formGone();
    st::find<QAbstractButton>(page, "funeralAddButton")->click();
    auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  FuneralFormDialog *openEdit(const Funeral &f) {
    formGone();
    // Started without waiting for its end, because the case still has to fill in and close the
    // dialog that this call opens.
    platform::state::detach(page->editEntry(f));
    auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  // Replaces the text of a field by erasing it and typing, as a user would. Fields of several
  // lines are tried first, then single-line ones. A missing field fails the case, but the
  // assertion leaves this helper alone and the case itself goes on.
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
  void confirm() {
    auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  // Writes a PNG into the png folder beside the test program and checks that it was saved, not how
  // it looks. For a widget inside a modal the opening animation is waited for and the whole window
  // is drawn, so the picture shows the dialog in place and not half faded in.
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) {
      st::processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      st::settleEvents();
      w = &window;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
  }
};

}  // namespace

// Follows one entry from its defaults through a refused save to the stored row. The calendar stub
// supplies the day 20.05.2024 and the default supplies the hour, so the stored funeral time of
// 20.05.2024 12:00 proves that both parts were kept.
TEST_F(FuneralsPageTest, AddOpensWithTheParishDefaultsAndSavesTheDateTimeFields) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  const QString today = platform::system::nowUtc().toLocalTime().date().toString("dd.MM.yyyy");
  EXPECT_EQ(form->controller("deathDate")->text(), today);
  EXPECT_EQ(form->controller("funeralDate")->text(), today + " 12:00");
  EXPECT_EQ(form->controller("diocese")->text(), QString::fromUtf8("Pelplińska")) << "hidden, from the parish";
  EXPECT_EQ(form->controller("burialPlace")->text(), QString::fromUtf8("Parafia św. Anny"));
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. kan. Vod Vuzuvazu") << "the main priest with his title";
  EXPECT_EQ(form->controller("funeralActNumber")->text(), QStringLiteral("4/%1").arg(funeralPageYear()));
  render(window.findChild<QWidget *>("funeralFormFrame"), "funerals/form_add_1280.png");

  type(form, "deceasedFirstName", QString::fromUtf8("Łucja"));
  type(form, "deceasedLastName", "Rizar");
  type(form, "rosaryDateTime", "17.05.2024 17:30");
  type(form, "churchCeremonyDateTime", "kiedyś");
  // The calendar changes the day and keeps the hour.
  platform::state::detach(form->findChild<ValidatedDateField *>("funeralDateField")->pickDate());
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("funeralDate")->text() == "20.05.2024 12:00"; }));

  // The first save fails: the dialog stays with its fields; the retry keeps the entry's id.
  repo->failAdds = 1;
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = form->findChild<QLabel *>("formGeneralError");
    return e && e->text() == "Zapis odrzucony";
  }));
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), QString::fromUtf8("Łucja"));
  // Read while the form exists, because the successful save below destroys it. The two equal log
  // lines then show that the retry sent the same entry and did not ask for a new id.
  const QString id = form->entryId();
  form->saveButton()->click();
  ASSERT_TRUE(formGone());
  EXPECT_EQ(repo->log, QStringList({"add " + id, "add " + id}));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  // A reference into the fake's map, so these checks see what was stored and not what the form
  // showed.
  const Funeral &added = repo->rows[id].f;
  EXPECT_EQ(added.funeralDate, QDateTime(QDate(2024, 5, 20), QTime(12, 0), Qt::LocalTime));
  EXPECT_EQ(added.rosaryDateTime, QDateTime(QDate(2024, 5, 17), QTime(17, 30), Qt::LocalTime));
  EXPECT_FALSE(added.churchCeremonyDateTime.has_value()) << "an unreadable time is saved as none";
  EXPECT_EQ(added.diocese, QString::fromUtf8("Pelplińska"));
  EXPECT_EQ(added.priestPerforming, QString("ks. kan. Vod Vuzuvazu"));
  EXPECT_EQ(added.parishId, "p1");
  // The sample entries have isPublishedOnWeb off, so a true here comes from the form's defaults
  // for a new entry.
  EXPECT_TRUE(added.allowOnlineIntentions && added.isPublishedOnWeb);
  EXPECT_TRUE(collab->calls.isEmpty()) << "a new entry neither joins nor locks";
}

// Goes through two screen sizes in two languages, with a new form for each. Both the texts and the
// layout are examined: a longer word in one language may be cut at a size where the other still
// fits.
TEST_F(FuneralsPageTest, AtOfficeScreenSizesTheFormShowsItsFieldsAndScrollsToTheFirstError) {
  const std::pair<QSize, QLocale::Language> looks[] = {{QSize(1366, 768), QLocale::Polish},
                                                        {QSize(1366, 768), QLocale::English},
                                                        {QSize(1440, 900), QLocale::Polish},
                                                        {QSize(1440, 900), QLocale::English}};
  for (const auto &[size, language] : looks) {
    const QString look = QStringLiteral("%1x%2_%3").arg(size.width()).arg(size.height())
                             .arg(language == QLocale::Polish ? "pl" : "en");
    SCOPED_TRACE(look.toStdString());
    QLocale::setDefault(QLocale(language));
    // Lives for one pass of the loop. The number and date locale set just above is not tied to it,
    // which is why that one is put back by hand after the loop.
    st::LanguageScope interfaceLanguage(language == QLocale::Polish ? "pl" : "en");
    // Window and page get their size before the form opens, so the form is laid out for this
    // screen from the start.
    window.resize(size);
    page->resize(size);
    st::settleEvents();
    auto *form = openAdd();
    ASSERT_NE(form, nullptr);
    const QString section = language == QLocale::Polish ? QStringLiteral("Dane osoby zmarłej") : QStringLiteral("The deceased");
    bool shown = false;
    for (auto *label : form->findChildren<QLabel *>()) shown = shown || label->text() == section;
    EXPECT_TRUE(shown) << "the sections speak the interface language";
    if (language == QLocale::English) {
      // Every fixed text of the form reads in English; the parish and its priests are stored words.
      const QStringList polish = st::polishTextsIn(window.findChild<QWidget *>("funeralFormFrame"),
                                                   {QStringLiteral("Parafia św. Anny"), QStringLiteral("ks. "), QStringLiteral("Gdańsk")});
      EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
    }
    render(window.findChild<QWidget *>("funeralFormFrame"), "funerals/form_add_" + look + ".png");
    // Nothing cut by its widget, no character drawn as a box.
    const QStringList cut = st::cutTextsIn(window.findChild<QWidget *>("funeralFormFrame"));
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    const QStringList boxes = st::undrawableTextsIn(window.findChild<QWidget *>("funeralFormFrame"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // From the foot of the form, "Dodaj" brings the empty name into view with the cursor in it.
    form->scrollArea()->verticalScrollBar()->setValue(form->scrollArea()->verticalScrollBar()->maximum());
    form->saveButton()->click();
    st::settleEvents();
    auto *first = form->findChild<QLineEdit *>("deceasedFirstName");
    EXPECT_TRUE(first->hasFocus());
    // The field's rectangle is translated into the coordinates of the visible area and must lie in
    // it completely; a field with only its upper edge showing would not pass.
    const QRect inView(first->mapTo(form->scrollArea()->viewport(), QPoint(0, 0)), first->size());
    EXPECT_TRUE(form->scrollArea()->viewport()->rect().contains(inView));
    render(window.findChild<QWidget *>("funeralFormFrame"), "funerals/form_error_" + look + ".png");
    if (language == QLocale::English) {
      // The priest's own refusal names him in the interface language too.
      auto *priest = form->findChild<QLineEdit *>("priestPerforming");
      ASSERT_NE(priest, nullptr);
      priest->setFocus();
      // The priest is filled in by default, so the whole text is selected and removed to provoke
      // his own message. This also makes the form a changed one, unlike in the Polish passes,
      // where Cancel closes it without a question.
      priest->selectAll();
      QTest::keyClick(priest, Qt::Key_Backspace);
      form->saveButton()->click();
      st::settleEvents();
      const QStringList polish = st::polishTextsIn(window.findChild<QWidget *>("funeralFormFrame"),
                                                   {QStringLiteral("Parafia św. Anny"), QStringLiteral("ks. "), QStringLiteral("Gdańsk")});
      EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
      QStringList shownErrors;
      for (auto *label : form->findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(QStringLiteral("required"))) shownErrors << label->text();
      EXPECT_TRUE(shownErrors.contains(QStringLiteral("Priest is required"))) << shownErrors.join('\n').toStdString();
      // The form changed: it asks before it goes.
      form->cancelButton()->click();
      confirm();
      ASSERT_TRUE(formGone());
      continue;
    }
    form->cancelButton()->click();
    ASSERT_TRUE(formGone());
  }
  QLocale::setDefault(QLocale(QLocale::Polish));
}

TEST_F(FuneralsPageTest, TabFollowsTheFieldsAsShownAndAChangedFormAsksBeforeItCloses) {
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::processEventsUntil([&] { return ModalRoute::of(form)->progress() >= 1.0; }, 3000);
  auto *number = form->findChild<QLineEdit *>("funeralActNumber");
  number->setFocus(Qt::TabFocusReason);
  QStringList order;
  // Walks the form by Tab and notes the name of each focused widget. The walk ends at the save
  // button, when a name comes up again, which means the focus has gone round, or when nothing has
  // the focus; the limit of 40 keeps a broken order from looping on.
  for (int i = 0; i < 40; ++i) {
    QWidget *at = QApplication::focusWidget();
    if (!at || order.contains(at->objectName())) break;
    order << at->objectName();
    if (at->objectName() == "formSave") break;
    TestInput::keyClick(at, Qt::Key_Tab);
  }
  // Left before right in every row, rows top to bottom, then the actions.
  const QStringList fields = {"funeralActNumber", "deceasedFirstName", "deceasedLastName", "birthDate", "birthPlace",
                              "deathDate", "deathPlace", "causeOfDeath", "funeralDate", "priestPerforming",
                              "churchCeremonyDateTime", "rosaryDateTime", "burialPlace", "cemeteryName",
                              "cemeteryPlot", "notes"};
  // Buttons and other controls may stand between the fields, so the walk is reduced to the known
  // field names before it is compared. Their order must match exactly, and a field that Tab misses
  // fails the comparison.
  QStringList shownFields;
  for (const auto &name : order)
    if (fields.contains(name)) shownFields << name;
  EXPECT_EQ(shownFields, fields) << order.join(", ").toStdString();
  ASSERT_GE(order.size(), 2);
  EXPECT_EQ(order.mid(order.size() - 2), QStringList({"formCancel", "formSave"})) << order.join(", ").toStdString();

  // Typed values land in the boxes the Tab reached.
  number->setFocus(Qt::TabFocusReason);
  // The focus is followed instead of looking the boxes up by name: one Tab from the act number
  // must reach the first name and one more the surname, otherwise the typed words end in the wrong
  // controllers.
  TestInput::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  st::typeInto(QApplication::focusWidget(), QString::fromUtf8("Józef"));
  TestInput::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  st::typeInto(QApplication::focusWidget(), "Rizar");
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), QString::fromUtf8("Józef"));
  EXPECT_EQ(form->controller("deceasedLastName")->text(), "Rizar");

  // Space on the frame's close button, Escape and "Anuluj" ask first; keeping the form keeps the text.
  auto *closeButton = window.findChild<QAbstractButton *>("appDialogClose");
  ASSERT_NE(closeButton, nullptr);
  closeButton->setFocus(Qt::TabFocusReason);
  TestInput::keyClick(closeButton, Qt::Key_Space);
  // The cancel button of the question, not of the form: choosing it means that the form stays
  // open.
  auto *keep = waitFor<QAbstractButton>("confirmDialogCancel");
  ASSERT_NE(keep, nullptr);
  keep->click();
  st::settleEvents();
  EXPECT_NE(window.findChild<FuneralFormDialog *>("funeralFormDialog"), nullptr) << "kept open";
  EXPECT_EQ(form->controller("deceasedLastName")->text(), "Rizar");
  EXPECT_TRUE(repo->log.isEmpty());
  form->cancelButton()->click();
  confirm();
  ASSERT_TRUE(formGone());
  EXPECT_TRUE(repo->log.isEmpty()) << "discarding stores nothing";

  // An untouched form closes at once.
  auto *again = openAdd();
  ASSERT_NE(again, nullptr);
  again->cancelButton()->click();
  ASSERT_TRUE(formGone());
}

// Checks the order of an edit: join and lock on opening, then patch, local save, release and
// leave. The expected values come from entry a, which was stored with the title "ks." apart from
// the priest's name.
TEST_F(FuneralsPageTest, EditShowsThePriestWithHisTitleLocksAndPatchesBeforeTheSave) {
  // The optional tells two outcomes apart: without a value the patch was never sent, while an
  // empty list means it was sent when the store had not yet logged an update. The check below
  // demands the second.
  std::optional<QStringList> storedAtPatch;
  collab->onPatch = [&] { storedAtPatch = repo->log; };
  auto *form = openEdit(repo->rows["a"].f);
  ASSERT_NE(form, nullptr);
  // The title of the entry itself is shown, not "ks. kan.", which the parish data has for the same
  // priest. Opening an old act must not rewrite it with the title he holds today.
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. Vod Vuzuvazu");
  EXPECT_EQ(form->controller("funeralDate")->text(), "18.03.2024 11:00");
  EXPECT_EQ(form->entryId(), "a");
  // Join and lock are sent while the form is opening, so both are waited for before their order is
  // compared.
  ASSERT_TRUE(st::processEventsUntil([&] { return collab->calls.size() >= 2; }));
  EXPECT_EQ(collab->calls, QStringList({"join doc:funerals:a", "acquireLock funerals a"}));
  EXPECT_EQ(collab->payloads.front().dump(), R"({"record_id":"a","editing":true})");
  render(window.findChild<QWidget *>("funeralFormFrame"), "funerals/form_edit_1280.png");
  type(form, "deceasedLastName", "Adamczykowa");
  form->saveButton()->click();
  ASSERT_TRUE(formGone());
  st::settleEvents();
  EXPECT_EQ(repo->log.front(), "update a");
  ASSERT_TRUE(collab->calls.contains("applyPatch funerals a"));
  EXPECT_EQ(storedAtPatch, QStringList()) << "the back end has the patch before the local save";
  const Json &patch = collab->payloads.back();
  // In the back end's column names, which its apply_patch checks.
  EXPECT_EQ(patch["deceased_last_name"], "Adamczykowa");
  // The expected value is built from the stored row by the form's own conversion, so the case
  // demands equal day and time without fixing how the back end writes them.
  EXPECT_EQ(patch["funeral_date"],
            FuneralFormDialog::patchOf(repo->rows["a"].f)["funeral_date"]) << "the stored day and time";
  EXPECT_FALSE(patch.contains("deceasedLastName"));
  // The id, the parish and the deletion mark say which row this is and whether it exists; an edit
  // of the fields must not send them.
  EXPECT_FALSE(patch.contains("id") || patch.contains("parish_id") || patch.contains("is_deleted"));
  EXPECT_TRUE(collab->calls.contains("releaseLock funerals a"));
  EXPECT_TRUE(collab->calls.contains("leave doc:funerals:a"));
  // The form shows title and name in one box but stores them apart, so saving has to split them
  // again without losing the title.
  EXPECT_EQ(repo->rows["a"].f.priestTitle, "ks.") << "the stored title is kept";
  EXPECT_FALSE(repo->rows["a"].f.isPublishedOnWeb) << "the hidden flag is kept";
}

// A patch the back end refuses leaves the local save as it is and is written to the log.
TEST_F(FuneralsPageTest, ARefusedPatchKeepsTheSaveAndIsLogged) {
  collab->patchRefusal = QStringLiteral("Could not find the 'notes' column of 'funerals'");
  // Started before the form opens, so that it catches the line written when the patch is refused.
  st::LogCapture log;
  auto *form = openEdit(repo->rows["a"].f);
  ASSERT_NE(form, nullptr);
  type(form, "deceasedLastName", "Adamczykowa");
  form->saveButton()->click();
  ASSERT_TRUE(formGone());
  st::settleEvents();
  EXPECT_EQ(repo->log.front(), "update a");
  EXPECT_TRUE(log.contains("[Funerals] applyPatch of a refused: Could not find the 'notes' column of 'funerals'"))
      << log.lines().join('\n').toStdString();
}

TEST_F(FuneralsPageTest, DictationOverwritesTheFormAndItsUndoRestoresTheTexts) {
  // Entry b has no notes, a blank burial place and the web flag off, so what the dictation fills
  // in is easy to tell from what was there.
  auto *form = openEdit(repo->rows["b"].f);
  ASSERT_NE(form, nullptr);
  const auto before = form->formSnapshot();
  // The priest is spoken surname first and in small letters; he must still be matched to the
  // parish's priest and appear as "ks. kan. Vod Vuzuvazu". From the three words of the name the
  // first two become the first names.
  form->applyDictatedFields({{"name", "Vod Ridiz Vuzuvazu"},
                             {"priest", "vuzuvazu vod"},
                             {"cemetery", "Cmentarz Komunalny"},
                             {"notes", "Dyktowana"},
                             {"is_published_on_web", true}});
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), "Vod Ridiz");
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. kan. Vod Vuzuvazu");
  EXPECT_EQ(form->controller("burialPlace")->text(), "Cmentarz Komunalny");
  // One spoken cemetery serves two fields: its text goes into the burial place, and the cemetery
  // name is marked as filled too.
  EXPECT_TRUE(form->highlights().contains("cemeteryName"));
  EXPECT_TRUE(form->findChild<AiFieldHighlight *>("deceasedFirstNameHighlight")->isLit());
  EXPECT_FALSE(form->findChild<AiFieldHighlight *>("causeOfDeathHighlight")->isLit());
  // A second merge before the undo. The undo below must go back past both, to the texts from
  // before the first one, and the spoken "o godzinie" must be read as the separator between day
  // and hour.
  form->applyDictatedFields({{"rosary", "18.05.2024 o godzinie 17:30"}});
  EXPECT_EQ(form->controller("rosaryDateTime")->text(), "18.05.2024 17:30");
  form->undoDictation();
  EXPECT_EQ(form->formSnapshot(), before) << "every text from before the first merge";
  EXPECT_TRUE(form->highlights().isEmpty());
  // The snapshot is made of texts, so comparing it says nothing about the flag; the flag was off
  // in the entry and keeps the dictated true.
  EXPECT_TRUE(form->isPublishedOnWeb()) << "the flags stay as dictated";
  // A second undo has nothing left to take back and must leave the form as it is, not go further
  // or empty it.
  form->undoDictation();
  EXPECT_EQ(form->formSnapshot(), before);
  EXPECT_FALSE(form->findChild<AiFieldHighlight *>("deceasedFirstNameHighlight")->isLit());
  form->cancelButton()->click();
}

// The badge of a dictated field speaks the interface's language, as the form does.
TEST_F(FuneralsPageTest, TheDictationBadgeReadsInTheInterfaceLanguage) {
  // Set before the form is opened, so the form and its badges are built in English.
  st::LanguageScope english("en");
  auto *form = openEdit(repo->rows["b"].f);
  ASSERT_NE(form, nullptr);
  form->applyDictatedFields({{"notes", "Dictated"}});
  auto *lit = form->findChild<AiFieldHighlight *>("notesHighlight");
  ASSERT_NE(lit, nullptr);
  EXPECT_TRUE(lit->isLit());
  EXPECT_EQ(lit->badge()->toolTip(), "Filled in from dictation");
  form->cancelButton()->click();
}

TEST_F(FuneralsPageTest, PreviewShowsTheAgeAndItsEditRequestOpensTheForm) {
  platform::state::detach(page->openPreview(repo->rows["a"].f));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Vod Adamczyk");
  EXPECT_EQ(window.findChild<QLabel *>("recordPreviewSubtitle")->text(),
            QString::fromUtf8("Akt zgonu nr 3/%1 • Zmarł(a): 14.03.2024 (wiek: 73 lata)").arg(funeralPageYear()));
  EXPECT_NE(window.findChild<QWidget *>("previewSyncBadge"), nullptr);
  render(window.findChild<QWidget *>("recordPreviewModal"), "funerals/preview_1280.png");
  // Two quick taps on "Lokalny" start one sync; the badge then says so.
  auto *badge = window.findChild<QWidget *>("syncBadge");
  ASSERT_NE(badge, nullptr);
  // The badge is looked up again for the second tap, since the first one may have replaced the
  // widget. The sync override waits 50 ms, so this tap falls into the running sync and the count
  // must stay at 1.
  TestInput::mouseClick(badge, Qt::LeftButton);
  TestInput::mouseClick(window.findChild<QWidget *>("syncBadge"), Qt::LeftButton);
  // The badge can be missing for a moment while it is exchanged, so a null is treated as not ready
  // yet and the search starts anew on each turn.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    auto *now = window.findChild<QWidget *>("syncBadge");
    if (!now) return false;
    const QList<QLabel *> labels = now->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [](QLabel *l) { return l->text() == "Zsynchronizowano"; });
  })) << "syncs " << *syncs;
  EXPECT_EQ(*syncs, 1);
  // The preview's main button asks for an edit; the page answers it by opening the form with the
  // same entry.
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("deceasedLastName")->text(), "Adamczyk");
  form->cancelButton()->click();
}

// In English the preview and the filter dialog read in English; the entry's own words aside.
TEST_F(FuneralsPageTest, ThePreviewAndTheFilterSpeakTheInterfaceLanguage) {
  st::LanguageScope english("en");
  // Words that belong to the stored entry and stay Polish in an English interface. They are passed
  // over in the search for Polish texts; a value added to entry a that the preview shows would
  // need a place here.
  const QStringList recordWords{QStringLiteral("Adamczyk"), QStringLiteral("Vod"), QStringLiteral("Gdańsk"),
                                QStringLiteral("Parafia"), QStringLiteral("ks. "), QStringLiteral("Szpital Miejski"),
                                QStringLiteral("Cmentarz parafialny"), QStringLiteral("Zaopatrzony")};
  platform::state::detach(page->openPreview(repo->rows["a"].f));
  ASSERT_NE(waitFor<QLabel>("recordPreviewTitle"), nullptr);
  EXPECT_EQ(window.findChild<QLabel *>("recordPreviewSubtitle")->text(),
            QStringLiteral("Death record no. 3/%1 • Died: 14.03.2024 (age: 73 years)").arg(funeralPageYear()));
  QWidget *preview = window.findChild<QWidget *>("recordPreviewModal");
  QStringList polish = st::polishTextsIn(preview, recordWords);
  EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
  render(preview, "funerals/preview_en_1280.png");
  // The preview has to be gone before the filter opens, so that the second search looks at the
  // filter alone.
  TestInput::keyClick(preview, Qt::Key_Escape);
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return window.findChild<QWidget *>("recordPreviewModal") == nullptr;
  }));

  platform::state::detach(page->openFilter());
  ASSERT_NE(waitFor<RegisterFilterDialog>("registerFilterDialog"), nullptr);
  QWidget *filter = window.findChild<QWidget *>("filterDialogFrame");
  polish = st::polishTextsIn(filter, recordWords, {"Filtruj", "Szafarz", "Wyczyść"});
  EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
  render(filter, "funerals/filter_en_1280.png");
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Escape);
}

// Goes through the ways of narrowing the list one after another. Search and filter results are
// waited for, while a preset is checked straight after the click.
TEST_F(FuneralsPageTest, SearchPresetsAndFilterNarrowTheTableAndEmptyTheSelection) {
  EXPECT_EQ(shownIds(), QStringList({"a", "b", "c"})) << "ordered by act number";
  page->toggleSelected("a");
  QLineEdit *search = st::find<LiquidSearchField>(page, "funeralSearch")->input();
  // Spaces around the word and capital letters must not matter: "  KOWAL " has to find Kowalski.
  st::typeInto(search, "  KOWAL ");
  EXPECT_TRUE(page->selection().isEmpty()) << "typing empties the selection";
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }, 5000));
  EXPECT_EQ(shownIds(), QStringList({"b"}));
  st::eraseField(search);
  st::typeInto(search, "nikt taki");
  ASSERT_TRUE(st::processEventsUntil([&] { return page->findChild<QWidget *>("empty_false_all") != nullptr; }, 5000));
  render(page, "funerals/list_empty_search_1280.png");
  page->setPreset("all");
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }, 5000));
  EXPECT_TRUE(search->text().isEmpty()) << "the preset all clears the search";

  auto *bar = st::find<SavedViewsFilterBar>(page, "savedViewsFilterBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->showsChips());
  bar->chip("noBurialPlace")->click();
  EXPECT_EQ(shownIds(), QStringList({"b"})) << "a place of spaces counts as none";
  ASSERT_NE(page->table(), nullptr);
  // Row 0 is entry b, the one row left by the preset. Column 4 exists in the wide set of columns
  // only; the compact set has four, numbered 0 to 3, so this check depends on the window being
  // wide.
  EXPECT_EQ(page->table()->model()->data(page->table()->model()->index(0, 4), Qt::DisplayRole).toString(), "Brak miejsca");
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "funerals/filter_1280.png");
  // The spaces are cut before the filter is stored, hence the plain "duva" expected below, and the
  // case of the letters is ignored when it is matched with "Duva Rizar".
  type(filter, "filterText", "  duva ");
  TestInput::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }, 5000));
  EXPECT_EQ(shownIds(), QStringList({"b"}));
  EXPECT_EQ(container->read(funeralFilterProvider)->priest, QString("duva"));
  // An end day set on the notifier as the dialog makes it: the whole day counts.
  container->notifier(funeralFilterProvider).set(FuneralFilterParams{
      std::nullopt, QDateTime(QDate(2024, 3, 18), QTime(23, 59, 59, 999), Qt::LocalTime), std::nullopt});
  // Funerals a and b take place on that very day at 11:00. An end at midnight, the start of the
  // day, would drop them and leave c; the last millisecond of the day keeps the three.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }, 5000));
  container->notifier(funeralFilterProvider).set(FuneralFilterParams{
      std::nullopt, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime), std::nullopt});
  // With the end at the close of 2023, a and b of March 2024 fall out and c of 01.02.2023 remains.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }, 5000));
  EXPECT_EQ(shownIds(), QStringList({"c"}));
}

TEST_F(FuneralsPageTest, BulkDeleteAsksWithTheCountAndItsUndoBringsTheEntriesBack) {
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty());
  // Chosen against the list order, c before a, so the log line "deleteMany c,a" shows that the ids
  // are passed on in the order of selection.
  page->toggleSelected("c");
  page->toggleSelected("a");
  render(page, "funerals/list_selected_1280.png");
  platform::state::detach(page->bulkDeleteSelected());
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(), QString::fromUtf8("Czy na pewno chcesz usunąć 2 rekordy?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  // The message follows the store, which the rows can show before it answers.
  EXPECT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QString::fromUtf8("Usunięto 2 rekordy."); }))
      << page->feedbackLine().toStdString();
  EXPECT_TRUE(repo->log.contains("deleteMany c,a"));
  // Waits until the store has restored the rows. The page follows a little later through the
  // store's event, so the rows are waited for separately.
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_TRUE(repo->isLive("a") && repo->isLive("c"));
  EXPECT_EQ(repo->rows["a"].f.deceasedLastName, "Adamczyk") << "restored with its values";

  // The first question must have left the window; otherwise the next search for the body label
  // could read the old text about two records.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return window.findChild<QWidget *>("confirmDialogBody") == nullptr;
  }));
  // The question below quotes the act number, so the case first makes sure that there is one to
  // quote.
  ASSERT_FALSE(repo->rows["b"].f.funeralActNumber.isEmpty());
  platform::state::detach(page->deleteRow(repo->rows["b"].f));
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(),
            QStringLiteral("Czy na pewno chcesz usunąć wpis nr „") + repo->rows["b"].f.funeralActNumber + QStringLiteral("”?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QString::fromUtf8("Usunięto pogrzeb"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

// Exports the register, turns one row of the file into an unknown entry and reads it back, so that
// one import meets known and new entries together.
TEST_F(FuneralsPageTest, CsvExportAndImportRoundTripWithSummary) {
  // A preset narrows the table, not the export.
  page->setPreset("noBurialPlace");
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  QFile out(dialogs.savePath);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(out.readAll());
  out.close();
  // Four lines with three breaks between them: the file does not end with a line break. A row too
  // many or too few would change this count.
  EXPECT_EQ(text.count("\r\n"), 3) << "the header and the three entries";
  EXPECT_TRUE(dialogs.saved.back().startsWith("pogrzeby"));
  EXPECT_EQ(page->feedbackLine(),
            QString::fromUtf8("Pomyślnie wyeksportowano 3 pogrzeby do: ") + dialogs.savePath);
  page->setPreset("all");

  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_pogrzeby");

  // The exported file with one entry changed to a new one, read back.
  QString changed = text;
  // Surname, id and act number are all changed, because an import can recognise an entry by its id
  // or by its number. With the id emptied and 1/<year> turned into 9/<year> this row matches
  // nothing, while a and b still do.
  changed.replace(QStringLiteral("Cieślak"), QStringLiteral("Nowak"));
  changed.replace(QStringLiteral("\nc,p1,"), QStringLiteral("\n,p1,"));
  changed.replace(QStringLiteral("1/%1").arg(funeralPageYear()), QStringLiteral("9/%1").arg(funeralPageYear()));
  const QString file = dir.path() + "/import.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(changed.toUtf8());
  in.close();
  dialogs.openPath = file;
  // Not awaited: the import stops at its question about known entries, which the loop below
  // answers as soon as the button appears. The import is taken as finished when it has left an
  // undo label.
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // The summary names the two known entries; they are kept as they are.
  ASSERT_TRUE(st::processEventsUntil([&] {
    if (auto *keep = window.findChild<QAbstractButton *>("importKeepExisting")) keep->click();
    return container->read(commandHistoryProvider).undoLabel().has_value();
  }, 8000));
  // Three entries plus the new one; the two known ones were kept and not added a second time.
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }, 5000)) << repo->log.join(" | ").toStdString();
  // The label counts the three rows of the file, not the one entry that was added.
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QString::fromUtf8("Cofnij import pogrzebów (3 rekordy)"));
  // Its undo and redo run over the real store: register_import_pages_test.cpp.
}

namespace {

// The preview opened by the printing: a real preview page over the window.
struct FuneralPreviewCatcher {
  QWidget *window;
  int opened = 0;
  PdfPreviewPage *page = nullptr;
  explicit FuneralPreviewCatcher(QWidget *w) : window(w) {
    // The opener is a global hook, so the printing code runs unchanged and its request ends here.
    // A new opening deletes the preview before it, so a pointer taken from page is good until the
    // next one.
    pdfPreviewOpener() = [this](QWidget *, ProviderContainer &ctr) {
      ++opened;
      delete page;
      page = new PdfPreviewPage(ctr, window);
      page->resize(window->size());
      page->show();
      page->raise();
    };
  }
  // The hook goes first, because it refers to this object. The catcher is local to a case and so
  // ends before TearDown, while window and container still exist.
  ~FuneralPreviewCatcher() {
    pdfPreviewOpener() = {};
    delete page;
  }
};

// Reads the text of the first page of the PDF generated last. Further pages are not searched. The
// buffer is declared before the document, which reads from it, so it outlives the document.
QString funeralPdfText(ProviderContainer &c) {
  QBuffer buffer;
  buffer.setData(c.read(pdfGeneratorNotifierProvider).pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  return doc.getAllText(0).text();
}

}  // namespace

TEST_F(FuneralsPageTest, ThePrintMenuOffersTheFuneralDocumentsAndTheChosenOneReachesThePreview) {
  FuneralPreviewCatcher preview(&window);
  auto *print = st::find<SacramentPrintMenuButton>(page, "funeralPrintMenu");
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isEnabled());
  QStringList ids, titles;
  for (QAction *a : print->documentActions()) {
    ids << a->objectName();
    titles << a->text();
  }
  EXPECT_EQ(ids, QStringList({"print_funeral_certificate", "print_funeral_consent"}));
  EXPECT_EQ(titles, QStringList({QString::fromUtf8("Akt zgonu (Świadectwo pogrzebu)"),
                                 QString::fromUtf8("Zgoda na pogrzeb poza parafią zamieszkania")}));
  // Opened by popup, which returns at once, so the case can go on to draw the menu and hide it.
  print->menu()->popup(print->mapToGlobal(QPoint(0, print->height())));
  st::settleEvents();
  render(print->menu(), "funerals/print_menu.png");
  print->menu()->hide();

  // Without an entry the document lets the user choose one in the register's picker.
  print->documentActions()[1]->trigger();
  auto *picker = waitFor<RecordPickerView>("recordPicker");
  ASSERT_NE(picker, nullptr);
  // The picker loads its entries after it is shown; choosing before the three have arrived would
  // choose from an empty list. The search below takes effect at once and needs no wait.
  ASSERT_TRUE(st::processEventsUntil([&] { return picker->shownCount() == 3; }));
  picker->findChild<QLineEdit *>("recordPickerSearch")->setText(QStringLiteral("Cieślak"));
  ASSERT_EQ(picker->shownCount(), 1);
  picker->chooseShown(0);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  // A copy of the state at this moment. It does not follow later printouts, so it has to be read
  // again after each one.
  const PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QString::fromUtf8("Zgoda na pogrzeb poza parafią mieszkania"));
  EXPECT_TRUE(s.subtitle.endsWith(QString::fromUtf8("Vod Cieślak"))) << s.subtitle.toStdString();
  EXPECT_TRUE(funeralPdfText(*container).contains(QString::fromUtf8("OŚWIADCZENIE I ZGODA NA POGRZEB")));

  // Before the list is loaded the menu refuses.
  container->invalidate(funeralNotifierProvider);
  // The read builds the provider anew, before its first list has come in. This is the state a user
  // meets who prints right after opening the page: a message is shown and no preview opens.
  container->read(funeralNotifierProvider);
  st::await(page->handlePrintDefinition("funeral_certificate"));
  EXPECT_EQ(page->feedbackLine(), QString::fromUtf8("Brak pogrzebów do wydruku."));
  EXPECT_EQ(preview.opened, 1);
}

// Compares the three scopes of a printout: the whole list in spite of the preset, the selected
// entries, and a list that has not been loaded.
TEST_F(FuneralsPageTest, TheListPrintoutsHoldTheSearchedListOrTheSelectionInListOrder) {
  FuneralPreviewCatcher preview(&window);
  // The preset narrows the table, not the printout.
  page->setPreset("noBurialPlace");
  ASSERT_EQ(page->shownRows().size(), 1u);
  // One row is on screen, yet the printout must have three entries: the preset is a view of the
  // table, not a limit on the register.
  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  ASSERT_EQ(preview.opened, 1);
  PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.status, PdfGenerationStatus::success);
  EXPECT_EQ(s.title, QString::fromUtf8("Księga pogrzebów"));
  EXPECT_EQ(s.subtitle, QString::fromUtf8("Lista 3 wpisów"));
  // Text from a PDF breaks where a cell wraps. Folding the breaks into single spaces lets "Vod
  // Kowalski" be found even if the two words stand on different lines.
  QString text = funeralPdfText(*container).simplified();  // cells wrap
  for (const char *t : {"Numer Aktu", "Zmarły", "Data pogrzebu", "Miejsce pogrzebu", "Kapłan", "Vod Kowalski",
                        "Duva Rizar", "01.02.2023", "Parafia św. Anny"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
  ASSERT_NE(preview.page, nullptr);
  EXPECT_EQ(preview.page->pageCount(), 1);
  TestInput::qWait(1500);  // the view draws its pages on a worker thread
  render(preview.page, "funerals/pdf_preview_1280.png");

  page->setPreset("all");
  // Selected as c, then a, while the list shows a first; the printout must follow the list.
  page->toggleSelected("c");
  page->toggleSelected("a");
  auto *bulkPrint = waitFor<QAbstractButton>("bulkPrintButton");
  ASSERT_NE(bulkPrint, nullptr);
  bulkPrint->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }));
  s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.subtitle, QStringLiteral("Zaznaczone wpisy: 2"));
  text = funeralPdfText(*container).simplified();
  EXPECT_FALSE(text.contains(QStringLiteral("Vod Kowalski")));
  EXPECT_LT(text.indexOf(QStringLiteral("Vod Adamczyk")), text.indexOf(QString::fromUtf8("Vod Cieślak"))) << "list order";

  // Before the list is loaded the list printout has no rows.
  container->invalidate(funeralNotifierProvider);
  container->read(funeralNotifierProvider);
  // Still yields a document, with a count of zero, unlike the certificate, which is refused when
  // there is no entry.
  st::await(page->printList(false));
  EXPECT_EQ(container->read(pdfGeneratorNotifierProvider).subtitle, QString::fromUtf8("Lista 0 wpisów"));
}

TEST_F(FuneralsPageTest, CtrlPPrintsTheCertificateOfTheFirstSelectedEntryInListOrderElseOfTheFirstEntry) {
  FuneralPreviewCatcher preview(&window);
  // Again chosen against the list order: c first, but b stands higher in the list, so the
  // certificate has to be that of Kowalski.
  page->toggleSelected("c");
  page->toggleSelected("b");
  // The shortcut belongs to the page, so the focus must be there and not in a dialog or the
  // preview.
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 1; }));
  PdfGeneratorState s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_EQ(s.title, QString::fromUtf8("Świadectwo Pogrzebu"));
  EXPECT_TRUE(s.subtitle.endsWith(QStringLiteral("Vod Kowalski"))) << s.subtitle.toStdString();
  EXPECT_TRUE(s.isSacramentDocument);
  // No selection: the first entry; the certificate always prints the register's notes.
  // Back on the list, as the router leaves it (the preview's own keys go with it).
  preview.page->hide();
  page->clearSelection();
  page->setFocus();
  TestInput::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 2; }));
  s = container->read(pdfGeneratorNotifierProvider);
  EXPECT_TRUE(s.subtitle.endsWith(QStringLiteral("Vod Adamczyk"))) << s.subtitle.toStdString();
  EXPECT_TRUE(funeralPdfText(*container).contains(QStringLiteral("Zaopatrzony")));
  // The print button of a row: that entry's certificate.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return window.findChild<QWidget *>("confirmDialogConfirm") == nullptr;
  }));
  auto *view = st::find<QTableView>(page, "sacramentDataTableView");
  ASSERT_NE(view, nullptr);
  const QModelIndex actions = view->model()->index(2, view->model()->columnCount() - 1);
  // The rectangle of a row's button is measured from the corner of its cell, so the cell's own
  // position is added to it. The click goes to the viewport because that is the widget of an item
  // view that receives the mouse. Row 2 is entry c.
  const QPoint at = view->visualRect(actions).topLeft() + page->table()->actionRect(2, RegisterRowAction::print).center();
  TestInput::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_TRUE(st::processEventsUntil([&] { return preview.opened == 3; }));
  EXPECT_TRUE(container->read(pdfGeneratorNotifierProvider).subtitle.endsWith(QString::fromUtf8("Vod Cieślak")));
}

TEST_F(FuneralsPageTest, SpokenDictationFillsTheNewFormWithHighlightsAndItsUndoRestoresIt) {
  st::find<QAbstractButton>(page, "funeralDictateButton")->click();
  auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
  ASSERT_NE(form, nullptr);
  // Two things are waited for: the defaults, which the snapshot below has to include, and the
  // listening, without which the text would not be part of a dictation.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->isCompleted() && form->dictation()->isListening(); }))
      << "the dictated entry starts listening";
  const auto before = form->formSnapshot();
  // The sentence is put into the transcript as if it had been heard, so no microphone or speech
  // engine is needed; stopping then hands it to the form.
  form->dictation()->transcript()->setText(QString::fromUtf8(
      "Marek Józef Nowak, zmarły 14.5.2024, różaniec 18.05.2024 o godzinie 17:30, kapłan ks. Marek Lis, "
      "cmentarz Komunalny, zaopatrzony sakramentami"));
  form->dictation()->stopButton()->click();
  EXPECT_EQ(form->dictation()->button()->text(), QString::fromUtf8("Dyktuj treść aktu zgonu")) << "the form type's own label";
  // The last word of the name becomes the surname, the words before it the first names.
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), QStringLiteral("Marek Józef"));
  EXPECT_EQ(form->controller("deceasedLastName")->text(), "Nowak");
  // Spoken dates may lack zeros: 14.5.2024 is written into the field as 14.05.2024.
  EXPECT_EQ(form->controller("deathDate")->text(), "14.05.2024");
  EXPECT_EQ(form->controller("rosaryDateTime")->text(), "18.05.2024 17:30");
  // Marek Lis is not among the parish's priests, so his name stays as spoken, with its title, and
  // is not replaced by the main priest.
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. Marek Lis");
  EXPECT_EQ(form->controller("cemeteryName")->text(), "Komunalny");
  EXPECT_EQ(form->controller("burialPlace")->text(), "Komunalny") << "over the parish default";
  EXPECT_EQ(form->controller("notes")->text(), QStringLiteral("Zaopatrzony św. sakramentami"))
      << "the two hand-overs leave it once";
  for (const char *lit : {"deceasedFirstName", "deathDate", "rosaryDateTime", "priestPerforming", "notes"})
    EXPECT_TRUE(form->findChild<AiFieldHighlight *>(QString::fromLatin1(lit) + "Highlight")->isLit()) << lit;
  // The field holds a default number that nobody dictated, so it is filled but not marked.
  EXPECT_FALSE(form->findChild<AiFieldHighlight *>("funeralActNumberHighlight")->isLit());
  render(window.findChild<QWidget *>("funeralFormFrame"), "funerals/form_dictated_1280.png");
  // A second dictation, then one undo: the form as before the first.
  form->dictation()->startListening();
  // Dictates one more field without clearing the first result. A single undo must then remove both
  // dictations and bring back the defaults of the new form.
  form->dictation()->transcript()->setText(QStringLiteral("numer aktu 99/2024"));
  form->dictation()->stopListening();
  EXPECT_EQ(form->controller("funeralActNumber")->text(), "99/2024");
  form->dictation()->undoButton()->click();
  EXPECT_EQ(form->formSnapshot(), before);
  EXPECT_TRUE(form->highlights().isEmpty());
  EXPECT_FALSE(form->findChild<AiFieldHighlight *>("notesHighlight")->isLit());
  form->cancelButton()->click();
  SarvelToast::dismiss();
}

TEST_F(FuneralsPageTest, AScannedActFillsTheFormWithItsToastAndTheUndoRestoresTheTexts) {
  // The record has no notes and no hours. The form must therefore keep the entry's notes and show
  // the day of the funeral alone, 18.05.2024, in place of the former 18.03.2024 11:00.
  ParishRecordDto record;
  record.sacramentType = "zgon";
  record.actNumber = "12/2024";
  record.firstName = "Duva";
  record.lastName = "Zedor";
  record.dateOfDeath = "2024-05-14";
  record.dateOfSacrament = "2024-05-18";
  record.placeOrParish = "Cmentarz Stary";
  record.priestOrBishop = "Vod Vuzuvazu";
  record.causeOfDeath = QString::fromUtf8("Niewydolność serca");
  scans->records = {record};
  dialogs.openPath = dir.file("akt.jpg");
  auto *form = openEdit(repo->rows["a"].f);
  ASSERT_NE(form, nullptr);
  const auto before = form->formSnapshot();
  st::find<QAbstractButton>(form, "funeralFormScan")->click();
  // Recognition answers later. The act number serves as the sign that the record has been put into
  // the form; the other fields are then read without waiting.
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("funeralActNumber")->text() == "12/2024"; }));
  // The form passes on which kind of act it expects, "zgon", beside the path, and reads the
  // picture once.
  EXPECT_EQ(scans->seen, QStringList({dir.file("akt.jpg") + "|zgon"}));
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), "Duva");
  EXPECT_EQ(form->controller("deathDate")->text(), "14.05.2024");
  EXPECT_EQ(form->controller("funeralDate")->text(), "18.05.2024");
  EXPECT_EQ(form->controller("causeOfDeath")->text(), QString::fromUtf8("Niewydolność serca"));
  // The record gives the bare name. He is found among the parish's priests and gets the title from
  // there, in place of the "ks." that the entry had.
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. kan. Vod Vuzuvazu");
  EXPECT_EQ(form->controller("notes")->text(), "Zaopatrzony") << "no notes in the record";
  EXPECT_TRUE(form->findChild<AiFieldHighlight *>("funeralDateHighlight")->isLit());
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QString::fromUtf8("Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza."));
  form->undoDictation();
  EXPECT_EQ(form->formSnapshot(), before);
  EXPECT_TRUE(form->highlights().isEmpty());
  // A record that fills nothing still ends with the toast.
  SarvelToast::dismiss();
  scans->records = {ParishRecordDto{}};
  st::find<QAbstractButton>(form, "funeralFormScan")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return SarvelToast::activeNotification().value().has_value(); }));
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QString::fromUtf8("Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza."));
  EXPECT_EQ(form->formSnapshot(), before);
  form->cancelButton()->click();
  SarvelToast::dismiss();
}

TEST_F(FuneralsPageTest, ScansFromTheDataMenuBecomeNewEntriesOfTheParish) {
  // The two records lack different things: the first has no act number and no date of the funeral,
  // the second no date of death. Each has to become a complete entry from what it does have.
  ParishRecordDto one;
  one.firstName = "Duva";
  one.lastName = "Zedor";
  one.dateOfDeath = "2024-05-14";
  ParishRecordDto two;
  two.actNumber = "20/2024";
  two.firstName = "Zuzanna";
  two.lastName = "Rurovu";
  two.dateOfSacrament = "2024-06-02";
  scans->records = {one, two};
  const QString file = st::writeScanFile(dir.file("strona.png"));
  dialogs.openPaths = {file};
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  auto *save = waitFor<QAbstractButton>("scanReviewSave");
  ASSERT_NE(save, nullptr);
  // Nothing is stored before the review is confirmed; the new rows appear after this click.
  save->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(scans->seen, QStringList({file + "|zgon"}));
  // The message follows the store, which the rows can show before it answers.
  EXPECT_TRUE(st::processEventsUntil([&] { return page->feedbackLine() == QString::fromUtf8("Pomyślnie dodano 2 akty zgonu do księgi."); }))
      << page->feedbackLine().toStdString();
  std::optional<Funeral> zedor, rurovu;
  for (const auto &f : page->shownRows()) {
    if (f.deceasedLastName == "Zedor") zedor = f;
    if (f.deceasedLastName == "Rurovu") rurovu = f;
  }
  ASSERT_TRUE(zedor && rurovu);
  EXPECT_EQ(zedor->parishId, "p1");
  // An act without a number gets a made-up one with this prefix, so it can be told from the
  // numbers of the register.
  EXPECT_TRUE(zedor->funeralActNumber.startsWith("SKAN-"));
  EXPECT_EQ(zedor->deathDate.date(), QDate(2024, 5, 14));
  EXPECT_EQ(zedor->funeralDate.date(), QDate(2024, 5, 14)) << "no funeral date: the death date";
  EXPECT_EQ(rurovu->funeralActNumber, "20/2024");
  EXPECT_EQ(rurovu->deathDate.date(), QDate(2024, 6, 2)) << "no death date: the act's date";
  EXPECT_FALSE(rurovu->birthDate.isValid()) << "no birth date read: none is made up";
}

// Another parish's funeral certificate (captions over boxes, a cemetery of
// its own, drawn outside the code) through the local OCR server and the
// review: the entry keeps the page's cemetery, cause and priest, and its
// notes say it came from a scan.
TEST_F(FuneralsPageTest, AnotherParishsCertificateIsStoredWithItsOwnCemeteryCauseAndPriest) {
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  dialogs.openPaths = {
      QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../ocr/corpus/funeral_certificate_boxes.png"))};
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::scanOcr));
  QAbstractButton *save = nullptr;
  // Real recognition of a page takes far longer than a widget does, hence the limit of a minute.
  // The review appears when the reading is done.
  ASSERT_TRUE(st::processEventsUntil([&] { return (save = window.findChild<QAbstractButton *>("scanReviewSave")) != nullptr; }, 60000));
  save->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }, 10000));
  std::optional<Funeral> stored;
  for (const auto &f : page->shownRows())
    if (f.deceasedLastName == QStringLiteral("Sobczak")) stored = f;
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->funeralActNumber, QStringLiteral("27/2024"));
  EXPECT_EQ(stored->burialPlace.value_or(QString()), QStringLiteral("Cmentarz komunalny w Zagórzu")) << "not this parish's name";
  EXPECT_EQ(stored->causeOfDeath, QStringLiteral("niewydolność serca"));
  EXPECT_EQ(stored->priestPerforming.value_or(QString()), QStringLiteral("ks. Tadeusz Oleś"));
  EXPECT_EQ(stored->deathDate.date(), QDate(2024, 10, 11));
  // The page carries more than one date, and the day of issue must not be taken for the day of the
  // funeral, which is 15.10.2024.
  EXPECT_EQ(stored->funeralDate.date(), QDate(2024, 10, 15)) << "the certificate's issue day is no funeral's";
  EXPECT_EQ(stored->birthDate.date(), QDate(1941, 5, 4));
  EXPECT_TRUE(stored->notes.value_or(QString()).endsWith(QStringLiteral("Wczytano ze zdjęcia")));
  scans->delegate.reset();
}

TEST_F(FuneralsPageTest, AnImportListsTheRowsItSkippedInItsSummary) {
  const QString header = QString::fromUtf8("Numer Aktu,Imię Zmarłego,Nazwisko Zmarłego,Data Śmierci,Data Pogrzebu\r\n");
  const QString file = dir.path() + "/errors.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  // Three rows: a complete one, one with a date that cannot be read, and one without a funeral
  // date. The empty date is accepted, so two are imported and one is reported.
  in.write((header + QString::fromUtf8("11/2024,Duva,Zedor,2024-09-01,2024-09-05\r\n"
                                       "12/2024,Zuzanna,Rurovu,31.02.2024x,2024-09-06\r\n"
                                       "13/2024,Vod,Rizar,2024-09-03,\r\n"))
               .toUtf8());
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  auto *rows = waitFor<QLabel>("importErrorRowsText");
  ASSERT_NE(rows, nullptr);
  // Rows are counted as in the file, with the header as row 1, so the second entry is row 3. The
  // message names the column and quotes the value, so the user can find the cell.
  EXPECT_EQ(rows->text(), QString::fromUtf8("Wiersz 3: Nieprawidłowy format daty w kolumnie \"Data Śmierci\": \"31.02.2024x\". Oczekiwano np. DD.MM.YYYY lub RRRR-MM-DD."));
  EXPECT_EQ(st::find<QLabel>(&window, "statErrorsValue")->text(), "1");
  EXPECT_EQ(st::find<QLabel>(&window, "statImportedValue")->text(), "2");
  render(window.findChild<QWidget *>("importSummaryDialog"), "funerals/import_summary_errors.png");
  st::find<QAbstractButton>(&window, "importSummaryClose")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));

  // Not one row read: the error dialog says why instead of nothing at all.
  ASSERT_TRUE(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The one entry stands right under the header, so its message speaks of row 2. With nothing left
  // to import, no summary is shown but the error dialog.
  in.write((header + QString::fromUtf8("14/2024,Duva,Zedor,nie wiem,2024-09-05\r\n")).toUtf8());
  in.close();
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  auto *details = waitFor<QLabel>("importTechnicalDetails");
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->text().contains(QString::fromUtf8("Wiersz 2: Nieprawidłowy format daty w kolumnie \"Data Śmierci\": \"nie wiem\"")))
      << details->text().toStdString();
  EXPECT_EQ(page->shownRows().size(), 5u);
  if (auto *close = window.findChild<QAbstractButton *>("importErrorCloseIcon")) close->click();
}

TEST_F(FuneralsPageTest, RendersTheListAtDesktopAndNarrowWidths) {
  render(page, "funerals/list_1280.png");
  // A reload keeps the rows on screen with a small indicator until its result.
  platform::state::detach(container->notifier(funeralNotifierProvider).reload("p1"));
  auto *refreshing = page->findChild<QWidget *>("funeralRefreshing");
  ASSERT_NE(refreshing, nullptr);
  EXPECT_TRUE(refreshing->isVisible());
  EXPECT_EQ(page->shownRows().size(), 3u);
  ASSERT_TRUE(st::processEventsUntil([&] { return !refreshing->isVisible(); }));
  window.resize(500, 900);
  page->resize(window.size());
  st::settleEvents();
  ASSERT_NE(page->table(), nullptr);
  // Four columns are left at a width of 500; code that addresses a column by its number has to
  // take this into account.
  EXPECT_EQ(page->table()->model()->columnCount(), 4) << "the compact set";
  render(page, "funerals/list_500.png");
}

TEST_F(FuneralsPageTest, AnOlderEmissionsWorkerResultNeverReplacesANewerOne) {
  auto &notifier = container->notifier(funeralNotifierProvider);
  // Runs may already have been dropped while the page was loading, so the case compares with the
  // count it starts from and not with zero.
  const int dropped = notifier.discardedRuns();
  // Two emissions in one step: both workers start before either result is applied.
  repo->rows["c"].deleted = true;
  // The rows are changed directly, as the store's own methods would each send an event at their
  // end. This first list holds a and b, the second one a and c. Both have two entries, so the ids
  // are compared below and not only the count.
  repo->emitChange();
  repo->rows["c"].deleted = false;
  repo->rows["b"].deleted = true;
  repo->emitChange();
  // A dropped run is the proof that the two workers overlapped; without this wait the case could
  // pass although they simply ran one after the other.
  ASSERT_TRUE(st::processEventsUntil([&] { return notifier.discardedRuns() > dropped; }, 5000));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }, 5000));
  // Gives a late result the chance to arrive and do harm before the final list is checked.
  st::settleEvents();
  EXPECT_EQ(shownIds(), QStringList({"a", "c"})) << "the last emission's list";
}

// The certificate the system prints, scanned back through the form's
// "Wczytaj ze skanu" with the local OCR server: its values land in their fields.
TEST_F(FuneralsPageTest, APrintedCertificateScannedBackFillsTheFormWithItsValues) {
  ASSERT_TRUE(st::readThroughLocalOcrServer(*scans)) << "the local OCR server did not start";
  const Funeral printed = st::certificateFuneral();
  // The generated certificate is saved as a file and chosen like any scan, so printing and reading
  // are tested against each other: a new caption or layout on the certificate can make this case
  // fail.
  dialogs.openPath = st::savePrinted(
      dir, "pogrzeb.pdf",
      FuneralCertificateGenerator::generate(printed, st::certificateParish(), st::certificateContext("pl")).bytes);
  auto *form = openAdd();
  ASSERT_NE(form, nullptr);
  st::find<QAbstractButton>(form, "funeralFormScan")->click();
  // The surname is empty in a new form, so its arrival marks the end of the reading.
  ASSERT_TRUE(
      st::processEventsUntil([&] { return form->controller("deceasedLastName")->text() == printed.deceasedLastName; }, 60000));
  // Dates are expected without an hour, even for the funeral, since the form gets days from a
  // scan. An empty value is an expectation too: the field must have stayed blank.
  const std::vector<std::pair<const char *, QString>> expected = {
      {"deceasedFirstName", printed.deceasedFirstName},
      {"deceasedLastName", printed.deceasedLastName},
      {"birthDate", printed.birthDate.toString(QStringLiteral("dd.MM.yyyy"))},
      // A scanned record names one place, the burial's: the places of birth and death are left
      // to the user, not filled with the cemetery.
      {"birthPlace", QString()},
      {"deathDate", printed.deathDate.toString(QStringLiteral("dd.MM.yyyy"))},
      {"deathPlace", QString()},
      {"funeralActNumber", printed.funeralActNumber},
      {"funeralDate", printed.funeralDate.toString(QStringLiteral("dd.MM.yyyy"))},
      {"burialPlace", printed.burialPlace.value_or(QString())},
      {"priestPerforming", printed.priestPerforming.value_or(QString())},
      {"notes", printed.notes.value_or(QString())},
  };
  for (const auto &[field, value] : expected) {
    // Stops at a field name the form does not know, instead of reading through a null controller
    // on the next line.
    ASSERT_NE(form->controller(field), nullptr) << field;
    EXPECT_EQ(form->controller(field)->text(), value) << field;
  }
  scans->delegate.reset();
  form->cancelButton()->click();
  SarvelToast::dismiss();
}
