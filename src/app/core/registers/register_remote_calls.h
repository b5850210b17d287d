#pragma once

// The calls of a register's back-end data source over RegisterRemote, each
// failing as a ServerException of the register's text and the error's, with
// the JSON log lines of what reached the back end.
//
// RegisterRemoteCalls<Traits> is the whole data source written once, for a
// kind whose back-end traits (see register_remote.h) also give
//   keys(entity)   the id, parish and act number its log lines name (the
//                  generated <Entity>Kind has it: derive the traits from it),
//   remoteTexts()  the failure texts of fetch, upsert, batch upsert, deletion
//                  and bulk deletion, and whether a batch logs each record.
// It fetches, watches (the stream's errors as ServerExceptions), upserts one
// record whole ("remote_upsert") or many ("remote_batch_upsert", giving the
// ids not taken whole) and deletes one ("remote_delete") or many
// ("remote_bulk_delete"; none for no ids). The facade named for the register
// forwards each of its calls; what is the register's own (a stream's log
// lines) stays in the facade.

#include <QElapsedTimer>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/error/exceptions.h"
#include "core/registers/register_remote.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"
#include "platform/system/log.h"

namespace sarvel::registers {

// The step's error as ServerException(prefix + its text).
template <typename T>
QCoro::Task<T> serverErrorAs(QCoro::Task<T> task, QString prefix) {
  auto running = platform::state::attempt(std::move(task));
  auto outcome = co_await running;
  if (!outcome.ok()) throwServerError(prefix, outcome.error());
  if constexpr (!std::is_void_v<T>) co_return std::move(outcome).value();
}

inline void printJsonLine(const Json &line) { platform::system::printLine(json::dump(line)); }

// A stream whose errors reach the listener as ServerExceptions of their
// text; onListen runs as a listener starts, errorLine sees each error's text.
template <typename Entities>
platform::state::Stream<Entities> serverErrorStream(platform::state::Stream<Entities> rows,
                                                    std::function<void()> onListen = {},
                                                    std::function<void(const QString &)> errorLine = {}) {
  using Out = platform::state::Stream<Entities>;
  return Out([rows, onListen, errorLine](typename Out::DataFn onData, typename Out::ErrorFn onError) {
    if (onListen) onListen();
    return rows.listen(onData, [onError, errorLine](std::exception_ptr error) {
      const QString text = remoteErrorText(error);
      if (errorLine) errorLine(text);
      if (onError) onError(std::make_exception_ptr(ServerException(text)));
    });
  });
}

// A register whose every back-end step is a ServerException of its own text.
template <typename Traits>
struct RemoteCalls {
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;
  using Remote = RegisterRemote<Traits>;

  // The log line of a record that reached the back end.
  static Json recordLine(const char *kind, const QString &id, const QString &parishId, const QString &actNumber) {
    Json line = Json::object();
    line[kind] = Traits::table().toStdString();
    line["id"] = id.toStdString();
    line["parishId"] = parishId.toStdString();
    line["certificateNumber"] = actNumber.toStdString();
    return line;
  }

  static QCoro::Task<Entities> fetch(const Remote &remote, QString parishId, QString prefix) {
    return serverErrorAs(remote.fetch(std::move(parishId)), std::move(prefix));
  }

