#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "features/sacraments/marriages/data/models/marriage_model.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::attempt;
using platform::system::printLine;
using registers::remoteErrorText;

namespace {

const QString kMarriageRemoteTag = QStringLiteral("[MarriageRemoteDebug] ");

void marriageRemoteLine(std::initializer_list<std::pair<const char *, QString>> members) {
  Json line = Json::object();
  for (const auto &[k, v] : members) line[k] = v.toStdString();
  printLine(json::dump(line));
}

// An error answer is logged with the back end's message; anything else as
// an unknown error. Either way the caller gets a ServerException.
void marriageRemoteFailed(const platform::state::Attempt<void> &outcome, const QString &operation,
                          bool logUnknown = true) {
  if (outcome.ok()) return;
  const QString message = remoteErrorText(outcome.error());
  if (registers::isBackendAnswer(outcome.error()))
    printLine(kMarriageRemoteTag + operation + QStringLiteral(": ") + message);
  else if (logUnknown)
    printLine(kMarriageRemoteTag + operation + QStringLiteral(": Unknown error: ") + message);
  throw ServerException(message);
}

[[noreturn]] void marriageFetchFailed(const std::exception_ptr &error) {
  const QString message = remoteErrorText(error);
  printLine(kMarriageRemoteTag + QStringLiteral("fetchMarriages: Unknown error: ") + message);
  throw ServerException(message);
}

// The back end did not keep every row whole: the rows must not count as stored.
QCoro::Task<> marriageUpsertWhole(registers::RegisterRemote<MarriageRemoteRegister> remote,
                                  std::vector<Marriage> marriages) {
  auto sending = remote.upsert(std::move(marriages));
  const QStringList notTaken = co_await sending;
  if (!notTaken.isEmpty())
    throw ServerException(QStringLiteral("Marriages not stored on the server: ") + notTaken.join(QStringLiteral(", ")));
}

}  // namespace

std::optional<Marriage> MarriageRemoteRegister::readRemote(const Json &row, const QString &) {
  if (row.is_object() && row.value("is_deleted", Json()) == Json(true)) return std::nullopt;
  return MarriageModel::fromJson(row).toEntity();
}

Json MarriageRemoteRegister::remoteRow(const Marriage &marriage, const QString &deviceId) {
  return MarriageRemoteDatasourceImpl::directRow(marriage, deviceId);
}

MarriageRemoteDatasourceImpl::MarriageRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                           platform::backend::SupabaseClient *client,
                                                           std::shared_ptr<DeviceIdService> deviceIds)
    : remote_(std::move(api), client, std::move(deviceIds)) {}

Json MarriageRemoteDatasourceImpl::directRow(const Marriage &marriage, const QString &deviceId) {
  Json row = MarriageModel::fromEntity(marriage).toJson();
  row["updated_by"] = deviceId.toStdString();
  const Json &priest = row["priest_performing"];
  row["minister"] = priest.is_null() ? Json("") : priest;
  // A record without a banns list leaves the back end's list as it is.
  if (!marriage.bannsPublishedDates) row.erase("banns_published_dates");
  return row;
}

std::vector<Marriage> MarriageRemoteDatasourceImpl::liveMarriages(const std::vector<Json> &rows) {
  return registers::RegisterRemote<MarriageRemoteRegister>::entitiesOf(rows, QString());
}

QCoro::Task<std::vector<Marriage>> MarriageRemoteDatasourceImpl::fetchMarriages(QString parishId) {
  auto remote = remote_;
  printLine(kMarriageRemoteTag + QStringLiteral("fetchMarriages: Fetching marriages for parish ID: ") + parishId);
  auto reading = attempt(remote.source().fetchRows(parishId));
  auto rows = co_await reading;
  if (!rows.ok()) marriageFetchFailed(rows.error());
  printLine(kMarriageRemoteTag + QStringLiteral("fetchMarriages: Received ") + QString::number(rows.value().size()) +
            QStringLiteral(" marriages from Supabase (via API)."));
  std::vector<Marriage> marriages;
  try {
    marriages = liveMarriages(rows.value());
  } catch (...) {
    marriageFetchFailed(std::current_exception());
  }
  printLine(kMarriageRemoteTag + QStringLiteral("fetchMarriages: Mapped ") + QString::number(marriages.size()) +
            QStringLiteral(" marriages to entities."));
  co_return marriages;
}

