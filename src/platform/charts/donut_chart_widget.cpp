/*
 * Shows sections as a donut with text in its hole and a chip for each section drawn. rebuild
 * filters the figure into kept_ and creates slices and chips in that order, so one index,
 * highlight_, addresses a section, its slice and its chip. Hovering and clicking both end in
 * setHighlighted, which restyles the existing parts without rebuilding them. relayout arranges
 * chart and legend for the current width, and placeCenter sizes the ring and puts the text over
 * its middle.
 */
#include "platform/charts/donut_chart_widget.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGridLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace sarvel::platform::charts {

namespace {

// Radii in pixels at full size: the hole, then the ring's thickness, ordinary and highlighted.
// placeCenter scales them down together when space is short.
constexpr double kHole = 46;
constexpr double kRing = 28;
constexpr double kHotRing = 38;

// Twelve characters still fit; a text of 13 keeps its first 10 and gets two dots.
QString donutShortLabel(const QString &text) { return text.size() > 12 ? text.left(10) + QStringLiteral("..") : text; }

}  // namespace

QString DonutChartWidget::valueText(double value) {
  if (value == std::floor(value)) return QString::number(static_cast<long long>(value));
  const double rounded = std::round(value * 10) / 10;
  // The decimal stays even when rounding gives a whole number: 2.25 becomes "2.3" and 2.96 becomes
  // "3.0".
  return QString::number(rounded, 'f', 1);
}

