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
//                  and bulk deletion, whether a batch logs each record, and
//                  the lines of a register that logs every step instead.
// It fetches, watches (the stream's errors as ServerExceptions), upserts one
// record whole ("remote_upsert") or many ("remote_batch_upsert", giving the
// ids not taken whole) and deletes one ("remote_delete") or many
// ("remote_bulk_delete"; none for no ids).
//
// A register that logs its steps (RemoteTexts::lines) does so under a tag of
// its own. The lines, for a record `one` ("marriage", "Marriage") and its
// list `many`:
//   "<tag>fetch<Many>: Fetching <many> for parish ID: <p>", "... Received <n>
//   <many> from Supabase (via API).", "... Mapped <n> <many> to entities.";
//   "<tag>watch<Many>: Streaming <many> for parish ID: <p>", "... Error in
//   stream: <text>";
//   "<tag>add<One>: Adding <one> with ID: <id>" ... "Successfully added <one>
//   with ID: <id>" and {"remote_insert", "id", "parishId", "certificateNumber"};
//   the update likewise ("Updating", "updated", {"remote_update", "id",
//   "parishId"}); the deletion "Deleting <one> with ID: <id> for parish: <p>"
//   ... "deleted", {"remote_delete", "id"}; "<tag>addMultiple<Many>: Adding
//   <n> <many>." ... "Successfully added <n> <many>." and one
//   {"remote_batch_insert", "id", "parishId"} per record.
// A failed step fails as a ServerException of the error's text, logged as
// "<tag><step>: <message>" for an answer of the back end and "<tag><step>:
// Unknown error: <text>" otherwise (a batch logs only answers); a record the
// back end did not store whole is such a failure. A bulk deletion logs nothing.
//
// The facade named for the register forwards each of its calls; what is the
// register's own (a stream's log lines) stays in the facade.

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
// The steps of every kind give one of these: compiled once, in register_remote_source.cpp.
extern template QCoro::Task<> serverErrorAs<void>(QCoro::Task<>, QString);
extern template QCoro::Task<QStringList> serverErrorAs<QStringList>(QCoro::Task<QStringList>, QString);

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

// The steps of RemoteCalls that are the same for every kind (register_remote_source.cpp).
namespace remote_calls {
Json recordLine(const char *kind, const QString &table, const QString &id, const QString &parishId,
                const QString &actNumber);
Json placeLine(const char *kind, const QString &table, const QString &id, const QString &parishId);
// The rows of the parish's records, each handed to `read` (which keeps its
// record, or gives false for a row marked deleted, or throws), with the
// count lines of fetchCounted.
QCoro::Task<> fetchCounted(RegisterRemoteSource source, QString parishId, QString tag, QString prefix,
                           std::function<bool(const Json &row, const QString &parishId)> read);
// The ids that `sending` did not store: each step below as RemoteCalls' call of that name.
QCoro::Task<> upsertAll(QCoro::Task<QStringList> sending, QString prefix, std::vector<Json> lines);
QCoro::Task<> upsertWhole(QCoro::Task<QStringList> sending, QString prefix, Json line);
QCoro::Task<> upsertAllOrThrow(QCoro::Task<QStringList> sending, QString prefix, QString notTakenText);
QCoro::Task<QStringList> upsertMany(QCoro::Task<QStringList> sending, QString prefix, std::vector<Json> lines);
// A deletion names the revision it was made at (one per id).
QCoro::Task<> markDeletedInParish(RegisterRemoteSource source, QString id, QString parishId, qint64 revision);
QCoro::Task<> markDeletedOne(RegisterRemoteSource source, QString id, qint64 revision, QString prefix);
QCoro::Task<> markDeletedMany(RegisterRemoteSource source, QStringList ids, QList<qint64> revisions, QString prefix);
QCoro::Task<> deleteOne(RegisterRemoteSource source, QString id, qint64 revision, QString prefix);
QCoro::Task<> deleteMany(RegisterRemoteSource source, QStringList ids, QList<qint64> revisions, QString prefix);
QCoro::Task<> none();
QCoro::Task<QStringList> noneNotTaken();
}  // namespace remote_calls

