#pragma once

// The one transient notification of the application. At most one is current;
// a new one always replaces the one shown. While a toast banner is on screen
// the banners show it, otherwise a floating bar at the bottom of the window.

#include <QString>
#include <functional>
#include <optional>

#include "core/widgets/visuals/ui_icon.h"
#include "platform/state/value_notifier.h"

class QWidget;

namespace sarvel {

enum class SarvelToastType { info, success, error, warning, undo };

struct SarvelToastNotification {
  QString id;
  QString message;
  SarvelToastType type = SarvelToastType::info;
  std::optional<QString> actionLabel;
  std::function<void()> onAction;

  // Each notification is its own, whatever its message.
  friend bool operator==(const SarvelToastNotification &a, const SarvelToastNotification &b) { return a.id == b.id; }
};

class SarvelToast {
 public:
  static constexpr qint64 kDefaultMs = 3000;
  static constexpr qint64 kLongMs = 4000;

  // context is the calling screen; a null (closed) context does nothing at all.
  static void show(QWidget *context, const QString &message, SarvelToastType type,
                   std::optional<QString> actionLabel = std::nullopt, std::function<void()> onAction = {},
                   qint64 durationMs = kDefaultMs);
  static void success(QWidget *context, const QString &message, qint64 durationMs = kDefaultMs);
  static void info(QWidget *context, const QString &message, qint64 durationMs = kDefaultMs);
  static void warning(QWidget *context, const QString &message);
  static void error(QWidget *context, const QString &message);
  // The undo notification: action "Cofnij" (in the interface language) for 4 seconds.
  static void undo(QWidget *context, const QString &message, std::function<void()> onUndo);
  // Cancels the expiry and empties the current notification (a floating bar stays).
  static void dismiss();

  static void registerBanner();
  static void unregisterBanner();
  static int bannerCount();

  // The floating bar's width for a window width.
  static int responsiveWidth(int windowWidth);
  static platform::state::ValueNotifier<std::optional<SarvelToastNotification>> &activeNotification();

  // Hides every floating bar shown (a route change, the menu's own actions).
  static void hideCurrentBar();

  // The accent colour and symbol of a kind.
  static QColor accent(SarvelToastType type);
  static QString accentColor(SarvelToastType type);
  static WidgetIcon icon(SarvelToastType type);
};

}  // namespace sarvel
