// The full synchronisation page driven as a user would (offscreen, by object
// name), its metrics and CSV, rendered to PNG; the initial synchronisation
// wait and the overlay.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include "support/widget_input.h"

#include "core/error/exceptions.h"
#include "core/router/app_router.h"
#include "core/utils/file_dialogs.h"
#include "data/local/database_folders.h"
#include "features/data_sync/application/full_sync_service.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/data_sync/presentation/pages/full_sync_page.h"
#include "features/data_sync/presentation/widgets/sync_overlay.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/router/router.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The base gets a null because the overridden runBlocking touches nothing of it. With failFirst
// left on, run 1 fails and run 2 succeeds, which lets one page show both the error and the
// finished state.
class ScriptedFullSync : public FullSyncService {
 public:
  ScriptedFullSync() : FullSyncService(nullptr) {}
  int calls = 0;
  bool failFirst = true;
  QCoro::Task<> runBlocking() override {
    ++calls;
    // Thrown inside a coroutine, the exception is kept in the task and reaches whoever awaits it.
    // Its text is what the page's error label must show.
    if (failFirst && calls == 1) throw std::runtime_error("Brak odpowiedzi serwera");
    co_return;
  }
};

class RecordingController : public BackgroundSyncController {
 public:
  QStringList reasons;
  QCoro::Task<> triggerImmediateSync(QString reason, bool) override {
    reasons << reason;
    co_return;
  }
};

class SavingDialogs : public FileDialogs {
 public:
  QString path, suggested;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  // Answers at once with the path the test set beforehand, as if the user had accepted it, and
  // keeps the suggested name for the test to check.
  QCoro::Task<std::optional<QString>> pickSavePath(QString s, QString, QStringList) override {
    suggested = s;
    co_return std::optional<QString>(QString(path));
  }
};

// Its state holds no parish configuration, so the initial synchronisation has nothing to wait for.
class NoConfigurationSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

// Its state holds a configuration, so the initial wait really depends on the synchronisation
// status.
class ConfiguredSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override {
    const QDateTime now = platform::system::nowUtc();
    ParishSetupState state;
    state.parishConfiguration = ParishConfiguration({.id = "p1", .name = "Parafia", .createdAt = now, .updatedAt = now});
    co_return state;
  }
};

// The service and the controller are shared with the container's overrides, so a test can script
// them and read what the page did with them.
class FullSyncPageTest : public ::testing::Test {
 protected:
  TempDir documents;
  std::shared_ptr<ScriptedFullSync> service = std::make_shared<ScriptedFullSync>();
  std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
  std::shared_ptr<platform::router::Router> router;
  std::unique_ptr<platform::state::ProviderContainer> container;
  SavingDialogs dialogs;

  void SetUp() override {
    data::local::setDocumentsFolderOverride(documents.path());
    platform::router::RouterConfig config;
    for (const char *path : {"/", "/full-sync"})
      config.routes.push_back(platform::router::TopRoute::plain(
          {path, path, [](const platform::router::RouteState &) -> QWidget * { return new QLabel("Strona"); }, {}}));
    router = std::make_shared<platform::router::Router>(std::move(config));
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        routerProvider.overrideWithValue(router),
        fullSyncServiceProvider.overrideWithValue(std::static_pointer_cast<FullSyncService>(service)),
        backgroundSyncControllerProvider.overrideWithValue(std::static_pointer_cast<BackgroundSyncController>(controller)),
        parishSetupNotifierProvider.overrideWith([] { return std::make_shared<NoConfigurationSetup>(); })});
    router->start();
    // Starts away from "/", so that arriving there later proves the page navigated.
    router->go("/full-sync");
    FileDialogs::setInstance(&dialogs);
    auto &s = container->notifier(syncStatusProvider);
    s.recordPullTable("baptisms", 12);
    s.recordTableDuration("baptisms", 340);
    // Priests gets a duration but no rows: the page's "only changed" filter hides it, and it
    // appears as a third row once the filter is off.
    s.recordTableDuration("priests", 20);
    s.recordPullTable("funerals", 4);
    s.recordTableDuration("funerals", 90);
    s.recordErrorTable("funerals");
    s.recordOutboxSnapshot(3, 1);
    // The 16 rows are the 12 baptisms and 4 funerals recorded above; the last-run label shows
    // these two numbers as they stand.
    container->notifier(backgroundSyncMetricsProvider).recordSuccess(7, 16);
  }
  // The dialogs hook holds a bare pointer to a member of this fixture, so it is cleared before
  // that member is destroyed.
  void TearDown() override {
    FileDialogs::setInstance(nullptr);
    container.reset();
    data::local::setDocumentsFolderOverride({});
  }
  template <typename T>
  static T *find(QWidget &root, const char *name) {
    return root.findChild<T *>(QString::fromLatin1(name));
  }
  // Reads the row labels by index, 0 upwards, and stops at the first one missing, so the result
  // keeps the page's own order.
  static QStringList rows(QWidget &page) {
    QStringList out;
    for (int i = 0;; ++i) {
      auto *l = page.findChild<QLabel *>(QStringLiteral("fullSyncTableRow_%1").arg(i));
      if (!l) break;
      out << l->text();
    }
    return out;
  }
};

