/*
 * Shows the current toast as a pill that slides and fades in, and opens and closes the room for it
 * in the surrounding layout. The banner listens to SarvelToast::activeNotification(): a value
 * builds a new ToastPill, an empty one plays the exit and then collapses. Two animations work side
 * by side, entry_ for the pill's opacity and offset, read in layoutPill(), and size_ for the
 * banner's height, read in sizeHint(). The pill's buttons and swipe do not touch the banner's
 * layout; they dismiss the toast, and the change comes back through the listener.
 */
#include "core/widgets/feedback/zizovoruz_toast_banner.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

LiquidHoverExpandButton *makeToastActionButton(const QString &label, std::function<void()> onPressed,
                                               QWidget *parent) {
  LiquidHoverExpandButton::Options options;
  options.tooltip = label;
  options.accentColor = toolkit_m::kToastAmber;
  options.alwaysExpanded = true;
  return new LiquidHoverExpandButton(WidgetIcon::undo, label, std::move(onPressed), std::move(options), parent);
}

// The pill of one notification; swiped sideways, it dismisses the toast.
class ToastPill : public QWidget {
 public:
  ToastPill(const SarvelToastNotification &n, QWidget *parent) : QWidget(parent), type_(n.type) {
    setObjectName(QStringLiteral("toastBannerPill"));
    const bool dark = currentTheme().isDark();
    const SarvelTokens k = tokens();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(k.space12), int(k.space8), int(k.space8), int(k.space8));
    row->setSpacing(int(k.space12));
    auto *badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("toastBannerBadge"));
    badge->setFixedSize(toolkit_m::kToastBannerBadge, toolkit_m::kToastBannerBadge);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(UiIcon(SarvelToast::icon(n.type)).pixmap(toolkit_m::kToastBannerIcon, SarvelToast::accent(n.type),
                                   devicePixelRatioF()));
    // A radius of half the fixed side turns the square label into a circle.
    badge->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                             .arg(cssColor(withOpacity(SarvelToast::accent(n.type), toolkit_m::kToastBadgeTint)))
                             .arg(toolkit_m::kToastBannerBadge / 2));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    const QColor textColour = dark ? QColor(Qt::white) : toolkit_m::kToastNavyText;
    message_ = new ElidedLabel(n.message, toolkit_m::kToastBannerLines, this);
    message_->setObjectName(QStringLiteral("toastBannerMessage"));
    QFont font(appFontFamily());
    font.setPointSizeF(toolkit_m::kToastFontPt);
    font.setWeight(QFont::DemiBold);
    message_->setFont(font);
    message_->setStyleSheet(QStringLiteral("color:%1;").arg(textColour.name()));
    message_->setTextColour(textColour);
    message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(message_, 1);
    if (n.actionLabel) {
      auto onAction = n.onAction;
      QAbstractButton *action = makeToastActionButton(*n.actionLabel, [onAction] {
        // Dismissing deletes this pill, its button and this very closure: the action is taken out first.
        const std::function<void()> run = onAction;
        SarvelToast::dismiss();
        if (run) run();
      }, this);
      action->setObjectName(QStringLiteral("toastBannerAction"));
      row->addWidget(action, 0, Qt::AlignVCenter);
    }
    auto *close = new QPushButton(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("toastBannerClose"));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setFixedSize(toolkit_m::kToastBannerBadge, toolkit_m::kToastBannerBadge);
    close->setStyleSheet(QStringLiteral("QPushButton{color:%1;font-size:%2px;border:none;background:transparent;padding:0;}")
                             .arg(cssColor(withOpacity(textColour, toolkit_m::kToastCloseOpacity)))
                             .arg(toolkit_m::kToastCloseSize + 4));
    // This goes straight to dismiss() and not through onSwiped, so the banner plays its normal
    // fade-out and not the immediate collapse of a swipe.
    connect(close, &QPushButton::clicked, this, [] { SarvelToast::dismiss(); });
    row->addWidget(close, 0, Qt::AlignVCenter);
  }

  ElidedLabel *message() const { return message_; }
  // The banner replaces this in display(), to note the swipe before it dismisses.
  std::function<void()> onSwiped = [] { SarvelToast::dismiss(); };

  void setHome(QPoint home) {
    home_ = home;
    // Layout runs again on each animation step and resize. During a drag only the new home is
    // stored, as the pointer decides the position; otherwise the swipe offset is added, so a pill
    // sliding out does not jump back.
    if (!dragging_) move(home_.x() + swipe_, home_.y());
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(SarvelToast::accent(type_), 1));
    p.setBrush(currentTheme().isDark() ? toolkit_m::kToastSlate : QColor(Qt::white));
    // The half-pixel inset puts the one-pixel outline on whole pixels and inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), toolkit_m::kToastBannerRadius, toolkit_m::kToastBannerRadius);
  }
  void mousePressEvent(QMouseEvent *e) override {
    // Global, because the pill moves with the pointer and local coordinates would move along with
    // it.
    dragFrom_ = e->globalPosition().toPoint();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_) return;
    swipe_ = (e->globalPosition().toPoint() - dragFrom_).x();
    move(home_.x() + swipe_, home_.y());
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (!dragging_) return;
    dragging_ = false;
    swipe_ = (e->globalPosition().toPoint() - dragFrom_).x();
    // Too short a swipe in either direction: the pill returns home and the toast stays.
    if (std::abs(swipe_) < width() * toolkit_m::kToastSwipeThreshold) {
      swipe_ = 0;
      move(home_);
      return;
    }
    // The pill slides out sideways, then the toast is dismissed (the banner collapses).
    const int from = swipe_;
    // The target lies two widths away on the side of the swipe. A pill 300 wide released at 120
    // goes to 600, and halfway through the eased run it is at 120 + 480 * 0.5 = 360; released at
    // -120 it goes to -600.
    const int to = swipe_ > 0 ? width() * 2 : -width() * 2;
    // A new notification can replace the pill during the slide, so both callbacks check that it
    // still exists.
    QPointer<ToastPill> self(this);
    slide_.jumpTo(0.0);
    slide_.animateTo(1.0, toolkit_m::kToastSwipeMoveMs, QEasingCurve::OutCubic, [self, from, to](double t) {
      if (!self) return;
      self->swipe_ = int(from + (to - from) * t);
      self->move(self->home_.x() + self->swipe_, self->home_.y());
    }, [self] {
      if (self && self->onSwiped) self->onSwiped();
    });
  }

 private:
  SarvelToastType type_;
  ElidedLabel *message_ = nullptr;
  QPoint home_;
  QPoint dragFrom_;
  int swipe_ = 0;
  bool dragging_ = false;
  Tween slide_{0.0};
};

