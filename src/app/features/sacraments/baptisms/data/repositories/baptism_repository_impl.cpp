#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"

#include <coroutine>

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Stream;
using platform::state::Subscription;
using platform::system::printLine;

namespace {

using Baptisms = std::vector<Baptism>;

// One subscription per process, whatever repository opened it.
using LiveSlot = LiveSubscriptionSlot<BaptismLocalDatasource, Baptism>;

Baptisms markedSynced(const Baptisms &records) {
  Baptisms out;
  out.reserve(records.size());
  for (const auto &r : records) out.push_back(r.copyWith({.isSynced = true}));
  return out;
}

QCoro::Task<> storeInitialFetch(std::shared_ptr<BaptismLocalDatasource> local,
                                std::shared_ptr<BaptismRemoteDatasource> remote, QString parishId) {
  try {
    auto fetching = remote->fetchBaptisms(parishId);
    const Baptisms rows = co_await fetching;
    auto storing = local->storeRemoteBaptisms(markedSynced(rows));
    co_await storing;
    printLine(QStringLiteral("[Baptisms] Initial REST fetch ok: %1 baptisms").arg(rows.size()));
  } catch (...) {
    printLine(QStringLiteral("[Baptisms] Initial REST fetch error: ") + baptismErrorText(std::current_exception()));
  }
}

QCoro::Task<> storeStreamDelivery(std::shared_ptr<BaptismLocalDatasource> local, Baptisms records) {
  const qint64 started = platform::system::timeSource().monotonicMs();
  try {
    auto storing = local->storeRemoteBaptisms(markedSynced(records));
    co_await storing;
    const qint64 took = platform::system::timeSource().monotonicMs() - started;
    printLine(QStringLiteral("[Baptisms] Remote real-time sync ok (%1) in %2 ms").arg(records.size()).arg(took));
  } catch (...) {
    printLine(QStringLiteral("[Baptisms] Error storing remote stream data locally: ") +
              baptismErrorText(std::current_exception()));
  }
}

// The error of a write, none when it succeeded (a task cannot carry an
// exception_ptr as its value).
struct WriteError {
  std::exception_ptr error;
};
QCoro::Task<WriteError> errorOf(QCoro::Task<> task) {
  WriteError out;
  try {
    co_await task;
  } catch (...) {
    out.error = std::current_exception();
  }
  co_return out;
}

// A local write as a result: its error becomes an UnknownFailure.
QCoro::Task<Result<Unit>> localWrite(QCoro::Task<> task) {
  auto running = errorOf(std::move(task));
  const std::exception_ptr failure = (co_await running).error;
  if (failure) co_return UnknownFailure(baptismErrorText(failure));
  co_return Unit{};
}

// Waits for the first event of a stream, data or error.
template <typename T>
struct FirstEvent {
  Stream<T> stream;
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    std::coroutine_handle<> waiter;
    Subscription subscription;
  };
  std::shared_ptr<State> state = std::make_shared<State>();

  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    auto s = state;
    auto finish = [s] {
      if (s->done) return false;
      s->done = true;
      return true;
    };
    s->subscription = stream.listen(
        [s, finish](const T &v) {
          if (!finish()) return;
          s->value.emplace(v);
          if (auto w = std::exchange(s->waiter, {})) w.resume();
        },
        [s, finish](std::exception_ptr e) {
          if (!finish()) return;
          s->error = e;
          if (auto w = std::exchange(s->waiter, {})) w.resume();
        });
    if (s->done) return false;
    s->waiter = h;
    return true;
  }
  T await_resume() {
    state->subscription.cancel();
    if (state->error) std::rethrow_exception(state->error);
    return std::move(*state->value);
  }
};

}  // namespace

