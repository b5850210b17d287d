/*
 * Decides whether a parish may be taken by asking twice. The back end's claim function comes
 * first, its JSON answer read by ParishClaimStatus::fromJson(); if that gives no usable object,
 * one row of parish_configurations is matched by name and city. Errors from either request are
 * caught, and whatever stays undecided ends as available(). The provider at the end builds the
 * service even without a client, and then no request is sent.
 */
#include "features/parish_setup/data/services/parish_claim_service.h"

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/backend/postgrest_query.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// A value that is not text comes back in its JSON form, so a user_id of 17 reads as "17"; a
// missing key and a null both give none.
std::optional<QString> claimText(const Json &object, const char *key) {
  if (!object.contains(key) || object[key].is_null()) return std::nullopt;
  const Json &v = object[key];
  return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

// Nothing but a JSON true counts: 1, "true", null and a missing key all read as false.
bool claimExactlyTrue(const Json &object, const char *key) {
  return object.contains(key) && object[key].is_boolean() && object[key].get<bool>();
}

}  // namespace

ParishClaimStatus ParishClaimStatus::fromJson(const Json &object) {
  ParishClaimStatus s;
  s.isClaimed = claimExactlyTrue(object, "is_claimed");
  s.isOwnParish = claimExactlyTrue(object, "is_own_parish");
  s.parishName = claimText(object, "parish_name");
  s.city = claimText(object, "city");
  if (object.contains("claimed_at") && object["claimed_at"].is_string())
    s.claimedAt = parseIso8601Text(QString::fromStdString(object["claimed_at"].get<std::string>()));
  return s;
}

QCoro::Task<ParishClaimStatus> ParishClaimService::checkClaimStatus(QString name, QString city, QString directoryId) {
  // The frame holds the client across the waits, so nothing after the first one needs this object.
  auto client = client_;
  const QString n = name.trimmed();
  const QString c = city.trimmed();
  // A directory identifier alone is enough for the function call; the look-up further down needs
  // both texts.
  if (n.isEmpty() && directoryId.isEmpty()) co_return ParishClaimStatus::available();
  if (!client) co_return ParishClaimStatus::available();

  std::exception_ptr failure;
  try {
    Json args = {{"p_name", n.toStdString()}, {"p_city", c.toStdString()}, {"p_directory_id", directoryId.toStdString()}};
    auto query = client->rpc(QStringLiteral("check_parish_claim_status"), std::move(args));
    auto asking = query.execute();
    const auto response = co_await asking;
    Json answer = response.data;
    // A function that returns rows answers with an array, so a single row is unwrapped here. An
    // empty object or several rows fall through to the look-up.
    if (answer.is_array() && answer.size() == 1) answer = answer.front();
    if (answer.is_object() && !answer.empty()) co_return ParishClaimStatus::fromJson(answer);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    platform::system::printLine(QStringLiteral("[ParishClaimService] RPC check_parish_claim_status fallback: ") +
                                describeError(failure));

  if (n.isEmpty() || c.isEmpty()) co_return ParishClaimStatus::available();
  // The whole text, in any case, and nothing else ("*" and "%" included).
  const auto exactly = [](const QString &text) {
    // Without the anchors "Poznań" would also match "Poznań-Stare Miasto".
    return QLatin1Char('^') + platform::backend::PostgrestQuery::escapeRegex(text) + QLatin1Char('$');
  };
  try {
    // Only what the answer needs; the typed texts match only themselves.
    auto query = client->from(QStringLiteral("parish_configurations"));
    query.select(QStringLiteral("name,address_city,user_id"))
        .eq(QStringLiteral("is_deleted"), false)
        .imatch(QStringLiteral("name"), exactly(n))
        .imatch(QStringLiteral("address_city"), exactly(c))
        .limit(1);
    auto reading = query.execute();
    const auto response = co_await reading;
    if (response.data.is_array() && !response.data.empty() && response.data.front().is_object()) {
      const Json &row = response.data.front();
      const auto user = client->auth().currentUser();
      const auto owner = claimText(row, "user_id");
      // The user's own row reports isClaimed false, so blocks() lets it through. With nobody
      // signed in, or no user_id in the row, a match counts as claimed.
      if (user && owner && !user->id.isEmpty() && *owner == user->id)
        co_return ParishClaimStatus{.isClaimed = false, .isOwnParish = true};
      // City comes before name; both have the same type, so a swap would still compile. The typed
      // text stands in for a column that is null.
      co_return ParishClaimStatus::claimed(claimText(row, "address_city").value_or(c), claimText(row, "name").value_or(n));
    }
  } catch (...) {
    // Unreachable or refused: the parish stays available.
  }
  co_return ParishClaimStatus::available();
}

const platform::state::Provider<std::shared_ptr<ParishClaimService>> parishClaimServiceProvider(
    "parishClaimServiceProvider", [](const platform::state::Ref &ref) {
      std::shared_ptr<platform::backend::SupabaseClient> client;
      try {
        client = ref.watch(sync::supabaseProvider);
      } catch (...) {
        // No back end: every parish is available.
      }
      return std::make_shared<ParishClaimService>(client);
    });

}  // namespace sarvel
