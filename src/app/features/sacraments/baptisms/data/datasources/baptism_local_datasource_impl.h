#pragma once

// BaptismLocalDatasource over the open AppDatabase, with the audit log, the
// parish mirror and the outbox kept in step with every local change.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"

namespace sarvel {

struct BaptismRegister;

// Without a queue the bulk imports run directly on the database.
class BaptismLocalDatasourceImpl : public BaptismLocalDatasource {
 public:
  explicit BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                      std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  // Records get their ids from the caller: an id generator is not used.
  BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                             std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
      : BaptismLocalDatasourceImpl(std::move(database), std::move(queue)) {}
  ~BaptismLocalDatasourceImpl() override;
#include "core/registers/facades/baptisms/local_source_overrides.h"
  static constexpr const char *auditTableName = "baptisms";
  // The refusal of an act number another live record of the parish uses.
  static QString duplicateActNumberMessage(const QString &trimmedNumber);

 private:
  std::unique_ptr<registers::LocalSource<BaptismRegister>> source_;
};

}  // namespace sarvel
