#pragma once

// The marriage register in the local database. "Live" means not softly
// deleted. Failures are CacheException unless said otherwise.

#include "core/registers/register_store.h"
#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// One marriage, deleted or not (none when there is no row); the parish's live
// marriages, newest marriage date first, now and after every change; act
// numbers and the counting import pass their errors unchanged; the live
// marriages dated strictly before `before`, newest first (errors unchanged).
class MarriageLocalDatasource {
 public:
  virtual ~MarriageLocalDatasource() = default;
#include "core/registers/facades/marriages/local_source_calls.h"
  virtual QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) = 0;
  virtual QString auditTableName() const = 0;
};

}  // namespace sarvel
