#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
SARVEL_LOCAL_SOURCE_DEFINITIONS(FirstCommunionLocalDatasourceImpl, FirstCommunionRegister, FirstCommunion, FirstCommunion, FirstCommunions)

SARVEL_LOCAL_SOURCE_PAGE_FORWARD(FirstCommunionLocalDatasourceImpl, FirstCommunion, FirstCommunions, (*source_))

}  // namespace sarvel