// A register whose every back-end step is a ServerException of its own text.
template <typename Traits>
struct RemoteCalls {
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;
  using Remote = RegisterRemote<Traits>;

  // The log line of a record that reached the back end.
  static Json recordLine(const char *kind, const QString &id, const QString &parishId, const QString &actNumber) {
    return remote_calls::recordLine(kind, Traits::table(), id, parishId, actNumber);
  }

  static QCoro::Task<Entities> fetch(const Remote &remote, QString parishId, QString prefix) {
    return serverErrorAs(remote.fetch(std::move(parishId)), std::move(prefix));
  }

  // The fetch with its count lines under tag ("<tag>[fetch] parishId=p1 START",
  // the rows read, the records kept with the deleted and unreadable rows
  // skipped, the time); a failure is a ServerException of prefix and its text.
  static QCoro::Task<Entities> fetchCounted(Remote remote, QString parishId, QString tag, QString prefix) {
    auto records = std::make_shared<Entities>();
    auto reading = remote_calls::fetchCounted(
        remote.source(), std::move(parishId), std::move(tag), std::move(prefix),
        [records](const Json &row, const QString &parish) { return readInto(*records, row, parish); });
    return valueAfter(std::move(reading), std::move(records));
  }

  // Records that must all reach the back end whole, else a ServerException of
  // prefix and the ids not taken; the REST layer's own errors pass unchanged.
  // line (when given) is logged per record after.
  static QCoro::Task<> upsertAll(Remote remote, Entities records, QString prefix,
                                 std::function<Json(const Entity &)> line = {}) {
    if (records.empty()) return remote_calls::none();
    std::vector<Json> lines = linesOf(records, line);
    return remote_calls::upsertAll(remote.upsert(std::move(records)), std::move(prefix), std::move(lines));
  }

  // A row of the parish marked deleted now through the upsert, then
  // {"remote_delete": table, "id": id, "parishId": parish}.
  static QCoro::Task<> markDeletedInParish(Remote remote, QString id, QString parishId, qint64 revision) {
    return remote_calls::markDeletedInParish(remote.source(), std::move(id), std::move(parishId), revision);
  }

  // {kind: table, "id": id, "parishId": parish}.
  static Json placeLine(const char *kind, const QString &id, const QString &parishId) {
    return remote_calls::placeLine(kind, Traits::table(), id, parishId);
  }

  // One record, which must reach the back end whole; line (when given) is logged after.
  static QCoro::Task<> upsertWhole(Remote remote, Entity record, QString prefix, Json line = Json()) {
    Entities one;
    one.push_back(std::move(record));
    return remote_calls::upsertWhole(remote.upsert(std::move(one)), std::move(prefix), std::move(line));
  }

  // One record marked deleted by this device; the row stays on the back end.
  static QCoro::Task<> markDeletedOne(Remote remote, QString id, qint64 revision, QString prefix) {
    return remote_calls::markDeletedOne(remote.source(), std::move(id), revision, std::move(prefix));
  }

  // Many records marked deleted by this device; nothing for no ids.
  static QCoro::Task<> markDeletedMany(Remote remote, QStringList ids, QList<qint64> revisions, QString prefix) {
    return remote_calls::markDeletedMany(remote.source(), std::move(ids), std::move(revisions), std::move(prefix));
  }

  // Many records, each of which must reach the back end whole: a failure is a
  // ServerException of prefix and its text, rows not taken whole one of
  // prefix, notTaken and their ids.
  static QCoro::Task<> upsertAllOrThrow(Remote remote, Entities records, QString prefix, QString notTakenText) {
    return remote_calls::upsertAllOrThrow(remote.upsert(std::move(records)), std::move(prefix),
                                          std::move(notTakenText));
  }

