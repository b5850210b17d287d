/*
 * Offers undo and redo for one page's command history as two round buttons. A click runs press(),
 * which shows a spinner while the button's asynchronous action is awaited and ignores further
 * presses until then. The bar supplies the actions, and they read the page at the moment of the
 * press. Changes in the history reach rebuild(), which sets the enabled state and tooltip of both
 * buttons; setPage() does the same for a new page. Because actions are asynchronous, a button or
 * bar may be gone when one ends, so the code after an await goes through guarded pointers.
 */
#include "core/widgets/buttons/undo_redo_bar.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolTip>

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/widgets/visuals/paint_helpers.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

UndoRedoButton::UndoRedoButton(UiIcon icon, QWidget *parent)
    : QAbstractButton(parent), icon_(icon) {
  setAttribute(Qt::WA_Hover);
  // A click must not take the focus from the field the user is editing.
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(toolkit_m::kUndoButton, toolkit_m::kUndoButton);
  // A clicked slot cannot be awaited, so the task is started detached; an exception that press()
  // rethrows goes to ErrorHandlers.
  connect(this, &QAbstractButton::clicked, this, [this] { ErrorHandlers::runDetached(press()); });
  updateCursor();
}

Tween::Update UndoRedoButton::repaint() {
  QPointer<UndoRedoButton> self(this);
  return [self](double) {
    if (self) self->update();
  };
}

QSize UndoRedoButton::sizeHint() const { return {toolkit_m::kUndoButton, toolkit_m::kUndoButton}; }

void UndoRedoButton::setButtonEnabled(bool enabled, bool animate) {
  // rebuild() calls this on every change of the history; an unchanged state leaves running
  // animations alone.
  if (enabled == isEnabled()) return;
  setEnabled(enabled);
  // enterEvent() ignores a disabled button, so the hover is dropped here too. After enabling, the
  // tint returns when the pointer enters again.
  if (!enabled) hovered_ = false;
  if (animate) {
    enabledAnim_.animateTo(enabled ? 1.0 : 0.0, toolkit_m::kUndoAnimationMs, QEasingCurve::OutCubic, repaint());
    hoverAnim_.animateTo(hovered_ ? 1.0 : 0.0, toolkit_m::kUndoAnimationMs, QEasingCurve::OutCubic, repaint());
  } else {
    enabledAnim_.jumpTo(enabled ? 1.0 : 0.0);
    hoverAnim_.jumpTo(0.0);
    update();
  }
  updateCursor();
}

