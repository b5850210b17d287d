/*
 * Drives the animated widgets with made-up pointer, key and wheel input and checks their progress,
 * sizes and callbacks at chosen moments. Time comes from a virtual clock in the fixture, so a test
 * shows a widget, sends input, advances the clock and then reads the state, without really
 * waiting. Reduced motion is a global switch that some tests turn on halfway and the fixture
 * resets afterwards. The pull-to-refresh tests extend the same fixture with a scroll area inside a
 * frame and send their events straight to its viewport.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/widgets/motion/entrance.h"
#include "core/widgets/motion/fade_scale_effect.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/lists/pull_to_refresh.h"
#include "core/widgets/feedback/shimmer_loading.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "widgets_test_util.h"
#include "support/widget_input.h"

namespace sarvel {
namespace {

class MotionWidgetsTest : public ::testing::Test {
 protected:
  // The switch outlives a single test. Without this reset, a test that turned motion off would
  // leave the next ones with animations that jump to their end.
  void TearDown() override { motion::setReduceMotion(std::nullopt); }
  test::VirtualTime time_;
};

TEST_F(MotionWidgetsTest, EmptyStateShowsItsButtonOnlyWithLabelAndAction) {
  int taps = 0;
  EmptyStateView both(WidgetIcon::search, "Brak wpisów", "Zmień kartotekę lub dodaj nowy wpis.", QString("Dodaj"),
                      [&] { ++taps; });
  auto *button = test::child<QPushButton>(&both, "emptyStateAction");
  ASSERT_NE(button, nullptr);
  TestInput::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(taps, 1);
  EmptyStateView labelOnly(WidgetIcon::search, "Brak", "-", QString("Dodaj"), {});
  EXPECT_EQ(test::child<QPushButton>(&labelOnly, "emptyStateAction"), nullptr);
  EmptyStateView actionOnly(WidgetIcon::search, "Brak", "-", std::nullopt, [] {});
  EXPECT_EQ(test::child<QPushButton>(&actionOnly, "emptyStateAction"), nullptr);
}

TEST_F(MotionWidgetsTest, ListStatesFadeInOncePerAppearance) {
  EmptyStateView view(WidgetIcon::search, "Brak", "-");
  view.resize(800, 600);
  view.show();
  // Read before the clock moves, so the start value is exactly zero and not merely small.
  EXPECT_EQ(view.entranceProgress(), 0.0);
  time_.advance(175);
  EXPECT_GT(view.entranceProgress(), 0.5);  // ease-out: more than half way at half time
  EXPECT_LT(view.entranceProgress(), 1.0);
  // 175 + 200 = 375 ms, which is past the full 350 ms, so the progress has to stop at 1 and not
  // run over.
  time_.advance(200);
  EXPECT_EQ(view.entranceProgress(), 1.0);
  // Hiding and showing again counts as a new appearance, so the fade starts over from zero.
  view.hide();
  view.show();
  EXPECT_EQ(view.entranceProgress(), 0.0);

  // Under reduced motion it is there at once, and stays so.
  motion::setReduceMotion(true);
  view.hide();
  view.show();
  EXPECT_EQ(view.entranceProgress(), 1.0);
  time_.advance(100);
  EXPECT_EQ(view.entranceProgress(), 1.0);
}

TEST_F(MotionWidgetsTest, LoadingViewUsesDefaultPolishTexts) {
  ZizovoruzLoadingView loading;
  EXPECT_EQ(test::child<QLabel>(&loading, "loadingTitle")->text(), QStringLiteral("Wczytywanie..."));
  EXPECT_EQ(test::child<QLabel>(&loading, "loadingMessage")->text(),
            QStringLiteral("Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."));
  EXPECT_TRUE(test::child<QLabel>(&loading, "loadingChip")->text().contains(QStringLiteral("Synchronizacja z bazą")));
  ZizovoruzLoadingView custom(QString("Tytuł"), QString("Opis"));
  EXPECT_EQ(test::child<QLabel>(&custom, "loadingTitle")->text(), "Tytuł");
}

TEST_F(MotionWidgetsTest, SearchFieldWidthFollowsTheWindowClass) {
  // Both sides of each limit are listed: 399 gives 165 but 400 already gives 190, and 599 gives
  // 190 but 600 gives 220. A limit therefore belongs to the wider class.
  const std::pair<int, int> cases[] = {{399, 165}, {400, 190}, {599, 190}, {600, 220}, {1400, 220}};
  for (const auto &[window, width] : cases) EXPECT_EQ(LiquidSearchField::expandedWidthFor(window), width) << window;
}

TEST_F(MotionWidgetsTest, SearchFieldExpandsReportsEveryEditAndClears) {
  QWidget window;
  window.resize(1000, 400);
  QStringList calls;
  TextEditingController controller;
  auto *field = new LiquidSearchField([&](const QString &t) { calls << t; }, "Szukaj...", &controller, &window);
  window.show();
  EXPECT_FALSE(field->isExpanded());
  EXPECT_EQ(field->width(), 34);
  test::hover(field);
  time_.advance(300);
  // The window is 1000 wide, which falls in the class from 600 up, hence 220.
  EXPECT_EQ(field->width(), 220);
  TestInput::keyClicks(field->input(), "Ko");
  // Each keystroke reports the whole text so far, not just the character added.
  EXPECT_EQ(calls, QStringList({"K", "Ko"}));
  EXPECT_EQ(controller.text(), "Ko");
  // Focus and pointer are both taken away, so that the text is the only thing left that can hold
  // the field open.
  field->input()->clearFocus();
  test::unhover(field);
  time_.advance(300);
  EXPECT_TRUE(field->isExpanded());  // it still holds text
  EXPECT_EQ(field->width(), 220);
  auto *clear = test::child<QToolButton>(field, "liquidSearchClear");
  ASSERT_TRUE(clear->isVisible());
  TestInput::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(calls.last(), "");
  EXPECT_EQ(controller.text(), "");
  // The text is gone and the pointer has already left, so focus is the last thing that could keep
  // the field open. It is dropped before the collapse is checked.
  field->input()->clearFocus();
  time_.advance(300);
  EXPECT_FALSE(field->isExpanded());
  EXPECT_EQ(field->width(), 34);
}

TEST_F(MotionWidgetsTest, SearchFieldTakesFocusOnATapAnywhere) {
  QWidget window;
  window.resize(500, 300);
  auto *field = new LiquidSearchField({}, "Szukaj...", nullptr, &window);
  window.show();
  // Qt gives keyboard focus only to a widget in the active window, so the window is activated
  // before the tap that should bring focus.
  window.activateWindow();
  // x = 17 is the middle of the collapsed field, which is 34 wide. The 500 wide window then lets
  // it open to 190.
  TestInput::mouseClick(field, Qt::LeftButton, {}, QPoint(17, 17));
  EXPECT_TRUE(field->isExpanded());
  time_.advance(300);
  EXPECT_EQ(field->width(), 190);
  EXPECT_TRUE(field->input()->isVisible());
}

TEST_F(MotionWidgetsTest, HoverExpandButtonShowsItsLabelUnderThePointer) {
  int presses = 0;
  LiquidHoverExpandButton button(WidgetIcon::add, "Dodaj wpis", [&] { ++presses; });
  button.show();
  // The resting width is measured, not written down, so the later checks compare both the growth
  // and the return with the button's own start.
  const int collapsed = button.width();
  EXPECT_FALSE(button.labelShown());
  EXPECT_EQ(button.toolTip(), "Dodaj wpis");
  test::hover(&button);
  time_.advance(100);
  EXPECT_GT(button.labelProgress(), 0.5);
  time_.advance(150);
  EXPECT_EQ(button.labelProgress(), 1.0);
  EXPECT_GT(button.width(), collapsed + 40);
  EXPECT_GE(button.height(), 38);
  TestInput::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  test::unhover(&button);
  time_.advance(250);
  EXPECT_EQ(button.width(), collapsed);
  // This button is never shown or hovered, so its label can only come from the option. The tooltip
  // given here replaces the label that would otherwise serve as one.
  LiquidHoverExpandButton pinned(WidgetIcon::add, "Zapisz", [] {}, {.tooltip = QString("Zapisz zmiany"), .alwaysExpanded = true});
  EXPECT_TRUE(pinned.labelShown());
  EXPECT_EQ(pinned.toolTip(), "Zapisz zmiany");
}

TEST_F(MotionWidgetsTest, HoverExpandButtonColoursByVariant) {
  // The looks are compared with the current theme's scheme, not with fixed colours, so a change of
  // palette does not break the test.
  const ColorScheme &s = currentTheme().scheme;
  LiquidHoverExpandButton primary(WidgetIcon::add, "A", [] {}, {.isPrimary = true});
  EXPECT_EQ(primary.look(false).fill, s.primary);
  EXPECT_EQ(primary.look(true).fill, withOpacity(s.primary, 0.9));
  EXPECT_EQ(primary.look(false).foreground, s.onPrimary);
  EXPECT_GT(primary.look(false).shadowBlur, 0);
  const QColor accent(Qt::darkRed);
  // With both options set, the accent takes the place of the scheme's primary colour in the fill
  // and the border.
  LiquidHoverExpandButton tinted(WidgetIcon::add, "T", [] {}, {.accentColor = accent, .isPrimary = true});
  EXPECT_EQ(tinted.look(false).fill, accent);
  EXPECT_EQ(tinted.look(false).border, accent);
  EXPECT_EQ(tinted.look(true).fill, withOpacity(accent, 0.9));
  // Without isPrimary the accent appears only in look(true): the border goes from the primary at
  // 0.3 to the accent at 0.6, and the fill is the accent at 0.15.
  LiquidHoverExpandButton plain(WidgetIcon::add, "B", [] {}, {.accentColor = accent});
  EXPECT_EQ(plain.look(true).fill, withOpacity(accent, 0.15));
  EXPECT_EQ(plain.look(false).border, withOpacity(s.primary, 0.3));
  EXPECT_EQ(plain.look(true).border, withOpacity(accent, 0.6));
  EXPECT_EQ(plain.look(false).shadowBlur, 0);
  LiquidHoverExpandButton bare(WidgetIcon::add, "C", [] {});
  EXPECT_EQ(bare.look(true).fill, withOpacity(s.primary, 0.12));
}

TEST_F(MotionWidgetsTest, GuardedAddButtonIsDisabledWithoutParish) {
  int presses = 0;
  // The empty first argument is what disables this button; the other one differs only in having
  // "p1" there.
  ParishGuardedAddButton none("", "Dodaj chrzest", [&] { ++presses; });
  ParishGuardedAddButton some("p1", "Dodaj chrzest", [&] { ++presses; });
  none.show();
  some.show();
  TestInput::mouseClick(&none, Qt::LeftButton);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(none.isEnabled());
  EXPECT_EQ(none.toolTip(), "Dodaj chrzest");
  // The fill is the same in both, so being disabled does not show in the background colour.
  EXPECT_EQ(none.look(false).fill, some.look(false).fill);
  TestInput::mouseClick(&some, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
}

TEST_F(MotionWidgetsTest, TapScaleShrinksUnlessMotionIsReduced) {
  int taps = 0;
  TapScale tap(new QLabel("Karta"), [&] { ++taps; });
  tap.resize(120, 60);
  tap.show();
  TestInput::mousePress(&tap, Qt::LeftButton, {}, QPoint(60, 30));
  time_.advance(120);
  EXPECT_DOUBLE_EQ(tap.scale(), 0.97);
  TestInput::mouseRelease(&tap, Qt::LeftButton, {}, QPoint(60, 30));
  time_.advance(200);
  EXPECT_DOUBLE_EQ(tap.scale(), 1.0);
  EXPECT_EQ(taps, 1);
  motion::setReduceMotion(true);
  // The same press and wait as before, now with motion reduced: the scale stays at 1, while the
  // tap below still counts and brings the total to 2.
  TestInput::mousePress(&tap, Qt::LeftButton, {}, QPoint(60, 30));
  time_.advance(120);
  EXPECT_DOUBLE_EQ(tap.scale(), 1.0);
  TestInput::mouseRelease(&tap, Qt::LeftButton, {}, QPoint(60, 30));
  EXPECT_EQ(taps, 2);
}

TEST_F(MotionWidgetsTest, ShimmerSweepsWhileShown) {
  auto *box = new QLabel("▇▇▇▇▇");
  ShimmerLoading shimmer(box);
  shimmer.resize(200, 40);
  // The gradient travels from one full width left of the box to one full width right of it, here
  // from -200 to 200.
  EXPECT_DOUBLE_EQ(ShimmerLoading::gradientShift(0, 200), -200);
  EXPECT_DOUBLE_EQ(ShimmerLoading::gradientShift(1, 200), 200);
  shimmer.show();
  // One sweep takes about 1500 ms: 752 / 1500 is roughly 0.5. Another 1500 ms is one whole sweep
  // more, so the value comes back to the same place.
  time_.advance(752);
  EXPECT_NEAR(shimmer.value(), 0.5, 0.02);
  time_.advance(1500);
  EXPECT_NEAR(shimmer.value(), 0.5, 0.02);  // repeats
  shimmer.hide();
  EXPECT_FALSE(shimmer.isRunning());
}


TEST_F(MotionWidgetsTest, EntranceFadesAndSlidesAfterItsDelayThenLeavesTheWidgetAsItself) {
  QWidget first, second;
  playEntrance(&first, 300, 16);
  playEntrance(&second, 300, 16, 150);
  // The widgets own these effects and Qt deletes an effect when it is taken off, so the later
  // checks ask the widget again and do not use the old pointer.
  auto *a = dynamic_cast<FadeScaleEffect *>(first.graphicsEffect());
  auto *b = dynamic_cast<FadeScaleEffect *>(second.graphicsEffect());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->opacity(), 0.0);
  EXPECT_EQ(a->shift(), 16.0);
  // Half of the first widget's 300 ms. Easing out puts it past the middle, so its shift is under 8
  // of 16. The second widget's delay of 150 ms is only just over.
  time_.advance(150);
  EXPECT_GT(a->opacity(), 0.5);
  EXPECT_LT(a->shift(), 8.0);
  EXPECT_EQ(b->opacity(), 0.0) << "the second waits for its delay";
  // Now at 310 ms: the first has passed its 300 ms, and the second is 160 ms into its own run,
  // again past the middle.
  time_.advance(160);
  QApplication::processEvents();
  EXPECT_EQ(first.graphicsEffect(), nullptr) << "taken off once played";
  EXPECT_GT(b->opacity(), 0.5);
  // 510 ms in all, beyond the second widget's 150 ms delay plus 300 ms of play.
  time_.advance(200);
  QApplication::processEvents();
  EXPECT_EQ(second.graphicsEffect(), nullptr);

  motion::setReduceMotion(true);
  QWidget still;
  playEntrance(&still, 300, 16);
  EXPECT_EQ(still.graphicsEffect(), nullptr) << "nothing moves under reduced motion";
}

// A scroll whose content is shorter than its view, and one that is scrolled down.
class PullToRefreshTest : public MotionWidgetsTest {
 public:
  int refreshes = 0;
  // Must stay declared before the frame: members are initialised in the order of declaration, and
  // the frame's constructor is given this pointer.
  QScrollArea *scroll = new QScrollArea;
  // The callback only counts. It does not end the refresh, so a test has to call endRefresh()
  // itself to bring the frame back to rest.
  PullToRefreshFrame frame{scroll, [this] { ++refreshes; }};
  QWidget *content = new QWidget;
  void SetUp() override {
    // 100 of content in a frame 300 high leaves nothing to scroll, so the view is at its top and
    // an upward wheel can only pull.
    content->setMinimumHeight(100);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    frame.resize(400, 300);
    frame.show();
    QApplication::processEvents();
    // A shell started earlier in the process gives every scroll area kinetic
    // drags (QScroller), which would take these drags before the frame sees them.
    QScroller::ungrabGesture(scroll->viewport());
  }
  // One notch is 120 units of angle, and a positive count turns towards the top. The event carries
  // no scroll phase and so announces no end; tests advance the clock to let the wheel come to
  // rest.
  void wheel(int notches) {
    QWheelEvent e(QPointF(50, 50), scroll->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120 * notches),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &e);
  }
  // Held is the state of the buttons after the event: left for a press or a move, none for the
  // release.
  void mouse(QEvent::Type type, double y, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(50, y), scroll->viewport()->mapToGlobal(QPointF(50, y)), Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(scroll->viewport(), &e);
  }
};

TEST_F(PullToRefreshTest, PullingPastTheThresholdRefreshesOnceAndAShortPullDoesNot) {
  struct Case {
    const char *name;
    std::function<void(PullToRefreshTest &)> pull;
    int refreshes;
  };
  const Case cases[] = {
      {"wheel of three notches", [](PullToRefreshTest &t) { t.wheel(3); }, 1},
      {"wheel of one notch", [](PullToRefreshTest &t) { t.wheel(1); }, 0},
      {"drag of 160", [](PullToRefreshTest &t) {
         // From 10 to 170 is the pull of 160, made in a single move.
         t.mouse(QEvent::MouseButtonPress, 10, Qt::LeftButton);
         t.mouse(QEvent::MouseMove, 170, Qt::LeftButton);
         t.mouse(QEvent::MouseButtonRelease, 170, Qt::NoButton);
       }, 1},
      {"drag of 60", [](PullToRefreshTest &t) {
         t.mouse(QEvent::MouseButtonPress, 10, Qt::LeftButton);
         t.mouse(QEvent::MouseMove, 70, Qt::LeftButton);
         t.mouse(QEvent::MouseButtonRelease, 70, Qt::NoButton);
       }, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    // All cases share one frame, so the counter starts again here, and the end of each round must
    // leave the frame at rest for the next.
    refreshes = 0;
    k.pull(*this);
    // A drag has already been released by now, but the clock has not moved since, so the badge has
    // not begun to settle.
    EXPECT_GT(frame.pull(), 0.0) << "the badge follows the pull";
    time_.advance(400);  // the wheel comes to rest, the badge settles
    EXPECT_EQ(refreshes, k.refreshes);
    EXPECT_EQ(frame.isRefreshing(), k.refreshes == 1);
    if (k.refreshes == 1) {
      EXPECT_EQ(frame.pull(), PullToRefreshFrame::kThreshold) << "held while the refresh runs";
      wheel(3);
      time_.advance(400);
      EXPECT_EQ(refreshes, 1) << "no second refresh while one runs";
      // Until this call the frame stays in its refreshing state, and the next case would have its
      // pull ignored.
      frame.endRefresh();
    }
    time_.advance(400);
    EXPECT_EQ(frame.pull(), 0.0);
    EXPECT_FALSE(frame.isRefreshing());
  }
}

TEST_F(PullToRefreshTest, AScrollAwayFromItsTopScrollsInsteadOfPulling) {
  content->setMinimumHeight(2000);
  // Lets the layout take in the new height first. The scroll bar's range would otherwise still be
  // empty and setValue(500) would be cut back to the top.
  QApplication::processEvents();
  scroll->verticalScrollBar()->setValue(500);
  wheel(3);
  time_.advance(400);
  EXPECT_EQ(frame.pull(), 0.0);
  EXPECT_EQ(refreshes, 0);
}

}  // namespace

}  // namespace sarvel
