#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"

#include "core/registers/register_local_calls.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

namespace sarvel {

using registers::LocalErrors;

FirstCommunionLocalDatasourceImpl::FirstCommunionLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                                 std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : store_(std::make_shared<FirstCommunionLocalStore>(std::move(database), std::move(queue))) {}

FirstCommunionLocalDatasourceImpl::~FirstCommunionLocalDatasourceImpl() = default;

platform::state::Stream<std::vector<FirstCommunion>> FirstCommunionLocalDatasourceImpl::watchFirstCommunions(
    QString parishId) {
  return store_->watch(parishId);
}

QCoro::Task<std::vector<FirstCommunion>> FirstCommunionLocalDatasourceImpl::fetchFirstCommunionsBefore(QString parishId,
                                                                                                QDateTime before,
                                                                                                int limit) {
  return store_->before(parishId, before, limit);
}

QCoro::Task<std::optional<FirstCommunion>> FirstCommunionLocalDatasourceImpl::getFirstCommunionById(QString id) {
  return registers::findOrThrow(store_, std::move(id));
}

QCoro::Task<QStringList> FirstCommunionLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::addFirstCommunion(FirstCommunion entry) {
  return registers::addOrThrow(store_, std::move(entry));
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::updateFirstCommunion(FirstCommunion entry) {
  return registers::updateOrThrow(store_, std::move(entry));
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::deleteFirstCommunion(QString id) {
  return registers::softDeleteOrThrow(store_, std::move(id));
}

QCoro::Task<QStringList> FirstCommunionLocalDatasourceImpl::deleteMultipleFirstCommunions(QString parishId,
                                                                                          QStringList ids) {
  return registers::bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), LocalErrors::Prefixed);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::addMultipleFirstCommunions(std::vector<FirstCommunion> entries) {
  return registers::importOrThrow(store_, std::move(entries), LocalErrors::Friendly);
}

QCoro::Task<ImportStats> FirstCommunionLocalDatasourceImpl::addMultipleFirstCommunionsWithStats(
    std::vector<FirstCommunion> entries, bool overwriteDuplicates) {
  return registers::importCounted(store_, std::move(entries), overwriteDuplicates);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::storeRemoteFirstCommunions(std::vector<FirstCommunion> entries) {
  // A copy of the back end: the local book places kept.
  return registers::receiveOrThrow(store_, std::move(entries), LocalErrors::Friendly);
}

QCoro::Task<std::vector<registers::SyncedMark>> FirstCommunionLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> FirstCommunionLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
