#pragma once

// Pull-to-refresh around a vertical scroll: pulling past the top (the wheel
// turned up, or a drag downwards with the button held, while the scroll
// stands at its top) draws a refresh badge down with the pull; letting go
// beyond the threshold asks for a refresh, and the badge spins until
// endRefresh(). The scroll can be pulled even when its content is shorter
// than the view.

#include <QWidget>
#include <functional>

#include "core/widgets/motion/motion.h"

class QScrollArea;

namespace sarvel {

class PullToRefreshFrame : public QWidget {
  Q_OBJECT
 public:
  // Pull distance (logical pixels) that asks for a refresh, and the most it shows.
  static constexpr double kThreshold = 64;
  static constexpr double kMaxPull = 96;

  PullToRefreshFrame(QScrollArea *scroll, std::function<void()> onRefresh, QWidget *parent = nullptr);
  QScrollArea *scroll() const { return scroll_; }
  double pull() const { return pull_; }
  bool isRefreshing() const { return refreshing_; }
  // The refresh asked for has ended: the badge goes back up.
  void endRefresh();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  bool atTop() const;
  void setPull(double pull);
  void release();
  void placeBadge();

  QScrollArea *scroll_;
  std::function<void()> onRefresh_;
  class PullBadge *badge_;
  double pull_ = 0;
  double dragStartY_ = -1;
  bool refreshing_ = false;
  platform::system::Timer wheelRest_;
  Tween retract_;
  Ticker spin_;
};

}  // namespace sarvel
