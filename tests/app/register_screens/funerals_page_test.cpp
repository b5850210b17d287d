// The funeral register page driven as a user would, offscreen, by object
// name: add with the parish and main-priest defaults and the date-time
// fields, a retried save, edit with the lock and the patch, dictation with
// its undo, preview with the age, filter, search, presets, bulk delete with
// undo, the CSV round trip with its summary and undo, the print menu and
// Ctrl+P; and PNGs of the page and the dialogs.

#include <gtest/gtest.h>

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
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

int funeralPageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

Funeral funeralPageEntry(const QString &id, const QString &act, const QString &last) {
  Funeral f;
  f.id = id;
  f.parishId = "p1";
  f.funeralActNumber = act;
  f.deceasedFirstName = "Vod";
  f.deceasedLastName = last;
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
  f.isPublishedOnWeb = false;
  f.createdAt = QDateTime(QDate(2024, 3, 15), QTime(9, 0), Qt::LocalTime);
  f.updatedAt = f.createdAt;
  return f;
}

// Soft deletion as the local store does it; restore brings rows back.
class FakeFuneralRepository : public FuneralRepository {
 public:
  struct Row {
    Funeral f;
    bool deleted = false;
  };
  std::map<QString, Row> rows;
  std::vector<QString> order;
  platform::state::StreamController<Result<std::vector<Funeral>>> events;
  QStringList log;
  int failAdds = 0;
  int clock = 0;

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
  void emitChange() { events.add(Result<std::vector<Funeral>>(live())); }
  void touch(Funeral &f) {
    f.isSynced = false;
    f.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++clock);
  }

  platform::state::Stream<Result<std::vector<Funeral>>> watchFunerals(QString) override {
    auto stream = events.stream();
    QTimer::singleShot(0, [this] { emitChange(); });
    return stream;
  }
  QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) override {
    if (!rows.count(id)) co_return std::optional<Funeral>();
    co_return std::optional<Funeral>(rows[id].f);
  }
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString) override {
    QStringList out;
    for (const auto &f : live()) out << f.funeralActNumber;
    co_return out;
  }
  QCoro::Task<Result<Unit>> addFuneral(Funeral f) override {
    log << "add " + f.id;
    if (failAdds > 0) {
      --failAdds;
      co_return Result<Unit>(UnknownFailure(QStringLiteral("Zapis odrzucony")));
    }
    touch(f);
    put(f);
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> updateFuneral(Funeral f) override {
    log << "update " + f.id;
    touch(f);
    const bool wasDeleted = rows.count(f.id) && rows[f.id].deleted;
    put(f);
    rows[f.id].deleted = wasDeleted;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> deleteFuneral(QString id) override {
    log << "delete " + id;
    if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> addMultipleFunerals(std::vector<Funeral> list) override {
    for (auto f : list) {
      if (rows.count(f.id) && rows[f.id].deleted) continue;  // the smart import leaves deleted ones
      touch(f);
      put(f);
    }
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> deleteMultipleFunerals(QStringList ids) override {
    log << "deleteMany " + ids.join(",");
    for (const auto &id : ids)
      if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<ImportStats>> addMultipleFuneralsWithStats(std::vector<Funeral> list, bool overwrite) override {
    ImportStats stats;
    for (auto f : list) {
      const Row *match = rows.count(f.id) ? &rows[f.id] : nullptr;
      for (const auto &[id, r] : rows)
        if (!match && !f.funeralActNumber.isEmpty() && r.f.funeralActNumber == f.funeralActNumber) match = &r;
      if (!match) {
        touch(f);
        put(f);
        ++stats.inserted;
      } else if (overwrite) {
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

class FuneralPageDialogs : public FileDialogs {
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

class FuneralsPageTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride realPage{false};
  std::shared_ptr<FakeFuneralRepository> repo = std::make_shared<FakeFuneralRepository>();
  std::shared_ptr<st::RecordingCollaboration> collab = std::make_shared<st::RecordingCollaboration>();
  std::shared_ptr<QStringList> formServices = std::make_shared<QStringList>();
  std::shared_ptr<int> syncs = std::make_shared<int>(0);
  FuneralPageDialogs dialogs;
  st::TempDir dir;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  FuneralsListPage *page = nullptr;
  int uuids = 0;

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    ValidatedDateField::picker() = [](QWidget *, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return QDate(2024, 5, 20);
    };
    Funeral a = funeralPageEntry("a", QStringLiteral("3/%1").arg(funeralPageYear()), "Adamczyk");
    Funeral b = funeralPageEntry("b", QStringLiteral("2/%1").arg(funeralPageYear()), "Kowalski");
    b.burialPlace = QString("   ");
    b.notes.reset();
    b.priestPerforming = QString("Duva Rizar");
    Funeral c = funeralPageEntry("c", QStringLiteral("1/%1").arg(funeralPageYear()), "Cieślak");
    c.funeralDate = QDateTime(QDate(2023, 2, 1), QTime(10, 0), Qt::LocalTime);
    for (const auto &f : {a, b, c}) repo->put(f);
    auto r = repo;
    auto services = formServices;
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      registers::RegisterFormContext ctx;
      ctx.parishName = QString::fromUtf8("Parafia św. Anny");
      ctx.diocese = QString::fromUtf8("Pelplińska");
      ctx.priests = {{"pr1", "Duva", "Rizar", std::nullopt, false},
                     {"pr2", "Vod", "Vuzuvazu", QStringLiteral("ks. kan."), true}};
      co_return ctx;
    };
    std::function<QString()> nextId = [this] { return QStringLiteral("00000000-0000-4000-8000-%1").arg(++uuids, 12, 10, QLatin1Char('0')); };
    FuneralFormServiceHook hook = [services](FuneralFormDialog *, FuneralFormService kind) -> QCoro::Task<> {
      *services << (kind == FuneralFormService::dictate ? "dictate" : "scan");
      co_return;
    };
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        funeralScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<FuneralRepository>(r)),
        funeralRestoreProvider.overrideWithValue(FuneralRestore([r](QStringList ids) { return r->restore(ids); })),
        funeralPageBeforeProvider.overrideWithValue(FuneralPageBefore(
            [](QString, QDateTime) -> QCoro::Task<std::vector<Funeral>> { co_return std::vector<Funeral>{}; })),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
            CurrentParishInfo{"p1", QString::fromUtf8("Parafia św. Anny"), std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        uuidProvider.overrideWithValue(nextId),
        funeralFormServiceProvider.overrideWithValue(hook),
        funeralSyncNowProvider.overrideWithValue(FuneralSyncNow([count = syncs](QString) -> QCoro::Task<bool> {
          ++*count;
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
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }))
        << int(container->read(funeralNotifierProvider).status) << " rows "
        << container->read(funeralNotifierProvider).rows().size() << " dropped "
        << container->notifier(funeralNotifierProvider).discardedRuns() << " err "
        << container->read(funeralNotifierProvider).errorMessage.value_or("-").toStdString();
  }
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
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  bool formGone() {
    return st::processEventsUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return window.findChild<FuneralFormDialog *>("funeralFormDialog") == nullptr;
    });
  }
  FuneralFormDialog *openAdd() {
    formGone();
    st::find<QAbstractButton>(page, "funeralAddButton")->click();
    auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
  }
  FuneralFormDialog *openEdit(const Funeral &f) {
    formGone();
    platform::state::detach(page->editEntry(f));
    auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
    if (form) st::processEventsUntil([&] { return form->isCompleted(); });
    return form;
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
};

}  // namespace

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
  // The calendar writes the day alone: the funeral is then at midnight.
  platform::state::detach(form->findChild<ValidatedDateField *>("funeralDateField")->pickDate());
  ASSERT_TRUE(st::processEventsUntil([&] { return form->controller("funeralDate")->text() == "20.05.2024"; }));

  // The first save fails: the dialog stays with its fields; the retry keeps the entry's id.
  repo->failAdds = 1;
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    auto *e = form->findChild<QLabel *>("formGeneralError");
    return e && e->text() == "Zapis odrzucony";
  }));
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), QString::fromUtf8("Łucja"));
  const QString id = form->entryId();
  form->saveButton()->click();
  ASSERT_TRUE(formGone());
  EXPECT_EQ(repo->log, QStringList({"add " + id, "add " + id}));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }));
  const Funeral &added = repo->rows[id].f;
  EXPECT_EQ(added.funeralDate, QDateTime(QDate(2024, 5, 20), QTime(0, 0), Qt::LocalTime));
  EXPECT_EQ(added.rosaryDateTime, QDateTime(QDate(2024, 5, 17), QTime(17, 30), Qt::LocalTime));
  EXPECT_FALSE(added.churchCeremonyDateTime.has_value()) << "an unreadable time is saved as none";
  EXPECT_EQ(added.diocese, QString::fromUtf8("Pelplińska"));
  EXPECT_EQ(added.priestPerforming, QString("ks. kan. Vod Vuzuvazu"));
  EXPECT_EQ(added.parishId, "p1");
  EXPECT_TRUE(added.allowOnlineIntentions && added.isPublishedOnWeb);
  EXPECT_TRUE(collab->calls.isEmpty()) << "a new entry neither joins nor locks";
}