TEST_F(FullSyncPageTest, FailsShowsTheErrorRetriesAndOpensTheDashboard) {
  FullSyncPage page(*container);
  page.resize(900, 640);
  page.show();
  // Nothing is clicked before this: the page starts the run by itself, and run 1 is the one that
  // fails.
  processEventsUntil([&] { return find<QLabel>(page, "fullSyncError")->isVisible(); });
  EXPECT_EQ(find<QLabel>(page, "fullSyncError")->text(), "Brak odpowiedzi serwera");
  EXPECT_TRUE(find<QPushButton>(page, "fullSyncRetryButton")->isVisible());
  EXPECT_EQ(find<QLabel>(page, "fullSyncLastRun")->text(), "Ostatnia synchronizacja: upserts=7, rows=16");
  EXPECT_EQ(find<QLabel>(page, "fullSyncOutbox")->text(), "Outbox: queued=3 sent=0 errors=1");
  // Only changed, by pulled rows, descending: the table without rows is not listed.
  EXPECT_EQ(rows(page), (QStringList{QString::fromUtf8("baptisms  upserts: 0  rows: 12  czas: 340 ms  błędy: 0  avg: 28.3 ms/w"),
                                     QString::fromUtf8("funerals  upserts: 0  rows: 4  czas: 90 ms  błędy: 1  avg: 22.5 ms/w")}));
  saveWidgetRender(&page, QDir::temp().filePath("sarvel_full_sync_page_error.png"));

  TestInput::mouseClick(find<QCheckBox>(page, "fullSyncOnlyChanged"), Qt::LeftButton);
  find<QComboBox>(page, "fullSyncSort")->setCurrentIndex(2);  // by duration
  // Descending was on, so this click turns the order to ascending by duration: priests 20,
  // funerals 90, baptisms 340.
  TestInput::mouseClick(find<QCheckBox>(page, "fullSyncDescending"), Qt::LeftButton);
  const QStringList byTime = rows(page);
  ASSERT_EQ(byTime.size(), 3);
  EXPECT_TRUE(byTime[0].startsWith("priests  upserts: 0  rows: 0  czas: 20 ms"));
  EXPECT_TRUE(byTime[2].startsWith("baptisms"));

  // This button goes to the background controller and not to the full-sync service, so the
  // service's count stays at 1 and the retry below is its second run.
  TestInput::mouseClick(find<QPushButton>(page, "fullSyncAgainButton"), Qt::LeftButton);
  processEventsUntil([&] { return !controller->reasons.isEmpty(); });
  EXPECT_EQ(controller->reasons, QStringList{"manual_fullsync_page"});

  TestInput::mouseClick(find<QPushButton>(page, "fullSyncRetryButton"), Qt::LeftButton);
  // A successful run sends the router to "/". The page here is a local object outside the router,
  // so its labels can still be read afterwards.
  processEventsUntil([&] { return router->location() == "/"; });
  EXPECT_EQ(service->calls, 2);
  EXPECT_EQ(router->location(), "/");
  EXPECT_FALSE(find<QLabel>(page, "fullSyncError")->isVisible());
  EXPECT_TRUE(find<QLabel>(page, "fullSyncElapsed")->text().startsWith(QString::fromUtf8("Czas pełnej synchronizacji: ")));
  saveWidgetRender(&page, QDir::temp().filePath("sarvel_full_sync_page_done.png"));
}

