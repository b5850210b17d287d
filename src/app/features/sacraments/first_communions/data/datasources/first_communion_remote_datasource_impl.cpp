#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "features/sacraments/first_communions/data/models/first_communion_mapper.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;

namespace {

void firstCommunionRemoteLine(Json line) { platform::system::printLine(json::dump(line)); }

Json firstCommunionUpsertLine(const char *kind, const FirstCommunion &e) {
  Json line = Json::object();
  line[kind] = FirstCommunionRemoteRegister::table().toStdString();
  line["id"] = e.id.toStdString();
  line["parishId"] = e.parishId.toStdString();
  line["certificateNumber"] = e.certificateNumber.toStdString();
  return line;
}

template <typename T>
T firstCommunionRemoteValue(platform::state::Attempt<T> outcome, const char *prefix) {
  if (!outcome.ok()) registers::throwServerError(QString::fromUtf8(prefix), outcome.error());
  if constexpr (!std::is_void_v<T>) return std::move(outcome).value();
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
    firstCommunionRemoteLine(std::move(line));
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
  auto fetching = attempt(remote_.fetch(parishId));
  auto fetched = co_await fetching;
  co_return firstCommunionRemoteValue(std::move(fetched), "Błąd pobierania wpisów I Komunii z serwera: ");
}

platform::state::Stream<std::vector<FirstCommunion>> FirstCommunionRemoteDatasourceImpl::watchFirstCommunions(
    QString parishId) {
  using Stream = platform::state::Stream<std::vector<FirstCommunion>>;
  auto rows = remote_.watch(parishId);
  return Stream([rows](Stream::DataFn onData, Stream::ErrorFn onError) {
    return rows.listen(onData, [onError](std::exception_ptr error) {
      if (onError) onError(std::make_exception_ptr(ServerException(registers::remoteErrorText(error))));
    });
  });
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::addFirstCommunion(FirstCommunion entry) {
  auto upserting = upsertFirstCommunion(std::move(entry));
  co_await upserting;
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::upsertFirstCommunion(FirstCommunion entry) {
  auto sending = attempt(remote_.upsert({entry}));
  auto sent = co_await sending;
  const QStringList notTaken =
      firstCommunionRemoteValue(std::move(sent), "Błąd synchronizacji wpisu I Komunii z serwerem: ");
  // A row the back end refused, or stored without some of its columns, is
  // not on the server as it is here.
  if (!notTaken.isEmpty())
    throw ServerException(QStringLiteral("Błąd synchronizacji wpisu I Komunii z serwerem: the back end did not "
                                         "store the row whole"));
  firstCommunionRemoteLine(firstCommunionUpsertLine("remote_upsert", entry));
}

QCoro::Task<QStringList> FirstCommunionRemoteDatasourceImpl::addMultipleFirstCommunions(
    std::vector<FirstCommunion> entries) {
  if (entries.empty()) co_return QStringList();
  auto sending = attempt(remote_.upsert(entries));
  auto sent = co_await sending;
  co_return firstCommunionRemoteValue(std::move(sent), "Błąd masowej synchronizacji I Komunii z serwerem: ");
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::deleteFirstCommunion(QString id) {
  auto deleting = attempt(remote_.deleteByIds(QStringList{id}));
  auto deleted = co_await deleting;
  firstCommunionRemoteValue(std::move(deleted), "Błąd usuwania wpisu I Komunii na serwerze: ");
  Json line = Json::object();
  line["remote_delete"] = FirstCommunionRemoteRegister::table().toStdString();
  line["id"] = id.toStdString();
  firstCommunionRemoteLine(std::move(line));
}

QCoro::Task<> FirstCommunionRemoteDatasourceImpl::deleteMultipleFirstCommunions(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto deleting = attempt(remote_.deleteByIds(ids));
  auto deleted = co_await deleting;
  firstCommunionRemoteValue(std::move(deleted), "Błąd masowego usuwania wpisów I Komunii na serwerze: ");
  Json line = Json::object();
  line["remote_bulk_delete"] = FirstCommunionRemoteRegister::table().toStdString();
  line["count"] = ids.size();
  firstCommunionRemoteLine(std::move(line));
}

}  // namespace sarvel