  // Many records; the ids not taken whole. line (when given) is logged per record.
  static QCoro::Task<QStringList> upsertMany(Remote remote, Entities records, QString prefix,
                                             std::function<Json(const Entity &)> line = {}) {
    if (records.empty()) return remote_calls::noneNotTaken();
    std::vector<Json> lines = linesOf(records, line);
    return remote_calls::upsertMany(remote.upsert(std::move(records)), std::move(prefix), std::move(lines));
  }

  // The rows deleted on the back end, then {"remote_delete": table, "id": id}.
  static QCoro::Task<> deleteOne(Remote remote, QString id, qint64 revision, QString prefix) {
    return remote_calls::deleteOne(remote.source(), std::move(id), revision, std::move(prefix));
  }

  // Then {"remote_bulk_delete": table, "count": n}; none for no ids.
  static QCoro::Task<> deleteMany(Remote remote, QStringList ids, QList<qint64> revisions, QString prefix) {
    return remote_calls::deleteMany(remote.source(), std::move(ids), std::move(revisions), std::move(prefix));
  }

 private:
  static bool readInto(Entities &records, const Json &row, const QString &parishId) {
    auto record = Traits::readRemote(row, parishId);
    if (!record) return false;
    records.push_back(std::move(*record));
    return true;
  }
  // The lines logged after a send (they name only what the records hold).
  static std::vector<Json> linesOf(const Entities &records, const std::function<Json(const Entity &)> &line) {
    std::vector<Json> lines;
    if (!line) return lines;
    lines.reserve(records.size());
    for (const auto &r : records) lines.push_back(line(r));
    return lines;
  }
};

// The log lines of a register that logs each back-end step under a tag of its own.
struct RemoteStepLines {
  QString tag, one, One, many, Many;

  void print(const QString &text) const { platform::system::printLine(tag + text); }
  // The stream with its opening line, now, and a line per error.
  template <typename Entities>
  platform::state::Stream<Entities> watched(platform::state::Stream<Entities> rows, const QString &parishId) const {
    const QString lead = QStringLiteral("watch") + Many + QStringLiteral(": ");
    print(lead + QStringLiteral("Streaming ") + many + QStringLiteral(" for parish ID: ") + parishId);
    const auto errorLine = [lines = *this, lead](const QString &text) {
      lines.print(lead + QStringLiteral("Error in stream: ") + text);
    };
    return serverErrorStream(std::move(rows), {}, errorLine);
  }
};

// The failure texts of a register's back-end steps; each is followed by the
// error's text.
struct RemoteTexts {
  QString fetch, upsert, upsertMany, remove, removeMany;
  // One "remote_batch_upsert" line per record of a batch that reached the back end.
  bool logsBatch = true;
  // Every step between these lines instead (see above): the texts are not used.
  std::optional<RemoteStepLines> lines = std::nullopt;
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
  using Remote = RegisterRemote<Traits>;

  RegisterRemoteCalls(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                      std::shared_ptr<DeviceIdService> deviceIds)
      : remote_(std::move(api), client, std::move(deviceIds)) {}

