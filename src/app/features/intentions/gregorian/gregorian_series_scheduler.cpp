/*
 * Plans thirty consecutive days of masses, compares them with the parish's booked intentions and
 * stores them as one series. The slots booked in a window are loaded into a set keyed by local day
 * and time, and the free functions plan, mark or repair entries against that set without touching
 * the database. The scheduler's coroutines add the loading around those functions. The plan
 * travels between them by value, so the scheduler keeps nothing of it. Saving does not look at the
 * slots again; it stores the entries it is given.
 */
#include "features/intentions/gregorian/gregorian_series_scheduler.h"

#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/intention_types_table.h"
#include "data/local/tables/intentions_table.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

// Both add() and taken() build their key here, so a booking stored as " 08:00 " matches a planned
// "08:00" on the same day. The time is compared as text: "8:00" and "08:00" are different slots.
QString gregorianSlotKey(const QDate &day, const QString &time) {
  return day.toString(Qt::ISODate) + QLatin1Char('_') + time.trimmed();
}

QDateTime gregorianMidnight(const QDate &day) { return QDateTime(day, QTime(0, 0), Qt::LocalTime); }

}  // namespace

GregorianDayEntry GregorianDayEntry::copyWith(std::optional<QString> newTime,
                                              std::optional<std::optional<QString>> newPriestId,
                                              std::optional<std::optional<QString>> newPriestName,
                                              std::optional<bool> newHasCollision) const {
  GregorianDayEntry out = *this;
  // Dereferencing the outer optional assigns the inner one, so an inner value that is given but
  // empty clears the priest, while fields not given stay as copied.
  if (newTime) out.time = *newTime;
  if (newPriestId) out.priestId = *newPriestId;
  if (newPriestName) out.priestName = *newPriestName;
  if (newHasCollision) out.hasCollision = *newHasCollision;
  return out;
}

void GregorianOccupiedSlots::add(const QDateTime &date, const QString &time) {
  keys_.insert(gregorianSlotKey(date.toLocalTime().date(), time));
}

bool GregorianOccupiedSlots::taken(const QDateTime &date, const QString &time) const {
  return keys_.contains(gregorianSlotKey(date.toLocalTime().date(), time));
}

std::vector<GregorianDayEntry> planGregorianDays(const std::optional<QString> &priestId,
                                                 const std::optional<QString> &priestName,
                                                 const QString &sundayTime, const QString &weekdayTime,
                                                 const QDate &startDay, const GregorianOccupiedSlots &occupied) {
  std::vector<GregorianDayEntry> out;
  out.reserve(30);
  for (int i = 0; i < 30; ++i) {
    // Calendar days, so a change of clock time never merges or skips a day.
    const QDate day = startDay.addDays(i);
    GregorianDayEntry entry;
    // Day 1 is startDay itself, so the last entry, with i = 29, has dayNumber 30 and falls 29 days
    // after the start.
    entry.dayNumber = i + 1;
    entry.date = gregorianMidnight(day);
    entry.isSunday = day.dayOfWeek() == Qt::Sunday;
    entry.time = entry.isSunday ? sundayTime : weekdayTime;
    entry.priestId = priestId;
    entry.priestName = priestName;
    entry.hasCollision = occupied.taken(entry.date, entry.time);
    out.push_back(std::move(entry));
  }
  return out;
}

std::vector<GregorianDayEntry> markGregorianCollisions(std::vector<GregorianDayEntry> entries,
                                                       const GregorianOccupiedSlots &occupied) {
  // The flag is set anew in both directions: a day moved to a free hour loses its mark, and a day
  // whose slot was booked meanwhile gains one.
  for (auto &entry : entries) entry.hasCollision = occupied.taken(entry.date, entry.time);
  return entries;
}

const QStringList &gregorianCandidateHours(bool sunday) {
  static const QStringList sundays = {"08:00", "07:00", "09:30", "11:00", "12:00", "18:00", "19:00"};
  static const QStringList weekdays = {"07:00", "06:30", "07:30", "18:00", "17:00", "08:00"};
  return sunday ? sundays : weekdays;
}

