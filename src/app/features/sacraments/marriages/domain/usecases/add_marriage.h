#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

// The repository's addMarriage, its result unchanged.
using AddMarriage = RepositoryCall<MarriageRepository, Unit, Marriage, &MarriageRepository::addMarriage>;

}  // namespace sarvel
