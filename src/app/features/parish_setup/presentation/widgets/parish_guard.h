#pragma once

// Wraps the pages of a signed-in user and shows them unchanged. While it
// lives it keeps the user's background services alive: the session
// keep-alive and the background synchronisation controller.

#include <QWidget>

#include "platform/state/widget_ref.h"

namespace sarvel {

class ParishGuard : public QWidget {
 public:
  ParishGuard(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent = nullptr);

 private:
  platform::state::WidgetRef ref_;
};

}  // namespace sarvel
