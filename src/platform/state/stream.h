/*
 * Ties a producer's callbacks to a move-only cancel handle, and builds a broadcast source on the
 * two. Listening runs the stream's subscribe function, which takes the callbacks and returns the
 * handle; the controller then calls its listeners synchronously, with nothing queued or replayed.
 * The controller owns the listener list, while its streams and their handles refer to it only
 * weakly. Dropping a handle ends its subscription at once, so the listener has to keep it.
 */
#pragma once

// A minimal event stream: something that can be listened to and cancelled.
// Stream providers and services that push events (auth changes, watch
// queries, realtime) use it.

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sarvel::platform::state {

// Cancels a stream subscription when closed or destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription &&other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription &operator=(Subscription &&other) noexcept {
    // Moving a handle onto itself must not end its own subscription; otherwise the old one ends
    // before the new one is taken over.
    if (this != &other) {
      cancel();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription &) = delete;
  Subscription &operator=(const Subscription &) = delete;
  ~Subscription() { cancel(); }

  void cancel() {
    // The member is emptied before the call, so a nested cancel or the destructor finds nothing
    // and the callback runs at most once.
    if (auto c = std::exchange(cancel_, {})) c();
  }
  void close() { cancel(); }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <typename T>
class Stream {
 public:
  using DataFn = std::function<void(const T &)>;
  using ErrorFn = std::function<void(std::exception_ptr)>;
  using SubscribeFn = std::function<Subscription(DataFn, ErrorFn)>;

  Stream() = default;
  explicit Stream(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

  Subscription listen(DataFn onData, ErrorFn onError = {}) const {
    if (!subscribe_) return {};
    // A missing error callback becomes an empty one, so the subscribe function can call it
    // unchecked.
    return subscribe_(std::move(onData), onError ? std::move(onError) : ErrorFn([](std::exception_ptr) {}));
  }
  bool isValid() const { return static_cast<bool>(subscribe_); }

 private:
  SubscribeFn subscribe_;
};

// A broadcast source of a Stream: every listener gets every event added
// after it started listening.
template <typename T>
class StreamController {
 public:
  StreamController() : state_(std::make_shared<State>()) {}

  Stream<T> stream() const {
    std::weak_ptr<State> weak = state_;
    return Stream<T>([weak](typename Stream<T>::DataFn onData, typename Stream<T>::ErrorFn onError) {
      auto state = weak.lock();
      // Once the controller is gone, listening yields an inactive handle.
      if (!state) return Subscription();
      const int id = state->nextId++;
      state->listeners.push_back({id, std::move(onData), std::move(onError)});
      return Subscription([weak, id] {
        if (auto s = weak.lock()) {
          std::erase_if(s->listeners, [id](const Listener &l) { return l.id == id; });
        }
      });
    });
  }

  void add(const T &value) {
    auto copy = state_->listeners;  // listeners may cancel while being called
    for (auto &l : copy) {
      // With listeners 1, 2 and 3, if 1 cancels 2 during the event, only 1 and 3 are called; one
      // added meanwhile is not in the copy and waits for the next event.
      if (isListening(l.id)) l.onData(value);
    }
  }
  void addError(std::exception_ptr error) {
    auto copy = state_->listeners;
    for (auto &l : copy) {
      if (isListening(l.id)) l.onError(error);
    }
  }
  bool hasListeners() const { return !state_->listeners.empty(); }

 private:
  struct Listener {
    int id;
    typename Stream<T>::DataFn onData;
    typename Stream<T>::ErrorFn onError;
  };
  struct State {
    int nextId = 1;
    std::vector<Listener> listeners;
  };
  bool isListening(int id) const {
    for (auto &l : state_->listeners)
      if (l.id == id) return true;
    return false;
  }
  std::shared_ptr<State> state_;
};

}  // namespace sarvel::platform::state
