#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
ConfirmationLocalDatasourceImpl::ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                                 std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<ConfirmationRegister>>(std::move(database), std::move(queue))) {}

ConfirmationLocalDatasourceImpl::~ConfirmationLocalDatasourceImpl() = default;

SARVEL_LOCAL_SOURCE_FORWARDS(ConfirmationLocalDatasourceImpl, Confirmation, Confirmation, Confirmations, (*source_))

QCoro::Task<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::fetchConfirmationsBefore(QString parishId,
                                                                                                 QDateTime before, int limit) {
  return source_->before(std::move(parishId), std::move(before), limit);
}

}  // namespace sarvel
