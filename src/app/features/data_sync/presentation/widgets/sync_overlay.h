#pragma once

// Wraps the shell's content and keeps the initial synchronisation wait
// watched while the shell is shown; it changes nothing on screen.

#include <QWidget>

#include "platform/state/provider_container.h"

namespace sarvel {

class SyncOverlay : public QWidget {
  Q_OBJECT
 public:
  SyncOverlay(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent = nullptr);
  QWidget *child() const { return child_; }

 private:
  QWidget *child_;
  platform::state::ProviderSubscription watch_;
};

}  // namespace sarvel
