#pragma once

// Thirty masses for one deceased person on thirty consecutive days: the
// plan, its collisions with the parish's booked intentions, their automatic
// repair and the stored series.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/utils/uuid_generator.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}

struct GregorianDayEntry {
  int dayNumber = 1;
  QDateTime date;  // local midnight
  QString time;    // "HH:mm"
  std::optional<QString> priestId;
  std::optional<QString> priestName;
  bool isSunday = false;
  bool hasCollision = false;

  // An outer none keeps a field; an inner none clears the priest.
  GregorianDayEntry copyWith(std::optional<QString> newTime = std::nullopt,
                             std::optional<std::optional<QString>> newPriestId = std::nullopt,
                             std::optional<std::optional<QString>> newPriestName = std::nullopt,
                             std::optional<bool> newHasCollision = std::nullopt) const;
  bool operator==(const GregorianDayEntry &) const = default;
};

// Booked slots of a window: local calendar day and trimmed time.
class GregorianOccupiedSlots {
 public:
  void add(const QDateTime &date, const QString &time);
  bool taken(const QDateTime &date, const QString &time) const;

 private:
  QSet<QString> keys_;
};

// The pure steps, on slots already loaded.
std::vector<GregorianDayEntry> planGregorianDays(const std::optional<QString> &priestId,
                                                 const std::optional<QString> &priestName,
                                                 const QString &sundayTime, const QString &weekdayTime,
                                                 const QDate &startDay, const GregorianOccupiedSlots &occupied);
std::vector<GregorianDayEntry> markGregorianCollisions(std::vector<GregorianDayEntry> entries,
                                                       const GregorianOccupiedSlots &occupied);
std::vector<GregorianDayEntry> repairGregorianCollisions(std::vector<GregorianDayEntry> entries,
                                                         const GregorianOccupiedSlots &occupied);
// The hours tried, in order, for a colliding day.
const QStringList &gregorianCandidateHours(bool sunday);
// Per-mass stipend: the total over thirty, 0 for no positive total.
double gregorianAmountPerMass(double total);
QString gregorianDescription(int dayNumber, const QString &deceasedName);
QString gregorianNotes(const QString &seriesId, const QString &extraNote);

class GregorianSeriesScheduler {
 public:
  explicit GregorianSeriesScheduler(std::shared_ptr<data::local::AppDatabase> database,
                                    UuidGenerator uuid = randomUuidGenerator());

  QCoro::Task<std::vector<GregorianDayEntry>> generate30DaysSchedule(std::optional<QString> priestId,
                                                                     std::optional<QString> priestName,
                                                                     QString sundayTime, QString weekdayTime,
                                                                     QString parishId, QDateTime startDate);
  QCoro::Task<std::vector<GregorianDayEntry>> recheckCollisions(QString parishId,
                                                                std::vector<GregorianDayEntry> entries);
  QCoro::Task<std::vector<GregorianDayEntry>> resolveCollisionsAutomatically(QString parishId,
                                                                             std::vector<GregorianDayEntry> entries);
  // All thirty rows or none; the identifiers in the order of the entries.
  QCoro::Task<QStringList> saveGregorianSeries(QString deceasedName, bool isPaid, QString extraNote,
                                               QString orderedBy, QString parishId, double totalStipend,
                                               std::vector<GregorianDayEntry> entries, QString seriesId);

 private:
  QCoro::Task<GregorianOccupiedSlots> occupiedSlots(QString parishId, QDateTime from, QDateTime to);
  QCoro::Task<QString> seriesTypeId(QString parishId);

  std::shared_ptr<data::local::AppDatabase> database_;
  UuidGenerator uuid_;
};

extern const platform::state::Provider<std::shared_ptr<GregorianSeriesScheduler>> gregorianSeriesSchedulerProvider;

}  // namespace sarvel
