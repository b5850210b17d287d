#pragma once

// The marriage register's line to the back-end table "marriages". Failures
// are ServerException carrying a message.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// The parish's live back-end marriages, in the order received, and again
// after every change; the parish of a deletion only names it in the log.
SARVEL_INTERFACE(MarriageRemoteDatasource,
                 virtual QCoro::Task<std::vector<Marriage>> fetchMarriages(QString parishId) = 0;
                 virtual platform::state::Stream<std::vector<Marriage>> watchMarriages(QString parishId) = 0;
                 virtual QCoro::Task<> addMarriage(Marriage marriage) = 0;
                 virtual QCoro::Task<> updateMarriage(Marriage marriage) = 0;
                 virtual QCoro::Task<> deleteMarriage(QString id, QString parishId) = 0;
                 virtual QCoro::Task<> addMultipleMarriages(std::vector<Marriage> marriages) = 0;
                 virtual QCoro::Task<> deleteMultipleMarriages(QStringList ids) = 0;)

}  // namespace sarvel
