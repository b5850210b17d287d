#pragma once

// A donut on Qt Charts with its total (or a given text) in the hole and a
// legend of chips beside it, or below it when narrow. Hovering a section or
// tapping its chip highlights it: wider, its share written on it, its value
// and name in the hole.

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QToolButton;

namespace sarvel::platform::charts {

struct DonutSection {
  QString label;
  double value = 0;
  QColor color;
};

struct DonutChartFigure {
  std::vector<DonutSection> sections;
  std::optional<QString> centerValue;
  std::optional<QString> centerLabel;
  QString emptyText;
  bool dark = false;
};

class DonutChartWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kNarrowWidth = 360;
  explicit DonutChartWidget(QWidget *parent = nullptr);
  void setFigure(DonutChartFigure figure);
  // The sections above 0, in the order given.
  const std::vector<DonutSection> &kept() const { return kept_; }
  int highlighted() const { return highlight_; }
  void setHighlighted(int index);
  // Rounded share of a kept section, in percent.
  int percentOf(int index) const;
  QString centerValueText() const;
  QString centerLabelText() const;
  std::vector<QToolButton *> chips() const { return chips_; }
  bool legendBelow() const { return legendBelow_; }
  bool isEmptyShown() const;
  // One decimal when not whole.
  static QString valueText(double value);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  void relayout();
  void refreshHighlight();
  void placeCenter();

  DonutChartFigure figure_;
  std::vector<DonutSection> kept_;
  double total_ = 0;
  int highlight_ = -1;
  bool legendBelow_ = false;
  QChart *chart_;
  QChartView *view_;
  QPieSeries *series_ = nullptr;
  QLabel *center_;
  QLabel *empty_;
  QWidget *legend_;
  std::vector<QToolButton *> chips_;
};

}  // namespace sarvel::platform::charts
