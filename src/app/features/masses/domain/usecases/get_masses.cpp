/*
 * Reads the stored masses through the repository, and separately expands a parish's standing
 * schedules into dated masses. The expansion loads the live schedules, turns each one's weekday
 * text into a set, and walks the days of the range, asking feast_days which weekday's order
 * applies. One set of day-and-time keys is shared by all schedules, so the first to claim a slot
 * keeps it.
 */
#include "features/masses/domain/usecases/get_masses.h"

#include <QSet>
#include <QStringList>

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "data/local/app_database.h"
#include "data/local/tables/mass_schedules_table.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "features/masses/domain/repositories/mass_repository.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// The stored weekdays read loosely: brackets dropped, items split at
// commas, each one an integer; counted Monday 1 to Sunday 7 afterwards.
QSet<int> expansionWeekdays(const QString &daysOfWeek) {
  QString text = daysOfWeek;
  text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  // Stored days count from Monday 0, so "[0, 6]" becomes {1, 7}, the numbering scheduleWeekday()
  // uses. "[]" leaves one empty item, which is passed over, and the empty set matches no day.
  QSet<int> out;
  for (const QString &item : text.split(QLatin1Char(','))) {
    const QString trimmed = item.trimmed();
    if (trimmed.isEmpty()) continue;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok) throw FormatException(QStringLiteral("Invalid radix-10 number: ") + trimmed);
    out.insert(number + 1);
  }
  return out;
}

}  // namespace

QCoro::Task<Result<std::vector<Mass>>> GetMasses::call() const {
  // The copy in the coroutine's frame keeps the repository alive during the wait, even if this use
  // case is destroyed meanwhile.
  auto repository = repository_;
  std::vector<Mass> masses;
  bool failed = false;
  try {
    auto reading = repository->getAllMasses();
    masses = co_await reading;
  } catch (...) {
    failed = true;
  }
  if (failed) co_return ServerFailure(QStringLiteral("Server Failure"));
  co_return masses;
}

QCoro::Task<std::vector<Mass>> GetMasses::generateMassesFromSchedules(std::shared_ptr<data::local::AppDatabase> database,
                                                                      QString parishId, QDateTime start, QDateTime end) {
  auto expanding = expandSchedules(database, parishId, start, end);
  co_return co_await expanding;
}

// The parameters are taken by value because the coroutine outlives the caller's expression; its
// own shared_ptr holds the database through the wait.
QCoro::Task<std::vector<Mass>> GetMasses::expandSchedules(std::shared_ptr<data::local::AppDatabase> database,
                                                          QString parishId, QDateTime start, QDateTime end) {
  const auto &t = database->massSchedules();
  const platform::sql::Where where = t.isEnabled().eq(true) && t.isDeleted().eq(false) && t.parishId().eq(parishId);
  auto reading = database->select(t, platform::sql::SelectQuery{where, {}, {}, {}});
  const auto schedules = co_await reading;

  const QDate firstDay = start.toLocalTime().date();
  const QDate lastDay = end.toLocalTime().date();
  // Taken once, so all masses of one expansion carry the same creation and update time.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  std::vector<Mass> out;
  // Declared outside the schedule loop so that two schedules with the same day and time yield one
  // mass.
  QSet<QString> keys;
  for (const auto &schedule : schedules) {
    QSet<int> weekdays;
    try {
      weekdays = expansionWeekdays(schedule.daysOfWeek);
    } catch (const FormatException &e) {
      // One unreadable row must not hide the rest of the month.
      platform::system::printLine(QStringLiteral("[masses] schedule %1 skipped: %2").arg(schedule.id, e.message()));
      continue;
    }
    // Days are stepped as calendar dates, so a change of clock time cannot skip one.
    for (QDate day = firstDay; day <= lastDay; day = day.addDays(1)) {
      const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
      // Validity is tested at local midnight with both ends included: a validTo of midnight on 30
      // June still gives the mass of 30 June.
      const bool active =
          schedule.validFrom <= midnight && (!schedule.validTo || *schedule.validTo >= midnight);
      // A weekday feast keeps the Sunday order of masses.
      if (!active || !weekdays.contains(feast_days::scheduleWeekday(day))) continue;
      // The time is compared as written, so "9:00" and "09:00" would count as two slots.
      const QString key = toIso8601Text(midnight) + QLatin1Char('_') + schedule.time;
      if (keys.contains(key)) continue;
      keys.insert(key);
      Mass mass;
      mass.parishId = schedule.parishId;
      mass.massDate = midnight;
      mass.massTime = schedule.time;
      mass.createdAt = now;
      mass.updatedAt = now;
      mass.isSynced = true;
      out.push_back(std::move(mass));
    }
  }
  co_return out;
}

}  // namespace sarvel
