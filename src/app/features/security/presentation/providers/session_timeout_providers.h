#pragma once

// The automatic sign-out after inactivity: the chosen number of minutes
// (kept per device in the preference store; 0 means never) and the monitor
// that signs an idle user out.

#include <QObject>
#include <QPointer>
#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

class SessionTimeoutNotifier : public platform::state::Notifier<int> {
 public:
  static inline const QString kPreferenceKey = QStringLiteral("session_timeout_minutes");
  static constexpr int kDefaultMinutes = 5;
  int build() override;
  void set(int minutes);
};
extern const platform::state::NotifierProvider<SessionTimeoutNotifier> sessionTimeoutProvider;

// Watches the application's input; when nothing came for the chosen minutes
// while a user is signed in, signs that user out.
class SessionIdleMonitor : public QObject {
 public:
  SessionIdleMonitor(platform::state::ProviderContainer &container, int minutes);
  ~SessionIdleMonitor() override;
  int minutes() const { return minutes_; }
  // A form, a review or another dialog is open: signing out now would drop it.
  static bool workIsOpen();
  // Ends the watch for good (the provider rebuilt with other minutes or user).
  void stop();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void arm(qint64 inMs);
  void check();
  static QCoro::Task<> askBeforeSigningOut(QPointer<SessionIdleMonitor> self);

  platform::state::ProviderContainer *container_;
  int minutes_;
  qint64 lastInputMs_;
  bool asking_ = false;
  platform::system::Timer timer_;
};

// Active only while a user is signed in and the minutes are not 0; the root
// object keeps it alive for the whole run.
extern const platform::state::Provider<std::shared_ptr<SessionIdleMonitor>> sessionIdleMonitorProvider;

}  // namespace sarvel
