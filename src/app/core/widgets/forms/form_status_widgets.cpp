/*
 * Reflects the saving and success flags of the shared form error state in two widgets. Each one
 * holds a ref whose callback is its refresh method, and calls refresh once at the end of its
 * constructor to take on the current state. The loading indicator lays a self-painted overlay over
 * its child, while the success message shows or hides itself as a whole. Neither changes the
 * state: they read it and adjust their visibility.
 */
#include "core/widgets/forms/form_status_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/form_error_state.h"
#include "core/widgets/motion/motion.h"
#include "core/widgets/visuals/paint_helpers.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/widgets/visuals/widget_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/binding/widget_watch.h"
#include "platform/state/widget_ref.h"

namespace sarvel {
namespace widget_m = widget_metrics;

// The dark layer with the spinner. Its animation is tied to visibility: the show event starts the
// ticker, the hide event stops it, and each tick stores the phase and asks for a repaint. The
// owner sets its geometry, since it sits in no layout.
class LoadingOverlay : public QWidget {
 public:
  LoadingOverlay(std::optional<QString> message, QWidget *parent) : QWidget(parent), message_(std::move(message)) {
    setObjectName(QStringLiteral("formLoadingOverlay"));
  }
  void showEvent(QShowEvent *e) override {
    QWidget::showEvent(e);
    // The tick callback holds a guarded pointer, so a tick that arrives after the overlay is gone
    // does nothing.
    QPointer<LoadingOverlay> self(this);
    ticker_.startCycle(widget_m::kSpinnerTurnMs, [self](double phase) {
      if (!self) return;
      self->phase_ = phase;
      self->update();
    });
  }
  void hideEvent(QHideEvent *e) override {
    QWidget::hideEvent(e);
    ticker_.stop();
  }
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(widget_m::kFormOverlay)));
    const int spinner = 36;
    const QFont font = appFont(widget_m::kFormLoadingText, 500);
    // Spinner, gap and text are centred as one block. In a height of 200 without a message the
    // spinner starts at (200 - 36) / 2 = 82; with a text part of 40 it starts at (200 - 36 - 40) /
    // 2 = 62.
    const int textHeight = message_ ? QFontMetrics(font).height() + int(tokens().space16) : 0;
    const int top = (height() - spinner - textHeight) / 2;
    paintSpinner(p, QRectF((width() - spinner) / 2.0, top, spinner, spinner), Qt::white, 3, phase_);
    if (message_) {
      p.setPen(Qt::white);
      p.setFont(font);
      p.drawText(QRectF(0, top + spinner + tokens().space16, width(), QFontMetrics(font).height()), Qt::AlignCenter,
                 *message_);
    }
  }

 private:
  std::optional<QString> message_;
  double phase_ = 0;
  Ticker ticker_;
};

FormLoadingIndicator::FormLoadingIndicator(QWidget *child, std::optional<QString> message, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("formLoadingIndicator"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  if (child) column->addWidget(child);
  // Left out of the column on purpose: in the layout it would stand below the child instead of
  // covering it. That is why refresh and resizeEvent both set its geometry.
  overlay_ = new LoadingOverlay(std::move(message), this);
  overlay_->hide();
  ref_ = globalWidgetRef(this, [this] { refresh(); });
  refresh();
}

FormLoadingIndicator::~FormLoadingIndicator() = default;

// True as soon as the overlay is meant to be shown, even if the indicator itself is not on screen
// yet.
bool FormLoadingIndicator::overlayShown() const { return !overlay_->isHidden(); }

// A null ref_ counts as not loading. The geometry is set before showing so that the overlay
// appears at full size, and raise puts it above siblings; mouse clicks then land on it and not on
// the child.
void FormLoadingIndicator::refresh() {
  const bool loading = ref_ && ref_->watch(formErrorProvider).isLoading;
  overlay_->setGeometry(rect());
  overlay_->setVisible(loading);
  if (loading) overlay_->raise();
}

void FormLoadingIndicator::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  overlay_->setGeometry(rect());
}

FormSuccessMessage::FormSuccessMessage(const QString &message, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("formSuccessMessage"));
  // A subclass of QWidget paints the background and border of its style sheet only with this
  // attribute set.
  setAttribute(Qt::WA_StyledBackground);
  const ColorScheme &s = currentTheme().scheme;
  setStyleSheet(QStringLiteral("QWidget#formSuccessMessage { background: %1; border: 1px solid %2; border-radius: %3px; }")
                    .arg(cssColor(widget_colors::primaryContainer(s)), cssColor(s.primary))
                    .arg(widget_m::kFormBoxRadius));
  auto *row = new QHBoxLayout(this);
  const int pad = int(tokens().space12);
  row->setContentsMargins(pad, pad, pad, pad);
  auto *icon = new QLabel(this);
  icon->setPixmap(UiIcon(WidgetIcon::check).pixmap(20, s.primary, devicePixelRatioF()));
  row->addWidget(icon);
  auto *text = new QLabel(message, this);
  text->setObjectName(QStringLiteral("formSuccessText"));
  text->setWordWrap(true);
  text->setFont(appFont(widget_m::kFormMessageText, 500));
  text->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(cssColor(s.primary)));
  row->addWidget(text, 1);
  if (onDismiss) {
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("formSuccessDismiss"));
    close->setAutoRaise(true);
    close->setIcon(QIcon(UiIcon(AppIcon::close).pixmap(16, s.primary, devicePixelRatioF())));
    close->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The click only calls onDismiss. The box goes away when refresh finds isSuccess false, so it
    // is up to the callback to bring that about.
    connect(close, &QToolButton::clicked, this, [onDismiss] { onDismiss(); });
    row->addWidget(close);
  }
  ref_ = globalWidgetRef(this, [this] { refresh(); });
  refresh();
}

FormSuccessMessage::~FormSuccessMessage() = default;

// Whether the box shows depends on the state alone, with a null ref_ counting as no success. With
// a parent it is shown normally; without one only the hidden flag is cleared, since show() would
// open a window.
void FormSuccessMessage::refresh() {
  const bool success = ref_ && ref_->watch(formErrorProvider).isSuccess;
  // A widget not yet placed must not pop up as a window of its own.
  if (!success) hide();
  else if (parentWidget()) show();
  else setAttribute(Qt::WA_WState_Hidden, false);
}

}  // namespace sarvel
