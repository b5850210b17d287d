#pragma once

// A register's repository, written once: the register's facade gives the
// calls of its two data sources and its texts (RepositoryCalls) and keeps
// only what is its own. Sending follows the description: a single add or
// update goes up when the policy sends after a write, every other step when
// the back end is in use at all. What goes up is the change's outbox entry,
// pushed at once as the sync engine pushes it (RepositoryCore::changeThenPush).
// A register whose writes answer before the back end does (intentions) sends
// its single writes and deletions on their own, within a bound.
//
// The kit is typed over its kind all the way: RegisterRepositoryKit<Local,
// Remote, Entity> calls the local source's members by their own types (a
// record is an Entity, a list a std::vector<Entity>) and makes each step a
// task; RepositoryCore, compiled once, runs what does not depend on the
// record (the local step's result, the read of its pending entries, the
// push and its marks) over the OutboxRoad the kit gives it, whose calls are
// the two sources' own, typed too.
//
// For a new kind: RepositoryCalls names the local source's calls; describe()
// fills every failure and send line from a RepositoryTexts (local failures
// keep a CacheException's message, else prefix and error; failed sends are
// only logged); the back-end source gives upsertRows. A local-only kind
// (WritePolicy::backendSource false) is never sent, fetched or followed,
// whatever the calls name.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_facades.h"
#include "core/registers/register_repository.h"
#include "core/registers/register_store.h"

namespace sarvel::registers {

using FailureOf = std::function<Failure(const std::exception_ptr &)>;
using ErrorLine = std::function<void(const std::exception_ptr &)>;


// The record with its synchronised flag set as given.
template <typename Entity>
Entity withSynced(Entity record, bool synced) {
  if constexpr (requires { record.isSynced = synced; })
    record.isSynced = synced;
  else
    record = record.copyWith({.isSynced = synced});
  return record;
}

template <typename Entity>
std::vector<Entity> withSynced(std::vector<Entity> records, bool synced) {
  for (auto &r : records) r = withSynced(std::move(r), synced);
  return records;
}

// The failure of an error by its kind: a ServerException's message as a
// ServerFailure, a CacheException's as a DatabaseFailure, anything else's
// text as an UnknownFailure.
Failure failureByKind(const std::exception_ptr &error);

// The line of a local write that stands while its send failed (the outbox
// delivers it later): "<tag> <what> saved locally; the back end did not take it: <error>".
ErrorLine savedLocally(QString tag, QString what);

// A failure of one kind: prefix and the error's text.
template <typename FailureType>
FailureOf failingWith(QString prefix, ErrorTextFn textOf = describeError) {
  return [prefix, textOf](const std::exception_ptr &error) -> Failure { return FailureType(prefix + textOf(error)); };
}
// The same with a kit text, read in the interface language when the failure
// comes: "text: the error's text".
template <typename FailureType>
FailureOf failingWith(RegisterText text, ErrorTextFn textOf = describeError) {
  return [text, textOf](const std::exception_ptr &error) -> Failure {
    return FailureType(text.text() + QStringLiteral(": ") + textOf(error));
  };
}

// A failed local write (localWriteFailure) and a failed import (importFailure) of prefix.
inline FailureOf localWriteFailing(QString prefix, ErrorTextFn textOf = describeError) {
  return [prefix, textOf](const std::exception_ptr &error) { return localWriteFailure(error, prefix, textOf); };
}
inline FailureOf importFailing(QString prefix, ErrorTextFn textOf = describeError) {
  return [prefix, textOf](const std::exception_ptr &error) { return importFailure(error, prefix, textOf); };
}

// The same with the register's text of the error (a CacheException's or a
// ServerException's message as it stands).
template <typename FailureType>
FailureOf failingAs(QString prefix = {}) {
  return [prefix](const std::exception_ptr &error) -> Failure { return FailureType(prefix + registerErrorText(error)); };
}

// A ServerException's message as a ServerFailure, anything else as other.
inline FailureOf serverFailureOr(FailureOf other) {
  return [other](const std::exception_ptr &error) -> Failure {
    try {
      std::rethrow_exception(error);
    } catch (const ServerException &e) {
      return ServerFailure(e.message());
    } catch (...) {
      return other(error);
    }
  };
}

// A log line of prefix and the error's text.
inline ErrorLine loggedAs(QString prefix, QString (*text)(const std::exception_ptr &) = describeError) {
  return [prefix, text](const std::exception_ptr &error) { platform::system::printLine(prefix + text(error)); };
}

// The texts of a repository whose failed local steps keep a CacheException's
// message (else prefix and the error's text), whose import failures keep a
// ServerException's, and whose failed sends are only logged (prefix and the
// error's text). An empty send text logs nothing.
struct RepositoryTexts {
  QString get, add, update, remove, removeMany, addMany, import, actNumbers, watch, notFound;
  QString sendAdd, sendUpdate, sendRemove, sendRemoveMany, sendAddMany;
};

// The texts of a repository whose record is `one` and its list `many`, in
// English ("first communion", "first communions"): "Failed to get <one>: ",
// "Failed to add multiple <many>: ", ..., "Failed to get <one> act numbers: ";
// its failed sends are logged under tag ("<tag> Błąd synchronizacji
// dodawania z serwerem: ", likewise "aktualizacji", "usuwania" and
// "masowego usuwania").
inline RepositoryTexts namedTexts(const QString &one, const QString &many, const QString &tag, QString notFound) {
  const auto failed = [](const char *what, const QString &noun) {
    return QStringLiteral("Failed to ") + QLatin1String(what) + QLatin1Char(' ') + noun + QStringLiteral(": ");
  };
  const auto send = [&tag](const char *what) {
    return tag + QStringLiteral(" Błąd synchronizacji ") + QString::fromUtf8(what) + QStringLiteral(" z serwerem: ");
  };
  return {.get = failed("get", one),
          .add = failed("add", one),
          .update = failed("update", one),
          .remove = failed("delete", one),
          .removeMany = failed("delete multiple", many),
          .addMany = failed("add multiple", many),
          .import = failed("add multiple", many),
          .actNumbers = failed("get", one + QStringLiteral(" act numbers")),
          .watch = failed("watch", many),
          .notFound = std::move(notFound),
          .sendAdd = send("dodawania"),
          .sendUpdate = send("aktualizacji"),
          .sendRemove = send("usuwania"),
          .sendRemoveMany = send("masowego usuwania"),
          .sendAddMany = {}};
}

// What a repository's table of calls holds whatever its kind: the
// description, the rules of its steps and their failures.
struct RepositoryRules {
  const RegisterDescription &(*description)() = nullptr;

