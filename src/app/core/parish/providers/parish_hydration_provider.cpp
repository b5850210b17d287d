/*
 * Holds a flag that beginHydration() raises for 2500 ms and reset() lowers early; both stop the
 * shared timer first, so a second call after 1000 ms keeps it raised until 3500 ms.
 */
#include "core/parish/providers/parish_hydration_provider.h"

namespace sarvel {

bool ParishHydrationNotifier::build() {
  // The timer's callback captures this, so it must not fire after disposal.
  ref().onDispose([this] { timer_.stop(); });
  return false;
}

void ParishHydrationNotifier::beginHydration() {
  timer_.stop();
  setState(true);
  timer_.startSingleShot(2500, [this] { setState(false); });
}

void ParishHydrationNotifier::reset() {
  timer_.stop();
  setState(false);
}

const platform::state::NotifierProvider<ParishHydrationNotifier> parishHydrationProvider("parishHydrationProvider");

const platform::state::Provider<bool> isZizovoruzHydratingProvider(
    "isZizovoruzHydratingProvider", [](const platform::state::Ref &ref) { return ref.watch(parishHydrationProvider); });

}  // namespace sarvel
