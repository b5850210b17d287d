/*
 * Exercises the toast calls on a shown 800-pixel window, comparing the current notification, the
 * floating bars among the window's children and the effect of pressing a bar's action. The
 * notification and the banner count are static, so the fixture clears both after a test. While a
 * banner is registered a toast changes the notification without making a bar, which is why the two
 * are read by separate helpers. Timeouts run on virtual time, so a test can stop one millisecond
 * before a deadline.
 */
#include "toolkit_test_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "support/interface_language.h"
#include "support/render_file.h"

using namespace sarvel;

namespace {

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(800, 500);
    window.show();
  }
  void TearDown() override {
    // A registration left behind would keep the next test's toasts from making bars, so the loop
    // releases them until the count reads zero.
    SarvelToast::dismiss();
    while (SarvelToast::bannerCount() > 0) SarvelToast::unregisterBanner();
  }
  QList<QFrame *> bars() {
    // Widgets waiting in deleteLater are destroyed first; otherwise a bar already given up would
    // still be found and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<QFrame *>("sarvelToastBar");
  }
  std::optional<QString> current() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? std::optional<QString>(n->message) : std::nullopt;
  }
  // Declared before the window, so it is constructed first and destroyed last, and the window
  // never outlives it.
  test::VirtualTime time;
  QWidget window;
};

}  // namespace

TEST_F(ToastTest, ANewNotificationReplacesTheOldAndKeepsItsFullTime) {
  SarvelToast::success(&window, "pierwszy");
  time.advance(1000);
  SarvelToast::info(&window, "drugi");
  EXPECT_EQ(current(), "drugi");
  ASSERT_EQ(bars().size(), 1) << "every earlier bar is removed";
  EXPECT_EQ(bars()[0]->findChild<QLabel *>("sarvelToastMessage")->text(), "drugi");
  // The second toast appeared at 1000 ms, so this reaches 3999 ms, well past the first one's end
  // at 3000. One more millisecond completes the second's own 3000.
  time.advance(2999);
  EXPECT_EQ(current(), "drugi") << "the first one's timer was cancelled";
  time.advance(1);
  EXPECT_EQ(current(), std::nullopt);
  EXPECT_TRUE(bars().isEmpty()) << "a bar without an action leaves after its time";
}

TEST_F(ToastTest, UndoReplacedBeforeItIsPressedIsGone) {
  bool undone = false;
  SarvelToast::undo(&window, "Usunięto chrzest", [&] { undone = true; });
  ASSERT_EQ(bars().size(), 1);
  EXPECT_EQ(bars()[0]->findChild<QPushButton *>("sarvelToastAction")->text(), "Cofnij");
  SarvelToast::success(&window, "Zapisano");
  ASSERT_EQ(bars().size(), 1);
  EXPECT_EQ(bars()[0]->findChild<QPushButton *>("sarvelToastAction"), nullptr);
  EXPECT_FALSE(undone);
}

TEST_F(ToastTest, BannersTakeOverAndTheCountNeverGoesNegative) {
  SarvelToast::registerBanner();
  SarvelToast::registerBanner();
  SarvelToast::warning(&window, "baner");
  EXPECT_TRUE(bars().isEmpty());
  EXPECT_EQ(current(), "baner");
  // Two registrations less one still leaves a banner, so the next error makes no bar either.
  SarvelToast::unregisterBanner();
  SarvelToast::error(&window, "nadal baner");
  EXPECT_TRUE(bars().isEmpty());
  SarvelToast::unregisterBanner();
  // A third release against two registrations: the count must stay at 0, and the next toast gets
  // its bar.
  SarvelToast::unregisterBanner();
  EXPECT_EQ(SarvelToast::bannerCount(), 0);
  SarvelToast::error(&window, "pasek");
  EXPECT_EQ(bars().size(), 1);
  SarvelToast::show(nullptr, "nic", SarvelToastType::info);
  EXPECT_EQ(current(), "pasek") << "a closed screen shows nothing";
  SarvelToast::dismiss();
  EXPECT_EQ(current(), std::nullopt);
  EXPECT_EQ(bars().size(), 1) << "dismiss leaves a floating bar";
}

TEST_F(ToastTest, WidthsAndActionColours) {
  // 300 gives 268, which is 32 less, while 200 gives 240 rather than 168, so a minimum applies.
  // The width then holds at 360 up to 1023 and steps to 420 at 1024.
  const std::pair<int, int> widths[] = {{300, 268}, {200, 240}, {599, 360}, {1023, 360}, {1024, 420}};
  for (auto [w, expected] : widths) EXPECT_EQ(SarvelToast::responsiveWidth(w), expected) << w;
  SarvelToast::show(&window, "Błąd", SarvelToastType::error, QString("Ponów"), [] {});
  auto *action = bars().value(0)->findChild<QPushButton *>("sarvelToastAction");
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->styleSheet().contains("#FCA5A5"));
  // The fixture's window is 800 wide, between the 599 and 1023 of the table.
  EXPECT_EQ(bars()[0]->width(), 360);
}

TEST_F(ToastTest, UndoSnackBarUndoesTheLastCommand) {
  platform::state::ProviderContainer container;
  QStringList log;
  test::await(container.notifier(commandHistoryProvider)
                  .execute(std::make_shared<AddCommand<int>>(
                      "Dodano ofiarę", [&]() -> QCoro::Task<> { log << "add"; co_return; },
                      [&]() -> QCoro::Task<> { log << "undo"; co_return; })));
  container.read(undoRedoServiceProvider)->showUndoSnackBar(&window, "Dodano ofiarę");
  auto *action = bars().value(0)->findChild<QPushButton *>("sarvelToastAction");
  ASSERT_TRUE(action);
  action->click();
  EXPECT_EQ(log, (QStringList{"add", "undo"}));
  EXPECT_TRUE(bars().isEmpty()) << "pressing the action hides the bar";
  EXPECT_FALSE(container.read(commandHistoryProvider).canUndo());
  const QImage shot = window.grab().toImage();
  EXPECT_FALSE(shot.isNull());
}

TEST_F(ToastTest, TheUndoActionSpeaksTheInterfaceLanguage) {
  for (const auto &[code, label] : {std::pair{"en", "Undo"}, std::pair{"fr", "Annuler"}, std::pair{"it", "Annulla"}}) {
    test::InterfaceLanguage shownIn(QString::fromLatin1(code));
    SarvelToast::undo(&window, "Baptism deleted", [] {});
    ASSERT_EQ(bars().size(), 1);
    EXPECT_EQ(bars()[0]->findChild<QPushButton *>("sarvelToastAction")->text(), QString::fromLatin1(label)) << code;
    // Dismissing leaves the bar in place; the next pass's toast replaces it, so the count stays at
    // 1.
    SarvelToast::dismiss();
  }
}

TEST_F(ToastTest, GalleryShot) {
  SarvelToast::undo(&window, QString::fromUtf8("Usunięto 3 rekordów z kartoteki chrztów"), [] {});
  const QString out = QDir::temp().filePath("sarvel_toast.png");
  sarvel::test::saveWidgetRender(&window, out);
  EXPECT_TRUE(QFile::exists(out));
}
