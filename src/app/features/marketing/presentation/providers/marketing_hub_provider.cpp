#include "features/marketing/presentation/providers/marketing_hub_provider.h"

namespace sarvel {

const platform::state::StateProvider<MarketingHubState> marketingHubProvider("marketingHubProvider",
                                                                               MarketingHubState{});

}  // namespace sarvel
