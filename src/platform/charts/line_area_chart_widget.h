#pragma once

// A curved line over labelled values with a filled area beneath it and a
// dot on every point, on Qt Charts; the point nearest the pointer along the
// horizontal axis is highlighted and named in a tooltip.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QScatterSeries;

namespace sarvel::platform::charts {

struct LineChartFigure {
  QStringList labels;
  std::vector<double> values;
  QColor color;
  QString emptyText;
  // The tooltip's value line of a point.
  std::function<QString(int index)> valueText;
  bool dark = false;
};

class LineAreaChartWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LineAreaChartWidget(QWidget *parent = nullptr);
  void setFigure(LineChartFigure figure);
  std::optional<int> highlighted() const { return highlight_; }
  // The labels the bottom axis shows, by position.
  QStringList bottomLabels() const;
  QChart *chart() const { return chart_; }
  QChartView *view() const { return view_; }
  // Highlights the point nearest a position of the view (none outside the plot).
  void pointAt(const QPointF &viewPos, const QPoint &global);
  void clearHighlight();
  const QString &tooltipText() const { return tooltip_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void rebuild();
  void showHighlight();

  LineChartFigure figure_;
  QChart *chart_;
  QChartView *view_;
  class QLabel *empty_;
  QScatterSeries *hot_ = nullptr;
  std::optional<int> highlight_;
  QString tooltip_;
};

}  // namespace sarvel::platform::charts
