#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"

#include "core/registers/register_remote_calls.h"
#include "features/sacraments/first_communions/data/models/first_communion_mapper.h"

namespace sarvel {

namespace {

using FirstCommunionRemoteCalls = registers::RemoteCalls<FirstCommunionRemoteRegister>;

Json firstCommunionUpsertLine(const char *kind, const FirstCommunion &e) {
  return FirstCommunionRemoteCalls::recordLine(kind, e.id, e.parishId, e.certificateNumber);
}

}  // namespace

std::optional<FirstCommunion> FirstCommunionRemoteRegister::readRemote(const Json &row, const QString &) {
  try {
    return FirstCommunionMapper::fromRemoteRow(row);
  } catch (const std::exception &e) {
    Json line = Json::object();
    line["remote_row_skipped"] = table().toStdString();
    line["id"] = row.is_object() && row.contains("id") && row["id"].is_string() ? row["id"] : Json(nullptr);
    line["error"] = e.what();
    registers::printJsonLine(line);
    return std::nullopt;
  }
}

Json FirstCommunionRemoteRegister::remoteRow(const FirstCommunion &entry, const QString &deviceId) {
  return FirstCommunionMapper::toDirectRow(entry, deviceId);
}

FirstCommunionRemoteDatasourceImpl::FirstCommunionRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                                       platform::backend::SupabaseClient *client,
                                                                       std::shared_ptr<DeviceIdService> deviceIds)
    : remote_(std::move(api), client, std::move(deviceIds)) {}

QCoro::Task<std::vector<FirstCommunion>> FirstCommunionRemoteDatasourceImpl::fetchFirstCommunions(QString parishId) {
  return FirstCommunionRemoteCalls::fetch(remote_, std::move(parishId),
                                          QStringLiteral("Błąd pobierania wpisów I Komunii z serwera: "));
}

platform::state::Stream<std::vector<FirstCommunion>> FirstCommunionRemoteDatasourceImpl::watchFirstCommunions(
    QString parishId) {
  return registers::serverErrorStream(remote_.watch(parishId));
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::addFirstCommunion(FirstCommunion entry) {
  return upsertFirstCommunion(std::move(entry));
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::upsertFirstCommunion(FirstCommunion entry) {
  Json line = firstCommunionUpsertLine("remote_upsert", entry);
  return FirstCommunionRemoteCalls::upsertWhole(remote_, std::move(entry),
                                                QStringLiteral("Błąd synchronizacji wpisu I Komunii z serwerem: "),
                                                std::move(line));
}

QCoro::Task<QStringList> FirstCommunionRemoteDatasourceImpl::addMultipleFirstCommunions(
    std::vector<FirstCommunion> entries) {
  return FirstCommunionRemoteCalls::upsertMany(remote_, std::move(entries),
                                               QStringLiteral("Błąd masowej synchronizacji I Komunii z serwerem: "));
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::deleteFirstCommunion(QString id) {
  return FirstCommunionRemoteCalls::deleteOne(remote_, std::move(id),
                                              QStringLiteral("Błąd usuwania wpisu I Komunii na serwerze: "));
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::deleteMultipleFirstCommunions(QStringList ids) {
  return FirstCommunionRemoteCalls::deleteMany(remote_, std::move(ids),
                                               QStringLiteral("Błąd masowego usuwania wpisów I Komunii na serwerze: "));
}

}  // namespace sarvel
