/*
 * Writes schedule rows and turns their stored weekday text back into sets, display names and
 * yes/no answers. Inserting and updating share massStoreColumns, so both trim, encode and stamp a
 * row alike; switching and removing fill a small companion with just the columns they change. The
 * weekday text is a JSON array counting Monday as 0 and Sunday as 6. Display and editing clamp
 * numbers outside that range, while the Sunday and weekday tests look at the raw numbers.
 */
#include "features/masses/data/services/mass_schedule_store.h"

#include <QLocale>
#include <QUuid>
#include <algorithm>

#include "data/local/app_database.h"
#include "data/local/tables/mass_schedules_table.h"
#include "platform/json/json.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;
using data::local::MassSchedulesCompanion;

namespace {

// Clamps in 64 bits before narrowing, so a huge stored number ends at 6 instead of wrapping: -3
// gives 0 and 9 gives 6.
int massStoreClamp(qint64 n) { return int(std::clamp<qint64>(n, 0, 6)); }

// The whole-number elements of a JSON array, clamped, or none for other text.
std::optional<QList<int>> massStoreNumbers(const QString &daysOfWeek) {
  const auto decoded = json::tryParse(daysOfWeek);
  if (!decoded || !decoded->is_array()) return std::nullopt;
  QList<int> out;
  for (const auto &element : *decoded)
    if (element.is_number_integer()) out.append(massStoreClamp(element.get<qint64>()));
  return out;
}

// Keeps the numbers as stored. A stray 9 therefore counts neither as Sunday nor as a weekday,
// whereas massStoreNumbers would turn it into 6.
std::optional<QList<qint64>> massStoreRawNumbers(const QString &daysOfWeek) {
  const auto decoded = json::tryParse(daysOfWeek);
  if (!decoded || !decoded->is_array()) return std::nullopt;
  QList<qint64> out;
  for (const auto &element : *decoded)
    if (element.is_number_integer()) out.append(element.get<qint64>());
  return out;
}

QString massStoreDayName(int index) {
  // Qt counts Monday 1 to Sunday 7.
  return QLocale().dayName(index + 1, QLocale::ShortFormat);
}

// Has to run after clamping, because clamping can create repeats: [6,8] becomes 6 and 6, which
// leaves a single 6.
QList<int> massStoreSortedDistinct(const QList<int> &numbers) {
  QList<int> out;
  for (int n : numbers)
    if (!out.contains(n)) out.append(n);
  std::sort(out.begin(), out.end());
  return out;
}

QString massStoreJoin(const QList<int> &days) {
  QStringList names;
  for (int d : days) names.append(massStoreDayName(d));
  return names.join(QStringLiteral(", "));
}

// Fills the columns that inserting and updating have in common; the identifier, creation time and
// deletion mark are left for insert to add. With writeName false the name stays unset in the
// companion, while a missing or blank name with writeName true is passed as an empty optional.
MassSchedulesCompanion massStoreColumns(const MassScheduleFields &fields, const QDateTime &now) {
  MassSchedulesCompanion c;
  c.parishId = fields.parishId;
  c.time = fields.time.trimmed();
  if (fields.writeName) {
    const QString name = fields.name.value_or(QString()).trimmed();
    c.name = name.isEmpty() ? std::optional<QString>() : std::optional<QString>(name);
  }
  c.daysOfWeek = encodeWeekdays(fields.weekdays);
  // An invalid start, which is what default-constructed fields carry, becomes the moment of
  // saving.
  c.validFrom = fields.validFrom.isValid() ? fields.validFrom : now;
  c.validTo = fields.validTo;
  c.isEnabled = fields.isEnabled;
  c.isSynced = false;
  c.updatedAt = now;
  return c;
}

}  // namespace