TEST_F(FuneralsPageTest, EditShowsThePriestWithHisTitleLocksAndPatchesAfterTheSave) {
  auto *form = openEdit(repo->rows["a"].f);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. Vod Vuzuvazu");
  EXPECT_EQ(form->controller("funeralDate")->text(), "18.03.2024 11:00");
  EXPECT_EQ(form->entryId(), "a");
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
  const Json &patch = collab->payloads.back();
  EXPECT_EQ(patch["deceasedLastName"], "Adamczykowa");
  EXPECT_EQ(patch["funeralDate"], "2024-03-18 11:00");
  EXPECT_EQ(patch["birthDate"], "1950-03-15");
  EXPECT_EQ(patch.size(), 20u);
  EXPECT_TRUE(collab->calls.contains("releaseLock funerals a"));
  EXPECT_TRUE(collab->calls.contains("leave doc:funerals:a"));
  EXPECT_EQ(repo->rows["a"].f.priestTitle, "ks.") << "the stored title is kept";
  EXPECT_FALSE(repo->rows["a"].f.isPublishedOnWeb) << "the hidden flag is kept";
}

TEST_F(FuneralsPageTest, DictationOverwritesTheFormAndItsUndoRestoresTheTexts) {
  auto *form = openEdit(repo->rows["b"].f);
  ASSERT_NE(form, nullptr);
  const auto before = form->formSnapshot();
  form->applyDictatedFields({{"name", "Vod Ridiz Vuzuvazu"},
                             {"priest", "vuzuvazu vod"},
                             {"cemetery", "Cmentarz Komunalny"},
                             {"notes", "Dyktowana"},
                             {"is_published_on_web", true}});
  EXPECT_EQ(form->controller("deceasedFirstName")->text(), "Vod Ridiz");
  EXPECT_EQ(form->controller("priestPerforming")->text(), "ks. kan. Vod Vuzuvazu");
  EXPECT_EQ(form->controller("burialPlace")->text(), "Cmentarz Komunalny");
  EXPECT_TRUE(form->highlights().contains("cemeteryName"));
  EXPECT_TRUE(form->findChild<QLabel *>("deceasedFirstNameDictatedBadge")->isVisibleTo(form));
  form->applyDictatedFields({{"rosary", "18.05.2024 o godzinie 17:30"}});
  EXPECT_EQ(form->controller("rosaryDateTime")->text(), "18.05.2024 17:30");
  form->undoDictation();
  EXPECT_EQ(form->formSnapshot(), before) << "every text from before the first merge";
  EXPECT_TRUE(form->highlights().isEmpty());
  EXPECT_TRUE(form->isPublishedOnWeb()) << "the flags stay as dictated";
  form->undoDictation();
  EXPECT_EQ(form->formSnapshot(), before);
  // The dictation and scan controls reach the one service hook.
  form->findChild<QPushButton *>("funeralFormDictate")->click();
  st::find<QWidget>(form, "funeralFormScan");
  platform::state::detach(form->requestService(FuneralFormService::scan));
  ASSERT_TRUE(st::processEventsUntil([&] { return formServices->size() == 2; }));
  EXPECT_EQ(*formServices, QStringList({"dictate", "scan"}));
  form->cancelButton()->click();
}

