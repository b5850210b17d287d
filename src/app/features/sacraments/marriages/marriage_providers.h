#pragma once

// The register book's own objects; the register pages build theirs apart, so
// two repositories of one register can live at once.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class MarriageLocalDatasourceImpl;
class MarriageRemoteDatasourceImpl;
class MarriageRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<MarriageLocalDatasourceImpl>> marriageLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<MarriageRemoteDatasourceImpl>> marriageRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<MarriageRepositoryImpl>> marriageRepositoryProvider;

}  // namespace sarvel
