#include "data/local/database_request_queue.h"

#include <QMetaObject>

#include "platform/system/time_source.h"

namespace sarvel::data::local {

struct DatabaseRequestQueue::State {
  std::deque<std::function<QCoro::Task<void>()>> entries;
  bool processing = false;
  QObject context;
};

namespace {
QCoro::Task<void> runLoop(std::shared_ptr<DatabaseRequestQueue::State> state);
}

DatabaseRequestQueue::DatabaseRequestQueue() : state_(std::make_shared<State>()) {}

DatabaseRequestQueue::~DatabaseRequestQueue() = default;

bool DatabaseRequestQueue::processing() const { return state_->processing; }

void DatabaseRequestQueue::append(std::function<QCoro::Task<void>()> run) {
  state_->entries.push_back(std::move(run));
  if (state_->processing) return;  // the running loop will reach it
  state_->processing = true;
  // Right after the current piece of work, before timers and input.
  auto state = state_;
  QMetaObject::invokeMethod(&state_->context, [state] { runLoop(state); }, Qt::QueuedConnection);
}

namespace {
QCoro::Task<void> runLoop(std::shared_ptr<DatabaseRequestQueue::State> state) {
  while (!state->entries.empty()) {
    auto run = std::move(state->entries.front());
    state->entries.pop_front();
    auto pause = platform::system::delay(DatabaseRequestQueue::pauseMs);
    co_await pause;
    // The entry completes its own slot, with the value or the error.
    auto running = run();
    co_await running;
  }
  state->processing = false;
}
}  // namespace

}  // namespace sarvel::data::local
