/*
 * Declares an abstract interface through which intentions are read, watched and written,
 * independent of how they are stored. Single reads and writes are coroutine tasks ending in a
 * Result, while the month watch is a stream of Results. The bulk add reports ImportStats directly.
 */
#pragma once

// How the screens read and write mass intentions. Every operation except
// the watch returns a failure instead of throwing.

#include <QDateTime>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/intentions/domain/entities/intention.h"
#include "platform/state/stream.h"

namespace sarvel {

class IntentionRepository {
 public:
  using IntentionList = std::vector<Intention>;
  virtual ~IntentionRepository() = default;

  virtual QCoro::Task<Result<IntentionList>> getAllIntentions() = 0;
  // The optional inside the Result keeps a successful read that yields no intention apart from a
  // failed one.
  virtual QCoro::Task<Result<std::optional<Intention>>> getIntention(QString id) = 0;
  virtual QCoro::Task<Result<IntentionList>> getIntentionsForDate(QDateTime date) = 0;
  virtual QCoro::Task<Result<IntentionList>> getIntentionsInRange(QDateTime start, QDateTime end) = 0;
  virtual QCoro::Task<Result<IntentionList>> getUpcomingIntentions(int limit) = 0;
  // Errors reach the listener's error callback.
  virtual platform::state::Stream<Result<IntentionList>> watchMonthlyIntentions(int year, int month) = 0;

  virtual QCoro::Task<Result<Unit>> addIntention(Intention intention) = 0;
  virtual QCoro::Task<Result<Unit>> updateIntention(Intention intention) = 0;
  virtual QCoro::Task<Result<Unit>> deleteIntention(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> createCustomSeries(IntentionList intentions) = 0;
  // Default arguments are taken from the static type of the call, so an override should repeat the
  // same default or none.
  virtual QCoro::Task<ImportStats> addMultipleIntentionsWithStats(IntentionList intentions,
                                                                  bool overwriteDuplicates = false) = 0;
};

}  // namespace sarvel
