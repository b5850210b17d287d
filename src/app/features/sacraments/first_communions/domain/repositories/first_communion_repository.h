#pragma once

// The one entry point of the first communion register. Nothing here throws:
// every operation answers a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_facades.h"
#include "core/usecases/repository_call.h"
#include "core/error/result.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/stream.h"

namespace sarvel {

SARVEL_INTERFACE(FirstCommunionRepository, SARVEL_REPOSITORY_CALLS(FirstCommunion, FirstCommunion, FirstCommunions, = 0)
                 virtual QCoro::Task<Result<FirstCommunion>> getFirstCommunion(QString id) = 0;)

SARVEL_IMPORT_USECASES(FirstCommunionRepository, FirstCommunion, FirstCommunions)

}  // namespace sarvel
