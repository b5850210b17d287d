#pragma once

// Whether a day and mass time already hold an intention of the parish,
// whether the time is missing from the day's mass times, and which of those
// times are still free.

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

namespace sarvel {
namespace data::local {
class AppDatabase;
}

// The key of one check: the day (year, month and day only) and the time as typed.
struct CollisionCheckParams {
  QDateTime date;
  QString time;
  friend bool operator==(const CollisionCheckParams &a, const CollisionCheckParams &b) {
    return a.date.date() == b.date.date() && a.time == b.time;
  }
  // Found by argument lookup only, so it hides no other qHash.
  friend std::size_t qHash(const CollisionCheckParams &key, std::size_t seed = 0) { return key.hash(seed); }
  std::size_t hash(std::size_t seed) const;
};

struct IntentionCollisionResult {
  bool hasCollision = false;
  bool isOutsideSchedule = false;
  QStringList conflictingDescriptions;
  QStringList freeScheduleTimes;  // sorted as text

  static IntentionCollisionResult clear() { return {}; }
  bool operator==(const IntentionCollisionResult &) const = default;
};

class IntentionCollisionDetector {
 public:
  explicit IntentionCollisionDetector(std::shared_ptr<data::local::AppDatabase> database)
      : database_(std::move(database)) {}

  // scheduledTimes: the day's mass times (schedule and stored masses).
  QCoro::Task<IntentionCollisionResult> checkCollision(QDateTime date, QString parishId, QStringList scheduledTimes,
                                                       QString time) const;

  // The answer for the day's live intentions given as (time, description)
  // pairs in the order read; an absent time is the empty text.
  static IntentionCollisionResult evaluate(const std::vector<std::pair<QString, QString>> &dayIntentions,
                                           const QStringList &scheduledTimes, const QString &time);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