void UndoRedoButton::updateCursor() {
  // Depends on three things, the enabled state, the busy flag and the action, so it has to run
  // again after a change to any of them.
  setCursor(isEnabled() && !busy_ && action_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void UndoRedoButton::setBusy(bool busy) {
  busy_ = busy;
  // The timer just asks for repaints; the spinner's angle comes from the clock in paintEvent(), so
  // a late tick does not slow the turn.
  if (busy) spinTimer_.startPeriodic(16, [this] { update(); });
  else spinTimer_.stop();
  updateCursor();
  update();
}

// Runs the action once, with the busy flag covering the whole wait.
QCoro::Task<> UndoRedoButton::press() {
  if (!isEnabled() || !action_ || busy_) co_return;
  QPointer<UndoRedoButton> self(this);
  setBusy(true);
  // The copy lives in the coroutine's frame. A lambda coroutine reads its captures from the lambda
  // object, so running action_ itself would leave them dangling if the button were deleted during
  // the wait.
  auto action = action_;
  std::exception_ptr error;
  try {
    auto running = action();
    co_await running;
  } catch (...) {
    // The error is kept rather than thrown at once, so the busy state is cleared after a failure
    // as well as after a success.
    error = std::current_exception();
  }
  if (self) self->setBusy(false);
  if (error) std::rethrow_exception(error);
}

bool UndoRedoButton::event(QEvent *event) {
  // The tooltip opens below the button rather than at the pointer.
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(mapToGlobal(QPoint(0, height() + toolkit_m::kUndoGap)), toolTip(), this);
    // Handled here, so the base class does not open a second tooltip at the pointer.
    return true;
  }
  return QAbstractButton::event(event);
}

void UndoRedoButton::enterEvent(QEnterEvent *event) {
  QAbstractButton::enterEvent(event);
  if (!isEnabled()) return;
  hovered_ = true;
  hoverAnim_.animateTo(1.0, toolkit_m::kUndoAnimationMs, QEasingCurve::OutCubic, repaint());
}

void UndoRedoButton::leaveEvent(QEvent *event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  hoverAnim_.animateTo(0.0, toolkit_m::kUndoAnimationMs, QEasingCurve::OutCubic, repaint());
}

void UndoRedoButton::paintEvent(QPaintEvent *) {
  const AppTheme &theme = currentTheme();
  const QColor primary = theme.scheme.primary;
  // One value from 0 (disabled) to 1 (enabled) drives both opacity and size. With a disabled
  // opacity of 0.4, for example, e = 0.5 would give 0.7.
  const double e = enabledAnim_.value();
  const double opacity = toolkit_m::kUndoDisabledOpacity + (1.0 - toolkit_m::kUndoDisabledOpacity) * e;
  const double scale = toolkit_m::kUndoDisabledScale + (1.0 - toolkit_m::kUndoDisabledScale) * e;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(opacity);
  // The 1 px taken off leaves room for the outline, half of which falls outside the circle.
  const double d = (toolkit_m::kUndoButton - 1) * scale;
  const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
  QColor fill = theme.scheme.surface;
  const QColor tint = withOpacity(primary, toolkit_m::kUndoHoverTint * hoverAnim_.value());
  p.setPen(QPen(withOpacity(theme.scheme.outline, 0.9), 1));
  p.setBrush(fill);
  p.drawEllipse(circle);
  // The hover tint is a second, translucent circle over the opaque one, so it colours the surface
  // without letting the page show through.
  p.setPen(Qt::NoPen);
  p.setBrush(tint);
  p.drawEllipse(circle);
  if (busy_) {
    const double s = toolkit_m::kUndoSpinner;
    const QRectF arc(width() / 2.0 - s / 2, height() / 2.0 - s / 2, s, s);
    const qint64 turn = widget_metrics::kSpinnerTurnMs;
    // The remainder divided by the length of a turn is the phase, from 0 up to but not including
    // 1: 250 ms into a turn of 1000 ms gives 0.25.
    paintSpinner(p, arc, primary, toolkit_m::kUndoSpinnerStroke,
                 double(platform::system::timeSource().monotonicMs() % turn) / turn);
    return;
  }
  const double i = toolkit_m::kUndoIcon * scale;
  const QColor iconColor = isEnabled() ? primary : withOpacity(primary, 0.5);
  icon_.paint(p, QRectF((width() - i) / 2.0, (height() - i) / 2.0, i, i), iconColor);
}

UndoRedoBar::UndoRedoBar(platform::state::ProviderContainer &container, std::function<void()> onAfterAction,
                         QWidget *parent)
    : QWidget(parent), ref_(container, [this] { rebuild(true); }), onAfterAction_(std::move(onAfterAction)) {
  setObjectName(QStringLiteral("undoRedoBar"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(toolkit_m::kUndoGap);
  undo_ = new UndoRedoButton(WidgetIcon::undo, this);
  undo_->setObjectName(QStringLiteral("undoButton"));
  redo_ = new UndoRedoButton(WidgetIcon::redo, this);
  redo_->setObjectName(QStringLiteral("redoButton"));
  row->addWidget(undo_);
  row->addWidget(redo_);

  QPointer<UndoRedoBar> self(this);
  // The actions hold the container by plain pointer, so it has to outlive the bar.
  auto *c = &container;
  auto after = [self]() {
    if (self && self->onAfterAction_) self->onAfterAction_();
  };
  undo_->setAction([c, after, self]() -> QCoro::Task<> {
    // Read when pressed, not when the action is built, so a later setPage() takes effect.
    const QString page = self ? self->page_ : QString();
    auto running = runShowingFailure(self.data(), c->notifier(commandHistoryProvider).undo(page));
    co_await running;
    // Reached when the await returns normally; an exception skips the callback.
    after();
  });
  redo_->setAction([c, after, self]() -> QCoro::Task<> {
    const QString page = self ? self->page_ : QString();
    auto running = runShowingFailure(self.data(), c->notifier(commandHistoryProvider).redo(page));
    co_await running;
    after();
  });
  // Watching comes before the first rebuild, which is not animated, so the bar appears in its
  // present state.
  ref_.watch(commandHistoryProvider);
  rebuild(false);
}

// The callback given to ref_ captures this, so watching ends before the members are destroyed.
UndoRedoBar::~UndoRedoBar() { ref_.unwatchAll(); }

void UndoRedoBar::setPage(const QString &page) {
  page_ = page;
  // A hidden bar does not claim the current page of the shared history; showEvent() does so once
  // it is shown. An empty page is not announced in either place.
  if (isVisible() && !page_.isEmpty()) ref_.container().notifier(commandHistoryProvider).setCurrentPage(page_);
  rebuild(false);
}

void UndoRedoBar::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!page_.isEmpty()) ref_.container().notifier(commandHistoryProvider).setCurrentPage(page_);
}

namespace {
QString labelOr(const std::optional<QString> &label, const QString &fallback) {
  return label && !label->isEmpty() ? *label : fallback;
}
}  // namespace

// A null command means there is nothing to undo or redo on this page: the button is disabled and
// its tooltip says so. Otherwise the tooltip has the shortcut on its first line and the command's
// label on the second, with a general sentence when the label is missing or empty.
void UndoRedoBar::rebuild(bool animate) {
  const CommandHistoryState s = ref_.read(commandHistoryProvider);
  const CommandPtr nextUndo = s.nextUndoOn(page_);
  const CommandPtr nextRedo = s.nextRedoOn(page_);
  undo_->setButtonEnabled(nextUndo != nullptr, animate);
  redo_->setButtonEnabled(nextRedo != nullptr, animate);
  undo_->setToolTip(nextUndo ? QCoreApplication::translate("UndoRedoBar", "Cofnij (Ctrl+Z)\n") +
                                   labelOr(nextUndo->label(), QCoreApplication::translate("UndoRedoBar", "Cofa ostatnią wykonaną akcję"))
                             : QCoreApplication::translate("UndoRedoBar", "Brak akcji do cofnięcia"));
  redo_->setToolTip(nextRedo ? QCoreApplication::translate("UndoRedoBar", "Ponów (Ctrl+Shift+Z)\n") +
                                   labelOr(nextRedo->label(), QCoreApplication::translate("UndoRedoBar", "Ponawia cofniętą akcję"))
                             : QCoreApplication::translate("UndoRedoBar", "Brak akcji do ponowienia"));
}

}  // namespace sarvel
