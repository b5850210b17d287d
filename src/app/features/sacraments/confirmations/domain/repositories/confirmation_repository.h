#pragma once

// The one entry point of the confirmation register. Nothing here throws:
// every operation answers a failure or a value.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

class ConfirmationRepository {
 public:
  virtual ~ConfirmationRepository() = default;
#include "core/registers/facades/confirmations/repository_calls.h"
  virtual QCoro::Task<Result<Confirmation>> getConfirmation(QString id) = 0;
};

#include "core/registers/facades/confirmations/repository_usecases.h"

}  // namespace sarvel
