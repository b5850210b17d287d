#pragma once

// The one entry point of the baptism register. Never throws: every
// operation gives a failure or its value.

#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/registers/register_facades.h"
#include "core/usecases/repository_call.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/stream.h"

namespace sarvel {

class BaptismRepository {
 public:
  virtual ~BaptismRepository() = default;

  // The act numbers are the parish's live local ones, for the next-number proposal.
  SARVEL_REPOSITORY_CALLS(Baptism, Baptism, Baptisms, = 0)
  virtual QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString parishId) = 0;
  virtual QCoro::Task<Result<Baptism>> getBaptism(QString id) = 0;
};

SARVEL_WRITE_USECASES(BaptismRepository, Baptism, Baptism)
SARVEL_IMPORT_USECASES(BaptismRepository, Baptism, Baptisms)

}  // namespace sarvel
