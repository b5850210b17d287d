#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

// The repository's addMultipleMarriages, its result unchanged.
using AddMultipleMarriages =
    RepositoryCall<MarriageRepository, Unit, std::vector<Marriage>, &MarriageRepository::addMultipleMarriages>;

}  // namespace sarvel
