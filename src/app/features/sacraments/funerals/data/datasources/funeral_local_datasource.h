#pragma once

// The funeral register's local store over the table funerals, a face over
// the register kit: every single write checks the act number among the
// parish's live entries, writes the row, its audit entry and its outbox
// entry; bulk storing is the kit's import; reads serve the list, one entry,
// older pages and the act numbers of the next-number suggestion.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_fwd.h"
#include "core/registers/register_store.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "platform/state/stream.h"

namespace sarvel {

struct FuneralRegister;

class FuneralLocalDatasource {
 public:
  virtual ~FuneralLocalDatasource() = default;
  // The parish's live entries, latest funeral first, again after every change of the table.
  virtual platform::state::Stream<std::vector<Funeral>> watchFunerals(QString parishId) = 0;
  // Deleted entries included.
  virtual QCoro::Task<std::optional<Funeral>> getFuneralById(QString id) = 0;
  // At most 500 live entries with a funeral strictly before the time, latest first.
  virtual QCoro::Task<std::vector<Funeral>> fetchFuneralsBefore(QString parishId, QDateTime before) = 0;
  // Of the parish's live entries, empty numbers included.
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) = 0;
  virtual QCoro::Task<> addFuneral(Funeral funeral) = 0;
  virtual QCoro::Task<> updateFuneral(Funeral funeral) = 0;
  virtual QCoro::Task<> deleteFuneral(QString id) = 0;
  virtual QCoro::Task<> addMultipleFunerals(std::vector<Funeral> funerals) = 0;
  virtual QCoro::Task<ImportStats> addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                bool overwriteDuplicates) = 0;
  virtual QCoro::Task<QStringList> deleteMultipleFunerals(QString parishId, QStringList ids) = 0;
  // Entries read from the back end: matched as an import, but neither queued
  // for sending again nor audited, and never over an unsent local change.
  virtual QCoro::Task<> storeRemoteFunerals(std::vector<Funeral> funerals) = 0;
  // The revisions of stored entries, read before a send; marking them
  // synchronised afterwards flips only the flag of those still unchanged.
  virtual QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) = 0;
  virtual QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) = 0;
};

class FuneralLocalDatasourceImpl : public FuneralLocalDatasource {
 public:
  static inline const QString kTable = QStringLiteral("funerals");

  // Without a request queue the bulk storing runs directly.
  explicit FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                      std::shared_ptr<data::local::DatabaseRequestQueue> requestQueue = {});

  ~FuneralLocalDatasourceImpl() override;

  const QString &auditTableName() const { return kTable; }

  platform::state::Stream<std::vector<Funeral>> watchFunerals(QString parishId) override;
  QCoro::Task<std::optional<Funeral>> getFuneralById(QString id) override;
  QCoro::Task<std::vector<Funeral>> fetchFuneralsBefore(QString parishId, QDateTime before) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<> addFuneral(Funeral funeral) override;
  QCoro::Task<> updateFuneral(Funeral funeral) override;
  QCoro::Task<> deleteFuneral(QString id) override;
  QCoro::Task<> addMultipleFunerals(std::vector<Funeral> funerals) override;
  QCoro::Task<ImportStats> addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                        bool overwriteDuplicates) override;
  QCoro::Task<QStringList> deleteMultipleFunerals(QString parishId, QStringList ids) override;
  QCoro::Task<> storeRemoteFunerals(std::vector<Funeral> funerals) override;
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) override;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) override;

  // The payload of a single write: 24 keys, "updated_at" the time of building.
  static Json outboxPayload(const Funeral &funeral);
  // {"funeralDate": ..., "deceased": first and last name}.
  static QString auditValues(const Funeral &funeral);

 private:
  std::shared_ptr<registers::RegisterLocalStore<FuneralRegister>> store_;
};

}  // namespace sarvel
