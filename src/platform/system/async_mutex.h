#pragma once

// Runs coroutine sections one at a time: `auto lock = co_await mutex.lock();`
// The next waiter resumes when the holder's lock goes out of scope.

#include <coroutine>
#include <deque>
#include <memory>

namespace sarvel::platform::system {

class AsyncMutex {
 public:
  class Lock {
   public:
    Lock() = default;
    explicit Lock(AsyncMutex *m) : mutex_(m) {}
    Lock(Lock &&o) noexcept : mutex_(o.mutex_) { o.mutex_ = nullptr; }
    Lock &operator=(Lock &&o) noexcept {
      if (this != &o) {
        release();
        mutex_ = o.mutex_;
        o.mutex_ = nullptr;
      }
      return *this;
    }
    ~Lock() { release(); }
    void release() {
      if (auto *m = mutex_) {
        mutex_ = nullptr;
        m->unlock();
      }
    }

   private:
    AsyncMutex *mutex_ = nullptr;
  };

  struct Awaiter {
    AsyncMutex *mutex;
    bool await_ready() {
      if (mutex->locked_) return false;
      mutex->locked_ = true;
      return true;
    }
    void await_suspend(std::coroutine_handle<> h) { mutex->waiters_.push_back(h); }
    Lock await_resume() { return Lock(mutex); }
  };

  Awaiter lock() { return Awaiter{this}; }
  bool isLocked() const { return locked_; }

 private:
  void unlock() {
    if (waiters_.empty()) {
      locked_ = false;
      return;
    }
    // Ownership passes straight to the next waiter.
    auto next = waiters_.front();
    waiters_.pop_front();
    next.resume();
  }
  bool locked_ = false;
  std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace sarvel::platform::system
