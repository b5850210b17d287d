#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_remote_calls.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

using registers::serverErrorAs;
using platform::state::Stream;

namespace {

bool present(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }

QString requiredText(const Json &row, const char *key) {
  if (!present(row, key) || !row[key].is_string())
    throw FormatException(QStringLiteral("missing \"%1\" in a baptism row").arg(QLatin1String(key)));
  return QString::fromStdString(row[key].get<std::string>());
}

QDateTime timeOrNow(const Json &row, const char *key) {
  if (present(row, key) && row[key].is_string())
    if (auto t = parseIso8601Text(QString::fromStdString(row[key].get<std::string>()))) return *t;
  return platform::system::nowUtc().toLocalTime();
}

// One column of a back-end row: its key, else the first older name present.
struct BaptismRemoteField {
  const registers::FieldInfo<BaptismColumns> *field;
  std::vector<std::string> keys;

  const Json *in(const Json &row) const {
    for (const auto &k : keys) {
      const auto it = row.find(k);
      if (it != row.end() && !it->is_null()) return &*it;
    }
    return nullptr;
  }

  // Any text is taken as it stands and any other value by its JSON text; an
  // age must be a whole number and a date read as one.
  registers::FieldValue read(const Json &row) const {
    const Json *v = in(row);
    if (field->type == registers::FieldType::Integer) {
      if (!v) return std::monostate{};
      if (!v->is_number_integer())
        throw FormatException(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(field->key)));
      return qint64(v->get<qint64>());
    }
    const QString text = !v ? QString()
                         : v->is_string() ? QString::fromStdString(v->get<std::string>())
                                          : QString::fromStdString(v->dump());
    if (field->type == registers::FieldType::DateTime) {
      if (field->optional && text.isEmpty() && (!v || v->is_string())) return std::monostate{};
      const auto t = v && v->is_string() ? parseIso8601Text(text) : std::nullopt;
      if (!t) throw FormatException(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(field->key)));
      return *t;
    }
    if (!v && field->optional) return std::monostate{};
    return text;
  }
};

// The columns a received copy writes, with the names the back end may give them.
const std::vector<BaptismRemoteField> &baptismRemoteFields() {
  static const std::vector<BaptismRemoteField> fields = [] {
    std::vector<BaptismRemoteField> out;
    for (const auto &column : BaptismRegister::description().columns) {
      if (!(column.carries & registers::InBackendRow)) continue;
      BaptismRemoteField f{BaptismColumnsKind::fields().byKey(column.local), {column.remote.toStdString()}};
      for (const auto &older : column.olderRemoteNames) f.keys.push_back(older.toStdString());
      out.push_back(std::move(f));
    }
    return out;
  }();
  return fields;
}

}  // namespace

BaptismRemoteDatasourceImpl::BaptismRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                         platform::backend::SupabaseClient *client,
                                                         std::shared_ptr<DeviceIdService> deviceId)
    : remote_(std::move(api), client, std::move(deviceId)) {}

std::optional<Baptism> BaptismRemoteDatasourceImpl::readRow(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a baptism row is not an object"));
  if (present(row, "is_deleted") && row["is_deleted"] == true) return std::nullopt;
  BaptismColumns c;
  for (const auto &f : baptismRemoteFields()) f.field->set(c, f.read(row));
  c.id = requiredText(row, "id");
  c.parishId = requiredText(row, "parish_id");
  c.createdAt = timeOrNow(row, "created_at");
  c.updatedAt = timeOrNow(row, "updated_at");
  // Not synchronised, not deleted, the mother's address flag false.
  return Baptism(baptismFieldsFromColumns(c));
}

Json BaptismRemoteDatasourceImpl::bulkRow(const Baptism &b) {
  BaptismColumns c = baptismColumns(b);
  c.createdAt = c.createdAt.toUTC();
  c.updatedAt = c.updatedAt.toUTC();
  const Json all = c.toJson();
  // The identity and both times first, the minister's title after the names;
  // then every other column the upload carries, in the table's order.
  Json j = c.toJsonPicking({"id", "parish_id", "baptism_number", "baptized_first_name", "baptized_last_name",
                            "is_deleted", "created_at", "updated_at", "baptism_date", "birth_date", "birth_place",
                            "birth_certificate_number", "priest_first_name", "priest_last_name", "priest_title"});
  for (const auto &column : BaptismRegister::description().columns) {
    const std::string key = column.remote.toStdString();
    if ((column.carries & registers::InBulkUpload) && !j.contains(key)) j[key] = all.at(key);
  }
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
