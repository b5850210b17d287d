#pragma once

// The register book's own objects; the register pages build theirs apart, so
// two repositories of one register can live at once.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class FuneralLocalDatasourceImpl;
class FuneralRemoteDatasourceImpl;
class FuneralRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<FuneralLocalDatasourceImpl>> funeralLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FuneralRemoteDatasourceImpl>> funeralRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FuneralRepositoryImpl>> funeralRepositoryProvider;

}  // namespace sarvel
