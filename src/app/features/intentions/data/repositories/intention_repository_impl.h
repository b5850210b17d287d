#pragma once

// The intentions repository: local-first over the intentions table and the
// outbox, with a background direct write to the back end and, while a month
// is watched, one process-wide realtime mirror of the current parish.

#include <functional>
#include <memory>
#include <optional>

#include "core/utils/uuid_generator.h"
#include "platform/json/json.h"
#include "features/intentions/domain/repositories/intention_repository.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}
class IntentionRemoteDatasource;

class IntentionRepositoryImpl : public IntentionRepository {
 public:
  // The parish the screens work in; none while there is no current parish.
  using ParishSource = std::function<std::optional<QString>()>;

  // Without a parish source (a repository of its own, outside the screens),
  // the parish is the newest local configuration's.
  IntentionRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database,
                          std::shared_ptr<IntentionRemoteDatasource> remote,
                          UuidGenerator uuid = randomUuidGenerator(), ParishSource parish = {});
  ~IntentionRepositoryImpl() override;

  QCoro::Task<Result<IntentionList>> getAllIntentions() override;
  QCoro::Task<Result<std::optional<Intention>>> getIntention(QString id) override;
  QCoro::Task<Result<IntentionList>> getIntentionsForDate(QDateTime date) override;
  QCoro::Task<Result<IntentionList>> getIntentionsInRange(QDateTime start, QDateTime end) override;
  QCoro::Task<Result<IntentionList>> getUpcomingIntentions(int limit) override;
  platform::state::Stream<Result<IntentionList>> watchMonthlyIntentions(int year, int month) override;

  QCoro::Task<Result<Unit>> addIntention(Intention intention) override;
  QCoro::Task<Result<Unit>> updateIntention(Intention intention) override;
  QCoro::Task<Result<Unit>> deleteIntention(QString id) override;
  QCoro::Task<Result<Unit>> createCustomSeries(IntentionList intentions) override;
  QCoro::Task<ImportStats> addMultipleIntentionsWithStats(IntentionList intentions,
                                                          bool overwriteDuplicates = false) override;

  // Forgets the cached parish; the next operation reads it again.
  void clearCachedParishId();

  // The bound of the background back-end writes: 10 s, 1 s under the test runner.
  static int remoteTimeoutMs();
  // The outbox payload of an intention (table "intentions").
  static Json intentionToPayload(const Intention &intention);
  // Ends the process-wide realtime mirror (sign-out, tests).
  static void stopRemoteStream();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace sarvel
