#pragma once

// The first communion register's direct road to the back-end table
// first_communions. Every failure is a ServerException.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/stream.h"

namespace sarvel {

class FirstCommunionRemoteDatasource {
 public:
  virtual ~FirstCommunionRemoteDatasource() = default;

  virtual QCoro::Task<std::vector<FirstCommunion>> fetchFirstCommunions(QString parishId) = 0;
  // The parish's live entries, whole, at once and after every change on the back end.
  virtual platform::state::Stream<std::vector<FirstCommunion>> watchFirstCommunions(QString parishId) = 0;
  virtual QCoro::Task<> addFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<> upsertFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<> deleteFirstCommunion(QString id) = 0;
  // The ids of the entries that did not reach the back end whole (they must
  // not be marked synchronised).
  virtual QCoro::Task<QStringList> addMultipleFirstCommunions(std::vector<FirstCommunion> entries) = 0;
  virtual QCoro::Task<> deleteMultipleFirstCommunions(QStringList ids) = 0;
};

}  // namespace sarvel
