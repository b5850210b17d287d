#pragma once

// The first communion register's direct road to the back-end table
// first_communions. Every failure is a ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

SARVEL_INTERFACE(FirstCommunionRemoteDatasource, SARVEL_REMOTE_SOURCE_CALLS(FirstCommunion, FirstCommunion, FirstCommunions, = 0))

}  // namespace sarvel
