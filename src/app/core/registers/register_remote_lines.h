#pragma once

// A register's back-end data source that logs its steps under a tag of its
// own, written once. The lines, for a record `one` ("marriage", "Marriage")
// and its list `many`:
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

#include "core/registers/register_remote_calls.h"

namespace sarvel::registers {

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

template <typename Traits>
class LoggedRemoteCalls {
 public:
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;
  using Remote = RegisterRemote<Traits>;

  LoggedRemoteCalls(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                    std::shared_ptr<DeviceIdService> deviceIds, RemoteStepLines lines)
      : remote_(std::move(api), client, std::move(deviceIds)), lines_(std::move(lines)) {}

  const Remote &remote() const { return remote_; }
  const RemoteStepLines &lines() const { return lines_; }

  // A row that does not read fails the whole fetch.
  QCoro::Task<Entities> fetch(QString parishId) const { return fetchLogged(remote_, lines_, std::move(parishId)); }
  platform::state::Stream<Entities> watch(const QString &parishId) const {
    return lines_.watched(remote_.watch(parishId), parishId);
  }
  // notes: lines of the register's own after the opening one.
  QCoro::Task<> add(Entity record, QStringList notes = {}) const {
    return sendOne(remote_, lines_, std::move(record), std::move(notes), false);
  }
  QCoro::Task<> update(Entity record) const { return sendOne(remote_, lines_, std::move(record), {}, true); }
  QCoro::Task<> remove(QString id, QString parishId) const {
    return removeLogged(remote_, lines_, std::move(id), std::move(parishId));
  }
  QCoro::Task<> addMany(Entities records) const { return sendMany(remote_, lines_, std::move(records)); }
  QCoro::Task<> removeMany(QStringList ids) const { return removeManyQuietly(remote_, std::move(ids)); }

 private:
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

  static QCoro::Task<> removeLogged(Remote remote, RemoteStepLines l, QString id, QString parishId) {
    const QString step = QStringLiteral("delete") + l.One;
    l.print(step + QStringLiteral(": Deleting ") + l.one + QStringLiteral(" with ID: ") + id +
            QStringLiteral(" for parish: ") + parishId);
    auto deleting = platform::state::attempt(remote.deleteByIds(QStringList{id}));
    const auto deleted = co_await deleting;
    failed(deleted, l, step);
    l.print(step + QStringLiteral(": Successfully deleted ") + l.one + QStringLiteral(" with ID: ") + id);
    printJsonLine(line({{"remote_delete", remote.source().table()}, {"id", id}}));
  }

  static QCoro::Task<> sendMany(Remote remote, RemoteStepLines l, Entities records) {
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
  }

  static QCoro::Task<> removeManyQuietly(Remote remote, QStringList ids) {
    if (ids.isEmpty()) co_return;
    auto deleting = platform::state::attempt(remote.deleteByIds(ids));
    const auto deleted = co_await deleting;
    if (!deleted.ok()) throw ServerException(remoteErrorText(deleted.error()));
  }

  Remote remote_;
  RemoteStepLines lines_;
};

}  // namespace sarvel::registers
