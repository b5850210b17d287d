#pragma once

// The one entry point of the baptism register. Never throws: every
// operation gives a failure or its value.

#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

// The act numbers are the parish's live local ones, for the next-number proposal.
class BaptismRepository {
 public:
  virtual ~BaptismRepository() = default;
#include "core/registers/facades/baptisms/repository_calls.h"
  virtual QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString parishId) = 0;
  virtual QCoro::Task<Result<Baptism>> getBaptism(QString id) = 0;
};

#include "core/registers/facades/baptisms/repository_usecases.h"

}  // namespace sarvel
