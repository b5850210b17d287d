/*
 * Compares a wanted mass time with one local day's undeleted intentions of a parish and with the
 * day's scheduled times. checkCollision reads the rows and evaluate does the comparing without a
 * database. Times are matched as text, so "9:00" and "09:00" are different.
 */
#include "features/intentions/data/services/intention_collision_detector.h"

#include <QHash>
#include <algorithm>

#include "data/local/app_database.h"
#include "data/local/tables/intentions_table.h"
#include "platform/sql/database.h"

namespace sarvel {

// Must use the same parts as operator==, so that equal keys hash alike; the clock time inside the
// date is left out of both.
std::size_t CollisionCheckParams::hash(std::size_t seed) const {
  const QDate d = date.date();
  return ::qHash(d.year(), seed) ^ (::qHash(d.month()) << 1) ^ (::qHash(d.day()) << 2) ^ ::qHash(time);
}

IntentionCollisionResult IntentionCollisionDetector::evaluate(
    const std::vector<std::pair<QString, QString>> &dayIntentions, const QStringList &scheduledTimes,
    const QString &time) {
  const QString wanted = time.trimmed();
  // For a blank time the free times stay empty too, even if the day has some.
  if (wanted.isEmpty()) return IntentionCollisionResult::clear();
  IntentionCollisionResult out;
  // An empty schedule means nothing to compare with, so no time counts as outside it.
  out.isOutsideSchedule = !scheduledTimes.isEmpty() && !scheduledTimes.contains(wanted);
  QSet<QString> occupied;
  for (const auto &[rowTime, description] : dayIntentions) {
    const QString t = rowTime.trimmed();
    if (t == wanted) out.conflictingDescriptions << description;
    if (!t.isEmpty()) occupied.insert(t);
  }
  out.hasCollision = !out.conflictingDescriptions.isEmpty();
  // With 07:00, 09:00 and 18:00 scheduled and an intention at 09:00, the free times are 07:00 and
  // 18:00.
  for (const QString &s : scheduledTimes)
    if (!occupied.contains(s)) out.freeScheduleTimes << s;
  std::sort(out.freeScheduleTimes.begin(), out.freeScheduleTimes.end());
  return out;
}

QCoro::Task<IntentionCollisionResult> IntentionCollisionDetector::checkCollision(QDateTime date, QString parishId,
                                                                                 QStringList scheduledTimes,
                                                                                 QString time) const {
  if (time.trimmed().isEmpty()) co_return IntentionCollisionResult::clear();
  // The copy keeps the database, and the table reference taken from it, alive across the await.
  auto database = database_;
  const auto &t = database->intentions();
  const QDate day = date.toLocalTime().date();
  const platform::sql::Where where = t.parishId().eq(parishId) &&
                                     t.intentionDate().ge(QDateTime(day, QTime(0, 0), Qt::LocalTime)) &&
                                     t.intentionDate().le(QDateTime(day, QTime(23, 59, 59), Qt::LocalTime)) &&
                                     t.isDeleted().eq(false);
  auto reading = database->selectRaw(t, platform::sql::SelectQuery{where, {}, {}, {}});
  const platform::sql::QueryResult raw = co_await reading;
  const auto rows = data::local::IntentionsTable::mapAll(raw, t.info());
  std::vector<std::pair<QString, QString>> day_;
  for (const auto &r : rows) day_.emplace_back(r.time.value_or(QString()), r.description);
  co_return evaluate(day_, scheduledTimes, time);
}

}  // namespace sarvel
