/*
 * Serves campaigns from the back end and keeps the local cache in step, falling back to the cache
 * when the remote read fails. A new campaign is stored locally first, then sent, and finally moved
 * from its provisional id to the one the back end gave it. Failures are caught into an
 * exception_ptr and handled after the catch block, because C++ does not allow co_await inside a
 * handler. The client and the datasource are copied to locals so that they live through each
 * suspension.
 */
#include "features/fundraising/data/repositories/fundraising_repository_impl.h"

#include <QRegularExpression>

#include "core/error/exceptions.h"
#include "features/fundraising/data/datasources/fundraising_local_datasource.h"
#include "features/fundraising/data/models/fundraising_campaign_model.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

const QString kCampaigns = QStringLiteral("fundraising_campaigns");
// The embedded names are the keys that FundraisingCampaignModel::fromJson reads. Without them the
// lists would be read as absent, and the empty lists would then be written over the cached ones.
const QString kEmbedded = QStringLiteral("*, campaign_milestones(*), donor_wall_entries(*)");

// One unreadable row fails the whole list, which sends the callers to their cached data and avoids
// showing a partial list.
std::vector<FundraisingCampaign> readRows(const Json &data) {
  if (!data.is_array()) throw FormatException(QStringLiteral("the campaigns are not a list"));
  std::vector<FundraisingCampaign> out;
  out.reserve(data.size());
  for (const auto &row : data) out.push_back(FundraisingCampaignModel::fromJson(row));
  return out;
}

}  // namespace

// The form must match what provisionalCampaignId builds: "camp-1700000000000" is accepted, "camp-"
// and "camp-12a" are not.
bool isProvisionalCampaignId(const QString &id) {
  static const QRegularExpression form(QStringLiteral("^camp-[0-9]+$"));
  return form.match(id).hasMatch();
}

FundraisingRepositoryImpl::FundraisingRepositoryImpl(std::shared_ptr<platform::backend::SupabaseClient> client,
                                                     std::shared_ptr<FundraisingLocalDatasource> local)
    : client_(std::move(client)), local_(std::move(local)) {}

QCoro::Task<std::vector<FundraisingCampaign>> FundraisingRepositoryImpl::getCampaigns(QString parishId) {
  auto client = client_;
  auto local = local_;
  std::exception_ptr remoteFailure;
  std::vector<FundraisingCampaign> campaigns;
  try {
    // A missing client takes the same path as a failed request, so the cache can still answer.
    if (!client) throw ServerException(QStringLiteral("no back end"));
    auto query = client->from(kCampaigns);
    query.select(kEmbedded).eq(QStringLiteral("parish_id"), parishId.toStdString()).order(QStringLiteral("created_at"), {false, {}});
    const auto response = co_await query.execute();
    campaigns = readRows(response.data);
  } catch (...) {
    remoteFailure = std::current_exception();
  }
  if (!remoteFailure) {
    // The remote list is already in hand, so a failed cache write is only logged and the caller
    // still gets the campaigns.
    try {
      co_await local->upsertBatch(campaigns);
    } catch (...) {
      platform::system::printLine(QStringLiteral("[Fundraising] Błąd zapisu do lokalnego cache: ") +
                                  describeError(std::current_exception()));
    }
    co_return campaigns;
  }
  platform::system::printLine(QStringLiteral("[Fundraising] Baza zdalna niedostępna (") + describeError(remoteFailure) +
                              QStringLiteral("), czytam lokalny cache."));
  auto cached = co_await local->getCampaigns(parishId);
  // An empty cache cannot be told from one that was never filled, so the caller gets the remote
  // error and not an empty list.
  if (cached.empty()) std::rethrow_exception(remoteFailure);
  co_return cached;
}

