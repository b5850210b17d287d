#pragma once

// The campaigns in the provider container: the local cache, the repository,
// and the current parish's campaigns (an empty list on any error).

#include <memory>
#include <vector>

#include "features/fundraising/domain/entities/fundraising_campaign.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class FundraisingLocalDatasource;
class FundraisingRepository;

extern const platform::state::Provider<std::shared_ptr<FundraisingLocalDatasource>> fundraisingLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FundraisingRepository>> fundraisingRepositoryProvider;
extern const platform::state::FutureProvider<std::vector<FundraisingCampaign>> parishCampaignsProvider;

}  // namespace sarvel
