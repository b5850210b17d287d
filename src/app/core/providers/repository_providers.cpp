/*
 * Wires the data layer together: most registers get a local data source over the application
 * database, a remote one over the back-end clients, and a repository that joins the two. The
 * factories reach what they need through ref.watch, which ties each object to the providers it was
 * built from. The sacrament and intention repositories also listen for a change of the set-up
 * parish and drop their cached parish identifier. The factories need a Ref and so run when a
 * provider is built, not when these constants are initialised.
 */
#include "core/providers/repository_providers.h"

#include <optional>

#include "core/utils/uuid_generator.h"

#include "data/local/app_database_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/parish_setup/data/datasources/parish_configuration_local_datasource.h"
#include "features/parish_setup/data/datasources/parish_configuration_remote_datasource.h"
#include "features/parish_setup/data/datasources/priests_local_datasource.h"
#include "features/parish_setup/data/datasources/priests_remote_datasource.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "features/parish_setup/data/repositories/priest_repository_impl.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

namespace sarvel {

namespace {

using platform::state::Ref;

// The identifier of the configuration in the set-up state; none while it is
// loading without an earlier value or holds no configuration.
std::optional<QString> setupParishIdOf(const platform::state::AsyncValue<ParishSetupState> &state) {
  // Two cases give none: no value has arrived yet, or the set-up state has come without a
  // configuration. Callers cannot tell them apart.
  const auto &value = state.valueOrNull();
  if (!value || !value->parishConfiguration) return std::nullopt;
  return value->parishConfiguration->id();
}

// Calls clear whenever the set-up parish changes, without rebuilding the
// provider that asked; the listen ends with that provider's build.
void onSetupParishChange(const Ref &ref, std::function<void()> clear) {
  // The identifiers are compared, not the whole states, so a reload that ends with the same parish
  // clears nothing. Going from parish A to B, from A to none or from none to A each calls clear;
  // none to none does not.
  ref.listen(parishSetupNotifierProvider,
             [clear = std::move(clear)](const auto &previous, const auto &next) {
               // Without a previous state the parish before counts as none, so a first
               // notification that already names a parish clears as well.
               const auto before = previous ? setupParishIdOf(*previous) : std::nullopt;
               if (before != setupParishIdOf(next)) clear();
             });
}

}  // namespace

// Needs only the database; the remote source below needs the API and the client.
const platform::state::Provider<std::shared_ptr<ParishConfigurationLocalDataSourceImpl>>
    parishConfigurationLocalDataSourceProvider("parishConfigurationLocalDataSourceProvider", [](const Ref &ref) {
      return std::make_shared<ParishConfigurationLocalDataSourceImpl>(ref.watch(appDatabaseProvider));
    });

// Takes both the REST API and the client, and watches both, so it is tied to each of them.
const platform::state::Provider<std::shared_ptr<ParishConfigurationRemoteDataSourceImpl>>
    parishConfigurationRemoteDataSourceProvider("parishConfigurationRemoteDataSourceProvider", [](const Ref &ref) {
      return std::make_shared<ParishConfigurationRemoteDataSourceImpl>(ref.watch(postgrestApiProvider),
                                                                       ref.watch(supabaseProvider));
    });

// Reaches the database and the back end only through the two data sources above.
const platform::state::Provider<std::shared_ptr<ParishConfigurationRepositoryImpl>>
    parishConfigurationRepositoryProvider("parishConfigurationRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<ParishConfigurationRepositoryImpl>(
          ref.watch(parishConfigurationLocalDataSourceProvider), ref.watch(parishConfigurationRemoteDataSourceProvider));
    });

const platform::state::Provider<std::shared_ptr<PriestsLocalDataSourceImpl>> priestsLocalDataSourceProvider(
    "priestsLocalDataSourceProvider",
    [](const Ref &ref) { return std::make_shared<PriestsLocalDataSourceImpl>(ref.watch(appDatabaseProvider)); });

// Watches the client, so that a priest list is never built before start-up made it.
const platform::state::Provider<std::shared_ptr<PriestsRemoteDataSourceImpl>> priestsRemoteDataSourceProvider(
    "priestsRemoteDataSourceProvider", [](const Ref &ref) {
      // The result is dropped on purpose: the constructor takes only the API, and this call serves
      // just to make the dependency.
      ref.watch(supabaseProvider);
      return std::make_shared<PriestsRemoteDataSourceImpl>(ref.watch(postgrestApiProvider));
    });

// The dependency on the client comes in here through the remote source, so it is not repeated.
const platform::state::Provider<std::shared_ptr<PriestRepositoryImpl>> priestRepositoryProvider(
    "priestRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<PriestRepositoryImpl>(ref.watch(priestsLocalDataSourceProvider),
                                                    ref.watch(priestsRemoteDataSourceProvider));
    });

