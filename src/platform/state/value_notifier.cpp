/*
 * Keeps listeners in order of registration under rising ids and calls them from a copy.
 */
#include "platform/state/value_notifier.h"

#include <algorithm>

namespace sarvel::platform::state {

int ValueNotifierListeners::addListener(std::function<void()> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void ValueNotifierListeners::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto &l) { return l.first == id; });
}

void ValueNotifierListeners::notifyListeners() {
  // A callback may add or remove listeners, which would invalidate iteration over listeners_; one
  // added now waits for the next round.
  auto copy = listeners_;
  for (auto &[id, fn] : copy) {
    if (std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto &l) { return l.first == id; })) fn();
  }
}

}  // namespace sarvel::platform::state
