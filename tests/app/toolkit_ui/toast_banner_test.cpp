/*
 * Raises toasts through SarvelToast's static calls and checks where they are drawn: in the banners
 * of the window or, when it has none, in a bar of their own. The fixture supplies a virtual clock,
 * a shown window and a layout for the banners, and the tests move the clock by hand through entry,
 * display, exit and collapse. The current toast is static state that outlives a test's window, so
 * it is dismissed after every test. Lookups by object name first flush deferred deletions,
 * otherwise widgets of an earlier toast could still be found.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;

namespace {

class ToastBannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(800, 500);
    layout = new QVBoxLayout(&window);
    window.show();
  }
  void TearDown() override { SarvelToast::dismiss(); }
  QList<QFrame *> bars() {
    // A widget released with deleteLater() stays a child of the window until its DeferredDelete
    // event is delivered, so a count taken without this line could include a bar that is already
    // on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<QFrame *>("sarvelToastBar");
  }
  // The window owns the banner as its parent, yet a test may delete one itself, since a destroyed
  // child leaves its parent's list. Settling lets the layout place the banner before it is used.
  ZizovoruzToastBanner *addBanner() {
    auto *b = new ZizovoruzToastBanner(&window);
    layout->addWidget(b);
    test::settle();
    return b;
  }
  template <typename T>
  T *find(QWidget *in, const char *name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return in->findChild<T *>(name);
  }
  // Gives an empty string both when the banner displays nothing and when its label is missing, so
  // comparing with a text checks both at once.
  QString shown(ZizovoruzToastBanner *b) {
    auto *label = find<ElidedLabel>(b, "toastBannerMessage");
    return b->displayed() && label ? label->fullText() : QString();
  }
  // Declared before the window, so it is destroyed after it and the clock is still there while the
  // banners go.
  test::VirtualTime time;
  QWidget window;
  QVBoxLayout *layout = nullptr;
};

}  // namespace

TEST_F(ToastBannerTest, BannerShowsReplacesAndLetsTheToastExpire) {
  auto *banner = addBanner();
  EXPECT_EQ(banner->sizeHint().height(), 0) << "nothing shown takes no space";
  SarvelToast::success(&window, "pierwszy");
  EXPECT_TRUE(bars().isEmpty()) << "the banner takes the toast";
  EXPECT_EQ(shown(banner), "pierwszy");
  // By now the first entry animation has run out, so an entry value below 0.5 after the next toast
  // can only come from a restart.
  time.advance(1000);
  SarvelToast::info(&window, "drugi");
  EXPECT_EQ(shown(banner), "drugi");
  EXPECT_LT(banner->entry(), 0.5) << "the entry animation starts again";
  time.advance(300);
  EXPECT_DOUBLE_EQ(banner->entry(), 1.0);
  test::settle();
  EXPECT_GT(banner->sizeHint().height(), 0);
  // 300 + 2699 puts the clock at 2999 ms after the second toast; the 1 ms that follows completes
  // its 3000 ms. Time left over from the first toast would have ended it earlier or later.
  time.advance(2699);
  EXPECT_EQ(shown(banner), "drugi") << "the second keeps its full time";
  time.advance(1);
  EXPECT_FALSE(SarvelToast::activeNotification().value());
  EXPECT_EQ(shown(banner), "drugi") << "still on display while it leaves";
  // Leaving takes two steps of 230 ms: after the first the banner displays nothing, after the
  // second its height is back to 0.
  time.advance(230);
  EXPECT_FALSE(banner->displayed());
  time.advance(230);
  EXPECT_EQ(banner->sizeHint().height(), 0);
}

TEST_F(ToastBannerTest, TwoBannersShowTheSameAndTheBarReturnsWhenBothAreGone) {
  auto *outer = addBanner();
  auto *inner = addBanner();
  SarvelToast::warning(&window, "oba");
  EXPECT_EQ(shown(outer), "oba");
  EXPECT_EQ(shown(inner), "oba");
  // Deleting directly, not with deleteLater(), removes the banner from the count at once. One
  // banner is enough to keep the bar away; only at a count of 0 does the next toast get a bar.
  delete inner;
  SarvelToast::warning(&window, "jeden");
  EXPECT_TRUE(bars().isEmpty());
  delete outer;
  EXPECT_EQ(SarvelToast::bannerCount(), 0);
  SarvelToast::warning(&window, "pasek");
  EXPECT_EQ(bars().size(), 1);
}

TEST_F(ToastBannerTest, ALateBannerShowsTheCurrentToastBesideTheBar) {
  // The order matters: the toast is raised while no banner exists and so gets a bar, and the
  // banner added afterwards has to pick up a toast that is already running.
  SarvelToast::error(&window, "na dole");
  ASSERT_EQ(bars().size(), 1);
  auto *banner = addBanner();
  EXPECT_EQ(shown(banner), "na dole");
  EXPECT_EQ(bars().size(), 1) << "a later banner does not take the bar away";
}

TEST_F(ToastBannerTest, ActionDismissesThenRunsCloseAndSwipeDismiss) {
  auto *banner = addBanner();
  bool undone = false;
  SarvelToast::show(&window, "Błąd zapisu", SarvelToastType::error, QString("Ponów"), [&] {
    undone = true;
    EXPECT_FALSE(SarvelToast::activeNotification().value()) << "dismissed before the action";
  });
  auto *action = find<QAbstractButton>(banner, "toastBannerAction");
  ASSERT_TRUE(action);
  EXPECT_EQ(action->text(), "Ponów");
  EXPECT_EQ(action->toolTip(), "Ponów");
  auto *expanding = qobject_cast<LiquidHoverExpandButton *>(action);
  ASSERT_TRUE(expanding) << "the action is the hover-expanding pill";
  EXPECT_EQ(expanding->symbol(), UiIcon(WidgetIcon::undo)) << "undo arrow whatever the kind";
  EXPECT_TRUE(expanding->labelShown()) << "the label is always shown";
  // click() runs the handler before it returns, so the flag can be read on the next line and the
  // lambda may capture locals by reference.
  action->click();
  EXPECT_TRUE(undone);

  // An action holding what it needs by value (as the pages' undo does) still has it after the dismissal deleted the pill.
  QStringList ran;
  SarvelToast::undo(&window, "Usunięto 3 rekordów.",
                    [&ran, held = std::make_shared<QString>(QStringLiteral("cofnij-3"))] { ran << *held; });
  // Looked up again because the pill of the previous toast was dismissed; the old pointer must not
  // be used any more.
  auto *undoAction = find<QAbstractButton>(banner, "toastBannerAction");
  ASSERT_TRUE(undoAction);
  undoAction->click();
  EXPECT_EQ(ran, QStringList{QStringLiteral("cofnij-3")});

  SarvelToast::info(&window, "bez akcji");
  EXPECT_FALSE(find<QAbstractButton>(banner, "toastBannerAction"));
  find<QAbstractButton>(banner, "toastBannerClose")->click();
  EXPECT_FALSE(SarvelToast::activeNotification().value());

  SarvelToast::info(&window, "przesuń");
  // Lets the entry finish and the layout settle, so that the pill has its final size before
  // positions are derived from it.
  time.advance(300);
  test::settle();
  QWidget *pill = find<QWidget>(banner, "toastBannerPill");
  ASSERT_TRUE(pill);
  const QPoint from(20, pill->height() / 2);
  TestInput::mousePress(pill, Qt::LeftButton, {}, from);
  // Built by hand because a drag needs a move with no changed button but with the left one held
  // down. The 60 pixels stay below the distance that counts as a swipe.
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(60, 0)), pill->mapToGlobal(QPointF(from + QPoint(60, 0))),
                   Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(pill, &move);
  TestInput::mouseRelease(pill, Qt::LeftButton, {}, from + QPoint(60, 0));
  EXPECT_TRUE(SarvelToast::activeNotification().value()) << "a short drag springs back";
  TestInput::mousePress(pill, Qt::LeftButton, {}, from);
  // No move event is sent this time: a release half the pill's width from the press is enough for
  // a swipe.
  TestInput::mouseRelease(pill, Qt::LeftButton, {}, from + QPoint(pill->width() / 2, 0));
  EXPECT_TRUE(SarvelToast::activeNotification().value()) << "the pill first slides out";
  // The toast is dismissed only when the 220 ms slide is over. The banner then displays nothing
  // straight away, without the 230 ms exit of an expired toast.
  time.advance(220);
  EXPECT_FALSE(SarvelToast::activeNotification().value());
  EXPECT_FALSE(banner->displayed()) << "a swiped pill does not play the exit";
  time.advance(300);
  test::settle();
  EXPECT_EQ(banner->sizeHint().height(), 0) << "collapsed";
}

TEST_F(ToastBannerTest, LongMessagesAreCutAfterTwoLinesInABannerAndThreeInTheBar) {
  const QString five = "Pierwsza linia komunikatu\nDruga linia komunikatu\nTrzecia linia komunikatu\n"
                       "Czwarta linia komunikatu\nPiąta linia komunikatu";
  SarvelToast::info(&window, five);
  auto *barText = bars().value(0)->findChild<ElidedLabel *>("sarvelToastMessage");
  ASSERT_TRUE(barText);
  EXPECT_EQ(barText->visibleLines().size(), 3);
  EXPECT_TRUE(barText->isElided());
  EXPECT_TRUE(barText->visibleLines().last().endsWith(QChar(0x2026)));
  // Added while the toast is current, so bar and banner cut the same five lines side by side, each
  // to its own limit.
  auto *banner = addBanner();
  test::settle();
  auto *bannerText = find<ElidedLabel>(banner, "toastBannerMessage");
  EXPECT_EQ(bannerText->visibleLines().size(), 2);
  EXPECT_TRUE(bannerText->isElided());
}

TEST_F(ToastBannerTest, SwipedBarLeavesTheToastToItsTimer) {
  SarvelToast::undo(&window, "Usunięto chrzest", [] {});
  QFrame *bar = bars().value(0);
  ASSERT_TRUE(bar);
  time.advance(10000);
  EXPECT_EQ(bars().size(), 1) << "a bar with an action stays";
  TestInput::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 10));
  // The press was at x = 10, so the drag covers half the bar's width. The bar is gone without the
  // clock being moved.
  TestInput::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10 + bar->width() / 2, 10));
  EXPECT_TRUE(bars().isEmpty());
  SarvelToast::info(&window, "x");
  SarvelToast::hideCurrentBar();
  EXPECT_TRUE(bars().isEmpty());
}
