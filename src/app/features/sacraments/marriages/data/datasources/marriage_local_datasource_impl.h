#pragma once

// The marriage register over the open AppDatabase, a thin face of the
// register kit. Every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"

namespace sarvel {

struct MarriageRegister;

// Without a queue the bulk imports run directly on the database.
class MarriageLocalDatasourceImpl : public MarriageLocalDatasource {
 public:
  explicit MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  // Records get their ids from the caller: an id generator is not used.
  MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                              std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
      : MarriageLocalDatasourceImpl(std::move(database), std::move(queue)) {}
  ~MarriageLocalDatasourceImpl() override;
#include "core/registers/facades/marriages/local_source_overrides.h"
  static constexpr const char *kTable = "marriages";
  QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) override;
  QString auditTableName() const override { return QString::fromLatin1(kTable); }
  // The outbox payload of an added or updated marriage (local column names).
  static Json outboxPayload(const Marriage &marriage);

 private:
  std::unique_ptr<registers::LocalSource<MarriageRegister>> source_;
};

}  // namespace sarvel