  // A file's records are stored unsynchronised (the store clears the row's
  // flag either way; this clears the records' own, which their payloads carry).
  bool importsUnsynced = true;
  // The same for a single add or update; without it the record goes to both
  // data sources as the caller gave it.
  bool writesUnsynced = true;

  // Where given, a single add, update or deletion goes up on its own after
  // the local step, bounded by this many milliseconds (read as it starts);
  // the result is the local step's. What is marked synchronised is the row
  // as the local step left it: a newer edit or an undone deletion stays
  // unsynchronised, and so does everything after a failure or the bound.
  int (*sendAloneWithinMs)() = nullptr;
  // The live feed stays closed while the process is a test run; writes still go up.
  bool feedOffUnderTests = false;
  // The watch refreshes the feed as it is asked for, listened to or not,
  // rather than as each listener starts.
  bool feedOnCall = false;

  // The results of failed steps.
  struct {
    FailureOf get, add, update, remove, removeMany, addMany, import, actNumbers;
    QString watchPrefix;
    std::function<Failure()> notFound;
  } failures;
  // The log lines of failed sends; none where a step logs nothing.
  struct {
    ErrorLine add, update, remove, removeMany, addMany;
  } sendFailed;

  // The back end in use at all (register_repository.h backendInUse); writes
  // sent after the local step; the live feed open.
  bool usesBackend() const;
  bool sendsWrites() const;
  bool feedInUse() const;

