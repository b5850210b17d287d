#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/registers/register_repository_kit.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using platform::system::printLine;
using FuneralEntries = std::vector<Funeral>;
using FuneralKit = registers::RegisterRepositoryKit<FuneralLocalDatasource, FuneralRemoteDatasource, Funeral>;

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

// The local write stands whatever the back end answers: the entry is saved
// locally and its outbox entry delivers it later.
registers::ErrorLine funeralSavedLocally(QString what) {
  return [what](const std::exception_ptr &error) {
    printLine(QStringLiteral("[Funerals] ") + what + QStringLiteral(" saved locally; the back end did not take it: ") +
              registers::remoteErrorText(error));
  };
}

// A single write goes up alone; what an import stored goes up as one batch.
QCoro::Task<QStringList> funeralSend(std::shared_ptr<FuneralRemoteDatasource> remote, FuneralEntries stored,
                                     registers::SendKind kind) {
  if (kind == registers::SendKind::Many) return registers::allTaken(remote->addMultipleFunerals(std::move(stored)));
  return registers::allTaken(remote->upsertFuneral(stored.front()));
}

const FuneralKit::Calls &funeralCalls() {
  static const FuneralKit::Calls calls = [] {
    FuneralKit::Calls c;
    c.description = &FuneralRegister::description;
    c.keys = &FuneralRegister::keys;
    c.feed = FuneralKit::feedHooks(QStringLiteral("[Funerals]"), QStringLiteral("funerals"),
                                   &FuneralRemoteDatasource::fetchFunerals, &FuneralRemoteDatasource::watchFunerals,
                                   &FuneralLocalDatasource::storeRemoteFunerals);
    c.find = &FuneralLocalDatasource::getFuneralById;
    c.watch = &FuneralLocalDatasource::watchFunerals;
    c.add = &FuneralLocalDatasource::addFuneral;
    c.update = &FuneralLocalDatasource::updateFuneral;
    c.remove = &FuneralLocalDatasource::deleteFuneral;
    c.removeMany = &FuneralLocalDatasource::deleteMultipleFunerals;
    c.addMany = &FuneralLocalDatasource::addMultipleFunerals;
    c.importCounted = &FuneralLocalDatasource::addMultipleFuneralsWithStats;
    c.actNumbers = &FuneralLocalDatasource::getAllActNumbers;
    c.send = &funeralSend;
    c.removeManyRemote = &FuneralRemoteDatasource::deleteMultipleFunerals;
    c.failures = {.get = funeralFailureOf,
                  .add = funeralFailureOf,
                  .update = funeralFailureOf,
                  .remove = funeralFailureOf,
                  .removeMany = funeralFailureOf,
                  .addMany = funeralFailureOf,
                  .import = funeralFailureOf,
                  .actNumbers = funeralFailureOf,
                  .watchPrefix = {},
                  .notFound = [] { return Failure(LocalFailure(QStringLiteral("Funeral not found locally."))); }};
    c.sendFailed = {.add = funeralSavedLocally(QStringLiteral("Entry")),
                    .update = funeralSavedLocally(QStringLiteral("Update")),
                    .remove = funeralSavedLocally(QStringLiteral("Deletion")),
                    .removeMany = registers::loggedAs(
                        QStringLiteral("[FuneralRepository] Remote bulk delete failed (non-blocking): ")),
                    .addMany = funeralSavedLocally(QStringLiteral("Bulk add"))};
    return c;
  }();
  return calls;
}

}  // namespace

FuneralRepositoryImpl::FuneralRepositoryImpl(std::shared_ptr<FuneralLocalDatasource> local,
                                             std::shared_ptr<FuneralRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

void FuneralRepositoryImpl::closeRealtimeSubscription() { FuneralKit::Feed::close(); }

platform::state::Stream<Result<FuneralEntries>> FuneralRepositoryImpl::watchFunerals(QString parishId) {
  using Value = Result<FuneralEntries>;
  using Out = platform::state::Stream<Value>;
  const FuneralKit kit(funeralCalls(), local_, remote_);
  return Out([kit, parishId](Out::DataFn onData, Out::ErrorFn) {
    printLine(QStringLiteral("[FuneralRepositoryImpl] FuneralRepositoryImpl.watchFunerals called for parishId: ") +
              parishId);
    if (kit.usesBackend()) kit.refresh(parishId);
    return kit.local()->watchFunerals(parishId).listen(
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
  return FuneralKit(funeralCalls(), local_, remote_).write(std::move(funeral), false);
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::updateFuneral(Funeral funeral) {
  return FuneralKit(funeralCalls(), local_, remote_).write(std::move(funeral), true);
}

// The back end's deletion names the entry's parish: the entry is read first.
QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteFuneral(QString id) {
  const FuneralKit kit(funeralCalls(), local_, remote_);
  auto local = local_;
  auto remote = remote_;
  auto reading = kit.get(id);
  const auto existing = co_await reading;
  if (existing.isFailure()) co_return existing.failure();
  const QString parishId = existing.value().parishId;
  std::function<QCoro::Task<>()> send;
  if (kit.usesBackend()) send = [remote, id, parishId] { return remote->deleteFuneral(id, parishId); };
  auto deleting = FuneralKit::mirror([local, id] { return local->deleteFuneral(id); }, funeralFailureOf,
                                     std::move(send), funeralCalls().sendFailed.remove);
  co_return co_await deleting;
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::addMultipleFunerals(FuneralEntries funerals) {
  return FuneralKit(funeralCalls(), local_, remote_).addMany(std::move(funerals));
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteMultipleFunerals(QString parishId, QStringList ids) {
  return FuneralKit(funeralCalls(), local_, remote_).removeMany(std::move(parishId), std::move(ids));
}

QCoro::Task<Result<ImportStats>> FuneralRepositoryImpl::addMultipleFuneralsWithStats(FuneralEntries funerals,
                                                                                     bool overwriteDuplicates) {
  return FuneralKit(funeralCalls(), local_, remote_).import(std::move(funerals), overwriteDuplicates);
}

}  // namespace sarvel
