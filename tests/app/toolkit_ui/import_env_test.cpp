/*
 * Exercises the import and export feedback against a real window: the progress dialog, the
 * summary, the error dialog and the toasts. The fixture supplies a virtual clock, a provider
 * container and an activated window, while the tests put their own page inside that window and
 * look dialogs up as its children. Timed effects advance with the virtual clock, so a test moves
 * time forward and settles the event loop before it reads a result. The current toast is shared
 * outside the fixture, so it is dismissed after each test.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>

#include "core/widgets/dialogs/modal_route.h"
#include "core/providers/test_mode_provider.h"
#include "core/composition/shell_hooks.h"
#include "features/csv_import/import_handler_ui_env.h"
#include "features/csv_import/import_feedback.h"
#include "features/csv_import/import_summary_dialog.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/csv_import/unified_import_dialog.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;
using platform::state::ProviderContainer;

namespace {

struct Row {
  QString name;
  QString parish;
};

// Members are destroyed in reverse order: the window goes first with its pages and dialogs, while
// the container and the virtual clock still exist.
struct ImportEnvTest : ::testing::Test {
  test::VirtualTime time;
  ProviderContainer container;
  QWidget window;
  void SetUp() override {
    QLocale::setDefault(QLocale(QStringLiteral("pl")));
    window.resize(900, 700);
    test::activate(window);
  }
  void TearDown() override { SarvelToast::dismiss(); }
  // Gives nullopt when no toast is up, so a test can compare the text or simply ask whether one is
  // showing.
  std::optional<QString> toast() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? std::optional<QString>(n->message) : std::nullopt;
  }
};

}  // namespace

TEST_F(ImportEnvTest, TheRealHandlerOpensAndClosesProgressThenShowsTheSummary) {
  // Holds until the end of the test. With the override set to true the feedback stays silent, as
  // the feedback text test shows.
  ScopedTestEnvironmentOverride outside(false);
  QWidget *page = new QWidget(&window);
  page->show();
  ImportHandlerEnv env = withImportHandlerUi({}, page, container, QStringLiteral("chrztów"));
  // Replaces the parish lookup on the finished environment. The handler passes this "p1" to assign
  // as its second argument, which the check on the first row of the first batch confirms.
  env.currentParishId = [] { return std::optional<QString>("p1"); };
  EXPECT_TRUE(env.mounted());

  std::vector<QString> seenProgress;
  std::vector<std::vector<Row>> batches;
  std::vector<bool> overwrites;
  std::function<QCoro::Task<std::vector<Row>>()> load = []() -> QCoro::Task<std::vector<Row>> {
    co_return std::vector<Row>{{"a", ""}, {"b", ""}, {"c", ""}};
  };
  std::function<Row(const Row &, const QString &)> assign = [](const Row &r, const QString &p) { return Row{r.name, p}; };
  std::function<QCoro::Task<ImportStats>(std::vector<Row>, bool)> batch =
      [&](std::vector<Row> rows, bool overwrite) -> QCoro::Task<ImportStats> {
    // Looks at the dialog from inside the batch, the one moment that proves it is open during the
    // work. The count is still 0 because no batch has finished yet; "none" would mean no dialog.
    auto *dialog = window.findChild<UnifiedImportDialog *>();
    seenProgress.push_back(dialog ? QString::number(dialog->params().processed) : QStringLiteral("none"));
    batches.push_back(rows);
    overwrites.push_back(overwrite);
    // Three rows give 2 new, 0 updated, 0 errors and 1 duplicate; that 1 is the number in the
    // final toast.
    co_return ImportStats{int(rows.size()) - 1, 0, 0, 1};
  };
  bool finished = false;
  // The closure needs a name that outlives the run: after a suspension the coroutine still reaches
  // its captures through the lambda object.
  auto run = [&]() -> QCoro::Task<> {
    co_await UniversalImportHandler::importData<Row>(env, QStringLiteral("chrztów"), load, assign, batch);
    finished = true;
  };
  auto running = run();
  // At most ten steps of 100 ms, so a summary that never appears fails the test after one virtual
  // second instead of hanging it.
  for (int i = 0; i < 10 && !window.findChild<ImportSummaryDialog *>(); ++i) {
    time.advance(100);
    test::settle();
  }
  // An ASSERT, because the next line indexes into batches and must not run when no batch was
  // recorded.
  ASSERT_EQ(seenProgress, (std::vector<QString>{"0"})) << "one batch of three, with the dialog open";
  EXPECT_EQ(batches[0][0].parish, "p1");
  auto *summary = window.findChild<ImportSummaryDialog *>();
  ASSERT_TRUE(summary) << "the summary follows the progress";
  auto *progressDialog = window.findChild<UnifiedImportDialog *>();
  // The closing dialog may be destroyed already or still be on its way out, and both count as
  // closed.
  EXPECT_TRUE(!progressDialog || ModalRoute::of(progressDialog)->isClosing()) << "the progress dialog is closed first";
  summary->findChild<QPushButton *>("importOverwrite")->click();
  for (int i = 0; i < 10 && !finished; ++i) {
    time.advance(100);
    test::settle();
  }
  ASSERT_TRUE(finished);
  // The first pass never overwrites; the click on the overwrite button causes a second pass with
  // the flag set.
  EXPECT_EQ(overwrites, (std::vector<bool>{false, true}));
  EXPECT_EQ(toast(), ImportDialogI18n::updatedDuplicatesSuccess("pl", 1));
}

TEST_F(ImportEnvTest, ProgressDialogFollowsTheRunAndAClosedPageIsNotMounted) {
  auto *page = new QWidget(&window);
  page->show();
  ImportHandlerEnv env = withImportHandlerUi({}, page, container, QStringLiteral("ofiar"));
  platform::state::ValueNotifier<ImportProgress> progress({0, 4, QString("Start")});
  env.openProgress(progress);
  auto *dialog = window.findChild<UnifiedImportDialog *>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->params().registerName, "ofiar");
  progress.setValue({2, 4, QString("Zapis 2/4")});
  EXPECT_EQ(dialog->params().processed, 2);
  // 2 of 4 processed gives 0.5.
  EXPECT_DOUBLE_EQ(dialog->params().progress, 0.5);
  // The point (2, 2) lies in the corner of the route, outside the dialog. The wait of 300 ms
  // matches the one that follows the real close below.
  TestInput::mouseClick(window.findChild<ModalRoute *>(), Qt::LeftButton, {}, QPoint(2, 2));
  time.advance(300);
  test::settle();
  EXPECT_TRUE(window.findChild<UnifiedImportDialog *>()) << "a tap outside does not close the progress";
  env.closeProgress();
  // Closing must detach the dialog from the notifier at once, before the widget itself is
  // destroyed.
  EXPECT_EQ(progress.listenerCount(), 0);
  time.advance(300);
  // Widgets released with deleteLater can still be found until their DeferredDelete events are
  // delivered.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window.findChild<UnifiedImportDialog *>());
  page->hide();
  EXPECT_FALSE(env.mounted());
  // A hidden page is not mounted, yet progress can still be opened from it; the route then hangs
  // on the page's lifetime.
  env.openProgress(progress);
  auto *route = window.findChild<ModalRoute *>();
  ASSERT_TRUE(route);
  delete page;
  EXPECT_FALSE(env.mounted());
  EXPECT_TRUE(route->isClosing()) << "a page that is gone takes its progress dialog with it";
}

TEST_F(ImportEnvTest, FeedbackTextsAndSilenceRules) {
  auto *page = new QWidget(&window);
  page->show();
  {
    ScopedTestEnvironmentOverride inTests(true);
    showImportSummary(page, container, "chrztów", {3, 2, 1, 0});
    showExportError(page, container, "ofiar", std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(toast(), std::nullopt) << "silent under test";
  }
  ScopedTestEnvironmentOverride outside(false);
  // Test mode is read from the container, so it silences the feedback even though the environment
  // override says false.
  ProviderContainer testMode({testModeProvider.overrideWithValue(true)});
  showImportSummary(page, testMode, "chrztów", {3, 2, 1, 9});
  test::await(showImportErrorDialog(page, testMode, "chrztów", std::make_exception_ptr(std::runtime_error("x"))));
  EXPECT_EQ(toast(), std::nullopt) << "silent in test mode";
  EXPECT_FALSE(window.findChild<ModalRoute *>());
  showImportSummary(page, container, "chrztów", {3, 2, 1, 9});
  // The first three numbers fill the text in order; the fourth, 9, does not appear in it.
  EXPECT_EQ(toast(), "Zaimportowano chrztów: nowe 3, zaktualizowane 2, błędy 1.");
  // 4999 ms and then 1 ms more test both sides of the 5000 ms limit.
  time.advance(4999);
  EXPECT_TRUE(toast());
  time.advance(1);
  EXPECT_FALSE(toast()) << "five seconds";

  const auto diskFull = std::make_exception_ptr(std::runtime_error("disk full"));
  showExportError(page, container, "ofiar", diskFull);
  EXPECT_EQ(toast(), "Błąd eksportu ofiar: " + DatabaseErrorHandler::parse(diskFull, QString("ofiar")).message);
  SarvelToast::dismiss();
  // A cancelled action is no error. It is recognised from the message in Polish or English, in
  // upper or lower case and with one or two l's.
  for (const char *cancelled : {"Zapis anulowany", "Nie wybrano pliku", "Operation CANCELLED", "canceled"}) {
    showExportError(page, container, "ofiar", std::make_exception_ptr(std::runtime_error(cancelled)));
    EXPECT_FALSE(toast()) << cancelled;
  }

  // The await returns without a click because no dialog opens; an open one would keep the task
  // pending, as the last part of this test shows.
  for (const char *cancelled : {"Nie wybrano pliku", "User cancelled", "Cancelled by user"}) {
    auto t = showImportErrorDialog(page, container, "chrztów", std::make_exception_ptr(std::runtime_error(cancelled)));
    test::await(std::move(t));
    EXPECT_FALSE(window.findChild<ModalRoute *>()) << cancelled;
  }
  page->hide();
  test::await(showImportErrorDialog(page, container, "chrztów", std::make_exception_ptr(std::runtime_error("x"))));
  EXPECT_FALSE(window.findChild<ModalRoute *>()) << "a page no longer on screen shows nothing";
  page->show();
  bool closed = false;
  auto run = [&]() -> QCoro::Task<> {
    co_await showImportErrorDialog(page, container, "chrztów", std::make_exception_ptr(std::runtime_error("x")));
    closed = true;
  };
  auto running = run();
  test::settle();
  ASSERT_TRUE(window.findChild<ModalRoute *>());
  EXPECT_FALSE(closed);
  window.findChild<QPushButton *>("importErrorClose")->click();
  ASSERT_TRUE(test::processEventsUntil([&] { return closed; }));
}

TEST_F(ImportEnvTest, TheFramesFeedbackHooksReachTheToolkit) {
  // The hooks are shared state, so the test resets them at its end.
  installToolkitFeedback();
  const ShellHooks &h = shellHooks();
  h.showToast(ToastKind::warning, "Uwaga", 4000);
  ASSERT_TRUE(SarvelToast::activeNotification().value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->type, SarvelToastType::warning);
  // Clears bars already waiting for deletion, so that the count covers live ones.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChildren<QFrame *>("sarvelToastBar").size(), 1);
  h.hideCurrentSnackBar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.findChildren<QFrame *>("sarvelToastBar").isEmpty());
  EXPECT_EQ(h.friendlyErrorMessage("disk full", "ofiar"), DatabaseErrorHandler::parse(QString("disk full"), QString("ofiar")).message);
  h.showImportErrorDialog(&window, "chrztów", "bad header", {});
  test::settle();
  EXPECT_TRUE(window.findChild<ImportErrorDialog *>());
  resetShellHooks();
}