  // Every step fails by the same mapping; a record not found is notFound.
  void failWith(const FailureOf &failure, std::function<Failure()> notFound);
  // The failures and send lines of the texts.
  void describe(const RepositoryTexts &t);
};

// What the direct push of a change needs of a kind's two data sources, each
// call typed as the local source and the back-end source give it: the
// records' pending changes as a push sends them, the back end's upsert of
// rows of the table, and the marks of what it took.
struct OutboxRoad {
  std::function<QCoro::Task<std::vector<sync::OutboxEntry>>(QStringList ids)> pendingEntries;
  std::function<QCoro::Task<UpsertReport>(QString table, std::vector<Json> rows)> upsertRows;
  std::function<QCoro::Task<qint64>(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery)> markDelivered;
};

// The lines of RegisterRepositoryKit::watchLogged (register_repository.cpp).
namespace watch_lines {
void called(const QString &prefix, const QString &call, const QString &parishId);
void watching(const QString &prefix, std::size_t count, const QString &noun, const QString &parishId);
// Logs the error's text; gives its failure.
Failure failed(const QString &prefix, const QString &noun, const QString &text);
}  // namespace watch_lines

// The road of a repository's changes that does not depend on the record's
// type, compiled once (register_repository.cpp): the rules of the kind and
// the push of its outbox. RegisterRepositoryKit makes the typed local step
// and hands it over as a task.
class RepositoryCore {
 public:
  RepositoryCore(const RepositoryRules &calls, OutboxRoad road) : calls_(&calls), road_(std::move(road)) {}

  // The local step, then the pending entries of the ids it names, read right
  // after it, pushed at once when `send`: shaped as every push shapes them,
  // upserted, and marked as every push marks them (sync::markDeliveredOn).
  // A failure of the push is its log line; the entries wait for the outbox.
  // ids: the records to push, known once the local step is done.
  QCoro::Task<Result<Unit>> changeThenPush(std::function<QCoro::Task<>()> change, std::shared_ptr<QStringList> ids,
                                           FailureOf failure, bool send, ErrorLine sendFailed) const;

  // The local step decides the result; the back-end step after it (when
  // given) fails only into its log line.
  static QCoro::Task<Result<Unit>> mirror(std::function<QCoro::Task<>()> write, FailureOf failure,
                                          std::function<QCoro::Task<>()> send, ErrorLine sendFailed);

 private:
  const RepositoryRules *calls_;
  OutboxRoad road_;
};

// Scope is what the live feed follows a parish into: the local data source,
// or (where a repository makes its own data source) the database that
// Local::database() gives.
template <typename Local, typename Remote, typename Entity, typename Scope = Local>
struct RepositoryCalls : RepositoryRules {
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Scope, Remote, Entity>;

  RecordRow (*keys)(const Entity &) = nullptr;
  typename Feed::Hooks feed;

  // The local data source.
  QCoro::Task<std::optional<Entity>> (Local::*find)(QString) = nullptr;
  platform::state::Stream<Entities> (Local::*watch)(QString) = nullptr;
  QCoro::Task<> (Local::*add)(Entity) = nullptr;
  QCoro::Task<> (Local::*update)(Entity) = nullptr;
  QCoro::Task<> (Local::*remove)(QString) = nullptr;
  // The parish's records among the ids; gives the ids it marked deleted.
  QCoro::Task<QStringList> (Local::*removeMany)(QString, QStringList) = nullptr;
  // Gives the ids it stored the records under.
  QCoro::Task<QStringList> (Local::*addMany)(Entities) = nullptr;
  QCoro::Task<ImportStats> (Local::*importCounted)(Entities, bool) = nullptr;
  QCoro::Task<QStringList> (Local::*actNumbers)(QString) = nullptr;

};

template <typename Local, typename Remote, typename Entity, typename Scope = Local>
class RegisterRepositoryKit {
 public:
  using Calls = RepositoryCalls<Local, Remote, Entity, Scope>;
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Scope, Remote, Entity>;

  // calls lives as long as the process (a function's static).
  RegisterRepositoryKit(const Calls &calls, std::shared_ptr<Local> local, std::shared_ptr<Remote> remote)
      : calls_(&calls), local_(std::move(local)), remote_(std::move(remote)) {}

