#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

using AddMultipleMarriagesWithStats =
    ImportWithStatsCall<MarriageRepository, Marriage, &MarriageRepository::addMultipleMarriagesWithStats>;

}  // namespace sarvel
