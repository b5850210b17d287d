/*
 * Carries a register's rows between the app and its back-end table, and turns failures into
 * ServerExceptions with a caller-given prefix. RegisterRemoteSource holds the table name, API,
 * client and device service in one shared block, and its methods hand these to free coroutines.
 * Fetches, upserts and deletions go through the PostgREST API, while soft-deletion marks and the
 * live stream use the Supabase client directly. The helpers in remote_rows build rows and report
 * the ids not taken. Those in remote_calls await such work first and print their JSON log line
 * only once it has succeeded.
 */
#include "core/registers/register_remote_source.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>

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

// The parameters of these coroutines are taken by value because they live in the coroutine frame.
// A reference could dangle once the coroutine suspends and its caller returns.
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

QCoro::Task<> remoteSourceDelete(std::shared_ptr<PostgrestApi> api, QString table, QStringList ids,
                                 QList<qint64> revisions) {
  auto deleting = api->deleteByIds(table, ids, revisions);
  co_await deleting;
}

QCoro::Task<QString> remoteSourceDevice(std::shared_ptr<DeviceIdService> deviceIds) {
  // A register whose REST layer stamps the device itself gives no service.
  if (!deviceIds) co_return QString();
  auto reading = deviceIds->getDeviceId();
  co_return co_await reading;
}

// Soft-deletes rows by an update rather than removing them. The client comes as a QPointer, which
// turns null when the object is destroyed, so it is looked at after the wait for the device id and
// not before.
QCoro::Task<> remoteSourceMark(QPointer<platform::backend::SupabaseClient> client,
                               std::shared_ptr<DeviceIdService> deviceIds, QString table, QStringList ids,
                               QList<qint64> revisions) {
  auto reading = deviceIds->getDeviceId();
  const QString deviceId = co_await reading;
  if (!client) throw platform::backend::NetworkError(QStringLiteral("back-end client is gone"));
  // Each mark names the revision its deletion was made at: one held up in
  // the network past a later change of its row (the undo of the deletion)
  // is older than that change, and the back end keeps the row.
  QMap<qint64, QStringList> byRevision;
  // Ids and revisions are paired by index, and one request goes out per distinct revision. Ids a,
  // b, c with revisions 5, 7, 5 give {5: [a, c], 7: [b]}, so two requests, the lower revision
  // first. An id past the end of the revisions list gets revision 0.
  for (qsizetype i = 0; i < ids.size(); ++i) byRevision[revisions.value(i)] << ids[i];
  // Taken once before the loop, so the rows of one call share the same updated_at even when they
  // go out in several requests.
  const std::string now = toIso8601Text(platform::system::nowUtc().toUTC()).toStdString();
  for (auto it = byRevision.cbegin(); it != byRevision.cend(); ++it) {
    const Json body = {{"is_deleted", true}, {"updated_at", now}, {"updated_by", deviceId.toStdString()},
                       {"revision", it.key()}};
    auto query = client->from(table);
    if (it.value().size() == 1)
      query.update(body, true).eq(QStringLiteral("id"), it.value().front().toStdString());
    else
      query.update(body, true).in(QStringLiteral("id"), it.value());
    auto sending = query.execute();
    const auto answer = co_await sending;
    // A mark that met no row (its record's own upsert still on its way, or
    // a newer row kept) is not taken: the deletion stays unsynchronised and
    // goes up through its outbox entry, which writes the row as deleted.
    QSet<QString> marked;
    if (answer.data.is_array())
      for (const auto &row : answer.data)
        if (row.is_object() && row.contains("id") && row["id"].is_string())
          marked.insert(QString::fromStdString(row["id"].get<std::string>()));
    // The first unmarked id ends the whole call. Groups sent earlier stay marked and later ones
    // are not sent: if revision 5 fails in the example of 5 and 7, the request for 7 never goes
    // out.
    for (const auto &id : it.value())
      if (!marked.contains(id))
        throw platform::backend::BackendError(QStringLiteral("the back end holds no row to mark deleted: ") + id);
  }
}

}  // namespace

// The block is const and shared, so copying a source copies only a pointer. The remote_calls
// coroutines rely on this when they take their source by value.
RegisterRemoteSource::RegisterRemoteSource(QString table, std::shared_ptr<PostgrestApi> api,
                                           platform::backend::SupabaseClient *client,
                                           std::shared_ptr<DeviceIdService> deviceIds)
    : services_(std::make_shared<const Services>(Services{std::move(table), std::move(api), client, std::move(deviceIds)})) {}

// Passes the shared members on instead of being a coroutine itself. A member coroutine would keep
// using `this` after suspending, which fails when the source was a temporary.
QCoro::Task<std::vector<Json>> RegisterRemoteSource::fetchRows(QString parishId) const {
  return remoteSourceFetch(services_->api, services_->table, std::move(parishId));
}

