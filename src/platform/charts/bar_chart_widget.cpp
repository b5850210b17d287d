/*
 * Lays out, animates and paints a bar chart and finds the bar under the pointer. setFigure starts
 * an animation that drives progress_ from 0 to 1; shownValue blends old and new values by it, and
 * barRect turns the result into a rectangle. Painting and hit testing both go through barRect, so
 * the pointer meets the bars where they are drawn. highlight_ links the two: pointAt sets it from
 * groupAt, and the next paint takes bar width, colours and label weight from it.
 */
#include "platform/charts/bar_chart_widget.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "platform/charts/chart_scale.h"

namespace sarvel::platform::charts {

namespace {

// Height in pixels kept under the plot for the group labels; groupAt counts this strip as part of
// the chart too.
constexpr double kBottomAxis = 24;

QPainterPath topRounded(const QRectF &r, double radius) {
  QPainterPath path;
  // Capped so that the two corners neither overlap nor reach below the foot: an 18 by 3 bar asked
  // for radius 5 gets 3.
  const double rad = std::min({radius, r.width() / 2, r.height()});
  path.moveTo(r.bottomLeft());
  path.lineTo(r.left(), r.top() + rad);
  path.quadTo(r.topLeft(), QPointF(r.left() + rad, r.top()));
  path.lineTo(r.right() - rad, r.top());
  path.quadTo(r.topRight(), QPointF(r.right(), r.top() + rad));
  path.lineTo(r.bottomRight());
  path.closeSubpath();
  return path;
}

}  // namespace

BarChartWidget::BarChartWidget(QWidget *parent) : QWidget(parent), animation_(new QVariantAnimation(this)) {
  // Without tracking, Qt sends move events only while a button is held, and plain hovering would
  // highlight nothing.
  setMouseTracking(true);
  setMinimumHeight(120);
  animation_->setDuration(300);
  animation_->setEasingCurve(QEasingCurve::OutCubic);
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
    progress_ = v.toDouble();
    update();
  });
}

// Records the values on screen before figure_ is replaced, since shownValue reads figure_. Once
// the last animation has finished, progress_ is 1 and from_ receives the old targets, from which
// the bars then move to the new ones.
void BarChartWidget::setFigure(BarChartFigure figure) {
  from_.clear();
  for (std::size_t g = 0; g < figure_.values.size(); ++g) {
    from_.emplace_back();
    for (std::size_t b = 0; b < figure_.values[g].size(); ++b) from_.back().push_back(shownValue(int(g), int(b)));
  }
  figure_ = std::move(figure);
  // start() has no effect on a running animation, so a figure set during one needs this stop to
  // begin again at 0.
  animation_->stop();
  progress_ = 0;
  animation_->start();
  update();
}

bool BarChartWidget::isEmpty() const { return figure_.values.empty(); }

// Linear blend by progress_: from 10 to 30 at 0.5 gives 20. A bar without a counterpart in from_
// grows from 0. The indexes are not checked against figure_, so callers must pass existing ones.
double BarChartWidget::shownValue(int group, int bar) const {
  const double target = figure_.values[group][bar];
  double start = 0;
  if (group < int(from_.size()) && bar < int(from_[group].size())) start = from_[group][bar];
  return start + (target - start) * progress_;
}

// Grouped charts go by the number of bars in the first group and ignore the highlight. Single bars
// go by the number of groups: 10 groups give 18 (24 highlighted), 11 give 12 (16 highlighted).
double BarChartWidget::barWidth(bool highlighted) const {
  if (figure_.grouped) {
    const std::size_t bars = figure_.values.empty() ? 0 : figure_.values.front().size();
    return bars <= 3 ? 12 : 8;
  }
  if (figure_.values.size() < 11) return highlighted ? 24 : 18;
  return highlighted ? 16 : 12;
}

double BarChartWidget::legendHeight() const { return figure_.legend.empty() ? 0 : 24; }

// At 320 by 240 with a left axis of 38 and no legend this is 274 wide and 208 high, starting at
// (38, 8). The lower limit of 1 keeps width and height positive in a tiny widget.
QRectF BarChartWidget::plotRect() const {
  return QRectF(figure_.leftAxisWidth, 8 + legendHeight(), std::max(1.0, width() - figure_.leftAxisWidth - 8.0),
                std::max(1.0, height() - kBottomAxis - 8 - legendHeight()));
}

