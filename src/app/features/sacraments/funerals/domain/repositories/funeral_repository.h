#pragma once

// The funeral register's data as the rest of the program reaches it: every
// operation answers a failure or a value and never throws.

#include "core/registers/register_facades.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

class FuneralRepository {
 public:
  virtual ~FuneralRepository() = default;
#include "core/registers/facades/funerals/repository_calls.h"
  virtual QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) = 0;
};

#include "core/registers/facades/funerals/repository_usecases.h"

}  // namespace sarvel
