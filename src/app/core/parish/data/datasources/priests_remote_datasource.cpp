/*
 * Turns Priest values into JSON rows and back, and carries them over the shared PostgrestApi
 * handle. Reading selects the parish's rows, parses each one strictly and drops the deleted ones.
 * Adding and updating build a row, send it as an upsert and, if the main-priest column is the
 * trouble, send it once more under the other key. An upsert that reports a refused or incomplete
 * row becomes an exception, so a write that returns normally was stored whole.
 */
#include "core/parish/data/datasources/priests_remote_datasource.h"

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "data/remote/postgrest_api.h"
#include "platform/backend/backend_error.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::BackendError;
using platform::backend::PostgrestError;

namespace {

const QString kRemotePriestsTable = QStringLiteral("priests");

// Being noreturn, it lets the helpers below use it as a guard and read the value straight after
// the check.
[[noreturn]] void malformed(const char *key) {
  throw ServerException(QStringLiteral("priest row without a valid \"%1\"").arg(QLatin1String(key)));
}

// An absent key, a null and a number all throw; an empty string is text and passes.
QString requiredPriestText(const Json &row, const char *key) {
  if (!row.contains(key) || !row[key].is_string()) malformed(key);
  return QString::fromStdString(row[key].get<std::string>());
}

// No conversion takes place: 1 or "true" in place of a JSON boolean throws.
bool requiredBool(const Json &row, const char *key) {
  if (!row.contains(key) || !row[key].is_boolean()) malformed(key);
  return row[key].get<bool>();
}

// An absent or null date becomes the current time, while text that cannot be parsed throws. A
// whole number counts as seconds since the epoch, so 86400 gives 1970-01-02 00:00 UTC. Values of
// other kinds also give the current time.
QDateTime dateOf(const Json &row, const char *key) {
  if (!row.contains(key) || row[key].is_null()) return platform::system::nowUtc().toUTC();
  const Json &value = row[key];
  if (value.is_string()) {
    const auto parsed = parseIso8601Text(QString::fromStdString(value.get<std::string>()));
    if (!parsed) malformed(key);
    return *parsed;
  }
  if (value.is_number_integer()) return QDateTime::fromSecsSinceEpoch(value.get<qint64>(), Qt::UTC);
  return platform::system::nowUtc().toUTC();
}

// The first key with a non-null value decides: {"is_main": null, "isMain": true} gives true. With
// neither key the priest is not the main one.
bool isMainOf(const Json &row) {
  for (const char *key : {"is_main", "isMain"})
    if (row.contains(key) && !row[key].is_null()) return requiredBool(row, key);
  return false;
}

// The back end has no main-priest column under that name.
bool lacksMainColumn(const std::exception_ptr &error) {
  // Rethrowing is the way to get the type back out of an exception_ptr; the handlers then sort by
  // it.
  try {
    std::rethrow_exception(error);
  } catch (const PostgrestError &e) {
    // This code decides alone. Other errors must name is_main and also speak of a column or of
    // something not found.
    if (e.code() == QLatin1String("42703")) return true;
    const QString m = e.message().toLower();
    return m.contains(QLatin1String("is_main")) &&
           (m.contains(QLatin1String("column")) || m.contains(QLatin1String("could not find")));
  } catch (const BackendError &e) {
    const QString m = e.message().toLower();
    return m.contains(QLatin1String("is_main")) &&
           (m.contains(QLatin1String("column")) || m.contains(QLatin1String("could not find")));
  } catch (...) {
    return false;
  }
}

// The upsert can return normally although the row was not stored as sent, so the report is checked
// here and turned into exceptions.
QCoro::Task<> sendRow(std::shared_ptr<PostgrestApi> api, Json row) {
  std::vector<Json> rows{std::move(row)};
  auto sending = api->upsert(kRemotePriestsTable, std::move(rows));
  const UpsertReport report = co_await sending;
  // A row refused one by one, or stored without a column the server dropped, did not arrive whole.
  if (!report.failedRowIds.isEmpty()) throw ServerException(QStringLiteral("priest refused by the back end"));
  if (!report.incompleteRowIds.isEmpty())
    throw ServerException(QStringLiteral("priest stored without the columns ") + report.droppedColumns.join(u','));
}

// Only a failure that lacksMainColumn recognises leads to a second attempt; there is no third.
QCoro::Task<> upsertWithFallback(std::shared_ptr<PostgrestApi> api, Json row, QString failureLine) {
  std::exception_ptr failure;
  try {
    auto sending = sendRow(api, row);
    co_await sending;
    co_return;
  } catch (...) {
    // Kept for later because co_await is not allowed inside a catch handler, and the retry has to
    // wait.
    failure = std::current_exception();
  }
  try {
    // Other failures are rethrown inside this try so that they reach the same log line as a failed
    // retry.
    if (!lacksMainColumn(failure)) std::rethrow_exception(failure);
    // The value moves to the other key, {"is_main": true} becoming {"isMain": true}; it is read
    // from the untouched row, since the copy has already lost it.
    Json renamed = row;
    renamed.erase("is_main");
    renamed["isMain"] = row["is_main"];
    auto retrying = sendRow(api, std::move(renamed));
    co_await retrying;
  } catch (...) {
    platform::system::printLine(failureLine + describeError(std::current_exception()));
    throw;
  }
}

}  // namespace