TEST_F(FuneralsPageTest, PreviewShowsTheAgeAndItsEditRequestOpensTheForm) {
  platform::state::detach(page->openPreview(repo->rows["a"].f));
  auto *title = waitFor<QLabel>("recordPreviewTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Vod Adamczyk");
  EXPECT_EQ(window.findChild<QLabel *>("recordPreviewSubtitle")->text(),
            QString::fromUtf8("Akt zgonu nr 3/%1 • Zmarł(a): 14.03.2024 (wiek: 73 lat)").arg(funeralPageYear()));
  EXPECT_NE(window.findChild<QWidget *>("previewSyncBadge"), nullptr);
  render(window.findChild<QWidget *>("recordPreviewModal"), "funerals/preview_1280.png");
  // Two quick taps on "Lokalny" start one sync; the badge then says so.
  auto *badge = window.findChild<QWidget *>("syncBadge");
  ASSERT_NE(badge, nullptr);
  QTest::mouseClick(badge, Qt::LeftButton);
  QTest::mouseClick(window.findChild<QWidget *>("syncBadge"), Qt::LeftButton);
  ASSERT_TRUE(st::processEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *now = window.findChild<QWidget *>("syncBadge");
    if (!now) return false;
    const QList<QLabel *> labels = now->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [](QLabel *l) { return l->text() == "Zsynchronizowano"; });
  })) << "syncs " << *syncs;
  EXPECT_EQ(*syncs, 1);
  waitFor<QAbstractButton>("recordPreviewPrimary")->click();
  auto *form = waitFor<FuneralFormDialog>("funeralFormDialog");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->controller("deceasedLastName")->text(), "Adamczyk");
  form->cancelButton()->click();
}

