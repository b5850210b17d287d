#pragma once

// The first communion register's direct road to the back-end table
// first_communions. Every failure is a ServerException.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/stream.h"

namespace sarvel {

SARVEL_INTERFACE(FirstCommunionRemoteDatasource, SARVEL_REMOTE_SOURCE_CALLS(FirstCommunion, FirstCommunion, FirstCommunions, = 0))

}  // namespace sarvel
