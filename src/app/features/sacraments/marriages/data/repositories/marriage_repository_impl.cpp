#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"

namespace sarvel {

using platform::state::attempt;
using platform::state::Stream;
using registers::remoteErrorText;

namespace {

using Marriages = std::vector<Marriage>;
using MarriageFeed = registers::RegisterLiveFeed<MarriageLocalDatasource, MarriageRemoteDatasource, Marriage>;

Marriages marriagesSynced(Marriages marriages, bool synced) {
  for (auto &m : marriages) m.isSynced = synced;
  return marriages;
}

MarriageFeed::Hooks marriageFeedHooks() {
  MarriageFeed::Hooks hooks;  // no diagnostic lines of its own
  hooks.fetch = [](MarriageRemoteDatasource &remote, QString parishId) { return remote.fetchMarriages(parishId); };
  hooks.watch = [](MarriageRemoteDatasource &remote, QString parishId) { return remote.watchMarriages(parishId); };
  hooks.store = [](MarriageLocalDatasource &local, Marriages marriages) {
    return local.storeRemoteMarriages(marriagesSynced(std::move(marriages), true));
  };
  return hooks;
}

std::function<Failure(const std::exception_ptr &)> marriageLocalFailure(QString prefix) {
  return [prefix](const std::exception_ptr &error) { return localWriteFailure(error, prefix, remoteErrorText); };
}

std::function<Failure(const std::exception_ptr &)> marriageDatabaseFailure(QString prefix) {
  return [prefix](const std::exception_ptr &error) -> Failure {
    return DatabaseFailure(prefix + remoteErrorText(error));
  };
}

Failure marriageImportFailure(const std::exception_ptr &error) {
  return importFailure(error, QStringLiteral("Błąd podczas importu małżeństw: "), remoteErrorText);
}

// Sends what is stored and marks it synchronised (the flag only) where the
// back end took it and nothing changed meanwhile.
QCoro::Task<> marriageSendStored(std::shared_ptr<MarriageLocalDatasource> local,
                                 std::shared_ptr<MarriageRemoteDatasource> remote, Marriages marriages, bool update) {
  std::function<QCoro::Task<std::optional<Marriage>>(QString)> find = [local](QString id) {
    return local->getMarriageById(id);
  };
  std::function<registers::RecordRow(const Marriage &)> keys = MarriageRegister::keys;
  auto reading = registers::storedUnderOwnIds(std::move(marriages), find, keys);
  Marriages found = co_await reading;
  if (found.empty()) co_return;
  auto stored = std::make_shared<Marriages>(std::move(found));
  QStringList ids;
  for (const auto &m : *stored) ids << m.id;
  std::function<QCoro::Task<QStringList>()> send = [remote, stored, update]() -> QCoro::Task<QStringList> {
    if (stored->size() == 1 && update) {
      auto sending = remote->updateMarriage(stored->front());
      co_await sending;
    } else if (stored->size() == 1) {
      auto sending = remote->addMarriage(stored->front());
      co_await sending;
    } else {
      auto sending = remote->addMultipleMarriages(*stored);
      co_await sending;
    }
    co_return QStringList();
  };
  auto sending = registers::sendAndMark(local, ids, send);
  co_await sending;
}

}  // namespace

MarriageRepositoryImpl::MarriageRepositoryImpl(std::shared_ptr<MarriageLocalDatasource> local,
                                               std::shared_ptr<MarriageRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString MarriageRepositoryImpl::followedParishId() { return MarriageFeed::followedParishId(); }

void MarriageRepositoryImpl::cancelLiveSubscription() { MarriageFeed::close(); }

Stream<Result<Marriages>> MarriageRepositoryImpl::watchMarriages(QString parishId) {
  using Out = Stream<Result<Marriages>>;
  // Every watch reads the parish's back-end rows again, in the background; a
  // subscription feeding another database (a new user scope) is renewed too.
  MarriageFeed::refresh(marriageFeedHooks(), local_, remote_, parishId);
  auto rows = local_->watchMarriages(parishId);
  return Out([rows](Out::DataFn onData, Out::ErrorFn onError) {
    return rows.listen([onData](const Marriages &marriages) { onData(Result<Marriages>(marriages)); }, onError);
  });
}

QCoro::Task<Result<Marriages>> MarriageRepositoryImpl::getMarriages(QString parishId) {
  return registers::resultOrFailure(local_->getMarriages(parishId),
                                    marriageDatabaseFailure(QStringLiteral("Failed to get marriages: ")));
}

QCoro::Task<Result<Marriage>> MarriageRepositoryImpl::getMarriage(QString id) {
  auto reading = attempt(local_->getMarriageById(id));
  const auto found = co_await reading;
  if (!found.ok()) co_return DatabaseFailure(QStringLiteral("Failed to get marriage: ") + remoteErrorText(found.error()));
  if (!found.value()) co_return DatabaseFailure(QStringLiteral("Marriage not found"));
  co_return *found.value();
}

// The road of one marriage: the local write (not synchronised), then the
// back end, then the synchronised flag of what it took.
QCoro::Task<Result<Unit>> MarriageRepositoryImpl::writeAndSend(Marriage marriage, bool update) {
  auto local = local_;
  auto remote = remote_;
  Marriage unsynced = marriage;
  unsynced.isSynced = false;
  registers::WriteThenSend steps;
  steps.write = [local, unsynced, update] {
    return update ? local->updateMarriage(unsynced) : local->addMarriage(unsynced);
  };
  steps.failure = marriageLocalFailure(update ? QStringLiteral("Failed to update marriage: ")
                                              : QStringLiteral("Failed to add marriage: "));
  if (MarriageRegister::description().policy.sendAfterWrite)
    steps.send = [local, remote, unsynced, update] {
      return marriageSendStored(local, remote, Marriages{unsynced}, update);
    };
  // A failed send leaves the outbox entry of the local write, which sends it later.
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::addMarriage(Marriage marriage) {
  return writeAndSend(std::move(marriage), false);
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::updateMarriage(Marriage marriage) {
  return writeAndSend(std::move(marriage), true);
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::deleteMarriage(QString id) {
  auto local = local_;
  auto remote = remote_;
  const auto deleteStored = [local, id]() -> QCoro::Task<std::optional<Marriage>> {
    auto reading = local->getMarriageById(id);
    const std::optional<Marriage> found = co_await reading;
    auto deleting = local->deleteMarriage(id);
    co_await deleting;
    co_return found;
  };
  auto deleting = attempt(deleteStored);
  const auto deleted = co_await deleting;
  if (!deleted.ok())
    co_return DatabaseFailure(QStringLiteral("Failed to delete marriage: ") + remoteErrorText(deleted.error()));
  if (deleted.value()) {
    // The outbox entry of the deletion sends it later when this fails.
    auto mirroring = attempt(remote->deleteMarriage(id, deleted.value()->parishId));
    co_await mirroring;
  }
  co_return Unit{};
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::deleteMultipleMarriages(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, ids] { return local->deleteMultipleMarriages(ids); };
  steps.failure = marriageDatabaseFailure(QStringLiteral("Failed to bulk delete marriages: "));
  steps.send = [remote, ids] { return remote->deleteMultipleMarriages(ids); };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::addMultipleMarriages(Marriages marriages) {
  auto local = local_;
  auto remote = remote_;
  const Marriages unsynced = marriagesSynced(std::move(marriages), false);
  registers::WriteThenSend steps;
  steps.write = [local, unsynced] { return local->addMultipleMarriages(unsynced); };
  steps.failure = marriageImportFailure;
  // Only what the import stored under the file's own ids goes up directly;
  // what was not marked stays unsynchronised with its outbox entry.
  steps.send = [local, remote, unsynced] { return marriageSendStored(local, remote, unsynced, false); };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<ImportStats>> MarriageRepositoryImpl::addMultipleMarriagesWithStats(Marriages marriages,
                                                                                       bool overwriteDuplicates) {
  return registers::resultOrFailure(
      local_->addMultipleMarriagesWithStats(marriagesSynced(std::move(marriages), false), overwriteDuplicates),
      marriageImportFailure);
}

QCoro::Task<Result<QStringList>> MarriageRepositoryImpl::getAllActNumbers(QString parishId) {
  return registers::resultOrFailure(local_->getAllActNumbers(parishId),
                                    marriageDatabaseFailure(QStringLiteral("Failed to get act numbers: ")));
}

}  // namespace sarvel
