#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

namespace sarvel {

using AddMultipleConfirmations =
    RepositoryCall<ConfirmationRepository, Unit, std::vector<Confirmation>, &ConfirmationRepository::addMultipleConfirmations>;

}  // namespace sarvel
