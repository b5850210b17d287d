#pragma once

// The one entry point of the confirmation register. Nothing here throws:
// every operation answers a failure or a value.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/state/stream.h"

namespace sarvel {

class ConfirmationRepository {
 public:
  virtual ~ConfirmationRepository() = default;

  virtual platform::state::Stream<Result<std::vector<Confirmation>>> watchConfirmations(QString parishId) = 0;
  virtual QCoro::Task<Result<Confirmation>> getConfirmation(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<Result<Unit>> updateConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<Result<Unit>> deleteConfirmation(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleConfirmations(std::vector<Confirmation> entries) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleConfirmationsWithStats(std::vector<Confirmation> entries,
                                                                             bool overwriteDuplicates) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMultipleConfirmations(QString parishId, QStringList ids) = 0;
  virtual QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) = 0;
};

}  // namespace sarvel
