/*
 * Builds the confirmation register's data layer from three providers: a local data source over the
 * app database and its request queue, a remote one over the back-end client, and the repository
 * that joins the two. Each factory takes what it needs through ref.watch, so the dependencies come
 * from the container that builds the object and none is held globally here.
 */
#include "features/sacraments/confirmations/confirmation_providers.h"

#include "core/providers/repository_providers.h"

#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<ConfirmationLocalDatasourceImpl>> confirmationLocalDatasourceProvider(
    "confirmationLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<ConfirmationLocalDatasourceImpl>(ref.watch(appDatabaseProvider),
                                                                      ref.watch(databaseRequestQueueProvider)); });

const platform::state::Provider<std::shared_ptr<ConfirmationRemoteDatasourceImpl>> confirmationRemoteDatasourceProvider(
    "confirmationRemoteDatasourceProvider", [](const Ref &ref) {
      // The client is handed over as a raw pointer, so the data source has no share in its
      // ownership: what supabaseProvider holds must stay alive for as long as the data source
      // calls it.
      return std::make_shared<ConfirmationRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<ConfirmationRepositoryImpl>> confirmationRepositoryProvider(
    "confirmationRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<ConfirmationRepositoryImpl>(ref.watch(confirmationLocalDatasourceProvider),
                                                          ref.watch(confirmationRemoteDatasourceProvider));
    });

}  // namespace sarvel
