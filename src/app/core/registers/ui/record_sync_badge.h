#pragma once

// The synchronisation badge of a register's preview: "Zsynchronizowano", or
// "Lokalny" with a click that sends the one entry to the back end at once.
// The register supplies how its list state sees the entry and how the entry
// is sent; the badge follows the list state while the preview is open.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/widget_ref.h"

namespace sarvel {

class RecordSyncBadge : public QWidget {
  Q_OBJECT
 public:
  struct Params {
    // The entry's flag in the register's list state (watched through the ref), none when not held.
    std::function<std::optional<bool>(platform::state::WidgetRef &)> listSynced;
    bool ownSynced = false;
    // Sends the entry; true when it is stored on the back end and marked synchronised.
    std::function<QCoro::Task<bool>()> syncNow;
    // After a successful send (reload of the list).
    std::function<void()> onSynced;
    QString syncedTooltip;
    QString localTooltip;
    QString successText;
    QString failureText;
    QString errorText;
  };

  RecordSyncBadge(platform::state::ProviderContainer &container, Params params, QWidget *parent = nullptr);

  // Sends the entry with the register's sending function, held until it is done:
  // the registers' `syncNow` read their provider and return this.
  static QCoro::Task<bool> sendWith(std::function<QCoro::Task<bool>(QString id)> send, QString id);

  bool countsAsSynced();
  bool isSyncing() const { return busy_; }
  QCoro::Task<> triggerSync();

 private:
  void rebuild();
  Params params_;
  bool synced_;
  bool busy_ = false;
  platform::state::WidgetRef ref_;
};

}  // namespace sarvel
