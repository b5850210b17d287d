#pragma once

// The confirmation register's direct road to the back-end table
// confirmations. Every failure is a ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

class ConfirmationRemoteDatasource {
 public:
  virtual ~ConfirmationRemoteDatasource() = default;
#include "core/registers/facades/confirmations/remote_source_calls.h"
};

}  // namespace sarvel
