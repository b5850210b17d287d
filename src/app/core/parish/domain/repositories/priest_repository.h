#pragma once

// The priests of a parish, local first: writes return once the local row and
// its outbox entry are written and try the back end in the background.
// Local errors reach the caller; remote ones never do.

#include <QString>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/priest.h"

namespace sarvel {

class PriestRepository {
 public:
  virtual ~PriestRepository() = default;
  virtual QCoro::Task<std::vector<Priest>> listPriests(QString parishId) = 0;
  virtual QCoro::Task<> addPriest(Priest priest) = 0;
  virtual QCoro::Task<> updatePriest(Priest priest) = 0;
  virtual QCoro::Task<> deletePriest(QString id) = 0;
};

}  // namespace sarvel
