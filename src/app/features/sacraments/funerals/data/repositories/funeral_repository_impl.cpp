#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

#include <QElapsedTimer>

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using platform::system::printLine;

Failure failureOf(const std::exception_ptr &error) {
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

Funeral withSynced(const Funeral &funeral, bool synced) {
  Funeral::Changes changes;
  changes.isSynced = synced;
  return funeral.copyWith(changes);
}

std::vector<Funeral> allWithSynced(const std::vector<Funeral> &funerals, bool synced) {
  std::vector<Funeral> out;
  out.reserve(funerals.size());
  for (const auto &f : funerals) out.push_back(withSynced(f, synced));
  return out;
}

// The one realtime subscription of the register, shared by every repository.
using Realtime = LiveSubscriptionSlot<FuneralLocalDatasource, Funeral>;

QCoro::Task<> initialFetch(std::shared_ptr<FuneralLocalDatasource> local, std::shared_ptr<FuneralRemoteDatasource> remote,
                           QString parishId) {
  std::exception_ptr failure;
  try {
    auto fetching = remote->fetchFunerals(parishId);
    const auto fetched = co_await fetching;
    auto storing = local->storeRemoteFunerals(allWithSynced(fetched, true));
    co_await storing;
    printLine(QStringLiteral("[Funerals] Initial REST fetch ok: %1 funerals").arg(fetched.size()));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) printLine(QStringLiteral("[Funerals] Initial REST fetch error: ") + describeError(failure));
}

QCoro::Task<> storeRealtimeList(std::shared_ptr<FuneralLocalDatasource> local, std::vector<Funeral> funerals) {
  QElapsedTimer watch;
  watch.start();
  const auto count = funerals.size();
  std::exception_ptr failure;
  try {
    auto storing = local->storeRemoteFunerals(allWithSynced(funerals, true));
    co_await storing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    printLine(QStringLiteral("[Funerals] Error storing remote stream data locally: ") + describeError(failure));
    co_return;
  }
  printLine(QStringLiteral("[Funerals] Remote real-time sync ok (%1) in %2 ms").arg(count).arg(watch.elapsed()));
}

void ensureRealtime(const std::shared_ptr<FuneralLocalDatasource> &local,
                    const std::shared_ptr<FuneralRemoteDatasource> &remote, const QString &parishId) {
  Realtime::processWide().follow(
      parishId, local,
      [remote, parishId] {
        printLine(QStringLiteral("[Funerals] Starting remote real-time stream for parish ") + parishId +
                  QStringLiteral("..."));
        return remote->watchFunerals(parishId);
      },
      [](const std::shared_ptr<FuneralLocalDatasource> &local, const std::vector<Funeral> &funerals) {
        backgroundRun([local, funerals] { return storeRealtimeList(local, funerals); });
      },
      [](std::exception_ptr error) {
        printLine(QStringLiteral("[Funerals] Remote stream error: ") + describeError(error));
      });
}

// The road of one entry: the local write (not synchronised), then outside the
// test environment the back end and the local write once more, synchronised.
QCoro::Task<Result<Unit>> writeAndSend(std::shared_ptr<FuneralLocalDatasource> local,
                                       std::shared_ptr<FuneralRemoteDatasource> remote, Funeral funeral, bool update) {
  const bool testEnvironment = isTestEnvironment();
  std::exception_ptr failure;
  try {
    const Funeral unsent = withSynced(funeral, false);
    auto writing = update ? local->updateFuneral(unsent) : local->addFuneral(unsent);
    co_await writing;
    if (!testEnvironment) {
      auto sending = remote->upsertFuneral(funeral);
      co_await sending;
      auto marking = local->updateFuneral(withSynced(funeral, true));
      co_await marking;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return failureOf(failure);
  co_return Unit{};
}

}  // namespace

FuneralRepositoryImpl::FuneralRepositoryImpl(std::shared_ptr<FuneralLocalDatasource> local,
                                             std::shared_ptr<FuneralRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

void FuneralRepositoryImpl::closeRealtimeSubscription() { Realtime::processWide().close(); }

platform::state::Stream<Result<std::vector<Funeral>>> FuneralRepositoryImpl::watchFunerals(QString parishId) {
  using Value = Result<std::vector<Funeral>>;
  auto local = local_;
  auto remote = remote_;
  return platform::state::Stream<Value>(
      [local, remote, parishId](platform::state::Stream<Value>::DataFn onData, platform::state::Stream<Value>::ErrorFn) {
        printLine(QStringLiteral("[FuneralRepositoryImpl] FuneralRepositoryImpl.watchFunerals called for parishId: ") +
                  parishId);
        if (!isTestEnvironment()) {
          backgroundRun([local, remote, parishId] { return initialFetch(local, remote, parishId); });
          ensureRealtime(local, remote, parishId);
        }
        return local->watchFunerals(parishId).listen(
            [onData, parishId](const std::vector<Funeral> &funerals) {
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
  return writeAndSend(local_, remote_, std::move(funeral), false);
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::updateFuneral(Funeral funeral) {
  return writeAndSend(local_, remote_, std::move(funeral), true);
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteFuneral(QString id) {
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr failure;
  try {
    auto reading = local->getFuneralById(id);
    const auto existing = co_await reading;
    if (!existing) co_return LocalFailure(QStringLiteral("Funeral not found locally."));
    const bool testEnvironment = isTestEnvironment();
    auto deleting = local->deleteFuneral(id);
    co_await deleting;
    if (!testEnvironment) {
      auto sending = remote->deleteFuneral(id, existing->parishId);
      co_await sending;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return failureOf(failure);
  co_return Unit{};
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  auto local = local_;
  auto remote = remote_;
  const bool testEnvironment = isTestEnvironment();
  std::exception_ptr failure;
  try {
    auto adding = local->addMultipleFunerals(allWithSynced(funerals, false));
    co_await adding;
    if (!testEnvironment) {
      auto sending = remote->addMultipleFunerals(funerals);
      co_await sending;
      for (const auto &f : funerals) {
        auto marking = local->updateFuneral(withSynced(f, true));
        co_await marking;
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return failureOf(failure);
  co_return Unit{};
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  const bool testEnvironment = isTestEnvironment();
  std::exception_ptr failure;
  try {
    auto deleting = local->deleteMultipleFunerals(ids);
    co_await deleting;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return failureOf(failure);
  if (!testEnvironment) {
    std::exception_ptr remoteFailure;
    try {
      auto sending = remote->deleteMultipleFunerals(ids);
      co_await sending;
    } catch (...) {
      remoteFailure = std::current_exception();
    }
    if (remoteFailure) {
      printLine(QStringLiteral("[FuneralRepository] Remote bulk delete failed (non-blocking): ") +
                describeError(remoteFailure));
    }
  }
  co_return Unit{};
}

QCoro::Task<Result<ImportStats>> FuneralRepositoryImpl::addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                                     bool overwriteDuplicates) {
  auto local = local_;
  std::exception_ptr failure;
  try {
    auto importing = local->addMultipleFuneralsWithStats(allWithSynced(funerals, false), overwriteDuplicates);
    co_return co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  co_return failureOf(failure);
}

}  // namespace sarvel
