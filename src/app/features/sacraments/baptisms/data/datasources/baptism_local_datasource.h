#pragma once

// The local store of the baptism register. Writes throw CacheException.

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/stream.h"

namespace sarvel {

class BaptismLocalDatasource {
 public:
  virtual ~BaptismLocalDatasource() = default;

  // The parish's live baptisms, newest baptism first; again after every change of the table.
  virtual platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString parishId) = 0;
  // The parish's live baptisms dated strictly before `before`, newest first, at most `limit`.
  virtual QCoro::Task<std::vector<Baptism>> fetchBaptismsBefore(QString parishId, QDateTime before, int limit) = 0;
  // Deleted or not; none when no row has the id.
  virtual QCoro::Task<std::optional<Baptism>> getBaptismById(QString id) = 0;
  virtual QCoro::Task<> addBaptism(Baptism baptism) = 0;
  virtual QCoro::Task<> updateBaptism(Baptism baptism) = 0;
  virtual QCoro::Task<> deleteBaptism(QString id) = 0;
  virtual QCoro::Task<QStringList> deleteMultipleBaptisms(QString parishId, QStringList ids) = 0;
  virtual QCoro::Task<> addMultipleBaptisms(std::vector<Baptism> baptisms) = 0;
  virtual QCoro::Task<ImportStats> addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                                bool overwriteDuplicates) = 0;
  // Copies received from the back end: no audit entries, no outbox entries.
  virtual QCoro::Task<> storeRemoteBaptisms(std::vector<Baptism> baptisms) = 0;
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) = 0;
  // The revisions of stored records, taken before a send; marking flips
  // is_synced only on the records that still have them.
  virtual QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) = 0;
  virtual QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) = 0;
};

}  // namespace sarvel