  // A row that does not read fails the whole fetch.
  QCoro::Task<Entities> fetch(QString parishId) const {
    if (const auto &l = lines()) return fetchLogged(remote_, *l, std::move(parishId));
    return Calls::fetch(remote_, std::move(parishId), Traits::remoteTexts().fetch);
  }
  // onListen runs as a listener starts, errorLine sees each error's text.
  platform::state::Stream<Entities> watch(QString parishId, std::function<void()> onListen = {},
                                          std::function<void(const QString &)> errorLine = {}) const {
    if (const auto &l = lines()) return l->watched(remote_.watch(parishId), parishId);
    return serverErrorStream(remote_.watch(std::move(parishId)), std::move(onListen), std::move(errorLine));
  }
  // One record, which must reach the back end whole; then "remote_upsert".
  // notes: lines of the register's own after the opening one.
  QCoro::Task<> add(Entity record, QStringList notes = {}) const {
    if (const auto &l = lines()) return sendOne(remote_, *l, std::move(record), std::move(notes), false);
    return upsertLogged(std::move(record));
  }
  QCoro::Task<> update(Entity record) const {
    if (const auto &l = lines()) return sendOne(remote_, *l, std::move(record), {}, true);
    return upsertLogged(std::move(record));
  }
  // The ids not taken whole (a register that logs its steps fails on any).
  QCoro::Task<QStringList> upsertMany(Entities records) const {
    if (const auto &l = lines()) return sendMany(remote_, *l, std::move(records));
    std::function<Json(const Entity &)> line;
    if (Traits::remoteTexts().logsBatch) line = [](const Entity &r) { return lineOf("remote_batch_upsert", r); };
    return Calls::upsertMany(remote_, std::move(records), Traits::remoteTexts().upsertMany, std::move(line));
  }
  // parishId: only for the log line of a register that logs its steps.
  // Each deletion names the revision it was made at.
  QCoro::Task<> remove(QString id, qint64 revision, QString parishId = {}) const {
    if (const auto &l = lines()) return removeLogged(remote_, *l, std::move(id), revision, std::move(parishId));
    return Calls::deleteOne(remote_, std::move(id), revision, Traits::remoteTexts().remove);
  }
  QCoro::Task<> removeMany(QStringList ids, QList<qint64> revisions) const {
    if (lines()) return removeManyQuietly(remote_, std::move(ids), std::move(revisions));
    return Calls::deleteMany(remote_, std::move(ids), std::move(revisions), Traits::remoteTexts().removeMany);
  }

  const Remote &remote() const { return remote_; }
  const RegisterRemoteSource &source() const { return remote_.source(); }

 private:
  static const std::optional<RemoteStepLines> &lines() { return Traits::remoteTexts().lines; }

  QCoro::Task<> upsertLogged(Entity record) const {
    Json line = lineOf("remote_upsert", record);
    return Calls::upsertWhole(remote_, std::move(record), Traits::remoteTexts().upsert, std::move(line));
  }

  static Json lineOf(const char *kind, const Entity &record) {
    const auto keys = Traits::keys(record);
    return Calls::recordLine(kind, keys.id, keys.parishId, keys.actNumber);
  }

  static Json line(std::initializer_list<std::pair<const char *, QString>> members) {
    Json out = Json::object();
    for (const auto &[k, v] : members) out[k] = v.toStdString();
    return out;
  }

  static void failed(const platform::state::Attempt<void> &outcome, const RemoteStepLines &l, const QString &step,
                     bool logUnknown = true) {
    if (outcome.ok()) return;
    const QString message = remoteErrorText(outcome.error());
    if (isBackendAnswer(outcome.error()))
      l.print(step + QStringLiteral(": ") + message);
    else if (logUnknown)
      l.print(step + QStringLiteral(": Unknown error: ") + message);
    throw ServerException(message);
  }

  static QCoro::Task<> whole(Remote remote, Entities records, QString many) {
    auto sending = remote.upsert(std::move(records));
    const QStringList notTaken = co_await sending;
    if (!notTaken.isEmpty())
      throw ServerException(many + QStringLiteral(" not stored on the server: ") + notTaken.join(QStringLiteral(", ")));
  }

