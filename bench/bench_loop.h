#pragma once

// What the interface-thread benchmarks share: the event loop run until a
// condition holds or a task ends, with the loop's longest pause meanwhile, the
// thread's own CPU time, and the offscreen main.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <ctime>
#include <optional>
#include <type_traits>
#include <qcoro/qcorotask.h>

#include "platform/state/tasks.h"

namespace sarvel::bench {

inline double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the event loop until done() holds (or timeoutMs passes) and gives the
// longest pause of the loop meanwhile. The loop sleeps between events and a
// 1 ms precise tick measures the pauses, so the thread's CPU time over the
// run is its own work, not the wait.
struct LoopPause {
  double stallMs = 0;
  // The thread's CPU time between two ticks at most: a loaded machine
  // stretches the pauses, not this.
  double busyMs = 0;
  // How many of those stretches took more than a frame (16 ms) of CPU time.
  int longStretches = 0;
  bool timedOut = false;
};
// `begin` runs once the clocks run: what it does at once counts as a pause.
inline LoopPause runLoopUntil(const std::function<bool()> &done, int timeoutMs = 60000,
                              const std::function<void()> &begin = {}) {
  LoopPause out;
  QElapsedTimer gap, wall;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  double cpuAtTick = threadCpuMs();
  const auto ticked = [&] {
    out.stallMs = std::max(out.stallMs, gap.nsecsElapsed() / 1e6 - 1.0);
    gap.restart();
    const double cpu = threadCpuMs();
    out.busyMs = std::max(out.busyMs, cpu - cpuAtTick);
    if (cpu - cpuAtTick > 16.0) ++out.longStretches;
    cpuAtTick = cpu;
  };
  QObject::connect(&tick, &QTimer::timeout, ticked);
  wall.start();
  gap.start();
  tick.start();
  if (begin) begin();
  while (!done()) {
    if (wall.elapsed() > timeoutMs) {
      out.timedOut = true;
      break;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  ticked();
  return out;
}

template <typename T>
T runOnLoop(QCoro::Task<T> task, double *stallMs = nullptr, double *busyMs = nullptr) {
  std::optional<T> out;
  bool done = false;
  std::exception_ptr error;
  auto run = [](QCoro::Task<T> t, std::optional<T> *o, bool *d, std::exception_ptr *e) -> QCoro::Task<> {
    try {
      o->emplace(co_await std::move(t));
    } catch (...) {
      *e = std::current_exception();
    }
    *d = true;
  };
  platform::state::detach(run(std::move(task), &out, &done, &error));
  const LoopPause pause = runLoopUntil([&done] { return done; }, 600000);
  if (stallMs) *stallMs = pause.stallMs;
  if (busyMs) *busyMs = pause.busyMs;
  if (error) std::rethrow_exception(error);
  return std::move(*out);
}

inline void runOnLoop(QCoro::Task<> task, double *stallMs = nullptr, double *busyMs = nullptr) {
  auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
    co_await std::move(t);
    co_return true;
  };
  runOnLoop(wrap(std::move(task)), stallMs, busyMs);
}

// The task made once the clocks run: what it does before its first wait
// (a task starts at once) counts as a pause too.
template <typename Make>
typename std::invoke_result_t<Make>::value_type runMadeOnLoop(Make make, double *stallMs = nullptr,
                                                             double *busyMs = nullptr) {
  using T = typename std::invoke_result_t<Make>::value_type;
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  std::optional<Stored> out;
  bool done = false;
  std::exception_ptr error;
  auto run = [](Make m, std::optional<Stored> *o, bool *d, std::exception_ptr *e) -> QCoro::Task<> {
    try {
      auto t = m();
      if constexpr (std::is_void_v<T>) {
        co_await t;
        o->emplace(true);
      } else {
        o->emplace(co_await t);
      }
    } catch (...) {
      *e = std::current_exception();
    }
    *d = true;
  };
  const LoopPause pause = runLoopUntil([&done] { return done; }, 600000, [&] {
    platform::state::detach(run(std::move(make), &out, &done, &error));
  });
  if (stallMs) *stallMs = pause.stallMs;
  if (busyMs) *busyMs = pause.busyMs;
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) return std::move(*out);
}

inline int offscreenMain(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace sarvel::bench
