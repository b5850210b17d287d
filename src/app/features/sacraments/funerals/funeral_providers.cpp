/*
 * Builds the funeral register's object chain: the repository from a local and a remote source, and
 * these from the application's database, request queue, REST interface and back-end client. Each
 * step asks the provider below it through ref.watch, so no caller passes these objects by hand.
 */
#include "features/sacraments/funerals/funeral_providers.h"

#include "core/providers/repository_providers.h"

#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

// The lambda captures nothing and names other providers only in its body, so their initialisation
// order across source files does not matter here.
const platform::state::Provider<std::shared_ptr<FuneralLocalDatasourceImpl>> funeralLocalDatasourceProvider(
    "funeralLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<FuneralLocalDatasourceImpl>(ref.watch(appDatabaseProvider),
                                                                 ref.watch(databaseRequestQueueProvider)); });

// No device identifier: the funeral back-end rows carry none of their own.
const platform::state::Provider<std::shared_ptr<FuneralRemoteDatasourceImpl>> funeralRemoteDatasourceProvider(
    "funeralRemoteDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<FuneralRemoteDatasourceImpl>(ref.watch(postgrestApiProvider), ref.watch(supabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<FuneralRepositoryImpl>> funeralRepositoryProvider(
    "funeralRepositoryProvider", [](const Ref &ref) {
      // The pointers convert to the source interfaces, which needs the full class definitions
      // included above.
      return std::make_shared<FuneralRepositoryImpl>(ref.watch(funeralLocalDatasourceProvider),
                                                     ref.watch(funeralRemoteDatasourceProvider));
    });

}  // namespace sarvel
