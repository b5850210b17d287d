#pragma once

// BaptismLocalDatasource over the open AppDatabase, with the audit log, the
// parish mirror and the outbox kept in step with every local change.

#include <memory>

#include "core/registers/register_fwd.h"
#include "core/utils/uuid_generator.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"

namespace sarvel {

class OutboxWriter;
struct BaptismRegister;

class BaptismLocalDatasourceImpl : public BaptismLocalDatasource {
 public:
  static constexpr const char *auditTableName = "baptisms";

  // Without a queue the import batches run straight on the database.
  BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                             std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                             UuidGenerator uuid = randomUuidGenerator());
  ~BaptismLocalDatasourceImpl() override;

  platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString parishId) override;
  QCoro::Task<std::vector<Baptism>> fetchBaptismsBefore(QString parishId, QDateTime before, int limit) override;
  QCoro::Task<std::optional<Baptism>> getBaptismById(QString id) override;
  QCoro::Task<> addBaptism(Baptism baptism) override;
  QCoro::Task<> updateBaptism(Baptism baptism) override;
  QCoro::Task<> deleteBaptism(QString id) override;
  QCoro::Task<QStringList> deleteMultipleBaptisms(QString parishId, QStringList ids) override;
  QCoro::Task<> addMultipleBaptisms(std::vector<Baptism> baptisms) override;
  QCoro::Task<ImportStats> addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                        bool overwriteDuplicates) override;
  QCoro::Task<> storeRemoteBaptisms(std::vector<Baptism> baptisms) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) override;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) override;

  // The refusal of an act number another live record of the parish uses.
  static QString duplicateActNumberMessage(const QString &trimmedNumber);

 private:
  std::shared_ptr<registers::RegisterLocalStore<BaptismRegister>> store_;
};

}  // namespace sarvel
