#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"

namespace sarvel {

namespace {

using Entries = std::vector<Confirmation>;
using ConfirmationLocal = ConfirmationLocalDatasource;
using ConfirmationRemote = ConfirmationRemoteDatasource;
using ConfirmationKit = registers::RegisterRepositoryKit<ConfirmationLocal, ConfirmationRemote, Confirmation>;

const ConfirmationKit::Calls &confirmationCalls() {
  static const ConfirmationKit::Calls calls = [] {
    ConfirmationKit::Calls c;
    c.description = &ConfirmationRegister::description;
    c.keys = &ConfirmationRegister::keys;
    c.feed = ConfirmationKit::feedHooks(QStringLiteral("[Confirmations]"), QStringLiteral("confirmations"),
                                 &ConfirmationRemote::fetchConfirmations, &ConfirmationRemote::watchConfirmations,
                                 &ConfirmationLocal::storeRemoteConfirmations);
    c.find = &ConfirmationLocal::getConfirmationById;
    c.watch = &ConfirmationLocal::watchConfirmations;
    c.add = &ConfirmationLocal::addConfirmation;
    c.update = &ConfirmationLocal::updateConfirmation;
    c.remove = &ConfirmationLocal::deleteConfirmation;
    c.removeMany = &ConfirmationLocal::deleteMultipleConfirmations;
    c.addMany = &ConfirmationLocal::addMultipleConfirmations;
    c.importCounted = &ConfirmationLocal::addMultipleConfirmationsWithStats;
    c.actNumbers = &ConfirmationLocal::getAllActNumbers;
    c.send = &registers::sendAloneOrBatched<ConfirmationRemote, Confirmation, &ConfirmationRemote::addConfirmation,
                                           &ConfirmationRemote::addMultipleConfirmations>;
    c.removeRemote = &ConfirmationRemote::deleteConfirmation;
    c.removeManyRemote = &ConfirmationRemote::deleteMultipleConfirmations;
    c.describe({.get = QStringLiteral("Failed to get confirmation: "),
                .add = QStringLiteral("Failed to add confirmation: "),
                .update = QStringLiteral("Failed to update confirmation: "),
                .remove = QStringLiteral("Failed to delete confirmation: "),
                .removeMany = QStringLiteral("Failed to delete multiple confirmations: "),
                .addMany = QStringLiteral("Failed to add multiple confirmations: "),
                .import = QStringLiteral("Failed to add multiple confirmations: "),
                .actNumbers = QStringLiteral("Failed to get confirmation act numbers: "),
                .watch = QStringLiteral("Failed to watch confirmations: "),
                .notFound = QStringLiteral("Confirmation not found"),
                .sendAdd = QStringLiteral("[Confirmations] Błąd synchronizacji dodawania z serwerem: "),
                .sendUpdate = QStringLiteral("[Confirmations] Błąd synchronizacji aktualizacji z serwerem: "),
                .sendRemove = QStringLiteral("[Confirmations] Remote delete failed (non-blocking): "),
                .sendRemoveMany = QStringLiteral("[Confirmations] Remote bulk delete failed (non-blocking): ")});
    return c;
  }();
  return calls;
}

}  // namespace

ConfirmationRepositoryImpl::ConfirmationRepositoryImpl(std::shared_ptr<ConfirmationLocalDatasource> local,
                                                       std::shared_ptr<ConfirmationRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString ConfirmationRepositoryImpl::realtimeParishId() { return ConfirmationKit::Feed::followedParishId(); }

void ConfirmationRepositoryImpl::closeRealtimeStream() { ConfirmationKit::Feed::close(); }

platform::state::Stream<Result<Entries>> ConfirmationRepositoryImpl::watchConfirmations(QString parishId) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).watch(std::move(parishId));
}

QCoro::Task<Result<Confirmation>> ConfirmationRepositoryImpl::getConfirmation(QString id) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).get(std::move(id));
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addConfirmation(Confirmation entry) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).write(std::move(entry), false);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::updateConfirmation(Confirmation entry) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).write(std::move(entry), true);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteConfirmation(QString id) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).remove(std::move(id));
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::addMultipleConfirmations(Entries entries) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).addMany(std::move(entries));
}

QCoro::Task<Result<ImportStats>> ConfirmationRepositoryImpl::addMultipleConfirmationsWithStats(
    Entries entries, bool overwriteDuplicates) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).import(std::move(entries), overwriteDuplicates);
}

QCoro::Task<Result<Unit>> ConfirmationRepositoryImpl::deleteMultipleConfirmations(QString parishId, QStringList ids) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).removeMany(std::move(parishId), std::move(ids));
}

QCoro::Task<Result<QStringList>> ConfirmationRepositoryImpl::getAllActNumbers(QString parishId) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).actNumbers(std::move(parishId));
}

}  // namespace sarvel
