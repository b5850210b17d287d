#pragma once

// The one entry point of the first communion register. Nothing here throws:
// every operation answers a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/stream.h"

namespace sarvel {

class FirstCommunionRepository {
 public:
  virtual ~FirstCommunionRepository() = default;

  virtual platform::state::Stream<Result<std::vector<FirstCommunion>>> watchFirstCommunions(QString parishId) = 0;
  virtual QCoro::Task<Result<FirstCommunion>> getFirstCommunion(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<Result<Unit>> updateFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<Result<Unit>> deleteFirstCommunion(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleFirstCommunions(std::vector<FirstCommunion> entries) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleFirstCommunionsWithStats(std::vector<FirstCommunion> entries,
                                                                             bool overwriteDuplicates) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMultipleFirstCommunions(QString parishId, QStringList ids) = 0;
  virtual QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) = 0;
};

}  // namespace sarvel
