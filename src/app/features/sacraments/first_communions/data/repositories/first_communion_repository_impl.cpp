#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"

namespace sarvel {

namespace {

using Entries = std::vector<FirstCommunion>;
using FirstCommunionLocal = FirstCommunionLocalDatasource;
using FirstCommunionRemote = FirstCommunionRemoteDatasource;
using FirstCommunionKit = registers::RegisterRepositoryKit<FirstCommunionLocal, FirstCommunionRemote, FirstCommunion>;

const FirstCommunionKit::Calls &firstCommunionCalls() {
  static const FirstCommunionKit::Calls calls = [] {
    FirstCommunionKit::Calls c;
    c.description = &FirstCommunionRegister::description;
    c.keys = &FirstCommunionRegister::keys;
    c.feed = FirstCommunionKit::feedHooks(QStringLiteral("[FirstCommunions]"), QStringLiteral("first communions"),
                                 &FirstCommunionRemote::fetchFirstCommunions, &FirstCommunionRemote::watchFirstCommunions,
                                 &FirstCommunionLocal::storeRemoteFirstCommunions);
    c.find = &FirstCommunionLocal::getFirstCommunionById;
    c.watch = &FirstCommunionLocal::watchFirstCommunions;
    c.add = &FirstCommunionLocal::addFirstCommunion;
    c.update = &FirstCommunionLocal::updateFirstCommunion;
    c.remove = &FirstCommunionLocal::deleteFirstCommunion;
    c.removeMany = &FirstCommunionLocal::deleteMultipleFirstCommunions;
    c.addMany = &FirstCommunionLocal::addMultipleFirstCommunions;
    c.importCounted = &FirstCommunionLocal::addMultipleFirstCommunionsWithStats;
    c.actNumbers = &FirstCommunionLocal::getAllActNumbers;
    c.send = &registers::sendAloneOrBatched<FirstCommunionRemote, FirstCommunion, &FirstCommunionRemote::addFirstCommunion,
                                           &FirstCommunionRemote::addMultipleFirstCommunions>;
    c.removeRemote = &FirstCommunionRemote::deleteFirstCommunion;
    c.removeManyRemote = &FirstCommunionRemote::deleteMultipleFirstCommunions;
    c.describe({.get = QStringLiteral("Failed to get first communion: "),
                .add = QStringLiteral("Failed to add first communion: "),
                .update = QStringLiteral("Failed to update first communion: "),
                .remove = QStringLiteral("Failed to delete first communion: "),
                .removeMany = QStringLiteral("Failed to delete multiple first communions: "),
                .addMany = QStringLiteral("Failed to add multiple first communions: "),
                .import = QStringLiteral("Failed to add multiple with stats: "),
                .actNumbers = QStringLiteral("Failed to get act numbers: "),
                .watch = QStringLiteral("Failed to watch first communions: "),
                .notFound = QStringLiteral("First communion not found"),
                .sendAdd = QStringLiteral("[FirstCommunions] Błąd synchronizacji dodawania z serwerem: "),
                .sendUpdate = QStringLiteral("[FirstCommunions] Błąd synchronizacji aktualizacji z serwerem: "),
                .sendRemove = QStringLiteral("[FirstCommunions] Błąd synchronizacji usuwania z serwerem: "),
                .sendRemoveMany = QStringLiteral("[FirstCommunions] Błąd synchronizacji masowego usuwania z serwerem: ")});
    return c;
  }();
  return calls;
}

}  // namespace

FirstCommunionRepositoryImpl::FirstCommunionRepositoryImpl(std::shared_ptr<FirstCommunionLocalDatasource> local,
                                                       std::shared_ptr<FirstCommunionRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString FirstCommunionRepositoryImpl::realtimeParishId() { return FirstCommunionKit::Feed::followedParishId(); }

void FirstCommunionRepositoryImpl::closeRealtimeStream() { FirstCommunionKit::Feed::close(); }

platform::state::Stream<Result<Entries>> FirstCommunionRepositoryImpl::watchFirstCommunions(QString parishId) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).watch(std::move(parishId));
}

QCoro::Task<Result<FirstCommunion>> FirstCommunionRepositoryImpl::getFirstCommunion(QString id) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).get(std::move(id));
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::addFirstCommunion(FirstCommunion entry) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).write(std::move(entry), false);
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::updateFirstCommunion(FirstCommunion entry) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).write(std::move(entry), true);
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::deleteFirstCommunion(QString id) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).remove(std::move(id));
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::addMultipleFirstCommunions(Entries entries) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).addMany(std::move(entries));
}

QCoro::Task<Result<ImportStats>> FirstCommunionRepositoryImpl::addMultipleFirstCommunionsWithStats(
    Entries entries, bool overwriteDuplicates) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).import(std::move(entries), overwriteDuplicates);
}

QCoro::Task<Result<Unit>> FirstCommunionRepositoryImpl::deleteMultipleFirstCommunions(QString parishId,
                                                                                      QStringList ids) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).removeMany(std::move(parishId), std::move(ids));
}

QCoro::Task<Result<QStringList>> FirstCommunionRepositoryImpl::getAllActNumbers(QString parishId) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).actNumbers(std::move(parishId));
}

}  // namespace sarvel
