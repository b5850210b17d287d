#pragma once

// The first communion register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"

namespace sarvel {

struct FirstCommunionRegister;

// Without a queue the bulk imports run directly on the database.
class FirstCommunionLocalDatasourceImpl : public FirstCommunionLocalDatasource {
 public:
  explicit FirstCommunionLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                             std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  // Records get their ids from the caller: an id generator is not used.
  FirstCommunionLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                    std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
      : FirstCommunionLocalDatasourceImpl(std::move(database), std::move(queue)) {}
  ~FirstCommunionLocalDatasourceImpl() override;
#include "core/registers/facades/first_communions/local_source_overrides.h"
  static constexpr const char *auditTableName = "first_communions";

 private:
  std::unique_ptr<registers::LocalSource<FirstCommunionRegister>> source_;
};

}  // namespace sarvel
