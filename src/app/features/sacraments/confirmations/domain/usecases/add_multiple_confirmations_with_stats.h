#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

namespace sarvel {

using AddMultipleConfirmationsWithStats =
    ImportWithStatsCall<ConfirmationRepository, Confirmation, &ConfirmationRepository::addMultipleConfirmationsWithStats>;

}  // namespace sarvel
