/*
 * Carries parish requests and the regular Mass times between the app and the Supabase back end,
 * and answers simple questions about the times. The functions that talk to the server are
 * coroutines: each refuses a null client, runs one query and turns JSON rows into plain structs
 * through requestText. massTimesOn and nextMassOn use no network; they work on the list that
 * loadParishMassSchedule returned. The client is passed as a bare pointer, so the caller has to
 * keep it alive until the task has finished.
 */
#include "features/parishioner/domain/services/parishioner_request_service.h"

#include <stdexcept>

#include "features/masses/data/services/mass_times_for_date.h"
#include "platform/backend/supabase_client.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

// The request is taken by value, so it stays in the coroutine while the query runs. An error
// thrown here, even by the first checks, reaches the caller when the task is awaited.
QCoro::Task<> submitParishionerRequest(platform::backend::SupabaseClient *client, ParishionerRequest request) {
  if (!client) throw std::runtime_error("Brak połączenia z serwerem parafii.");
  if (request.parishId.isEmpty()) throw std::runtime_error("Nie wybrano parafii.");
  // No user_id: the server fills it from the token and no client can name another.
  Json row{{"id", request.id.toStdString()},
           {"parish_id", request.parishId.toStdString()},
           {"kind", request.kind.toStdString()}};
  // An empty field is left out of the row instead of being sent as an empty string.
  const auto optional = [&row](const char *key, const QString &value) {
    if (!value.isEmpty()) row[key] = value.toStdString();
  };
  optional("request_type", request.requestType);
  optional("candidate_name", request.candidateName);
  optional("intention_text", request.intentionText);
  optional("requested_time", request.requestedTime);
  // An invalid date means none was given and is left out too; a valid one goes out as a plain day
  // such as 2024-09-08.
  if (request.requestedDate.isValid()) row["requested_date"] = request.requestedDate.toString(Qt::ISODate).toStdString();
  auto query = client->from(QStringLiteral("parishioner_requests"));
  query.insert(std::move(row));
  // The response is not read: a failure reaches the caller as an exception from this await.
  co_await query.execute();
}

}  // namespace sarvel