TEST_F(FuneralsPageTest, SearchPresetsAndFilterNarrowTheTableAndEmptyTheSelection) {
  EXPECT_EQ(shownIds(), QStringList({"a", "b", "c"})) << "ordered by act number";
  page->toggleSelected("a");
  QLineEdit *search = st::find<LiquidSearchField>(page, "funeralSearch")->input();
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
  EXPECT_EQ(page->table()->model()->data(page->table()->model()->index(0, 4), Qt::DisplayRole).toString(), "Brak miejsca");
  page->setPreset("all");

  platform::state::detach(page->openFilter());
  auto *filter = waitFor<RegisterFilterDialog>("registerFilterDialog");
  ASSERT_NE(filter, nullptr);
  render(window.findChild<QWidget *>("filterDialogFrame"), "funerals/filter_1280.png");
  type(filter, "filterText", "  duva ");
  QTest::keyClick(window.findChild<QLineEdit *>("filterText"), Qt::Key_Return);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }, 5000));
  EXPECT_EQ(shownIds(), QStringList({"b"}));
  EXPECT_EQ(container->read(funeralFilterProvider)->priest, QString("duva"));
  // An end day set on the notifier as the dialog makes it: the whole day counts.
  container->notifier(funeralFilterProvider).set(FuneralFilterParams{
      std::nullopt, QDateTime(QDate(2024, 3, 18), QTime(23, 59, 59, 999), Qt::LocalTime), std::nullopt});
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }, 5000));
  container->notifier(funeralFilterProvider).set(FuneralFilterParams{
      std::nullopt, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime), std::nullopt});
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }, 5000));
  EXPECT_EQ(shownIds(), QStringList({"c"}));
}

