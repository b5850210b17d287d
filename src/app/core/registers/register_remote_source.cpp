#include "core/registers/register_remote_source.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "core/services/security/device_id_service.h"
#include "core/utils/iso8601_text.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

namespace {

QCoro::Task<std::vector<Json>> remoteSourceFetch(std::shared_ptr<PostgrestApi> api, QString table, QString parishId) {
  SelectOptions options;
  options.parishId = parishId;
  auto reading = api->select(table, options);
  co_return co_await reading;
}

QCoro::Task<UpsertReport> remoteSourceUpsert(std::shared_ptr<PostgrestApi> api, QString table, std::vector<Json> rows) {
  auto sending = api->upsert(table, std::move(rows), kRemoteConflictTarget);
  co_return co_await sending;
}

QCoro::Task<> remoteSourceDelete(std::shared_ptr<PostgrestApi> api, QString table, QStringList ids) {
  auto deleting = api->deleteByIds(table, ids);
  co_await deleting;
}

QCoro::Task<QString> remoteSourceDevice(std::shared_ptr<DeviceIdService> deviceIds) {
  // A register whose REST layer stamps the device itself gives no service.
  if (!deviceIds) co_return QString();
  auto reading = deviceIds->getDeviceId();
  co_return co_await reading;
}

QCoro::Task<> remoteSourceMark(QPointer<platform::backend::SupabaseClient> client,
                               std::shared_ptr<DeviceIdService> deviceIds, QString table, QStringList ids) {
  auto reading = deviceIds->getDeviceId();
  const QString deviceId = co_await reading;
  if (!client) throw platform::backend::NetworkError(QStringLiteral("back-end client is gone"));
  const Json body = {{"is_deleted", true},
                     {"updated_at", toIso8601Text(platform::system::nowUtc().toUTC()).toStdString()},
                     {"updated_by", deviceId.toStdString()}};
  auto query = client->from(table);
  if (ids.size() == 1)
    query.update(body).eq(QStringLiteral("id"), ids.front().toStdString());
  else
    query.update(body).in(QStringLiteral("id"), ids);
  auto sending = query.execute();
  co_await sending;
}

}  // namespace

RegisterRemoteSource::RegisterRemoteSource(QString table, std::shared_ptr<PostgrestApi> api,
                                           platform::backend::SupabaseClient *client,
                                           std::shared_ptr<DeviceIdService> deviceIds)
    : services_(std::make_shared<const Services>(Services{std::move(table), std::move(api), client, std::move(deviceIds)})) {}

QCoro::Task<std::vector<Json>> RegisterRemoteSource::fetchRows(QString parishId) const {
  return remoteSourceFetch(services_->api, services_->table, std::move(parishId));
}

platform::state::Stream<platform::backend::TableRowsChange> RegisterRemoteSource::watchRowChanges(
    QString parishId) const {
  using Rows = platform::state::Stream<platform::backend::TableRowsChange>;
  auto services = services_;
  return Rows([services, parishId](Rows::DataFn onData, Rows::ErrorFn onError) {
    if (!services->client) {
      if (onError) onError(std::make_exception_ptr(AppError(QStringLiteral("back-end client is not available"))));
      return platform::state::Subscription();
    }
    platform::backend::TableStreamOptions options;
    options.table = services->table;
    options.primaryKey = QStringLiteral("id");
    options.eqColumn = QStringLiteral("parish_id");
    options.eqValue = parishId;
    auto rows = platform::backend::streamTableChanges(services->client.data(), options);
    return rows.listen(std::move(onData), std::move(onError));
  });
}

QCoro::Task<QString> RegisterRemoteSource::deviceId() const { return remoteSourceDevice(services_->deviceIds); }

QCoro::Task<UpsertReport> RegisterRemoteSource::upsert(std::vector<Json> rows) const {
  return remoteSourceUpsert(services_->api, services_->table, std::move(rows));
}

QCoro::Task<> RegisterRemoteSource::deleteByIds(QStringList ids) const {
  return remoteSourceDelete(services_->api, services_->table, std::move(ids));
}

QCoro::Task<> RegisterRemoteSource::markDeleted(QStringList ids) const {
  return remoteSourceMark(services_->client, services_->deviceIds, services_->table, std::move(ids));
}

QStringList rowsNotTaken(const UpsertReport &report, const QStringList &ids) {
  const QStringList undelivered = report.undeliveredRowIds();
  QStringList out;
  for (const auto &id : ids)
    if (undelivered.contains(id)) out << id;
  return out;
}

QString remoteErrorText(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const CacheException &e) {
    return e.message();
  } catch (const ServerException &e) {
    return e.message();
  } catch (const AppError &e) {
    return e.message();
  } catch (const platform::backend::BackendError &e) {
    return e.message();
  } catch (...) {
    return describeError(error);
  }
}

bool isBackendAnswer(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::TimeoutError &) {
    return false;
  } catch (const platform::backend::NetworkError &) {
    return false;
  } catch (const platform::backend::BackendError &) {
    return true;
  } catch (...) {
    return false;
  }
}

void throwServerError(const QString &prefix, const std::exception_ptr &error) {
  throw ServerException(prefix + remoteErrorText(error));
}

template QCoro::Task<> serverErrorAs<void>(QCoro::Task<>, QString);
template QCoro::Task<QStringList> serverErrorAs<QStringList>(QCoro::Task<QStringList>, QString);

}  // namespace sarvel::registers
