#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's addBaptism, its result unchanged.
using AddBaptism = RepositoryCall<BaptismRepository, Unit, Baptism, &BaptismRepository::addBaptism>;

}  // namespace sarvel
