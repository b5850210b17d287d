#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

using AddMultipleFunerals =
    RepositoryCall<FuneralRepository, Unit, std::vector<Funeral>, &FuneralRepository::addMultipleFunerals>;

}  // namespace sarvel
