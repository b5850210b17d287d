#pragma once

// The register book's own objects; the register pages build theirs apart, so
// two repositories of one register can live at once.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class FirstCommunionLocalDatasourceImpl;
class FirstCommunionRemoteDatasourceImpl;
class FirstCommunionRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<FirstCommunionLocalDatasourceImpl>> firstCommunionLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FirstCommunionRemoteDatasourceImpl>> firstCommunionRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FirstCommunionRepositoryImpl>> firstCommunionRepositoryProvider;

}  // namespace sarvel
