#pragma once

// The marriage register's line to the back-end table "marriages". Failures
// are ServerException carrying a message.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// The parish's live back-end marriages, in the order received, and again
// after every change; the parish of a deletion only names it in the log.
SARVEL_INTERFACE(MarriageRemoteDatasource, SARVEL_REMOTE_READ_CALLS(Marriage, Marriages, = 0)
                 virtual QCoro::Task<> addMarriage(Marriage marriage) = 0;
                 virtual QCoro::Task<> updateMarriage(Marriage marriage) = 0;
                 SARVEL_REMOTE_DELETE_IN_PARISH_CALL(Marriage, = 0) SARVEL_REMOTE_BATCH_CALLS(Marriage, Marriages, = 0))

}  // namespace sarvel
