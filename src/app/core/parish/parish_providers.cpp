/*
 * Wires the parish configuration and the priests from the database and the back end up to their
 * repositories. Each repository provider watches a local and a remote data source, the local ones
 * watch the database, and the remote ones reach the tables through a hook filled by another
 * feature. Apart from that, onSetupParishChange lets other code drop what it keeps when the parish
 * of the set-up state becomes a different one.
 */
#include "core/parish/parish_providers.h"

#include "core/providers/repository_providers.h"

#include <optional>

#include "data/local/app_database_provider.h"
#include "core/composition/feature_registry.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/setup_parish_listener.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"
#include "core/parish/data/datasources/priests_local_datasource.h"
#include "core/parish/data/datasources/priests_remote_datasource.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/data/repositories/priest_repository_impl.h"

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

// The back end's tables, as the synchronisation reaches them.
std::shared_ptr<PostgrestApi> parishTablesOf(const Ref &ref) {
  // The hook may be empty; the remote data sources are then built with a null table interface, so
  // they have to cope with one.
  const auto &tablesOf = appFeatures().hooks().postgrestApi;
  return tablesOf ? tablesOf(ref) : nullptr;
}

}  // namespace

// Runs `clear` only when the identifier differs, not on each change of the set-up state. A new
// logo path for parish A compares A with A and does nothing; going from A to B, from none to A or
// from A to none clears. The callback is moved into the listener, so whatever it captures by
// reference must live as long as the listener does.
void onSetupParishChange(const Ref &ref, std::function<void()> clear) {
  ref.listen(parishSetupNotifierProvider,
             [clear = std::move(clear)](const auto &previous, const auto &next) {
               // Without a previous state the identifier before counts as none, so a first state
               // that already holds a parish clears as well.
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
      // Takes both the tables and the client itself, while the priests' remote source below is
      // given the tables alone.
      return std::make_shared<ParishConfigurationRemoteDataSourceImpl>(parishTablesOf(ref), ref.watch(supabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<ParishConfigurationRepositoryImpl>>
    parishConfigurationRepositoryProvider("parishConfigurationRepositoryProvider", [](const Ref &ref) {
      // Local source first, remote second. Both are watched rather than read once, so that the
      // repository does not hold on to a source that has been replaced.
      return std::make_shared<ParishConfigurationRepositoryImpl>(
          ref.watch(parishConfigurationLocalDataSourceProvider), ref.watch(parishConfigurationRemoteDataSourceProvider));
    });

const platform::state::Provider<std::shared_ptr<PriestsLocalDataSourceImpl>> priestsLocalDataSourceProvider(
    "priestsLocalDataSourceProvider",
    [](const Ref &ref) { return std::make_shared<PriestsLocalDataSourceImpl>(ref.watch(appDatabaseProvider)); });

// Watches the client, so that a priest list is never built before start-up made it.
const platform::state::Provider<std::shared_ptr<PriestsRemoteDataSourceImpl>> priestsRemoteDataSourceProvider(
    "priestsRemoteDataSourceProvider", [](const Ref &ref) {
      ref.watch(supabaseProvider);
      return std::make_shared<PriestsRemoteDataSourceImpl>(parishTablesOf(ref));
    });

const platform::state::Provider<std::shared_ptr<PriestRepositoryImpl>> priestRepositoryProvider(
    "priestRepositoryProvider", [](const Ref &ref) {
      // The same order as for the configuration: local, then remote.
      return std::make_shared<PriestRepositoryImpl>(ref.watch(priestsLocalDataSourceProvider),
                                                    ref.watch(priestsRemoteDataSourceProvider));
    });

}  // namespace sarvel