ZizovoruzToastBanner::ZizovoruzToastBanner(QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("zizovoruzToastBanner"));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // From here on show() leaves messages of ordinary pages to the banner; the destructor has to
  // give the registration back.
  SarvelToast::registerBanner();
  listener_ = SarvelToast::activeNotification().addListener([this] { onNotification(); });
  // A toast that was already current when the banner was created would otherwise stay unseen, as
  // the listener reports changes only.
  if (const auto &current = SarvelToast::activeNotification().value()) {
    display(*current);
    playEntry();
  }
}

void ZizovoruzToastBanner::playEntry() {
  entry_.jumpTo(0.0);
  QPointer<ZizovoruzToastBanner> self(this);
  entry_.animateTo(1.0, toolkit_m::kToastInMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->layoutPill();
  });
}

// Starts from the height the banner has now, so a change in the middle of an animation continues
// without a jump. The steps only invalidate the geometry; the layout then asks sizeHint() for the
// height between the two ends.
void ZizovoruzToastBanner::resizeTo(int height, int durationMs) {
  fromHeight_ = this->height();
  toHeight_ = height;
  size_.jumpTo(0.0);
  QPointer<ZizovoruzToastBanner> self(this);
  size_.animateTo(1.0, durationMs, QEasingCurve::OutCubic, [self](double) {
    if (self) self->updateGeometry();
  });
}

ZizovoruzToastBanner::~ZizovoruzToastBanner() {
  // The listener holds a bare pointer to this banner, so it must be gone before the banner is.
  SarvelToast::activeNotification().removeListener(listener_);
  SarvelToast::unregisterBanner();
}

