#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/registers/register_repository.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using platform::state::attempt;
using platform::system::printLine;
using FuneralEntries = std::vector<Funeral>;
using FuneralFeed = registers::RegisterLiveFeed<FuneralLocalDatasource, FuneralRemoteDatasource, Funeral>;

Failure funeralFailureOf(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return ServerFailure(e.message());
  } catch (const CacheException &e) {
    return DatabaseFailure(e.message());
  } catch (...) {
    return UnknownFailure(describeError(std::current_exception()));
  }
}

FuneralEntries funeralsWithSynced(FuneralEntries funerals, bool synced) {
  for (auto &f : funerals) f.isSynced = synced;
  return funerals;
}

bool funeralBackendInUse() { return registers::backendInUse(FuneralRegister::description()); }

FuneralFeed::Hooks funeralFeedHooks() {
  FuneralFeed::Hooks hooks;
  hooks.tag = QStringLiteral("[Funerals]");
  hooks.noun = QStringLiteral("funerals");
  hooks.fetch = [](FuneralRemoteDatasource &remote, QString parishId) { return remote.fetchFunerals(parishId); };
  hooks.watch = [](FuneralRemoteDatasource &remote, QString parishId) { return remote.watchFunerals(parishId); };
  hooks.store = [](FuneralLocalDatasource &local, FuneralEntries funerals) {
    return local.storeRemoteFunerals(funeralsWithSynced(std::move(funerals), true));
  };
  return hooks;
}

// The local write stands whatever the back end answers: the entry is saved
// locally and its outbox entry delivers it later.
std::function<void(const std::exception_ptr &)> funeralSavedLocally(QString what) {
  return [what](const std::exception_ptr &error) {
    printLine(QStringLiteral("[Funerals] ") + what + QStringLiteral(" saved locally; the back end did not take it: ") +
              registers::remoteErrorText(error));
  };
}

// Sends the entries as they are stored under their own ids and marks
// synchronised (the flag only) what the back end took and nobody changed.
QCoro::Task<> funeralSendStored(std::shared_ptr<FuneralLocalDatasource> local,
                                std::shared_ptr<FuneralRemoteDatasource> remote, FuneralEntries funerals, bool single) {
  std::function<QCoro::Task<std::optional<Funeral>>(QString)> find = [local](QString id) {
    return local->getFuneralById(id);
  };
  std::function<registers::RecordRow(const Funeral &)> keys = FuneralRegister::keys;
  auto reading = registers::storedUnderOwnIds(std::move(funerals), find, keys);
  FuneralEntries found = co_await reading;
  if (found.empty()) co_return;
  auto stored = std::make_shared<FuneralEntries>(std::move(found));
  QStringList ids;
  for (const auto &f : *stored) ids << f.id;
  std::function<QCoro::Task<QStringList>()> send = [remote, stored, single]() -> QCoro::Task<QStringList> {
    if (single) {
      auto sending = remote->upsertFuneral(stored->front());
      co_await sending;
    } else {
      auto sending = remote->addMultipleFunerals(*stored);
      co_await sending;
    }
    co_return QStringList();
  };
  auto sending = registers::sendAndMark(local, ids, send);
  co_await sending;
}

QCoro::Task<Result<Unit>> funeralWriteThrough(std::shared_ptr<FuneralLocalDatasource> local,
                                              std::shared_ptr<FuneralRemoteDatasource> remote, Funeral funeral,
                                              bool isUpdate) {
  funeral.isSynced = false;
  registers::WriteThenSend steps;
  steps.write = [local, funeral, isUpdate] {
    return isUpdate ? local->updateFuneral(funeral) : local->addFuneral(funeral);
  };
  steps.failure = funeralFailureOf;
  if (funeralBackendInUse())
    steps.send = [local, remote, funeral] { return funeralSendStored(local, remote, FuneralEntries{funeral}, true); };
  steps.sendFailed = funeralSavedLocally(isUpdate ? QStringLiteral("Update") : QStringLiteral("Entry"));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

}  // namespace

