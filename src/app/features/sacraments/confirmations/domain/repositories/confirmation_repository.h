#pragma once

// The one entry point of the confirmation register. Nothing here throws:
// every operation answers a failure or a value.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

SARVEL_REPOSITORY_INTERFACE(ConfirmationRepository, Confirmation, Confirmation, Confirmations,
                            virtual QCoro::Task<Result<Confirmation>> getConfirmation(QString id) = 0;)

}  // namespace sarvel
