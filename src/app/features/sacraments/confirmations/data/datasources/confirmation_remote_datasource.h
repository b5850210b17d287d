#pragma once

// The confirmation register's direct road to the back-end table
// confirmations. Every failure is a ServerException.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/state/stream.h"

namespace sarvel {

class ConfirmationRemoteDatasource {
 public:
  virtual ~ConfirmationRemoteDatasource() = default;

  virtual QCoro::Task<std::vector<Confirmation>> fetchConfirmations(QString parishId) = 0;
  // The parish's live entries, whole, at once and after every change on the back end.
  virtual platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString parishId) = 0;
  virtual QCoro::Task<> addConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<> upsertConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<> deleteConfirmation(QString id) = 0;
  // The ids of the entries that did not reach the back end whole (they must
  // not be marked synchronised).
  virtual QCoro::Task<QStringList> addMultipleConfirmations(std::vector<Confirmation> entries) = 0;
  virtual QCoro::Task<> deleteMultipleConfirmations(QStringList ids) = 0;
};

}  // namespace sarvel
