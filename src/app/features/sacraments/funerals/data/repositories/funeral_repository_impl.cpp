#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

#include <QElapsedTimer>

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using platform::state::attempt;
using platform::state::detach;
using platform::system::printLine;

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

Funeral funeralWithSynced(const Funeral &funeral, bool synced) {
  Funeral copy = funeral;
  copy.isSynced = synced;
  return copy;
}

std::vector<Funeral> funeralsWithSynced(const std::vector<Funeral> &funerals, bool synced) {
  std::vector<Funeral> out;
  out.reserve(funerals.size());
  for (const auto &f : funerals) out.push_back(funeralWithSynced(f, synced));
  return out;
}

// The one realtime subscription of the register, shared by every repository.
using FuneralRealtime = LiveSubscriptionSlot<FuneralLocalDatasource, Funeral>;

QCoro::Task<> funeralInitialFetch(std::shared_ptr<FuneralLocalDatasource> local,
                                  std::shared_ptr<FuneralRemoteDatasource> remote, QString parishId) {
  auto fetching = attempt(remote->fetchFunerals(parishId));
  const auto fetched = co_await fetching;
  if (!fetched.ok()) {
    printLine(QStringLiteral("[Funerals] Initial REST fetch error: ") + describeError(fetched.error()));
    co_return;
  }
  auto storing = attempt(local->storeRemoteFunerals(funeralsWithSynced(fetched.value(), true)));
  const auto stored = co_await storing;
  if (!stored.ok()) {
    printLine(QStringLiteral("[Funerals] Initial REST fetch error: ") + describeError(stored.error()));
    co_return;
  }
  printLine(QStringLiteral("[Funerals] Initial REST fetch ok: %1 funerals").arg(fetched.value().size()));
}

QCoro::Task<> funeralStoreRealtimeList(std::shared_ptr<FuneralLocalDatasource> local, std::vector<Funeral> funerals) {
  QElapsedTimer watch;
  watch.start();
  const auto count = funerals.size();
  auto storing = attempt(local->storeRemoteFunerals(funeralsWithSynced(funerals, true)));
  const auto stored = co_await storing;
  if (!stored.ok()) {
    printLine(QStringLiteral("[Funerals] Error storing remote stream data locally: ") + describeError(stored.error()));
    co_return;
  }
  printLine(QStringLiteral("[Funerals] Remote real-time sync ok (%1) in %2 ms").arg(count).arg(watch.elapsed()));
}

void funeralEnsureRealtime(const std::shared_ptr<FuneralLocalDatasource> &local,
                           const std::shared_ptr<FuneralRemoteDatasource> &remote, const QString &parishId) {
  FuneralRealtime::processWide().follow(
      parishId, local,
      [remote, parishId] {
        printLine(QStringLiteral("[Funerals] Starting remote real-time stream for parish ") + parishId +
                  QStringLiteral("..."));
        return remote->watchFunerals(parishId);
      },
      [](const std::shared_ptr<FuneralLocalDatasource> &local, const std::vector<Funeral> &funerals) {
        detach(funeralStoreRealtimeList(local, funerals));
      },
      [](std::exception_ptr error) {
        printLine(QStringLiteral("[Funerals] Remote stream error: ") + describeError(error));
      });
}

// What a send leaves: marked synchronised are only the entries unchanged
// since their revisions were read, and only the flag changes.
QCoro::Task<> funeralMarkSent(std::shared_ptr<FuneralLocalDatasource> local, std::vector<registers::SyncedMark> marks) {
  auto marking = local->markSynced(std::move(marks));
  co_await marking;
}

// The road of one entry: the local write (not synchronised), then outside the
// test environment the back end and the synchronised flag.
QCoro::Task<> funeralWriteAndSend(std::shared_ptr<FuneralLocalDatasource> local,
                                  std::shared_ptr<FuneralRemoteDatasource> remote, Funeral funeral, bool update) {
  const bool testEnvironment = isTestEnvironment();
  const Funeral unsent = funeralWithSynced(funeral, false);
  auto writing = update ? local->updateFuneral(unsent) : local->addFuneral(unsent);
  co_await writing;
  if (testEnvironment) co_return;
  auto reading = local->syncMarks({funeral.id});
  auto marks = co_await reading;
  auto sending = remote->upsertFuneral(funeral);
  co_await sending;
  auto marking = funeralMarkSent(local, std::move(marks));
  co_await marking;
}

QCoro::Task<Result<Unit>> funeralResultOf(QCoro::Task<> task) {
  auto running = attempt(std::move(task));
  const auto outcome = co_await running;
  if (!outcome.ok()) co_return funeralFailureOf(outcome.error());
  co_return Unit{};
}

