#pragma once

// The one entry point of the first communion register. Nothing here throws:
// every operation answers a failure or a value.

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class FirstCommunionRepository {
 public:
  virtual ~FirstCommunionRepository() = default;
#include "core/registers/facades/first_communions/repository_calls.h"
  virtual QCoro::Task<Result<FirstCommunion>> getFirstCommunion(QString id) = 0;
};

#include "core/registers/facades/first_communions/repository_usecases.h"

}  // namespace sarvel