  // The hooks of a live feed that stores what arrives as synchronised.
  static typename Feed::Hooks feedHooks(QString tag, QString noun,
                                        QCoro::Task<Entities> (Remote::*fetch)(QString),
                                        platform::state::Stream<Entities> (Remote::*watch)(QString),
                                        QCoro::Task<> (Local::*store)(Entities)) {
    typename Feed::Hooks hooks;
    hooks.tag = std::move(tag);
    hooks.noun = std::move(noun);
    hooks.fetch = [fetch](Remote &remote, QString parishId) { return (remote.*fetch)(parishId); };
    hooks.watch = [watch](Remote &remote, QString parishId) { return (remote.*watch)(parishId); };
    hooks.store = [store](Local &local, Entities records) {
      return (local.*store)(withSynced(std::move(records), true));
    };
    return hooks;
  }

  bool usesBackend() const { return calls_->usesBackend(); }
  bool sendsWrites() const { return calls_->sendsWrites(); }
  bool feedInUse() const { return calls_->feedInUse(); }

  std::shared_ptr<Scope> scope() const {
    if constexpr (std::is_same_v<Scope, Local>)
      return local_;
    else
      return local_->database();
  }

  void refresh(QString parishId) const { Feed::refresh(calls_->feed, scope(), remote_, std::move(parishId)); }
  // The realtime subscription alone, without the first fetch.
  void follow(QString parishId) const { Feed::follow(calls_->feed, scope(), remote_, std::move(parishId)); }

  // The parish's local records, the feed refreshed first where it is in use
  // (as each listener starts, or now with feedOnCall); a watch that cannot
  // start is one failure.
  platform::state::Stream<Result<Entities>> watch(QString parishId) const {
    using Stream = platform::state::Stream<Result<Entities>>;
    const RegisterRepositoryKit kit = *this;
    if (calls_->feedOnCall && feedInUse()) refresh(parishId);
    return Stream([kit, parishId](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
      if (!kit.calls_->feedOnCall && kit.feedInUse()) kit.refresh(parishId);
      std::exception_ptr failure;
      try {
        auto rows = ((*kit.local_).*(kit.calls_->watch))(parishId);
        return rows.listen([onData](const Entities &records) { onData(Result<Entities>::success(records)); },
                           std::move(onError));
      } catch (...) {
        failure = std::current_exception();
      }
      onData(Result<Entities>::failure(DatabaseFailure(kit.calls_->failures.watchPrefix + describeError(failure))));
      return platform::state::Subscription();
    });
  }

  // The parish's local records with the watch's own lines: "<prefix><call>
  // called for parishId: <p>" as a listener starts, "<prefix>Watching <n>
  // <noun> from local for parishId: <p>" per delivery and "<prefix>Error
  // watching local <noun>: <error>"; an error of the local stream is one
  // UnknownFailure of its text. The feed is refreshed first where the back
  // end is in use (always, with refreshAlways).
  struct WatchLines {
    QString prefix, call, noun;
    QString (*text)(const std::exception_ptr &) = describeError;
    bool refreshAlways = false;
  };
  platform::state::Stream<Result<Entities>> watchLogged(QString parishId, WatchLines lines) const {
    using Stream = platform::state::Stream<Result<Entities>>;
    const RegisterRepositoryKit kit = *this;
    return Stream([kit, parishId, lines](typename Stream::DataFn onData, typename Stream::ErrorFn) {
      watch_lines::called(lines.prefix, lines.call, parishId);
      if (lines.refreshAlways || kit.usesBackend()) kit.refresh(parishId);
      auto rows = ((*kit.local_).*(kit.calls_->watch))(parishId);
      return rows.listen(
          [onData, parishId, lines](const Entities &records) {
            watch_lines::watching(lines.prefix, records.size(), lines.noun, parishId);
            onData(Result<Entities>::success(records));
          },
          [onData, lines](std::exception_ptr error) {
            onData(Result<Entities>::failure(watch_lines::failed(lines.prefix, lines.noun, lines.text(error))));
          });
    });
  }

