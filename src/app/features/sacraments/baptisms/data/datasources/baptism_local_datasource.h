#pragma once

// The local store of the baptism register. Writes throw CacheException.

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/stream.h"

namespace sarvel {

class BaptismLocalDatasource {
 public:
  virtual ~BaptismLocalDatasource() = default;
  // The parish's live baptisms, newest baptism first, again after every change
  // of the table; one baptism, deleted or not (none when no row has the id).
  SARVEL_LOCAL_SOURCE_CALLS(Baptism, Baptism, Baptisms, = 0)
  // The parish's live baptisms dated strictly before `before`, newest first, at most `limit`.
  virtual QCoro::Task<std::vector<Baptism>> fetchBaptismsBefore(QString parishId, QDateTime before, int limit) = 0;
};

}  // namespace sarvel
