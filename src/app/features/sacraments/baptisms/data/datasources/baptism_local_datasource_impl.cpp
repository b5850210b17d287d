#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

namespace sarvel {

// A failed import of a file or of the back end's copies is the register's
// text and the error's.
BaptismLocalDatasourceImpl::BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<BaptismRegister>>(
          std::move(database), std::move(queue),
          registers::LocalSourceRules{.imports = registers::LocalErrors::Prefixed})) {}
BaptismLocalDatasourceImpl::~BaptismLocalDatasourceImpl() = default;

#include "core/registers/facades/baptisms/local_source_forwards.h"

QString BaptismLocalDatasourceImpl::duplicateActNumberMessage(const QString &number) {
  return BaptismRegister::description().texts.duplicateNumber(number);
}

}  // namespace sarvel
