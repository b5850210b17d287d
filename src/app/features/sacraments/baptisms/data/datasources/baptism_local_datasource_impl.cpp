#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"

#include "core/registers/register_local_calls.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

namespace sarvel {

using platform::state::Stream;
using registers::LocalErrors;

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
  return registers::findOrThrow(store_, std::move(id));
}

QCoro::Task<> BaptismLocalDatasourceImpl::addBaptism(Baptism b) {
  return registers::addOrThrow(store_, std::move(b));
}

QCoro::Task<> BaptismLocalDatasourceImpl::updateBaptism(Baptism b) {
  return registers::updateOrThrow(store_, std::move(b));
}

QCoro::Task<> BaptismLocalDatasourceImpl::deleteBaptism(QString id) {
  return registers::softDeleteOrThrow(store_, std::move(id));
}

QCoro::Task<QStringList> BaptismLocalDatasourceImpl::deleteMultipleBaptisms(QString parishId, QStringList ids) {
  return registers::bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), LocalErrors::Prefixed);
}

QCoro::Task<> BaptismLocalDatasourceImpl::addMultipleBaptisms(std::vector<Baptism> baptisms) {
  return registers::importOrThrow(store_, std::move(baptisms), LocalErrors::Prefixed);
}

QCoro::Task<ImportStats> BaptismLocalDatasourceImpl::addMultipleBaptismsWithStats(std::vector<Baptism> baptisms,
                                                                                 bool overwriteDuplicates) {
  return registers::importCounted(store_, std::move(baptisms), overwriteDuplicates);
}

QCoro::Task<> BaptismLocalDatasourceImpl::storeRemoteBaptisms(std::vector<Baptism> baptisms) {
  // A received record is a copy of the back end, not a local change.
  return registers::receiveOrThrow(store_, std::move(baptisms), LocalErrors::Prefixed);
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
