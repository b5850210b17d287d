#pragma once

// The first communion register's direct road to the back-end table
// first_communions. Every failure is a ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class FirstCommunionRemoteDatasource {
 public:
  virtual ~FirstCommunionRemoteDatasource() = default;
#include "core/registers/facades/first_communions/remote_source_calls.h"
};

}  // namespace sarvel
