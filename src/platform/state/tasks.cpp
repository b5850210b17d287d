/*
 * Holds the untyped halves of the waiting helpers, where callbacks resume coroutines. A detached
 * task runs inside a guard coroutine that turns its error into a value and hands it to the
 * installed handler or the log. The first-event wait and the timed wait each settle once:
 * whichever side comes first sets a flag and resumes the waiter, and later arrivals return without
 * effect. Resuming runs the waiter inside the call that triggers it, so flags and results are set
 * before that.
 */
#include "platform/state/tasks.h"

#include "platform/state/task_view.h"

#include <stdexcept>

#include "platform/system/log.h"

namespace sarvel::platform::state {
namespace {

EscapedErrorHandler &escapedErrorHandler() {
  static EscapedErrorHandler handler;
  return handler;
}

void reportEscaped(const std::exception_ptr &error) {
  // A copy: the handler may install another while it runs.
  if (const EscapedErrorHandler handler = escapedErrorHandler()) {
    handler(error);
    return;
  }
  system::printLine(QStringLiteral("[Task] Uncaught error in a detached task: ") + describeEscapedError(error));
}

// The task is a parameter, so this coroutine's frame owns it until it ends, even though detach
// drops the returned task.
QCoro::Task<> guardDetached(QCoro::Task<> task) {
  auto finishing = attempt(std::move(task));
  const Attempt<void> outcome = co_await finishing;
  if (!outcome.ok()) reportEscaped(outcome.error());
}

}  // namespace

void setEscapedErrorHandler(EscapedErrorHandler handler) { escapedErrorHandler() = std::move(handler); }

void detach(QCoro::Task<> task) { guardDetached(std::move(task)); }

void detach(std::function<QCoro::Task<>()> start) {
  if (!start) return;
  std::optional<QCoro::Task<>> task;
  try {
    task.emplace(start());
  } catch (...) {
    reportEscaped(std::current_exception());
    return;
  }
  guardDetached(std::move(*task));
}

QString describeEscapedError(const std::exception_ptr &error) {
  if (!error) return QStringLiteral("unknown error");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

namespace detail {
namespace {

// The coroutine a task resumes when it finishes: it runs the waiting side's
// continuation and frees its own frame. Made suspended, so that nothing runs
// before the task hands control to it.
struct Continuation {
  struct promise_type {
    Continuation get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
  };
  std::coroutine_handle<promise_type> handle;
};

void runThen(const std::function<void()> &then) {
  try {
    then();
  } catch (...) {
    // The task's owner is gone from the stack by now: nobody to hand it to.
  }
}

Continuation continueWith(std::function<void()> then) {
  runThen(then);
  co_return;
}

}  // namespace

void afterTask(const TaskView &task, std::function<void()> then) {
  // A finished task has no completion left to come, so the continuation runs here, before this
  // function returns.
  if (task.ready(task.task)) {
    runThen(then);
    return;
  }
  task.suspend(task.task, continueWith(std::move(then)).handle);
}

bool FirstEventCore::claim() {
  if (done) return false;
  done = true;
  return true;
}

void FirstEventCore::wake() {
  if (auto w = std::exchange(waiter, {})) w.resume();
}

bool FirstEventCore::park(Subscription listening, std::coroutine_handle<> h) {
  // Stored even when the event has already come, because finishWait cancels it; wake had no waiter
  // to resume in that case.
  subscription = std::move(listening);
  if (done) return false;  // answered while subscribing
  waiter = h;
  return true;
}

void FirstEventCore::finishWait() {
  subscription.cancel();
  if (error) std::rethrow_exception(error);
}

std::function<void(std::exception_ptr)> FirstEventCore::errorSink(std::weak_ptr<FirstEventCore> core) {
  return [core = std::move(core)](std::exception_ptr e) {
    auto s = core.lock();
    if (!s || !s->claim()) return;
    s->error = std::move(e);
    s->wake();
  };
}

struct TimedWait::Race {
  bool settled = false;
  bool finished = false;
  std::coroutine_handle<> waiter;
  system::TimerId timer = 0;

  void settle() {
    if (settled) return;
    settled = true;
    // A nonzero id means the bound is still running: a task done after 20 of 50 ms cancels it
    // here, while the timer's own callback zeroes the id first.
    if (timer) system::timeSource().cancel(std::exchange(timer, 0));
    if (auto h = std::exchange(waiter, {})) h.resume();
  }
};

TimedWait::TimedWait(const TaskView &task, qint64 ms) : race_(std::make_shared<Race>()), ms_(ms) {
  // The continuation shares ownership, because the task may finish after this wait is gone. For a
  // task already finished it runs within this constructor, so await_ready is true and no timer
  // starts.
  std::shared_ptr<Race> race = race_;
  afterTask(task, [race] {
    if (race->settled) return;  // too late: nobody listens any more
    race->finished = true;
    race->settle();
  });
}

bool TimedWait::await_ready() const noexcept { return race_->settled; }

void TimedWait::await_suspend(std::coroutine_handle<> waiter) {
  race_->waiter = waiter;
  std::weak_ptr<Race> weak = race_;
  // The timer holds the race only weakly, and a bound of -5 is started as 0.
  race_->timer = system::timeSource().start(ms_ < 0 ? 0 : ms_, false, [weak] {
    if (auto r = weak.lock()) {
      r->timer = 0;
      r->settle();
    }
  });
}

bool TimedWait::finished() const { return race_->finished; }

}  // namespace detail

}  // namespace sarvel::platform::state
