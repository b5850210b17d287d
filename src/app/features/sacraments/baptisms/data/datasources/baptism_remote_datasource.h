#pragma once

// The baptism register's direct line to the back-end table "baptisms".
// Failures are thrown as ServerException.

#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

// The fetch gives the parish's live rows in the order the back end gives them.
class BaptismRemoteDatasource {
 public:
  virtual ~BaptismRemoteDatasource() = default;
#include "core/registers/facades/baptisms/remote_source_calls.h"
  // The mark names the revision the deletion was made at.
  virtual QCoro::Task<> deleteBaptism(QString id, qint64 revision) = 0;
};

}  // namespace sarvel
