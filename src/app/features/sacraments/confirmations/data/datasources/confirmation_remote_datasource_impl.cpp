#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"

#include "core/registers/register_remote_calls.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"

namespace sarvel {

namespace {

using ConfirmationRemoteCalls = registers::RemoteCalls<ConfirmationRemoteRegister>;

const QString kConfirmationRemoteTag = QStringLiteral("[ConfirmationRemoteDebug] ");

Json confirmationUpsertLine(const char *kind, const Confirmation &e) {
  return ConfirmationRemoteCalls::recordLine(kind, e.id, e.parishId, e.certificateNumber);
}

}  // namespace

std::optional<Confirmation> ConfirmationRemoteRegister::readRemote(const Json &row, const QString &parishId) {
  return ConfirmationMapper::fromRemoteRow(row, parishId);
}

Json ConfirmationRemoteRegister::remoteRow(const Confirmation &entry, const QString &deviceId) {
  return ConfirmationMapper::toDirectRow(entry, deviceId);
}

ConfirmationRemoteDatasourceImpl::ConfirmationRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                                   platform::backend::SupabaseClient *client,
                                                                   std::shared_ptr<DeviceIdService> deviceIds)
    : remote_(std::move(api), client, std::move(deviceIds)) {}

QCoro::Task<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::fetchConfirmations(QString parishId) {
  return ConfirmationRemoteCalls::fetch(remote_, std::move(parishId),
                                        QStringLiteral("Błąd pobierania bierzmowań z serwera: "));
}

platform::state::Stream<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::watchConfirmations(
    QString parishId) {
  const auto listening = [parishId] {
    platform::system::printLine(kConfirmationRemoteTag +
                                QStringLiteral("watchConfirmations: Streaming confirmations for parish ID: ") +
                                parishId);
  };
  const auto errorLine = [](const QString &text) {
    platform::system::printLine(kConfirmationRemoteTag + QStringLiteral("watchConfirmations: Error in stream: ") + text);
  };
  return registers::serverErrorStream(remote_.watch(parishId), listening, errorLine);
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::addConfirmation(Confirmation entry) {
  return upsertConfirmation(std::move(entry));
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::upsertConfirmation(Confirmation entry) {
  Json line = confirmationUpsertLine("remote_upsert", entry);
  return ConfirmationRemoteCalls::upsertWhole(remote_, std::move(entry),
                                              QStringLiteral("Błąd synchronizacji bierzmowania z serwerem: "),
                                              std::move(line));
}

QCoro::Task<QStringList> ConfirmationRemoteDatasourceImpl::addMultipleConfirmations(std::vector<Confirmation> entries) {
  return ConfirmationRemoteCalls::upsertMany(remote_, std::move(entries),
                                             QStringLiteral("Błąd synchronizacji bierzmowań z serwerem: "),
                                             [](const Confirmation &e) {
                                               return confirmationUpsertLine("remote_batch_upsert", e);
                                             });
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteConfirmation(QString id) {
  return ConfirmationRemoteCalls::deleteOne(remote_, std::move(id),
                                            QStringLiteral("Błąd usuwania bierzmowania z serwerem: "));
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteMultipleConfirmations(QStringList ids) {
  return ConfirmationRemoteCalls::deleteMany(remote_, std::move(ids),
                                             QStringLiteral("Błąd masowego usuwania bierzmowań z serwera: "));
}

}  // namespace sarvel
