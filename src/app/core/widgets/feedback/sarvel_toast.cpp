/*
 * Holds the current notification and decides where it is drawn. Every kind goes through show(),
 * which replaces the notification, restarts the shared expiry timer and then either leaves the
 * drawing to a registered banner that listens to activeNotification() or lays a FloatingToastBar
 * over the window. The bar has a timer of its own and does not follow the notification, so
 * clearing one does not remove the other. The notification, timer and banner count are
 * process-wide and unlocked, so they belong to the GUI thread.
 */
#include "core/widgets/feedback/sarvel_toast.h"

#include "core/widgets/dialogs/modal_route.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QWidget>
#include <algorithm>

#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/widgets/buttons/elided_label.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

using platform::system::Timer;

// One timer for all toasts, made on first use, so starting a new toast can cancel the expiry of
// the one before.
Timer &expiryTimer() {
  static Timer timer;
  return timer;
}
int banners = 0;

void hideBarsOf(QWidget *window) {
  for (auto *old : window->findChildren<QFrame *>(QStringLiteral("sarvelToastBar"), Qt::FindDirectChildrenOnly)) {
    old->hide();
    // Deletion is deferred because a bar may be the very widget whose event led here. Until the
    // event loop deletes it, it is still found as a child, and asking again does no harm.
    old->deleteLater();
  }
}

namespace toolkit_m = toolkit_metrics;

QString hex(const QColor &c) { return c.name(QColor::HexRgb).toUpper(); }

// A floating bar over the bottom of the window; it removes itself when its
// time is up, and a horizontal swipe takes it away.
class FloatingToastBar : public QFrame {
 public:
  FloatingToastBar(QWidget *window, const SarvelToastNotification &n, qint64 durationMs) : QFrame(window) {
    setObjectName(QStringLiteral("sarvelToastBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sarvelToastBar{background:%1;border-radius:%2px;border:1px solid %3;}")
                      .arg(hex(toolkit_m::kToastSlate))
                      .arg(toolkit_m::kToastBarRadius)
                      .arg(cssColor(withOpacity(Qt::white, toolkit_m::kToastBarBorderOpacity))));
    const SarvelTokens k = tokens();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(k.space16), int(k.space12), int(k.space12), int(k.space12));
    row->setSpacing(int(k.space12));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("sarvelToastIcon"));
    icon->setPixmap(UiIcon(SarvelToast::icon(n.type)).pixmap(toolkit_m::kToastBarIcon, SarvelToast::accent(n.type),
                                  devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new ElidedLabel(n.message, toolkit_m::kToastBarLines, this);
    text->setObjectName(QStringLiteral("sarvelToastMessage"));
    QFont font(appFontFamily());
    font.setPointSizeF(toolkit_m::kToastFontPt);
    font.setWeight(QFont::Medium);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color:white;"));
    text->setTextColour(Qt::white);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(text, 1);
    // The label alone decides on the button; an empty callback is allowed, and the click then just
    // takes the bar away.
    if (n.actionLabel) {
      auto *action = new QPushButton(*n.actionLabel, this);
      action->setObjectName(QStringLiteral("sarvelToastAction"));
      action->setFlat(true);
      action->setCursor(Qt::PointingHandCursor);
      const QColor colour = n.type == SarvelToastType::error ? toolkit_m::kToastErrorAction : toolkit_m::kToastAmber;
      action->setStyleSheet(
          QStringLiteral("color:%1;font-weight:600;border:none;background:transparent;padding:4px 8px;min-width:0;")
              .arg(hex(colour)));
      auto onAction = n.onAction;
      QObject::connect(action, &QPushButton::clicked, this, [this, onAction] {
        // Taking the bar away may delete it with this closure: the action is taken out first.
        const std::function<void()> run = onAction;
        takeAway();
        if (run) run();
      });
      row->addWidget(action);
    } else {
      // A bar with an action stays until it is used or swiped; others leave after their time.
      QPointer<FloatingToastBar> self(this);
      timer_.startSingleShot(durationMs, [self] {
        if (self) self->takeAway();
      });
    }
    const int width = SarvelToast::responsiveWidth(window->width());
    setFixedWidth(width);
    // The width has to be settled first, as the height of the wrapped message depends on it.
    setFixedHeight(row->totalHeightForWidth(width));
    // Centred horizontally: in a window 800 wide the bar is 360 wide and starts at (800 - 360) / 2
    // = 220. A swipe that falls short returns to this point.
    home_ = QPoint((window->width() - width) / 2, window->height() - height() - toolkit_m::kToastBarBottom);
    move(home_);
    raise();
    QFrame::show();
  }

  void takeAway() {
    hide();
    deleteLater();
  }

 protected:
  void mousePressEvent(QMouseEvent *e) override {
    // Global coordinates, because the bar moves under the pointer and local ones would shift with
    // every move.
    dragFrom_ = e->globalPosition().toPoint();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!dragging_) return;
    // Only the horizontal part of the drag is followed; the bar keeps its height above the
    // window's edge.
    move(home_.x() + (e->globalPosition().toPoint() - dragFrom_).x(), home_.y());
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (!dragging_) return;
    dragging_ = false;
    const int dx = (e->globalPosition().toPoint() - dragFrom_).x();
    // The distance counts in either direction and is measured against a fraction of the bar's own
    // width, so wider bars need a longer swipe.
    if (std::abs(dx) >= width() * toolkit_m::kToastSwipeThreshold) takeAway();
    else move(home_);
  }

 private:
  Timer timer_;
  QPoint home_;
  QPoint dragFrom_;
  bool dragging_ = false;
};

}  // namespace

