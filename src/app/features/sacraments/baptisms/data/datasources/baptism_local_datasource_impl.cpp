#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include "core/error/exceptions.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::attempt;
using platform::state::Stream;
using registers::ImportMode;
using registers::registerErrorText;
using registers::rethrowAsRegisterCacheError;

BaptismLocalDatasourceImpl::BaptismLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                                       UuidGenerator)
    : store_(std::make_shared<BaptismLocalStore>(std::move(database), std::move(queue))) {}

BaptismLocalDatasourceImpl::~BaptismLocalDatasourceImpl() = default;

QString BaptismLocalDatasourceImpl::duplicateActNumberMessage(const QString &number) {
  return BaptismRegister::description().texts.duplicateNumber(number);
}

Stream<std::vector<Baptism>> BaptismLocalDatasourceImpl::watchBaptisms(QString parishId) {
  return store_->watch(parishId);
}

QCoro::Task<std::vector<Baptism>> BaptismLocalDatasourceImpl::fetchBaptismsBefore(QString parishId, QDateTime before,
                                                                                 int limit) {
  return store_->before(parishId, before, limit);
}

QCoro::Task<std::optional<Baptism>> BaptismLocalDatasourceImpl::getBaptismById(QString id) {
  auto store = store_;
  std::optional<Baptism> out;
  auto reading = attempt(store->find(id));
  auto outcome = co_await reading;
  const std::exception_ptr failure = outcome.error();
  if (outcome.ok()) out = std::move(outcome).value();
  if (failure) throw CacheException(store->description().texts.readFailed + QStringLiteral(": ") + registerErrorText(failure));
  co_return out;
}

QCoro::Task<> BaptismLocalDatasourceImpl::addBaptism(Baptism b) {
  auto store = store_;
  auto adding = attempt(store->add(b));
  auto outcome = co_await adding;
  const std::exception_ptr failure = outcome.error();
  if (failure) rethrowAsRegisterCacheError(failure, store->description().texts.addFailed);
}

QCoro::Task<> BaptismLocalDatasourceImpl::updateBaptism(Baptism b) {
  auto store = store_;
  auto updating = attempt(store->update(b));
  auto outcome = co_await updating;
  const std::exception_ptr failure = outcome.error();
  if (failure) rethrowAsRegisterCacheError(failure, store->description().texts.updateFailed);
}

QCoro::Task<> BaptismLocalDatasourceImpl::deleteBaptism(QString id) {
  auto store = store_;
  auto deleting = attempt(store->softDelete(id));
  auto outcome = co_await deleting;
  const std::exception_ptr failure = outcome.error();
  if (failure)
    throw CacheException(store->description().texts.deleteFailed + QStringLiteral(": ") + registerErrorText(failure));
}

QCoro::Task<> BaptismLocalDatasourceImpl::deleteMultipleBaptisms(QStringList ids) {
  auto store = store_;
  auto deleting = attempt(store->bulkDelete(ids));
  auto outcome = co_await deleting;
  const std::exception_ptr failure = outcome.error();
  if (failure)
    throw CacheException(store->description().texts.bulkDeleteFailed + QStringLiteral(": ") +
                         registerErrorText(failure));
}

QCoro::Task<> BaptismLocalDatasourceImpl::addMultipleBaptisms(std::vector<Baptism> baptisms) {
  auto store = store_;
  auto importing = attempt(store->import(std::move(baptisms), ImportMode::Overwrite));
  auto outcome = co_await importing;
  const std::exception_ptr failure = outcome.error();
  if (failure)
    throw CacheException(store->description().texts.importFailed + QStringLiteral(": ") + registerErrorText(failure));
}

QCoro::Task<ImportStats> BaptismLocalDatasourceImpl::addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                                                 bool overwriteDuplicates) {
  auto store = store_;
  auto importing = store->import(std::move(baptisms), overwriteDuplicates ? ImportMode::CountOverwriteDuplicates
                                                                          : ImportMode::CountSkipDuplicates);
  const registers::ImportOutcome outcome = co_await importing;
  co_return outcome.stats;
}

QCoro::Task<> BaptismLocalDatasourceImpl::storeRemoteBaptisms(std::vector<Baptism> baptisms) {
  auto store = store_;
  // A received record is a copy of the back end, not a local change.
  auto storing = attempt(store->import(std::move(baptisms), ImportMode::Received));
  const auto stored = co_await storing;
  if (!stored.ok())
    throw CacheException(store->description().texts.importFailed + QStringLiteral(": ") +
                         registerErrorText(stored.error()));
}

QCoro::Task<QStringList> BaptismLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<std::vector<registers::SyncedMark>> BaptismLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(ids);
}

QCoro::Task<int> BaptismLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