// Built on the database alone, without data sources of its own.
const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider(
    "sacramentRepositoryProvider", [](const Ref &ref) {
      auto repository = std::make_shared<SacramentRepositoryImpl>(ref.watch(appDatabaseProvider));
      // The listener holds the repository weakly, so it does not keep alive an instance that
      // everyone else has let go; lock() then gives null and the call is skipped.
      std::weak_ptr<SacramentRepositoryImpl> weak = repository;
      // The cache is cleared in place, so those who hold this repository keep the same instance
      // after a change of parish.
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

// Besides the two clients it takes the device identifier service, as the remote sources of
// baptisms, marriages and confirmations do.
const platform::state::Provider<std::shared_ptr<IntentionRemoteDatasourceImpl>> intentionRemoteDatasourceProvider(
    "intentionRemoteDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<IntentionRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<IntentionRepositoryImpl>> intentionRepositoryProvider(
    "intentionRepositoryProvider", [](const Ref &ref) {
      // Takes the database directly beside the remote source, with no local data source between,
      // and a generator of random identifiers.
      auto repository = std::make_shared<IntentionRepositoryImpl>(
          ref.watch(appDatabaseProvider), ref.watch(intentionRemoteDatasourceProvider), randomUuidGenerator());
      std::weak_ptr<IntentionRepositoryImpl> weak = repository;
      // The same weak listener as in sacramentRepositoryProvider: it forgets the parish identifier
      // when the parish changes and does nothing once the repository is gone.
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

// Has no remote source and does not listen for a change of parish, unlike the intention repository
// above.
const platform::state::Provider<std::shared_ptr<MassRepositoryImpl>> massRepositoryProvider(
    "massRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<MassRepositoryImpl>(ref.watch(appDatabaseProvider), randomUuidGenerator());
    });

// The register book's copy has no request queue of its own.
const platform::state::Provider<std::shared_ptr<BaptismLocalDatasourceImpl>> baptismLocalDatasourceProvider(
    "baptismLocalDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<BaptismLocalDatasourceImpl>(ref.watch(appDatabaseProvider), nullptr,
                                                          randomUuidGenerator());
    });

const platform::state::Provider<std::shared_ptr<BaptismRemoteDatasourceImpl>> baptismRemoteDatasourceProvider(
    "baptismRemoteDatasourceProvider", [](const Ref &ref) {
      // get() hands over a bare pointer that shares no ownership, so this object does not keep the
      // client alive by itself. Watching supabaseProvider is what ties it to the client in use.
      return std::make_shared<BaptismRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

// Takes no database or client itself; a change in either reaches it through the data sources it
// watches.
const platform::state::Provider<std::shared_ptr<BaptismRepositoryImpl>> baptismRepositoryProvider(
    "baptismRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<BaptismRepositoryImpl>(ref.watch(baptismLocalDatasourceProvider),
                                                     ref.watch(baptismRemoteDatasourceProvider));
    });

const platform::state::Provider<std::shared_ptr<MarriageLocalDatasourceImpl>> marriageLocalDatasourceProvider(
    "marriageLocalDatasourceProvider", [](const Ref &ref) {
      // Takes the same three arguments as the baptisms' local source, the null one included.
      return std::make_shared<MarriageLocalDatasourceImpl>(ref.watch(appDatabaseProvider), nullptr,
                                                           randomUuidGenerator());
    });

const platform::state::Provider<std::shared_ptr<MarriageRemoteDatasourceImpl>> marriageRemoteDatasourceProvider(
    "marriageRemoteDatasourceProvider", [](const Ref &ref) {
      // The client is again a bare pointer without ownership, as for the baptisms.
      return std::make_shared<MarriageRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

// Joins the local and the remote source of marriages, in that order of arguments.
const platform::state::Provider<std::shared_ptr<MarriageRepositoryImpl>> marriageRepositoryProvider(
    "marriageRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<MarriageRepositoryImpl>(ref.watch(marriageLocalDatasourceProvider),
                                                      ref.watch(marriageRemoteDatasourceProvider));
    });

// Unlike the sources of baptisms and marriages it takes the database alone, with no identifier
// generator.
const platform::state::Provider<std::shared_ptr<ConfirmationLocalDatasourceImpl>> confirmationLocalDatasourceProvider(
    "confirmationLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<ConfirmationLocalDatasourceImpl>(ref.watch(appDatabaseProvider)); });

const platform::state::Provider<std::shared_ptr<ConfirmationRemoteDatasourceImpl>> confirmationRemoteDatasourceProvider(
    "confirmationRemoteDatasourceProvider", [](const Ref &ref) {
      // The same three dependencies as for baptisms and marriages, with the client passed as a
      // bare pointer.
      return std::make_shared<ConfirmationRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

// Joins the two sources of confirmations and registers no listener for the parish.
const platform::state::Provider<std::shared_ptr<ConfirmationRepositoryImpl>> confirmationRepositoryProvider(
    "confirmationRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<ConfirmationRepositoryImpl>(ref.watch(confirmationLocalDatasourceProvider),
                                                          ref.watch(confirmationRemoteDatasourceProvider));
    });

// Built from the database alone, like the confirmations' source.
const platform::state::Provider<std::shared_ptr<FuneralLocalDatasourceImpl>> funeralLocalDatasourceProvider(
    "funeralLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<FuneralLocalDatasourceImpl>(ref.watch(appDatabaseProvider)); });

// No device identifier: the funeral back-end rows carry none of their own.
const platform::state::Provider<std::shared_ptr<FuneralRemoteDatasourceImpl>> funeralRemoteDatasourceProvider(
    "funeralRemoteDatasourceProvider", [](const Ref &ref) {
      // The client is passed on as the provider gives it, not as a bare pointer through get() as
      // in the three registers above.
      return std::make_shared<FuneralRemoteDatasourceImpl>(ref.watch(postgrestApiProvider), ref.watch(supabaseProvider));
    });

// Closes the chain for funerals: whoever reads this provider has both data sources built first,
// and through them the database and the back-end clients.
const platform::state::Provider<std::shared_ptr<FuneralRepositoryImpl>> funeralRepositoryProvider(
    "funeralRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<FuneralRepositoryImpl>(ref.watch(funeralLocalDatasourceProvider),
                                                     ref.watch(funeralRemoteDatasourceProvider));
    });

}  // namespace sarvel
