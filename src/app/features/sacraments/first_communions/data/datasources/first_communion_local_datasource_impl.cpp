#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"

#include "core/error/exceptions.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::attempt;
using registers::ImportMode;
using registers::registerErrorText;

namespace {

// A failed step as the register's CacheException: prefix, ": ", the error's text.
template <typename T>
T firstCommunionLocalValue(platform::state::Attempt<T> outcome, const QString &prefix) {
  if (!outcome.ok()) throw CacheException(prefix + QStringLiteral(": ") + registerErrorText(outcome.error()));
  if constexpr (!std::is_void_v<T>) return std::move(outcome).value();
}

}  // namespace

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
  auto store = store_;
  auto reading = attempt(store->find(id));
  auto found = co_await reading;
  co_return firstCommunionLocalValue(std::move(found), store->description().texts.readFailed);
}

QCoro::Task<QStringList> FirstCommunionLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::addFirstCommunion(FirstCommunion entry) {
  auto store = store_;
  auto adding = attempt(store->add(entry));
  const auto added = co_await adding;
  if (!added.ok()) registers::rethrowAsRegisterCacheError(added.error(), store->description().texts.addFailed);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::updateFirstCommunion(FirstCommunion entry) {
  auto store = store_;
  auto updating = attempt(store->update(entry));
  const auto updated = co_await updating;
  if (!updated.ok()) registers::rethrowAsRegisterCacheError(updated.error(), store->description().texts.updateFailed);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::deleteFirstCommunion(QString id) {
  auto store = store_;
  auto deleting = attempt(store->softDelete(id));
  auto deleted = co_await deleting;
  firstCommunionLocalValue(std::move(deleted), store->description().texts.deleteFailed);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::deleteMultipleFirstCommunions(QStringList ids) {
  auto store = store_;
  auto deleting = attempt(store->bulkDelete(ids));
  auto deleted = co_await deleting;
  firstCommunionLocalValue(std::move(deleted), store->description().texts.bulkDeleteFailed);
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::addMultipleFirstCommunions(std::vector<FirstCommunion> entries) {
  auto store = store_;
  auto importing = attempt(store->import(std::move(entries), ImportMode::Overwrite));
  const auto imported = co_await importing;
  if (!imported.ok()) registers::rethrowAsRegisterCacheError(imported.error(), store->description().texts.importFailed);
}

QCoro::Task<ImportStats> FirstCommunionLocalDatasourceImpl::addMultipleFirstCommunionsWithStats(
    std::vector<FirstCommunion> entries, bool overwriteDuplicates) {
  auto store = store_;
  auto importing = store->import(std::move(entries), overwriteDuplicates ? ImportMode::CountOverwriteDuplicates
                                                                         : ImportMode::CountSkipDuplicates);
  const registers::ImportOutcome outcome = co_await importing;
  co_return outcome.stats;
}

QCoro::Task<> FirstCommunionLocalDatasourceImpl::storeRemoteFirstCommunions(std::vector<FirstCommunion> entries) {
  auto store = store_;
  // A copy of the back end: no audit, no outbox, never over an unsent local
  // change or a local deletion, the local book places kept.
  auto storing = attempt(store->import(std::move(entries), ImportMode::Received));
  const auto stored = co_await storing;
  if (!stored.ok()) registers::rethrowAsRegisterCacheError(stored.error(), store->description().texts.importFailed);
}

QCoro::Task<std::vector<registers::SyncedMark>> FirstCommunionLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> FirstCommunionLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
