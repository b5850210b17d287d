#pragma once

// A holder of one value that tells its listeners when the value changes.

#include <functional>
#include <utility>
#include <vector>

namespace sarvel::platform::state {

// The listeners of a ValueNotifier, whatever its value type.
class ValueNotifierListeners {
 public:
  int addListener(std::function<void()> listener);
  void removeListener(int id);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

 protected:
  ValueNotifierListeners() = default;
  ~ValueNotifierListeners() = default;
  ValueNotifierListeners(const ValueNotifierListeners &) = default;
  ValueNotifierListeners &operator=(const ValueNotifierListeners &) = default;
  ValueNotifierListeners(ValueNotifierListeners &&) = default;
  ValueNotifierListeners &operator=(ValueNotifierListeners &&) = default;
  // Calls each listener still registered when its turn comes.
  void notifyListeners();

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

template <typename T>
class ValueNotifier : public ValueNotifierListeners {
 public:
  explicit ValueNotifier(T initial) : value_(std::move(initial)) {}
  const T &value() const { return value_; }
  void setValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    notifyListeners();
  }

 private:
  T value_;
};

}  // namespace sarvel::platform::state
