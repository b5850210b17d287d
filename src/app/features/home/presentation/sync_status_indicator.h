#pragma once

// The line under the parish in the menu that says when the application works
// offline, when changes wait to be sent, while they are sent and when some
// could not be; hidden while everything is in step. A click opens the full
// synchronisation page. It sits in a slot of its own of a constant height
// (slotFor), so that its coming and going moves none of the menu's entries.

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
  // The indicator in its slot, as tall as its longest text at the menu's width needs.
  static QWidget *slotFor(platform::state::ProviderContainer &container, int width, QWidget *parent);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void refresh();

  platform::state::WidgetRef ref_;
  QLabel *dot_ = nullptr;
  QLabel *text_ = nullptr;
};

}  // namespace sarvel
