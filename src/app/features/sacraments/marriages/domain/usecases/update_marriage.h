#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

// The repository's updateMarriage, its result unchanged.
using UpdateMarriage = RepositoryCall<MarriageRepository, Unit, Marriage, &MarriageRepository::updateMarriage>;

}  // namespace sarvel
