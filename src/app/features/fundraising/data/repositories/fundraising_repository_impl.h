/*
 * Declares the campaign repository that joins the back end with the local cache, both held through
 * shared pointers so that a running coroutine can keep them alive.
 */
#pragma once

#include <memory>

#include "features/fundraising/domain/repositories/fundraising_repository.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
class FundraisingLocalDatasource;

class FundraisingRepositoryImpl : public FundraisingRepository {
 public:
  FundraisingRepositoryImpl(std::shared_ptr<platform::backend::SupabaseClient> client,
                            std::shared_ptr<FundraisingLocalDatasource> local);

  QCoro::Task<std::vector<FundraisingCampaign>> getCampaigns(QString parishId) override;
  QCoro::Task<FundraisingCampaign> getCampaignById(QString id) override;
  QCoro::Task<FundraisingCampaign> createCampaign(FundraisingCampaign campaign) override;

 private:
  // May be null: each call then behaves as if the request had failed.
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  // Must not be null, as it is used without a test.
  std::shared_ptr<FundraisingLocalDatasource> local_;
};

// True for an identifier given before the back end took the campaign.
bool isProvisionalCampaignId(const QString &id);

}  // namespace sarvel
