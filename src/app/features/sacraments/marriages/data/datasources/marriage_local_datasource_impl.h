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
namespace registers {
template <typename Traits>
class LocalSource;
}

class MarriageLocalDatasourceImpl : public MarriageLocalDatasource {
 public:
  static constexpr const char *kTable = "marriages";

  // Without a queue the bulk imports run directly.
  MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                              std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                              UuidGenerator uuid = randomUuidGenerator());
  ~MarriageLocalDatasourceImpl() override;

  SARVEL_LOCAL_SOURCE_CALLS(Marriage, Marriage, Marriages, override)
  QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) override;
  SARVEL_LOCAL_SOURCE_PAGE_CALL(Marriage, Marriages, override)
  QString auditTableName() const override { return QString::fromLatin1(kTable); }

  // The outbox payload of an added or updated marriage (local column names).
  static Json outboxPayload(const Marriage &marriage);

 private:
  std::unique_ptr<registers::LocalSource<MarriageRegister>> source_;
};

}  // namespace sarvel
