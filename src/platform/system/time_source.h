#pragma once

// Clock and timers behind one replaceable source, so that tests can run
// minutes of timers in virtual time. Everything runs on the UI thread.

#include <QDateTime>
#include <coroutine>
#include <cstdint>
#include <functional>

namespace sarvel::platform::system {

using TimerId = std::uint64_t;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Wall-clock time in UTC.
  virtual QDateTime now() const = 0;
  // Milliseconds of a clock that never goes back.
  virtual qint64 monotonicMs() const = 0;
  // Starts a timer; the callback runs on the UI thread. Returns a non-zero id.
  virtual TimerId start(qint64 intervalMs, bool repeat, std::function<void()> callback) = 0;
  virtual void cancel(TimerId id) = 0;
  virtual bool isActive(TimerId id) const = 0;
};

// The source in force (the real one unless a test installed another).
TimeSource &timeSource();
// Installs a source; nullptr restores the real one. The caller keeps ownership.
void setTimeSource(TimeSource *source);

inline QDateTime nowUtc() { return timeSource().now(); }

// A timer owned by an object: stopped when the object goes.
class Timer {
 public:
  Timer() = default;
  ~Timer();
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;

  void startSingleShot(qint64 ms, std::function<void()> callback);
  void startPeriodic(qint64 ms, std::function<void()> callback);
  void stop();
  bool isActive() const;

 private:
  TimerId id_ = 0;
  TimeSource *source_ = nullptr;
};

// co_await delay(ms): resumes the coroutine after ms on the UI thread.
struct DelayAwaiter {
  qint64 ms;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    timeSource().start(ms < 0 ? 0 : ms, false, [handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};
inline DelayAwaiter delay(qint64 ms) { return DelayAwaiter{ms}; }

// Virtual time: nothing fires until advance() is called; timers fire in
// order of due time (then start order), and callbacks may start new timers.
class VirtualTimeSource : public TimeSource {
 public:
  explicit VirtualTimeSource(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));
  QDateTime now() const override;
  qint64 monotonicMs() const override { return elapsedMs_; }
  TimerId start(qint64 intervalMs, bool repeat, std::function<void()> callback) override;
  void cancel(TimerId id) override;
  bool isActive(TimerId id) const override;

  // Moves time forward by ms, firing every timer that falls due meanwhile.
  void advance(qint64 ms);
  // Sets the wall clock without firing timers (a clock jump).
  void setNow(const QDateTime &utc);
  int pendingTimers() const;

 private:
  struct Entry {
    TimerId id;
    qint64 due;
    qint64 interval;
    bool repeat;
    std::uint64_t order;
    std::function<void()> callback;
  };
  QDateTime origin_;
  qint64 wallOffsetMs_ = 0;
  qint64 elapsedMs_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::vector<Entry> entries_;
};

}  // namespace sarvel::platform::system
