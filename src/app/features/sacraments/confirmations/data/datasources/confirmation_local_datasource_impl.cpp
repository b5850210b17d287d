#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
SARVEL_LOCAL_SOURCE_DEFINITIONS(ConfirmationLocalDatasourceImpl, ConfirmationRegister, Confirmation, Confirmation, Confirmations)

SARVEL_LOCAL_SOURCE_PAGE_FORWARD(ConfirmationLocalDatasourceImpl, Confirmation, Confirmations, (*source_))

}  // namespace sarvel