// The height follows the animated value, so a call during the animation gives a rectangle still on
// its way. A group out of range gives an empty rectangle; the bar must exist in its group.
QRectF BarChartWidget::barRect(int group, int bar) const {
  const QRectF plot = plotRect();
  const int groups = int(figure_.values.size());
  if (group < 0 || group >= groups) return {};
  const std::vector<double> all = [this] {
    std::vector<double> v;
    for (const auto &g : figure_.values) v.insert(v.end(), g.begin(), g.end());
    return v;
  }();
  // Built from the target values, not the animated ones, so the axis stands still while the bars
  // move. paintEvent derives its grid from the same values; the two must agree or bars and grid
  // lines drift apart.
  const ChartScale scale = chartScale(all);
  const double slot = plot.width() / groups;
  const double centre = plot.left() + slot * (group + 0.5);
  const int bars = int(figure_.values[group].size());
  const double w = barWidth(!figure_.grouped && group == highlight_);
  // Three bars of 12 with gaps of 2 take 40 pixels, centred on the middle of the slot.
  const double groupWidth = figure_.grouped ? bars * w + (bars - 1) * 2.0 : w;
  const double x = centre - groupWidth / 2 + bar * (w + 2.0);
  const double v = std::max(0.0, shownValue(group, bar));
  // While shrinking from a much larger old value a bar can exceed the new top; it is then held at
  // the full plot height.
  const double h = plot.height() * std::min(1.0, v / scale.top);
  return QRectF(x, plot.bottom() - h, w, h);
}

int BarChartWidget::groupAt(const QPointF &point) const {
  const QRectF plot = plotRect();
  const int groups = int(figure_.values.size());
  if (groups == 0 || !plot.adjusted(0, 0, 0, kBottomAxis).contains(point)) return -1;
  const double slot = plot.width() / groups;
  // The right edge of the plot still counts as inside and would give an index one past the last
  // group without the clamp.
  const int group = std::clamp(int((point.x() - plot.left()) / slot), 0, groups - 1);
  const QRectF first = barRect(group, 0);
  const QRectF last = barRect(group, int(figure_.values[group].size()) - 1);
  // Only the bars and 4 pixels either side react, not the whole slot. With 5 groups on a plot 274
  // wide from x 38, x 138 falls in the slot of group 1, but its bar ends near 129, so the result
  // is -1. A highlighted single bar is wider and thus holds the pointer a little longer.
  if (point.x() < first.left() - 4 || point.x() > last.right() + 4) return -1;
  return group;
}

void BarChartWidget::pointAt(const QPointF &pos, const QPoint &global) {
  const int group = groupAt(pos);
  if (group != highlight_) {
    highlight_ = group;
    update();
  }
  if (group < 0 || !figure_.tooltip) {
    tooltip_.clear();
    QToolTip::hideText();
    return;
  }
  int bar = 0;
  double nearest = 1e9;
  for (int b = 0; b < int(figure_.values[group].size()); ++b) {
    // Only the horizontal distance counts, so a point above a short bar still finds it; on a tie
    // the earlier bar wins.
    const double distance = std::fabs(barRect(group, b).center().x() - pos.x());
    if (distance < nearest) {
      nearest = distance;
      bar = b;
    }
  }
  const auto [first, second] = figure_.tooltip(group, bar);
  const QColor colour = bar < int(figure_.barColors.size()) ? figure_.barColors[bar] : QColor(Qt::black);
  tooltip_ = first + QLatin1Char('\n') + second;
  // The tooltip is rich text, so both lines are escaped; tooltip_ keeps them as plain text.
  QToolTip::showText(global,
                     QStringLiteral("<span style='color:grey'>") + first.toHtmlEscaped() +
                         QStringLiteral("</span><br><b style='color:") + colour.name() + QStringLiteral("'>") +
                         second.toHtmlEscaped() + QStringLiteral("</b>"),
                     this);
}

void BarChartWidget::mouseMoveEvent(QMouseEvent *event) { pointAt(event->position(), event->globalPosition().toPoint()); }
void BarChartWidget::mousePressEvent(QMouseEvent *event) { pointAt(event->position(), event->globalPosition().toPoint()); }
// Ends the highlight of a press; a pointer still over the bar brings it back with its next move.
void BarChartWidget::mouseReleaseEvent(QMouseEvent *) {
  highlight_ = -1;
  QToolTip::hideText();
  update();
}
void BarChartWidget::leaveEvent(QEvent *) {
  highlight_ = -1;
  QToolTip::hideText();
  update();
}

void BarChartWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor neutral = figure_.dark ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 140);
  if (figure_.values.empty()) {
    QFont f = font();
    f.setPointSizeF(10);
    p.setFont(f);
    p.setPen(QColor(0x9E, 0x9E, 0x9E));
    p.drawText(rect(), Qt::AlignCenter, figure_.emptyText);
    return;
  }
  // Legend.
  if (!figure_.legend.empty()) {
    QFont f = font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    const QFontMetricsF fm(f);
    double total = 0;
    for (const auto &[c, text] : figure_.legend) total += 14 + fm.horizontalAdvance(text) + 14;
    // Centres the row; one wider than the widget starts at the left edge instead.
    double x = std::max(0.0, (width() - total) / 2);
    for (const auto &[c, text] : figure_.legend) {
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawRoundedRect(QRectF(x, 8, 10, 10), 2, 2);
      p.setPen(neutral);
      p.drawText(QPointF(x + 14, 8 + fm.ascent() - 1), text);
      x += 14 + fm.horizontalAdvance(text) + 14;
    }
  }
  const QRectF plot = plotRect();
  std::vector<double> all;
  for (const auto &g : figure_.values) all.insert(all.end(), g.begin(), g.end());
  const ChartScale scale = chartScale(all);
  QFont small = font();
  small.setPointSizeF(8);
  p.setFont(small);
  const QFontMetricsF fm(small);
  // Grid and left axis.
  QPen grid(figure_.dark ? QColor(255, 255, 255, 13) : QColor(0, 0, 0, 13));
  grid.setWidthF(0.8);
  grid.setDashPattern({4, 4});
  // The small allowance keeps the top line when repeated adding of the step lands just above
  // scale.top.
  for (double v = 0; v <= scale.top + 1e-9; v += scale.step) {
    const double y = plot.bottom() - plot.height() * v / scale.top;
    p.setPen(grid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(neutral);
    p.drawText(QRectF(0, y - fm.height() / 2, figure_.leftAxisWidth - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               axisLabel(v, scale.top, figure_.thousandsLabels));
  }
  // Bars.
  const int groups = int(figure_.values.size());
  for (int g = 0; g < groups; ++g) {
    const bool hot = g == highlight_;
    for (int b = 0; b < int(figure_.values[g].size()); ++b) {
      const QColor colour = b < int(figure_.barColors.size()) ? figure_.barColors[b]
                            : figure_.barColors.empty()      ? QColor(0x10, 0x2C, 0x57)
                                                           : figure_.barColors.front();
      const QRectF r = barRect(g, b);
      if (!figure_.grouped) {
        p.setPen(Qt::NoPen);
        p.setBrush(figure_.dark ? QColor(255, 255, 255, 6) : QColor(0, 0, 0, 6));
        p.drawPath(topRounded(QRectF(r.left(), plot.top(), r.width(), plot.height()), 5));
        // The gradient runs from this colour at the foot to the bar's colour at the top; the
        // highlighted bar swaps the emphasis, with a full foot and a slightly transparent top.
        QColor foot = figure_.baseColor.isValid() ? figure_.baseColor : colour;
        if (!figure_.baseColor.isValid()) foot.setAlphaF(0.75);
        QColor top = colour;
        if (hot) {
          foot = colour;
          top.setAlphaF(0.9);
        }
        QLinearGradient fill(r.bottomLeft(), r.topLeft());
        fill.setColorAt(0, foot);
        fill.setColorAt(1, top);
        p.setBrush(fill);
        if (r.height() > 0) p.drawPath(topRounded(r, 5));
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        if (r.height() > 0) p.drawPath(topRounded(r, 4));
      }
    }
    // Bottom label.
    const double slot = plot.width() / groups;
    QFont lf = small;
    lf.setBold(hot);
    p.setFont(lf);
    QColor labelColour = QColor(0x9E, 0x9E, 0x9E);
    if (hot) {
      labelColour = g < int(figure_.groupColors.size()) ? figure_.groupColors[g]
                    : figure_.barColors.empty()         ? neutral
                                                      : figure_.barColors.front();
    }
    p.setPen(labelColour);
    // Measured with the label's own font, since the bold text of the highlighted group is wider
    // and may need cutting earlier.
    const QString label = QFontMetricsF(lf).elidedText(figure_.groupLabels.value(g), Qt::ElideRight, slot - 2);
    p.drawText(QRectF(plot.left() + slot * g, plot.bottom() + 4, slot, kBottomAxis - 4), Qt::AlignHCenter | Qt::AlignTop,
               label);
    p.setFont(small);
  }
}

}  // namespace sarvel::platform::charts
