#pragma once

// The baptism register's direct line to the back-end table "baptisms".
// Failures are thrown as ServerException.

#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/stream.h"

namespace sarvel {

class BaptismRemoteDatasource {
 public:
  virtual ~BaptismRemoteDatasource() = default;
  // The parish's live back-end rows, in the order the back end gives them.
  virtual QCoro::Task<std::vector<Baptism>> fetchBaptisms(QString parishId) = 0;
  // The parish's live rows at the start and after every change of one of them.
  virtual platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString parishId) = 0;
  virtual QCoro::Task<> deleteBaptism(QString id) = 0;
  virtual QCoro::Task<> deleteMultipleBaptisms(QStringList ids) = 0;
  virtual QCoro::Task<> addMultipleBaptisms(std::vector<Baptism> baptisms) = 0;
};

}  // namespace sarvel
