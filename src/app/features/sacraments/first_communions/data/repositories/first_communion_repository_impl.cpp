#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_repository.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;

namespace {

using Entries = std::vector<FirstCommunion>;
using FirstCommunionFeed =
    registers::RegisterLiveFeed<FirstCommunionLocalDatasource, FirstCommunionRemoteDatasource, FirstCommunion>;

void firstCommunionLog(const QString &line) { platform::system::printLine(line); }

Entries firstCommunionsSynced(Entries entries, bool synced) {
  for (auto &e : entries) e.isSynced = synced;
  return entries;
}

bool firstCommunionBackendInUse() { return registers::backendInUse(FirstCommunionRegister::description()); }

FirstCommunionFeed::Hooks firstCommunionFeedHooks() {
  FirstCommunionFeed::Hooks hooks;
  hooks.tag = QStringLiteral("[FirstCommunions]");
  hooks.noun = QStringLiteral("first communions");
  hooks.fetch = [](FirstCommunionRemoteDatasource &remote, QString parishId) {
    return remote.fetchFirstCommunions(parishId);
  };
  hooks.watch = [](FirstCommunionRemoteDatasource &remote, QString parishId) {
    return remote.watchFirstCommunions(parishId);
  };
  hooks.store = [](FirstCommunionLocalDatasource &local, Entries entries) {
    return local.storeRemoteFirstCommunions(firstCommunionsSynced(std::move(entries), true));
  };
  return hooks;
}

std::function<Failure(const std::exception_ptr &)> firstCommunionLocalFailure(QString prefix) {
  return [prefix](const std::exception_ptr &error) { return localWriteFailure(error, prefix); };
}

Failure firstCommunionImportFailure(const std::exception_ptr &error) {
  return importFailure(error, QStringLiteral("Failed to add multiple first communions: "));
}

std::function<void(const std::exception_ptr &)> firstCommunionLogged(QString prefix) {
  return [prefix](const std::exception_ptr &error) { firstCommunionLog(prefix + describeError(error)); };
}

// Sends what is stored under the given ids and marks synchronised (the flag
// only) what the back end took and nobody changed meanwhile.
QCoro::Task<> firstCommunionSendStored(std::shared_ptr<FirstCommunionLocalDatasource> local,
                                     std::shared_ptr<FirstCommunionRemoteDatasource> remote, Entries entries,
                                     bool single) {
  std::function<QCoro::Task<std::optional<FirstCommunion>>(QString)> find = [local](QString id) {
    return local->getFirstCommunionById(id);
  };
  std::function<registers::RecordRow(const FirstCommunion &)> keys = FirstCommunionRegister::keys;
  auto reading = registers::storedUnderOwnIds(std::move(entries), find, keys);
  Entries found = co_await reading;
  if (found.empty()) co_return;
  auto stored = std::make_shared<Entries>(std::move(found));
  QStringList ids;
  for (const auto &e : *stored) ids << e.id;
  std::function<QCoro::Task<QStringList>()> send = [remote, stored, single]() -> QCoro::Task<QStringList> {
    if (single) {
      auto sending = remote->addFirstCommunion(stored->front());
      co_await sending;
      co_return QStringList();
    }
    auto sending = remote->addMultipleFirstCommunions(*stored);
    co_return co_await sending;
  };
  auto sending = registers::sendAndMark(local, ids, send);
  co_await sending;
}

QCoro::Task<Result<Unit>> firstCommunionWriteThrough(std::shared_ptr<FirstCommunionLocalDatasource> local,
                                                   std::shared_ptr<FirstCommunionRemoteDatasource> remote,
                                                   FirstCommunion entry, bool isUpdate) {
  entry.isSynced = false;
  registers::WriteThenSend steps;
  steps.write = [local, entry, isUpdate] {
    return isUpdate ? local->updateFirstCommunion(entry) : local->addFirstCommunion(entry);
  };
  steps.failure = firstCommunionLocalFailure(isUpdate ? QStringLiteral("Failed to update first communion: ")
                                                    : QStringLiteral("Failed to add first communion: "));
  if (firstCommunionBackendInUse())
    steps.send = [local, remote, entry] { return firstCommunionSendStored(local, remote, Entries{entry}, true); };
  steps.sendFailed =
      firstCommunionLogged(isUpdate ? QStringLiteral("[FirstCommunions] Błąd synchronizacji aktualizacji z serwerem: ")
                                  : QStringLiteral("[FirstCommunions] Błąd synchronizacji dodawania z serwerem: "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

}  // namespace

FirstCommunionRepositoryImpl::FirstCommunionRepositoryImpl(std::shared_ptr<FirstCommunionLocalDatasource> local,
                                                       std::shared_ptr<FirstCommunionRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString FirstCommunionRepositoryImpl::realtimeParishId() { return FirstCommunionFeed::followedParishId(); }

void FirstCommunionRepositoryImpl::closeRealtimeStream() { FirstCommunionFeed::close(); }

platform::state::Stream<Result<Entries>> FirstCommunionRepositoryImpl::watchFirstCommunions(QString parishId) {
  using Stream = platform::state::Stream<Result<Entries>>;
  auto local = local_;
  auto remote = remote_;
  return Stream([local, remote, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    if (firstCommunionBackendInUse()) FirstCommunionFeed::refresh(firstCommunionFeedHooks(), local, remote, parishId);
    std::exception_ptr failure;
    try {
      auto rows = local->watchFirstCommunions(parishId);
      return rows.listen([onData](const Entries &entries) { onData(Result<Entries>::success(entries)); },
                         std::move(onError));
    } catch (...) {
      failure = std::current_exception();
    }
    onData(Result<Entries>::failure(
        DatabaseFailure(QStringLiteral("Failed to watch first communions: ") + describeError(failure))));
    return platform::state::Subscription();
  });
}

QCoro::Task<Result<FirstCommunion>> FirstCommunionRepositoryImpl::getFirstCommunion(QString id) {
  auto local = local_;
  const auto read = [local, id] { return local->getFirstCommunionById(id); };
  auto reading = attempt(read);
  const auto entry = co_await reading;
  if (!entry.ok()) co_return localWriteFailure(entry.error(), QStringLiteral("Failed to get first communion: "));
  if (!entry.value()) co_return DatabaseFailure(QStringLiteral("First communion not found"));
  co_return *entry.value();
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::addFirstCommunion(FirstCommunion entry) {
  return firstCommunionWriteThrough(local_, remote_, std::move(entry), false);
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::updateFirstCommunion(FirstCommunion entry) {
  return firstCommunionWriteThrough(local_, remote_, std::move(entry), true);
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::deleteFirstCommunion(QString id) {
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, id] { return local->deleteFirstCommunion(id); };
  steps.failure = firstCommunionLocalFailure(QStringLiteral("Failed to delete first communion: "));
  if (firstCommunionBackendInUse()) steps.send = [remote, id] { return remote->deleteFirstCommunion(id); };
  steps.sendFailed = firstCommunionLogged(QStringLiteral("[FirstCommunions] Błąd synchronizacji usuwania z serwerem: "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::addMultipleFirstCommunions(Entries entries) {
  auto local = local_;
  auto remote = remote_;
  const Entries unsynced = firstCommunionsSynced(std::move(entries), false);
  registers::WriteThenSend steps;
  steps.write = [local, unsynced] { return local->addMultipleFirstCommunions(unsynced); };
  steps.failure = firstCommunionImportFailure;
  // Only what the import stored under the file's own ids goes up directly;
  // the outbox carries the rest and what was not marked.
  if (firstCommunionBackendInUse())
    steps.send = [local, remote, unsynced] { return firstCommunionSendStored(local, remote, unsynced, false); };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<ImportStats>> FirstCommunionRepositoryImpl::addMultipleFirstCommunionsWithStats(
    Entries entries, bool overwriteDuplicates) {
  auto local = local_;
  const auto import = [local, entries = firstCommunionsSynced(std::move(entries), false), overwriteDuplicates] {
    return local->addMultipleFirstCommunionsWithStats(entries, overwriteDuplicates);
  };
  return registers::resultOrFailure(import, [](const std::exception_ptr &error) {
    return importFailure(error, QStringLiteral("Failed to add multiple with stats: "));
  });
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::deleteMultipleFirstCommunions(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, ids] { return local->deleteMultipleFirstCommunions(ids); };
  steps.failure = firstCommunionLocalFailure(QStringLiteral("Failed to delete multiple first communions: "));
  if (firstCommunionBackendInUse()) steps.send = [remote, ids] { return remote->deleteMultipleFirstCommunions(ids); };
  steps.sendFailed = firstCommunionLogged(QStringLiteral("[FirstCommunions] Błąd synchronizacji masowego usuwania z serwerem: "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<QStringList>> FirstCommunionRepositoryImpl::getAllActNumbers(QString parishId) {
  auto local = local_;
  const auto read = [local, parishId] { return local->getAllActNumbers(parishId); };
  return registers::resultOrFailure(read, [](const std::exception_ptr &error) -> Failure {
    return DatabaseFailure(QStringLiteral("Failed to get act numbers: ") + describeError(error));
  });
}

}  // namespace sarvel