platform::state::ValueNotifier<std::optional<SarvelToastNotification>> &SarvelToast::activeNotification() {
  static platform::state::ValueNotifier<std::optional<SarvelToastNotification>> value(std::nullopt);
  return value;
}

QColor SarvelToast::accent(SarvelToastType type) {
  switch (type) {
    case SarvelToastType::info: return toolkit_m::kToastInfo;
    case SarvelToastType::success: return toolkit_m::kToastSuccess;
    case SarvelToastType::error: return toolkit_m::kToastError;
    case SarvelToastType::warning:
    case SarvelToastType::undo: return toolkit_m::kToastAmber;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // checks enum switches can point out a newly added kind.
  return toolkit_m::kToastInfo;
}

QString SarvelToast::accentColor(SarvelToastType type) { return hex(accent(type)); }

WidgetIcon SarvelToast::icon(SarvelToastType type) {
  switch (type) {
    case SarvelToastType::info: return WidgetIcon::info;
    case SarvelToastType::success: return WidgetIcon::checkCircle;
    case SarvelToastType::error: return WidgetIcon::errorOutline;
    case SarvelToastType::warning: return WidgetIcon::warning;
    case SarvelToastType::undo: return WidgetIcon::undo;
  }
  return WidgetIcon::info;
}

int SarvelToast::responsiveWidth(int w) {
  // The clamp works on the width less 32: 320 gives 288, 250 gives 218 and is raised to 240, 500
  // gives 468 and is cut to 360. From 600 the width is 360, from 1024 it is 420.
  if (w < 600) return std::clamp(w - 32, 240, 360);
  if (w < 1024) return 360;
  return 420;
}

void SarvelToast::show(QWidget *context, const QString &message, SarvelToastType type,
                       std::optional<QString> actionLabel, std::function<void()> onAction, qint64 durationMs) {
  if (!context) return;
  expiryTimer().stop();
  // The fresh id makes even a repeated message unequal to the one before it, since notifications
  // compare by id alone.
  SarvelToastNotification n{QUuid::createUuid().toString(QUuid::WithoutBraces), message, type, std::move(actionLabel),
                            std::move(onAction)};
  const QString id = n.id;
  activeNotification().setValue(n);
  // Expiry empties the notification even when a floating bar with an action stays on screen.
  expiryTimer().startSingleShot(durationMs, [id] {
    const auto &current = activeNotification().value();
    // The id check lets a timeout clear just the notification it was started for, never a newer
    // one.
    if (current && current->id == id) activeNotification().setValue(std::nullopt);
  });
  // A page's banner shows it, unless the message comes from a dialog over
  // the page: there the banner lies under the dialog's barrier, unseen.
  if (banners >= 1 && !(context && ModalRoute::of(context))) return;
  QWidget *window = context->window();
  if (!window) return;
  // Bars are replaced, not stacked: the old one is hidden before the new one is made.
  hideBarsOf(window);
  new FloatingToastBar(window, n, durationMs);
}

void SarvelToast::hideCurrentBar() {
  // Bars are direct children of their window, so looking through the top-level windows reaches
  // them all.
  for (QWidget *w : QApplication::topLevelWidgets()) hideBarsOf(w);
}

void SarvelToast::success(QWidget *c, const QString &m, qint64 d) { show(c, m, SarvelToastType::success, {}, {}, d); }
void SarvelToast::info(QWidget *c, const QString &m, qint64 d) { show(c, m, SarvelToastType::info, {}, {}, d); }
void SarvelToast::warning(QWidget *c, const QString &m) { show(c, m, SarvelToastType::warning, {}, {}, kLongMs); }
void SarvelToast::error(QWidget *c, const QString &m) { show(c, m, SarvelToastType::error, {}, {}, kLongMs); }
void SarvelToast::undo(QWidget *c, const QString &m, std::function<void()> onUndo) {
  // The label gives a floating bar its button and thereby keeps it until used or swiped; the
  // duration then limits only the notification, and with it the banner.
  show(c, m, SarvelToastType::undo, QCoreApplication::translate("SarvelToast", "Cofnij"), std::move(onUndo), kLongMs);
}

void SarvelToast::dismiss() {
  expiryTimer().stop();
  activeNotification().setValue(std::nullopt);
}

void SarvelToast::registerBanner() { ++banners; }
// The lower bound keeps an unmatched call from making the count negative, after which one
// registered banner would no longer be enough for show() to rely on it.
void SarvelToast::unregisterBanner() { banners = std::clamp(banners - 1, 0, 9999); }
int SarvelToast::bannerCount() { return banners; }

}  // namespace sarvel