TEST_F(FuneralsPageTest, BulkDeleteAsksWithTheCountAndItsUndoBringsTheEntriesBack) {
  page->toggleAll();
  EXPECT_EQ(page->selection().size(), 3);
  page->toggleAll();
  EXPECT_TRUE(page->selection().isEmpty());
  page->toggleSelected("c");
  page->toggleSelected("a");
  render(page, "funerals/list_selected_1280.png");
  platform::state::detach(page->bulkDeleteSelected());
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(), QString::fromUtf8("Czy na pewno chcesz usunąć 2 rekordów?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 1; }));
  EXPECT_EQ(page->feedbackLine(), QString::fromUtf8("Usunięto 2 rekordów."));
  EXPECT_TRUE(repo->log.contains("deleteMany c,a"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_TRUE(repo->isLive("a") && repo->isLive("c"));
  EXPECT_EQ(repo->rows["a"].f.deceasedLastName, "Adamczyk") << "restored with its values";

  ASSERT_TRUE(st::processEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChild<QWidget *>("confirmDialogBody") == nullptr;
  }));
  platform::state::detach(page->deleteRow(repo->rows["b"].f));
  EXPECT_EQ(waitFor<QLabel>("confirmDialogBody")->text(), QString::fromUtf8("Czy na pewno chcesz usunąć ten wpis?"));
  confirm();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }));
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QString::fromUtf8("Usunięto pogrzeb"));
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
}

TEST_F(FuneralsPageTest, CsvExportAndImportRoundTripWithSummaryAndUndo) {
  // A preset narrows the table, not the export.
  page->setPreset("noBurialPlace");
  dialogs.savePath = dir.path() + "/out.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::exportCsv));
  QFile out(dialogs.savePath);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(out.readAll());
  out.close();
  EXPECT_EQ(text.count("\r\n"), 3) << "the header and the three entries";
  EXPECT_TRUE(dialogs.saved.back().startsWith("pogrzeby"));
  EXPECT_EQ(page->feedbackLine(),
            QString::fromUtf8("Pomyślnie wyeksportowano 3 pogrzebów do: ") + dialogs.savePath);
  page->setPreset("all");

  dialogs.savePath = dir.path() + "/template.csv";
  st::await(page->onDataMenu(RecordsDataMenuAction::downloadTemplate));
  EXPECT_EQ(dialogs.saved.back(), "szablon_importu_pogrzeby");

  // The exported file with one entry changed to a new one, read back.
  QString changed = text;
  changed.replace(QStringLiteral("Cieślak"), QStringLiteral("Nowak"));
  changed.replace(QStringLiteral("\nc,p1,"), QStringLiteral("\n,p1,"));
  changed.replace(QStringLiteral("1/%1").arg(funeralPageYear()), QStringLiteral("9/%1").arg(funeralPageYear()));
  const QString file = dir.path() + "/import.csv";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(changed.toUtf8());
  in.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // The summary names the two known entries; they are kept as they are.
  ASSERT_TRUE(st::processEventsUntil([&] {
    if (auto *keep = window.findChild<QAbstractButton *>("importKeepExisting")) keep->click();
    return container->read(commandHistoryProvider).undoLabel().has_value();
  }, 8000));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 4; }, 5000)) << repo->log.join(" | ").toStdString();
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QString::fromUtf8("Cofnij import pogrzebów (3 rekordów)"));
  QString newId;
  for (const auto &f : page->shownRows())
    if (f.deceasedLastName == "Nowak") newId = f.id;
  ASSERT_FALSE(newId.isEmpty());
  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_FALSE(repo->isLive(newId)) << "the entry the import added is removed";
  EXPECT_TRUE(repo->isLive("a") && repo->isLive("b") && repo->isLive("c")) << "what existed before stays";
  st::await(container->notifier(commandHistoryProvider).redo());
  ASSERT_TRUE(st::processEventsUntil([&] { return repo->isLive(newId); })) << "the redo brings it back";
}

