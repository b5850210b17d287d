/*
 * Translates gifts and categories between entities and the back end's JSON rows and passes calls
 * on to one remote register for each kind. Reading is strict: a missing required field or a wrong
 * type throws FormatException, while a row marked deleted becomes nullopt before its other fields
 * are looked at. The register types at the top delegate to the datasource's static converters,
 * apart from the category row, which is built in place. Live streams are wrapped so that an error
 * is logged and reaches the listener as a ServerException.
 */
#include "features/offerings/data/datasources/offering_remote_datasource.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "core/registers/kind_json.h"
#include "core/services/security/device_id_service.h"
#include "core/utils/iso8601_text.h"
#include "data/remote/postgrest_api.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// Treats a missing key and an explicit null alike, so the readers below need one check for both.
// The pointer refers into row and is valid only as long as row is.
const Json *offeringMember(const Json &row, const char *key) {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return nullptr;
  return &*it;
}

// Null and a missing key fail here as a wrong type does; an empty string passes.
QString offeringRequiredText(const Json &row, const char *key) {
  const Json *v = offeringMember(row, key);
  if (!v || !v->is_string()) throw FormatException(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
  return QString::fromStdString(v->get<std::string>());
}

// Absence gives nullopt, but a value of the wrong type still throws, so a number in donor_name
// rejects the row instead of being dropped silently.
std::optional<QString> offeringOptionalText(const Json &row, const char *key) {
  const Json *v = offeringMember(row, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) throw FormatException(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
  return QString::fromStdString(v->get<std::string>());
}

// Fails in two ways with different messages: the field is not a text, or the text does not parse
// as ISO 8601.
QDateTime offeringRequiredDateTime(const Json &row, const char *key) {
  const auto parsed = parseIso8601Text(offeringRequiredText(row, key));
  if (!parsed) throw FormatException(QStringLiteral("\"%1\" is not an ISO 8601 date-time").arg(QLatin1String(key)));
  return *parsed;
}

// The fallback covers only a missing or null value; 1 or "true" is no boolean and throws.
bool offeringFlag(const Json &row, const char *key, bool fallback) {
  const Json *v = offeringMember(row, key);
  if (!v) return fallback;
  if (!v->is_boolean()) throw FormatException(QStringLiteral("\"%1\" is not a boolean").arg(QLatin1String(key)));
  return v->get<bool>();
}

// The check admits any JSON number, so a value written as 4.0 reads as 4, while the text "4"
// throws.
qint64 offeringInteger(const Json &row, const char *key, qint64 fallback) {
  const Json *v = offeringMember(row, key);
  if (!v) return fallback;
  if (!v->is_number()) throw FormatException(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
  return v->get<qint64>();
}

// Lenient about the flag's type: a text such as "yes" counts as not deleted here, and the row is
// then rejected when offeringFlag reads the same key at the end of the conversion.
bool offeringRowDeleted(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a row is not an object"));
  const Json *deleted = offeringMember(row, "is_deleted");
  return deleted && deleted->is_boolean() && deleted->get<bool>();
}

// The stream's error as the listener gets it, logged under the stream's tag.
template <typename T>
platform::state::Stream<std::vector<T>> offeringLoggedStream(platform::state::Stream<std::vector<T>> rows,
                                                             std::shared_ptr<platform::backend::SupabaseClient> client,
                                                             QString errorLine) {
  using Out = platform::state::Stream<std::vector<T>>;
  // The client is captured although the body does not use it: the registers were given only its
  // raw pointer, so the capture keeps it alive for as long as the stream exists.
  return Out([rows, client, errorLine](typename Out::DataFn onData, typename Out::ErrorFn onError) {
    return rows.listen(onData, [onError, errorLine](std::exception_ptr error) {
      const QString text = describeError(error);
      platform::system::printLine(errorLine + text);
      // Logging comes first, so an error is recorded even when the listener passed no handler. The
      // original exception type is lost on purpose of one uniform type; only its description goes
      // on.
      if (onError) onError(std::make_exception_ptr(ServerException(text)));
    });
  });
}

}  // namespace

// The second argument is ignored, since the row carries its own parish_id. A deleted row yields
// nullopt.
std::optional<OfferingEntity> OfferingRemoteRegister::readRemote(const Json &row, const QString &) {
  return OfferingRemoteDatasourceImpl::fromJson(row);
}

Json OfferingRemoteRegister::remoteRow(const OfferingEntity &offering, const QString &deviceId) {
  return OfferingRemoteDatasourceImpl::toJson(offering, deviceId);
}

std::optional<OfferingCategoryEntity> OfferingCategoryRemoteRegister::readRemote(const Json &row, const QString &) {
  return OfferingRemoteDatasourceImpl::categoryFromJson(row);
}

// Differs from a gift's row in having no revision, so a category goes out without one.
Json OfferingCategoryRemoteRegister::remoteRow(const OfferingCategoryEntity &c, const QString &deviceId) {
  using registers::kindjson::put;
  Json row = Json::object();
  row["id"] = put(c.id);
  row["parish_id"] = put(c.parishId);
  row["name"] = put(c.name);
  row["description"] = put(c.description);
  row["icon"] = put(c.icon);
  row["is_system"] = c.isSystem;
  row["sort_order"] = c.sortOrder;
  row["is_active"] = c.isActive;
  row["created_at"] = toIso8601Text(c.createdAt).toStdString();
  row["updated_at"] = toIso8601Text(c.updatedAt).toStdString();
  row["is_synced"] = c.isSynced;
  row["is_deleted"] = c.isDeleted;
  row["updated_by"] = put(deviceId);
  return row;
}

// Both registers receive the client as a raw pointer, so client_ has to own it for as long as they
// exist, and client must be copied, not moved, before get() is called. The other two pointers are
// copied first and moved last, which relies on remote_ being declared before categories_.
OfferingRemoteDatasourceImpl::OfferingRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> postgrestApi,
                                                           std::shared_ptr<platform::backend::SupabaseClient> client,
                                                           std::shared_ptr<DeviceIdService> deviceIdService)
    : client_(client),
      remote_(postgrestApi, client.get(), deviceIdService),
      categories_(std::move(postgrestApi), client.get(), std::move(deviceIdService)) {}

// The entity's own is_synced and revision are sent as they stand, and updated_by names the device
// that writes. The payment method is normalised here too, so an entity that never passed through
// fromRow still goes out with a current name.
Json OfferingRemoteDatasourceImpl::toJson(const OfferingEntity &o, const QString &deviceId) {
  using registers::kindjson::put;
  Json row = Json::object();
  row["id"] = put(o.id);
  row["parish_id"] = put(o.parishId);
  row["category_id"] = put(o.categoryId);
  row["intention_id"] = put(o.intentionId);
  row["campaign_id"] = put(o.campaignId);
  row["amount"] = o.amount;
  row["currency"] = put(o.currency);
  row["payment_method"] = put(PaymentMethods::normalised(o.paymentMethod));
  row["payment_reference"] = put(o.paymentReference);
  row["description"] = put(o.description);
  row["donor_name"] = put(o.donorName);
  row["offering_date"] = toIso8601Text(o.offeringDate).toStdString();
  row["recorded_by"] = put(o.recordedBy);
  row["created_at"] = toIso8601Text(o.createdAt).toStdString();
  row["updated_at"] = toIso8601Text(o.updatedAt).toStdString();
  row["is_synced"] = o.isSynced;
  row["is_deleted"] = o.isDeleted;
  row["revision"] = o.revision;
  row["updated_by"] = put(deviceId);
  return row;
}

std::optional<OfferingEntity> OfferingRemoteDatasourceImpl::fromJson(const Json &row) {
  // Checked first, so a deleted row with incomplete fields is skipped instead of throwing.
  if (offeringRowDeleted(row)) return std::nullopt;
  OfferingEntity o;
  o.id = offeringRequiredText(row, "id");
  o.parishId = offeringRequiredText(row, "parish_id");
  o.categoryId = offeringOptionalText(row, "category_id");
  o.intentionId = offeringOptionalText(row, "intention_id");
  o.campaignId = offeringOptionalText(row, "campaign_id");
  const Json *amount = offeringMember(row, "amount");
  // An amount has no fallback: 50 reads as 50.0, while null, a missing key and the text "50.00"
  // reject the row.
  if (!amount || !amount->is_number()) throw FormatException(QStringLiteral("\"amount\" is not a number"));
  o.amount = amount->get<double>();
  o.currency = offeringOptionalText(row, "currency").value_or(QStringLiteral("PLN"));
  // A missing method goes through the name rule as an empty string, so that rule decides the
  // default.
  o.paymentMethod = PaymentMethods::normalised(offeringOptionalText(row, "payment_method").value_or(QString()));
  o.paymentReference = offeringOptionalText(row, "payment_reference");
  o.description = offeringOptionalText(row, "description");
  o.donorName = offeringOptionalText(row, "donor_name");
  o.offeringDate = offeringRequiredDateTime(row, "offering_date");
  o.recordedBy = offeringOptionalText(row, "recorded_by");
  o.createdAt = offeringRequiredDateTime(row, "created_at");
  o.updatedAt = offeringRequiredDateTime(row, "updated_at");
  // A row from the back end counts as synchronised unless it says otherwise, and one without a
  // revision starts at 0.
  o.isSynced = offeringFlag(row, "is_synced", true);
  o.isDeleted = offeringFlag(row, "is_deleted", false);
  o.revision = offeringInteger(row, "revision", 0);
  return o;
}

// Follows fromJson's order, with the deletion check first. Only the id, parish, name and the two
// times are required; a bare row becomes an active, non-system category with sort order 0.
std::optional<OfferingCategoryEntity> OfferingRemoteDatasourceImpl::categoryFromJson(const Json &row) {
  if (offeringRowDeleted(row)) return std::nullopt;
  OfferingCategoryEntity c;
  c.id = offeringRequiredText(row, "id");
  c.parishId = offeringRequiredText(row, "parish_id");
  c.name = offeringRequiredText(row, "name");
  c.description = offeringOptionalText(row, "description");
  c.icon = offeringOptionalText(row, "icon");
  c.isSystem = offeringFlag(row, "is_system", false);
  c.sortOrder = offeringInteger(row, "sort_order", 0);
  c.isActive = offeringFlag(row, "is_active", true);
  c.createdAt = offeringRequiredDateTime(row, "created_at");
  c.updatedAt = offeringRequiredDateTime(row, "updated_at");
  c.isSynced = offeringFlag(row, "is_synced", true);
  c.isDeleted = offeringFlag(row, "is_deleted", false);
  return c;
}

// The text passed along is the prefix for the error message, so it ends in a colon and a space.
QCoro::Task<> OfferingRemoteDatasourceImpl::upsertOffering(OfferingEntity offering) {
  return registers::RemoteCalls<OfferingRemoteRegister>::upsertWhole(remote_, std::move(offering), QStringLiteral("Error upserting offering: "));
}

// The revision comes from the caller, as the remote side is given only the id and has no entity to
// take it from.
QCoro::Task<> OfferingRemoteDatasourceImpl::deleteOffering(QString id, qint64 revision) {
  return registers::RemoteCalls<OfferingRemoteRegister>::markDeletedOne(remote_, std::move(id), revision, QStringLiteral("Error deleting offering: "));
}

// The line is printed when the stream is requested, not when someone starts to listen.
platform::state::Stream<std::vector<OfferingEntity>> OfferingRemoteDatasourceImpl::watchOfferings(QString parishId) {
  platform::system::printLine(QStringLiteral("[OfferingRemote] Streaming offerings for parish ID: ") + parishId);
  return offeringLoggedStream(remote_.watch(parishId), client_,
                              QStringLiteral("[OfferingRemote] Error in offerings stream: "));
}

// Only the category table's name is compared; any other name goes to the gifts' source, so a
// further table would need its own branch here.
QCoro::Task<UpsertReport> OfferingRemoteDatasourceImpl::upsertRows(QString table, std::vector<Json> rows) {
  if (table == categories_.source().table()) return categories_.source().upsert(std::move(rows));
  return remote_.source().upsert(std::move(rows));
}

// Works as watchOfferings does, with its own error line so that the log tells the two streams
// apart.
platform::state::Stream<std::vector<OfferingCategoryEntity>> OfferingRemoteDatasourceImpl::watchCategories(
    QString parishId) {
  platform::system::printLine(QStringLiteral("[OfferingRemote] Streaming categories for parish ID: ") + parishId);
  return offeringLoggedStream(categories_.watch(parishId), client_,
                              QStringLiteral("[OfferingRemote] Error in categories stream: "));
}

}  // namespace sarvel

// Each remote register type used above is instantiated here once, outside the namespace and after
// its readRemote and remoteRow are defined.
SARVEL_REMOTE_INSTANCE(sarvel::OfferingRemoteRegister);
SARVEL_REMOTE_INSTANCE(sarvel::OfferingCategoryRemoteRegister);
