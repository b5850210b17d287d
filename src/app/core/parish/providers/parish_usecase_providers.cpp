/*
 * Builds the use cases of the parish configuration and the priests, each wrapped around a
 * repository taken from the provider container. The two configuration use cases share one
 * repository provider and the four priest ones share another, so a save and a later read go
 * through the same source. Nothing is loaded or written here; that happens when a caller runs a
 * use case's call().
 */
#include "core/parish/providers/parish_usecase_providers.h"

#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/data/repositories/priest_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<GetParishConfiguration>> getParishConfigurationProvider(
    "getParishConfigurationProvider", [](const Ref &ref) {
      return std::make_shared<GetParishConfiguration>(ref.watch(parishConfigurationRepositoryProvider));
    });

// Holds no configuration itself: call() picks update or create from the id of the configuration it
// is given, so one instance serves both.
const platform::state::Provider<std::shared_ptr<SaveParishConfiguration>> saveParishConfigurationProvider(
    "saveParishConfigurationProvider", [](const Ref &ref) {
      return std::make_shared<SaveParishConfiguration>(ref.watch(parishConfigurationRepositoryProvider));
    });

const platform::state::Provider<std::shared_ptr<ListPriests>> listPriestsProvider(
    "listPriestsProvider", [](const Ref &ref) { return std::make_shared<ListPriests>(ref.watch(priestRepositoryProvider)); });

const platform::state::Provider<std::shared_ptr<AddPriest>> addPriestProvider(
    "addPriestProvider", [](const Ref &ref) { return std::make_shared<AddPriest>(ref.watch(priestRepositoryProvider)); });

const platform::state::Provider<std::shared_ptr<UpdatePriest>> updatePriestProvider(
    "updatePriestProvider", [](const Ref &ref) { return std::make_shared<UpdatePriest>(ref.watch(priestRepositoryProvider)); });

const platform::state::Provider<std::shared_ptr<DeletePriest>> deletePriestProvider(
    "deletePriestProvider", [](const Ref &ref) { return std::make_shared<DeletePriest>(ref.watch(priestRepositoryProvider)); });

}  // namespace sarvel
