#include "platform/system/time_source.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTimeZone>
#include <algorithm>
#include <unordered_map>

namespace sarvel::platform::system {
namespace {

class RealTimeSource : public TimeSource {
 public:
  RealTimeSource() { clock_.start(); }
  QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
  qint64 monotonicMs() const override { return clock_.elapsed(); }

  TimerId start(qint64 intervalMs, bool repeat, std::function<void()> callback) override {
    const TimerId id = next_++;
    auto *timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(static_cast<int>(std::min<qint64>(intervalMs, INT32_MAX)));
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeat, cb = std::move(callback)] {
      if (!repeat) release(id);
      cb();
    });
    timers_[id] = timer;
    timer->start();
    return id;
  }

  void cancel(TimerId id) override { release(id); }
  bool isActive(TimerId id) const override { return timers_.count(id) > 0; }

 private:
  void release(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    // While the application closes, posting the deletion would wait for the
    // event list that the closing holds (work dropped at exit lands here):
    // the timer goes at once then.
    if (QCoreApplication::closingDown() || !QCoreApplication::instance())
      delete it->second;
    else
      it->second->deleteLater();
    timers_.erase(it);
  }

  QElapsedTimer clock_;
  TimerId next_ = 1;
  std::unordered_map<TimerId, QTimer *> timers_;
};

// Never destroyed: timers of work still in flight at exit are cancelled, and
// other threads read the time, after the static objects have gone.
RealTimeSource &realSource() {
  static auto *source = new RealTimeSource;
  return *source;
}

TimeSource *installed = nullptr;

}  // namespace

TimeSource &timeSource() { return installed ? *installed : realSource(); }
void setTimeSource(TimeSource *source) { installed = source; }

Timer::~Timer() { stop(); }

void Timer::startSingleShot(qint64 ms, std::function<void()> callback) {
  stop();
  source_ = &timeSource();
  id_ = source_->start(ms, false, std::move(callback));
}

void Timer::startPeriodic(qint64 ms, std::function<void()> callback) {
  stop();
  source_ = &timeSource();
  id_ = source_->start(ms, true, std::move(callback));
}

void Timer::stop() {
  // A test may have swapped the source since; cancel only in the one that
  // owns the id. The real source never goes, and a real timer left running
  // would call into its dead owner.
  if (id_ != 0 && (source_ == &timeSource() || source_ == &realSource())) source_->cancel(id_);
  id_ = 0;
  source_ = nullptr;
}

bool Timer::isActive() const {
  return id_ != 0 && source_ == &timeSource() && source_->isActive(id_);
}

VirtualTimeSource::VirtualTimeSource(QDateTime start) : origin_(start.toUTC()) {}

QDateTime VirtualTimeSource::now() const { return origin_.addMSecs(elapsedMs_ + wallOffsetMs_); }

TimerId VirtualTimeSource::start(qint64 intervalMs, bool repeat, std::function<void()> callback) {
  const TimerId id = nextId_++;
  const qint64 interval = std::max<qint64>(0, intervalMs);
  entries_.push_back({id, elapsedMs_ + interval, interval, repeat, nextOrder_++, std::move(callback)});
  return id;
}

void VirtualTimeSource::cancel(TimerId id) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry &e) { return e.id == id; }),
                 entries_.end());
}

bool VirtualTimeSource::isActive(TimerId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry &e) { return e.id == id; });
}

void VirtualTimeSource::advance(qint64 ms) {
  const qint64 target = elapsedMs_ + std::max<qint64>(0, ms);
  for (;;) {
    auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry &a, const Entry &b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == entries_.end() || next->due > target) break;
    elapsedMs_ = std::max(elapsedMs_, next->due);
    std::function<void()> callback = next->callback;
    if (next->repeat) {
      // A zero interval would spin forever within one advance.
      next->due += std::max<qint64>(1, next->interval);
      next->order = nextOrder_++;
    } else {
      entries_.erase(next);
    }
    callback();
  }
  elapsedMs_ = target;
}

void VirtualTimeSource::setNow(const QDateTime &utc) {
  wallOffsetMs_ = origin_.msecsTo(utc.toUTC()) - elapsedMs_;
}

int VirtualTimeSource::pendingTimers() const { return static_cast<int>(entries_.size()); }

}  // namespace sarvel::platform::system
