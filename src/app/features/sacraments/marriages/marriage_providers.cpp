/*
 * Wires up the storage of the marriage register. The repository takes its local and remote data
 * source from the two providers before it instead of making its own, and the sources in turn get
 * the database, the request queue and the back-end access from providers of other features.
 */
#include "features/sacraments/marriages/marriage_providers.h"

#include "core/providers/repository_providers.h"

#include "core/utils/uuid_generator.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<MarriageLocalDatasourceImpl>> marriageLocalDatasourceProvider(
    "marriageLocalDatasourceProvider", [](const Ref &ref) {
      // The database and its request queue come from providers; only the id generator is made on
      // the spot.
      return std::make_shared<MarriageLocalDatasourceImpl>(ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider),
                                                           randomUuidGenerator());
    });

const platform::state::Provider<std::shared_ptr<MarriageRemoteDatasourceImpl>> marriageRemoteDatasourceProvider(
    "marriageRemoteDatasourceProvider", [](const Ref &ref) {
      // get() passes the client on without a share in its ownership, so the client must outlive
      // this data source.
      return std::make_shared<MarriageRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider).get(), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<MarriageRepositoryImpl>> marriageRepositoryProvider(
    "marriageRepositoryProvider", [](const Ref &ref) {
      // The repository holds shared pointers and so keeps both sources alive as long as it lives.
      return std::make_shared<MarriageRepositoryImpl>(ref.watch(marriageLocalDatasourceProvider),
                                                      ref.watch(marriageRemoteDatasourceProvider));
    });

}  // namespace sarvel
