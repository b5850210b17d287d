#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/ui/router/app_router.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace dashboard {

bool hasRealParishName(const std::optional<QString> &name) {
  if (!name) return false;
  const QString trimmed = name->trimmed();
  return !trimmed.isEmpty() && trimmed != QLatin1String("Moja Parafia");
}

QString placeLabel(const std::optional<QString> &name) {
  if (hasRealParishName(name)) return *name;
  return tr4("Parafia", "Parish", "Paroisse", "Parrocchia");
}

QString formatHeaderDate(const QDateTime &dateTime, const QLocale &locale) {
  const QString text = locale.toString(dateTime, QStringLiteral("dddd, d MMMM yyyy"));
  // A locale without date names gives no text for them: the plain form then.
  if (text.isEmpty() || locale.language() == QLocale::C) return dateTime.toString(QStringLiteral("yyyy-MM-dd"));
  return text;
}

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
  if (auto router = container.read(routerProvider)) router->goNamed(routeName);
}

namespace {
// The fade's clock lives with its effect and goes with it.
struct FadeDriver : QObject {
  using QObject::QObject;
  Tween tween{0.0};
  platform::system::Timer delay;
};
}  // namespace

void fadeIn(QWidget *widget, int durationMs, int delayMs) {
  if (motion::reduceMotion() || !widget) return;
  auto *effect = new QGraphicsOpacityEffect(widget);
  effect->setOpacity(0);
  widget->setGraphicsEffect(effect);
  auto *driver = new FadeDriver(effect);
  QPointer<QGraphicsOpacityEffect> e(effect);
  QPointer<QWidget> guard(widget);
  driver->delay.startSingleShot(delayMs, [driver, e, guard, durationMs] {
    driver->tween.animateTo(
        1.0, durationMs, QEasingCurve::OutCubic,
        [e](double v) {
          if (e) e->setOpacity(v);
        },
        [guard] {
          // The finished fade leaves no effect behind (it would cost every
          // repaint); removed after this call, which its driver still runs.
          if (guard)
            QMetaObject::invokeMethod(
                guard, [guard] { if (guard) guard->setGraphicsEffect(nullptr); }, Qt::QueuedConnection);
        });
  });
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
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  QPointer<DashboardHoverTile> self(this);
  tween_.animateTo(hovered ? 1.0 : 0.0, motion::reduceMotion() ? 0 : look_.durationMs, QEasingCurve::OutCubic,
                   [self](double) {
                     if (self) self->update();
                   });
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

DashboardResponsiveGrid::DashboardResponsiveGrid(std::vector<QWidget *> cells, int gap, QWidget *parent)
    : QWidget(parent), cells_(std::move(cells)), gap_(gap) {
  for (QWidget *c : cells_) c->setParent(this);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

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
  if (height() != heightForWidth(width())) updateGeometry();
}

void DashboardResponsiveGrid::place() {
  const int columns = dashboard::gridColumnsFor(width());
  const double cellWidth = double(width() - gap_ * (columns - 1)) / columns;
  const int cellHeight = int(std::ceil(cellWidth / dashboard::gridRatioFor(columns)));
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int row = int(i) / columns;
    const int column = int(i) % columns;
    const int x = int(std::round(column * (cellWidth + gap_)));
    cells_[i]->setGeometry(x, row * (cellHeight + gap_), int(std::round(cellWidth)), cellHeight);
  }
}

}  // namespace sarvel
