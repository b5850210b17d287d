#include "features/intentions/presentation/providers/intention_providers.h"

#include "core/providers/repository_providers.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/data/services/intention_collision_detector.h"
#include "features/intentions/domain/usecases/delete_intention.h"
#include "features/intentions/domain/usecases/get_intentions.h"
#include "features/intentions/domain/usecases/get_monthly_intentions.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/domain/usecases/watch_monthly_intentions.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/masses/domain/usecases/get_masses.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<GetIntentions>> getIntentionsProvider(
    "getIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<GetIntentions>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<GetMonthlyIntentions>> getMonthlyIntentionsProvider(
    "getMonthlyIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<GetMonthlyIntentions>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<WatchMonthlyIntentions>> watchMonthlyIntentionsProvider(
    "watchMonthlyIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<WatchMonthlyIntentions>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<DeleteIntention>> deleteIntentionProvider(
    "deleteIntentionProvider",
    [](const Ref &ref) { return std::make_shared<DeleteIntention>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<CreateIntention>> createIntentionProvider(
    "createIntentionProvider",
    [](const Ref &ref) { return std::make_shared<CreateIntention>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<UpdateIntention>> updateIntentionProvider(
    "updateIntentionProvider",
    [](const Ref &ref) { return std::make_shared<UpdateIntention>(ref.watch(intentionRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<GetMasses>> getMassesProvider(
    "getMassesProvider", [](const Ref &ref) { return std::make_shared<GetMasses>(ref.watch(massRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<IntentionCollisionDetector>> intentionCollisionDetectorProvider(
    "intentionCollisionDetectorProvider",
    [](const Ref &ref) { return std::make_shared<IntentionCollisionDetector>(ref.watch(appDatabaseProvider)); });

}  // namespace sarvel
