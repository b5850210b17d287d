#pragma once

// The one entry point of the confirmation register. Nothing here throws:
// every operation answers a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_facades.h"
#include "core/usecases/repository_call.h"
#include "core/error/result.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/state/stream.h"

namespace sarvel {

SARVEL_INTERFACE(ConfirmationRepository, SARVEL_REPOSITORY_CALLS(Confirmation, Confirmation, Confirmations, = 0)
                 virtual QCoro::Task<Result<Confirmation>> getConfirmation(QString id) = 0;)

SARVEL_IMPORT_USECASES(ConfirmationRepository, Confirmation, Confirmations)

}  // namespace sarvel
