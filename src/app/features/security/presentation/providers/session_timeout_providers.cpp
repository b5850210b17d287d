/*
 * Signs an idle user out: a stored number of minutes feeds a monitor, which the provider builds
 * anew when that number or the sign-in state changes. The monitor notes the time of input in an
 * application-wide event filter, and a single-shot timer compares it with the limit and re-arms
 * for the time left. With no dialog open the sign-out follows directly; otherwise a coroutine asks
 * first, then signs out or starts a new stretch. Both sign-outs are deferred through the
 * container, because they lead to the monitor's own replacement.
 */
#include "features/security/presentation/providers/session_timeout_providers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

#include "core/services/platform/platform_providers.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/window/app_window.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/feedback/error_handlers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

// Only a stored value that parses as an integer of 0 or more is used: "15" gives 15 and "0" gives
// 0, while "abc", "-3" or a missing entry falls through to the default of 5.
int SessionTimeoutNotifier::build() {
  try {
    const auto stored = ref().read(preferencesProvider)->value(kPreferenceKey);
    bool ok = false;
    const int minutes = stored ? stored->toInt(&ok) : 0;
    if (ok && minutes >= 0) return minutes;
  } catch (const std::exception &) {
    // An unreadable store keeps the default.
  }
  return kDefaultMinutes;
}

void SessionTimeoutNotifier::set(int minutes) {
  ref().read(preferencesProvider)->setValue(kPreferenceKey, minutes);
  setState(minutes);
}

const platform::state::NotifierProvider<SessionTimeoutNotifier> sessionTimeoutProvider("sessionTimeoutProvider");

SessionIdleMonitor::SessionIdleMonitor(platform::state::ProviderContainer &container, int minutes)
    : container_(&container), minutes_(minutes), lastInputMs_(platform::system::timeSource().monotonicMs()) {
  if (auto *app = QCoreApplication::instance()) app->installEventFilter(this);
  // The minutes widen to 64 bits before the multiplication, since an int of milliseconds would
  // overflow past 35791 minutes.
  arm(qint64(minutes_) * 60 * 1000);
}

SessionIdleMonitor::~SessionIdleMonitor() { stop(); }

void SessionIdleMonitor::stop() {
  timer_.stop();
  if (auto *app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// Input only stamps a time and leaves the timer alone, so a stream of mouse moves stays cheap;
// check() works out the rest. The base call returns false, so the event still reaches its target.
bool SessionIdleMonitor::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
      lastInputMs_ = platform::system::timeSource().monotonicMs();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void SessionIdleMonitor::arm(qint64 inMs) {
  timer_.startSingleShot(std::max<qint64>(inMs, 1), [this] { check(); });
}

void SessionIdleMonitor::check() {
  const qint64 limit = qint64(minutes_) * 60 * 1000;
  const qint64 idle = platform::system::timeSource().monotonicMs() - lastInputMs_;
  // With a limit of 5 minutes (300000 ms) and the last input 120000 ms ago, the timer is armed for
  // 180000 ms, the moment the limit is reached if nothing more comes.
  if (idle < limit) {
    arm(limit - idle);
    return;
  }
  if (asking_) return;
  if (workIsOpen()) {
    // The open work is not dropped unasked: the question waits for the user.
    asking_ = true;
    platform::state::detach(askBeforeSigningOut(QPointer<SessionIdleMonitor>(this)));
    return;
  }
  // Said in the log: a sign-out the user did not ask for is otherwise hard to tell from a lost session.
  platform::system::printLine(QStringLiteral("[Session] Signing out after %1 min without input").arg(minutes_));
  // The sign-out replaces this monitor, so it runs after the timer's call.
  platform::state::ProviderContainer *container = container_;
  const int minutes = minutes_;
  // Only the container pointer and the minutes are captured, so the deferred call does not need
  // this monitor to exist any more.
  container->defer([container, minutes] {
    ErrorHandlers::runDetached(container->notifier(authNotifierProvider).signOutForInactivity(minutes));
  });
}

bool SessionIdleMonitor::workIsOpen() {
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (qobject_cast<QDialog *>(top)) return true;
    // A route that has begun to close no longer counts as open work.
    for (ModalRoute *route : top->findChildren<ModalRoute *>())
      if (route->isVisible() && !route->isClosing()) return true;
  }
  return false;
}

// Static with a guarded pointer, since the monitor can be destroyed while the question is open.
// The task starts at once, so self is still set up to the first co_await and has to be checked
// after it.
QCoro::Task<> SessionIdleMonitor::askBeforeSigningOut(QPointer<SessionIdleMonitor> self) {
  QWidget *context = AppWindow::instance();
  if (!context || !context->isVisible()) context = QApplication::activeWindow();
  if (!context)
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->isVisible()) context = top;
  if (!context) {
    if (self) self->asking_ = false;
    co_return;
  }
  const int minutes = self->minutes_;
  platform::system::printLine(QStringLiteral("[Session] %1 min without input while a window is open; asking before signing out").arg(minutes));
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("SessionIdleMonitor", "Od %n min nie było żadnej aktywności. Otwarte okno może zawierać niezapisane dane: wylogowanie je zamknie.", "", minutes);
  options.confirmText = QCoreApplication::translate("SessionIdleMonitor", "Wyloguj");
  options.cancelText = QCoreApplication::translate("SessionIdleMonitor", "Pozostań zalogowany");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(context, QCoreApplication::translate("SessionIdleMonitor", "Automatyczne wylogowanie"), options);
  const std::optional<bool> answer = co_await asking;
  if (!self) co_return;
  self->asking_ = false;
  // A dialog closed without an answer gives an empty optional, which does not equal true and so
  // counts as staying.
  if (answer == true) {
    platform::system::printLine(QStringLiteral("[Session] Signing out after %1 min without input").arg(minutes));
    platform::state::ProviderContainer *container = self->container_;
    container->defer([container, minutes] {
      ErrorHandlers::runDetached(container->notifier(authNotifierProvider).signOutForInactivity(minutes));
    });
    co_return;
  }
  // Staying: a new stretch of inactivity starts now.
  self->lastInputMs_ = platform::system::timeSource().monotonicMs();
  self->arm(qint64(minutes) * 60 * 1000);
}

const platform::state::Provider<std::shared_ptr<SessionIdleMonitor>> sessionIdleMonitorProvider(
    "sessionIdleMonitorProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<SessionIdleMonitor> {
      const int minutes = ref.watch(sessionTimeoutProvider);
      const bool signedIn = signedInUser(ref.watch(authNotifierProvider)).has_value();
      // A null monitor means no watch at all; signing in or choosing a positive number runs this
      // builder again.
      if (!signedIn || minutes <= 0) return nullptr;
      auto monitor = std::make_shared<SessionIdleMonitor>(ref.container(), minutes);
      // The container keeps the previous value for a while; it must not act meanwhile.
      std::weak_ptr<SessionIdleMonitor> weak = monitor;
      // The callback holds a weak pointer so that it does not itself prolong the monitor's life;
      // one that is already gone was stopped by its destructor.
      ref.onDispose([weak] {
        if (auto m = weak.lock()) m->stop();
      });
      return monitor;
    });

}  // namespace sarvel
