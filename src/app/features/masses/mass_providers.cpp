/*
 * Provides the mass repository, built from the application's database and a random UUID generator.
 */
#include "features/masses/mass_providers.h"

#include "core/providers/repository_providers.h"

#include "core/utils/uuid_generator.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/masses/data/repositories/mass_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

// The header only forward-declares MassRepositoryImpl, so code that calls its methods must include
// the class's own header.
const platform::state::Provider<std::shared_ptr<MassRepositoryImpl>> massRepositoryProvider(
    "massRepositoryProvider", [](const Ref &ref) {
      return std::make_shared<MassRepositoryImpl>(ref.watch(appDatabaseProvider), randomUuidGenerator());
    });

}  // namespace sarvel
