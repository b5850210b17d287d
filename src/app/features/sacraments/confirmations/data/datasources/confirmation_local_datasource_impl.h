#pragma once

// The confirmation register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"

namespace sarvel {

struct ConfirmationRegister;

// Without a queue the bulk imports run directly on the database.
class ConfirmationLocalDatasourceImpl : public ConfirmationLocalDatasource {
 public:
  explicit ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  // Records get their ids from the caller: an id generator is not used.
  ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                  std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
      : ConfirmationLocalDatasourceImpl(std::move(database), std::move(queue)) {}
  ~ConfirmationLocalDatasourceImpl() override;
#include "core/registers/facades/confirmations/local_source_overrides.h"
  static constexpr const char *auditTableName = "confirmations";

 private:
  std::unique_ptr<registers::LocalSource<ConfirmationRegister>> source_;
};

}  // namespace sarvel
