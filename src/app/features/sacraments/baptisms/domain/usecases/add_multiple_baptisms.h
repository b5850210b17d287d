#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's addMultipleBaptisms, its result unchanged.
using AddMultipleBaptisms =
    RepositoryCall<BaptismRepository, Unit, std::vector<Baptism>, &BaptismRepository::addMultipleBaptisms>;

}  // namespace sarvel
