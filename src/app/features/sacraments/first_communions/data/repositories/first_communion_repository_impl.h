#pragma once

#include <memory>

#include "features/sacraments/first_communions/domain/repositories/first_communion_repository.h"

namespace sarvel {

// Writes go to the local table first and then, outside the test
// environment, straight to the back end; reads come from the local table,
// which watching keeps filled from the back end.
SARVEL_REPOSITORY_CLASS(FirstCommunionRepositoryImpl, FirstCommunionRepository, FirstCommunionLocalDatasource,
                        FirstCommunionRemoteDatasource, FirstCommunion, FirstCommunion, FirstCommunions,
                        QCoro::Task<Result<FirstCommunion>> getFirstCommunion(QString id) override;
                        // The parish served by the one realtime stream of the process; empty when none is open.
                        static QString realtimeParishId();
                        // Closes that stream; the next watch opens it again.
                        static void closeRealtimeStream();)

}  // namespace sarvel
