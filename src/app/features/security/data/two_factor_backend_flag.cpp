#include "features/security/data/two_factor_backend_flag.h"

#include <stdexcept>

#include "platform/backend/supabase_client.h"
#include "platform/system/time_source.h"

namespace sarvel {

QCoro::Task<bool> readBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId) {
  if (!client || !client->auth().currentSession()) throw std::runtime_error("no back-end session");
  auto query = client->from(QStringLiteral("two_factor_auth"));
  query.select(QStringLiteral("is_enabled")).eq(QStringLiteral("user_id"), userId.toStdString())
      .timeout(kTwoFactorBackendTimeoutMs);
  auto pending = query.execute();
  const auto response = co_await pending;
  if (!response.data.is_array()) throw std::runtime_error("unexpected second-factor answer");
  for (const auto &row : response.data)
    if (row.is_object() && row.value("is_enabled", Json(false)) == Json(true)) co_return true;
  co_return false;
}

QCoro::Task<> writeBackendTwoFactorFlag(std::shared_ptr<platform::backend::SupabaseClient> client, QString userId,
                                        bool enabled) {
  if (!client || !client->auth().currentSession()) throw std::runtime_error("no back-end session");
  const QString now = platform::system::nowUtc().toString(Qt::ISODateWithMs);
  Json row{{"user_id", userId.toStdString()},
           {"is_enabled", enabled},
           {"method", "totp"},
           {"enabled_at", enabled ? Json(now.toStdString()) : Json(nullptr)},
           {"updated_at", now.toStdString()}};
  platform::backend::UpsertOptions options;
  options.onConflict = QStringLiteral("user_id");
  auto query = client->from(QStringLiteral("two_factor_auth"));
  query.upsert(Json::array({row}), options).timeout(kTwoFactorBackendTimeoutMs);
  auto pending = query.execute();
  co_await pending;
}

}  // namespace sarvel
