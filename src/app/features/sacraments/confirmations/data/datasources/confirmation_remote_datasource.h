#pragma once

// The confirmation register's direct road to the back-end table
// confirmations. Every failure is a ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

SARVEL_INTERFACE(ConfirmationRemoteDatasource, SARVEL_REMOTE_SOURCE_CALLS(Confirmation, Confirmation, Confirmations, = 0))

}  // namespace sarvel
