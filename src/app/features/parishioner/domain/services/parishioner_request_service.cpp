#include "features/parishioner/domain/services/parishioner_request_service.h"

#include <stdexcept>

#include "platform/backend/supabase_client.h"

namespace sarvel {

QCoro::Task<> submitParishionerRequest(platform::backend::SupabaseClient *client, ParishionerRequest request) {
  if (!client) throw std::runtime_error("Brak połączenia z serwerem parafii.");
  if (request.parishId.isEmpty()) throw std::runtime_error("Nie wybrano parafii.");
  // No user_id: the server fills it from the token and no client can name another.
  Json row{{"id", request.id.toStdString()},
           {"parish_id", request.parishId.toStdString()},
           {"kind", request.kind.toStdString()}};
  const auto optional = [&row](const char *key, const QString &value) {
    if (!value.isEmpty()) row[key] = value.toStdString();
  };
  optional("request_type", request.requestType);
  optional("candidate_name", request.candidateName);
  optional("intention_text", request.intentionText);
  optional("requested_time", request.requestedTime);
  if (request.requestedDate.isValid()) row["requested_date"] = request.requestedDate.toString(Qt::ISODate).toStdString();
  auto query = client->from(QStringLiteral("parishioner_requests"));
  query.insert(std::move(row));
  co_await query.execute();
}

}  // namespace sarvel
