#pragma once

#include "core/usecases/repository_call.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's updateBaptism, its result unchanged.
using UpdateBaptism = RepositoryCall<BaptismRepository, Unit, Baptism, &BaptismRepository::updateBaptism>;

}  // namespace sarvel
