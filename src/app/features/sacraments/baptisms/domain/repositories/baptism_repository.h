#pragma once

// The one entry point of the baptism register. Never throws: every
// operation gives a failure or its value.

#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/stream.h"

namespace sarvel {

class BaptismRepository {
 public:
  virtual ~BaptismRepository() = default;

  virtual platform::state::Stream<Result<std::vector<Baptism>>> watchBaptisms(QString parishId) = 0;
  virtual QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString parishId) = 0;
  virtual QCoro::Task<Result<Baptism>> getBaptism(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addBaptism(Baptism baptism) = 0;
  virtual QCoro::Task<Result<Unit>> updateBaptism(Baptism baptism) = 0;
  virtual QCoro::Task<Result<Unit>> deleteBaptism(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleBaptisms(std::vector<Baptism> baptisms) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                                        bool overwriteDuplicates) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMultipleBaptisms(QString parishId, QStringList ids) = 0;
  virtual QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) = 0;
};

}  // namespace sarvel
