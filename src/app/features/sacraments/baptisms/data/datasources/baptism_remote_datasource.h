#pragma once

// The baptism register's direct line to the back-end table "baptisms".
// Failures are thrown as ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

// The fetch gives the parish's live rows in the order the back end gives them.
SARVEL_INTERFACE(BaptismRemoteDatasource, SARVEL_REMOTE_READ_CALLS(Baptism, Baptisms, = 0)
                 // The mark names the revision the deletion was made at.
                 virtual QCoro::Task<> deleteBaptism(QString id, qint64 revision) = 0;
                 SARVEL_REMOTE_BATCH_CALLS(Baptism, Baptisms, = 0))

}  // namespace sarvel
