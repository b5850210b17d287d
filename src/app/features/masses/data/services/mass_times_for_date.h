#pragma once

// What one day offers for booking: the schedule's times, the stored masses'
// times, both together, and the times already holding an intention. Each
// takes the current parish's identifier (none without a current parish);
// database errors reach the caller.

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace sarvel {
namespace data::local {
class AppDatabase;
}

// Weekday indices Monday 0 to Sunday 6 from stored numbers, which may count
// Monday 0 to Sunday 6 or Monday 1 to Sunday 7.
QSet<int> normalizeWeekdayIndices(const std::vector<qint64> &numbers);
// Whether a stored JSON array of weekdays holds the index; false for
// anything that is not a JSON array.
bool scheduleActiveForDay(const QString &daysOfWeek, int weekdayIndex);

// Trimmed, without repetitions, sorted as text.
QStringList uniqueSortedTimes(const QStringList &times);

QCoro::Task<QStringList> massTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                          std::optional<QString> parishId, QDateTime date);
QCoro::Task<QStringList> storedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                std::optional<QString> parishId, QDateTime date);
QCoro::Task<QStringList> combinedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                  std::optional<QString> parishId, QDateTime date);
QCoro::Task<QSet<QString>> occupiedMassTimesForDate(std::shared_ptr<data::local::AppDatabase> database,
                                                    std::optional<QString> parishId, QDateTime date);

// The masses of the days from `first` to `last`: on each day the schedule's
// times together with the stored masses' times, each time once. None when the
// parish has neither a schedule nor a stored mass, so that a count is never
// made up.
QCoro::Task<std::optional<qint64>> massesInPeriod(std::shared_ptr<data::local::AppDatabase> database, QString parishId,
                                                  QDate first, QDate last);

}  // namespace sarvel
