#pragma once

// What the application uses of the marriage register. Nothing here throws:
// every operation gives a failure or a value.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// The act numbers are the parish's live local ones, for the next-number proposal.
SARVEL_REPOSITORY_INTERFACE(MarriageRepository, Marriage, Marriage, Marriages,
                            virtual QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) = 0;
                            virtual QCoro::Task<Result<Marriage>> getMarriage(QString id) = 0;)
SARVEL_WRITE_USECASES(MarriageRepository, Marriage, Marriage)

}  // namespace sarvel