// Moves only entries that are already flagged, so hasCollision must be current when this is
// called. A Sunday at 08:00 that collides moves to 07:00, the next candidate, if that is free. A
// day whose candidates are all taken keeps both its time and its flag, which leaves it to be
// changed by hand.
std::vector<GregorianDayEntry> repairGregorianCollisions(std::vector<GregorianDayEntry> entries,
                                                         const GregorianOccupiedSlots &occupied) {
  for (auto &entry : entries) {
    if (!entry.hasCollision) continue;
    for (const QString &hour : gregorianCandidateHours(entry.isSunday)) {
      if (occupied.taken(entry.date, hour)) continue;
      entry.time = hour;
      entry.hasCollision = false;
      break;
    }
  }
  return entries;
}

// A total of 1500 gives 50 per mass; the quotient is not rounded. A negative total or NaN fails
// the comparison and gives 0.
double gregorianAmountPerMass(double total) { return total > 0 ? total / 30.0 : 0.0; }

QString gregorianDescription(int dayNumber, const QString &deceasedName) {
  // The name is appended after arg() has run, so a "%1" inside it stays plain text.
  return QStringLiteral("Dzień %1/30: Msza gregoriańska za śp. ").arg(dayNumber) + deceasedName;
}

QString gregorianNotes(const QString &seriesId, const QString &extraNote) {
  QString notes = QStringLiteral("Seria gregoriańska: ") + seriesId;
  if (!extraNote.isEmpty()) notes += QStringLiteral(" | ") + extraNote;
  return notes;
}

GregorianSeriesScheduler::GregorianSeriesScheduler(std::shared_ptr<data::local::AppDatabase> database,
                                                   UuidGenerator uuid)
    : database_(std::move(database)), uuid_(std::move(uuid)) {}

QCoro::Task<GregorianOccupiedSlots> GregorianSeriesScheduler::occupiedSlots(QString parishId, QDateTime from,
                                                                            QDateTime to) {
  // The local pointer keeps the database, and with it the table behind t, alive across the await.
  auto database = database_;
  const auto &t = database->intentions();
  const sql::Where where = t.parishId().eq(parishId) && t.isDeleted().eq(false) && t.intentionDate().ge(from) &&
                           t.intentionDate().le(to);
  // Raw rows, mapped here: the intentions' query coroutine is not instantiated again.
  auto reading = database->selectRaw(t, sql::SelectQuery{where, {}, {}, {}});
  const sql::QueryResult raw = co_await reading;
  const auto rows = data::local::IntentionsTable::mapAll(raw, t.info());
  GregorianOccupiedSlots taken;
  // A row without a time is added under an empty time, so it blocks none of that day's hours.
  for (const auto &row : rows) taken.add(row.intentionDate, row.time.value_or(QString()));
  co_return taken;
}

QCoro::Task<std::vector<GregorianDayEntry>> GregorianSeriesScheduler::generate30DaysSchedule(
    std::optional<QString> priestId, std::optional<QString> priestName, QString sundayTime, QString weekdayTime,
    QString parishId, QDateTime startDate) {
  const QDate startDay = startDate.toLocalTime().date();
  // Thirty days and the last one's evening, counted in calendar days.
  auto loading = occupiedSlots(parishId, gregorianMidnight(startDay),
                               QDateTime(startDay.addDays(30), QTime(23, 59), Qt::LocalTime));
  const GregorianOccupiedSlots taken = co_await loading;
  std::vector<GregorianDayEntry> days = planGregorianDays(priestId, priestName, sundayTime, weekdayTime, startDay, taken);
  // A day is planned only at a Mass the parish celebrates then: where the
  // schedule has no Mass at the asked time, its first free time of that day.
  for (GregorianDayEntry &entry : days) {
    auto reading = massTimesForDate(database_, parishId, entry.date);
    const QStringList times = co_await reading;
    // With no times listed the asked time stands. A listed time stands too, even if it collides;
    // its flag from the planning step then remains.
    if (times.isEmpty() || times.contains(entry.time)) continue;
    // The first time is the fallback when every one is booked. Asked for 07:00 on a day with 08:00
    // and 18:00, of which 08:00 is booked, the loop picks 18:00; with both booked the entry stays
    // at 08:00 and is flagged below.
    entry.time = times.front();
    for (const QString &t : times)
      if (!taken.taken(entry.date, t)) {
        entry.time = t;
        break;
      }
    entry.hasCollision = taken.taken(entry.date, entry.time);
  }
  co_return days;
}

