#pragma once

// Bar charts painted by hand: one bar per group or several side by side,
// a track behind each single bar, dashed horizontal grid lines, a
// highlighted group that follows the pointer (wider bar, label in its
// colour) and a two-line tooltip. Qt Charts gives hover per series, not the
// per-bar width and label of the highlighted bar.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QVariantAnimation;

namespace sarvel::platform::charts {

struct BarChartFigure {
  QStringList groupLabels;
  // values[group][bar]
  std::vector<std::vector<double>> values;
  // Per bar of a group (single bars: one colour).
  std::vector<QColor> barColors;
  // The foot of an ordinary single bar; invalid gives the colour at 75 %.
  QColor baseColor;
  // The highlighted group's label colour, per group (empty: the bar colour).
  std::vector<QColor> groupColors;
  bool grouped = false;
  // Left-axis labels of 1000 and more as "1.5k".
  bool thousandsLabels = true;
  int leftAxisWidth = 38;
  QString emptyText;
  // Legend above the chart (colour, text), wrapped and centred.
  std::vector<std::pair<QColor, QString>> legend;
  // First and second tooltip line of a group's bar.
  std::function<std::pair<QString, QString>(int group, int bar)> tooltip;
  bool dark = false;
};

class BarChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BarChartWidget(QWidget *parent = nullptr);
  void setFigure(BarChartFigure figure);
  const BarChartFigure &figure() const { return figure_; }
  int highlighted() const { return highlight_; }
  // Width of a bar, highlighted or not, for the number of groups or bars.
  double barWidth(bool highlighted) const;
  // The bar rectangle of a group's bar (after the animation).
  QRectF barRect(int group, int bar) const;
  QRectF plotRect() const;
  // What the pointer at a point highlights (-1: nothing).
  int groupAt(const QPointF &point) const;
  // The last tooltip's text.
  const QString &tooltipText() const { return tooltip_; }
  bool isEmpty() const;

  QSize sizeHint() const override { return {320, 240}; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void pointAt(const QPointF &pos, const QPoint &global);
  double shownValue(int group, int bar) const;
  double legendHeight() const;

  BarChartFigure figure_;
  std::vector<std::vector<double>> from_;
  double progress_ = 1;
  QVariantAnimation *animation_;
  int highlight_ = -1;
  QString tooltip_;
};

}  // namespace sarvel::platform::charts
