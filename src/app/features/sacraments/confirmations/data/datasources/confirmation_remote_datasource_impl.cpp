#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;

namespace {

const QString kConfirmationRemoteTag = QStringLiteral("[ConfirmationRemoteDebug] ");

void confirmationRemoteLine(Json line) { platform::system::printLine(json::dump(line)); }

Json confirmationUpsertLine(const char *kind, const Confirmation &e) {
  Json line = Json::object();
  line[kind] = ConfirmationRemoteRegister::table().toStdString();
  line["id"] = e.id.toStdString();
  line["parishId"] = e.parishId.toStdString();
  line["certificateNumber"] = e.certificateNumber.toStdString();
  return line;
}

template <typename T>
T confirmationRemoteValue(platform::state::Attempt<T> outcome, const char *prefix) {
  if (!outcome.ok()) registers::throwServerError(QString::fromUtf8(prefix), outcome.error());
  if constexpr (!std::is_void_v<T>) return std::move(outcome).value();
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
  auto fetching = attempt(remote_.fetch(parishId));
  auto fetched = co_await fetching;
  co_return confirmationRemoteValue(std::move(fetched), "Błąd pobierania bierzmowań z serwera: ");
}

platform::state::Stream<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::watchConfirmations(
    QString parishId) {
  using Stream = platform::state::Stream<std::vector<Confirmation>>;
  auto rows = remote_.watch(parishId);
  return Stream([rows, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    platform::system::printLine(kConfirmationRemoteTag +
                                QStringLiteral("watchConfirmations: Streaming confirmations for parish ID: ") +
                                parishId);
    return rows.listen(onData, [onError](std::exception_ptr error) {
      const QString text = registers::remoteErrorText(error);
      platform::system::printLine(kConfirmationRemoteTag + QStringLiteral("watchConfirmations: Error in stream: ") +
                                  text);
      if (onError) onError(std::make_exception_ptr(ServerException(text)));
    });
  });
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::addConfirmation(Confirmation entry) {
  auto upserting = upsertConfirmation(std::move(entry));
  co_await upserting;
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::upsertConfirmation(Confirmation entry) {
  auto sending = attempt(remote_.upsert({entry}));
  auto sent = co_await sending;
  const QStringList notTaken = confirmationRemoteValue(std::move(sent), "Błąd synchronizacji bierzmowania z serwerem: ");
  // A row the back end refused, or stored without some of its columns, is
  // not on the server as it is here.
  if (!notTaken.isEmpty())
    throw ServerException(QStringLiteral("Błąd synchronizacji bierzmowania z serwerem: the back end did not store "
                                         "the row whole"));
  confirmationRemoteLine(confirmationUpsertLine("remote_upsert", entry));
}

QCoro::Task<QStringList> ConfirmationRemoteDatasourceImpl::addMultipleConfirmations(std::vector<Confirmation> entries) {
  if (entries.empty()) co_return QStringList();
  auto sending = attempt(remote_.upsert(entries));
  auto sent = co_await sending;
  const QStringList notTaken = confirmationRemoteValue(std::move(sent), "Błąd synchronizacji bierzmowań z serwerem: ");
  for (const auto &e : entries) confirmationRemoteLine(confirmationUpsertLine("remote_batch_upsert", e));
  co_return notTaken;
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteConfirmation(QString id) {
  auto deleting = attempt(remote_.deleteByIds(QStringList{id}));
  auto deleted = co_await deleting;
  confirmationRemoteValue(std::move(deleted), "Błąd usuwania bierzmowania z serwerem: ");
  Json line = Json::object();
  line["remote_delete"] = ConfirmationRemoteRegister::table().toStdString();
  line["id"] = id.toStdString();
  confirmationRemoteLine(std::move(line));
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteMultipleConfirmations(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto deleting = attempt(remote_.deleteByIds(ids));
  auto deleted = co_await deleting;
  confirmationRemoteValue(std::move(deleted), "Błąd masowego usuwania bierzmowań z serwera: ");
  Json line = Json::object();
  line["remote_bulk_delete"] = ConfirmationRemoteRegister::table().toStdString();
  line["count"] = ids.size();
  confirmationRemoteLine(std::move(line));
}

}  // namespace sarvel
