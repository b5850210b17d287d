/*
 * Shows the start page and leaves it once the sign-in state settles. A listener on the auth
 * provider calls onAuthChanged, which ignores loading states, warms up the dashboard for a
 * signed-in user and then routes to "/" or to the sign-in route. Navigation goes ahead only while
 * the router still reports this page as current. The spinner drives itself with a timer that runs
 * between its show and hide events.
 */
#include "features/splash/presentation/splash_page.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/router/app_router.h"
#include "core/composition/shell_hooks.h"
#include "l10n/generated/app_localizations.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/state/async_value.h"
#include "platform/system/log.h"
#include <QCoreApplication>

namespace sarvel {
namespace shell_m = shell_metrics;

namespace {
QPixmap markPixmap(int size, int radius, qreal dpr) {
  const QPixmap src(QStringLiteral(":/images/sarvel.png"));
  // Allocated in device pixels but painted in logical ones: size 100 at ratio 1.5 gives a 150 x
  // 150 bitmap, while the painter below still works in 0..100.
  QPixmap out(QSize(size, size) * dpr);
  out.setDevicePixelRatio(dpr);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
  p.setClipPath(clip);
  // If the image resource can't be loaded the result stays transparent, and the label still keeps
  // its place in the layout.
  if (!src.isNull()) p.drawPixmap(QRect(0, 0, size, size), src);
  return out;
}
}  // namespace

SplashPage::SplashPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, {}) {
  setObjectName(QStringLiteral("splashPage"));
  auto *col = new QVBoxLayout(this);
  col->setSpacing(0);
  col->addStretch(1);
  auto *mark = new QLabel(this);
  mark->setObjectName(QStringLiteral("splashMark"));
  mark->setFixedSize(shell_m::kSplashMark, shell_m::kSplashMark);
  mark->setPixmap(markPixmap(shell_m::kSplashMark, shell_m::kSplashMarkRadius, devicePixelRatioF()));
  auto *shadow = new QGraphicsDropShadowEffect(mark);
  shadow->setColor(withOpacity(Qt::black, 0.3));
  shadow->setOffset(0, 8);
  shadow->setBlurRadius(24);
  mark->setGraphicsEffect(shadow);
  col->addWidget(mark, 0, Qt::AlignHCenter);
  col->addSpacing(shell_m::kSplashGap1);
  auto *spinner = new SplashSpinner(this);
  col->addWidget(spinner, 0, Qt::AlignHCenter);
  col->addSpacing(shell_m::kSplashGap2);
  auto *title = new QLabel(QStringLiteral("Sarvel"), this);
  title->setObjectName(QStringLiteral("splashTitle"));
  QFont tf = appFont(shell_m::kSplashTitle, 700);
  tf.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  title->setFont(tf);
  title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(shell_m::kSplashInk)));
  col->addWidget(title, 0, Qt::AlignHCenter);
  col->addSpacing(shell_m::kSplashGap3);
  auto *subtitle = new QLabel(QCoreApplication::translate("SplashPage", "System Kancelaryjny Sarvel"),
                                this);
  subtitle->setObjectName(QStringLiteral("splashSubtitle"));
  subtitle->setFont(appFont(shell_m::kSplashSubtitle, 400));
  subtitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                              .arg(cssColor(withOpacity(shell_m::kSplashInk, shell_m::kSplashSubtitleOpacity))));
  col->addWidget(subtitle, 0, Qt::AlignHCenter);
  col->addStretch(1);

  // Only later changes count, not the value present now.
  ref_.listen(authNotifierProvider, [this](const auto &, const auto &) { onAuthChanged(); });
}

QColor SplashPage::backgroundColor() const { return currentTheme().isDark() ? shell_m::kSplashDark : shell_m::kSplashLight; }

void SplashPage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), backgroundColor());
}

// Reading the router may throw; that counts as not mounted, so a failure here only suppresses
// navigation.
bool SplashPage::mounted() const {
  try {
    const auto router = container_.read(routerProvider);
    return router && router->currentPage() == this;
  } catch (...) {
    return false;
  }
}

void SplashPage::onAuthChanged() {
  const AuthState state = container_.read(authNotifierProvider);
  // A loading state decides nothing yet; the listener fires again when it changes.
  if (state.isLoading()) return;
  if (signedInUser(state)) {
    try {
      // The hook is optional, and whatever it throws is logged and swallowed so that a failed
      // pre-warm can't keep the user on this page.
      if (const auto &prewarm = shellHooks().prewarmDashboard) prewarm(container_);
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
      platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: unknown error"));
    }
    // Checked after the pre-warm, so a route change made in the meantime is not overridden.
    if (mounted()) container_.read(routerProvider)->go(QStringLiteral("/"));
    return;
  }
  if (mounted()) container_.read(routerProvider)->go(kSignInRoute);
}

SplashSpinner::SplashSpinner(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("splashProgress"));
  setFixedSize(shell_m::kSplashSpinner, shell_m::kSplashSpinner);
  setAttribute(Qt::WA_TranslucentBackground);
}

void SplashSpinner::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  timer_.startPeriodic(16, [this] {
    // 6 degrees per 16 ms tick is 60 ticks a turn, about 0.96 s; the modulo keeps the angle within
    // 0..359.
    angle_ = (angle_ + 6) % 360;
    update();
  });
}

void SplashSpinner::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // Stops repaints while hidden; the next show event starts the timer again and the arc resumes
  // from the angle it had.
  timer_.stop();
}

void SplashSpinner::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(shell_m::kSplashInk, shell_m::kSplashStroke, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  const double inset = shell_m::kSplashStroke;
  // The pen is centred on the arc, so half its width falls outside the rectangle; the inset keeps
  // the stroke inside the widget.
  const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  // Qt counts arcs in sixteenths of a degree, counter-clockwise; the negated start turns the 270
  // degree arc clockwise.
  p.drawArc(r, -angle_ * 16, 270 * 16);
}

}  // namespace sarvel
