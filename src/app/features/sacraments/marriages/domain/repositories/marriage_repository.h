#pragma once

// What the application uses of the marriage register. Nothing here throws:
// every operation gives a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/state/stream.h"

namespace sarvel {

class MarriageRepository {
 public:
  virtual ~MarriageRepository() = default;

  virtual platform::state::Stream<Result<std::vector<Marriage>>> watchMarriages(QString parishId) = 0;
  virtual QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) = 0;
  virtual QCoro::Task<Result<Marriage>> getMarriage(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMarriage(Marriage marriage) = 0;
  virtual QCoro::Task<Result<Unit>> updateMarriage(Marriage marriage) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMarriage(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleMarriages(std::vector<Marriage> marriages) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                         bool overwriteDuplicates) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMultipleMarriages(QString parishId, QStringList ids) = 0;
  // Act numbers of the parish's live local marriages, for the next-number proposal.
  virtual QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) = 0;
};

}  // namespace sarvel
