#pragma once

// The in-page place of the toasts: while at least one banner is on screen
// every notification is shown in the banners, as an animated pill at the top
// of the page's content. It takes no space while nothing is shown.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/motion/motion.h"

class QAbstractButton;
class QGraphicsOpacityEffect;
class QLabel;

namespace sarvel {

class LiquidHoverExpandButton;

class ElidedLabel;
class ToastPill;

class ZizovoruzToastBanner : public QWidget {
  Q_OBJECT

 public:
  explicit ZizovoruzToastBanner(QWidget *parent = nullptr);
  ~ZizovoruzToastBanner() override;

  // The notification on display (it lags behind the current one while it leaves).
  const std::optional<SarvelToastNotification> &displayed() const { return displayed_; }
  // The entry animation's value: 0 hidden, 1 in place.
  double entry() const { return entry_.value(); }

  QSize sizeHint() const override;
  // Its width follows the page's: the pill narrows and wraps in a narrow window.
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void onNotification();
  void display(const SarvelToastNotification &n);
  void layoutPill();
  int pillHeightFor(int width) const;

  std::optional<SarvelToastNotification> displayed_;
  ToastPill *pill_ = nullptr;
  QGraphicsOpacityEffect *opacity_ = nullptr;
  Tween entry_{0.0};
  Tween size_{1.0};
  void playEntry();
  void resizeTo(int height, int durationMs);
  int listener_ = 0;
  int fromHeight_ = 0, toHeight_ = 0;
  bool swipedAway_ = false;
};

// The button of a toast's action: the undo-arrow icon with the action label
// always shown, which is also its tooltip.
LiquidHoverExpandButton *makeToastActionButton(const QString &label, std::function<void()> onPressed,
                                               QWidget *parent);

}  // namespace sarvel
