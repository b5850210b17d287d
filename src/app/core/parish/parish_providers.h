/*
 * Shared handles through which other code reaches these objects without including their headers.
 */
#pragma once

// The parish configuration and its priests: their data sources and repositories.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

// Declared only by name, which is enough for a shared_ptr; code that calls a method on one must
// include the class's own header.
class ParishConfigurationLocalDataSourceImpl;
class ParishConfigurationRemoteDataSourceImpl;
class ParishConfigurationRepositoryImpl;
class PriestsLocalDataSourceImpl;
class PriestsRemoteDataSourceImpl;
class PriestRepositoryImpl;

// A const object at namespace scope is local to its source file unless declared extern first, so
// the defining file must include this header.
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationLocalDataSourceImpl>> parishConfigurationLocalDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationRemoteDataSourceImpl>> parishConfigurationRemoteDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationRepositoryImpl>> parishConfigurationRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<PriestsLocalDataSourceImpl>> priestsLocalDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<PriestsRemoteDataSourceImpl>> priestsRemoteDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<PriestRepositoryImpl>> priestRepositoryProvider;

}  // namespace sarvel
