#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_repository.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;

namespace {

using Entries = std::vector<Confirmation>;
using ConfirmationFeed =
    registers::RegisterLiveFeed<ConfirmationLocalDatasource, ConfirmationRemoteDatasource, Confirmation>;

void confirmationLog(const QString &line) { platform::system::printLine(line); }

Entries confirmationsSynced(Entries entries, bool synced) {
  for (auto &e : entries) e.isSynced = synced;
  return entries;
}

bool confirmationBackendInUse() { return registers::backendInUse(ConfirmationRegister::description()); }

ConfirmationFeed::Hooks confirmationFeedHooks() {
  ConfirmationFeed::Hooks hooks;
  hooks.tag = QStringLiteral("[Confirmations]");
  hooks.noun = QStringLiteral("confirmations");
  hooks.fetch = [](ConfirmationRemoteDatasource &remote, QString parishId) {
    return remote.fetchConfirmations(parishId);
  };
  hooks.watch = [](ConfirmationRemoteDatasource &remote, QString parishId) {
    return remote.watchConfirmations(parishId);
  };
  hooks.store = [](ConfirmationLocalDatasource &local, Entries entries) {
    return local.storeRemoteConfirmations(confirmationsSynced(std::move(entries), true));
  };
  return hooks;
}

std::function<Failure(const std::exception_ptr &)> confirmationLocalFailure(QString prefix) {
  return [prefix](const std::exception_ptr &error) { return localWriteFailure(error, prefix); };
}

Failure confirmationImportFailure(const std::exception_ptr &error) {
  return importFailure(error, QStringLiteral("Failed to add multiple confirmations: "));
}

std::function<void(const std::exception_ptr &)> confirmationLogged(QString prefix) {
  return [prefix](const std::exception_ptr &error) { confirmationLog(prefix + describeError(error)); };
}

// Sends what is stored under the given ids and marks synchronised (the flag
// only) what the back end took and nobody changed meanwhile.
QCoro::Task<> confirmationSendStored(std::shared_ptr<ConfirmationLocalDatasource> local,
                                     std::shared_ptr<ConfirmationRemoteDatasource> remote, Entries entries,
                                     bool single) {
  std::function<QCoro::Task<std::optional<Confirmation>>(QString)> find = [local](QString id) {
    return local->getConfirmationById(id);
  };
  std::function<registers::RecordRow(const Confirmation &)> keys = ConfirmationRegister::keys;
  auto reading = registers::storedUnderOwnIds(std::move(entries), find, keys);
  Entries found = co_await reading;
  if (found.empty()) co_return;
  auto stored = std::make_shared<Entries>(std::move(found));
  QStringList ids;
  for (const auto &e : *stored) ids << e.id;
  std::function<QCoro::Task<QStringList>()> send = [remote, stored, single]() -> QCoro::Task<QStringList> {
    if (single) {
      auto sending = remote->addConfirmation(stored->front());
      co_await sending;
      co_return QStringList();
    }
    auto sending = remote->addMultipleConfirmations(*stored);
    co_return co_await sending;
  };
  auto sending = registers::sendAndMark(local, ids, send);
  co_await sending;
}

QCoro::Task<Result<Unit>> confirmationWriteThrough(std::shared_ptr<ConfirmationLocalDatasource> local,
                                                   std::shared_ptr<ConfirmationRemoteDatasource> remote,
                                                   Confirmation entry, bool isUpdate) {
  entry.isSynced = false;
  registers::WriteThenSend steps;
  steps.write = [local, entry, isUpdate] {
    return isUpdate ? local->updateConfirmation(entry) : local->addConfirmation(entry);
  };
  steps.failure = confirmationLocalFailure(isUpdate ? QStringLiteral("Failed to update confirmation: ")
                                                    : QStringLiteral("Failed to add confirmation: "));
  if (confirmationBackendInUse())
    steps.send = [local, remote, entry] { return confirmationSendStored(local, remote, Entries{entry}, true); };
  steps.sendFailed =
      confirmationLogged(isUpdate ? QStringLiteral("[Confirmations] Błąd synchronizacji aktualizacji z serwerem: ")
                                  : QStringLiteral("[Confirmations] Błąd synchronizacji dodawania z serwerem: "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

}  // namespace

ConfirmationRepositoryImpl::ConfirmationRepositoryImpl(std::shared_ptr<ConfirmationLocalDatasource> local,
                                                       std::shared_ptr<ConfirmationRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString ConfirmationRepositoryImpl::realtimeParishId() { return ConfirmationFeed::followedParishId(); }

void ConfirmationRepositoryImpl::closeRealtimeStream() { ConfirmationFeed::close(); }

platform::state::Stream<Result<Entries>> ConfirmationRepositoryImpl::watchConfirmations(QString parishId) {
  using Stream = platform::state::Stream<Result<Entries>>;
  auto local = local_;
  auto remote = remote_;
  return Stream([local, remote, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    if (confirmationBackendInUse()) ConfirmationFeed::refresh(confirmationFeedHooks(), local, remote, parishId);
    std::exception_ptr failure;
    try {
      auto rows = local->watchConfirmations(parishId);
      return rows.listen([onData](const Entries &entries) { onData(Result<Entries>::success(entries)); },
                         std::move(onError));
    } catch (...) {
      failure = std::current_exception();
    }
    onData(Result<Entries>::failure(
        DatabaseFailure(QStringLiteral("Failed to watch confirmations: ") + describeError(failure))));
    return platform::state::Subscription();
  });
}

QCoro::Task<Result<Confirmation>> ConfirmationRepositoryImpl::getConfirmation(QString id) {
  auto local = local_;
  const auto read = [local, id] { return local->getConfirmationById(id); };
  auto reading = attempt(read);
  const auto entry = co_await reading;
  if (!entry.ok()) co_return localWriteFailure(entry.error(), QStringLiteral("Failed to get confirmation: "));
  if (!entry.value()) co_return DatabaseFailure(QStringLiteral("Confirmation not found"));
  co_return *entry.value();
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addConfirmation(Confirmation entry) {
  return confirmationWriteThrough(local_, remote_, std::move(entry), false);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::updateConfirmation(Confirmation entry) {
  return confirmationWriteThrough(local_, remote_, std::move(entry), true);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteConfirmation(QString id) {
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, id] { return local->deleteConfirmation(id); };
  steps.failure = confirmationLocalFailure(QStringLiteral("Failed to delete confirmation: "));
  if (confirmationBackendInUse()) steps.send = [remote, id] { return remote->deleteConfirmation(id); };
  steps.sendFailed = confirmationLogged(QStringLiteral("[Confirmations] Remote delete failed (non-blocking): "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addMultipleConfirmations(Entries entries) {
  auto local = local_;
  auto remote = remote_;
  const Entries unsynced = confirmationsSynced(std::move(entries), false);
  registers::WriteThenSend steps;
  steps.write = [local, unsynced] { return local->addMultipleConfirmations(unsynced); };
  steps.failure = confirmationImportFailure;
  // Only what the import stored under the file's own ids goes up directly;
  // the outbox carries the rest and what was not marked.
  if (confirmationBackendInUse())
    steps.send = [local, remote, unsynced] { return confirmationSendStored(local, remote, unsynced, false); };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<ImportStats>> ConfirmationRepositoryImpl::addMultipleConfirmationsWithStats(
    Entries entries, bool overwriteDuplicates) {
  auto local = local_;
  const auto import = [local, entries = confirmationsSynced(std::move(entries), false), overwriteDuplicates] {
    return local->addMultipleConfirmationsWithStats(entries, overwriteDuplicates);
  };
  return registers::resultOrFailure(import, confirmationImportFailure);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteMultipleConfirmations(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, ids] { return local->deleteMultipleConfirmations(ids); };
  steps.failure = confirmationLocalFailure(QStringLiteral("Failed to delete multiple confirmations: "));
  if (confirmationBackendInUse()) steps.send = [remote, ids] { return remote->deleteMultipleConfirmations(ids); };
  steps.sendFailed = confirmationLogged(QStringLiteral("[Confirmations] Remote bulk delete failed (non-blocking): "));
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<QStringList>> ConfirmationRepositoryImpl::getAllActNumbers(QString parishId) {
  auto local = local_;
  const auto read = [local, parishId] { return local->getAllActNumbers(parishId); };
  return registers::resultOrFailure(read, [](const std::exception_ptr &error) -> Failure {
    return DatabaseFailure(QStringLiteral("Failed to get confirmation act numbers: ") + describeError(error));
  });
}

}  // namespace sarvel
