#pragma once

// The first communion register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"

namespace sarvel {

struct FirstCommunionRegister;
namespace registers {
template <typename Traits>
class LocalSource;
}

class FirstCommunionLocalDatasourceImpl : public FirstCommunionLocalDatasource {
 public:
  static constexpr const char *auditTableName = "first_communions";

  // Without a queue the bulk imports run directly on the database.
  explicit FirstCommunionLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  ~FirstCommunionLocalDatasourceImpl() override;

  SARVEL_LOCAL_SOURCE_CALLS(FirstCommunion, FirstCommunion, FirstCommunions, override)
  QCoro::Task<std::vector<FirstCommunion>> fetchFirstCommunionsBefore(QString parishId, QDateTime before, int limit) override;

 private:
  std::unique_ptr<registers::LocalSource<FirstCommunionRegister>> source_;
};

}  // namespace sarvel
