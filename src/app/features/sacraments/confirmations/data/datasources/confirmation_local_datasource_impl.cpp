#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/registers/register_local_calls.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

namespace sarvel {

using registers::LocalErrors;

ConfirmationLocalDatasourceImpl::ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                                 std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : store_(std::make_shared<ConfirmationLocalStore>(std::move(database), std::move(queue))) {}

ConfirmationLocalDatasourceImpl::~ConfirmationLocalDatasourceImpl() = default;

platform::state::Stream<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::watchConfirmations(
    QString parishId) {
  return store_->watch(parishId);
}

QCoro::Task<std::vector<Confirmation>> ConfirmationLocalDatasourceImpl::fetchConfirmationsBefore(QString parishId,
                                                                                                QDateTime before,
                                                                                                int limit) {
  return store_->before(parishId, before, limit);
}

QCoro::Task<std::optional<Confirmation>> ConfirmationLocalDatasourceImpl::getConfirmationById(QString id) {
  return registers::findOrThrow(store_, std::move(id));
}

QCoro::Task<QStringList> ConfirmationLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addConfirmation(Confirmation entry) {
  return registers::addOrThrow(store_, std::move(entry));
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::updateConfirmation(Confirmation entry) {
  return registers::updateOrThrow(store_, std::move(entry));
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::deleteConfirmation(QString id) {
  return registers::softDeleteOrThrow(store_, std::move(id));
}

QCoro::Task<QStringList> ConfirmationLocalDatasourceImpl::deleteMultipleConfirmations(QString parishId,
                                                                                      QStringList ids) {
  return registers::bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), LocalErrors::Prefixed);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addMultipleConfirmations(std::vector<Confirmation> entries) {
  return registers::importOrThrow(store_, std::move(entries), LocalErrors::Friendly);
}

QCoro::Task<ImportStats> ConfirmationLocalDatasourceImpl::addMultipleConfirmationsWithStats(
    std::vector<Confirmation> entries, bool overwriteDuplicates) {
  return registers::importCounted(store_, std::move(entries), overwriteDuplicates);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::storeRemoteConfirmations(std::vector<Confirmation> entries) {
  // A copy of the back end: the local book places kept.
  return registers::receiveOrThrow(store_, std::move(entries), LocalErrors::Friendly);
}

QCoro::Task<std::vector<registers::SyncedMark>> ConfirmationLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> ConfirmationLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
