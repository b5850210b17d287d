/*
 * Keeps the local table as the source of answers and treats the back end as a follower. A write is
 * stored locally first and awaited, then sent in the background, so the caller neither waits for
 * the network nor sees its errors. After an add or update arrives in time, the stored row is
 * compared with the one sent before it is written again as synchronised. Listing does wait for the
 * back end, and the isSynced flag of each local row decides whether a fetched copy may replace it.
 */
#include "core/parish/data/repositories/priest_repository_impl.h"

#include <functional>

#include "core/utils/test_environment.h"
#include "core/parish/data/datasources/priests_local_datasource.h"
#include "core/parish/data/datasources/priests_remote_datasource.h"
#include "platform/system/time_source.h"

namespace sarvel {

using PriestsLocal = std::shared_ptr<PriestsLocalDataSource>;
using PriestsRemote = std::shared_ptr<PriestsRemoteDataSource>;

namespace {

// The remote call, then (only when it answered within the limit) the
// completion. Every error is dropped.
QCoro::Task<> runPriestCallLimited(int limitMs, std::function<QCoro::Task<>()> remoteCall,
                                   std::function<QCoro::Task<>()> completion) {
  // Shared with the timer's callback, which only sets the flag and does not cancel the call. With
  // a limit of 10000 ms, an answer after 12 s finds the flag set and the completion is skipped.
  auto expired = std::make_shared<bool>(false);
  platform::system::Timer limit;
  limit.startSingleShot(limitMs, [expired] { *expired = true; });
  try {
    auto calling = remoteCall();
    co_await calling;
    if (*expired || !completion) co_return;
    // The limit covers the remote call alone, not the local work of the completion.
    limit.stop();
    auto completing = completion();
    co_await completing;
  } catch (...) {
  }
}

// The callables are passed on by value, so the coroutine's frame owns them while it is suspended.
// Without a completion the run ends after the remote call.
void inPriestBackground(int limitMs, std::function<QCoro::Task<>()> remoteCall,
                        std::function<QCoro::Task<>()> completion = {}) {
  backgroundRun([limitMs, remoteCall = std::move(remoteCall), completion = std::move(completion)]() {
    return runPriestCallLimited(limitMs, remoteCall, completion);
  });
}

// Dates and the isSynced flag are left out, so rows that differ only in these count as the same
// version. Ids are not compared because the callers look the row up by id.
bool sameContent(const Priest &a, const Priest &b) {
  return a.parishId() == b.parishId() && a.firstName() == b.firstName() && a.lastName() == b.lastName() &&
         a.title() == b.title() && a.isMain() == b.isMain() && a.isDeleted() == b.isDeleted();
}

// Only the version sent is marked synchronised, never a newer local one.
QCoro::Task<> markAddedSynced(PriestsLocal local, Priest written, Priest priest) {
  auto finding = local->findPriest(priest.id());
  const auto stored = co_await finding;
  // If "Jan" was sent and the row was changed to "Adam" meanwhile, the contents differ and the
  // newer row is left as it is.
  if (!stored || !sameContent(*stored, written)) co_return;
  auto storing = local->addPriest(priest.copyWith({.isSynced = true}));
  co_await storing;
}

// The sent priest serves for the comparison as it is, since its isSynced flag plays no part there.
// A row deleted meanwhile differs in isDeleted and is left alone.
QCoro::Task<> markUpdatedSynced(PriestsLocal local, Priest priest) {
  auto finding = local->findPriest(priest.id());
  const auto stored = co_await finding;
  if (stored && !sameContent(*stored, priest)) co_return;
  auto storing = local->updatePriest(priest.copyWith({.isSynced = true}));
  co_await storing;
}

}  // namespace

int PriestRepositoryImpl::remoteLimitMs() { return isTestEnvironment() ? 1000 : 10000; }

// The parameter hides the static function of the same name, hence the qualified call.
PriestRepositoryImpl::PriestRepositoryImpl(PriestsLocal local, PriestsRemote remote, std::optional<int> remoteLimitMs)
    : local_(std::move(local)), remote_(std::move(remote)), limitMs_(remoteLimitMs.value_or(PriestRepositoryImpl::remoteLimitMs())) {}

QCoro::Task<std::vector<Priest>> PriestRepositoryImpl::listPriests(QString parishId) {
  auto local = local_;
  auto remote = remote_;
  auto first = local->listPriests(parishId);
  co_await first;
  // Rows are stored one at a time: if the third fails, the first two stay and the rest are
  // skipped.
  try {
    auto fetching = remote->listPriests(parishId);
    const std::vector<Priest> received = co_await fetching;
    for (const auto &priest : received) {
      // A local change not yet sent (an edit or a deletion) is newer than
      // the back end's copy and stays.
      auto finding = local->findPriest(priest.id());
      // The lookup also returns rows marked deleted, so a pending deletion is not mistaken for an
      // unknown priest and undone.
      const auto stored = co_await finding;
      if (stored && !stored->isSynced()) continue;
      auto writing = local->addPriest(priest);
      co_await writing;
    }
  } catch (...) {
    // Offline or a malformed answer: the local list stands.
  }
  auto reading = local->listPriests(parishId);
  co_return co_await reading;
}

// A failed local write reaches the caller and nothing is sent. The callbacks hold copies of what
// they need, not this repository.
QCoro::Task<> PriestRepositoryImpl::addPriest(Priest priest) {
  auto local = local_;
  auto remote = remote_;
  const int limitMs = limitMs_;
  const Priest written = priest.copyWith({.isSynced = false});
  auto writing = local->addPriest(written);
  co_await writing;
  inPriestBackground(limitMs, [remote, priest]() { return remote->addPriest(priest); },
               [local, written, priest]() { return markAddedSynced(local, written, priest); });
}

QCoro::Task<> PriestRepositoryImpl::updatePriest(Priest priest) {
  auto local = local_;
  auto remote = remote_;
  const int limitMs = limitMs_;
  auto writing = local->updatePriest(priest.copyWith({.isSynced = false}));
  co_await writing;
  inPriestBackground(limitMs, [remote, priest]() { return remote->updatePriest(priest); },
               [local, priest]() { return markUpdatedSynced(local, priest); });
}

// The local deletion has to finish first, because it yields the revision the remote call must
// name.
QCoro::Task<> PriestRepositoryImpl::deletePriest(QString id) {
  auto local = local_;
  auto remote = remote_;
  const int limitMs = limitMs_;
  auto deleting = local->deletePriest(id);
  const qint64 revision = co_await deleting;
  inPriestBackground(limitMs, [remote, id, revision]() { return remote->deletePriest(id, revision); });
}

}  // namespace sarvel
