#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/services/security/device_id_service.h"
#include "data/remote/postgrest_api.h"
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"
#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

const QString kTable = QString::fromLatin1(ConfirmationMapper::kTable);

std::vector<Confirmation> entriesOf(const std::vector<Json> &rows, const QString &parishId) {
  std::vector<Confirmation> out;
  out.reserve(rows.size());
  for (const auto &row : rows)
    if (auto entry = ConfirmationMapper::fromRemoteRow(row, parishId)) out.push_back(std::move(*entry));
  return out;
}

void writeLine(Json line) { platform::system::printLine(json::dump(line)); }

Json upsertLine(const char *kind, const Confirmation &e) {
  Json line = Json::object();
  line[kind] = kTable.toStdString();
  line["id"] = e.id.toStdString();
  line["parishId"] = e.parishId.toStdString();
  line["certificateNumber"] = e.certificateNumber.toStdString();
  return line;
}

[[noreturn]] void fail(const char *prefix, const std::exception_ptr &error) {
  throw ServerException(QString::fromUtf8(prefix) + describeError(error));
}

// Marks the rows deleted on the back end, then writes the line.
QCoro::Task<> markDeleted(std::shared_ptr<PostgrestApi> api, QStringList ids, Json line, const char *failurePrefix) {
  std::exception_ptr failure;
  try {
    auto deleting = api->deleteByIds(kTable, ids);
    co_await deleting;
    writeLine(std::move(line));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail(failurePrefix, failure);
}

}  // namespace

ConfirmationRemoteDatasourceImpl::ConfirmationRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                                   platform::backend::SupabaseClient *client,
                                                                   std::shared_ptr<DeviceIdService> deviceIds)
    : api_(std::move(api)), client_(client), deviceIds_(std::move(deviceIds)) {}

QCoro::Task<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::fetchConfirmations(QString parishId) {
  auto api = api_;
  std::exception_ptr failure;
  try {
    SelectOptions options;
    options.parishId = parishId;
    auto reading = api->select(kTable, options);
    const auto rows = co_await reading;
    co_return entriesOf(rows, parishId);
  } catch (...) {
    failure = std::current_exception();
  }
  fail("Błąd pobierania bierzmowań z serwera: ", failure);
}

platform::state::Stream<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::watchConfirmations(
    QString parishId) {
  using Stream = platform::state::Stream<std::vector<Confirmation>>;
  QPointer<platform::backend::SupabaseClient> client = client_;
  return Stream([client, parishId](Stream::DataFn onData, Stream::ErrorFn onError) {
    platform::system::printLine(
        QStringLiteral("[ConfirmationRemoteDebug] watchConfirmations: Streaming confirmations for parish ID: ") +
        parishId);
    const auto passOn = [onError](std::exception_ptr error) {
      const QString text = describeError(error);
      platform::system::printLine(
          QStringLiteral("[ConfirmationRemoteDebug] watchConfirmations: Error in stream: ") + text);
      onError(std::make_exception_ptr(ServerException(text)));
    };
    if (!client) {
      passOn(std::make_exception_ptr(AppError(QStringLiteral("back-end client is not available"))));
      return platform::state::Subscription();
    }
    platform::backend::TableStreamOptions options;
    options.table = kTable;
    options.primaryKey = QStringLiteral("id");
    options.eqColumn = QStringLiteral("parish_id");
    options.eqValue = parishId;
    auto rows = platform::backend::streamTable(client.data(), options);
    return rows.listen([onData, parishId](const std::vector<Json> &list) { onData(entriesOf(list, parishId)); },
                       passOn);
  });
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::addConfirmation(Confirmation entry) {
  auto upserting = upsertConfirmation(std::move(entry));
  co_await upserting;
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::upsertConfirmation(Confirmation entry) {
  auto api = api_;
  auto deviceIds = deviceIds_;
  std::exception_ptr failure;
  try {
    auto reading = deviceIds->getDeviceId();
    const QString deviceId = co_await reading;
    std::vector<Json> rows;
    rows.push_back(ConfirmationMapper::toDirectRow(entry, deviceId));
    auto sending = api->upsert(kTable, std::move(rows), QString::fromLatin1(kConflictTarget));
    const UpsertReport report = co_await sending;
    // A row the back end refused, or stored without some of its columns, is
    // not on the server as it is here.
    if (report.undeliveredRowIds().contains(entry.id))
      throw AppError(QStringLiteral("the back end did not store the row whole"));
    writeLine(upsertLine("remote_upsert", entry));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail("Błąd synchronizacji bierzmowania z serwerem: ", failure);
}

QCoro::Task<QStringList> ConfirmationRemoteDatasourceImpl::addMultipleConfirmations(
    std::vector<Confirmation> entries) {
  if (entries.empty()) co_return QStringList();
  auto api = api_;
  auto deviceIds = deviceIds_;
  std::exception_ptr failure;
  try {
    auto reading = deviceIds->getDeviceId();
    const QString deviceId = co_await reading;
    std::vector<Json> rows;
    rows.reserve(entries.size());
    for (const auto &e : entries) rows.push_back(ConfirmationMapper::toDirectRow(e, deviceId));
    auto sending = api->upsert(kTable, std::move(rows), QString::fromLatin1(kConflictTarget));
    const UpsertReport report = co_await sending;
    for (const auto &e : entries) writeLine(upsertLine("remote_batch_upsert", e));
    co_return report.undeliveredRowIds();
  } catch (...) {
    failure = std::current_exception();
  }
  fail("Błąd synchronizacji bierzmowań z serwerem: ", failure);
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteConfirmation(QString id) {
  Json line = Json::object();
  line["remote_delete"] = kTable.toStdString();
  line["id"] = id.toStdString();
  auto deleting = markDeleted(api_, QStringList{id}, std::move(line), "Błąd usuwania bierzmowania z serwerem: ");
  co_await deleting;
}

QCoro::Task<> ConfirmationRemoteDatasourceImpl::deleteMultipleConfirmations(QStringList ids) {
  if (ids.isEmpty()) co_return;
  Json line = Json::object();
  line["remote_bulk_delete"] = kTable.toStdString();
  line["count"] = ids.size();
  auto deleting = markDeleted(api_, ids, std::move(line), "Błąd masowego usuwania bierzmowań z serwera: ");
  co_await deleting;
}

}  // namespace sarvel