TEST_F(FuneralsPageTest, ThePrintMenuAndCtrlPReachTheServiceHookWithTheFirstSelectedEntry) {
  auto *print = st::find<QToolButton>(page, "funeralPrintMenu");
  ASSERT_NE(print, nullptr);
  QStringList ids;
  for (QAction *a : print->menu()->actions()) ids << a->objectName();
  EXPECT_EQ(ids, QStringList({"print_funeral_certificate", "print_funeral_consent"}));
  print->menu()->actions().at(1)->trigger();
  ASSERT_TRUE(st::processEventsUntil([&] { return page->serviceRequests().size() == 1; }));
  EXPECT_EQ(page->serviceRequests()[0].definitionId, "funeral_consent");
  EXPECT_FALSE(page->serviceRequests()[0].entry.has_value()) << "the user chooses the entry";

  page->toggleSelected("c");
  page->toggleSelected("b");
  page->setFocus();
  QTest::keyClick(page, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(st::processEventsUntil([&] { return page->serviceRequests().size() == 2; }));
  EXPECT_EQ(page->serviceRequests()[1].definitionId, "funeral_certificate");
  EXPECT_EQ(page->serviceRequests()[1].entry->id, "b") << "the first selected in list order";

  st::await(page->onDataMenu(RecordsDataMenuAction::printList));
  ASSERT_EQ(page->serviceRequests().size(), 3u);
  EXPECT_EQ(page->serviceRequests()[2].rows.size(), 3u);
  EXPECT_EQ(page->serviceRequests()[2].rows[1],
            QStringList({QStringLiteral("2/%1").arg(funeralPageYear()), "Vod Kowalski", "18.03.2024", "   ", "Duva Rizar"}));

  // Before the list is loaded the menu refuses.
  container->invalidate(funeralNotifierProvider);
  container->read(funeralNotifierProvider);
  st::await(page->handlePrintDefinition("funeral_certificate"));
  EXPECT_EQ(page->feedbackLine(), QString::fromUtf8("Brak pogrzebów do wydruku."));
}

TEST_F(FuneralsPageTest, RendersTheListAtDesktopAndNarrowWidths) {
  render(page, "funerals/list_1280.png");
  // A reload keeps the rows on screen with a small indicator until its result.
  platform::state::detach(container->notifier(funeralNotifierProvider).getFunerals("p1"));
  auto *refreshing = page->findChild<QWidget *>("funeralRefreshing");
  ASSERT_NE(refreshing, nullptr);
  EXPECT_TRUE(refreshing->isVisible());
  EXPECT_EQ(page->shownRows().size(), 3u);
  ASSERT_TRUE(st::processEventsUntil([&] { return !refreshing->isVisible(); }));
  window.resize(500, 900);
  page->resize(window.size());
  st::settleEvents();
  ASSERT_NE(page->table(), nullptr);
  EXPECT_EQ(page->table()->model()->columnCount(), 4) << "the compact set";
  render(page, "funerals/list_500.png");
}

TEST_F(FuneralsPageTest, AnOlderEmissionsWorkerResultNeverReplacesANewerOne) {
  auto &notifier = container->notifier(funeralNotifierProvider);
  const int dropped = notifier.discardedRuns();
  // Two emissions in one step: both workers start before either result is applied.
  repo->rows["c"].deleted = true;
  repo->emitChange();
  repo->rows["c"].deleted = false;
  repo->rows["b"].deleted = true;
  repo->emitChange();
  ASSERT_TRUE(st::processEventsUntil([&] { return notifier.discardedRuns() > dropped; }, 5000));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 2; }, 5000));
  st::settleEvents();
  EXPECT_EQ(shownIds(), QStringList({"a", "c"})) << "the last emission's list";
}