// A QSet has no defined order, so sorting makes equal sets give identical text. An empty set gives
// "[]". Nothing is clamped here, so the caller must pass 0 to 6.
QString encodeWeekdays(const QSet<int> &weekdays) {
  QList<int> sorted(weekdays.begin(), weekdays.end());
  std::sort(sorted.begin(), sorted.end());
  QStringList parts;
  for (int d : sorted) parts.append(QString::number(d));
  return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

std::optional<QSet<int>> readStoredWeekdays(const QString &daysOfWeek) {
  const auto decoded = json::tryParse(daysOfWeek);
  if (!decoded || !decoded->is_array()) return std::nullopt;
  QSet<int> out;
  for (const auto &element : *decoded) {
    // For [0,2,"x",4] the result is {0,2}; massStoreNumbers would skip the text element and keep
    // the 4.
    if (!element.is_number_integer()) break;
    out.insert(massStoreClamp(element.get<qint64>()));
  }
  return out;
}

// [4,0,4] yields the names for 0 and 4, once each; an empty array yields an empty string.
QString formatScheduleDays(const QString &daysOfWeek) {
  const auto numbers = massStoreNumbers(daysOfWeek);
  if (!numbers) return daysOfWeek;
  return massStoreJoin(massStoreSortedDistinct(*numbers));
}

QString formatScheduleDaysSummary(const QString &daysOfWeek) {
  const auto numbers = massStoreNumbers(daysOfWeek);
  if (!numbers) return daysOfWeek;
  const QList<int> days = massStoreSortedDistinct(*numbers);
  // The list is distinct and within 0 to 6 here, so seven entries can only be the whole week, and
  // six without a 6 must be 0 to 5.
  if (days.size() == 7) return QCoreApplication::translate("MassScheduleStore", "Codziennie");
  if (days == QList<int>{6}) return QCoreApplication::translate("MassScheduleStore", "Niedziele i uroczystości");
  if (days.size() == 6 && !days.contains(6)) return QCoreApplication::translate("MassScheduleStore", "Dni powszednie (Pon–Sob)");
  return massStoreJoin(days);
}

bool isSundayMass(const QString &daysOfWeek) {
  const auto numbers = massStoreRawNumbers(daysOfWeek);
  return numbers && numbers->contains(6);
}

// Independent of isSundayMass: [5,6] satisfies both tests, and [] or text that is not an array
// satisfies neither.
bool isWeekdayMass(const QString &daysOfWeek) {
  const auto numbers = massStoreRawNumbers(daysOfWeek);
  if (!numbers) return false;
  return std::any_of(numbers->begin(), numbers->end(), [](qint64 n) { return n >= 0 && n <= 5; });
}

MassScheduleStore::MassScheduleStore(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

// A removed schedule keeps its row, so the deletion filter is what makes it read as not found.
QCoro::Task<std::optional<data::local::MassSchedule>> MassScheduleStore::load(QString id) {
  auto database = database_;
  const auto &t = database->massSchedules();
  auto reading = database->selectOne(t, sql::SelectQuery{t.id().eq(id) && t.isDeleted().eq(false), {}, {}, {}});
  co_return co_await reading;
}

QCoro::Task<QString> MassScheduleStore::insert(MassScheduleFields fields) {
  auto database = database_;
  // One reading of the clock serves the creation time, the change time and a defaulted start, so
  // the three agree exactly.
  const QDateTime now = platform::system::nowUtc();
  MassSchedulesCompanion c = massStoreColumns(fields, now);
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  c.id = id;
  c.createdAt = now;
  c.isDeleted = false;
  auto writing = database->insert(database->massSchedules(), c);
  co_await writing;
  co_return id;
}

// Replaces the shared columns as a whole, so the caller must supply the complete fields: an empty
// validTo or a default isEnabled overwrites what was stored. A removed schedule is not matched.
QCoro::Task<qint64> MassScheduleStore::update(QString id, MassScheduleFields fields) {
  auto database = database_;
  const auto &t = database->massSchedules();
  const MassSchedulesCompanion c = massStoreColumns(fields, platform::system::nowUtc());
  auto writing = database->update(t, c, t.id().eq(id) && t.isDeleted().eq(false));
  co_return co_await writing;
}

QCoro::Task<qint64> MassScheduleStore::setEnabled(QString id, bool enabled) {
  auto database = database_;
  const auto &t = database->massSchedules();
  // Just these three columns are set, so the time, weekdays and validity are not part of the
  // write.
  MassSchedulesCompanion c;
  c.isEnabled = enabled;
  c.isSynced = false;
  c.updatedAt = platform::system::nowUtc();
  auto writing = database->update(t, c, t.id().eq(id));
  co_return co_await writing;
}

QCoro::Task<qint64> MassScheduleStore::remove(QString id) {
  auto database = database_;
  const auto &t = database->massSchedules();
  const QDateTime now = platform::system::nowUtc();
  MassSchedulesCompanion c;
  c.isDeleted = true;
  c.deletedAt = std::optional<QDateTime>(now);
  c.isSynced = false;
  c.updatedAt = now;
  // Requiring a row that is not yet deleted means a second removal matches nothing and the first
  // deletion time stays.
  auto writing = database->update(t, c, t.id().eq(id) && t.isDeleted().eq(false));
  co_return co_await writing;
}

}  // namespace sarvel
