#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"
#include "platform/system/time_source.h"

namespace sarvel {

using registers::serverErrorAs;
using platform::state::Stream;

namespace {

bool present(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }

// The first key present and not null, else the next.
const Json *firstOf(const Json &row, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (present(row, k)) return &row[k];
  return nullptr;
}

QString text(const Json &row, std::initializer_list<const char *> keys) {
  const Json *v = firstOf(row, keys);
  if (!v) return {};
  return v->is_string() ? QString::fromStdString(v->get<std::string>()) : QString::fromStdString(v->dump());
}

std::optional<QString> optionalText(const Json &row, std::initializer_list<const char *> keys) {
  if (!firstOf(row, keys)) return std::nullopt;
  return text(row, keys);
}

QString requiredText(const Json &row, const char *key) {
  if (!present(row, key) || !row[key].is_string())
    throw FormatException(QStringLiteral("missing \"%1\" in a baptism row").arg(QLatin1String(key)));
  return QString::fromStdString(row[key].get<std::string>());
}

std::optional<int> age(const Json &row, const char *key) {
  if (!present(row, key)) return std::nullopt;
  const Json &v = row[key];
  if (!v.is_number_integer()) throw FormatException(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
  return int(v.get<qint64>());
}

QDateTime timeOrNow(const Json &row, const char *key) {
  if (present(row, key) && row[key].is_string())
    if (auto t = parseIso8601Text(QString::fromStdString(row[key].get<std::string>()))) return *t;
  return platform::system::nowUtc().toLocalTime();
}

QDateTime requiredDate(const Json &row, const char *key) {
  if (present(row, key) && row[key].is_string())
    if (auto t = parseIso8601Text(QString::fromStdString(row[key].get<std::string>()))) return *t;
  throw FormatException(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(key)));
}

std::optional<QDateTime> optionalDate(const Json &row, const char *key) {
  if (!present(row, key)) return std::nullopt;
  if (row[key].is_string() && row[key].get_ref<const std::string &>().empty()) return std::nullopt;
  return requiredDate(row, key);
}

template <typename T>
Json orNull(const std::optional<T> &value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

BaptismRemoteDatasourceImpl::BaptismRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                         platform::backend::SupabaseClient *client,
                                                         std::shared_ptr<DeviceIdService> deviceId)
    : remote_(std::move(api), client, std::move(deviceId)) {}

std::optional<Baptism> BaptismRemoteDatasourceImpl::readRow(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a baptism row is not an object"));
  if (present(row, "is_deleted") && row["is_deleted"] == true) return std::nullopt;
  BaptismFields f;
  f.id = requiredText(row, "id");
  f.parishId = requiredText(row, "parish_id");
  // The back end keeps the act number and the place under the names the
  // upload writes (document_number, place_of_baptism) as well.
  f.baptismNumber = text(row, {"baptism_number", "document_number"});
  f.baptizedFirstName = text(row, {"baptized_first_name"});
  f.baptizedLastName = text(row, {"baptized_last_name"});
  f.isDeleted = false;
  f.createdAt = timeOrNow(row, "created_at");
  f.updatedAt = timeOrNow(row, "updated_at");
  f.baptismDate = requiredDate(row, "baptism_date");
  f.birthDate = optionalDate(row, "birth_date");
  f.birthPlace = text(row, {"birth_place", "place_of_baptism"});
  f.birthCertificateNumber = text(row, {"birth_certificate_number"});
  f.priest = baptisms::Priest(optionalText(row, {"priest_title", "minister_title"}),
                              text(row, {"priest_first_name", "minister_first_name"}),
                              text(row, {"priest_last_name", "minister_last_name"}));
  f.father = Parent(text(row, {"father_first_name"}), text(row, {"father_last_name"}), std::nullopt,
                    age(row, "father_age"), text(row, {"father_religion"}), text(row, {"father_address"}));
  f.mother = Parent(text(row, {"mother_first_name"}), text(row, {"mother_last_name"}),
                    optionalText(row, {"mother_maiden_name"}), age(row, "mother_age"), text(row, {"mother_religion"}),
                    text(row, {"mother_address"}));
  f.parentsConnection = present(row, "parents_connection_type") && row["parents_connection_type"].is_string()
                            ? parseParentsConnectionType(text(row, {"parents_connection_type"}))
                            : ParentsConnectionType::married;
  f.godfather = Godparent(text(row, {"godfather_first_name"}), text(row, {"godfather_last_name"}),
                          age(row, "godfather_age"), text(row, {"godfather_religion"}), text(row, {"godfather_address"}));
  f.godmother = Godparent(text(row, {"godmother_first_name"}), text(row, {"godmother_last_name"}),
                          age(row, "godmother_age"), text(row, {"godmother_religion"}), text(row, {"godmother_address"}));
  f.priestEntries = optionalText(row, {"priest_entries", "minister_entries"});
  f.notes = optionalText(row, {"notes"});
  f.isSynced = false;
  f.isMotherAddressSameAsFather = false;
  return Baptism(std::move(f));
}

Json BaptismRemoteDatasourceImpl::bulkRow(const Baptism &b) {
  Json j = Json::object();
  j["id"] = b.id();
  j["parish_id"] = b.parishId();
  j["baptism_number"] = b.baptismNumber();
  j["baptized_first_name"] = b.baptizedFirstName();
  j["baptized_last_name"] = b.baptizedLastName();
  j["is_deleted"] = b.isDeleted();
  j["created_at"] = toIso8601Text(b.createdAt().toUTC());
  j["updated_at"] = toIso8601Text(b.updatedAt().toUTC());
  j["baptism_date"] = toIso8601Text(b.baptismDate());
  j["birth_date"] = b.birthDate() ? Json(toIso8601Text(*b.birthDate())) : Json(nullptr);
  j["birth_place"] = b.birthPlace();
  j["birth_certificate_number"] = b.birthCertificateNumber();
  j["priest_first_name"] = b.priest().firstName();
  j["priest_last_name"] = b.priest().lastName();
  j["priest_title"] = orNull(b.priest().title());
  writeBaptismFamilyColumns(j, b);
  return j;
}

std::optional<Baptism> BaptismRemoteRegister::readRemote(const Json &row, const QString &) {
  return BaptismRemoteDatasourceImpl::readRow(row);
}

Json BaptismRemoteRegister::remoteRow(const Baptism &baptism, const QString &) {
  return BaptismRemoteDatasourceImpl::bulkRow(baptism);
}

QCoro::Task<std::vector<Baptism>> BaptismRemoteDatasourceImpl::fetchBaptisms(QString parishId) {
  return serverErrorAs(remote_.fetch(parishId), QStringLiteral("Błąd pobierania chrztów z serwera: "));
}

Stream<std::vector<Baptism>> BaptismRemoteDatasourceImpl::watchBaptisms(QString parishId) {
  return registers::serverErrorStream(remote_.watch(parishId));
}

QCoro::Task<> BaptismRemoteDatasourceImpl::deleteBaptism(QString id) {
  return serverErrorAs(remote_.markDeleted(QStringList{id}), QStringLiteral("Błąd usuwania chrztu z serwera: "));
}

QCoro::Task<> BaptismRemoteDatasourceImpl::deleteMultipleBaptisms(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto marking = serverErrorAs(remote_.markDeleted(ids), QStringLiteral("Błąd masowego usuwania chrztów z serwera: "));
  co_await marking;
}

QCoro::Task<> BaptismRemoteDatasourceImpl::addMultipleBaptisms(std::vector<Baptism> baptisms) {
  auto sending =
      serverErrorAs(remote_.upsert(std::move(baptisms)), QStringLiteral("Błąd synchronizacji chrztów z serwerem: "));
  const QStringList notTaken = co_await sending;
  // Rows that did not arrive whole must not be marked synchronised.
  if (!notTaken.isEmpty())
    throw ServerException(QStringLiteral("Błąd synchronizacji chrztów z serwerem: rows not stored on the server: ") +
                          notTaken.join(QStringLiteral(", ")));
}

}  // namespace sarvel
