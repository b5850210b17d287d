/*
 * Runs an overlay through its whole life: open() attaches it to the router's view or to a window
 * and animates progress_ from 0 to 1, and pop() records the result, wakes the waiter and animates
 * back to 0 before the route deletes itself. progress_ alone drives the backdrop, the barrier and
 * the dialog's fade and scale. The outcome is held by a shared pointer, so a waiter can read it
 * after the route is gone. Event filters on the parent and the dialog keep the geometry right in
 * between.
 */
#include "core/widgets/dialogs/modal_route.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/widgets/motion/fade_scale_effect.h"
#include "core/router/app_router.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"

namespace sarvel {

ModalRoute::ModalRoute(Style style, QWidget *parent) : QWidget(parent), style_(std::move(style)) {
  setObjectName(QStringLiteral("modalRoute"));
  setAccessibleName(dismissLabel());
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  // Checked once, on the route's own copy of the style: with reduced motion there is no duration,
  // no blur and no scaling, whatever the opener asked for.
  if (motion::reduceMotion()) {
    style_.durationMs = 0;
    style_.blur = false;
    style_.startScale = 1.0;
  }
}

ModalRoute::~ModalRoute() {
  // A route destroyed without a close counts as dismissed.
  if (!outcome_->done) {
    // The value stays empty, so the waiter sees a dismissal. The exchange clears the handle so
    // that it is resumed once, and the queued call on qApp lets the coroutine run after this
    // destructor, not inside it.
    outcome_->done = true;
    if (auto h = std::exchange(outcome_->waiter, {})) QMetaObject::invokeMethod(qApp, [h] { h.resume(); }, Qt::QueuedConnection);
  }
}

QString ModalRoute::dismissLabel() {
  return QCoreApplication::translate("ModalRoute", "Zamknij");
}

// The search starts at the parent, so a route passed in finds the one around it, not itself. With
// nested routes the nearest wins.
ModalRoute *ModalRoute::of(const QWidget *widget) {
  for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto *route = qobject_cast<ModalRoute *>(w)) return route;
  return nullptr;
}

// The dialog is shown before it is centred because its show event may change its size limits.
// applyProgress() comes last to give the new effect the current progress; otherwise the dialog
// could flash at full opacity.
void ModalRoute::setDialog(QWidget *dialog) {
  dialog_ = dialog;
  dialog->setParent(this);
  // Content that grows later (an error under a field) gets room instead of
  // squeezing the fields.
  dialog->installEventFilter(this);
  effect_ = new FadeScaleEffect(dialog);
  dialog->setGraphicsEffect(effect_);
  dialog->show();
  centreDialog();
  applyProgress();
}

double ModalRoute::dialogScale() const { return effect_ ? effect_->scale() : 1.0; }

// Must run after setParent(), which supplies the widget to copy and leaves the route hidden, and
// before the route is shown, or the copy would contain the route itself.
void ModalRoute::takeBackdrop() {
  QWidget *below = parentWidget();
  if (!style_.blur || !below) return;
  const QPixmap shot = below->grab();
  if (shot.isNull()) return;
  // Down- and up-scaling smoothly approximates a Gaussian blur of this radius.
  const double factor = std::max(2.0, style_.blurRadius);
  // A shot of 1200 by 800 with a radius of 20 shrinks to 60 by 40 and is stretched back. The lower
  // bound of one pixel keeps a tiny shot from scaling to nothing.
  const QSize small = (QSizeF(shot.size()) / factor).toSize().expandedTo(QSize(1, 1));
  backdrop_ = shot.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  backdrop_.setDevicePixelRatio(shot.devicePixelRatio());
}

