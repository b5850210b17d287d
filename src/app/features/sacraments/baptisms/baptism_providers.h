#pragma once

// The register book's own objects; the register pages build theirs apart, so
// two repositories of one register can live at once.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class BaptismLocalDatasourceImpl;
class BaptismRemoteDatasourceImpl;
class BaptismRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<BaptismLocalDatasourceImpl>> baptismLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<BaptismRemoteDatasourceImpl>> baptismRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<BaptismRepositoryImpl>> baptismRepositoryProvider;

}  // namespace sarvel
