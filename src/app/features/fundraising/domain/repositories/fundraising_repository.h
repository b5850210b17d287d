#pragma once

// The parish's campaigns, read from the back end first; errors reach the caller.

#include <QString>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/fundraising/domain/entities/fundraising_campaign.h"

namespace sarvel {

class FundraisingRepository {
 public:
  virtual ~FundraisingRepository() = default;
  virtual QCoro::Task<std::vector<FundraisingCampaign>> getCampaigns(QString parishId) = 0;
  virtual QCoro::Task<FundraisingCampaign> getCampaignById(QString id) = 0;
  // The back end's stored form, or the given campaign (provisional id) when it failed.
  virtual QCoro::Task<FundraisingCampaign> createCampaign(FundraisingCampaign campaign) = 0;
};

}  // namespace sarvel
