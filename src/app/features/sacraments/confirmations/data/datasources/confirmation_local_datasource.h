#pragma once

// The confirmation register's local store: the table confirmations, with an
// audit entry and an outbox entry for every change it makes.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/state/stream.h"

namespace sarvel {

class ConfirmationLocalDatasource {
 public:
  virtual ~ConfirmationLocalDatasource() = default;

  // The parish's live entries, newest first; again after every change of the table.
  virtual platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString parishId) = 0;
  // The page of live entries dated strictly before the cursor, newest first.
  virtual QCoro::Task<std::vector<Confirmation>> fetchConfirmationsBefore(QString parishId, QDateTime before,
                                                                         int limit) = 0;
  // Deleted entries too.
  virtual QCoro::Task<std::optional<Confirmation>> getConfirmationById(QString id) = 0;
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) = 0;
  virtual QCoro::Task<> addConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<> updateConfirmation(Confirmation entry) = 0;
  virtual QCoro::Task<> deleteConfirmation(QString id) = 0;
  virtual QCoro::Task<> addMultipleConfirmations(std::vector<Confirmation> entries) = 0;
  virtual QCoro::Task<ImportStats> addMultipleConfirmationsWithStats(std::vector<Confirmation> entries,
                                                                     bool overwriteDuplicates) = 0;
  virtual QCoro::Task<QStringList> deleteMultipleConfirmations(QString parishId, QStringList ids) = 0;

  // Entries as the back end holds them, stored without going back to the
  // outbox; a local entry with unsent changes, or deleted here, is kept as it is.
  virtual QCoro::Task<> storeRemoteConfirmations(std::vector<Confirmation> entries) = 0;
  // The revisions of stored entries before a send, and marking those still
  // at that revision synchronised (the flag only).
  virtual QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) = 0;
  virtual QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) = 0;
};

}  // namespace sarvel
