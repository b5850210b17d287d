#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"

#include "core/error/exceptions.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::attempt;
using registers::ImportMode;
using registers::registerErrorText;

namespace {

// A failed step as the register's CacheException: prefix, ": ", the error's text.
template <typename T>
T confirmationLocalValue(platform::state::Attempt<T> outcome, const QString &prefix) {
  if (!outcome.ok()) throw CacheException(prefix + QStringLiteral(": ") + registerErrorText(outcome.error()));
  if constexpr (!std::is_void_v<T>) return std::move(outcome).value();
}

}  // namespace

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
  auto store = store_;
  auto reading = attempt(store->find(id));
  auto found = co_await reading;
  co_return confirmationLocalValue(std::move(found), store->description().texts.readFailed);
}

QCoro::Task<QStringList> ConfirmationLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addConfirmation(Confirmation entry) {
  auto store = store_;
  auto adding = attempt(store->add(entry));
  const auto added = co_await adding;
  if (!added.ok()) registers::rethrowAsRegisterCacheError(added.error(), store->description().texts.addFailed);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::updateConfirmation(Confirmation entry) {
  auto store = store_;
  auto updating = attempt(store->update(entry));
  const auto updated = co_await updating;
  if (!updated.ok()) registers::rethrowAsRegisterCacheError(updated.error(), store->description().texts.updateFailed);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::deleteConfirmation(QString id) {
  auto store = store_;
  auto deleting = attempt(store->softDelete(id));
  auto deleted = co_await deleting;
  confirmationLocalValue(std::move(deleted), store->description().texts.deleteFailed);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::deleteMultipleConfirmations(QStringList ids) {
  auto store = store_;
  auto deleting = attempt(store->bulkDelete(ids));
  auto deleted = co_await deleting;
  confirmationLocalValue(std::move(deleted), store->description().texts.bulkDeleteFailed);
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::addMultipleConfirmations(std::vector<Confirmation> entries) {
  auto store = store_;
  auto importing = attempt(store->import(std::move(entries), ImportMode::Overwrite));
  const auto imported = co_await importing;
  if (!imported.ok()) registers::rethrowAsRegisterCacheError(imported.error(), store->description().texts.importFailed);
}

QCoro::Task<ImportStats> ConfirmationLocalDatasourceImpl::addMultipleConfirmationsWithStats(
    std::vector<Confirmation> entries, bool overwriteDuplicates) {
  auto store = store_;
  auto importing = store->import(std::move(entries), overwriteDuplicates ? ImportMode::CountOverwriteDuplicates
                                                                         : ImportMode::CountSkipDuplicates);
  const registers::ImportOutcome outcome = co_await importing;
  co_return outcome.stats;
}

QCoro::Task<> ConfirmationLocalDatasourceImpl::storeRemoteConfirmations(std::vector<Confirmation> entries) {
  auto store = store_;
  // A copy of the back end: no audit, no outbox, never over an unsent local
  // change or a local deletion, the local book places kept.
  auto storing = attempt(store->import(std::move(entries), ImportMode::Received));
  const auto stored = co_await storing;
  if (!stored.ok()) registers::rethrowAsRegisterCacheError(stored.error(), store->description().texts.importFailed);
}

QCoro::Task<std::vector<registers::SyncedMark>> ConfirmationLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> ConfirmationLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
