#pragma once

// The confirmation register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"

namespace sarvel {

struct ConfirmationRegister;
namespace registers {
template <typename Traits>
class LocalSource;
}

class ConfirmationLocalDatasourceImpl : public ConfirmationLocalDatasource {
 public:
  static constexpr const char *auditTableName = "confirmations";

  // Without a queue the bulk imports run directly on the database.
  explicit ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  ~ConfirmationLocalDatasourceImpl() override;

  SARVEL_LOCAL_SOURCE_CALLS(Confirmation, Confirmation, Confirmations, override)
  QCoro::Task<std::vector<Confirmation>> fetchConfirmationsBefore(QString parishId, QDateTime before, int limit) override;

 private:
  std::unique_ptr<registers::LocalSource<ConfirmationRegister>> source_;
};

}  // namespace sarvel
