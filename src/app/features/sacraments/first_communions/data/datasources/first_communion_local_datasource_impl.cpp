/*
 * Connects the first communion register to the kit's local source, which receives the database and
 * the queue and does the work.
 */
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

namespace sarvel {

// A copy of the back end keeps the local book places.
FirstCommunionLocalDatasourceImpl::FirstCommunionLocalDatasourceImpl(
    std::shared_ptr<data::local::AppDatabase> database, std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<FirstCommunionRegister>>(std::move(database), std::move(queue))) {
}
// Defined here because deleting source_ needs the full FirstCommunionRegister, which the header
// only declares.
FirstCommunionLocalDatasourceImpl::~FirstCommunionLocalDatasourceImpl() = default;

#include "core/registers/facades/first_communions/local_source_forwards.h"

}  // namespace sarvel
