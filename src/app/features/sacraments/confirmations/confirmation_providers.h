#pragma once

// The register book's own objects; the register pages build theirs apart, so
// two repositories of one register can live at once.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class ConfirmationLocalDatasourceImpl;
class ConfirmationRemoteDatasourceImpl;
class ConfirmationRepositoryImpl;

extern const platform::state::Provider<std::shared_ptr<ConfirmationLocalDatasourceImpl>> confirmationLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<ConfirmationRemoteDatasourceImpl>> confirmationRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<ConfirmationRepositoryImpl>> confirmationRepositoryProvider;

}  // namespace sarvel