PriestsRemoteDataSourceImpl::PriestsRemoteDataSourceImpl(std::shared_ptr<PostgrestApi> api) : api_(std::move(api)) {}

// A value that is not an object is reported as a missing id. The title may be absent or null, but
// is_deleted must be present. The result counts as synchronised because it comes from the back
// end.
Priest PriestsRemoteDataSourceImpl::fromRemoteRow(const Json &row) {
  if (!row.is_object()) malformed("id");
  std::optional<QString> title;
  if (row.contains("title") && !row["title"].is_null()) title = requiredPriestText(row, "title");
  return Priest({.id = requiredPriestText(row, "id"),
                 .parishId = requiredPriestText(row, "parish_id"),
                 .firstName = requiredPriestText(row, "first_name"),
                 .lastName = requiredPriestText(row, "last_name"),
                 .title = title,
                 .createdAt = dateOf(row, "created_at"),
                 .updatedAt = dateOf(row, "updated_at"),
                 .isSynced = true,
                 .isDeleted = requiredBool(row, "is_deleted"),
                 .isMain = isMainOf(row)});
}

// The synchronised flag stays on the device. A missing title is sent as an explicit null rather
// than left out.
Json PriestsRemoteDataSourceImpl::remoteRow(const Priest &priest) {
  Json r = Json::object();
  r["id"] = priest.id();
  r["parish_id"] = priest.parishId();
  r["first_name"] = priest.firstName();
  r["last_name"] = priest.lastName();
  r["title"] = priest.title() ? Json(*priest.title()) : Json();
  // In UTC: a text without offset would be read in the server's zone.
  r["created_at"] = toIso8601Text(priest.createdAt().toUTC());
  r["updated_at"] = toIso8601Text(priest.updatedAt().toUTC());
  r["is_deleted"] = priest.isDeleted();
  r["is_main"] = priest.isMain();
  return r;
}

QCoro::Task<std::vector<Priest>> PriestsRemoteDataSourceImpl::listPriests(QString parishId) {
  // The coroutine's own copy keeps the access layer alive even if this object is destroyed while
  // the request is pending.
  auto api = api_;
  SelectOptions options;
  options.parishId = parishId;
  auto fetching = api->select(kRemotePriestsTable, options);
  const std::vector<Json> rows = co_await fetching;
  std::vector<Priest> out;
  for (const auto &row : rows) {
    Priest priest = fromRemoteRow(row);
    // Marked rows are not the parish's priests any more.
    if (!priest.isDeleted()) out.push_back(std::move(priest));
  }
  co_return out;
}

// Adding and updating send the same upsert and differ only in the text logged on failure.
QCoro::Task<> PriestsRemoteDataSourceImpl::addPriest(Priest priest) {
  auto sending = upsertWithFallback(api_, remoteRow(priest), QStringLiteral("DEBUG: Error adding priest to Supabase: "));
  co_await sending;
}

QCoro::Task<> PriestsRemoteDataSourceImpl::updatePriest(Priest priest) {
  auto sending =
      upsertWithFallback(api_, remoteRow(priest), QStringLiteral("DEBUG: Error updating priest in Supabase: "));
  co_await sending;
}

// The two lists run in parallel, one revision for each id.
QCoro::Task<> PriestsRemoteDataSourceImpl::deletePriest(QString id, qint64 revision) {
  auto api = api_;
  auto deleting = api->deleteByIds(kRemotePriestsTable, QStringList{id}, QList<qint64>{revision});
  co_await deleting;
}

}  // namespace sarvel
