/*
 * Turns a date, a width, an elapsed time or a pointer position into what the dashboard shows:
 * texts, column counts, entrance frames and painted tiles. An entrance is computed by a pure
 * function of time, and a small driver owned by the graphics effect feeds it from a ticker until
 * the effect is taken off. The hover tile and the spinner work alike: an animation value changes,
 * a repaint is requested, and the paint reads the value. The grid measures and places its cells
 * with one shared column and ratio rule, so its asked height and its layout agree.
 */
#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "core/widgets/motion/fade_scale_effect.h"
#include "core/widgets/visuals/paint_helpers.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/theme/widget_metrics.h"
#include "core/router/app_router.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace dashboard {

// Trimming serves the test only: " Moja Parafia " counts as no name, while placeLabel returns an
// accepted name with its spaces kept.
bool hasRealParishName(const std::optional<QString> &name) {
  if (!name) return false;
  const QString trimmed = name->trimmed();
  return !trimmed.isEmpty() && trimmed != QLatin1String("Moja Parafia");
}

QString placeLabel(const std::optional<QString> &name) {
  if (hasRealParishName(name)) return *name;
  return QCoreApplication::translate("DashboardUi", "Parafia");
}

QString formatHeaderDate(const QDateTime &dateTime, const QLocale &locale) {
  const QString text = locale.toString(dateTime, QStringLiteral("dddd, d MMMM yyyy"));
  // A locale without date names gives no text for them: the plain form then.
  if (text.isEmpty() || locale.language() == QLocale::C) return dateTime.toString(QStringLiteral("yyyy-MM-dd"));
  return text;
}

// The bounds are exclusive: 850 still gives 2 columns and 500 gives 1.
int gridColumnsFor(int width) {
  if (width > 850) return 4;
  if (width > 500) return 2;
  return 1;
}

double gridRatioFor(int columns) {
  if (columns == 4) return 3.3;
  if (columns == 2) return 3.0;
  return 3.8;
}

void goNamed(platform::state::ProviderContainer &container, const QString &routeName) {
  // Without a router the call does nothing.
  if (auto router = container.read(routerProvider)) router->goNamed(routeName);
}

EntranceFrame entranceAt(const EntranceMotion &motion, qint64 elapsedMs) {
  const auto progress = [elapsedMs, &motion](int durationMs) {
    const qint64 t = elapsedMs - motion.delayMs;
    // Checked before the duration, so even a part with no duration stays at its start until the
    // delay has passed.
    if (t <= 0) return 0.0;
    // A zero duration jumps to the end here and never reaches the division.
    return durationMs <= 0 ? 1.0 : std::min(1.0, double(t) / durationMs);
  };
  EntranceFrame frame;
  // Opacity and scale share this progress. With a delay of 100, a fade of 200 and scaleFrom 0.9,
  // 200 ms elapsed gives opacity 0.5 and scale 0.95.
  const double fade = progress(motion.fadeMs);
  frame.opacity = fade;
  frame.scale = motion.scaleFrom + (1 - motion.scaleFrom) * fade;
  if (motion.slideFrom != 0)
    frame.slide = motion.slideFrom * (1 - QEasingCurve(motion.slideCurve).valueForProgress(progress(motion.slideMs)));
  return frame;
}

namespace {
// The entrance's clock lives with its effect and goes with it.
class EntranceDriver : public QObject {
 public:
  EntranceDriver(QWidget *widget, FadeScaleEffect *effect, std::function<EntranceMotion()> motion)
      : QObject(effect), widget_(widget), effect_(effect), motion_(std::move(motion)) {
    // The first frame is set at once, so the widget is not painted at full opacity before the
    // ticker's first call.
    apply(0);
    ticker_.start([this](qint64 elapsed) { apply(elapsed); });
  }

 private:
  void apply(qint64 elapsed) {
    const EntranceMotion m = motion_();
    const EntranceFrame f = entranceAt(m, elapsed);
    effect_->setOpacity(f.opacity);
    effect_->setScale(f.scale);
    // The slide is a fraction, so the height is read on each frame and a resize during the
    // entrance is followed: -0.1 of a height of 200 is a shift of -20.
    effect_->setShift(f.slide * widget_->height());
    if (elapsed < m.endMs()) return;
    ticker_.stop();
    // Taken off after this call, which its ticker still runs; a finished
    // entrance would otherwise cost every repaint.
    QPointer<QWidget> owner(widget_);
    QPointer<QGraphicsEffect> self(effect_);
    QTimer::singleShot(0, widget_, [owner, self] {
      // An effect set by a later entrance is left alone. Removing this one deletes it, and the
      // driver with it as its child.
      if (owner && self && owner->graphicsEffect() == self) owner->setGraphicsEffect(nullptr);
    });
  }

  QWidget *widget_;
  FadeScaleEffect *effect_;
  std::function<EntranceMotion()> motion_;
  Ticker ticker_;
};
}  // namespace

void enter(QWidget *widget, std::function<EntranceMotion()> motion) {
  if (motion::reduceMotion() || !widget) return;
  auto *effect = new FadeScaleEffect(widget);
  // The widget takes ownership and deletes an earlier effect, so a second entrance ends the first
  // together with its driver.
  widget->setGraphicsEffect(effect);
  new EntranceDriver(widget, effect, std::move(motion));
}

}  // namespace dashboard

