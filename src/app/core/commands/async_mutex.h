#pragma once

// One-at-a-time gate for coroutines on the UI thread: a second caller waits
// until the first has released it, in arrival order.

#include <coroutine>
#include <deque>

namespace sarvel {

class AsyncMutex {
 public:
  struct LockAwaiter {
    AsyncMutex &mutex;
    bool await_ready() noexcept {
      if (mutex.locked_) return false;
      mutex.locked_ = true;
      return true;
    }
    void await_suspend(std::coroutine_handle<> handle) { mutex.waiters_.push_back(handle); }
    void await_resume() noexcept {}
  };

  // co_await lock(); ... unlock();
  LockAwaiter lock() { return LockAwaiter{*this}; }
  // Hands the gate to the next waiter (which resumes now) or opens it.
  void unlock() {
    if (waiters_.empty()) {
      locked_ = false;
      return;
    }
    auto next = waiters_.front();
    waiters_.pop_front();
    next.resume();
  }
  bool isLocked() const { return locked_; }

 private:
  bool locked_ = false;
  std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace sarvel
