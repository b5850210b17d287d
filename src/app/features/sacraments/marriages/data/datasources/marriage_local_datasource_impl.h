#pragma once

// The marriage register over the open AppDatabase, a thin face of the
// register kit. Every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "core/utils/uuid_generator.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"

namespace sarvel {

struct MarriageRegister;

class MarriageLocalDatasourceImpl : public MarriageLocalDatasource {
 public:
  static constexpr const char *kTable = "marriages";

  // Without a queue the bulk imports run directly.
  MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                              std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                              UuidGenerator uuid = randomUuidGenerator());
  ~MarriageLocalDatasourceImpl() override;

  QCoro::Task<> addMarriage(Marriage marriage) override;
  QCoro::Task<> updateMarriage(Marriage marriage) override;
  QCoro::Task<> deleteMarriage(QString id) override;
  QCoro::Task<QStringList> deleteMultipleMarriages(QString parishId, QStringList ids) override;
  QCoro::Task<std::optional<Marriage>> getMarriageById(QString id) override;
  QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) override;
  platform::state::Stream<std::vector<Marriage>> watchMarriages(QString parishId) override;
  QCoro::Task<std::vector<Marriage>> fetchMarriagesBefore(QString parishId, QDateTime before, int limit) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<> addMultipleMarriages(std::vector<Marriage> marriages) override;
  QCoro::Task<ImportStats> addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                         bool overwriteDuplicates) override;
  QCoro::Task<> storeRemoteMarriages(std::vector<Marriage> marriages) override;
  QString auditTableName() const override { return QString::fromLatin1(kTable); }
  QCoro::Task<std::vector<registers::SyncedMark>> syncMarks(QStringList ids) override;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) override;

  // The outbox payload of an added or updated marriage (local column names).
  static Json outboxPayload(const Marriage &marriage);

 private:
  // Coroutines hold the store, never the data source itself.
  std::shared_ptr<registers::RegisterLocalStore<MarriageRegister>> store_;
};

}  // namespace sarvel
