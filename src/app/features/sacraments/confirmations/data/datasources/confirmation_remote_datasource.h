#pragma once

// The confirmation register's direct road to the back-end table
// confirmations. Every failure is a ServerException.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/state/stream.h"

namespace sarvel {

SARVEL_INTERFACE(ConfirmationRemoteDatasource, SARVEL_REMOTE_SOURCE_CALLS(Confirmation, Confirmation, Confirmations, = 0))

}  // namespace sarvel
