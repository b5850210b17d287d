#include "features/data_sync/domain/services/improved_sync_service.h"

#include <coroutine>
#include <vector>

namespace sarvel {

struct ImprovedSyncService::Flight {
  bool done = false;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> waiters;

  void finish(std::exception_ptr failure) {
    done = true;
    error = failure;
    auto resuming = std::move(waiters);
    for (auto h : resuming) h.resume();
  }
};

namespace {
struct JoinFlight {
  std::shared_ptr<ImprovedSyncService::Flight> flight;
  bool await_ready() const noexcept { return flight->done; }
  void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
  void await_resume() const {
    if (flight->error) std::rethrow_exception(flight->error);
  }
};
}  // namespace

ImprovedSyncService::ImprovedSyncService()
    : run_(std::make_shared<FullRun>()), current_(std::make_shared<std::shared_ptr<Flight>>()) {}
ImprovedSyncService::~ImprovedSyncService() = default;

void ImprovedSyncService::setFullRun(FullRun run) { *run_ = std::move(run); }

bool ImprovedSyncService::isSyncing() const { return *current_ && !(*current_)->done; }

QCoro::Task<> ImprovedSyncService::synchronizeAll(bool forceBackfill) {
  auto current = current_;
  if (auto flight = *current; flight && !flight->done) {
    co_await JoinFlight{flight};
    co_return;
  }
  auto flight = std::make_shared<Flight>();
  *current = flight;
  const FullRun run = *run_;
  std::exception_ptr failure;
  if (run) {
    try {
      auto running = run(forceBackfill);
      co_await running;
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (*current == flight) current->reset();
  flight->finish(failure);
  if (failure) std::rethrow_exception(failure);
}

const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider(
    "improvedSyncServiceProvider", [](const platform::state::Ref &) { return std::make_shared<ImprovedSyncService>(); });

}  // namespace sarvel