DashboardHoverTile::DashboardHoverTile(Look look, std::function<void()> onTap, QWidget *parent)
    : QFrame(parent), look_(std::move(look)), onTap_(std::move(onTap)) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void DashboardHoverTile::tap() {
  if (onTap_) onTap_();
}

void DashboardHoverTile::setHovered(bool hovered) {
  // Repeated events with the same state must not restart the animation or call the callback again.
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  QPointer<DashboardHoverTile> self(this);
  tween_.animateTo(hovered ? 1.0 : 0.0, motion::reduceMotion() ? 0 : look_.durationMs, QEasingCurve::OutCubic,
                   [self](double) {
                     if (self) self->update();
                   });
  // Called as the animation starts, so labels change at once while the tile is still blending.
  if (hoverChanged_) hoverChanged_(hovered);
  update();
}

void DashboardHoverTile::enterEvent(QEnterEvent *event) {
  setHovered(true);
  QFrame::enterEvent(event);
}

void DashboardHoverTile::leaveEvent(QEvent *event) {
  setHovered(false);
  QFrame::leaveEvent(event);
}

void DashboardHoverTile::mouseReleaseEvent(QMouseEvent *event) {
  // A release after the pointer was dragged off the tile does not count as a tap.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    tap();
    return;
  }
  QFrame::mouseReleaseEvent(event);
}

namespace {
QColor mixed(const QColor &a, const QColor &b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
}  // namespace

void DashboardHoverTile::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double t = tween_.value();
  const double border = look_.restBorderWidth + (look_.hoverBorderWidth - look_.restBorderWidth) * t;
  // Half the border keeps the stroke inside the widget; the larger bottom margin leaves room for
  // the shadow, which is drawn 2 lower.
  const QRectF r = QRectF(rect()).adjusted(border / 2 + 2, border / 2 + 1, -border / 2 - 2, -border / 2 - 3);
  if (look_.shadowOnHover && t > 0) {
    QPainterPath shadow;
    shadow.addRoundedRect(r.translated(0, 2), look_.radius, look_.radius);
    p.fillPath(shadow, QColor(0, 0, 0, int(28 * t)));
  }
  QPainterPath path;
  path.addRoundedRect(r, look_.radius, look_.radius);
  p.fillPath(path, mixed(look_.restFill, look_.hoverFill, t));
  p.setPen(QPen(mixed(look_.restBorder, look_.hoverBorder, t), border));
  p.drawPath(path);
}

DashboardLoadingSpinner::DashboardLoadingSpinner(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("dashboardLoadingSpinner"));
  setFixedSize(44, 44);
}

void DashboardLoadingSpinner::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (motion::reduceMotion()) return;
  QPointer<DashboardLoadingSpinner> self(this);
  ticker_.startCycle(widget_metrics::kSpinnerTurnMs, [self](double phase) {
    if (!self) return;
    self->phase_ = phase;
    self->update();
  });
}

void DashboardLoadingSpinner::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // A hidden spinner requests no repaints; the next show starts the cycle again.
  ticker_.stop();
}

void DashboardLoadingSpinner::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QColor primary = currentTheme().scheme.primary;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(withOpacity(primary, 0.12), 4));
  p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
  paintSpinner(p, QRectF(rect()), primary, 4, phase_);
}

DashboardResponsiveGrid::DashboardResponsiveGrid(std::vector<QWidget *> cells, int gap, QWidget *parent)
    : QWidget(parent), cells_(std::move(cells)), gap_(gap) {
  // The cells become children of the grid, which places them in its own coordinates and deletes
  // them with itself.
  for (QWidget *c : cells_) c->setParent(this);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The row count rounds up, so 5 cells in 4 columns take 2 rows. With 4 cells, a gap of 12 and a
// width of 600, there are 2 columns of 294, each cell is 98 high and the result is 2 * 98 + 12 =
// 208. No cells give 0.
int DashboardResponsiveGrid::heightForWidth(int width) const {
  const int columns = dashboard::gridColumnsFor(width);
  const int rows = (int(cells_.size()) + columns - 1) / columns;
  const double cellWidth = double(width - gap_ * (columns - 1)) / columns;
  const int cellHeight = int(std::ceil(cellWidth / dashboard::gridRatioFor(columns)));
  return rows * cellHeight + std::max(0, rows - 1) * gap_;
}

QSize DashboardResponsiveGrid::sizeHint() const {
  const int w = width() > 0 ? width() : 900;
  return {w, heightForWidth(w)};
}

void DashboardResponsiveGrid::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  place();
  // The layout is asked again only when the height does not fit the new width, which avoids
  // needless layout passes.
  if (height() != heightForWidth(width())) updateGeometry();
}

// The cell size must be computed as in heightForWidth, or the last row would be cut off or leave a
// blank strip.
void DashboardResponsiveGrid::place() {
  const int columns = dashboard::gridColumnsFor(width());
  const double cellWidth = double(width() - gap_ * (columns - 1)) / columns;
  const int cellHeight = int(std::ceil(cellWidth / dashboard::gridRatioFor(columns)));
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int row = int(i) / columns;
    const int column = int(i) % columns;
    // Rounding the whole offset keeps errors from adding up across columns: at width 1000 and gap
    // 10 the cells start at 0, 253, 505 and 758.
    const int x = int(std::round(column * (cellWidth + gap_)));
    cells_[i]->setGeometry(x, row * (cellHeight + gap_), int(std::round(cellWidth)), cellHeight);
  }
}

}  // namespace sarvel
