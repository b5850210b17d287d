#pragma once

// The marriage register's line to the back-end table "marriages". Failures
// are ServerException carrying a message.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/state/stream.h"

namespace sarvel {

class MarriageRemoteDatasource {
 public:
  virtual ~MarriageRemoteDatasource() = default;

  // The parish's live back-end marriages, in the order received.
  virtual QCoro::Task<std::vector<Marriage>> fetchMarriages(QString parishId) = 0;
  // The parish's live back-end marriages, again after every change.
  virtual platform::state::Stream<std::vector<Marriage>> watchMarriages(QString parishId) = 0;
  virtual QCoro::Task<> addMarriage(Marriage marriage) = 0;
  virtual QCoro::Task<> updateMarriage(Marriage marriage) = 0;
  // The parish only names the deletion in the log.
  virtual QCoro::Task<> deleteMarriage(QString id, QString parishId) = 0;
  virtual QCoro::Task<> addMultipleMarriages(std::vector<Marriage> marriages) = 0;
  virtual QCoro::Task<> deleteMultipleMarriages(QStringList ids) = 0;
};

}  // namespace sarvel