  // The fetch with its count lines under tag ("<tag>[fetch] parishId=p1 START",
  // the rows read, the records kept with the deleted and unreadable rows
  // skipped, the time); a failure is a ServerException of prefix and its text.
  static QCoro::Task<Entities> fetchCounted(Remote remote, QString parishId, QString tag, QString prefix) {
    QElapsedTimer watch;
    watch.start();
    const QString lead = tag + QStringLiteral("[fetch] ");
    platform::system::printLine(lead + QStringLiteral("parishId=") + parishId + QStringLiteral(" START"));
    auto reading = platform::state::attempt(remote.source().fetchRows(parishId));
    const auto rows = co_await reading;
    if (!rows.ok()) {
      const QString text = describeError(rows.error());
      platform::system::printLine(lead + QStringLiteral("ERROR: ") + text + QStringLiteral(" after ") +
                                  QString::number(watch.elapsed()) + QStringLiteral("ms"));
      throw ServerException(prefix + text);
    }
    platform::system::printLine(lead + QStringLiteral("fetched=%1 raw rows").arg(rows.value().size()));
    Entities result;
    int skippedDeleted = 0;
    int skippedInvalid = 0;
    for (const auto &row : rows.value()) {
      if (!row.is_object()) {
        ++skippedInvalid;
        continue;
      }
      try {
        if (auto record = Traits::readRemote(row, parishId))
          result.push_back(std::move(*record));
        else
          ++skippedDeleted;
      } catch (...) {
        ++skippedInvalid;
      }
    }
    platform::system::printLine(lead + QStringLiteral("result=%1 skippedDeleted=%2 skippedInvalid=%3 in %4ms")
                                           .arg(result.size())
                                           .arg(skippedDeleted)
                                           .arg(skippedInvalid)
                                           .arg(watch.elapsed()));
    co_return result;
  }

  // Records that must all reach the back end whole, else a ServerException of
  // prefix and the ids not taken; the REST layer's own errors pass unchanged.
  // line (when given) is logged per record after.
  static QCoro::Task<> upsertAll(Remote remote, Entities records, QString prefix,
                                 std::function<Json(const Entity &)> line = {}) {
    if (records.empty()) co_return;
    auto sending = remote.upsert(records);
    const QStringList notTaken = co_await sending;
    if (!notTaken.isEmpty()) throw ServerException(prefix + notTaken.join(QStringLiteral(", ")));
    if (line)
      for (const auto &r : records) printJsonLine(line(r));
  }

  // A row of the parish marked deleted now through the upsert, then
  // {"remote_delete": table, "id": id, "parishId": parish}.
  static QCoro::Task<> markDeletedInParish(Remote remote, QString id, QString parishId) {
    Json row = Json::object();
    row["id"] = id;
    row["parish_id"] = parishId;
    row["is_deleted"] = true;
    row["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
    std::vector<Json> rows;
    rows.push_back(std::move(row));
    auto sending = remote.source().upsert(std::move(rows));
    co_await sending;
    printJsonLine(placeLine("remote_delete", id, parishId));
  }

  // {kind: table, "id": id, "parishId": parish}.
  static Json placeLine(const char *kind, const QString &id, const QString &parishId) {
    Json line = Json::object();
    line[kind] = Traits::table().toStdString();
    line["id"] = id.toStdString();
    line["parishId"] = parishId.toStdString();
    return line;
  }

  // One record, which must reach the back end whole; line (when given) is logged after.
  static QCoro::Task<> upsertWhole(Remote remote, Entity record, QString prefix, Json line = Json()) {
    Entities one;
    one.push_back(std::move(record));
    auto sending = serverErrorAs(remote.upsert(std::move(one)), prefix);
    const QStringList notTaken = co_await sending;
    // A row the back end refused, or stored without some of its columns, is
    // not on the server as it is here.
    if (!notTaken.isEmpty()) throw ServerException(prefix + QStringLiteral("the back end did not store the row whole"));
    if (!line.is_null()) printJsonLine(line);
  }

  // One record marked deleted by this device; the row stays on the back end.
  static QCoro::Task<> markDeletedOne(Remote remote, QString id, QString prefix) {
    auto marking = serverErrorAs(remote.markDeleted(QStringList{id}), std::move(prefix));
    co_await marking;
  }

  // Many records marked deleted by this device; nothing for no ids.
  static QCoro::Task<> markDeletedMany(Remote remote, QStringList ids, QString prefix) {
    if (ids.isEmpty()) co_return;
    auto marking = serverErrorAs(remote.markDeleted(ids), std::move(prefix));
    co_await marking;
  }

  // Many records, each of which must reach the back end whole: a failure is a
  // ServerException of prefix and its text, rows not taken whole one of
  // prefix, notTaken and their ids.
  static QCoro::Task<> upsertAllOrThrow(Remote remote, Entities records, QString prefix, QString notTakenText) {
    auto sending = serverErrorAs(remote.upsert(std::move(records)), prefix);
    const QStringList notTaken = co_await sending;
    if (!notTaken.isEmpty()) throw ServerException(prefix + notTakenText + notTaken.join(QStringLiteral(", ")));
  }

  // Many records; the ids not taken whole. line (when given) is logged per record.
  static QCoro::Task<QStringList> upsertMany(Remote remote, Entities records, QString prefix,
                                             std::function<Json(const Entity &)> line = {}) {
    if (records.empty()) co_return QStringList();
    auto sending = serverErrorAs(remote.upsert(records), prefix);
    const QStringList notTaken = co_await sending;
    if (line)
      for (const auto &r : records) printJsonLine(line(r));
    co_return notTaken;
  }

  // The rows deleted on the back end, then {"remote_delete": table, "id": id}.
  static QCoro::Task<> deleteOne(Remote remote, QString id, QString prefix) {
    auto deleting = serverErrorAs(remote.deleteByIds(QStringList{id}), prefix);
    co_await deleting;
    Json line = Json::object();
    line["remote_delete"] = Traits::table().toStdString();
    line["id"] = id.toStdString();
    printJsonLine(line);
  }

  // Then {"remote_bulk_delete": table, "count": n}; none for no ids.
  static QCoro::Task<> deleteMany(Remote remote, QStringList ids, QString prefix) {
    if (ids.isEmpty()) co_return;
    auto deleting = serverErrorAs(remote.deleteByIds(ids), prefix);
    co_await deleting;
    Json line = Json::object();
    line["remote_bulk_delete"] = Traits::table().toStdString();
    line["count"] = ids.size();
    printJsonLine(line);
  }
};

// The failure texts of a register's back-end steps; each is followed by the
// error's text.
struct RemoteTexts {
  QString fetch, upsert, upsertMany, remove, removeMany;
  // One "remote_batch_upsert" line per record of a batch that reached the back end.
  bool logsBatch = true;
};

// A register's back-end data source written once: the traits of
// RegisterRemote, with keys(entity) (the record's id, parish and act number
// for the log lines) and remoteTexts(). The facade named for the register
// forwards each of its calls here.
template <typename Traits>
class RegisterRemoteCalls {
 public:
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;
  using Calls = RemoteCalls<Traits>;

