#pragma once

// The first communion register's local store: the table first_communions, with an
// audit entry and an outbox entry for every change it makes.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/state/stream.h"

namespace sarvel {

class FirstCommunionLocalDatasource {
 public:
  virtual ~FirstCommunionLocalDatasource() = default;

  // The parish's live entries, newest first; again after every change of the table.
  virtual platform::state::Stream<std::vector<FirstCommunion>> watchFirstCommunions(QString parishId) = 0;
  // The page of live entries dated strictly before the cursor, newest first.
  virtual QCoro::Task<std::vector<FirstCommunion>> fetchFirstCommunionsBefore(QString parishId, QDateTime before,
                                                                         int limit) = 0;
  // Deleted entries too.
  virtual QCoro::Task<std::optional<FirstCommunion>> getFirstCommunionById(QString id) = 0;
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) = 0;
  virtual QCoro::Task<> addFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<> updateFirstCommunion(FirstCommunion entry) = 0;
  virtual QCoro::Task<> deleteFirstCommunion(QString id) = 0;
  virtual QCoro::Task<> addMultipleFirstCommunions(std::vector<FirstCommunion> entries) = 0;
  virtual QCoro::Task<ImportStats> addMultipleFirstCommunionsWithStats(std::vector<FirstCommunion> entries,
                                                                     bool overwriteDuplicates) = 0;
  virtual QCoro::Task<QStringList> deleteMultipleFirstCommunions(QString parishId, QStringList ids) = 0;

  // Entries as the back end holds them, stored without going back to the
  // outbox; a local entry with unsent changes, or deleted here, is kept as it is.
  virtual QCoro::Task<> storeRemoteFirstCommunions(std::vector<FirstCommunion> entries) = 0;
  // The revisions of stored entries before a send, and marking those still
  // at that revision synchronised (the flag only).
  virtual QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) = 0;
  virtual QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) = 0;
};

}  // namespace sarvel
