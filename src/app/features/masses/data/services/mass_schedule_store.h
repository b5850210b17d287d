#pragma once

// Writes of the standing mass schedule and the weekday list they store.
// Every write marks the row unsynchronised with a fresh change time, and a
// deletion only marks the row, so that the backfill carries each change to
// the back end and to the other devices.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace data::local {
class AppDatabase;
struct MassSchedule;
}  // namespace data::local

// Weekdays Monday 0 to Sunday 6 as stored: ascending, once each, "[0,2,4]".
QString encodeWeekdays(const QSet<int> &weekdays);
// The editors' reading of a stored list: numbers clamped into 0..6, repeats
// once; a non-integer element ends the reading (what came before stays).
// None when the text is not a JSON array.
std::optional<QSet<int>> readStoredWeekdays(const QString &daysOfWeek);
// Weekday names Monday first in the current locale, joined with ", "; the
// text as stored when it is not a JSON array.
QString formatScheduleDays(const QString &daysOfWeek);
// The same, but whole weeks, Sundays alone and Monday to Saturday named.
QString formatScheduleDaysSummary(const QString &daysOfWeek);
// Whether the stored numbers hold Sunday (6), or any of Monday to Saturday.
bool isSundayMass(const QString &daysOfWeek);
bool isWeekdayMass(const QString &daysOfWeek);

struct MassScheduleFields {
  QString parishId;
  QString time;
  // Written only when writeName is set (the page's saves never touch it).
  std::optional<QString> name;
  bool writeName = true;
  QSet<int> weekdays;
  QDateTime validFrom;
  std::optional<QDateTime> validTo;
  bool isEnabled = true;
};

class MassScheduleStore {
 public:
  explicit MassScheduleStore(std::shared_ptr<data::local::AppDatabase> database);

  QCoro::Task<std::optional<data::local::MassSchedule>> load(QString id);
  // The new row's identifier.
  QCoro::Task<QString> insert(MassScheduleFields fields);
  // The count of rows changed (0 for an identifier no longer stored).
  QCoro::Task<qint64> update(QString id, MassScheduleFields fields);
  QCoro::Task<qint64> setEnabled(QString id, bool enabled);
  QCoro::Task<qint64> remove(QString id);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