  // What rowsOf(parish) streams once parishOf() has told the parish, the
  // feed following a known parish first where it is in use (no first
  // fetch). Errors, the parish's own included, go to the stream's error.
  platform::state::Stream<Result<Entities>> watchResolved(
      std::function<QCoro::Task<std::optional<QString>>()> parishOf,
      std::function<platform::state::Stream<Entities>(QString)> rowsOf) const {
    using Stream = platform::state::Stream<Result<Entities>>;
    const RegisterRepositoryKit kit = *this;
    return Stream([kit, parishOf, rowsOf](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
      auto listening = std::make_shared<Listening>();
      platform::state::detach(listenResolved(kit, listening, parishOf, rowsOf, onData, onError));
      return platform::state::Subscription([listening] {
        listening->cancelled = true;
        listening->subscription.cancel();
      });
    });
  }

  // The stored record, or the failure of its read or of none.
  QCoro::Task<Result<Entity>> get(QString id) const { return found(calls_, local_, std::move(id)); }

  // The local add or update, unsynchronised, then the send where writes are sent.
  QCoro::Task<Result<Unit>> write(Entity record, bool update) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto held = std::make_shared<const Entity>(calls->writesUnsynced ? withSynced(std::move(record), false)
                                                                     : std::move(record));
    auto ids = std::make_shared<QStringList>(QStringList{calls->keys(*held).id});
    const auto step = update ? calls->update : calls->add;
    return core().changeThenPush([local, held, step] { return ((*local).*step)(*held); }, std::move(ids),
                                 update ? calls->failures.update : calls->failures.add, sendsWrites(),
                                 update ? calls->sendFailed.update : calls->sendFailed.add);
  }

  QCoro::Task<Result<Unit>> remove(QString id) const {
    const Calls *calls = calls_;
    auto local = local_;
    return core().changeThenPush([calls, local, id] { return ((*local).*(calls->remove))(id); },
                                 std::make_shared<QStringList>(QStringList{id}), calls->failures.remove, usesBackend(),
                                 calls->sendFailed.remove);
  }

  // Only the parish's records: the back end hears of the ids the local step marked.
  QCoro::Task<Result<Unit>> removeMany(QString parishId, QStringList ids) const {
    if (ids.isEmpty()) return done();
    const Calls *calls = calls_;
    auto local = local_;
    auto removed = std::make_shared<QStringList>();
    std::function<QCoro::Task<>()> change = [calls, local, parishId, ids, removed]() -> QCoro::Task<> {
      auto marking = ((*local).*(calls->removeMany))(parishId, ids);
      *removed = co_await marking;
    };
    return core().changeThenPush(std::move(change), removed, calls->failures.removeMany, usesBackend(),
                                 calls->sendFailed.removeMany);
  }

