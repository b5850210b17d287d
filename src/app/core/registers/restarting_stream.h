#pragma once

// A back-end stream that starts again after an error instead of going
// silent: after 2, 4, 8, 16 and 32 s, then every 60 s, as the realtime
// subscriptions of the synchronisation wait. A delivery resets the waits.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/error/exceptions.h"
#include "platform/state/stream.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

// The wait before the given restart (0 for the first).
inline qint64 restartDelayMs(int attempt) {
  static const qint64 waits[] = {2000, 4000, 8000, 16000, 32000};
  return attempt < 5 ? waits[attempt] : 60000;
}

template <typename T>
platform::state::Stream<T> restartingStream(std::function<platform::state::Stream<T>()> open, QString errorLine) {
  using Out = platform::state::Stream<T>;
  return Out([open, errorLine](typename Out::DataFn onData, typename Out::ErrorFn) {
    struct State {
      bool cancelled = false;
      int attempt = 0;
      platform::state::Subscription current;
      platform::system::Timer timer;
      std::function<void()> start;
    };
    auto state = std::make_shared<State>();
    std::weak_ptr<State> weak = state;
    state->start = [weak, open, onData, errorLine] {
      auto s = weak.lock();
      if (!s || s->cancelled) return;
      s->current = open().listen(
          [weak, onData](const T &value) {
            if (auto live = weak.lock()) live->attempt = 0;
            onData(value);
          },
          [weak, errorLine](std::exception_ptr error) {
            auto live = weak.lock();
            if (!live || live->cancelled) return;
            const qint64 wait = restartDelayMs(live->attempt++);
            platform::system::printLine(errorLine + describeError(error) +
                                        QStringLiteral(" (again in %1 s)").arg(wait / 1000));
            live->timer.startSingleShot(wait, [weak] {
              if (auto again = weak.lock()) {
                again->current.cancel();
                again->start();
              }
            });
          });
    };
    state->start();
    return platform::state::Subscription([state] {
      state->cancelled = true;
      state->timer.stop();
      state->current.cancel();
      state->start = nullptr;
    });
  });
}

}  // namespace sarvel::registers
