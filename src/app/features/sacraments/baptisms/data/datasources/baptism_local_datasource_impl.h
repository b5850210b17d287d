#pragma once

// BaptismLocalDatasource over the open AppDatabase, with the audit log, the
// parish mirror and the outbox kept in step with every local change.

#include <memory>

#include "core/registers/register_fwd.h"
#include "core/utils/uuid_generator.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"

namespace sarvel {

struct BaptismRegister;

class BaptismLocalDatasourceImpl : public BaptismLocalDatasource {
 public:
  static constexpr const char *auditTableName = "baptisms";

  // Without a queue the import batches run straight on the database.
  BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                             std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                             UuidGenerator uuid = randomUuidGenerator());
  ~BaptismLocalDatasourceImpl() override;

  SARVEL_LOCAL_SOURCE_CALLS(Baptism, Baptism, Baptisms, override)
  QCoro::Task<std::vector<Baptism>> fetchBaptismsBefore(QString parishId, QDateTime before, int limit) override;

  // The refusal of an act number another live record of the parish uses.
  static QString duplicateActNumberMessage(const QString &trimmedNumber);

 private:
  std::unique_ptr<registers::LocalSource<BaptismRegister>> source_;
};

}  // namespace sarvel
