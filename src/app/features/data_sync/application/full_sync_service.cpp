/*
 * Drives the first synchronisation after sign-in and answers when the initial data can be treated
 * as settled. The blocking run triggers the background controller, polls the shared sync status
 * and then reads the parish data, while the provider below only watches that same status and
 * starts no run itself. Both hold the container as a raw pointer, so its lifetime token is checked
 * again after a suspension before the container is read.
 */
#include "features/data_sync/application/full_sync_service.h"

#include "core/providers/repository_providers.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "features/parish_setup/data/datasources/parish_configuration_local_datasource.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "platform/system/time_source.h"

namespace sarvel {

// An exception from the trigger or from one of the reads reaches the caller; nothing is caught
// here.
QCoro::Task<> FullSyncService::runBlocking() {
  auto *c = container_;
  // The run can outlast the container (sign-out, a closed window): then it simply ends.
  std::weak_ptr<bool> alive = c->lifetime();
  auto controller = c->read(backgroundSyncControllerProvider);
  auto triggering = controller->triggerImmediateSync(QStringLiteral("auth_login_blocking"), true);
  co_await triggering;
  const qint64 deadline = platform::system::timeSource().monotonicMs() + kSettleDeadlineMs;
  while (true) {
    if (alive.expired()) co_return;
    const auto status = c->read(syncStatusProvider);
    if (!(status.isPushing || status.isPulling)) break;
    // The deadline ends only the waiting: a run still in progress goes on, and the reads below
    // happen anyway.
    if (platform::system::timeSource().monotonicMs() >= deadline) break;
    co_await platform::system::delay(kPollMs);
  }
  if (alive.expired()) co_return;
  auto repository = c->read(parishConfigurationRepositoryProvider);
  auto configuration = repository->getParishConfiguration();
  co_await configuration;
  if (alive.expired()) co_return;
  // Nothing below touches the container again, so no lifetime check is needed between the two
  // reads.
  auto local = c->read(parishConfigurationLocalDataSourceProvider);
  auto logo = local->getLogoPath();
  co_await logo;
  auto signature = local->getSignaturePath();
  co_await signature;
}

const platform::state::Provider<std::shared_ptr<FullSyncService>> fullSyncServiceProvider(
    "fullSyncServiceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<FullSyncService>(&ref.container()); });

namespace {

// Yields true on every path, including a failed setup, a timeout and a vanished container, so the
// value means "stop waiting" and not "data arrived".
QCoro::Task<bool> fullSyncInitialWait(platform::state::Ref ref) {
  auto *c = &ref.container();
  std::weak_ptr<bool> alive = c->lifetime();
  try {
    // The setup state, 8 s at most.
    const qint64 deadline = platform::system::timeSource().monotonicMs() + 8000;
    std::optional<ParishSetupState> setup;
    while (!alive.expired()) {
      const auto value = c->read(parishSetupNotifierProvider);
      if (value.hasError()) co_return true;
      if (!value.isLoading() && value.hasValue()) {
        setup = *value.valueOrNull();
        break;
      }
      if (platform::system::timeSource().monotonicMs() >= deadline) co_return true;
      co_await platform::system::delay(50);
    }
    // Without a chosen parish there is nothing to wait for.
    if (!setup || !setup->parishConfiguration || setup->parishConfiguration->id().isEmpty()) co_return true;
    // At most 30 polls of 200 ms, about 6 s; with the 8 s above the wait lasts roughly 14 s.
    for (int i = 0; i < 30 && !alive.expired(); ++i) {
      const auto status = c->read(syncStatusProvider);
      if (!status.isPushing && !status.isPulling) break;
      co_await platform::system::delay(200);
    }
  } catch (...) {
    // The wait never fails.
  }
  co_return true;
}

}  // namespace

const platform::state::FutureProvider<bool> initialSyncCompleteProvider(
    "initialSyncCompleteProvider", [](platform::state::Ref ref) -> QCoro::Task<bool> {
      // A changed configuration (a parish that arrived, another one chosen) is waited for again.
      ref.watch(parishConfigTableTickProvider);
      auto waiting = fullSyncInitialWait(ref);
      const bool done = co_await waiting;
      co_return done;
    });

}  // namespace sarvel
