#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
SARVEL_LOCAL_SOURCE_DEFINITIONS(FirstCommunionLocalDatasourceImpl, FirstCommunionRegister, FirstCommunion, FirstCommunion, FirstCommunions)

QCoro::Task<std::vector<FirstCommunion>> FirstCommunionLocalDatasourceImpl::fetchFirstCommunionsBefore(QString parishId,
                                                                                                       QDateTime before, int limit) {
  return source_->before(std::move(parishId), std::move(before), limit);
}

}  // namespace sarvel
