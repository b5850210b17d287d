/*
 * Gathers the times of Masses and intentions for a parish from the local tables, for one day or a
 * whole period. The queries narrow by parish, deletion mark and dates; weekdays are matched in
 * memory because they are stored as JSON text. For that, the local date becomes a weekday index,
 * and scheduleActiveForDay looks it up in the normalized list. The single-day lists all end in
 * uniqueSortedTimes, while massesInPeriod reads both tables once and merges them day by day in
 * sets.
 */
#include "features/masses/data/services/mass_times_for_date.h"

#include <QHash>
#include <algorithm>

#include "data/local/app_database.h"
#include "data/local/tables/intentions_table.h"
#include "data/local/tables/mass_schedules_table.h"
#include "data/local/tables/masses_table.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "platform/json/json.h"
#include "platform/sql/database.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

// A weekday feast offers the Sunday's times.
int weekdayIndexOf(const QDateTime &date) { return feast_days::scheduleWeekday(date.toLocalTime().date()) - 1; }

// Converts to local time before taking the date, so the bounds are those of the local day: with a
// zone two hours ahead, 22:30 UTC already belongs to the next day.
QDateTime startOfDay(const QDateTime &date) {
  return QDateTime(date.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}
QDateTime endOfDay(const QDateTime &date) {
  return QDateTime(date.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
}

}  // namespace

// One numbering is chosen for the whole list, not per number. [1,7] does not fit 0 to 6, so it is
// shifted to {0,6}. [1,2,3] fits both ranges, and because 0 to 6 is tested first it stays {1,2,3};
// swapping the tests would move such lists by a day.
QSet<int> normalizeWeekdayIndices(const std::vector<qint64> &numbers) {
  QSet<int> out;
  if (numbers.empty()) return out;
  const auto within = [&](qint64 low, qint64 high) {
    return std::all_of(numbers.begin(), numbers.end(), [&](qint64 n) { return n >= low && n <= high; });
  };
  if (within(0, 6)) {
    for (qint64 n : numbers) out.insert(int(n));
  } else if (within(1, 7)) {
    for (qint64 n : numbers) out.insert(int(n - 1));
  } else {
    // Reached when neither range holds every number. Those from 1 to 7 are shifted and the rest
    // clamped: [0,3,7,9] gives 0, 2, 6 and 6, hence {0,2,6}.
    for (qint64 n : numbers) out.insert(n >= 1 && n <= 7 ? int(n - 1) : int(std::clamp<qint64>(n, 0, 6)));
  }
  return out;
}

// Elements that are not integers are skipped before the numbering is chosen, so they do not
// influence it. An empty array is active on no day.
bool scheduleActiveForDay(const QString &daysOfWeek, int weekdayIndex) {
  const auto decoded = json::tryParse(daysOfWeek);
  if (!decoded || !decoded->is_array()) return false;
  std::vector<qint64> numbers;
  for (const auto &element : *decoded)
    if (element.is_number_integer()) numbers.push_back(element.get<qint64>());
  return normalizeWeekdayIndices(numbers).contains(weekdayIndex);
}

QStringList uniqueSortedTimes(const QStringList &times) {
  QStringList out;
  for (const QString &time : times) {
    const QString trimmed = time.trimmed();
    if (!out.contains(trimmed)) out.append(trimmed);
  }
  // Text order equals clock order only for zero-padded times: "07:00" sorts before "18:00", but
  // "7:00" would sort after it.
  std::sort(out.begin(), out.end());
  return out;
}

QCoro::Task<QStringList> massTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                          std::optional<QString> parishId, QDateTime date) {
  if (!parishId) co_return QStringList{};
  const auto &t = database->massSchedules();
  const sql::Where where = t.parishId().eq(*parishId) && t.isEnabled().eq(true) &&
                           t.isDeleted().eq(false) && t.validFrom().le(date);
  auto reading = database->select(t, sql::SelectQuery{where, {}, {}, {}});
  const auto schedules = co_await reading;
  // Derived from the local date and the feast calendar, so on a weekday feast the schedules
  // holding Sunday (6) are the ones that match.
  const int weekday = weekdayIndexOf(date);
  QStringList times;
  for (const auto &s : schedules) {
    // A schedule without an end stays open; one ending exactly at the given moment still counts.
    if (s.validTo && *s.validTo < date) continue;
    if (!scheduleActiveForDay(s.daysOfWeek, weekday)) continue;
    times.append(s.time);
  }
  co_return uniqueSortedTimes(times);
}

