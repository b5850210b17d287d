/*
 * Reads one parish's intentions of one day from the local database and turns the rows into domain
 * records. Parish, day and deleted flag are all part of the query's condition, so the loop over
 * the rows copies without filtering.
 */
#include "features/intentions/notices/daily_reminders.h"

#include "data/local/app_database.h"
#include "data/local/tables/intentions_table.h"
#include "platform/sql/database.h"

namespace sarvel {

// The parameters are taken by value: the coroutine then keeps the database alive across the wait,
// and with it the table that t refers to.
QCoro::Task<std::vector<Intention>> fetchReminderIntentions(std::shared_ptr<data::local::AppDatabase> database,
                                                            QString parishId, QDateTime day) {
  const QDate date = day.toLocalTime().date();
  // Both bounds are inclusive: 14 March gives 00:00:00 to 23:59:59 local time.
  const QDateTime from(date, QTime(0, 0), Qt::LocalTime);
  const QDateTime to(date, QTime(23, 59, 59), Qt::LocalTime);
  const auto &t = database->intentions();
  platform::sql::SelectQuery query{t.parishId().eq(parishId) && t.intentionDate().ge(from) &&
                                       t.intentionDate().le(to) && t.isDeleted().eq(false),
                                   t.time().asc(), {}, {}};
  auto reading = database->selectRaw(t, std::move(query));
  const platform::sql::QueryResult raw = co_await reading;
  const auto rows = data::local::IntentionsTable::mapAll(raw, t.info());
  std::vector<Intention> out;
  out.reserve(rows.size());
  for (const auto &r : rows) {
    Intention i;
    i.id = r.id;
    i.parishId = r.parishId;
    // An empty type id leaves the record's field at its default.
    if (!r.intentionTypeId.isEmpty()) i.intentionTypeId = r.intentionTypeId;
    i.priestId = r.priestId;
    i.intentionDate = r.intentionDate;
    i.time = r.time;
    i.description = r.description;
    i.orderedBy = r.orderedBy;
    i.amount = r.amount;
    i.isPaid = r.isPaid;
    i.isRecorded = false;
    i.notes = r.notes;
    i.createdAt = r.createdAt;
    i.updatedAt = r.updatedAt;
    i.isSynced = r.isSynced;
    i.isDeleted = r.isDeleted;
    out.push_back(std::move(i));
  }
  co_return out;
}

}  // namespace sarvel
