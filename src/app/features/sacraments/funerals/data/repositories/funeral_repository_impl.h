#pragma once

// The funeral register's repository: local store first (row, audit, outbox),
// then, outside the test environment, the back end directly and the entry
// marked synchronised if nothing changed it meanwhile. Watching a parish shows the local table and
// keeps it filled from the back end: one fetch per watch and one realtime
// subscription for the whole process.

#include <memory>

#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

SARVEL_REPOSITORY_CLASS(FuneralRepositoryImpl, FuneralRepository, FuneralLocalDatasource, FuneralRemoteDatasource,
                        Funeral, Funeral, Funerals,
                        QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) override;
                        // Ends the process-wide realtime subscription (sign-out, tests).
                        static void closeRealtimeSubscription();)

}  // namespace sarvel