platform::state::Stream<std::vector<Marriage>> MarriageRemoteDatasourceImpl::watchMarriages(QString parishId) {
  printLine(kMarriageRemoteTag + QStringLiteral("watchMarriages: Streaming marriages for parish ID: ") + parishId);
  const auto errorLine = [](const QString &message) {
    printLine(kMarriageRemoteTag + QStringLiteral("watchMarriages: Error in stream: ") + message);
  };
  return registers::serverErrorStream(remote_.watch(parishId), {}, errorLine);
}

QCoro::Task<> MarriageRemoteDatasourceImpl::addMarriage(Marriage marriage) {
  auto remote = remote_;
  printLine(kMarriageRemoteTag + QStringLiteral("addMarriage: Adding marriage with ID: ") + marriage.id);
  printLine(kMarriageRemoteTag + QStringLiteral("🌐 REMOTE ADD STARTED"));
  printLine(kMarriageRemoteTag + QStringLiteral("📋 Certificate Number: \"") + marriage.certificateNumber +
            QLatin1Char('"'));
  printLine(kMarriageRemoteTag + QStringLiteral("📤 PAYLOAD to Supabase:"));
  printLine(kMarriageRemoteTag + QStringLiteral("📤 certificate_number: \"") + marriage.certificateNumber +
            QLatin1Char('"'));
  auto sending = attempt(marriageUpsertWhole(remote, {marriage}));
  const auto sent = co_await sending;
  marriageRemoteFailed(sent, QStringLiteral("addMarriage"));
  printLine(kMarriageRemoteTag + QStringLiteral("addMarriage: Successfully added marriage with ID: ") + marriage.id);
  marriageRemoteLine({{"remote_insert", remote.source().table()},
                      {"id", marriage.id},
                      {"parishId", marriage.parishId},
                      {"certificateNumber", marriage.certificateNumber}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::updateMarriage(Marriage marriage) {
  auto remote = remote_;
  printLine(kMarriageRemoteTag + QStringLiteral("updateMarriage: Updating marriage with ID: ") + marriage.id);
  auto sending = attempt(marriageUpsertWhole(remote, {marriage}));
  const auto sent = co_await sending;
  marriageRemoteFailed(sent, QStringLiteral("updateMarriage"));
  printLine(kMarriageRemoteTag + QStringLiteral("updateMarriage: Successfully updated marriage with ID: ") + marriage.id);
  marriageRemoteLine({{"remote_update", remote.source().table()}, {"id", marriage.id}, {"parishId", marriage.parishId}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::deleteMarriage(QString id, QString parishId) {
  auto remote = remote_;
  printLine(kMarriageRemoteTag + QStringLiteral("deleteMarriage: Deleting marriage with ID: ") + id +
            QStringLiteral(" for parish: ") + parishId);
  auto deleting = attempt(remote.deleteByIds(QStringList{id}));
  const auto deleted = co_await deleting;
  marriageRemoteFailed(deleted, QStringLiteral("deleteMarriage"));
  printLine(kMarriageRemoteTag + QStringLiteral("deleteMarriage: Successfully deleted marriage with ID: ") + id);
  marriageRemoteLine({{"remote_delete", remote.source().table()}, {"id", id}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::addMultipleMarriages(std::vector<Marriage> marriages) {
  auto remote = remote_;
  const QString count = QString::number(marriages.size());
  printLine(kMarriageRemoteTag + QStringLiteral("addMultipleMarriages: Adding ") + count + QStringLiteral(" marriages."));
  auto sending = attempt(marriageUpsertWhole(remote, marriages));
  const auto sent = co_await sending;
  marriageRemoteFailed(sent, QStringLiteral("addMultipleMarriages"), false);
  printLine(kMarriageRemoteTag + QStringLiteral("addMultipleMarriages: Successfully added ") + count +
            QStringLiteral(" marriages."));
  for (const auto &m : marriages)
    marriageRemoteLine({{"remote_batch_insert", remote.source().table()}, {"id", m.id}, {"parishId", m.parishId}});
}

QCoro::Task<> MarriageRemoteDatasourceImpl::deleteMultipleMarriages(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto remote = remote_;
  auto deleting = attempt(remote.deleteByIds(ids));
  const auto deleted = co_await deleting;
  if (!deleted.ok()) throw ServerException(remoteErrorText(deleted.error()));
}

}  // namespace sarvel