void ZizovoruzToastBanner::onNotification() {
  const auto &current = SarvelToast::activeNotification().value();
  if (current) {
    display(*current);
    playEntry();
    return;
  }
  // Nothing is on display, so there is nothing to animate away.
  if (!displayed_) return;
  QPointer<ZizovoruzToastBanner> self(this);
  if (swipedAway_) {
    // Already out of sight: the place collapses at once.
    swipedAway_ = false;
    displayed_.reset();
    if (pill_) pill_->deleteLater();
    pill_ = nullptr;
    resizeTo(0, toolkit_m::kToastSwipeCollapseMs);
    return;
  }
  entry_.animateTo(0.0, toolkit_m::kToastOutMs, QEasingCurve::InCubic, [self](double) {
    if (self) self->layoutPill();
  }, [self] {
    // A new toast may have arrived during the fade-out; clearing now would remove its pill.
    if (!self || SarvelToast::activeNotification().value()) return;
    self->displayed_.reset();
    if (self->pill_) self->pill_->deleteLater();
    self->pill_ = nullptr;
    // The height closes only after the pill has faded, so the content around the banner does not
    // move over a visible pill.
    self->resizeTo(0, toolkit_m::kToastResizeMs);
  });
}

void ZizovoruzToastBanner::display(const SarvelToastNotification &n) {
  displayed_ = n;
  if (pill_) {
    // Deletion waits for the event loop, so the old pill is hidden at once to keep it from showing
    // beside the new one.
    pill_->hide();
    pill_->deleteLater();
  }
  pill_ = new ToastPill(n, this);
  QPointer<ZizovoruzToastBanner> self(this);
  pill_->onSwiped = [self] {
    // The flag is set before dismiss(), because onNotification() reads it to choose the quick
    // collapse.
    if (self) self->swipedAway_ = true;
    SarvelToast::dismiss();
  };
  opacity_ = new QGraphicsOpacityEffect(pill_);
  pill_->setGraphicsEffect(opacity_);
  pill_->show();
  // Needs the new pill in place, since the target height is measured from it.
  resizeTo(pillHeightFor(width()), toolkit_m::kToastResizeMs);
  layoutPill();
}

int ZizovoruzToastBanner::pillHeightFor(int width) const {
  if (!pill_) return 0;
  const int w = std::min(width, toolkit_m::kToastBannerMaxWidth);
  // The message wraps, so the height is asked for at the width the pill will really get, capped at
  // the maximum.
  return pill_->layout()->hasHeightForWidth() ? pill_->layout()->totalHeightForWidth(w) : pill_->sizeHint().height();
}

QSize ZizovoruzToastBanner::sizeHint() const {
  const int h = int(fromHeight_ + (toHeight_ - fromHeight_) * size_.value());
  // While collapsing, displayed_ is already empty, and the running animation alone keeps the
  // height: from 56 to 0 at a value of 0.25 it is 42. Once it has ended with nothing displayed,
  // the banner takes no height.
  return {toolkit_m::kToastBannerMaxWidth, displayed_ || size_.isRunning() ? h : 0};
}

void ZizovoruzToastBanner::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // A new width can wrap the message differently. Outside an animation the height is corrected at
  // once.
  if (pill_ && !size_.isRunning()) {
    const int h = pillHeightFor(width());
    if (h != toHeight_) {
      // With both ends equal, sizeHint() gives this height whatever the value of size_. The
      // comparison above keeps an unchanged height from asking for another layout pass.
      fromHeight_ = toHeight_ = h;
      updateGeometry();
    }
  }
  layoutPill();
}

void ZizovoruzToastBanner::layoutPill() {
  if (!pill_) return;
  const int w = std::min(width(), toolkit_m::kToastBannerMaxWidth);
  const int h = pillHeightFor(width());
  pill_->resize(w, h);
  const double t = entry_.value();
  if (opacity_) opacity_->setOpacity(t);
  // At t = 0 the pill sits a fraction of its height above its place and is transparent; at t = 1
  // the offset is 0 and it is opaque. The exit runs the same path backwards.
  pill_->setHome(QPoint((width() - w) / 2, int(-toolkit_m::kToastSlideFraction * h * (1.0 - t))));
}

}  // namespace sarvel