DonutChartWidget::DonutChartWidget(QWidget *parent)
    : QWidget(parent), chart_(new QChart()), view_(new QChartView(chart_)), center_(new QLabel(view_)),
      empty_(new QLabel(this)), legend_(new QWidget(this)) {
  // The view must exist before center_, which is its child and so is hidden along with it when
  // there is nothing to draw.
  view_->setParent(this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setStyleSheet(QStringLiteral("background:transparent;"));
  chart_->legend()->hide();
  chart_->setBackgroundVisible(false);
  chart_->setMargins(QMargins(0, 0, 0, 0));
  chart_->setAnimationOptions(QChart::SeriesAnimations);
  chart_->setAnimationDuration(300);
  chart_->setAnimationEasingCurve(QEasingCurve::OutCubic);
  center_->setAlignment(Qt::AlignCenter);
  center_->setObjectName(QStringLiteral("donutCenter"));
  // Lets the pointer through to the chart, so the label does not block hovering where it overlaps
  // the ring.
  center_->setAttribute(Qt::WA_TransparentForMouseEvents);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setObjectName(QStringLiteral("chartEmptyText"));
  empty_->setStyleSheet(QStringLiteral("color:#9E9E9E;font-size:13px;"));
  legend_->setObjectName(QStringLiteral("donutLegend"));
  setMinimumHeight(150);
  relayout();
}

void DonutChartWidget::setFigure(DonutChartFigure figure) {
  figure_ = std::move(figure);
  rebuild();
}

int DonutChartWidget::percentOf(int index) const {
  if (index < 0 || index >= int(kept_.size()) || !(total_ > 0)) return 0;
  // Shares are rounded one by one and need not add up to 100: three equal sections show 33 each.
  return int(std::lround(kept_[index].value / total_ * 100));
}

QString DonutChartWidget::centerValueText() const {
  // An index outside kept_ counts as no highlight, which covers -1 as well as an index left over
  // from a longer figure.
  if (highlight_ >= 0 && highlight_ < int(kept_.size())) return valueText(kept_[highlight_].value);
  if (figure_.centerValue) return *figure_.centerValue;
  return valueText(total_);
}

QString DonutChartWidget::centerLabelText() const {
  if (highlight_ >= 0 && highlight_ < int(kept_.size())) return donutShortLabel(kept_[highlight_].label);
  return figure_.centerLabel.value_or(QString());
}

bool DonutChartWidget::isEmptyShown() const { return kept_.empty(); }

void DonutChartWidget::setHighlighted(int index) {
  highlight_ = index;
  refreshHighlight();
}

void DonutChartWidget::rebuild() {
  kept_.clear();
  total_ = 0;
  for (const DonutSection &s : figure_.sections)
    if (s.value > 0) {
      kept_.push_back(s);
      total_ += s.value;
    }
  chart_->removeAllSeries();
  // removeAllSeries has deleted the series, so the pointer must be cleared; refreshHighlight and
  // placeCenter test it, also when the new figure is empty.
  series_ = nullptr;
  for (QToolButton *chip : chips_) delete chip;
  chips_.clear();
  empty_->setText(figure_.emptyText);
  const bool empty = kept_.empty();
  empty_->setVisible(empty);
  view_->setVisible(!empty);
  legend_->setVisible(!empty);
  if (empty) {
    relayout();
    return;
  }
  series_ = new QPieSeries;
  const QColor gap = figure_.dark ? QColor(0x1E, 0x29, 0x3B) : QColor(Qt::white);
  for (int i = 0; i < int(kept_.size()); ++i) {
    QPieSlice *slice = series_->append(kept_[i].label, kept_[i].value);
    slice->setColor(kept_[i].color);
    QPen border(gap);
    border.setWidthF(2.5);
    slice->setPen(border);
    slice->setLabelPosition(QPieSlice::LabelInsideNormal);
    slice->setLabelColor(Qt::white);
    QFont f = slice->labelFont();
    f.setBold(true);
    f.setPointSizeF(11);
    slice->setLabelFont(f);
    // The captured index stays valid because slices and chips are recreated whenever kept_
    // changes.
    connect(slice, &QPieSlice::hovered, this, [this, i](bool on) { setHighlighted(on ? i : -1); });
    auto *chip = new QToolButton(legend_);
    chip->setObjectName(QStringLiteral("donutChip_%1").arg(i));
    chip->setAutoRaise(true);
    chip->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A second click on the highlighted chip clears the highlight. The handler must not lead to
    // rebuild, which deletes the chip that is sending the signal.
    connect(chip, &QToolButton::clicked, this, [this, i] { setHighlighted(highlight_ == i ? -1 : i); });
    chips_.push_back(chip);
  }
  chart_->addSeries(series_);
  // The chips need their place in the new grid first; refreshHighlight then fills in their texts
  // and positions the centre.
  relayout();
  refreshHighlight();
}

void DonutChartWidget::refreshHighlight() {
  if (series_) {
    const auto slices = series_->slices();
    for (int i = 0; i < slices.size(); ++i) {
      const bool hot = i == highlight_;
      slices[i]->setExploded(hot);
      // The distance is relative to the pie's radius: 10 / 74, about 0.135, moves the slice out by
      // 10 pixels at full size.
      slices[i]->setExplodeDistanceFactor((kHotRing - kRing) / (kHole + kRing));
      slices[i]->setLabel(QString::number(percentOf(i)) + QStringLiteral("%"));
      slices[i]->setLabelVisible(hot);
    }
  }
  const QColor text = figure_.dark ? QColor(Qt::white) : QColor(0x10, 0x2C, 0x57);
  for (int i = 0; i < int(chips_.size()); ++i) {
    const bool hot = i == highlight_;
    QColor tint = kept_[i].color;
    tint.setAlphaF(figure_.dark ? 0.25 : 0.12);
    QColor frame = kept_[i].color;
    frame.setAlphaF(0.6);
    chips_[i]->setText(QStringLiteral("● ") + kept_[i].label + QStringLiteral(" (") + QString::number(percentOf(i)) +
                       QStringLiteral("%)"));
    chips_[i]->setStyleSheet(
        QStringLiteral("QToolButton{border-radius:8px;padding:2px 6px;text-align:left;color:%1;%2}")
            .arg(text.name(),
                 hot ? QStringLiteral("font-weight:bold;background:%1;border:1px solid %2;")
                           .arg(tint.name(QColor::HexArgb), frame.name(QColor::HexArgb))
                     : QStringLiteral("border:1px solid transparent;")));
  }
  // Passing all texts to one arg call keeps a "%1" inside a label from being taken for a
  // placeholder.
  center_->setText(QStringLiteral("<div style='font-size:16px;font-weight:800;color:%1'>%2</div>"
                                  "<div style='font-size:10px;color:#9E9E9E'>%3</div>")
                       .arg(text.name(), centerValueText().toHtmlEscaped(), centerLabelText().toHtmlEscaped()));
  placeCenter();
}

void DonutChartWidget::relayout() {
  // A widget holds one layout at a time, so the old one goes before a new one is made. Deleting a
  // layout leaves its widgets alive, and they are added again below.
  delete layout();
  legendBelow_ = width() < kNarrowWidth;
  QBoxLayout *box = legendBelow_ ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                 : static_cast<QBoxLayout *>(new QHBoxLayout(this));
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(12);
  delete legend_->layout();
  auto *grid = new QGridLayout(legend_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(4);
  const int columns = legendBelow_ ? 2 : 1;
  // Fills row by row: with two columns, chip 3 lands in row 1, column 1.
  for (int i = 0; i < int(chips_.size()); ++i) grid->addWidget(chips_[i], i / columns, i % columns);
  if (!legendBelow_) grid->setRowStretch(int(chips_.size()), 1);
  box->addWidget(empty_, 1);
  box->addWidget(view_, 3);
  box->addWidget(legend_, legendBelow_ ? 0 : 2, legendBelow_ ? Qt::Alignment() : Qt::AlignVCenter);
}

void DonutChartWidget::placeCenter() {
  if (!series_) return;
  const QRectF plot = chart_->plotArea();
  const double side = std::max(1.0, std::min(plot.width(), plot.height()));
  // Room is kept for the highlighted slice to move out, so the resting ring does not fill the
  // plot. A side of 120 gives outer 60 and scale 0.714, hence pie size 0.88 and hole size 0.55;
  // from a side of 168 up the ring keeps its full pixel size.
  const double outer = std::min(side / 2, kHole + kHotRing);
  const double scale = outer / (kHole + kHotRing);
  series_->setPieSize(std::min(1.0, 2 * (kHole + kRing) * scale / side));
  series_->setHoleSize(std::min(0.95, 2 * kHole * scale / side));
  // The label takes the size of its current text first, since the move below centres it by that
  // size.
  center_->adjustSize();
  const QPoint c = view_->mapFromScene(chart_->mapToScene(plot.center()));
  center_->move(c.x() - center_->width() / 2, c.y() - center_->height() / 2);
}

void DonutChartWidget::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The layout is rebuilt only when the width crosses the limit; the ring and its text are fitted
  // on every resize.
  if ((width() < kNarrowWidth) != legendBelow_) relayout();
  placeCenter();
}

}  // namespace sarvel::platform::charts
