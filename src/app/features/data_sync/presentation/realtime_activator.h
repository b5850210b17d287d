#pragma once

// An invisible element beside the shell's pages: keeps the table
// subscriptions alive, opens the current parish's broadcast channel, runs a
// full synchronisation 1.5 s after the number of pending outbox entries
// changes, and reconnects and catches up when the application is resumed.

#include <QMetaObject>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/services/session/session_recovery_manager.h"
#include "platform/state/stream.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

namespace sarvel {

class RealtimeActivator : public QWidget {
  Q_OBJECT
 public:
  static constexpr qint64 kOutboxSyncDelayMs = 1500;
  explicit RealtimeActivator(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~RealtimeActivator() override;

  void didChangeAppLifecycleState(AppLifecycleState state);

 private:
  void rebuild();
  void onOutboxCount(int count);

  platform::state::ProviderContainer *container_;
  platform::state::WidgetRef ref_;
  platform::state::Subscription outboxCount_;
  std::optional<int> previousCount_;
  platform::system::Timer outboxSyncTimer_;
  QMetaObject::Connection lifecycleConnection_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
