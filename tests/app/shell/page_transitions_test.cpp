/*
 * Checks the page transition first as plain numbers and then on a real page. The first test
 * compares the frames computed for given progress values with an easing curve worked out
 * separately here. The second pushes a label through the router, moves virtual time forward and
 * reads the label's position and opacity, up to its deletion after the pop.
 */
#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <cmath>

#include "core/theme/app_theme.h"
#include "core/theme/liquid_page_transitions_builder.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::router::AnimationStatus;

namespace {
// The cubic (0.2, 0.0) (0.0, 1.0) solved on its own: find the curve's
// parameter for x by bisection, then read y.
double cubicStandard(double x) {
  // One coordinate of a cubic Bezier whose end points are 0 and 1; p1 and p2 are the two control
  // points in that coordinate.
  auto bez = [](double p1, double p2, double s) {
    const double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  double lo = 0, hi = 1;
  // x grows with the parameter, so halving the interval closes in on it; sixty halvings leave a
  // width of about 1e-18. For x = 0.2 the parameter is 0.5, and y is 0.5 as well.
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (bez(0.2, 0.0, mid) < x ? lo : hi) = mid;
  }
  return bez(0.0, 1.0, (lo + hi) / 2);
}
}  // namespace

TEST(LiquidPageTransitions, FadeWithUpwardSlideInFadeOnlyOut) {
  const LiquidPageTransitionsBuilder b;
  // Opacity follows the raw progress, while the offset is eased and applies only on the way in: at
  // 0.25 the curve gives about 0.61, leaving 0.05 * 0.39, or about 0.02 of the height. In reverse
  // at 0.5 the offset is already 0.
  struct Case {
    double value;
    AnimationStatus status;
    double opacity;
    double offset;
  };
  const Case cases[] = {
      {0.0, AnimationStatus::forward, 0.0, 0.05},
      {0.25, AnimationStatus::forward, 0.25, 0.05 * (1 - cubicStandard(0.25))},
      {0.5, AnimationStatus::forward, 0.5, 0.05 * (1 - cubicStandard(0.5))},
      {1.0, AnimationStatus::completed, 1.0, 0.0},
      {0.5, AnimationStatus::reverse, 0.5, 0.0},
      {0.0, AnimationStatus::dismissed, 0.0, 0.0},
  };
  for (const Case &c : cases) {
    const auto f = b.frame(c.value, c.status);
    EXPECT_NEAR(f.opacity, c.opacity, 1e-6) << c.value;
    EXPECT_NEAR(f.offsetFraction, c.offset, 1e-3) << c.value;
  }
  // The standard curve rises fast: well past the middle at a quarter.
  EXPECT_GT(LiquidPageTransitionsBuilder::standardEasing(0.25), 0.6);
}

TEST(LiquidPageTransitions, BothThemesInstallItAndPushedPagesUseIt) {
  for (const AppTheme &theme : {lightTheme(), darkTheme()})
    EXPECT_NE(dynamic_cast<const LiquidPageTransitionsBuilder *>(theme.pageTransitions.get()), nullptr);

  ShellHarness h;
  h.start(QSize(1000, 800));
  VirtualTime time;
  auto *preview = new QLabel(QStringLiteral("Podgląd PDF"));
  preview->setObjectName(QStringLiteral("pdfPreview"));
  preview->setAlignment(Qt::AlignCenter);
  preview->setAutoFillBackground(true);
  // Turns null when the label is destroyed, so the end of the test can ask about it without
  // touching freed memory.
  QPointer<QLabel> guard(preview);
  h.router().pushPage(preview);
  const int height = h.router().view()->height();
  ASSERT_GT(height, 0);
  // Before any time passes the page sits 5% of the view's height too low: 40 pixels for a view 800
  // high.
  EXPECT_EQ(preview->y(), int(std::lround(0.05 * height)));
  auto *effect = qobject_cast<QGraphicsOpacityEffect *>(preview->graphicsEffect());
  ASSERT_NE(effect, nullptr);
  EXPECT_DOUBLE_EQ(effect->opacity(), 0.0);
  time.advance(96);  // about a third of the route's 300 ms
  EXPECT_NEAR(effect->opacity(), 0.32, 0.01);
  EXPECT_NEAR(preview->y(), 0.05 * height * (1 - cubicStandard(0.32)), 1.0);  // most of the way up already
  // A look at the page a third of the way in (build/shell_renders).
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell_renders");
  QDir().mkpath(dir);
  saveWidgetRender(preview->window(), dir + QStringLiteral("/page_transition_entering.png"));
  // 96 + 220 = 316 ms, past the 300 ms of the route, so the page must be at rest and its opacity
  // effect removed.
  time.advance(220);
  EXPECT_EQ(preview->y(), 0);
  EXPECT_EQ(preview->graphicsEffect(), nullptr);

  ASSERT_TRUE(h.router().pop());
  // 160 of 300 ms into the way out the page must still exist; the next 160 ms finish it.
  time.advance(160);
  ASSERT_TRUE(guard);
  EXPECT_EQ(preview->y(), 0) << "the way out is a fade only";
  time.advance(160);
  // Deferred deletions wait for an event loop, which does not run here, so they are delivered by
  // hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}
