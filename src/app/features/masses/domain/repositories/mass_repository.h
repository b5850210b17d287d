#pragma once

#include <qcoro/qcorotask.h>
#include <vector>

#include "features/masses/domain/entities/mass.h"

namespace sarvel {

class MassRepository {
 public:
  virtual ~MassRepository() = default;
  // Every undeleted stored mass of any parish, in storage order; throws on a database error.
  virtual QCoro::Task<std::vector<Mass>> getAllMasses() = 0;
};

}  // namespace sarvel
