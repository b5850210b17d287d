#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

namespace sarvel {

// A failed import of a file or of the back end's copies is the register's
// text and the error's.
BaptismLocalDatasourceImpl::BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                                       UuidGenerator)
    : source_(std::make_unique<registers::LocalSource<BaptismRegister>>(
          std::move(database), std::move(queue),
          registers::LocalSourceRules{.imports = registers::LocalErrors::Prefixed})) {}

BaptismLocalDatasourceImpl::~BaptismLocalDatasourceImpl() = default;

QString BaptismLocalDatasourceImpl::duplicateActNumberMessage(const QString &number) {
  return BaptismRegister::description().texts.duplicateNumber(number);
}

SARVEL_LOCAL_SOURCE_FORWARDS(BaptismLocalDatasourceImpl, Baptism, Baptism, Baptisms, (*source_))

QCoro::Task<std::vector<Baptism>> BaptismLocalDatasourceImpl::fetchBaptismsBefore(QString parishId, QDateTime before,
                                                                                 int limit) {
  return source_->before(std::move(parishId), std::move(before), limit);
}

}  // namespace sarvel