QCoro::Task<QStringList> storedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                std::optional<QString> parishId, QDateTime date) {
  if (!parishId) co_return QStringList{};
  const auto &t = database->masses();
  const sql::Where where = t.parishId().eq(*parishId) && t.massDate().ge(startOfDay(date)) &&
                           t.massDate().le(endOfDay(date)) && t.isDeleted().eq(false);
  auto reading = database->select(t, sql::SelectQuery{where, {}, {}, {}});
  const auto masses = co_await reading;
  QStringList times;
  for (const auto &m : masses) times.append(m.massTime);
  co_return uniqueSortedTimes(times);
}

QCoro::Task<QStringList> combinedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                  std::optional<QString> parishId, QDateTime date) {
  // The two reads run one after the other, so an error in the first ends the call before the
  // second starts.
  auto scheduled = massTimesForDate(database, parishId, date);
  const QStringList fromSchedule = co_await scheduled;
  auto stored = storedMassTimesForDate(database, parishId, date);
  const QStringList fromTable = co_await stored;
  // Each list is already free of repeats, but the two can overlap: 07:00 and 18:00 joined with
  // 18:00 and 20:00 give three times.
  co_return uniqueSortedTimes(fromSchedule + fromTable);
}

QCoro::Task<std::optional<qint64>> massesInPeriod(std::shared_ptr<data::local::AppDatabase> database, QString parishId,
                                                  QDate first, QDate last) {
  const auto &st = database->massSchedules();
  auto readingSchedules = database->select(
      st, sql::SelectQuery{st.parishId().eq(parishId) && st.isDeleted().eq(false), {}, {}, {}});
  const auto schedules = co_await readingSchedules;
  const auto &mt = database->masses();
  const QDateTime from(first, QTime(0, 0), Qt::LocalTime);
  const QDateTime to(last, QTime(23, 59, 59), Qt::LocalTime);
  auto readingMasses = database->select(
      mt, sql::SelectQuery{mt.parishId().eq(parishId) && mt.isDeleted().eq(false) && mt.massDate().ge(from) &&
                               mt.massDate().le(to),
                           {}, {}, {}});
  const auto masses = co_await readingMasses;
  // Disabled schedules were read too, so a parish having nothing but those gets a count of 0
  // rather than none.
  if (schedules.empty() && masses.empty()) co_return std::nullopt;
  QHash<QDate, QSet<QString>> stored;
  // Grouped by local date to match the local bounds of the query, and trimmed so that a stored
  // time coincides with the same scheduled one.
  for (const auto &m : masses) stored[m.massDate.toLocalTime().date()].insert(m.massTime.trimmed());
  qint64 count = 0;
  // Both ends are included; if last lies before first, the loop does not run and the count is 0.
  for (QDate day = first; day <= last; day = day.addDays(1)) {
    QSet<QString> times = stored.value(day);
    // Noon lies well away from midnight, where a clock change could make the local time
    // nonexistent.
    const QDateTime noon(day, QTime(12, 0), Qt::LocalTime);
    const int weekday = weekdayIndexOf(noon);
    for (const auto &s : schedules) {
      if (!s.isEnabled || s.validFrom.toLocalTime().date() > day) continue;
      if (s.validTo && s.validTo->toLocalTime().date() < day) continue;
      if (scheduleActiveForDay(s.daysOfWeek, weekday)) times.insert(s.time.trimmed());
    }
    // The set drops overlaps: a stored 18:00 with schedules at 07:00 and 18:00 adds 2.
    count += times.size();
  }
  co_return count;
}

QCoro::Task<QSet<QString>> occupiedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                    std::optional<QString> parishId, QDateTime date) {
  if (!parishId || parishId->isEmpty()) co_return QSet<QString>{};
  const auto &t = database->intentions();
  const sql::Where where = t.parishId().eq(*parishId) && t.intentionDate().ge(startOfDay(date)) &&
                           t.intentionDate().le(endOfDay(date)) && t.isDeleted().eq(false);
  auto reading = database->select(t, sql::SelectQuery{where, {}, {}, {}});
  const auto rows = co_await reading;
  QSet<QString> out;
  for (const auto &r : rows) {
    // An intention with no time, or a blank one, occupies nothing and is left out.
    const QString time = r.time.value_or(QString()).trimmed();
    if (!time.isEmpty()) out.insert(time);
  }
  co_return out;
}

}  // namespace sarvel