TEST_F(FullSyncPageTest, TheCsvHoldsEveryTableUnfilteredAndIsWrittenWhereTheUserChose) {
  SyncStatus s;
  s.pulledByTable["baptisms"] = 12;
  s.tableDurationsMs["baptisms"] = 340;
  s.tableDurationsMs["priests"] = 20;
  s.metricTables = {"baptisms", "priests"};
  // A table missing from a counter is written as 0: priests has a duration but no pulled rows.
  // There is no newline after the last row.
  EXPECT_EQ(FullSyncPage::metricsCsv(s), "tabela,upserts,rows,czas_ms\nbaptisms,0,12,340\npriests,0,0,20");

  service->failFirst = false;
  FullSyncPage page(*container);
  dialogs.path = documents.file("raport.csv");
  TestInput::mouseClick(find<QPushButton>(page, "fullSyncCsvButton"), Qt::LeftButton);
  processEventsUntil([&] { return QFile::exists(dialogs.path); });
  QFile file(dialogs.path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Priests is in the file although the page's filter would hide it. It stands before funerals
  // because SetUp recorded it first; the rows are not sorted by name.
  EXPECT_EQ(QString::fromUtf8(file.readAll()),
            "tabela,upserts,rows,czas_ms\nbaptisms,0,12,340\npriests,0,0,20\nfunerals,0,4,90");
  EXPECT_TRUE(dialogs.suggested.startsWith("raport_sync_")) << dialogs.suggested.toStdString();
}

TEST_F(FullSyncPageTest, TheInitialWaitEndsAtOnceWithoutAConfigurationAndTheOverlayKeepsItsChild) {
  auto *child = new QLabel(QString::fromUtf8("Treść powłoki"));
  SyncOverlay overlay(*container, child);
  overlay.resize(400, 120);
  EXPECT_EQ(overlay.child(), child);
  // Reading the provider is what starts its computation, so the condition both begins the wait and
  // watches for its end.
  processEventsUntil([&] { return container->read(initialSyncCompleteProvider).hasValue(); }, 3000);
  const auto value = container->read(initialSyncCompleteProvider);
  ASSERT_TRUE(value.hasValue());
  EXPECT_TRUE(*value.valueOrNull());
  saveWidgetRender(&overlay, QDir::temp().filePath("sarvel_sync_overlay.png"));
}

// The wait follows the configurations table: a change computes it again.
TEST(InitialSyncWaitTest, AChangeOfTheConfigurationsTableRunsTheWaitAgain) {
  // Replaces the table's change signal, so the test decides when the configurations table counts
  // as changed.
  auto ticks = std::make_shared<platform::state::StreamController<qint64>>();
  platform::state::ProviderContainer container(std::vector<platform::state::Override>{
      parishSetupNotifierProvider.overrideWith([] { return std::make_shared<ConfiguredSetup>(); }),
      parishConfigTableTickProvider.overrideWith([ticks](const platform::state::Ref &) { return ticks->stream(); })});
  auto &status = container.notifier(syncStatusProvider);
  status.beginPush();  // a run in progress: the wait polls until it ends
  SyncOverlay overlay(container, new QLabel(QString::fromUtf8("Treść")));
  // The condition never holds, so this just runs events for 300 ms. A wait that ignored the push
  // would have finished by then.
  processEventsUntil([] { return false; }, 300);
  EXPECT_TRUE(container.read(initialSyncCompleteProvider).isLoading());
  status.endPush();
  ASSERT_TRUE(processEventsUntil([&] { return container.read(initialSyncCompleteProvider).isData(); }, 3000));

  // The push begins before the tick: the wait computed again then finds a run in progress and
  // stays loading long enough to be seen, where otherwise it could finish at once.
  status.beginPush();
  ticks->add(1);  // another configuration stored
  ASSERT_TRUE(processEventsUntil([&] { return container.read(initialSyncCompleteProvider).isLoading(); }, 1000))
      << "the change left the wait as it was";
  status.endPush();
  ASSERT_TRUE(processEventsUntil([&] { return container.read(initialSyncCompleteProvider).isData(); }, 3000));
  EXPECT_TRUE(*container.read(initialSyncCompleteProvider).valueOrNull());
}

}  // namespace
