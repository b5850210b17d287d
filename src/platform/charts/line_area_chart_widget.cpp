/*
 * Draws one series as a smoothed line with a shaded area, dots and a larger marker on the
 * highlighted point, or a text when there are no values. setFigure leads to rebuild, which
 * replaces the series and axes and then restores the marker. Mouse events on the chart's viewport
 * arrive through eventFilter; pointAt turns a position into the nearest index, stores it in
 * highlight_ and shows the tooltip. Highlight changes touch only the marker series hot_, so
 * hovering needs no rebuild.
 */
#include "platform/charts/line_area_chart_widget.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QEasingCurve>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/charts/chart_scale.h"

namespace sarvel::platform::charts {

namespace {

// Points of the smoothed curve for the area under it (cardinal spline).
QList<QPointF> smoothed(const std::vector<double> &values, double smoothness) {
  // Each stretch between two values becomes 8 points, and the last value closes the curve, so 3
  // values give 17 points. The ends have no outer neighbour and use their own value instead.
  QList<QPointF> out;
  const int n = int(values.size());
  for (int i = 0; i < n; ++i) {
    if (i == n - 1) {
      out.append(QPointF(i, values[i]));
      break;
    }
    const double p0 = values[std::max(0, i - 1)], p1 = values[i], p2 = values[i + 1],
                 p3 = values[std::min(n - 1, i + 2)];
    for (int k = 0; k < 8; ++k) {
      const double t = k / 8.0;
      // Slopes at both ends of the stretch, from the values around them. For 0, 10, 0 with
      // smoothness 0.32 the first stretch has slopes 3.2 and 0, and its middle lies at 5.4 instead
      // of 5.
      const double m1 = (p2 - p0) * smoothness, m2 = (p3 - p1) * smoothness;
      const double t2 = t * t, t3 = t2 * t;
      const double y = (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2 + (t3 - t2) * m2;
      // The curve can swing below 0 next to a steep change; the area is held at the axis there.
      out.append(QPointF(i + t, std::max(0.0, y)));
    }
  }
  return out;
}

}  // namespace

LineAreaChartWidget::LineAreaChartWidget(QWidget *parent)
    : QWidget(parent), chart_(new QChart()), view_(new QChartView(chart_)), empty_(new QLabel) {
  auto *stack = new QStackedLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(view_);
  stack->addWidget(empty_);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setObjectName(QStringLiteral("chartEmptyText"));
  empty_->setStyleSheet(QStringLiteral("color:#9E9E9E;font-size:13px;"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMouseTracking(true);
  view_->viewport()->setMouseTracking(true);
  // A graphics view receives its mouse events on the viewport, so both the filter and the tracking
  // have to be set there.
  view_->viewport()->installEventFilter(this);
  view_->setStyleSheet(QStringLiteral("background:transparent;"));
  view_->setFrameShape(QFrame::NoFrame);
  chart_->legend()->hide();
  chart_->setBackgroundVisible(false);
  chart_->setMargins(QMargins(0, 4, 4, 0));
  chart_->setAnimationOptions(QChart::SeriesAnimations);
  chart_->setAnimationDuration(350);
  chart_->setAnimationEasingCurve(QEasingCurve::InOutCubic);
  setMinimumHeight(120);
}

void LineAreaChartWidget::setFigure(LineChartFigure figure) {
  figure_ = std::move(figure);
  // A highlight survives new data as long as its index still exists; rebuild draws it again at the
  // new value.
  if (highlight_ && *highlight_ >= int(figure_.values.size())) highlight_.reset();
  rebuild();
}

QStringList LineAreaChartWidget::bottomLabels() const {
  QStringList out;
  const int n = int(figure_.labels.size());
  // Above 12 labels those at odd positions are blanked but keep their entry, so indexes still
  // match the values.
  for (int i = 0; i < n; ++i) out << ((n > 12 && i % 2 == 1) ? QString() : figure_.labels[i]);
  return out;
}

void LineAreaChartWidget::rebuild() {
  auto *stack = static_cast<QStackedLayout *>(layout());
  chart_->removeAllSeries();
  for (QAbstractAxis *axis : chart_->axes()) {
    // removeAxis hands the axis back to the caller, who has to delete it.
    chart_->removeAxis(axis);
    delete axis;
  }
  // Deleted with the other series above; showHighlight relies on null when the chart stays empty.
  hot_ = nullptr;
  if (figure_.values.empty()) {
    empty_->setText(figure_.emptyText);
    stack->setCurrentWidget(empty_);
    return;
  }
  stack->setCurrentWidget(view_);
  const ChartScale scale = chartScale(figure_.values);
  const int n = int(figure_.values.size());
  const QColor neutral = figure_.dark ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 140);

  auto *line = new QSplineSeries;
  for (int i = 0; i < n; ++i) line->append(i, figure_.values[i]);
  QPen pen(figure_.color);
  pen.setWidthF(2.8);
  line->setPen(pen);
  auto *upper = new QLineSeries;
  // The area joins its points with straight lines, so it gets a finely divided curve to follow the
  // spline.
  upper->append(smoothed(figure_.values, 0.32));
  auto *area = new QAreaSeries(upper);
  QLinearGradient fill(QPointF(0, 0), QPointF(0, 1));
  // The gradient is measured on the area's own bounds, so it fades from its highest point to its
  // foot at any chart size.
  fill.setCoordinateMode(QGradient::ObjectBoundingMode);
  QColor top = figure_.color, bottom = figure_.color;
  top.setAlphaF(0.28);
  bottom.setAlphaF(0.01);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  area->setBrush(fill);
  area->setPen(Qt::NoPen);
  auto *dots = new QScatterSeries;
  dots->setMarkerSize(6);
  dots->setColor(figure_.color);
  dots->setBorderColor(figure_.color);
  for (int i = 0; i < n; ++i) dots->append(i, figure_.values[i]);
  hot_ = new QScatterSeries;
  hot_->setMarkerSize(11);
  hot_->setColor(Qt::white);
  QPen hotPen(figure_.color);
  hotPen.setWidthF(2.5);
  hot_->setPen(hotPen);
  // Later series are drawn over earlier ones: area, line, dots, and the highlight marker on top.
  chart_->addSeries(area);
  chart_->addSeries(line);
  chart_->addSeries(dots);
  chart_->addSeries(hot_);

  auto *x = new QCategoryAxis;
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // A single value would give a range of zero length; it is drawn at the left end of 0 to 1
  // instead.
  x->setRange(0, std::max(1, n - 1));
  x->setGridLineVisible(false);
  x->setLineVisible(false);
  x->setLabelsColor(neutral);
  const QStringList labels = bottomLabels();
  // Runs over the values, so the figure needs at least as many labels as values.
  for (int i = 0; i < n; ++i) {
    // Category labels must differ: a repeated or blank one gets invisible padding.
    QString label = labels[i];
    while (x->categoriesLabels().contains(label)) label += QChar(0x200B);
    x->append(label, i);
  }
  // A category axis allows ticks exactly at the steps of the shared scale, with the texts from
  // axisLabel.
  auto *y = new QCategoryAxis;
  y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  y->setRange(0, scale.top);
  y->setLineVisible(false);
  y->setLabelsColor(neutral);
  QPen grid(figure_.dark ? QColor(255, 255, 255, 13) : QColor(0, 0, 0, 13));
  grid.setWidthF(0.8);
  grid.setDashPattern({4, 4});
  y->setGridLinePen(grid);
  for (double v = 0; v <= scale.top + 1e-9; v += scale.step) {
    QString label = axisLabel(v, scale.top, true, true);
    while (y->categoriesLabels().contains(label)) label += QChar(0x200B);
    y->append(label, v);
  }
  chart_->addAxis(x, Qt::AlignBottom);
  chart_->addAxis(y, Qt::AlignLeft);
  // A series can be attached to an axis only once both belong to the chart, so this comes after
  // all the adding.
  for (QAbstractSeries *s : chart_->series()) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  showHighlight();
}

void LineAreaChartWidget::showHighlight() {
  if (!hot_) return;
  hot_->clear();
  if (highlight_ && *highlight_ < int(figure_.values.size())) hot_->append(*highlight_, figure_.values[*highlight_]);
}

void LineAreaChartWidget::pointAt(const QPointF &viewPos, const QPoint &global) {
  if (figure_.values.empty()) return;
  const QPointF scenePos = view_->mapToScene(viewPos.toPoint());
  // The 8 pixels around the plot let the first and last points, which lie on its edge, be reached
  // from outside as well.
  if (!chart_->plotArea().adjusted(-8, -8, 8, 8).contains(chart_->mapFromScene(scenePos))) {
    clearHighlight();
    return;
  }
  const QPointF value = chart_->mapToValue(chart_->mapFromScene(scenePos));
  // Rounds to the nearest point, so 3.6 picks index 4. The clamp handles positions in the margin,
  // which map to values before the first or after the last point.
  const int index = std::clamp(int(std::lround(value.x())), 0, int(figure_.values.size()) - 1);
  highlight_ = index;
  showHighlight();
  // Without a valueText function the plain number is shown.
  const QString second = figure_.valueText ? figure_.valueText(index) : QString::number(figure_.values[index]);
  tooltip_ = figure_.labels.value(index) + QLatin1Char('\n') + second;
  QToolTip::showText(global,
                     QStringLiteral("<span style='color:grey'>") + figure_.labels.value(index).toHtmlEscaped() +
                         QStringLiteral("</span><br><b style='color:") + figure_.color.name() + QStringLiteral("'>") +
                         second.toHtmlEscaped() + QStringLiteral("</b>"),
                     this);
}

void LineAreaChartWidget::clearHighlight() {
  highlight_.reset();
  tooltip_.clear();
  showHighlight();
  QToolTip::hideText();
}

bool LineAreaChartWidget::eventFilter(QObject *watched, QEvent *event) {
  if (watched == view_->viewport()) {
    // Presses count as well as moves, so pressing without moving first also selects a point.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
      auto *m = static_cast<QMouseEvent *>(event);
      pointAt(m->position(), m->globalPosition().toPoint());
    } else if (event->type() == QEvent::Leave) {
      clearHighlight();
    }
  }
  // The event is passed on rather than consumed, so the chart view still handles it.
  return QWidget::eventFilter(watched, event);
}

}  // namespace sarvel::platform::charts