QCoro::Task<std::vector<GregorianDayEntry>> GregorianSeriesScheduler::recheckCollisions(
    QString parishId, std::vector<GregorianDayEntry> entries) {
  // front() and back() need at least one entry. They also bound the window that is loaded, so the
  // entries must be in date order.
  if (entries.empty()) co_return entries;
  auto loading = occupiedSlots(parishId, gregorianMidnight(entries.front().date.toLocalTime().date()),
                               QDateTime(entries.back().date.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime));
  const GregorianOccupiedSlots taken = co_await loading;
  co_return markGregorianCollisions(std::move(entries), taken);
}

QCoro::Task<std::vector<GregorianDayEntry>> GregorianSeriesScheduler::resolveCollisionsAutomatically(
    QString parishId, std::vector<GregorianDayEntry> entries) {
  if (entries.empty()) co_return entries;
  auto loading = occupiedSlots(parishId, gregorianMidnight(entries.front().date.toLocalTime().date()),
                               QDateTime(entries.back().date.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime));
  // The slots are read afresh, but which days may move depends on the flags the entries bring
  // along.
  const GregorianOccupiedSlots taken = co_await loading;
  co_return repairGregorianCollisions(std::move(entries), taken);
}

// Looks for the type by its name, then takes any type of the parish, and at last the fixed id
// "gregorian", so a series can be saved even where the named type does not exist.
QCoro::Task<QString> GregorianSeriesScheduler::seriesTypeId(QString parishId) {
  auto database = database_;
  const auto &t = database->intentionTypes();
  auto named = database->selectRaw(
      t, sql::SelectQuery{t.parishId().eq(parishId) && t.name().eq(QStringLiteral("Gregoriańska")), {}, {}, {}});
  const sql::QueryResult namedRows = co_await named;
  const auto matches = data::local::IntentionTypesTable::mapAll(namedRows, t.info());
  // Two matches are an error, not a choice. The throw comes before saveGregorianSeries builds a
  // row, so nothing is stored then.
  if (matches.size() > 1)
    throw std::runtime_error("More than one intention type named Gregoriańska in the parish");
  if (!matches.empty() && !matches.front().id.isEmpty()) co_return QString(matches.front().id);
  auto any = database->selectRaw(t, sql::SelectQuery{t.parishId().eq(parishId), {}, 1, {}});
  const sql::QueryResult anyRows = co_await any;
  const auto types = data::local::IntentionTypesTable::mapAll(anyRows, t.info());
  if (!types.empty()) co_return QString(types.front().id);
  co_return QStringLiteral("gregorian");
}

QCoro::Task<QStringList> GregorianSeriesScheduler::saveGregorianSeries(QString deceasedName, bool isPaid,
                                                                      QString extraNote, QString orderedBy,
                                                                      QString parishId, double totalStipend,
                                                                      std::vector<GregorianDayEntry> entries,
                                                                      QString seriesId) {
  auto database = database_;
  auto typing = seriesTypeId(parishId);
  const QString typeId = co_await typing;
  const double amount = gregorianAmountPerMass(totalStipend);
  const QDateTime now = platform::system::nowUtc();
  const QString notes = gregorianNotes(seriesId, extraNote);

  std::vector<data::local::Intention> rows;
  QStringList ids;
  for (const auto &entry : entries) {
    data::local::Intention row;
    row.id = uuid_();
    row.parishId = parishId;
    row.intentionTypeId = typeId;
    // An empty id is stored as no priest.
    if (entry.priestId && !entry.priestId->isEmpty()) row.priestId = entry.priestId;
    row.intentionDate = entry.date;
    row.time = entry.time;
    row.description = gregorianDescription(entry.dayNumber, deceasedName);
    row.orderedBy = orderedBy;
    row.amount = amount;
    row.isPaid = isPaid;
    row.isRecorded = true;
    row.notes = notes;
    row.isSynced = false;
    row.isDeleted = false;
    row.createdAt = now;
    row.updatedAt = now;
    // The id has to be noted before the row is moved from.
    ids.append(row.id);
    rows.push_back(std::move(row));
  }
  const auto *table = &database->intentions();
  // build refers to rows, which lives in this coroutine's frame and so outlasts the awaited batch.
  std::function<void(sql::Batch &)> build = [&rows, table](sql::Batch &batch) {
    for (const auto &row : rows) batch.insert(*table, row);
  };
  auto storing = database->batch(build);
  co_await storing;
  co_return ids;
}

const platform::state::Provider<std::shared_ptr<GregorianSeriesScheduler>> gregorianSeriesSchedulerProvider(
    "gregorianSeriesSchedulerProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<GregorianSeriesScheduler>(ref.watch(appDatabaseProvider));
    });

}  // namespace sarvel
