#pragma once

// The funeral register's data as the rest of the program reaches it: every
// operation answers a failure or a value and never throws.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/registers/register_facades.h"
#include "core/usecases/repository_call.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "platform/state/stream.h"

namespace sarvel {

SARVEL_INTERFACE(FuneralRepository,
                 SARVEL_REPOSITORY_CALLS(Funeral, Funeral, Funerals, = 0)
                 virtual QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) = 0;)

SARVEL_IMPORT_USECASES(FuneralRepository, Funeral, Funerals)

}  // namespace sarvel