QCoro::Task<> funeralDelete(std::shared_ptr<FuneralLocalDatasource> local,
                            std::shared_ptr<FuneralRemoteDatasource> remote, QString id, QString parishId) {
  const bool testEnvironment = isTestEnvironment();
  auto deleting = local->deleteFuneral(id);
  co_await deleting;
  if (testEnvironment) co_return;
  auto sending = remote->deleteFuneral(id, parishId);
  co_await sending;
}

// The bulk add: the import, then outside the test environment the entries as
// they are stored under the ids the file gave them. An entry the import
// stored under another id (a number match, an id it replaced) or left
// deleted is not sent here: the outbox carries what was stored.
QCoro::Task<> funeralAddMany(std::shared_ptr<FuneralLocalDatasource> local,
                             std::shared_ptr<FuneralRemoteDatasource> remote, std::vector<Funeral> funerals) {
  const bool testEnvironment = isTestEnvironment();
  auto adding = local->addMultipleFunerals(funeralsWithSynced(funerals, false));
  co_await adding;
  if (testEnvironment) co_return;
  std::vector<Funeral> stored;
  QStringList ids;
  for (const auto &f : funerals) {
    if (ids.contains(f.id)) continue;
    auto reading = local->getFuneralById(f.id);
    const auto row = co_await reading;
    if (row && row->parishId == f.parishId && !row->isDeleted) {
      stored.push_back(*row);
      ids << row->id;
    }
  }
  auto reading = local->syncMarks(ids);
  auto marks = co_await reading;
  auto sending = remote->addMultipleFunerals(stored);
  co_await sending;
  auto marking = funeralMarkSent(local, std::move(marks));
  co_await marking;
}

}  // namespace

FuneralRepositoryImpl::FuneralRepositoryImpl(std::shared_ptr<FuneralLocalDatasource> local,
                                             std::shared_ptr<FuneralRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

void FuneralRepositoryImpl::closeRealtimeSubscription() { FuneralRealtime::processWide().close(); }

platform::state::Stream<Result<std::vector<Funeral>>> FuneralRepositoryImpl::watchFunerals(QString parishId) {
  using Value = Result<std::vector<Funeral>>;
  auto local = local_;
  auto remote = remote_;
  return platform::state::Stream<Value>(
      [local, remote, parishId](platform::state::Stream<Value>::DataFn onData, platform::state::Stream<Value>::ErrorFn) {
        printLine(QStringLiteral("[FuneralRepositoryImpl] FuneralRepositoryImpl.watchFunerals called for parishId: ") +
                  parishId);
        if (!isTestEnvironment()) {
          detach(funeralInitialFetch(local, remote, parishId));
          funeralEnsureRealtime(local, remote, parishId);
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
  return funeralResultOf(funeralWriteAndSend(local_, remote_, std::move(funeral), false));
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::updateFuneral(Funeral funeral) {
  return funeralResultOf(funeralWriteAndSend(local_, remote_, std::move(funeral), true));
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteFuneral(QString id) {
  auto local = local_;
  auto remote = remote_;
  auto read = [local, id] { return local->getFuneralById(id); };
  auto reading = attempt(read);
  const auto existing = co_await reading;
  if (!existing.ok()) co_return funeralFailureOf(existing.error());
  if (!existing.value()) co_return LocalFailure(QStringLiteral("Funeral not found locally."));
  auto deleting = funeralResultOf(funeralDelete(local, remote, id, existing.value()->parishId));
  co_return co_await deleting;
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  return funeralResultOf(funeralAddMany(local_, remote_, std::move(funerals)));
}

QCoro::Task<Result<Unit>> FuneralRepositoryImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  const bool testEnvironment = isTestEnvironment();
  auto deleteLocally = [local, ids] { return local->deleteMultipleFunerals(ids); };
  auto deleting = attempt(deleteLocally);
  const auto deleted = co_await deleting;
  if (!deleted.ok()) co_return funeralFailureOf(deleted.error());
  if (testEnvironment) co_return Unit{};
  auto send = [remote, ids] { return remote->deleteMultipleFunerals(ids); };
  auto sending = attempt(send);
  const auto sent = co_await sending;
  if (!sent.ok())
    printLine(QStringLiteral("[FuneralRepository] Remote bulk delete failed (non-blocking): ") +
              describeError(sent.error()));
  co_return Unit{};
}

QCoro::Task<Result<ImportStats>> FuneralRepositoryImpl::addMultipleFuneralsWithStats(std::vector<Funeral> funerals,
                                                                                     bool overwriteDuplicates) {
  auto local = local_;
  auto import = [local, funerals, overwriteDuplicates] {
    return local->addMultipleFuneralsWithStats(funeralsWithSynced(funerals, false), overwriteDuplicates);
  };
  auto importing = attempt(import);
  const auto imported = co_await importing;
  if (!imported.ok()) co_return funeralFailureOf(imported.error());
  co_return imported.value();
}

}  // namespace sarvel