void ModalRoute::open(QWidget *context) {
  bool pushed = false;
  // Only a router the application already made: opening a dialog must not create one.
  if (auto *container = platform::state::ProviderContainer::global(); container && container->exists(routerProvider)) {
    try {
      const auto router = container->read(routerProvider);
      QWidget *root = router ? router->view() : nullptr;
      // The router's view is used only when it shares the context's window; a context in another
      // window gets the route over that window.
      if (root && (!context || root->window() == context->window())) {
        setParent(root);
        takeBackdrop();
        router->pushDialog(this, style_.name);
        pushed = true;
      }
    } catch (...) {
      pushed = false;
    }
  }
  // Reached when there is no usable router or when it threw. The route then has to size, show and
  // raise itself.
  if (!pushed) {
    QWidget *host = context ? context->window() : nullptr;
    setParent(host);
    takeBackdrop();
    if (host) setGeometry(host->rect());
    show();
    raise();
  }
  if (parentWidget()) parentWidget()->installEventFilter(this);
  setFocus(Qt::OtherFocusReason);
  QPointer<ModalRoute> self(this);
  progress_.animateTo(1, style_.durationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->applyProgress();
  }, [self] {
    // Opened: the dialog paints itself again. Its children's later updates do
    // not always reach the screen through the effect in a real window (a form
    // stayed half drawn, the page below showing through).
    if (!self || self->closing_ || !self->dialog_ || !self->effect_) return;
    // Removing the effect also deletes it, so the pointer must be cleared with it. pop() makes a
    // new one for the way out.
    self->dialog_->setGraphicsEffect(nullptr);
    self->effect_ = nullptr;
    self->dialog_->update();
  });
}

// Only the first call counts. The value and the done flag are set before the waiter is woken, and
// the opener gets its answer without waiting for the closing animation.
void ModalRoute::pop(std::any value) {
  if (closing_) return;
  closing_ = true;
  outcome_->value = std::move(value);
  outcome_->done = true;
  if (auto h = std::exchange(outcome_->waiter, {})) QMetaObject::invokeMethod(qApp, [h] { h.resume(); }, Qt::QueuedConnection);
  emit finished();
  QPointer<ModalRoute> self(this);
  // Clicks during the closing animation pass through to the page below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (dialog_ && !effect_) {
    effect_ = new FadeScaleEffect(dialog_);
    dialog_->setGraphicsEffect(effect_);
  }
  progress_.animateTo(0, style_.durationMs, QEasingCurve::InCubic, [self](double) {
    if (self) self->applyProgress();
  }, [self] {
    if (!self) return;
    self->hide();
    // Deletion is deferred because this runs from a callback of progress_, which is a member of
    // the route.
    self->deleteLater();
  });
}

// A handler replaces the close altogether, so it must call pop() itself once the dialog may go.
void ModalRoute::requestDismiss() {
  if (closing_) return;
  if (dismissHandler_) dismissHandler_();
  else pop();
}

void ModalRoute::applyProgress() {
  const double t = progress_.value();
  if (effect_) {
    effect_->setOpacity(t);
    // With a start scale of 0.9, half the progress gives 0.95.
    effect_->setScale(style_.startScale + (1.0 - style_.startScale) * t);
  }
  update();
}

void ModalRoute::centreDialog() {
  if (!dialog_) return;
  dialog_->adjustSize();
  // A dialog larger than the route is cut to it. In a route of 800 by 600, one of 480 by 300 lands
  // at 160, 150.
  const QSize s = dialog_->size().boundedTo(size());
  dialog_->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

bool ModalRoute::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  if (watched == dialog_ && event->type() == QEvent::LayoutRequest && dialog_->isVisible()) {
    // The wanted size is held to the maximum first. Otherwise a dialog at its height limit would
    // differ from its hint for good and be centred anew on each layout request.
    const QSize wanted = dialog_->sizeHint().expandedTo(dialog_->minimumSizeHint()).boundedTo(dialog_->maximumSize());
    if (wanted.height() != dialog_->height())
      QMetaObject::invokeMethod(this, &ModalRoute::centreDialog, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void ModalRoute::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  centreDialog();
}

void ModalRoute::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    if (style_.barrierDismissible) requestDismiss();
    // Escape is consumed even when the route may not be dismissed, so it doesn't travel on to a
    // parent.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ModalRoute::mousePressEvent(QMouseEvent *event) {
  QWidget::mousePressEvent(event);
  // Presses inside the dialog that it does not take itself bubble up here.
  if (dialog_ && dialog_->geometry().contains(event->position().toPoint())) return;
  event->accept();
  if (style_.barrierDismissible) requestDismiss();
}

void ModalRoute::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const double t = progress_.value();
  if (!backdrop_.isNull()) {
    p.setOpacity(t);
    p.drawPixmap(0, 0, backdrop_);
    p.setOpacity(1);
  }
  QColor barrier = style_.barrier;
  // The barrier's own alpha is scaled, so 25 percent is 12.5 percent at half progress.
  barrier.setAlphaF(barrier.alphaF() * float(t));
  p.fillRect(rect(), barrier);
}

}  // namespace sarvel
