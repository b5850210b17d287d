/*
 * Defines how the register's datasources and repository are built on request. Asking for the
 * repository first obtains the local and remote datasources, and these in turn obtain the
 * database, its request queue and the back-end services. The implementation headers are included
 * here because make_shared and the conversion to the interface pointers need complete types. The
 * extern declarations in the header must stay visible here, since a const object at namespace
 * scope would otherwise be private to this source file.
 */
#include "features/sacraments/first_communions/first_communion_providers.h"

#include "core/providers/repository_providers.h"

#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<FirstCommunionLocalDatasourceImpl>> firstCommunionLocalDatasourceProvider(
    "firstCommunionLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<FirstCommunionLocalDatasourceImpl>(ref.watch(appDatabaseProvider),
                                                                      ref.watch(databaseRequestQueueProvider)); });

const platform::state::Provider<std::shared_ptr<FirstCommunionRemoteDatasourceImpl>> firstCommunionRemoteDatasourceProvider(
    "firstCommunionRemoteDatasourceProvider", [](const Ref &ref) {
      // The result of get() carries no share in the ownership of what the provider holds, so that
      // object must stay alive as long as the datasource uses it.
      return std::make_shared<FirstCommunionRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

// Hands over the same two datasource objects that the providers above give out, so a reader of
// those providers and this repository work on shared instances.
const platform::state::Provider<std::shared_ptr<FirstCommunionRepositoryImpl>> firstCommunionRepositoryProvider(
    "firstCommunionRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<FirstCommunionRepositoryImpl>(ref.watch(firstCommunionLocalDatasourceProvider),
                                                          ref.watch(firstCommunionRemoteDatasourceProvider));
    });

}  // namespace sarvel
