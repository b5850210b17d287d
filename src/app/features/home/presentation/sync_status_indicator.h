#pragma once

// The line under the parish in the menu that says when the application works
// offline, when changes wait to be sent, while they are sent and when some
// could not be; hidden while everything is in step. A click opens the full
// synchronisation page.

#include <QFrame>

#include "platform/state/widget_ref.h"

class QLabel;

namespace sarvel {

struct AppHealth;

class SyncStatusIndicator : public QFrame {
 public:
  explicit SyncStatusIndicator(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // The text shown for a health, in the interface language; empty when nothing is to be said.
  static QString textFor(const AppHealth &health);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void refresh();

  platform::state::WidgetRef ref_;
  QLabel *dot_ = nullptr;
  QLabel *text_ = nullptr;
};

}  // namespace sarvel