namespace sarvel {

namespace {

// Reads a field without throwing on its type. A missing or null field becomes an empty string, a
// string is kept, and anything else is written as JSON text: the array [0,2] becomes "[0,2]",
// which is how days_of_week gets into a QString.
QString requestText(const Json &row, const char *key) {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return {};
  return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// A value with a time and zone is moved to local time before the day is taken:
// 2024-09-07T22:00:00Z is 8 September in a zone two hours ahead. If it does not parse that way,
// its first ten characters are tried as a date. An empty field gives an invalid QDate, which
// massTimesOn reads as no limit.
QDate requestDate(const Json &row, const char *key) {
  return QDateTime::fromString(requestText(row, key), Qt::ISODate).date().isValid()
             ? QDateTime::fromString(requestText(row, key), Qt::ISODate).toLocalTime().date()
             : QDate::fromString(requestText(row, key).left(10), Qt::ISODate);
}

}  // namespace

QCoro::Task<std::vector<StoredParishionerRequest>> listParishionerRequests(platform::backend::SupabaseClient *client,
                                                                           QString parishId) {
  if (!client) throw std::runtime_error("Brak połączenia z serwerem parafii.");
  auto query = client->from(QStringLiteral("parishioner_requests"));
  platform::backend::OrderOptions newestFirst;
  newestFirst.ascending = false;
  query.select(QStringLiteral("*")).eq(QStringLiteral("parish_id"), parishId.toStdString()).order(QStringLiteral("created_at"), newestFirst);
  const platform::backend::PostgrestResponse response = co_await query.execute();
  std::vector<StoredParishionerRequest> out;
  // A response that is not an array counts as no requests, not as an error.
  if (!response.data.is_array()) co_return out;
  for (const Json &row : response.data) {
    StoredParishionerRequest r;
    r.request.id = requestText(row, "id");
    r.request.parishId = requestText(row, "parish_id");
    r.request.kind = requestText(row, "kind");
    r.request.requestType = requestText(row, "request_type");
    r.request.candidateName = requestText(row, "candidate_name");
    r.request.intentionText = requestText(row, "intention_text");
    // This is a calendar day without a zone, so the ten date characters are taken as they are and
    // no time shift can move it.
    r.request.requestedDate = QDate::fromString(requestText(row, "requested_date").left(10), Qt::ISODate);
    r.request.requestedTime = requestText(row, "requested_time");
    r.userId = requestText(row, "user_id");
    r.status = requestText(row, "status");
    r.createdAt = QDateTime::fromString(requestText(row, "created_at"), Qt::ISODateWithMs).toLocalTime();
    out.push_back(std::move(r));
  }
  co_return out;
}

// An id that matches no row ends like a refused change, because both bring back an empty list.
QCoro::Task<> setParishionerRequestStatus(platform::backend::SupabaseClient *client, QString id, QString status) {
  if (!client) throw std::runtime_error("Brak połączenia z serwerem parafii.");
  auto query = client->from(QStringLiteral("parishioner_requests"));
  query.update(Json{{"status", status.toStdString()}}, true).eq(QStringLiteral("id"), id.toStdString());
  const platform::backend::PostgrestResponse response = co_await query.execute();
  // Row rules hide a row the caller may not change: nothing updated is a refusal.
  if (!response.data.is_array() || response.data.empty())
    throw std::runtime_error("Brak uprawnień do zmiany tego wniosku.");
}

// "pending", an empty text and any unknown status share the last answer, so a new status needs its
// own line here.
QString parishionerRequestStatusText(const QString &status) {
  if (status == QLatin1String("accepted")) return QCoreApplication::translate("ParishionerRequestService", "Przyjęty");
  if (status == QLatin1String("done")) return QCoreApplication::translate("ParishionerRequestService", "Zrealizowany");
  if (status == QLatin1String("rejected")) return QCoreApplication::translate("ParishionerRequestService", "Odrzucony");
  return QCoreApplication::translate("ParishionerRequestService", "Oczekuje");
}

QCoro::Task<std::vector<ParishMassScheduleEntry>> loadParishMassSchedule(platform::backend::SupabaseClient *client,
                                                                         QString parishId) {
  if (!client) throw std::runtime_error("Brak połączenia z serwerem parafii.");
  auto call = client->rpc(QStringLiteral("parish_mass_schedule"), Json{{"p_parish_id", parishId.toStdString()}});
  const platform::backend::PostgrestResponse response = co_await call.execute();
  std::vector<ParishMassScheduleEntry> out;
  if (!response.data.is_array()) co_return out;
  for (const Json &row : response.data) {
    ParishMassScheduleEntry e;
    // Cuts seconds away, "07:30:00" to "07:30", the form nextMassOn parses. Rows without a time
    // are dropped below.
    e.time = requestText(row, "time").left(5);
    e.daysOfWeek = requestText(row, "days_of_week");
    e.validFrom = requestDate(row, "valid_from");
    e.validTo = requestDate(row, "valid_to");
    if (!e.time.isEmpty()) out.push_back(std::move(e));
  }
  co_return out;
}

// Both limits are inclusive: an entry valid from 1 September already counts on that day. An
// invalid limit leaves that side open.
QStringList massTimesOn(const std::vector<ParishMassScheduleEntry> &schedule, const QDate &day) {
  QStringList times;
  const int weekday = day.dayOfWeek() - 1;  // Monday 0
  for (const ParishMassScheduleEntry &e : schedule) {
    if (e.validFrom.isValid() && day < e.validFrom) continue;
    if (e.validTo.isValid() && day > e.validTo) continue;
    if (scheduleActiveForDay(e.daysOfWeek, weekday)) times << e.time;
  }
  return uniqueSortedTimes(times);
}

// Looks only at the day of now and relies on massTimesOn returning the times in ascending order,
// as the first match is the answer.
std::optional<QTime> nextMassOn(const std::vector<ParishMassScheduleEntry> &schedule, const QDateTime &now) {
  const QDateTime local = now.toLocalTime();
  for (const QString &t : massTimesOn(schedule, local.date())) {
    const QTime at = QTime::fromString(t, QStringLiteral("HH:mm"));
    // The 59 seconds keep a Mass in the list for the whole minute in which it starts: at 07:30:45
    // the limit is 07:29:46 and 07:30 still matches, at 07:31:00 it no longer does.
    if (at.isValid() && at >= local.time().addSecs(-59)) return at;
  }
  return std::nullopt;
}

}  // namespace sarvel
