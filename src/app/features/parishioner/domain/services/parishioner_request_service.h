#pragma once

// Requests a parishioner sends to the parish office. They are stored only in
// the back end (table parishioner_requests); the server checks that the
// caller belongs to the parish and files the row under the caller.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace sarvel {

namespace platform::backend {
class SupabaseClient;
}

struct ParishionerRequest {
  QString id;
  QString parishId;
  QString kind;  // "intention" or "certificate"
  QString requestType;
  QString candidateName;
  QString intentionText;
  QDate requestedDate;
  QString requestedTime;
};

// Fails (throws) unless the back end stored the row.
QCoro::Task<> submitParishionerRequest(platform::backend::SupabaseClient *client, ParishionerRequest request);

// One request as the parish office reads it.
struct StoredParishionerRequest {
  ParishionerRequest request;
  QString userId;
  QString status;  // "pending", "accepted", "done", "rejected"
  QDateTime createdAt;
};
// The requests filed with a parish, newest first (the office's reading).
QCoro::Task<std::vector<StoredParishionerRequest>> listParishionerRequests(platform::backend::SupabaseClient *client,
                                                                           QString parishId);
// The office's answer to a request; fails unless the back end took it.
QCoro::Task<> setParishionerRequestStatus(platform::backend::SupabaseClient *client, QString id, QString status);
// "Oczekuje", "Przyjęty", "Zrealizowany", "Odrzucony"
QString parishionerRequestStatusText(const QString &status);

// A parish's regular Mass time: the weekdays a JSON array (Monday 0 or 1).
struct ParishMassScheduleEntry {
  QString time;  // "HH:mm"
  QString daysOfWeek;
  QDate validFrom;
  QDate validTo;
};
QCoro::Task<std::vector<ParishMassScheduleEntry>> loadParishMassSchedule(platform::backend::SupabaseClient *client,
                                                                         QString parishId);
// The sorted times of one day.
QStringList massTimesOn(const std::vector<ParishMassScheduleEntry> &schedule, const QDate &day);
// The first Mass of the day from `now` on (local time), or none.
std::optional<QTime> nextMassOn(const std::vector<ParishMassScheduleEntry> &schedule, const QDateTime &now);

}  // namespace sarvel
