#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/error/result_of.h"
#include "core/utils/test_environment.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using Entries = std::vector<Confirmation>;

void log(const QString &line) { platform::system::printLine(line); }

// The one realtime stream of the register, shared by every repository. It
// outlives its watchers; it stores into the local store that opened it, and
// is opened again for another store (another database scope).
using RealtimeSlot = LiveSubscriptionSlot<ConfirmationLocalDatasource, Confirmation>;

Entries markedSynced(const Entries &entries) {
  Entries out;
  out.reserve(entries.size());
  for (const auto &e : entries) out.push_back(e.copyWith({.isSynced = true}));
  return out;
}

Entries markedNotSynced(const Entries &entries) {
  Entries out;
  out.reserve(entries.size());
  for (const auto &e : entries) out.push_back(e.copyWith({.isSynced = false}));
  return out;
}

QCoro::Task<> fetchIntoLocal(std::shared_ptr<ConfirmationLocalDatasource> local,
                             std::shared_ptr<ConfirmationRemoteDatasource> remote, QString parishId) {
  std::exception_ptr failure;
  try {
    auto fetching = remote->fetchConfirmations(parishId);
    const Entries fetched = co_await fetching;
    auto storing = local->storeRemoteConfirmations(markedSynced(fetched));
    co_await storing;
    log(QStringLiteral("[Confirmations] Initial REST fetch ok: ") + QString::number(fetched.size()) +
        QStringLiteral(" confirmations"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) log(QStringLiteral("[Confirmations] Initial REST fetch error: ") + describeError(failure));
}

QCoro::Task<> storeStreamed(std::shared_ptr<ConfirmationLocalDatasource> local, Entries entries) {
  const QDateTime started = platform::system::nowUtc();
  std::exception_ptr failure;
  try {
    auto storing = local->storeRemoteConfirmations(markedSynced(entries));
    co_await storing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    log(QStringLiteral("[Confirmations] Error storing remote stream data locally: ") + describeError(failure));
    co_return;
  }
  const qint64 ms = started.msecsTo(platform::system::nowUtc());
  log(QStringLiteral("[Confirmations] Remote real-time sync ok (") + QString::number(entries.size()) +
      QStringLiteral(") in ") + QString::number(ms) + QStringLiteral(" ms"));
}

void openRealtimeStream(const std::shared_ptr<ConfirmationLocalDatasource> &local,
                        const std::shared_ptr<ConfirmationRemoteDatasource> &remote, const QString &parishId) {
  const auto onError = [](std::exception_ptr error) {
    log(QStringLiteral("[Confirmations] Remote stream error: ") + describeError(error));
  };
  try {
    RealtimeSlot::processWide().follow(
        parishId, local,
        [remote, parishId] {
          log(QStringLiteral("[Confirmations] Starting remote real-time stream for parish ") + parishId +
              QStringLiteral("..."));
          return remote->watchConfirmations(parishId);
        },
        [](const std::shared_ptr<ConfirmationLocalDatasource> &target, const Entries &entries) {
          auto storing = storeStreamed(target, entries);
          Q_UNUSED(storing);
        },
        onError);
  } catch (...) {
    // The list still shows the local table; the next watch tries again.
    onError(std::current_exception());
  }
}


}  // namespace

ConfirmationRepositoryImpl::ConfirmationRepositoryImpl(std::shared_ptr<ConfirmationLocalDatasource> local,
                                                       std::shared_ptr<ConfirmationRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString ConfirmationRepositoryImpl::realtimeParishId() { return RealtimeSlot::processWide().parishId(); }

void ConfirmationRepositoryImpl::closeRealtimeStream() { RealtimeSlot::processWide().close(); }

platform::state::Stream<Result<Entries>> ConfirmationRepositoryImpl::watchConfirmations(QString parishId) {
  using Stream = platform::state::Stream<Result<Entries>>;
  auto local = local_;
  auto remote = remote_;
  return Stream([local, remote, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    if (!isTestEnvironment()) {
      auto fetching = fetchIntoLocal(local, remote, parishId);
      Q_UNUSED(fetching);
      openRealtimeStream(local, remote, parishId);
    }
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
  std::exception_ptr failure;
  try {
    auto reading = local->getConfirmationById(id);
    const auto entry = co_await reading;
    if (!entry) co_return DatabaseFailure(QStringLiteral("Confirmation not found"));
    co_return *entry;
  } catch (...) {
    failure = std::current_exception();
  }
  co_return localWriteFailure(failure, QStringLiteral("Failed to get confirmation: "));
}

namespace {

// The local write, then outside the test environment the back end and, when
// it took the entry, the local mark as synchronised.
QCoro::Task<Result<Unit>> writeThrough(std::shared_ptr<ConfirmationLocalDatasource> local,
                                       std::shared_ptr<ConfirmationRemoteDatasource> remote, Confirmation entry,
                                       bool isUpdate) {
  std::exception_ptr failure;
  try {
    const Confirmation pending = entry.copyWith({.isSynced = false});
    if (isUpdate) {
      auto writing = local->updateConfirmation(pending);
      co_await writing;
    } else {
      auto writing = local->addConfirmation(pending);
      co_await writing;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    co_return localWriteFailure(failure, isUpdate ? QStringLiteral("Failed to update confirmation: ")
                                             : QStringLiteral("Failed to add confirmation: "));
  if (isTestEnvironment()) co_return Unit{};
  try {
    auto sending = remote->addConfirmation(entry);
    co_await sending;
    auto marking = local->updateConfirmation(entry.copyWith({.isSynced = true}));
    co_await marking;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    log((isUpdate ? QStringLiteral("[Confirmations] Błąd synchronizacji aktualizacji z serwerem: ")
                  : QStringLiteral("[Confirmations] Błąd synchronizacji dodawania z serwerem: ")) +
        describeError(failure));
  co_return Unit{};
}

}  // namespace

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addConfirmation(Confirmation entry) {
  auto writing = writeThrough(local_, remote_, std::move(entry), false);
  co_return co_await writing;
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::updateConfirmation(Confirmation entry) {
  auto writing = writeThrough(local_, remote_, std::move(entry), true);
  co_return co_await writing;
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteConfirmation(QString id) {
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr failure;
  try {
    auto deleting = local->deleteConfirmation(id);
    co_await deleting;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return localWriteFailure(failure, QStringLiteral("Failed to delete confirmation: "));
  if (isTestEnvironment()) co_return Unit{};
  try {
    auto sending = remote->deleteConfirmation(id);
    co_await sending;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) log(QStringLiteral("[Confirmations] Remote delete failed (non-blocking): ") + describeError(failure));
  co_return Unit{};
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addMultipleConfirmations(Entries entries) {
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr failure;
  try {
    auto importing = local->addMultipleConfirmations(markedNotSynced(entries));
    co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return importFailure(failure, QStringLiteral("Failed to add multiple confirmations: "));
  if (isTestEnvironment()) co_return Unit{};
  try {
    auto sending = remote->addMultipleConfirmations(entries);
    const QStringList undelivered = co_await sending;
    for (const auto &e : entries) {
      if (undelivered.contains(e.id)) continue;
      // The import may have stored the entry under another id (a local entry
      // of the same act number, or a fresh id); marking the given id then
      // would write an audit and outbox entry for a record that is not here.
      auto reading = local->getConfirmationById(e.id);
      if (!co_await reading) continue;
      auto marking = local->updateConfirmation(e.copyWith({.isSynced = true}));
      co_await marking;
    }
  } catch (...) {
    // The outbox carries what was not marked.
  }
  co_return Unit{};
}

QCoro::Task<Result<ImportStats>> ConfirmationRepositoryImpl::addMultipleConfirmationsWithStats(
    Entries entries, bool overwriteDuplicates) {
  auto local = local_;
  std::exception_ptr failure;
  try {
    auto importing = local->addMultipleConfirmationsWithStats(markedNotSynced(entries), overwriteDuplicates);
    co_return co_await importing;
  } catch (...) {
    failure = std::current_exception();
  }
  co_return importFailure(failure, QStringLiteral("Failed to add multiple confirmations: "));
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteMultipleConfirmations(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  std::exception_ptr failure;
  try {
    auto deleting = local->deleteMultipleConfirmations(ids);
    co_await deleting;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return localWriteFailure(failure, QStringLiteral("Failed to delete multiple confirmations: "));
  if (isTestEnvironment()) co_return Unit{};
  try {
    auto sending = remote->deleteMultipleConfirmations(ids);
    co_await sending;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    log(QStringLiteral("[Confirmations] Remote bulk delete failed (non-blocking): ") + describeError(failure));
  co_return Unit{};
}

QCoro::Task<Result<QStringList>> ConfirmationRepositoryImpl::getAllActNumbers(QString parishId) {
  return resultOf<DatabaseFailure>([local = local_, parishId] { return local->getAllActNumbers(parishId); },
                                   QStringLiteral("Failed to get confirmation act numbers: "));
}

}  // namespace sarvel
