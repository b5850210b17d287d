/*
 * Builds the intention repository and its remote datasource as providers and ties the repository
 * to the active parish. The parish is not fixed at construction: the repository gets a callback
 * that reads the active id on each call. Two listeners, on parish setup and on the active id,
 * clear the id the repository caches, so that a switch does not leave the old one in use.
 */
#include "features/intentions/intention_providers.h"

#include "core/providers/repository_providers.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "core/utils/uuid_generator.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "core/parish/setup_parish_listener.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<IntentionRemoteDatasourceImpl>> intentionRemoteDatasourceProvider(
    "intentionRemoteDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<IntentionRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<IntentionRepositoryImpl>> intentionRepositoryProvider(
    "intentionRepositoryProvider", [](const Ref &ref) {
      // The parish the registers work in: never merely the configuration
      // edited last.
      auto *container = &ref.container();
      // The callback holds the container as a raw pointer, so this token must be checked before
      // the pointer is used; once it has expired, the answer is "no parish".
      std::weak_ptr<bool> alive = container->lifetime();
      IntentionRepositoryImpl::ParishSource parish = [container, alive]() -> std::optional<QString> {
        if (alive.expired()) return std::nullopt;
        auto parishId = container->read(activeParishIdProvider);
        // An empty id counts as no parish, so callers have one absent case to handle.
        if (!parishId || parishId->isEmpty()) return std::nullopt;
        return parishId;
      };
      auto repository = std::make_shared<IntentionRepositoryImpl>(ref.watch(appDatabaseProvider),
                                                                  ref.watch(intentionRemoteDatasourceProvider),
                                                                  randomUuidGenerator(), std::move(parish));
      // Listeners hold the repository weakly: a strong capture would let them prolong its life.
      std::weak_ptr<IntentionRepositoryImpl> weak = repository;
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      ref.listen(activeParishIdProvider, [weak](const auto &previous, const auto &next) {
        const QString before = previous && *previous ? **previous : QString();
        // Missing and empty ids compare equal: nullopt to "" keeps the cache, "" to "p1" clears
        // it.
        if (before == next.value_or(QString())) return;
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

}  // namespace sarvel
