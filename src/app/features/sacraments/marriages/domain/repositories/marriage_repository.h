#pragma once

// What the application uses of the marriage register. Nothing here throws:
// every operation gives a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/registers/register_facades.h"
#include "core/usecases/repository_call.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/state/stream.h"

namespace sarvel {

// The act numbers are the parish's live local ones, for the next-number proposal.
SARVEL_INTERFACE(MarriageRepository,
                 SARVEL_REPOSITORY_CALLS(Marriage, Marriage, Marriages, = 0)
                 virtual QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) = 0;
                 virtual QCoro::Task<Result<Marriage>> getMarriage(QString id) = 0;)

SARVEL_WRITE_USECASES(MarriageRepository, Marriage, Marriage)
SARVEL_IMPORT_USECASES(MarriageRepository, Marriage, Marriages)

}  // namespace sarvel
