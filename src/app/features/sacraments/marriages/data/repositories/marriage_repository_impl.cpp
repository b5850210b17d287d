#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/error/result_of.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "features/sacraments/marriages/data/marriage_error_text.h"

namespace sarvel {

using marriage_errors::textOf;
using platform::state::Stream;
using platform::state::Subscription;

namespace {

using LiveSlot = LiveSubscriptionSlot<MarriageLocalDatasource, Marriage>;

std::vector<Marriage> markedSynced(std::vector<Marriage> marriages, bool synced) {
  for (auto &m : marriages) m.isSynced = synced;
  return marriages;
}

Marriage withSynced(const Marriage &marriage, bool synced) {
  MarriageChanges changes;
  changes.isSynced = synced;
  return marriage.copyWith(changes);
}

// Received rows become synchronised local copies; every error is dropped.
QCoro::Task<> storeReceived(std::weak_ptr<MarriageLocalDatasource> store, std::vector<Marriage> marriages) {
  auto local = store.lock();
  if (!local) co_return;
  try {
    auto storing = local->storeRemoteMarriages(markedSynced(std::move(marriages), true));
    co_await storing;
  } catch (...) {
  }
}

QCoro::Task<> fetchAndStore(std::shared_ptr<MarriageRemoteDatasource> remote,
                            std::weak_ptr<MarriageLocalDatasource> store, QString parishId) {
  std::vector<Marriage> fetched;
  try {
    auto fetching = remote->fetchMarriages(parishId);
    fetched = co_await fetching;
  } catch (...) {
    co_return;
  }
  auto storing = storeReceived(store, std::move(fetched));
  co_await storing;
}

// Runs the local write; a failure of it ends the operation.
template <typename Write>
QCoro::Task<std::optional<Failure>> localStep(Write write, QString prefix) {
  std::exception_ptr error;
  try {
    auto writing = write();
    co_await writing;
  } catch (...) {
    error = std::current_exception();
  }
  if (!error) co_return std::nullopt;
  co_return localWriteFailure(error, prefix, textOf);
}

}  // namespace

MarriageRepositoryImpl::MarriageRepositoryImpl(std::shared_ptr<MarriageLocalDatasource> local,
                                               std::shared_ptr<MarriageRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString MarriageRepositoryImpl::followedParishId() { return LiveSlot::processWide().parishId(); }

void MarriageRepositoryImpl::cancelLiveSubscription() { LiveSlot::processWide().close(); }

Stream<Result<std::vector<Marriage>>> MarriageRepositoryImpl::watchMarriages(QString parishId) {
  using Out = Stream<Result<std::vector<Marriage>>>;
  try {
    std::weak_ptr<MarriageLocalDatasource> store = local_;
    // Every watch reads the parish's back-end rows again, in the background.
    fetchAndStore(remote_, store, parishId);

    // A subscription feeding another database (a new user scope) is renewed too.
    auto remote = remote_;
    LiveSlot::processWide().follow(
        parishId, local_, [remote, parishId] { return remote->watchMarriages(parishId); },
        [](const std::shared_ptr<MarriageLocalDatasource> &local, const std::vector<Marriage> &marriages) {
          storeReceived(local, marriages);
        },
        [](std::exception_ptr) {
          // A broken stream is not the list's failure: the local watch goes on.
        });

    auto rows = local_->watchMarriages(parishId);
    return Out([rows](Out::DataFn onData, Out::ErrorFn onError) {
      return rows.listen([onData](const std::vector<Marriage> &marriages) { onData(Result<std::vector<Marriage>>(marriages)); },
                         onError);
    });
  } catch (...) {
    const Failure failure = DatabaseFailure(QStringLiteral("Failed to watch marriages: ") + textOf(std::current_exception()));
    return Out([failure](Out::DataFn onData, Out::ErrorFn) {
      onData(Result<std::vector<Marriage>>(failure));
      return Subscription();
    });
  }
}

QCoro::Task<Result<std::vector<Marriage>>> MarriageRepositoryImpl::getMarriages(QString parishId) {
  return resultOf<DatabaseFailure>([local = local_, parishId] { return local->getMarriages(parishId); },
                                   QStringLiteral("Failed to get marriages: "), textOf);
}

QCoro::Task<Result<Marriage>> MarriageRepositoryImpl::getMarriage(QString id) {
  auto local = local_;
  std::exception_ptr error;
  try {
    auto reading = local->getMarriageById(id);
    const auto found = co_await reading;
    if (!found) co_return DatabaseFailure(QStringLiteral("Marriage not found"));
    co_return *found;
  } catch (...) {
    error = std::current_exception();
  }
  co_return DatabaseFailure(QStringLiteral("Failed to get marriage: ") + textOf(error));
}

// The road of one marriage: the local write (not synchronised), then the
// back end and the local row once more, synchronised.
QCoro::Task<Result<Unit>> MarriageRepositoryImpl::writeAndSend(Marriage marriage, bool update) {
  auto local = local_;
  auto remote = remote_;
  const Marriage unsynced = withSynced(marriage, false);
  auto writing = localStep(
      [local, unsynced, update] { return update ? local->updateMarriage(unsynced) : local->addMarriage(unsynced); },
      update ? QStringLiteral("Failed to update marriage: ") : QStringLiteral("Failed to add marriage: "));
  const auto writeFailure = co_await writing;
  if (writeFailure) co_return *writeFailure;
  try {
    auto sending = update ? remote->updateMarriage(marriage) : remote->addMarriage(marriage);
    co_await sending;
    auto marking = local->updateMarriage(withSynced(marriage, true));
    co_await marking;
  } catch (...) {
    // The outbox entry of the local write sends it later.
  }
  co_return Unit{};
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
  std::optional<Marriage> found;
  std::exception_ptr error;
  try {
    auto reading = local->getMarriageById(id);
    found = co_await reading;
    auto deleting = local->deleteMarriage(id);
    co_await deleting;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return DatabaseFailure(QStringLiteral("Failed to delete marriage: ") + textOf(error));
  if (found) {
    try {
      auto deleting = remote->deleteMarriage(id, found->parishId);
      co_await deleting;
    } catch (...) {
      // The outbox entry of the deletion sends it later.
    }
  }
  co_return Unit{};
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::deleteMultipleMarriages(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr error;
  try {
    auto deleting = local->deleteMultipleMarriages(ids);
    co_await deleting;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return DatabaseFailure(QStringLiteral("Failed to bulk delete marriages: ") + textOf(error));
  try {
    auto sending = remote->deleteMultipleMarriages(ids);
    co_await sending;
  } catch (...) {
  }
  co_return Unit{};
}

QCoro::Task<Result<Unit>> MarriageRepositoryImpl::addMultipleMarriages(std::vector<Marriage> marriages) {
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr error;
  try {
    auto importing = local->addMultipleMarriages(markedSynced(marriages, false));
    co_await importing;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return importFailure(error, QStringLiteral("Błąd podczas importu małżeństw: "), textOf);
  try {
    auto sending = remote->addMultipleMarriages(marriages);
    co_await sending;
    for (const auto &m : marriages) {
      auto marking = local->updateMarriage(withSynced(m, true));
      co_await marking;
    }
  } catch (...) {
    // What was not marked stays unsynchronised with its outbox entry.
  }
  co_return Unit{};
}

QCoro::Task<Result<ImportStats>> MarriageRepositoryImpl::addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                                       bool overwriteDuplicates) {
  auto local = local_;
  std::exception_ptr error;
  try {
    auto importing = local->addMultipleMarriagesWithStats(markedSynced(std::move(marriages), false), overwriteDuplicates);
    co_return co_await importing;
  } catch (...) {
    error = std::current_exception();
  }
  co_return importFailure(error, QStringLiteral("Błąd podczas importu małżeństw: "), textOf);
}

QCoro::Task<Result<QStringList>> MarriageRepositoryImpl::getAllActNumbers(QString parishId) {
  return resultOf<DatabaseFailure>([local = local_, parishId] { return local->getAllActNumbers(parishId); },
                                   QStringLiteral("Failed to get act numbers: "), textOf);
}

}  // namespace sarvel
