#pragma once

// The first communion register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"

namespace sarvel {

struct FirstCommunionRegister;

class FirstCommunionLocalDatasourceImpl : public FirstCommunionLocalDatasource {
 public:
  static constexpr const char *auditTableName = "first_communions";

  // Without a queue the bulk imports run directly on the database.
  explicit FirstCommunionLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  ~FirstCommunionLocalDatasourceImpl() override;

  platform::state::Stream<std::vector<FirstCommunion>> watchFirstCommunions(QString parishId) override;
  QCoro::Task<std::vector<FirstCommunion>> fetchFirstCommunionsBefore(QString parishId, QDateTime before,
                                                                 int limit) override;
  QCoro::Task<std::optional<FirstCommunion>> getFirstCommunionById(QString id) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<> addFirstCommunion(FirstCommunion entry) override;
  QCoro::Task<> updateFirstCommunion(FirstCommunion entry) override;
  QCoro::Task<> deleteFirstCommunion(QString id) override;
  QCoro::Task<> addMultipleFirstCommunions(std::vector<FirstCommunion> entries) override;
  QCoro::Task<ImportStats> addMultipleFirstCommunionsWithStats(std::vector<FirstCommunion> entries,
                                                             bool overwriteDuplicates) override;
  QCoro::Task<QStringList> deleteMultipleFirstCommunions(QString parishId, QStringList ids) override;
  QCoro::Task<> storeRemoteFirstCommunions(std::vector<FirstCommunion> entries) override;
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) override;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) override;

 private:
  // Coroutines hold the store, never the data source itself.
  std::shared_ptr<registers::RegisterLocalStore<FirstCommunionRegister>> store_;
};

}  // namespace sarvel
