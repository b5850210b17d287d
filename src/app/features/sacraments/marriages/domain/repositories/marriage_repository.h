#pragma once

// What the application uses of the marriage register. Nothing here throws:
// every operation gives a failure or a value.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// The act numbers are the parish's live local ones, for the next-number proposal.
class MarriageRepository {
 public:
  virtual ~MarriageRepository() = default;
#include "core/registers/facades/marriages/repository_calls.h"
  virtual QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) = 0;
  virtual QCoro::Task<Result<Marriage>> getMarriage(QString id) = 0;
};

#include "core/registers/facades/marriages/repository_usecases.h"

}  // namespace sarvel
