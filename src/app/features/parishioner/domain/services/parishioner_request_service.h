#pragma once

// Requests a parishioner sends to the parish office. They are stored only in
// the back end (table parishioner_requests); the server checks that the
// caller belongs to the parish and files the row under the caller.

#include <QDate>
#include <QString>
#include <qcoro/qcorotask.h>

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

}  // namespace sarvel
