#pragma once

// What the interface-thread benchmarks share: a task run to its end on the
// event loop with the loop's longest pause meanwhile, the thread's own CPU
// time, and the offscreen main.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <ctime>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/tasks.h"

namespace sarvel::bench {

inline double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename T>
T runOnLoop(QCoro::Task<T> task, double *stallMs = nullptr) {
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
  QElapsedTimer gap;
  gap.start();
  double worst = 0;
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    worst = std::max(worst, gap.nsecsElapsed() / 1e6);
    gap.restart();
  }
  if (stallMs) *stallMs = worst;
  if (error) std::rethrow_exception(error);
  return std::move(*out);
}

inline void runOnLoop(QCoro::Task<> task, double *stallMs = nullptr) {
  auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
    co_await std::move(t);
    co_return true;
  };
  runOnLoop(wrap(std::move(task)), stallMs);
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