FuneralRepositoryImpl::FuneralRepositoryImpl(std::shared_ptr<FuneralLocalDatasource> local,
                                             std::shared_ptr<FuneralRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

void FuneralRepositoryImpl::closeRealtimeSubscription() { FuneralFeed::close(); }

platform::state::Stream<Result<FuneralEntries>> FuneralRepositoryImpl::watchFunerals(QString parishId) {
  using Value = Result<FuneralEntries>;
  using Out = platform::state::Stream<Value>;
  auto local = local_;
  auto remote = remote_;
  return Out([local, remote, parishId](Out::DataFn onData, Out::ErrorFn) {
    printLine(QStringLiteral("[FuneralRepositoryImpl] FuneralRepositoryImpl.watchFunerals called for parishId: ") +
              parishId);
    if (funeralBackendInUse()) FuneralFeed::refresh(funeralFeedHooks(), local, remote, parishId);
    return local->watchFunerals(parishId).listen(
        [onData, parishId](const FuneralEntries &funerals) {
          printLine(QStringLiteral("[FuneralRepositoryImpl] Watching %1 funerals from local for parishId: %2")
                        .arg(funerals.size())
                        .arg(parishId));
          onData(Value::success(funerals));
        },
        [onData](std::exception_ptr error) {
          const QString text = describeError(error);
          printLine(QStringLiteral("[FuneralRepositoryImpl] Error watching local funerals: ") + text);
          onData(Value::failure(UnknownFailure(text)));
        });
  });
}

QCoro::Task<Result<std::optional<Funeral>>> FuneralRepositoryImpl::getFuneral(QString id) {
  return resultOf<DatabaseFailure>([local = local_, id] { return local->getFuneralById(id); },
                                   QStringLiteral("Failed to get funeral: "));
}

QCoro::Task<Result<QStringList>> FuneralRepositoryImpl::getAllActNumbers(QString parishId) {
  return resultOf<DatabaseFailure>([local = local_, parishId] { return local->getAllActNumbers(parishId); },
                                   QStringLiteral("Failed to get funeral act numbers: "));
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::addFuneral(Funeral funeral) {
  return funeralWriteThrough(local_, remote_, std::move(funeral), false);
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::updateFuneral(Funeral funeral) {
  return funeralWriteThrough(local_, remote_, std::move(funeral), true);
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteFuneral(QString id) {
  auto local = local_;
  auto remote = remote_;
  auto read = [local, id] { return local->getFuneralById(id); };
  auto reading = attempt(read);
  const auto existing = co_await reading;
  if (!existing.ok()) co_return funeralFailureOf(existing.error());
  if (!existing.value()) co_return LocalFailure(QStringLiteral("Funeral not found locally."));
  const QString parishId = existing.value()->parishId;
  registers::WriteThenSend steps;
  steps.write = [local, id] { return local->deleteFuneral(id); };
  steps.failure = funeralFailureOf;
  if (funeralBackendInUse()) steps.send = [remote, id, parishId] { return remote->deleteFuneral(id, parishId); };
  steps.sendFailed = funeralSavedLocally(QStringLiteral("Deletion"));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::addMultipleFunerals(FuneralEntries funerals) {
  auto local = local_;
  auto remote = remote_;
  const FuneralEntries unsynced = funeralsWithSynced(std::move(funerals), false);
  registers::WriteThenSend steps;
  steps.write = [local, unsynced] { return local->addMultipleFunerals(unsynced); };
  steps.failure = funeralFailureOf;
  // Only what the import stored under the file's own ids goes up directly;
  // the outbox carries the rest.
  if (funeralBackendInUse())
    steps.send = [local, remote, unsynced] { return funeralSendStored(local, remote, unsynced, false); };
  steps.sendFailed = funeralSavedLocally(QStringLiteral("Bulk add"));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, ids] { return local->deleteMultipleFunerals(ids); };
  steps.failure = funeralFailureOf;
  if (funeralBackendInUse()) steps.send = [remote, ids] { return remote->deleteMultipleFunerals(ids); };
  steps.sendFailed = [](const std::exception_ptr &error) {
    printLine(QStringLiteral("[FuneralRepository] Remote bulk delete failed (non-blocking): ") + describeError(error));
  };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<ImportStats>> FuneralRepositoryImpl::addMultipleFuneralsWithStats(FuneralEntries funerals,
                                                                                     bool overwriteDuplicates) {
  auto local = local_;
  const auto import = [local, funerals = funeralsWithSynced(std::move(funerals), false), overwriteDuplicates] {
    return local->addMultipleFuneralsWithStats(funerals, overwriteDuplicates);
  };
  return registers::resultOrFailure(import, funeralFailureOf);
}

}  // namespace sarvel
