#pragma once

// The intention register's use cases, the mass use case the calendar reads
// and the collision detector, each over the shared repository or database.

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <memory>
#include <utility>

#include "data/local/tables/intention_types_table.h"
#include "features/intentions/data/services/intention_collision_detector.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class CreateIntention;
class DeleteIntention;
class GetIntentions;
class GetMasses;
class GetMonthlyIntentions;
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

// What one day offers for booking, for the current parish, keyed by the
// moment given (the schedule's validity is compared with it as it is).
// They watch the database and the parish, not the tables: a new row shows
// once the member is invalidated or rebuilt.
using MassTimesFamily = platform::state::Family<platform::state::FutureProvider<QStringList>, QDateTime>;
extern const MassTimesFamily massTimesForDateProvider;
extern const MassTimesFamily storedMassTimesForDateProvider;
extern const MassTimesFamily combinedMassTimesForDateProvider;
extern const platform::state::Family<platform::state::FutureProvider<QSet<QString>>, QDateTime>
    occupiedMassTimesForDateProvider;

// One cached collision check per day and typed time.
class IntentionCollisionCheckFamily {
 public:
  using Member = platform::state::FutureProvider<IntentionCollisionResult>;
  IntentionCollisionCheckFamily();
  const Member &operator()(const CollisionCheckParams &params) const;

 private:
  platform::state::Family<Member, std::pair<QDate, QString>> members_;
};
extern const IntentionCollisionCheckFamily intentionCollisionCheckProvider;

// The current parish's kinds of intention in table order, the built-in ones
// added first when missing; empty without a parish.
extern const platform::state::FutureProvider<std::vector<data::local::IntentionType>> intentionTypesListProvider;
// The identifier of the parish's kind of that name, added (and the list
// refreshed) when missing; empty for a blank name or without a parish.
extern const platform::state::Family<platform::state::FutureProvider<QString>, QString>
    createCustomIntentionTypeProvider;

}  // namespace sarvel
