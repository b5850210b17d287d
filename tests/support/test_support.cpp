#include "support/test_support.h"

namespace sarvel::test {

TempDir::TempDir() : dir_(QDir::tempPath() + QStringLiteral("/sarvel-test-XXXXXX")) {}
TempDir::~TempDir() = default;
QString TempDir::path() const { return dir_.path(); }
QString TempDir::file(const QString &name) const { return dir_.filePath(name); }
bool TempDir::isValid() const { return dir_.isValid(); }

VirtualTime::VirtualTime() { platform::system::setTimeSource(&source_); }
VirtualTime::~VirtualTime() { platform::system::setTimeSource(nullptr); }
void VirtualTime::advance(qint64 ms) { source_.advance(ms); }

LogCapture::LogCapture() {
  platform::system::setLogSink([this](const QString &line) { lines_.append(line); });
}
LogCapture::~LogCapture() { platform::system::setLogSink({}); }
bool LogCapture::contains(const QString &fragment) const {
  for (const auto &l : lines_)
    if (l.contains(fragment)) return true;
  return false;
}
void LogCapture::clear() { lines_.clear(); }

bool processEventsUntil(Condition done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  QTimer wake;
  wake.setInterval(5);
  wake.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Then all that it set off, up to 20 ms, before the predicate is asked again.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool processDeletionsUntil(Condition done, int timeoutMs) {
  return processEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
  }, timeoutMs);
}

void settleEvents(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool waitForNextSecond(int timeoutMs) {
  const qint64 second = platform::system::nowUtc().toSecsSinceEpoch();
  return processEventsUntil([second] { return platform::system::nowUtc().toSecsSinceEpoch() > second; }, timeoutMs);
}

}  // namespace sarvel::test

namespace sarvel::test::detail {

namespace {

// A coroutine that waits, suspended, until the task it was handed to resumes
// it on finishing; it then sets its flag and frees its own frame.
struct FinishedMark {
  struct promise_type {
    FinishedMark get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

// The flag is shared: a task that finishes after its wait timed out still
// finds it alive.
FinishedMark markFinished(std::shared_ptr<std::atomic<bool>> done) {
  done->store(true);
  co_return;
}

}  // namespace

std::shared_ptr<const std::atomic<bool>> finishedFlag(void (*suspend)(void *awaiter, std::coroutine_handle<> waiter),
                                                      void *awaiter) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  suspend(awaiter, markFinished(done).handle);
  return done;
}

void waitForFlag(const std::atomic<bool> &done, int timeoutMs) {
  if (!processEventsUntil([&done] { return done.load(); }, timeoutMs))
    throw std::runtime_error("task did not finish in time");
}

}  // namespace sarvel::test::detail
