#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
SARVEL_LOCAL_SOURCE_DEFINITIONS(ConfirmationLocalDatasourceImpl, ConfirmationRegister, Confirmation, Confirmation, Confirmations)

QCoro::Task<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::fetchConfirmationsBefore(QString parishId,
                                                                                                 QDateTime before, int limit) {
  return source_->before(std::move(parishId), std::move(before), limit);
}

}  // namespace sarvel
