#pragma once

// A dialog route over the root navigator: a barrier (optionally over a
// blurred copy of the screen) with one dialog in its centre. Closing it with
// a value or by a tap outside (unless switched off) ends the wait of whoever opened it.

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <any>
#include <coroutine>
#include <functional>
#include <memory>

#include "core/widgets/motion/motion.h"

namespace sarvel {

class FadeScaleEffect;

// What the opener waits for: the value the route was closed with (empty for a dismissal).
struct RouteOutcome {
  std::any value;
  bool done = false;
  std::coroutine_handle<> waiter;
};

struct RouteOutcomeAwaiter {
  std::shared_ptr<RouteOutcome> outcome;
  bool await_ready() const noexcept { return outcome->done; }
  void await_suspend(std::coroutine_handle<> handle) const { outcome->waiter = handle; }
  std::any await_resume() const { return outcome->value; }
};

class ModalRoute : public QWidget {
  Q_OBJECT
 public:
  struct Style {
    QColor barrier;
    int durationMs = 200;
    bool blur = false;
    double blurRadius = 0;
    double startScale = 1.0;
    QString name;
    // When false, neither a tap outside nor Escape closes the route.
    bool barrierDismissible = true;
  };

  explicit ModalRoute(Style style, QWidget *parent = nullptr);
  ~ModalRoute() override;

  // The route owns the dialog and keeps it centred.
  void setDialog(QWidget *dialog);
  QWidget *dialog() const { return dialog_; }
  // Closes the route; an empty value is a dismissal.
  void pop(std::any value = {});
  // What the user's dismissal (a tap outside, Escape, the frame's close button)
  // does: pop(), unless a dialog that must ask first has set a handler.
  void requestDismiss();
  void setDismissHandler(std::function<void()> handler) { dismissHandler_ = std::move(handler); }
  // The route around a widget, if it is inside one.
  static ModalRoute *of(const QWidget *widget);

  std::shared_ptr<RouteOutcome> outcome() const { return outcome_; }
  const Style &style() const { return style_; }
  // A dialog may keep its route from closing while it works.
  void setBarrierDismissible(bool dismissible) { style_.barrierDismissible = dismissible; }
  // 0 closed .. 1 fully shown.
  double progress() const { return progress_.value(); }
  bool isClosing() const { return closing_; }
  bool hasBackdrop() const { return !backdrop_.isNull(); }
  double dialogScale() const;
  // The dismiss label of the barrier for accessibility.
  static QString dismissLabel();

  // Shows the route over the root navigator (so the router's observers see
  // it), else over the context's window.
  void open(QWidget *context);

 signals:
  void finished();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void applyProgress();
  void centreDialog();
  void takeBackdrop();

  Style style_;
  QPointer<QWidget> dialog_;
  FadeScaleEffect *effect_ = nullptr;
  QPixmap backdrop_;
  Tween progress_;
  bool closing_ = false;
  std::shared_ptr<RouteOutcome> outcome_ = std::make_shared<RouteOutcome>();
  std::function<void()> dismissHandler_;
};

}  // namespace sarvel