  static QCoro::Task<Entities> fetchLogged(Remote remote, RemoteStepLines l, QString parishId) {
    const QString lead = QStringLiteral("fetch") + l.Many + QStringLiteral(": ");
    const auto unknown = [&](const std::exception_ptr &error) {
      const QString message = remoteErrorText(error);
      l.print(lead + QStringLiteral("Unknown error: ") + message);
      return ServerException(message);
    };
    l.print(lead + QStringLiteral("Fetching ") + l.many + QStringLiteral(" for parish ID: ") + parishId);
    auto reading = platform::state::attempt(remote.source().fetchRows(parishId));
    auto rows = co_await reading;
    if (!rows.ok()) throw unknown(rows.error());
    l.print(lead + QStringLiteral("Received ") + QString::number(rows.value().size()) + QLatin1Char(' ') + l.many +
            QStringLiteral(" from Supabase (via API)."));
    Entities records;
    try {
      records = Remote::entitiesOf(rows.value(), QString());
    } catch (...) {
      throw unknown(std::current_exception());
    }
    l.print(lead + QStringLiteral("Mapped ") + QString::number(records.size()) + QLatin1Char(' ') + l.many +
            QStringLiteral(" to entities."));
    co_return records;
  }

  static QCoro::Task<> sendOne(Remote remote, RemoteStepLines l, Entity record, QStringList notes, bool update) {
    const QString step = (update ? QStringLiteral("update") : QStringLiteral("add")) + l.One;
    const auto keys = Traits::keys(record);
    l.print(step + (update ? QStringLiteral(": Updating ") : QStringLiteral(": Adding ")) + l.one +
            QStringLiteral(" with ID: ") + keys.id);
    for (const QString &note : notes) l.print(note);
    auto sending = platform::state::attempt(whole(remote, {record}, l.Many));
    const auto sent = co_await sending;
    failed(sent, l, step);
    l.print(step + (update ? QStringLiteral(": Successfully updated ") : QStringLiteral(": Successfully added ")) +
            l.one + QStringLiteral(" with ID: ") + keys.id);
    const QString table = remote.source().table();
    if (update)
      printJsonLine(line({{"remote_update", table}, {"id", keys.id}, {"parishId", keys.parishId}}));
    else
      printJsonLine(line(
          {{"remote_insert", table}, {"id", keys.id}, {"parishId", keys.parishId}, {"certificateNumber", keys.actNumber}}));
  }

  static QCoro::Task<> removeLogged(Remote remote, RemoteStepLines l, QString id, qint64 revision, QString parishId) {
    const QString step = QStringLiteral("delete") + l.One;
    l.print(step + QStringLiteral(": Deleting ") + l.one + QStringLiteral(" with ID: ") + id +
            QStringLiteral(" for parish: ") + parishId);
    auto deleting = platform::state::attempt(remote.deleteByIds(QStringList{id}, QList<qint64>{revision}));
    const auto deleted = co_await deleting;
    failed(deleted, l, step);
    l.print(step + QStringLiteral(": Successfully deleted ") + l.one + QStringLiteral(" with ID: ") + id);
    printJsonLine(line({{"remote_delete", remote.source().table()}, {"id", id}}));
  }

  static QCoro::Task<QStringList> sendMany(Remote remote, RemoteStepLines l, Entities records) {
    const QString step = QStringLiteral("addMultiple") + l.Many;
    const QString count = QString::number(records.size()) + QLatin1Char(' ') + l.many + QLatin1Char('.');
    l.print(step + QStringLiteral(": Adding ") + count);
    auto sending = platform::state::attempt(whole(remote, records, l.Many));
    const auto sent = co_await sending;
    failed(sent, l, step, false);
    l.print(step + QStringLiteral(": Successfully added ") + count);
    const QString table = remote.source().table();
    for (const auto &r : records) {
      const auto keys = Traits::keys(r);
      printJsonLine(line({{"remote_batch_insert", table}, {"id", keys.id}, {"parishId", keys.parishId}}));
    }
    co_return QStringList();
  }

  static QCoro::Task<> removeManyQuietly(Remote remote, QStringList ids, QList<qint64> revisions) {
    if (ids.isEmpty()) co_return;
    auto deleting = platform::state::attempt(remote.deleteByIds(ids, revisions));
    const auto deleted = co_await deleting;
    if (!deleted.ok()) throw ServerException(remoteErrorText(deleted.error()));
  }

  Remote remote_;
};

}  // namespace sarvel::registers
