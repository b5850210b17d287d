#pragma once

// Looks every 90 s whether realtime is active while someone is signed in and
// restarts the channels, at most three times in a row; restarts at once
// whenever connectivity comes back.

#include <functional>

#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

class RealtimeWatchdog {
 public:
  static constexpr qint64 kPeriodMs = 90 * 1000;
  static constexpr int kMaxRestarts = 3;

  struct Hooks {
    std::function<bool()> realtimeActive;
    std::function<bool()> signedIn;
    std::function<void()> restartChannels;
    std::function<platform::state::Stream<bool>()> connectivityRestored;
  };
  explicit RealtimeWatchdog(Hooks hooks);
  ~RealtimeWatchdog();

  void start();
  void stop();
  int restartAttempts() const { return restartAttempts_; }

 private:
  void tick();
  void restart();

  Hooks hooks_;
  int restartAttempts_ = 0;
  platform::system::Timer timer_;
  platform::state::Subscription restored_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
