#pragma once

// The intentions' back-end source and repository; the repository forgets its
// parish whenever the set-up parish changes.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class IntentionRemoteDatasourceImpl;
class IntentionRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<IntentionRemoteDatasourceImpl>> intentionRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<IntentionRepositoryImpl>> intentionRepositoryProvider;

}  // namespace sarvel