  RegisterRemoteCalls(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                      std::shared_ptr<DeviceIdService> deviceIds)
      : remote_(std::move(api), client, std::move(deviceIds)) {}

  QCoro::Task<Entities> fetch(QString parishId) const {
    return Calls::fetch(remote_, std::move(parishId), Traits::remoteTexts().fetch);
  }
  // onListen runs as a listener starts, errorLine sees each error's text.
  platform::state::Stream<Entities> watch(QString parishId, std::function<void()> onListen = {},
                                          std::function<void(const QString &)> errorLine = {}) const {
    return serverErrorStream(remote_.watch(std::move(parishId)), std::move(onListen), std::move(errorLine));
  }
  // One record, which must reach the back end whole; then "remote_upsert".
  QCoro::Task<> upsert(Entity record) const {
    Json line = lineOf("remote_upsert", record);
    return Calls::upsertWhole(remote_, std::move(record), Traits::remoteTexts().upsert, std::move(line));
  }
  // The ids not taken whole.
  QCoro::Task<QStringList> upsertMany(Entities records) const {
    std::function<Json(const Entity &)> line;
    if (Traits::remoteTexts().logsBatch) line = [](const Entity &r) { return lineOf("remote_batch_upsert", r); };
    return Calls::upsertMany(remote_, std::move(records), Traits::remoteTexts().upsertMany, std::move(line));
  }
  QCoro::Task<> remove(QString id) const { return Calls::deleteOne(remote_, std::move(id), Traits::remoteTexts().remove); }
  QCoro::Task<> removeMany(QStringList ids) const {
    return Calls::deleteMany(remote_, std::move(ids), Traits::remoteTexts().removeMany);
  }

  const RegisterRemote<Traits> &remote() const { return remote_; }

 private:
  static Json lineOf(const char *kind, const Entity &record) {
    const auto keys = Traits::keys(record);
    return Calls::recordLine(kind, keys.id, keys.parishId, keys.actNumber);
  }

  RegisterRemote<Traits> remote_;
};

}  // namespace sarvel::registers
