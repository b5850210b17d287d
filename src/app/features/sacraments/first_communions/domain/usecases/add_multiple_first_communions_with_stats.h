#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/first_communions/domain/repositories/first_communion_repository.h"

namespace sarvel {

using AddMultipleFirstCommunionsWithStats =
    ImportWithStatsCall<FirstCommunionRepository, FirstCommunion, &FirstCommunionRepository::addMultipleFirstCommunionsWithStats>;

}  // namespace sarvel