// The stream captures the shared block and not `this`, so it can be listened to after the source
// is gone. Nothing is opened until someone listens.
platform::state::Stream<platform::backend::TableRowsChange> RegisterRemoteSource::watchRowChanges(
    QString parishId) const {
  using Rows = platform::state::Stream<platform::backend::TableRowsChange>;
  auto services = services_;
  return Rows([services, parishId](Rows::DataFn onData, Rows::ErrorFn onError) {
    // The client is tested at each listen, since it may have gone after the stream was made. The
    // listener then gets one error, if it gave a handler, and an empty subscription.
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

QCoro::Task<> RegisterRemoteSource::deleteByIds(QStringList ids, QList<qint64> revisions) const {
  return remoteSourceDelete(services_->api, services_->table, std::move(ids), std::move(revisions));
}

QCoro::Task<> RegisterRemoteSource::markDeleted(QStringList ids, QList<qint64> revisions) const {
  return remoteSourceMark(services_->client, services_->deviceIds, services_->table, std::move(ids),
                          std::move(revisions));
}

// Keeps the order of `ids` and ignores undelivered rows that are not among them: ids a, b, c with
// undelivered c, x, a give a, c. An empty result means that no given id was reported undelivered.
QStringList rowsNotTaken(const UpsertReport &report, const QStringList &ids) {
  const QStringList undelivered = report.undeliveredRowIds();
  QStringList out;
  for (const auto &id : ids)
    if (undelivered.contains(id)) out << id;
  return out;
}

// Listed error types give their own message, and anything else goes to describeError. The pointer
// must not be null, because std::rethrow_exception requires an exception to throw.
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

// Handlers are tried in order, so the timeout and network cases must stay above BackendError.
// Otherwise, where they are also BackendErrors, a request that got no reply would count as an
// answer.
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

// Never returns normally. The original exception's type is lost, and only its text survives behind
// the prefix.
void throwServerError(const QString &prefix, const std::exception_ptr &error) {
  throw ServerException(prefix + remoteErrorText(error));
}

// Emits the template here for the two result types used below: void for marks and deletions,
// QStringList for upserts.
template QCoro::Task<> serverErrorAs<void>(QCoro::Task<>, QString);
template QCoro::Task<QStringList> serverErrorAs<QStringList>(QCoro::Task<QStringList>, QString);

namespace remote_rows {

// Builds `count` rows through the callbacks and returns the ids that were not taken. Both
// callbacks run after the device id has been awaited, so whatever they capture by reference must
// still be alive then. With a count of 0 neither the device id nor the back end is asked.
QCoro::Task<QStringList> upserted(RegisterRemoteSource source, std::size_t count,
                                  std::function<Json(std::size_t i, const QString &deviceId)> row,
                                  std::function<QString(std::size_t i)> id) {
  if (count == 0) co_return QStringList();
  auto reading = source.deviceId();
  const QString deviceId = co_await reading;
  std::vector<Json> rows;
  rows.reserve(count);
  QStringList ids;
  // `row` and `id` must describe the same record for the same index, because the report is matched
  // by id alone.
  for (std::size_t i = 0; i < count; ++i) {
    rows.push_back(row(i, deviceId));
    ids << id(i);
  }
  auto sending = source.upsert(std::move(rows));
  const UpsertReport report = co_await sending;
  co_return rowsNotTaken(report, ids);
}

}  // namespace remote_rows

namespace remote_calls {

// `kind` becomes a key whose value is the table name, so it must differ from the other three keys
// or it would be overwritten.
Json recordLine(const char *kind, const QString &table, const QString &id, const QString &parishId,
                const QString &actNumber) {
  Json line = Json::object();
  line[kind] = table.toStdString();
  line["id"] = id.toStdString();
  line["parishId"] = parishId.toStdString();
  line["certificateNumber"] = actNumber.toStdString();
  return line;
}

Json placeLine(const char *kind, const QString &table, const QString &id, const QString &parishId) {
  Json line = Json::object();
  line[kind] = table.toStdString();
  line["id"] = id.toStdString();
  line["parishId"] = parishId.toStdString();
  return line;
}

// Hands each row to `read` and returns nothing itself, so the callback has to keep what it wants.
// `read` returns true for a kept row and false for a deleted one, and may throw for an unreadable
// one.
QCoro::Task<> fetchCounted(RegisterRemoteSource source, QString parishId, QString tag, QString prefix,
                           std::function<bool(const Json &row, const QString &parishId)> read) {
  QElapsedTimer watch;
  watch.start();
  const QString lead = tag + QStringLiteral("[fetch] ");
  platform::system::printLine(lead + QStringLiteral("parishId=") + parishId + QStringLiteral(" START"));
  auto reading = platform::state::attempt(source.fetchRows(parishId));
  const auto rows = co_await reading;
  if (!rows.ok()) {
    const QString text = describeError(rows.error());
    platform::system::printLine(lead + QStringLiteral("ERROR: ") + text + QStringLiteral(" after ") +
                                QString::number(watch.elapsed()) + QStringLiteral("ms"));
    throw ServerException(prefix + text);
  }
  platform::system::printLine(lead + QStringLiteral("fetched=%1 raw rows").arg(rows.value().size()));
  int kept = 0;
  int skippedDeleted = 0;
  int skippedInvalid = 0;
  // One bad row does not fail the fetch. Of 10 rows, where one is no object, `read` throws on one
  // and returns false for two, the log says result=6 skippedDeleted=2 skippedInvalid=2.
  for (const auto &row : rows.value()) {
    if (!row.is_object()) {
      ++skippedInvalid;
      continue;
    }
    try {
      if (read(row, parishId))
        ++kept;
      else
        ++skippedDeleted;
    } catch (...) {
      ++skippedInvalid;
    }
  }
  platform::system::printLine(lead + QStringLiteral("result=%1 skippedDeleted=%2 skippedInvalid=%3 in %4ms")
                                         .arg(kept)
                                         .arg(skippedDeleted)
                                         .arg(skippedInvalid)
                                         .arg(watch.elapsed()));
  co_return;
}

// An error thrown by `sending` passes through unchanged, because serverErrorAs is not used here.
// The prefix goes only before the list of ids not taken, and the lines are printed only if that
// list is empty.
QCoro::Task<> upsertAll(QCoro::Task<QStringList> sending, QString prefix, std::vector<Json> lines) {
  auto running = std::move(sending);
  const QStringList notTaken = co_await running;
  if (!notTaken.isEmpty()) throw ServerException(prefix + notTaken.join(QStringLiteral(", ")));
  for (const auto &line : lines) printJsonLine(line);
}

QCoro::Task<> upsertWhole(QCoro::Task<QStringList> sending, QString prefix, Json line) {
  auto running = serverErrorAs(std::move(sending), prefix);
  const QStringList notTaken = co_await running;
  // A row the back end refused, or stored without some of its columns, is
  // not on the server as it is here.
  if (!notTaken.isEmpty()) throw ServerException(prefix + QStringLiteral("the back end did not store the row whole"));
  // A null line means that the caller wants no log entry.
  if (!line.is_null()) printJsonLine(line);
}

QCoro::Task<> upsertAllOrThrow(QCoro::Task<QStringList> sending, QString prefix, QString notTakenText) {
  auto running = serverErrorAs(std::move(sending), prefix);
  const QStringList notTaken = co_await running;
  if (!notTaken.isEmpty()) throw ServerException(prefix + notTakenText + notTaken.join(QStringLiteral(", ")));
}

// Rows not taken are no failure here: their ids are returned for the caller to handle. A failed
// call still throws with the prefix, before any line is printed.
QCoro::Task<QStringList> upsertMany(QCoro::Task<QStringList> sending, QString prefix, std::vector<Json> lines) {
  auto running = serverErrorAs(std::move(sending), prefix);
  const QStringList notTaken = co_await running;
  for (const auto &line : lines) printJsonLine(line);
  co_return notTaken;
}

QCoro::Task<> markDeletedInParish(RegisterRemoteSource source, QString id, QString parishId, qint64 revision) {
  Json row = Json::object();
  row["id"] = id;
  row["parish_id"] = parishId;
  row["is_deleted"] = true;
  row["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
  row["revision"] = revision;
  std::vector<Json> rows;
  rows.push_back(std::move(row));
  auto sending = source.upsert(std::move(rows));
  co_await sending;
  printJsonLine(placeLine("remote_delete", source.table(), id, parishId));
}

// Wraps the single id and its revision in lists of one, so that they pair up by index in the
// shared marking code.
QCoro::Task<> markDeletedOne(RegisterRemoteSource source, QString id, qint64 revision, QString prefix) {
  auto marking = serverErrorAs(source.markDeleted(QStringList{id}, QList<qint64>{revision}), std::move(prefix));
  co_await marking;
}

QCoro::Task<> markDeletedMany(RegisterRemoteSource source, QStringList ids, QList<qint64> revisions, QString prefix) {
  // Returns before a request is built, so an empty list needs neither a client nor a device id.
  if (ids.isEmpty()) co_return;
  auto marking = serverErrorAs(source.markDeleted(ids, revisions), std::move(prefix));
  co_await marking;
}

QCoro::Task<> deleteOne(RegisterRemoteSource source, QString id, qint64 revision, QString prefix) {
  auto deleting = serverErrorAs(source.deleteByIds(QStringList{id}, QList<qint64>{revision}), prefix);
  co_await deleting;
  Json line = Json::object();
  line["remote_delete"] = source.table().toStdString();
  line["id"] = id.toStdString();
  printJsonLine(line);
}

// Logs one line with the number of ids asked for, where deleteOne logs the id itself. An empty
// list sends and logs nothing.
QCoro::Task<> deleteMany(RegisterRemoteSource source, QStringList ids, QList<qint64> revisions, QString prefix) {
  if (ids.isEmpty()) co_return;
  auto deleting = serverErrorAs(source.deleteByIds(ids, revisions), prefix);
  co_await deleting;
  Json line = Json::object();
  line["remote_bulk_delete"] = source.table().toStdString();
  line["count"] = ids.size();
  printJsonLine(line);
}

QCoro::Task<> none() { co_return; }
// An empty list reads as "every row was taken" to the upsert helpers above, so this can stand in
// for a sending that has nothing to send.
QCoro::Task<QStringList> noneNotTaken() { co_return QStringList(); }

}  // namespace remote_calls

}  // namespace sarvel::registers
