#pragma once

// The blocking first synchronisation after sign-in: an immediate run, a wait
// until it settles (20 s at most), then the parish configuration, logo and
// signature are read so that their caches are warm.

#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

class FullSyncService {
 public:
  static constexpr qint64 kSettleDeadlineMs = 20000;
  static constexpr qint64 kPollMs = 150;

  explicit FullSyncService(platform::state::ProviderContainer *container) : container_(container) {}
  virtual ~FullSyncService() = default;
  virtual QCoro::Task<> runBlocking();

 private:
  platform::state::ProviderContainer *container_;
};

extern const platform::state::Provider<std::shared_ptr<FullSyncService>> fullSyncServiceProvider;

}  // namespace sarvel
