#pragma once

// The funeral register's data as the rest of the program reaches it: every
// operation answers a failure or a value and never throws.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "platform/state/stream.h"

namespace sarvel {

class FuneralRepository {
 public:
  virtual ~FuneralRepository() = default;
  virtual platform::state::Stream<Result<std::vector<Funeral>>> watchFunerals(QString parishId) = 0;
  virtual QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) = 0;
  virtual QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) = 0;
  virtual QCoro::Task<Result<Unit>> addFuneral(Funeral funeral) = 0;
  virtual QCoro::Task<Result<Unit>> updateFuneral(Funeral funeral) = 0;
  virtual QCoro::Task<Result<Unit>> deleteFuneral(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleFunerals(std::vector<Funeral> funerals) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMultipleFunerals(QString parishId, QStringList ids) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                        bool overwriteDuplicates) = 0;
};

}  // namespace sarvel
