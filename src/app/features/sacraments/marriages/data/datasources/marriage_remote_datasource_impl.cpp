#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/services/security/device_id_service.h"
#include "data/remote/postgrest_api.h"
#include "features/sacraments/marriages/data/marriage_error_text.h"
#include "features/sacraments/marriages/data/models/marriage_model.h"
#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/system/log.h"

namespace sarvel {

using marriage_errors::isBackendAnswer;
using marriage_errors::textOf;
using platform::system::printLine;

namespace {

const QString kTable = QStringLiteral("marriages");
const QString kTag = QStringLiteral("[MarriageRemoteDebug] ");

void logJsonLine(std::initializer_list<std::pair<const char *, QString>> members) {
  Json line = Json::object();
  for (const auto &[k, v] : members) line[k] = v.toStdString();
  printLine(json::dump(line));
}

// An error answer is logged with the back end's message; anything else as
// an unknown error. Either way the caller gets a ServerException.
[[noreturn]] void fail(const QString &operation, const std::exception_ptr &error, bool logUnknown = true) {
  const QString message = textOf(error);
  if (isBackendAnswer(error))
    printLine(kTag + operation + QStringLiteral(": ") + message);
  else if (logUnknown)
    printLine(kTag + operation + QStringLiteral(": Unknown error: ") + message);
  throw ServerException(message);
}

// The back end did not keep every row whole: the rows must not count as stored.
void requireDelivered(const UpsertReport &report) {
  if (report.complete()) return;
  throw ServerException(QStringLiteral("Marriages not stored on the server: ") +
                        report.undeliveredRowIds().join(QStringLiteral(", ")));
}

}  // namespace

MarriageRemoteDatasourceImpl::MarriageRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                           platform::backend::SupabaseClient *client,
                                                           std::shared_ptr<DeviceIdService> deviceIds)
    : services_(std::make_shared<Services>(Services{std::move(api), client, std::move(deviceIds)})) {}

Json MarriageRemoteDatasourceImpl::directRow(const Marriage &marriage, const QString &deviceId) {
  Json row = MarriageModel::fromEntity(marriage).toJson();
  row["updated_by"] = deviceId.toStdString();
  const Json &priest = row["priest_performing"];
  row["minister"] = priest.is_null() ? Json("") : priest;
  row.erase("banns_published_dates");
  row.erase("bannsPublishedDates");
  return row;
}

std::vector<Marriage> MarriageRemoteDatasourceImpl::liveMarriages(const std::vector<Json> &rows) {
  std::vector<Marriage> out;
  out.reserve(rows.size());
  for (const auto &row : rows) {
    if (row.is_object() && row.value("is_deleted", Json()) == Json(true)) continue;
    out.push_back(MarriageModel::fromJson(row).toEntity());
  }
  return out;
}

QCoro::Task<std::vector<Marriage>> MarriageRemoteDatasourceImpl::fetchMarriages(QString parishId) {
  auto s = services_;
  printLine(kTag + QStringLiteral("fetchMarriages: Fetching marriages for parish ID: ") + parishId);
  std::vector<Marriage> marriages;
  std::exception_ptr failure;
  try {
    SelectOptions options;
    options.parishId = parishId;
    auto reading = s->api->select(kTable, options);
    const auto rows = co_await reading;
    printLine(kTag + QStringLiteral("fetchMarriages: Received ") + QString::number(rows.size()) +
              QStringLiteral(" marriages from Supabase (via API)."));
    marriages = liveMarriages(rows);
    printLine(kTag + QStringLiteral("fetchMarriages: Mapped ") + QString::number(marriages.size()) +
              QStringLiteral(" marriages to entities."));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString message = textOf(failure);
    printLine(kTag + QStringLiteral("fetchMarriages: Unknown error: ") + message);
    throw ServerException(message);
  }
  co_return marriages;
}

platform::state::Stream<std::vector<Marriage>> MarriageRemoteDatasourceImpl::watchMarriages(QString parishId) {
  printLine(kTag + QStringLiteral("watchMarriages: Streaming marriages for parish ID: ") + parishId);
  platform::backend::TableStreamOptions options;
  options.table = kTable;
  options.primaryKey = QStringLiteral("id");
  options.eqColumn = QStringLiteral("parish_id");
  options.eqValue = parishId;
  auto rows = platform::backend::streamTable(services_->client.data(), options);
  using Stream = platform::state::Stream<std::vector<Marriage>>;
  return Stream([rows](Stream::DataFn onData, Stream::ErrorFn onError) {
    auto passError = [onError](const std::exception_ptr &error) {
      const QString message = textOf(error);
      printLine(kTag + QStringLiteral("watchMarriages: Error in stream: ") + message);
      onError(std::make_exception_ptr(ServerException(message)));
    };
    return rows.listen(
        [onData, passError](const std::vector<Json> &delivered) {
          std::vector<Marriage> marriages;
          try {
            marriages = liveMarriages(delivered);
          } catch (...) {
            passError(std::current_exception());
            return;
          }
          onData(marriages);
        },
        passError);
  });
}

