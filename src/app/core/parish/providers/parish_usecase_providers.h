#pragma once

// The use cases of the parish configuration and the priests, over their
// repositories.

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/repositories/parish_configuration_repository.h"
#include "core/parish/domain/usecases/add_priest.h"
#include "core/parish/domain/usecases/delete_priest.h"
#include "core/parish/domain/usecases/list_priests.h"
#include "core/parish/domain/usecases/update_priest.h"
#include "platform/state/provider_container.h"

namespace sarvel {

// The configuration of the current parish, or none; errors pass through, a
// back end that could not be read among them (it is not an empty one).
class GetParishConfiguration {
 public:
  explicit GetParishConfiguration(std::shared_ptr<ParishConfigurationRepository> repository)
      : repository_(std::move(repository)) {}
  QCoro::Task<std::optional<ParishConfiguration>> call() const { return repository_->findParishConfiguration(); }

 private:
  std::shared_ptr<ParishConfigurationRepository> repository_;
};

struct SaveParishConfigurationParams {
  ParishConfiguration configuration;
};

// Updates a configuration that has an id, creates one that has none.
class SaveParishConfiguration {
 public:
  explicit SaveParishConfiguration(std::shared_ptr<ParishConfigurationRepository> repository)
      : repository_(std::move(repository)) {}
  QCoro::Task<> call(SaveParishConfigurationParams params) const {
    if (!params.configuration.id().isEmpty()) return repository_->updateParishConfiguration(params.configuration);
    return repository_->createParishConfiguration(params.configuration);
  }

 private:
  std::shared_ptr<ParishConfigurationRepository> repository_;
};

extern const platform::state::Provider<std::shared_ptr<GetParishConfiguration>> getParishConfigurationProvider;
extern const platform::state::Provider<std::shared_ptr<SaveParishConfiguration>> saveParishConfigurationProvider;
extern const platform::state::Provider<std::shared_ptr<ListPriests>> listPriestsProvider;
extern const platform::state::Provider<std::shared_ptr<AddPriest>> addPriestProvider;
extern const platform::state::Provider<std::shared_ptr<UpdatePriest>> updatePriestProvider;
extern const platform::state::Provider<std::shared_ptr<DeletePriest>> deletePriestProvider;

}  // namespace sarvel
