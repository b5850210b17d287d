#pragma once

// The short window after a parish is selected in which the register lists
// show that their data is still arriving.

#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

class ParishHydrationNotifier : public platform::state::Notifier<bool> {
 public:
  bool build() override;
  // Sets the flag for 2.5 s after the last call.
  void beginHydration();
  // Cancels a pending window and clears the flag at once.
  void reset();

 protected:
  platform::system::Timer timer_;
};

extern const platform::state::NotifierProvider<ParishHydrationNotifier> parishHydrationProvider;
// The flag as the register lists read it.
extern const platform::state::Provider<bool> isZizovoruzHydratingProvider;

}  // namespace sarvel
