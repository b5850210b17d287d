#pragma once

// The local store of the baptism register. Writes throw CacheException.

#include "core/registers/register_store.h"
#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

// The parish's live baptisms, newest baptism first, again after every change
// of the table; one baptism, deleted or not (none when no row has the id);
// the live baptisms dated strictly before `before`, newest first, at most `limit`.
class BaptismLocalDatasource {
 public:
  virtual ~BaptismLocalDatasource() = default;
#include "core/registers/facades/baptisms/local_source_calls.h"
};

}  // namespace sarvel
