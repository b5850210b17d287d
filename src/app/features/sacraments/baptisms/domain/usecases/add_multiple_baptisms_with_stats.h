#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

using AddMultipleBaptismsWithStats =
    ImportWithStatsCall<BaptismRepository, Baptism, &BaptismRepository::addMultipleBaptismsWithStats>;

}  // namespace sarvel
