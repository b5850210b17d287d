#pragma once

// The confirmation register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"

namespace sarvel {

struct ConfirmationRegister;

class ConfirmationLocalDatasourceImpl : public ConfirmationLocalDatasource {
 public:
  static constexpr const char *auditTableName = "confirmations";

  // Without a queue the bulk imports run directly on the database.
  explicit ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  ~ConfirmationLocalDatasourceImpl() override;

  platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString parishId) override;
  QCoro::Task<std::vector<Confirmation>> fetchConfirmationsBefore(QString parishId, QDateTime before,
                                                                 int limit) override;
  QCoro::Task<std::optional<Confirmation>> getConfirmationById(QString id) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<> addConfirmation(Confirmation entry) override;
  QCoro::Task<> updateConfirmation(Confirmation entry) override;
  QCoro::Task<> deleteConfirmation(QString id) override;
  QCoro::Task<> addMultipleConfirmations(std::vector<Confirmation> entries) override;
  QCoro::Task<ImportStats> addMultipleConfirmationsWithStats(std::vector<Confirmation> entries,
                                                             bool overwriteDuplicates) override;
  QCoro::Task<QStringList> deleteMultipleConfirmations(QString parishId, QStringList ids) override;
  QCoro::Task<> storeRemoteConfirmations(std::vector<Confirmation> entries) override;
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) override;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) override;

 private:
  // Coroutines hold the store, never the data source itself.
  std::shared_ptr<registers::RegisterLocalStore<ConfirmationRegister>> store_;
};

}  // namespace sarvel