BaptismRepositoryImpl::BaptismRepositoryImpl(std::shared_ptr<BaptismLocalDatasource> local,
                                             std::shared_ptr<BaptismRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString BaptismRepositoryImpl::liveParishId() { return LiveSlot::processWide().parishId(); }

void BaptismRepositoryImpl::closeLiveSubscription() { LiveSlot::processWide().close(); }

void BaptismRepositoryImpl::refreshFromRemote(const QString &parishId) {
  try {
    auto fetching = storeInitialFetch(local_, remote_, parishId);  // not awaited

    auto remote = remote_;
    LiveSlot::processWide().follow(
        parishId, local_,
        [remote, parishId] {
          printLine(QStringLiteral("[Baptisms] Starting remote real-time stream for parish ") + parishId +
                    QStringLiteral("..."));
          return remote->watchBaptisms(parishId);
        },
        [](const std::shared_ptr<BaptismLocalDatasource> &local, const Baptisms &records) {
          auto storing = storeStreamDelivery(local, records);  // not awaited
        },
        [](std::exception_ptr error) {
          printLine(QStringLiteral("[Baptisms] Remote stream error: ") + baptismErrorText(error));
        });
  } catch (...) {
    printLine(QStringLiteral("[Baptisms] Remote sync streaming setup failed: ") +
              baptismErrorText(std::current_exception()));
  }
}

Stream<Result<Baptisms>> BaptismRepositoryImpl::watchBaptisms(QString parishId) {
  // A repository is only a view of its two sources, so the stream holds a
  // copy of it and may outlive it.
  auto self = std::make_shared<BaptismRepositoryImpl>(local_, remote_);
  return Stream<Result<Baptisms>>([self, parishId](Stream<Result<Baptisms>>::DataFn onData,
                                                   Stream<Result<Baptisms>>::ErrorFn) {
    printLine(QStringLiteral("DEBUG: BaptismRepositoryImpl.watchBaptisms called for parishId: ") + parishId);
    self->refreshFromRemote(parishId);
    return self->local_->watchBaptisms(parishId).listen(
        [onData, parishId](const Baptisms &records) {
          printLine(QStringLiteral("DEBUG: Watching %1 baptisms from local for parishId: ").arg(records.size()) +
                    parishId);
          onData(Result<Baptisms>::success(records));
        },
        [onData](std::exception_ptr error) {
          const QString text = baptismErrorText(error);
          printLine(QStringLiteral("DEBUG: Error watching local baptisms: ") + text);
          onData(Result<Baptisms>::failure(UnknownFailure(text)));
        });
  });
}

QCoro::Task<Result<Baptisms>> BaptismRepositoryImpl::getBaptisms(QString parishId) {
  auto local = local_;
  printLine(QStringLiteral("DEBUG: BaptismRepositoryImpl.getBaptisms called for parishId: ") + parishId);
  refreshFromRemote(parishId);
  std::exception_ptr failure;
  Baptisms records;
  try {
    FirstEvent<Baptisms> first{local->watchBaptisms(parishId)};
    records = co_await first;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return ServerFailure(baptismErrorText(failure));
  printLine(QStringLiteral("DEBUG: Fetched %1 baptisms from local for parishId: ").arg(records.size()) + parishId);
  co_return records;
}

QCoro::Task<Result<Baptism>> BaptismRepositoryImpl::getBaptism(QString id) {
  auto local = local_;
  std::exception_ptr failure;
  std::optional<Baptism> record;
  try {
    auto reading = local->getBaptismById(id);
    record = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return ServerFailure(baptismErrorText(failure));
  if (!record) co_return ServerFailure(QStringLiteral("Baptism not found"));
  co_return Baptism(*record);
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::addBaptism(Baptism baptism) {
  return localWrite(local_->addBaptism(baptism.copyWith({.isSynced = false})));
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::updateBaptism(Baptism baptism) {
  return localWrite(local_->updateBaptism(baptism.copyWith({.isSynced = false})));
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::deleteBaptism(QString id) {
  auto remote = remote_;
  auto deleting = localWrite(local_->deleteBaptism(id));
  const Result<Unit> deleted = co_await deleting;
  if (deleted.isFailure()) co_return deleted;
  auto mirroring = errorOf(remote->deleteBaptism(id));
  const std::exception_ptr failure = (co_await mirroring).error;
  if (failure)
    printLine(QStringLiteral("[BaptismRepository] Remote delete failed (non-blocking): ") + baptismErrorText(failure));
  co_return deleted;
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::deleteMultipleBaptisms(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto remote = remote_;
  auto deleting = localWrite(local_->deleteMultipleBaptisms(ids));
  const Result<Unit> deleted = co_await deleting;
  if (deleted.isFailure()) co_return deleted;
  auto mirroring = errorOf(remote->deleteMultipleBaptisms(ids));
  const std::exception_ptr failure = (co_await mirroring).error;
  if (failure)
    printLine(QStringLiteral("[BaptismRepository] Remote bulk delete failed (non-blocking): ") +
              baptismErrorText(failure));
  co_return deleted;
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::addMultipleBaptisms(Baptisms baptisms) {
  auto local = local_;
  auto remote = remote_;
  auto importing = localWrite(local->addMultipleBaptisms(baptisms));
  const Result<Unit> imported = co_await importing;
  if (imported.isFailure()) co_return imported;
  try {
    // Only records stored under their own identifier go up directly: one
    // that the import matched to a stored record by its act number lives
    // under that record's identifier and reaches the back end through the
    // outbox, so the back end never gets a second row of one act.
    // What is sent is what is stored, as it is stored; marking flips only
    // the synchronised flag, and only where nothing changed since.
    Baptisms stored;
    QStringList ids;
    for (const auto &b : baptisms) {
      auto reading = local->getBaptismById(b.id());
      const auto row = co_await reading;
      if (row && row->parishId() == b.parishId() && !row->isDeleted()) {
        stored.push_back(*row);
        ids << row->id();
      }
    }
    auto reading = local->syncMarks(ids);
    auto marks = co_await reading;
    auto uploading = remote->addMultipleBaptisms(stored);
    co_await uploading;
    auto marking = local->markSynced(std::move(marks));
    co_await marking;
  } catch (...) {
    printLine(QStringLiteral("[BaptismRepository] Remote sync failed during bulk add: ") +
              baptismErrorText(std::current_exception()));
  }
  co_return Unit{};
}

QCoro::Task<Result<ImportStats>> BaptismRepositoryImpl::addMultipleBaptismsWithStats(Baptisms baptisms,
                                                                                    bool overwriteDuplicates) {
  auto local = local_;
  std::optional<Failure> failure;
  ImportStats stats;
  try {
    auto importing = local->addMultipleBaptismsWithStats(std::move(baptisms), overwriteDuplicates);
    stats = co_await importing;
  } catch (const ServerException &e) {
    failure = ServerFailure(e.message());
  } catch (...) {
    failure = UnknownFailure(baptismErrorText(std::current_exception()));
  }
  if (failure) co_return *failure;
  co_return stats;
}

QCoro::Task<Result<QStringList>> BaptismRepositoryImpl::getAllActNumbers(QString parishId) {
  auto local = local_;
  std::exception_ptr failure;
  QStringList numbers;
  try {
    auto reading = local->getAllActNumbers(parishId);
    numbers = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return LocalFailure(QStringLiteral("Failed to get baptism act numbers: ") + baptismErrorText(failure));
  co_return numbers;
}

}  // namespace sarvel
