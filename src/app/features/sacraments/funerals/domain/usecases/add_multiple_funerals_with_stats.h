#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

using AddMultipleFuneralsWithStats =
    ImportWithStatsCall<FuneralRepository, Funeral, &FuneralRepository::addMultipleFuneralsWithStats>;

}  // namespace sarvel
