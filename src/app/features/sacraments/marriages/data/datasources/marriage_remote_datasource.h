#pragma once

// The marriage register's line to the back-end table "marriages". Failures
// are ServerException carrying a message.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

// The parish's live back-end marriages, in the order received, and again
// after every change; the parish of a deletion only names it in the log.
class MarriageRemoteDatasource {
 public:
  virtual ~MarriageRemoteDatasource() = default;
#include "core/registers/facades/marriages/remote_source_calls.h"
};

}  // namespace sarvel
