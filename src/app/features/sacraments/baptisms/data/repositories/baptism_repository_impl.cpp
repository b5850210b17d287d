#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_repository.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;
using platform::state::Stream;
using platform::system::printLine;

namespace {

using Baptisms = std::vector<Baptism>;
using BaptismFeed = registers::RegisterLiveFeed<BaptismLocalDatasource, BaptismRemoteDatasource, Baptism>;

BaptismFeed::Hooks baptismFeedHooks() {
  BaptismFeed::Hooks hooks;
  hooks.tag = QStringLiteral("[Baptisms]");
  hooks.noun = QStringLiteral("baptisms");
  hooks.fetch = [](BaptismRemoteDatasource &remote, QString parishId) { return remote.fetchBaptisms(parishId); };
  hooks.watch = [](BaptismRemoteDatasource &remote, QString parishId) { return remote.watchBaptisms(parishId); };
  hooks.store = [](BaptismLocalDatasource &local, Baptisms records) {
    for (auto &r : records) r = r.copyWith({.isSynced = true});
    return local.storeRemoteBaptisms(std::move(records));
  };
  return hooks;
}

Failure baptismUnknownFailure(const std::exception_ptr &error) { return UnknownFailure(baptismErrorText(error)); }

Failure baptismServerFailure(const std::exception_ptr &error) { return ServerFailure(baptismErrorText(error)); }

// A local write as a result: its error becomes an UnknownFailure.
QCoro::Task<Result<Unit>> baptismLocalWrite(QCoro::Task<> task) {
  return registers::resultOrFailure(std::move(task), baptismUnknownFailure);
}

// The local deletion decides the result; the back end follows at once, its
// failure only logged.
QCoro::Task<Result<Unit>> baptismDeleteThenMirror(std::function<QCoro::Task<>()> local,
                                                  std::function<QCoro::Task<>()> remote, QString failureLine) {
  registers::WriteThenSend steps;
  steps.write = std::move(local);
  steps.failure = baptismUnknownFailure;
  steps.send = std::move(remote);
  steps.sendFailed = [failureLine](const std::exception_ptr &error) {
    printLine(failureLine + baptismErrorText(error));
  };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

// What is sent is what is stored, as it is stored, and only records stored
// under their own identifier.
QCoro::Task<> baptismUploadStored(std::shared_ptr<BaptismLocalDatasource> local,
                                  std::shared_ptr<BaptismRemoteDatasource> remote, Baptisms baptisms) {
  std::function<QCoro::Task<std::optional<Baptism>>(QString)> find = [local](QString id) {
    return local->getBaptismById(id);
  };
  std::function<registers::RecordRow(const Baptism &)> keys = BaptismRegister::keys;
  auto reading = registers::storedUnderOwnIds(std::move(baptisms), find, keys);
  Baptisms found = co_await reading;
  auto stored = std::make_shared<Baptisms>(std::move(found));
  if (stored->empty()) co_return;
  QStringList ids;
  for (const auto &b : *stored) ids << b.id();
  std::function<QCoro::Task<QStringList>()> send = [remote, stored]() -> QCoro::Task<QStringList> {
    auto uploading = remote->addMultipleBaptisms(*stored);
    co_await uploading;
    co_return QStringList();
  };
  auto sending = registers::sendAndMark(local, ids, send);
  co_await sending;
}

}  // namespace

BaptismRepositoryImpl::BaptismRepositoryImpl(std::shared_ptr<BaptismLocalDatasource> local,
                                             std::shared_ptr<BaptismRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString BaptismRepositoryImpl::liveParishId() { return BaptismFeed::followedParishId(); }

void BaptismRepositoryImpl::closeLiveSubscription() { BaptismFeed::close(); }

void BaptismRepositoryImpl::refreshFromRemote(const QString &parishId) {
  BaptismFeed::refresh(baptismFeedHooks(), local_, remote_, parishId);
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
  auto reading = registers::resultOrFailure(platform::state::firstValue(local->watchBaptisms(parishId)),
                                            baptismServerFailure);
  auto records = co_await reading;
  if (records.isSuccess())
    printLine(QStringLiteral("DEBUG: Fetched %1 baptisms from local for parishId: ").arg(records.value().size()) +
              parishId);
  co_return records;
}

QCoro::Task<Result<Baptism>> BaptismRepositoryImpl::getBaptism(QString id) {
  auto reading = attempt(local_->getBaptismById(id));
  const auto record = co_await reading;
  if (!record.ok()) co_return ServerFailure(baptismErrorText(record.error()));
  if (!record.value()) co_return ServerFailure(QStringLiteral("Baptism not found"));
  co_return Baptism(*record.value());
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::addBaptism(Baptism baptism) {
  return baptismLocalWrite(local_->addBaptism(baptism.copyWith({.isSynced = false})));
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::updateBaptism(Baptism baptism) {
  return baptismLocalWrite(local_->updateBaptism(baptism.copyWith({.isSynced = false})));
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::deleteBaptism(QString id) {
  auto local = local_;
  auto remote = remote_;
  return baptismDeleteThenMirror([local, id] { return local->deleteBaptism(id); },
                                 [remote, id] { return remote->deleteBaptism(id); },
                                 QStringLiteral("[BaptismRepository] Remote delete failed (non-blocking): "));
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::deleteMultipleBaptisms(QStringList ids) {
  if (ids.isEmpty()) co_return Unit{};
  auto local = local_;
  auto remote = remote_;
  auto deleting = baptismDeleteThenMirror(
      [local, ids] { return local->deleteMultipleBaptisms(ids); },
      [remote, ids] { return remote->deleteMultipleBaptisms(ids); },
      QStringLiteral("[BaptismRepository] Remote bulk delete failed (non-blocking): "));
  co_return co_await deleting;
}

QCoro::Task<Result<Unit>> BaptismRepositoryImpl::addMultipleBaptisms(Baptisms baptisms) {
  auto local = local_;
  auto remote = remote_;
  registers::WriteThenSend steps;
  steps.write = [local, baptisms] { return local->addMultipleBaptisms(baptisms); };
  steps.failure = baptismUnknownFailure;
  steps.send = [local, remote, baptisms] { return baptismUploadStored(local, remote, baptisms); };
  steps.sendFailed = [](const std::exception_ptr &error) {
    printLine(QStringLiteral("[BaptismRepository] Remote sync failed during bulk add: ") + baptismErrorText(error));
  };
  auto running = registers::writeThenSend(std::move(steps));
  co_return co_await running;
}

QCoro::Task<Result<ImportStats>> BaptismRepositoryImpl::addMultipleBaptismsWithStats(Baptisms baptisms,
                                                                                    bool overwriteDuplicates) {
  return registers::resultOrFailure(
      local_->addMultipleBaptismsWithStats(std::move(baptisms), overwriteDuplicates),
      [](const std::exception_ptr &error) -> Failure {
        try {
          std::rethrow_exception(error);
        } catch (const ServerException &e) {
          return ServerFailure(e.message());
        } catch (...) {
          return UnknownFailure(baptismErrorText(error));
        }
      });
}

QCoro::Task<Result<QStringList>> BaptismRepositoryImpl::getAllActNumbers(QString parishId) {
  return registers::resultOrFailure(local_->getAllActNumbers(parishId), [](const std::exception_ptr &error) -> Failure {
    return LocalFailure(QStringLiteral("Failed to get baptism act numbers: ") + baptismErrorText(error));
  });
}

}  // namespace sarvel
