#pragma once

// The intention register's use cases, the mass use case the calendar reads
// and the collision detector, each over the shared repository or database.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class CreateIntention;
class DeleteIntention;
class GetIntentions;
class GetMasses;
class GetMonthlyIntentions;
class IntentionCollisionDetector;
class UpdateIntention;
class WatchMonthlyIntentions;

extern const platform::state::Provider<std::shared_ptr<GetIntentions>> getIntentionsProvider;
// Saves invalidate it; it has no operations of its own.
extern const platform::state::Provider<std::shared_ptr<GetMonthlyIntentions>> getMonthlyIntentionsProvider;
extern const platform::state::Provider<std::shared_ptr<WatchMonthlyIntentions>> watchMonthlyIntentionsProvider;
extern const platform::state::Provider<std::shared_ptr<DeleteIntention>> deleteIntentionProvider;
// The form's saves; the calendar's undo and the paid switch use them as well.
extern const platform::state::Provider<std::shared_ptr<CreateIntention>> createIntentionProvider;
extern const platform::state::Provider<std::shared_ptr<UpdateIntention>> updateIntentionProvider;
extern const platform::state::Provider<std::shared_ptr<GetMasses>> getMassesProvider;
extern const platform::state::Provider<std::shared_ptr<IntentionCollisionDetector>> intentionCollisionDetectorProvider;

}  // namespace sarvel