  // What the import stored goes up directly, by the ids it was stored under
  // (a file's own id may name nothing stored); the outbox carries what was not marked.
  QCoro::Task<Result<Unit>> addMany(Entities records) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto given = unsyncedImport(std::move(records));
    auto stored = std::make_shared<QStringList>();
    std::function<QCoro::Task<>()> change = [calls, local, given, stored]() -> QCoro::Task<> {
      auto storing = ((*local).*(calls->addMany))(*given);
      *stored = co_await storing;
    };
    return core().changeThenPush(std::move(change), stored, calls->failures.addMany, usesBackend(),
                                 calls->sendFailed.addMany);
  }

  QCoro::Task<Result<ImportStats>> import(Entities records, bool overwriteDuplicates) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto given = unsyncedImport(std::move(records));
    const auto importing = [calls, local, overwriteDuplicates, given] {
      return ((*local).*(calls->importCounted))(*given, overwriteDuplicates);
    };
    return resultOrFailure(importing, calls->failures.import);
  }

  QCoro::Task<Result<QStringList>> actNumbers(QString parishId) const {
    const Calls *calls = calls_;
    auto local = local_;
    const auto reading = [calls, local, parishId] { return ((*local).*(calls->actNumbers))(parishId); };
    return resultOrFailure(reading, calls->failures.actNumbers);
  }

  // The local step decides the result; the back-end step after it (when
  // given) fails only into its log line.
  static QCoro::Task<Result<Unit>> mirror(std::function<QCoro::Task<>()> write, FailureOf failure,
                                          std::function<QCoro::Task<>()> send, ErrorLine sendFailed) {
    return RepositoryCore::mirror(std::move(write), std::move(failure), std::move(send), std::move(sendFailed));
  }

  const std::shared_ptr<Local> &local() const { return local_; }
  const std::shared_ptr<Remote> &remote() const { return remote_; }

 private:
  // The kind's outbox road over its two data sources (each call as the source gives it).
  RepositoryCore core() const {
    auto local = local_;
    auto remote = remote_;
    OutboxRoad road;
    road.pendingEntries = [local](QStringList ids) { return pendingEntriesOf(*local, std::move(ids)); };
    road.upsertRows = [remote](QString table, std::vector<Json> rows) {
      return upsertRowsOf(*remote, std::move(table), std::move(rows));
    };
    road.markDelivered = [local](std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) {
      return markDeliveredOn(*local, std::move(entries), std::move(delivery));
    };
    return RepositoryCore(*calls_, std::move(road));
  }

  // A local data source that is never sent from may keep no entries.
  static QCoro::Task<std::vector<sync::OutboxEntry>> pendingEntriesOf(Local &local, QStringList ids) {
    if constexpr (requires { local.outgoingEntries(ids); })
      return local.outgoingEntries(std::move(ids));
    else
      throw std::logic_error("The local data source keeps no outbox entries");
  }
  static QCoro::Task<qint64> markDeliveredOn(Local &local, std::vector<sync::OutboxEntry> entries,
                                             sync::Delivery delivery) {
    if constexpr (requires { local.markDelivered(entries, delivery); })
      return local.markDelivered(std::move(entries), std::move(delivery));
    else
      throw std::logic_error("The local data source keeps no outbox entries");
  }
  // A back end of one table takes its rows; one of several is told the table.
  static QCoro::Task<UpsertReport> upsertRowsOf(Remote &remote, QString table, std::vector<Json> rows) {
    if constexpr (requires { remote.upsertRows(table, rows); })
      return remote.upsertRows(std::move(table), std::move(rows));
    else if constexpr (requires { remote.upsertRows(rows); })
      return remote.upsertRows(std::move(rows));
    else
      throw std::logic_error("The back-end source takes no rows");
  }

  static QCoro::Task<Result<Unit>> done() { co_return Unit{}; }

  static QCoro::Task<Result<Entity>> found(const Calls *calls, std::shared_ptr<Local> local, QString id) {
    const auto read = [calls, local, id] { return ((*local).*(calls->find))(id); };
    auto reading = platform::state::attempt(read);
    auto record = co_await reading;
    if (!record.ok()) co_return calls->failures.get(record.error());
    if (!record.value()) co_return calls->failures.notFound();
    co_return Entity(std::move(*record.value()));
  }

  std::shared_ptr<const Entities> unsyncedImport(Entities records) const {
    return std::make_shared<const Entities>(calls_->importsUnsynced ? withSynced(std::move(records), false)
                                                                    : std::move(records));
  }

  struct Listening {
    bool cancelled = false;
    platform::state::Subscription subscription;
  };

  static QCoro::Task<> listenResolved(RegisterRepositoryKit kit, std::shared_ptr<Listening> listening,
                                      std::function<QCoro::Task<std::optional<QString>>()> parishOf,
                                      std::function<platform::state::Stream<Entities>(QString)> rowsOf,
                                      typename platform::state::Stream<Result<Entities>>::DataFn onData,
                                      typename platform::state::Stream<Result<Entities>>::ErrorFn onError) {
    auto resolving = platform::state::attempt(parishOf());
    const auto resolved = co_await resolving;
    if (listening->cancelled) co_return;
    if (!resolved.ok()) {
      onError(resolved.error());
      co_return;
    }
    const QString parishId = resolved.value().value_or(QString());
    if (!parishId.isEmpty() && kit.feedInUse()) kit.follow(parishId);
    listening->subscription = rowsOf(parishId).listen(
        [onData](const Entities &records) { onData(Result<Entities>(records)); }, onError);
  }

  const Calls *calls_;
  std::shared_ptr<Local> local_;
  std::shared_ptr<Remote> remote_;
};

}  // namespace sarvel::registers
