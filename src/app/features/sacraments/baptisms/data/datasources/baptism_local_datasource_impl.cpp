#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

namespace sarvel {

// A failed import of a file or of the back end's copies is the register's
// text and the error's.
SARVEL_LOCAL_SOURCE_DEFINITIONS(BaptismLocalDatasourceImpl, BaptismRegister, Baptism, Baptism, Baptisms,
                                registers::LocalSourceRules{.imports = registers::LocalErrors::Prefixed})

SARVEL_LOCAL_SOURCE_PAGE_FORWARD(BaptismLocalDatasourceImpl, Baptism, Baptisms, (*source_))

QString BaptismLocalDatasourceImpl::duplicateActNumberMessage(const QString &number) {
  return BaptismRegister::description().texts.duplicateNumber(number);
}

}  // namespace sarvel
