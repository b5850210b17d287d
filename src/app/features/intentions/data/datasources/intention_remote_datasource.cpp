/*
 * Turns intentions into JSON rows of the back-end table and back, and leaves the network work to
 * the register kit. The kit's two hooks, remoteRow and readRemote, delegate to toJson and
 * fromJson, so both directions of the mapping live here. Rows given to upsertRows are JSON already
 * and pass through unconverted. A row that does not read raises FormatException, while errors of
 * the live stream reach its listener as ServerException.
 */
#include "features/intentions/data/datasources/intention_remote_datasource.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/services/security/device_id_service.h"
#include "core/utils/iso8601_text.h"
#include "data/remote/postgrest_api.h"
#include "data/remote/row_fields.h"
#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

const QString kTable = QStringLiteral("intentions");

// An absent value becomes an explicit JSON null, not a missing key, so a row from toJson has the
// same 17 keys whatever is set.
Json textOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

// Rejects the row both when the text is missing and when it does not parse, so no intention is
// built with an invalid date.
QDateTime requiredDateTime(const Json &row, const char *key) {
  const auto parsed = parseIso8601Text(row_fields::requiredText(row, key));
  if (!parsed) throw FormatException(QStringLiteral("\"%1\" is not an ISO 8601 date-time").arg(QLatin1String(key)));
  return *parsed;
}

}  // namespace

// The kit gets the bare client pointer, so client_ must own the client. It is declared before
// remote_ and is therefore destroyed after it. The parameter is copied, not moved, because
// client.get() is still read for remote_ afterwards.
IntentionRemoteDatasourceImpl::IntentionRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> postgrestApi,
                                                             std::shared_ptr<platform::backend::SupabaseClient> client,
                                                             std::shared_ptr<DeviceIdService> deviceIdService)
    : client_(client), remote_(std::move(postgrestApi), client.get(), std::move(deviceIdService)) {}

std::optional<Intention> IntentionRemoteRegister::readRemote(const Json &row, const QString &) {
  // Only a boolean true counts as deleted. The test comes before the mapping, so a deleted row is
  // skipped even if its other columns would not read.
  const Json *deleted = row_fields::member(row, "is_deleted");
  if (deleted && deleted->is_boolean() && deleted->get<bool>()) return std::nullopt;
  // The back end keeps some columns under their remote names.
  return IntentionRemoteDatasourceImpl::fromJson(SyncSchemaMapper::mapRemoteToLocal(kTable, row));
}

Json IntentionRemoteRegister::remoteRow(const Intention &intention, const QString &deviceId) {
  return IntentionRemoteDatasourceImpl::toJson(intention, deviceId);
}

Json IntentionRemoteDatasourceImpl::toJson(const Intention &i, const QString &deviceId) {
  Json row = Json::object();
  row["id"] = i.id.toStdString();
  row["parish_id"] = i.parishId.toStdString();
  row["intention_type_id"] = textOrNull(i.intentionTypeId);
  row["priest_id"] = textOrNull(i.priestId);
  row["intention_date"] = toIso8601Text(i.intentionDate).toStdString();
  row["time"] = textOrNull(i.time);
  row["description"] = i.description.toStdString();
  row["ordered_by"] = i.orderedBy.toStdString();
  row["amount"] = i.amount;
  row["is_paid"] = i.isPaid;
  row["is_recorded"] = i.isRecorded;
  row["notes"] = textOrNull(i.notes);
  row["created_at"] = toIso8601Text(i.createdAt).toStdString();
  row["updated_at"] = toIso8601Text(i.updatedAt).toStdString();
  row["is_synced"] = i.isSynced;
  row["is_deleted"] = i.isDeleted;
  // The writing device is stamped on the row; fromJson does not read it back.
  row["updated_by"] = deviceId.toStdString();
  return row;
}

Intention IntentionRemoteDatasourceImpl::fromJson(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a row is not an object"));
  Intention i;
  i.id = row_fields::requiredText(row, "id");
  i.parishId = row_fields::requiredText(row, "parish_id");
  i.intentionTypeId = row_fields::optionalText(row, "intention_type_id");
  i.priestId = row_fields::optionalText(row, "priest_id");
  i.intentionDate = requiredDateTime(row, "intention_date");
  i.time = row_fields::optionalText(row, "time");
  // Missing description is tolerated and becomes empty text, while a missing "ordered_by" rejects
  // the row.
  i.description = row_fields::optionalText(row, "description").value_or(QString());
  i.orderedBy = row_fields::requiredText(row, "ordered_by");
  // Without an amount the entity's own default stays. A number sent as text, such as "12.50" in
  // quotes, is rejected, not converted.
  if (const Json *amount = row_fields::member(row, "amount")) {
    if (!amount->is_number()) throw FormatException(QStringLiteral("\"amount\" is not a number"));
    i.amount = amount->get<double>();
  }
  i.isPaid = row_fields::flag(row, "is_paid", false);
  i.isRecorded = row_fields::flag(row, "is_recorded", false);
  i.notes = row_fields::optionalText(row, "notes");
  i.createdAt = requiredDateTime(row, "created_at");
  i.updatedAt = requiredDateTime(row, "updated_at");
  // A row without this flag counts as synced; the other flags default to false.
  i.isSynced = row_fields::flag(row, "is_synced", true);
  i.isDeleted = row_fields::flag(row, "is_deleted", false);
  return i;
}

QCoro::Task<> IntentionRemoteDatasourceImpl::upsertIntention(Intention intention) {
  return registers::RemoteCalls<IntentionRemoteRegister>::upsertWhole(remote_, std::move(intention), QStringLiteral("Błąd upsert intencji: "));
}

QCoro::Task<> IntentionRemoteDatasourceImpl::deleteIntention(QString id, qint64 revision) {
  return registers::RemoteCalls<IntentionRemoteRegister>::markDeletedOne(remote_, std::move(id), revision, QStringLiteral("Błąd usuwania intencji: "));
}

QCoro::Task<UpsertReport> IntentionRemoteDatasourceImpl::upsertRows(std::vector<Json> rows) {
  return remote_.source().upsert(std::move(rows));
}

platform::state::Stream<std::vector<Intention>> IntentionRemoteDatasourceImpl::watchIntentions(QString parishId) {
  using Out = platform::state::Stream<std::vector<Intention>>;
  platform::system::printLine(QStringLiteral("[IntentionRemoteDebug] Streaming intentions for parish ID: ") + parishId);
  auto rows = remote_.watch(parishId);
  auto client = client_;  // kept alive while the stream is
  // The kit's stream is listened to when this function runs. Lists pass through unchanged, and
  // only the error path is wrapped.
  return Out([rows, client](Out::DataFn onData, Out::ErrorFn onError) {
    return rows.listen(onData, [onError](std::exception_ptr error) {
      const QString text = describeError(error);
      platform::system::printLine(QStringLiteral("[IntentionRemoteDebug] Error in stream: ") + text);
      // The first exception's type ends here: the listener gets its description as the text of a
      // ServerException.
      onError(std::make_exception_ptr(ServerException(text)));
    });
  });
}

}  // namespace sarvel

SARVEL_REMOTE_INSTANCE(sarvel::IntentionRemoteRegister);
