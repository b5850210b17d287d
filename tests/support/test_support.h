#pragma once

// Shared helpers of the test suites: temporary folders, virtual time, captured
// log lines and running coroutines to completion.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::test {

class TempDir {
 public:
  TempDir() : dir_(QDir::tempPath() + QStringLiteral("/sarvel-test-XXXXXX")) {}
  QString path() const { return dir_.path(); }
  QString file(const QString &name) const { return dir_.filePath(name); }
  bool isValid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

// Installs virtual time for its lifetime.
class VirtualTime {
 public:
  VirtualTime() { platform::system::setTimeSource(&source_); }
  ~VirtualTime() { platform::system::setTimeSource(nullptr); }
  void advance(qint64 ms) { source_.advance(ms); }
  platform::system::VirtualTimeSource &source() { return source_; }

 private:
  platform::system::VirtualTimeSource source_;
};

// Collects diagnostic lines for its lifetime.
class LogCapture {
 public:
  LogCapture() {
    platform::system::setLogSink([this](const QString &line) { lines_.append(line); });
  }
  ~LogCapture() { platform::system::setLogSink({}); }
  const QStringList &lines() const { return lines_; }
  bool contains(const QString &fragment) const {
    for (const auto &l : lines_)
      if (l.contains(fragment)) return true;
    return false;
  }
  void clear() { lines_.clear(); }

 private:
  QStringList lines_;
};

// Processes events until the predicate holds or the time runs out.
inline bool processEventsUntil(const std::function<bool()> &done, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs a task on the event loop until it finishes (at most timeoutMs) and
// returns its value or rethrows its error.
template <typename T>
T await(QCoro::Task<T> &&task, int timeoutMs = 30000) {
  std::optional<T> result;
  std::exception_ptr error;
  bool done = false;
  auto runner = [](QCoro::Task<T> t, std::optional<T> *r, std::exception_ptr *e, bool *d) -> QCoro::Task<> {
    try {
      r->emplace(co_await std::move(t));
    } catch (...) {
      *e = std::current_exception();
    }
    *d = true;
  };
  auto running = runner(std::move(task), &result, &error, &done);
  if (!processEventsUntil([&] { return done; }, timeoutMs)) throw std::runtime_error("task did not finish in time");
  if (error) std::rethrow_exception(error);
  return std::move(*result);
}
inline void await(QCoro::Task<> &&task, int timeoutMs = 30000) {
  auto wrapped = [](QCoro::Task<> t) -> QCoro::Task<bool> {
    co_await std::move(t);
    co_return true;
  };
  await(wrapped(std::move(task)), timeoutMs);
}

}  // namespace sarvel::test
