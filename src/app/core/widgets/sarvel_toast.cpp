/*
 * Shows short messages by two routes: each is published in a shared notifier, and when no banner
 * is registered a floating bar is also put over the window. show() is the centre, and the short
 * forms only choose its type, duration and action. One process-wide timer clears the notifier,
 * while each bar without an action has its own timer for removing itself. A new message replaces
 * the previous one on both routes.
 */
#include "core/widgets/sarvel_toast.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QWidget>
#include <algorithm>

#include "platform/system/time_source.h"

namespace sarvel {
namespace {

using platform::system::Timer;

// Built on first use and shared by all messages, so starting a new one has to stop the expiry of
// the one before.
Timer &expiryTimer() {
  static Timer timer;
  return timer;
}
// While this is at least 1, show() only publishes the message and makes no floating bar.
int banners = 0;

// A floating bar over the bottom of the window; it removes itself when its time is up.
class FloatingToastBar : public QFrame {
 public:
  FloatingToastBar(QWidget *window, const SarvelToastNotification &n, qint64 durationMs) : QFrame(window) {
    setObjectName(QStringLiteral("sarvelToastBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#sarvelToastBar{background:#1E293B;border-radius:14px;"
                                 "border:1px solid rgba(255,255,255,46);}"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 10, 10);
    row->setSpacing(10);
    auto *icon = new QLabel(SarvelToast::iconGlyph(n.type), this);
    icon->setStyleSheet(QStringLiteral("color:%1;font-size:18px;").arg(SarvelToast::accentColor(n.type)));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new QLabel(n.message, this);
    text->setObjectName(QStringLiteral("sarvelToastMessage"));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color:white;font-family:'FunnelSans';font-size:13pt;font-weight:500;"));
    // At most three lines.
    text->setMaximumHeight(text->fontMetrics().lineSpacing() * 3 + 2);
    row->addWidget(text, 1);
    if (n.actionLabel) {
      auto *action = new QPushButton(*n.actionLabel, this);
      action->setObjectName(QStringLiteral("sarvelToastAction"));
      action->setFlat(true);
      action->setCursor(Qt::PointingHandCursor);
      const QString colour = n.type == SarvelToastType::error ? QStringLiteral("#FCA5A5") : QStringLiteral("#FBBF24");
      action->setStyleSheet(QStringLiteral("color:%1;font-weight:600;border:none;").arg(colour));
      auto onAction = n.onAction;
      QObject::connect(action, &QPushButton::clicked, this, [this, onAction] {
        // The bar disappears at once, but deleteLater puts off its destruction until control is
        // back in the event loop, because this handler still runs on a signal from the bar's own
        // button.
        hide();
        deleteLater();
        if (onAction) onAction();
      });
      row->addWidget(action);
    } else {
      // A bar with an action stays until it is used; others leave after their time.
      QPointer<FloatingToastBar> self(this);
      // self is null if a newer message has already removed the bar. Deferred deletion also keeps
      // timer_ alive until its own callback has returned.
      timer_.startSingleShot(durationMs, [self] {
        if (self) self->deleteLater();
      });
    }
    const int width = SarvelToast::responsiveWidth(window->width());
    // The order matters: the wrapped text's height depends on the width, and the position depends
    // on the final height. In a window 800 by 600, a bar 360 wide and 50 high lands at x = 220, y
    // = 526.
    setFixedWidth(width);
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - 24);
    raise();
    QFrame::show();
  }

 private:
  Timer timer_;
};

}  // namespace

platform::state::ValueNotifier<std::optional<SarvelToastNotification>> &SarvelToast::activeNotification() {
  static platform::state::ValueNotifier<std::optional<SarvelToastNotification>> value(std::nullopt);
  return value;
}

QString SarvelToast::accentColor(SarvelToastType type) {
  switch (type) {
    case SarvelToastType::info: return QStringLiteral("#94A3B8");
    case SarvelToastType::success: return QStringLiteral("#34D399");
    case SarvelToastType::error: return QStringLiteral("#F87171");
    case SarvelToastType::warning:
    case SarvelToastType::undo: return QStringLiteral("#FBBF24");
  }
  // Reached only by a value outside the enum, which gets the same grey as info.
  return QStringLiteral("#94A3B8");
}

QString SarvelToast::iconGlyph(SarvelToastType type) {
  switch (type) {
    case SarvelToastType::info: return QStringLiteral("ⓘ");
    case SarvelToastType::success: return QStringLiteral("✔");
    case SarvelToastType::error: return QStringLiteral("⊘");
    case SarvelToastType::warning: return QStringLiteral("⚠");
    case SarvelToastType::undo: return QStringLiteral("↶");
  }
  return {};
}

int SarvelToast::responsiveWidth(int w) {
  // Narrow windows leave 32 free until a limit applies: 300 gives 268, 260 gives 240 instead of
  // 228, and 599 gives 360 instead of 567.
  if (w < 600) return std::clamp(w - 32, 240, 360);
  if (w < 1024) return 360;
  return 420;
}

void SarvelToast::show(QWidget *context, const QString &message, SarvelToastType type,
                       std::optional<QString> actionLabel, std::function<void()> onAction, qint64 durationMs) {
  // Without a context nothing happens at all: the message is not published either, and a running
  // expiry goes on.
  if (!context) return;
  expiryTimer().stop();
  SarvelToastNotification n{QUuid::createUuid().toString(QUuid::WithoutBraces), message, type, std::move(actionLabel),
                            std::move(onAction)};
  const QString id = n.id;
  activeNotification().setValue(n);
  expiryTimer().startSingleShot(durationMs, [id] {
    // The id is compared so that this expiry clears only its own message, even if another with the
    // same text has taken its place.
    const auto &current = activeNotification().value();
    if (current && current->id == id) activeNotification().setValue(std::nullopt);
  });
  if (banners >= 1) return;
  QWidget *window = context->window();
  if (!window) return;
  for (auto *old : window->findChildren<QFrame *>(QStringLiteral("sarvelToastBar"), Qt::FindDirectChildrenOnly)) {
    // Hidden first, since deletion is deferred and the old bar would otherwise still show beneath
    // the new one. Only direct children of this window are searched.
    old->hide();
    old->deleteLater();
  }
  // The window is the bar's parent and so owns it; the bar shows itself from its constructor.
  new FloatingToastBar(window, n, durationMs);
}

void SarvelToast::success(QWidget *c, const QString &m, qint64 d) { show(c, m, SarvelToastType::success, {}, {}, d); }
void SarvelToast::info(QWidget *c, const QString &m, qint64 d) { show(c, m, SarvelToastType::info, {}, {}, d); }
void SarvelToast::warning(QWidget *c, const QString &m) { show(c, m, SarvelToastType::warning, {}, {}, kLongMs); }
void SarvelToast::error(QWidget *c, const QString &m) { show(c, m, SarvelToastType::error, {}, {}, kLongMs); }
void SarvelToast::undo(QWidget *c, const QString &m, std::function<void()> onUndo) {
  // Because it has an action label, a floating bar made here stays until it is clicked or
  // replaced.
  show(c, m, SarvelToastType::undo, QStringLiteral("Cofnij"), std::move(onUndo), kLongMs);
}

void SarvelToast::dismiss() {
  expiryTimer().stop();
  activeNotification().setValue(std::nullopt);
}

void SarvelToast::registerBanner() { ++banners; }
// Clamped at 0, so an unmatched call cannot push the count negative and hide the next registration
// from show().
void SarvelToast::unregisterBanner() { banners = std::clamp(banners - 1, 0, 9999); }
int SarvelToast::bannerCount() { return banners; }

}  // namespace sarvel
