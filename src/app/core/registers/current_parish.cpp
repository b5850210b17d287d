/*
 * Loads a parish id on demand and keeps the first non-empty answer in a State that callers share
 * through read(). clear() drops the answer, detaches the running load and moves a counter, which
 * read() compares after its wait.
 */
#include "core/registers/current_parish.h"

#include "platform/state/tasks.h"

namespace sarvel::registers {

struct CurrentParish::State {
  Load load;
  std::optional<QString> kept;
  platform::state::SharedLoad<std::optional<QString>> reading;
  quint64 clearings = 0;
};

// Static, with its own share of the State, so a waiting read outlives the CurrentParish that
// started it.
QCoro::Task<std::optional<QString>> CurrentParish::read(std::shared_ptr<State> state) {
  if (state->kept && !state->kept->isEmpty()) co_return std::optional<QString>(state->kept);
  // If this is 0 and clear() makes it 1 during the wait, the result is returned but not kept.
  const quint64 clearings = state->clearings;
  auto loading = state->reading.run(state->load);
  const std::optional<QString> parishId = co_await loading;
  if (state->clearings == clearings && parishId && !parishId->isEmpty()) state->kept = parishId;
  co_return parishId;
}

CurrentParish::CurrentParish(Load load) : state_(std::make_shared<State>()) { state_->load = std::move(load); }

CurrentParish::~CurrentParish() = default;

QCoro::Task<std::optional<QString>> CurrentParish::get() const { return read(state_); }

void CurrentParish::clear() {
  state_->kept.reset();
  // A read still running may have seen the parish before the change.
  state_->reading.forget();
  ++state_->clearings;
}

}  // namespace sarvel::registers
