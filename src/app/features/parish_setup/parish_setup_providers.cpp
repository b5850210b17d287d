/*
 * Builds the data layer of parish set-up as a chain of providers: the database feeds the local
 * sources, the back-end API feeds the remote ones, and each repository joins one of each. Because
 * every link is watched, replacing the database or the client rebuilds what depends on it.
 * onSetupParishChange() stands apart: it lets other providers drop what they hold when the set-up
 * state moves to a different parish.
 */
#include "core/providers/repository_providers.h"

#include <optional>

#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/parish_setup/setup_parish_listener.h"
#include "features/parish_setup/data/datasources/parish_configuration_local_datasource.h"
#include "features/parish_setup/data/datasources/parish_configuration_remote_datasource.h"
#include "features/parish_setup/data/datasources/priests_local_datasource.h"
#include "features/parish_setup/data/datasources/priests_remote_datasource.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "features/parish_setup/data/repositories/priest_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

namespace {

// The identifier of the configuration in the set-up state; none while it is
// loading without an earlier value or holds no configuration.
std::optional<QString> setupParishIdOf(const platform::state::AsyncValue<ParishSetupState> &state) {
  const auto &value = state.valueOrNull();
  if (!value || !value->parishConfiguration) return std::nullopt;
  return value->parishConfiguration->id();
}

}  // namespace

// Listens instead of watching, so the caller is not rebuilt with each set-up state; it hears of a
// change through clear alone.
void onSetupParishChange(const Ref &ref, std::function<void()> clear) {
  ref.listen(parishSetupNotifierProvider,
             [clear = std::move(clear)](const auto &previous, const auto &next) {
               // Compares identifiers, not whole states: editing the address of parish A gives A
               // and A and clears nothing, while A to B, none to A and A to none do. A missing
               // previous state counts as none.
               const auto before = previous ? setupParishIdOf(*previous) : std::nullopt;
               if (before != setupParishIdOf(next)) clear();
             });
}

const platform::state::Provider<std::shared_ptr<ParishConfigurationLocalDataSourceImpl>>
    parishConfigurationLocalDataSourceProvider("parishConfigurationLocalDataSourceProvider", [](const Ref &ref) {
      return std::make_shared<ParishConfigurationLocalDataSourceImpl>(ref.watch(appDatabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<ParishConfigurationRemoteDataSourceImpl>>
    parishConfigurationRemoteDataSourceProvider("parishConfigurationRemoteDataSourceProvider", [](const Ref &ref) {
      // This source takes the client as well as the API; the one for priests further down takes
      // just the API.
      return std::make_shared<ParishConfigurationRemoteDataSourceImpl>(ref.watch(postgrestApiProvider),
                                                                       ref.watch(supabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<ParishConfigurationRepositoryImpl>>
    parishConfigurationRepositoryProvider("parishConfigurationRepositoryProvider", [](const Ref &ref) {
      // Both sources come through their providers, so a test or another container can replace
      // either without touching the repository.
      return std::make_shared<ParishConfigurationRepositoryImpl>(
          ref.watch(parishConfigurationLocalDataSourceProvider), ref.watch(parishConfigurationRemoteDataSourceProvider));
    });

const platform::state::Provider<std::shared_ptr<PriestsLocalDataSourceImpl>> priestsLocalDataSourceProvider(
    "priestsLocalDataSourceProvider",
    [](const Ref &ref) { return std::make_shared<PriestsLocalDataSourceImpl>(ref.watch(appDatabaseProvider)); });

// Watches the client, so that a priest list is never built before start-up made it.
const platform::state::Provider<std::shared_ptr<PriestsRemoteDataSourceImpl>> priestsRemoteDataSourceProvider(
    "priestsRemoteDataSourceProvider", [](const Ref &ref) {
      // The result is dropped; the call is there for the dependency it creates, and for failing
      // early if the client cannot be had.
      ref.watch(supabaseProvider);
      return std::make_shared<PriestsRemoteDataSourceImpl>(ref.watch(postgrestApiProvider));
    });

const platform::state::Provider<std::shared_ptr<PriestRepositoryImpl>> priestRepositoryProvider(
    "priestRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<PriestRepositoryImpl>(ref.watch(priestsLocalDataSourceProvider),
                                                    ref.watch(priestsRemoteDataSourceProvider));
    });

}  // namespace sarvel
