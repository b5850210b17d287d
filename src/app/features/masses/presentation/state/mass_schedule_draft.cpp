/*
 * Carries one schedule row between the store and an editor. A loaded row is copied into the draft,
 * picked days change it, and the draft then becomes the fields that an insert or update takes.
 * Loading turns an exception into an absent row, while writing lets it reach the caller.
 */
#include "features/masses/presentation/state/mass_schedule_draft.h"

#include "data/local/app_database_provider.h"

namespace sarvel {

void MassScheduleDraft::take(const data::local::MassSchedule &row) {
  // Weekdays that cannot be read leave the draft's current set in place; the other values are
  // still taken from the row.
  if (const auto days = readStoredWeekdays(row.daysOfWeek)) weekdays = *days;
  time = row.time;
  validFrom = row.validFrom;
  validTo = row.validTo;
  enabled = row.isEnabled;
}

void MassScheduleDraft::setDay(bool first, const QDate &day) {
  const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
  if (first) {
    validFrom = midnight;
    // With 1 to 10 May stored, picking 15 May as the first day gives 15 to 15 May. An open end
    // stays open.
    if (validTo && *validTo < midnight) validTo = midnight;
  } else {
    validTo = midnight;
  }
}

MassScheduleFields MassScheduleDraft::fields(const QString &parishId, std::optional<QString> name) const {
  MassScheduleFields f;
  f.parishId = parishId;
  f.time = time.value_or(QString());
  f.writeName = name.has_value();
  f.name = std::move(name);
  f.weekdays = weekdays;
  f.validFrom = validFrom.value_or(QDateTime());
  f.validTo = validTo;
  f.isEnabled = enabled;
  return f;
}

QCoro::Task<std::optional<data::local::MassSchedule>> loadMassSchedule(platform::state::ProviderContainer &container,
                                                                       QString id) {
  try {
    auto store = std::make_shared<MassScheduleStore>(container.read(appDatabaseProvider));
    auto loading = store->load(std::move(id));
    co_return co_await loading;
  } catch (...) {
    // An unreadable row leaves the form empty, as a missing one does.
    co_return std::nullopt;
  }
}

QCoro::Task<> writeMassSchedule(platform::state::ProviderContainer &container, std::optional<QString> id,
                                MassScheduleFields fields) {
  auto store = std::make_shared<MassScheduleStore>(container.read(appDatabaseProvider));
  // The presence of an id alone decides between changing a row and adding one.
  if (id) {
    auto writing = store->update(*id, std::move(fields));
    co_await writing;
  } else {
    auto writing = store->insert(std::move(fields));
    co_await writing;
  }
}

}  // namespace sarvel
