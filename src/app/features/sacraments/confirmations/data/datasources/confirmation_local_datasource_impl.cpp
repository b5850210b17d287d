/*
 * Ties the confirmation register to the kit's generic local source, which takes over the database
 * and the queue and does the work behind the forwarded calls.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
ConfirmationLocalDatasourceImpl::ConfirmationLocalDatasourceImpl(
    std::shared_ptr<data::local::AppDatabase> database, std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<ConfirmationRegister>>(std::move(database), std::move(queue))) {}
// Defined here because the unique_ptr member can only destroy a LocalSource whose full type is
// known.
ConfirmationLocalDatasourceImpl::~ConfirmationLocalDatasourceImpl() = default;

#include "core/registers/facades/confirmations/local_source_forwards.h"

}  // namespace sarvel
