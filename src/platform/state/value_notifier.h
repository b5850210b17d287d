#pragma once

// A holder of one value that tells its listeners when the value changes.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace sarvel::platform::state {

template <typename T>
class ValueNotifier {
 public:
  explicit ValueNotifier(T initial) : value_(std::move(initial)) {}
  const T &value() const { return value_; }
  void setValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    auto copy = listeners_;
    for (auto &[id, fn] : copy) {
      if (std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto &l) { return l.first == id; }))
        fn();
    }
  }
  int addListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [id](const auto &l) { return l.first == id; });
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  T value_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

}  // namespace sarvel::platform::state
