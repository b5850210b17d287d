#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/error/exceptions.h"
#include "core/registers/register_local_calls.h"
#include "core/sync/outbox_writer.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::attempt;
using registers::ImportMode;
using registers::RegisterStore;
using registers::rethrowAsRegisterCacheError;

FuneralLocalDatasourceImpl::FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> requestQueue)
    : store_(std::make_shared<FuneralLocalStore>(std::move(database), std::move(requestQueue))) {}

FuneralLocalDatasourceImpl::~FuneralLocalDatasourceImpl() = default;

Json FuneralLocalDatasourceImpl::outboxPayload(const Funeral &f) { return FuneralRegister::outboxPayload(f); }

QString FuneralLocalDatasourceImpl::auditValues(const Funeral &f) { return FuneralRegister::auditValues(f); }

platform::state::Stream<std::vector<Funeral>> FuneralLocalDatasourceImpl::watchFunerals(QString parishId) {
  return store_->watch(parishId);
}

QCoro::Task<std::optional<Funeral>> FuneralLocalDatasourceImpl::getFuneralById(QString id) { return store_->find(id); }

QCoro::Task<std::vector<Funeral>> FuneralLocalDatasourceImpl::fetchFuneralsBefore(QString parishId, QDateTime before) {
  return store_->before(parishId, before, 500);
}

QCoro::Task<QStringList> FuneralLocalDatasourceImpl::getAllActNumbers(QString parishId) {
  return store_->actNumbers(parishId);
}

QCoro::Task<> FuneralLocalDatasourceImpl::addFuneral(Funeral funeral) {
  return registers::addOrThrow(store_, std::move(funeral));
}

QCoro::Task<> FuneralLocalDatasourceImpl::updateFuneral(Funeral funeral) {
  return registers::updateOrThrow(store_, std::move(funeral));
}

// The register's own deletion: the entry is written once more as deleted
// (check, revision, audit entry "update"), then audited as deleted and queued
// as a deletion, which takes the place of the pending upsert.
QCoro::Task<> FuneralLocalDatasourceImpl::deleteFuneral(QString id) {
  auto store = store_;
  auto reading = store->find(id);
  const std::optional<Funeral> existing = co_await reading;
  if (!existing) co_return;
  Funeral deleted = *existing;
  deleted.isDeleted = true;
  deleted.updatedAt = platform::system::nowUtc();
  auto updating = attempt(store->update(deleted));
  const auto updated = co_await updating;
  if (!updated.ok()) rethrowAsRegisterCacheError(updated.error(), store->description().texts.updateFailed);
  const RegisterStore &engine = store->engine();
  auto auditing = attempt(engine.mixins().logAudit(*engine.database(), QStringLiteral("delete"), existing->parishId, id));
  const auto audited = co_await auditing;
  if (!audited.ok()) rethrowAsRegisterCacheError(audited.error(), store->description().texts.deleteFailed);
  auto queuing = attempt(engine.outbox().enqueueOutbox(RegisterStore::deletePayload(id, existing->parishId), id,
                                                       kTable, QStringLiteral("delete")));
  const auto queued = co_await queuing;
  if (!queued.ok()) rethrowAsRegisterCacheError(queued.error(), store->description().texts.deleteFailed);
}

QCoro::Task<QStringList> FuneralLocalDatasourceImpl::deleteMultipleFunerals(QString parishId, QStringList ids) {
  return registers::bulkDeleteOrThrow(store_, std::move(parishId), std::move(ids), registers::LocalErrors::Friendly);
}

QCoro::Task<> FuneralLocalDatasourceImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  auto store = store_;
  auto importing = store->import(std::move(funerals), ImportMode::Overwrite);
  co_await importing;
}

QCoro::Task<ImportStats> FuneralLocalDatasourceImpl::addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                                  bool overwriteDuplicates) {
  return registers::importCounted(store_, std::move(funerals), overwriteDuplicates);
}

QCoro::Task<> FuneralLocalDatasourceImpl::storeRemoteFunerals(std::vector<Funeral> funerals) {
  auto store = store_;
  // A received entry is a copy of the back end, not a local change.
  auto storing = store->import(std::move(funerals), ImportMode::Received);
  co_await storing;
}

QCoro::Task<std::vector<registers::SyncedMark>> FuneralLocalDatasourceImpl::syncMarks(QStringList ids) {
  return store_->syncMarks(std::move(ids));
}

QCoro::Task<int> FuneralLocalDatasourceImpl::markSynced(std::vector<registers::SyncedMark> marks) {
  return store_->markSynced(std::move(marks));
}

}  // namespace sarvel