QCoro::Task<> MarriageRemoteDatasourceImpl::addMarriage(Marriage marriage) {
  auto s = services_;
  printLine(kTag + QStringLiteral("addMarriage: Adding marriage with ID: ") + marriage.id);
  printLine(kTag + QStringLiteral("🌐 REMOTE ADD STARTED"));
  printLine(kTag + QStringLiteral("📋 Certificate Number: \"") + marriage.certificateNumber + QLatin1Char('"'));
  std::exception_ptr failure;
  try {
    auto asking = s->deviceIds->getDeviceId();
    const QString deviceId = co_await asking;
    std::vector<Json> rows{directRow(marriage, deviceId)};
    printLine(kTag + QStringLiteral("📤 PAYLOAD to Supabase:"));
    printLine(kTag + QStringLiteral("📤 certificate_number: \"") +
              QString::fromStdString(rows.front()["certificate_number"].get<std::string>()) + QLatin1Char('"'));
    auto writing = s->api->upsert(kTable, std::move(rows));
    const UpsertReport report = co_await writing;
    requireDelivered(report);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail(QStringLiteral("addMarriage"), failure);
  printLine(kTag + QStringLiteral("addMarriage: Successfully added marriage with ID: ") + marriage.id);
  logJsonLine({{"remote_insert", kTable},
               {"id", marriage.id},
               {"parishId", marriage.parishId},
               {"certificateNumber", marriage.certificateNumber}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::updateMarriage(Marriage marriage) {
  auto s = services_;
  printLine(kTag + QStringLiteral("updateMarriage: Updating marriage with ID: ") + marriage.id);
  std::exception_ptr failure;
  try {
    auto asking = s->deviceIds->getDeviceId();
    const QString deviceId = co_await asking;
    std::vector<Json> rows{directRow(marriage, deviceId)};
    auto writing = s->api->upsert(kTable, std::move(rows));
    const UpsertReport report = co_await writing;
    requireDelivered(report);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail(QStringLiteral("updateMarriage"), failure);
  printLine(kTag + QStringLiteral("updateMarriage: Successfully updated marriage with ID: ") + marriage.id);
  logJsonLine({{"remote_update", kTable}, {"id", marriage.id}, {"parishId", marriage.parishId}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::deleteMarriage(QString id, QString parishId) {
  auto s = services_;
  printLine(kTag + QStringLiteral("deleteMarriage: Deleting marriage with ID: ") + id + QStringLiteral(" for parish: ") +
            parishId);
  std::exception_ptr failure;
  try {
    auto deleting = s->api->deleteByIds(kTable, QStringList{id});
    co_await deleting;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail(QStringLiteral("deleteMarriage"), failure);
  printLine(kTag + QStringLiteral("deleteMarriage: Successfully deleted marriage with ID: ") + id);
  logJsonLine({{"remote_delete", kTable}, {"id", id}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::addMultipleMarriages(std::vector<Marriage> marriages) {
  auto s = services_;
  const QString count = QString::number(marriages.size());
  printLine(kTag + QStringLiteral("addMultipleMarriages: Adding ") + count + QStringLiteral(" marriages."));
  std::exception_ptr failure;
  try {
    auto asking = s->deviceIds->getDeviceId();
    const QString deviceId = co_await asking;
    std::vector<Json> rows;
    rows.reserve(marriages.size());
    for (const auto &m : marriages) rows.push_back(directRow(m, deviceId));
    auto writing = s->api->upsert(kTable, std::move(rows));
    const UpsertReport report = co_await writing;
    requireDelivered(report);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) fail(QStringLiteral("addMultipleMarriages"), failure, false);
  printLine(kTag + QStringLiteral("addMultipleMarriages: Successfully added ") + count + QStringLiteral(" marriages."));
  for (const auto &m : marriages) logJsonLine({{"remote_batch_insert", kTable}, {"id", m.id}, {"parishId", m.parishId}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::deleteMultipleMarriages(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto s = services_;
  std::exception_ptr failure;
  try {
    auto deleting = s->api->deleteByIds(kTable, ids);
    co_await deleting;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw ServerException(textOf(failure));
}

}  // namespace sarvel
