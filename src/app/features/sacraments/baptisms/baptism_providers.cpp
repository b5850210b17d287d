/*
 * Wires the baptism register's objects into the provider container. One provider makes the local
 * source over the database and the request queue, a second makes the remote source over the
 * back-end clients, and the third joins both into the repository. Each factory reaches what it
 * needs through ref.watch, so a source is built by its own provider and not inside the
 * repository's.
 */
#include "features/sacraments/baptisms/baptism_providers.h"

#include "core/providers/repository_providers.h"

#include "core/utils/uuid_generator.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

// Bulk imports share the container's one request queue.
const platform::state::Provider<std::shared_ptr<BaptismLocalDatasourceImpl>> baptismLocalDatasourceProvider(
    "baptismLocalDatasourceProvider", [](const Ref &ref) {
      // The third argument picks the constructor overload that drops the generator and forwards
      // the other two, so no id is made here.
      return std::make_shared<BaptismLocalDatasourceImpl>(ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider),
                                                          randomUuidGenerator());
    });

const platform::state::Provider<std::shared_ptr<BaptismRemoteDatasourceImpl>> baptismRemoteDatasourceProvider(
    "baptismRemoteDatasourceProvider", [](const Ref &ref) {
      // get() hands over a plain pointer with no share in the ownership, so the client has to
      // outlive this object.
      return std::make_shared<BaptismRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<BaptismRepositoryImpl>> baptismRepositoryProvider(
    "baptismRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<BaptismRepositoryImpl>(ref.watch(baptismLocalDatasourceProvider),
                                                     ref.watch(baptismRemoteDatasourceProvider));
    });

}  // namespace sarvel
