#pragma once

// The marriage register in the local database. "Live" means not softly
// deleted. Failures are CacheException unless said otherwise.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <optional>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/state/stream.h"

namespace sarvel {

class MarriageLocalDatasource {
 public:
  virtual ~MarriageLocalDatasource() = default;

  virtual QCoro::Task<> addMarriage(Marriage marriage) = 0;
  virtual QCoro::Task<> updateMarriage(Marriage marriage) = 0;
  virtual QCoro::Task<> deleteMarriage(QString id) = 0;
  virtual QCoro::Task<QStringList> deleteMultipleMarriages(QString parishId, QStringList ids) = 0;
  // Deleted or not; none when there is no row.
  virtual QCoro::Task<std::optional<Marriage>> getMarriageById(QString id) = 0;
  virtual QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) = 0;
  // The parish's live marriages, newest marriage date first, now and after every change.
  virtual platform::state::Stream<std::vector<Marriage>> watchMarriages(QString parishId) = 0;
  // Live marriages dated strictly before `before`, newest first; errors pass unchanged.
  virtual QCoro::Task<std::vector<Marriage>> fetchMarriagesBefore(QString parishId, QDateTime before, int limit) = 0;
  // Act numbers of the parish's live marriages, empty ones included; errors pass unchanged.
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) = 0;
  virtual QCoro::Task<> addMultipleMarriages(std::vector<Marriage> marriages) = 0;
  // Errors pass unchanged.
  virtual QCoro::Task<ImportStats> addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                 bool overwriteDuplicates) = 0;
  // Copies of back-end rows: stored like an import, without audit or outbox entries.
  virtual QCoro::Task<> storeRemoteMarriages(std::vector<Marriage> marriages) = 0;
  virtual QString auditTableName() const = 0;
  // The revisions of stored marriages before a send, and marking those still
  // at that revision synchronised (the flag only).
  virtual QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) = 0;
  virtual QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) = 0;
};

}  // namespace sarvel