QCoro::Task<FundraisingCampaign> FundraisingRepositoryImpl::getCampaignById(QString id) {
  auto client = client_;
  auto local = local_;
  std::exception_ptr remoteFailure;
  std::optional<FundraisingCampaign> found;
  try {
    if (!client) throw ServerException(QStringLiteral("no back end"));
    auto query = client->from(kCampaigns);
    query.select(kEmbedded).eq(QStringLiteral("id"), id.toStdString());
    const auto response = co_await query.execute();
    auto rows = readRows(response.data);
    // The filter is on the id, so exactly one row is expected. An unknown id gives 0 rows, which
    // counts as a remote failure and leads to the cache.
    if (rows.size() != 1) throw ServerException(QStringLiteral("expected one campaign, got %1").arg(rows.size()));
    found = std::move(rows.front());
    co_await local->upsertCampaign(*found, true);
  } catch (...) {
    remoteFailure = std::current_exception();
  }
  if (!remoteFailure) co_return *found;
  std::optional<FundraisingCampaign> cached;
  try {
    cached = co_await local->getCampaignById(id);
  } catch (...) {
  }
  // A failed cache read was swallowed above, so the caller sees the remote error, which came
  // first.
  if (!cached) std::rethrow_exception(remoteFailure);
  co_return *cached;
}

QCoro::Task<FundraisingCampaign> FundraisingRepositoryImpl::createCampaign(FundraisingCampaign campaign) {
  auto client = client_;
  auto local = local_;
  // Stored as not synchronised before anything is sent, so the campaign survives a failed request.
  // If this write throws, nothing goes to the back end.
  co_await local->upsertCampaign(campaign, false);

  std::exception_ptr failure;
  QString finalId;
  try {
    if (!client) throw ServerException(QStringLiteral("no back end"));
    Json row = FundraisingCampaignModel::fromEntity(campaign).toJson();
    // The provisional id is dropped so that the back end assigns its own.
    row.erase("id");
    auto inserting = client->from(kCampaigns);
    inserting.insert(Json::array({row}), true);
    const auto inserted = co_await inserting.execute();
    const Json &data = inserted.data;
    // The reply may be a list of one row or a bare object; anything else leaves no id to go on
    // with.
    const Json *first = data.is_array() && data.size() == 1 ? &data[0] : (data.is_object() ? &data : nullptr);
    if (!first || !first->contains("id") || !(*first)["id"].is_string())
      throw ServerException(QStringLiteral("the inserted campaign came back without its id"));
    finalId = QString::fromStdString((*first)["id"].get<std::string>());
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    platform::system::printLine(QStringLiteral("[Fundraising] Zapis w chmurze nie powiódł się (") + describeError(failure) +
                                QStringLiteral("). Zbiórka zachowana lokalnie offline."));
    // The caller gets the campaign under its provisional id, which matches the row kept in the
    // cache.
    co_return campaign;
  }

  // From here on the back end holds the campaign: it is kept once, under its final id.
  FundraisingCampaign accepted = campaign;
  // The accepted copy starts with nothing collected, no donors and all milestones locked, and its
  // milestones point to the final id.
  accepted.id = finalId;
  accepted.currentAmount = 0;
  accepted.donorsCount = 0;
  accepted.donorWallEntries = {};
  for (auto &m : accepted.milestones) {
    m.campaignId = finalId;
    m.isUnlocked = false;
    m.unlockedAt.reset();
  }
  try {
    // The local row moves to the final id before the milestones are sent, so a failure in sending
    // them leaves the cache under the right id.
    co_await local->replaceProvisional(campaign.id, accepted);
    if (!accepted.milestones.isEmpty()) {
      Json milestones = Json::array();
      for (const auto &m : accepted.milestones) {
        Json item = m.toJson();
        item["parish_id"] = accepted.parishId.toStdString();
        milestones.push_back(std::move(item));
      }
      auto adding = client->from(QStringLiteral("campaign_milestones"));
      adding.insert(std::move(milestones));
      co_await adding.execute();
    }
    // Reading it back returns and caches the row as the back end now holds it. The co_await inside
    // the try keeps a failure within reach of the handler below.
    co_return co_await getCampaignById(finalId);
  } catch (...) {
    failure = std::current_exception();
  }
  platform::system::printLine(QStringLiteral("[Fundraising] Zapis w chmurze nie powiódł się (") + describeError(failure) +
                              QStringLiteral("). Zbiórka zachowana lokalnie offline."));
  // The copy with the final id is returned, not the argument, because the provisional row is no
  // longer the one to refer to.
  co_return accepted;
}

}  // namespace sarvel
