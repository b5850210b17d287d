#pragma once

// A register's repository, written once: the register's facade gives the
// calls of its two data sources and its texts (RepositoryCalls) and keeps
// only what is its own. Sending follows the description: a single add or
// update goes up when the policy sends after a write, every other step when
// the back end is in use at all. A register whose writes answer before the
// back end does (intentions) sends its single writes and deletions on their
// own, within a bound.
//
// For a new kind: RepositoryCalls names the data sources' calls; describe()
// fills every failure and send line from a RepositoryTexts (local failures
// keep a CacheException's message, else prefix and error; failed sends are
// only logged); sendAloneOrBatched<Remote, Entity, &one, &many[, &update]> is
// the upload of a back end that takes a single write alone and an import as a
// batch. A local-only kind (WritePolicy::backendSource false) is never sent, fetched
// or followed, whatever the calls name.

#include <functional>
#include <memory>
#include <optional>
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

// What a send of stored records comes from.
enum class SendKind { Add, Update, Many };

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

// A send that gives no list of rows not taken: all were, or it threw.
inline QCoro::Task<QStringList> allTaken(QCoro::Task<> sending) {
  co_await sending;
  co_return QStringList();
}

// The upload of a repository whose back end takes what is stored as one
// batch, whatever the step. A batch call that gives no ids is taken as
// taking all or throwing.
template <typename Remote, typename Entity, auto many>
QCoro::Task<QStringList> sendBatched(std::shared_ptr<Remote> remote, std::vector<Entity> stored, SendKind = {}) {
  if constexpr (std::is_same_v<decltype(((*remote).*many)(std::move(stored))), QCoro::Task<>>)
    return allTaken(((*remote).*many)(std::move(stored)));
  else
    return ((*remote).*many)(std::move(stored));
}

// The upload of a repository whose back end takes a single write alone and
// what an import stored as one batch (even of one record). Where `update` is
// given, a single update goes up through it instead of `one`.
template <typename Remote, typename Entity, auto one, auto many, auto update = nullptr>
QCoro::Task<QStringList> sendAloneOrBatched(std::shared_ptr<Remote> remote, std::vector<Entity> stored, SendKind kind) {
  if (kind == SendKind::Many) return sendBatched<Remote, Entity, many>(std::move(remote), std::move(stored));
  if constexpr (update != nullptr)
    if (kind == SendKind::Update) return allTaken(((*remote).*update)(stored.front()));
  return allTaken(((*remote).*one)(stored.front()));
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

// Scope is what the live feed follows a parish into: the local data source,
// or (where a repository makes its own data source) the database that
// Local::database() gives.
template <typename Local, typename Remote, typename Entity, typename Scope = Local>
struct RepositoryCalls {
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Scope, Remote, Entity>;

  const RegisterDescription &(*description)() = nullptr;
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
  QCoro::Task<> (Local::*addMany)(Entities) = nullptr;
  QCoro::Task<ImportStats> (Local::*importCounted)(Entities, bool) = nullptr;
  QCoro::Task<QStringList> (Local::*actNumbers)(QString) = nullptr;
  // A file's records are stored unsynchronised (the store clears the row's
  // flag either way; this clears the records' own, which their payloads carry).
  bool importsUnsynced = true;
  // The same for a single add or update; without it the record goes to both
  // data sources as the caller gave it.
  bool writesUnsynced = true;

  // The back end: the upload of stored records, giving the ids not taken,
  // and the deletions.
  QCoro::Task<QStringList> (*send)(std::shared_ptr<Remote>, Entities, SendKind) = nullptr;
  QCoro::Task<> (Remote::*removeRemote)(QString) = nullptr;
  // Where given instead, the back end's deletion names the record's parish:
  // the record is read first and the back end hears only of one that was there.
  QCoro::Task<> (Remote::*removeRemoteInParish)(QString, QString) = nullptr;
  QCoro::Task<> (Remote::*removeManyRemote)(QStringList) = nullptr;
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

  // Every step fails by the same mapping; a record not found is notFound.
  void failWith(const FailureOf &failure, std::function<Failure()> notFound) {
    failures = {failure, failure, failure, failure, failure, failure, failure, failure, {}, std::move(notFound)};
  }

  // The failures and send lines of the texts.
  void describe(const RepositoryTexts &t) {
    const auto local = [](QString prefix) { return localWriteFailing(std::move(prefix)); };
    const auto imported = [](QString prefix) { return importFailing(std::move(prefix)); };
    const auto logged = [](const QString &prefix) { return prefix.isEmpty() ? ErrorLine() : loggedAs(prefix); };
    failures.get = local(t.get);
    failures.add = local(t.add);
    failures.update = local(t.update);
    failures.remove = local(t.remove);
    failures.removeMany = local(t.removeMany);
    failures.addMany = imported(t.addMany);
    failures.import = imported(t.import);
    failures.actNumbers = failingWith<DatabaseFailure>(t.actNumbers);
    failures.watchPrefix = t.watch;
    failures.notFound = [text = t.notFound] { return Failure(DatabaseFailure(text)); };
    sendFailed = {logged(t.sendAdd), logged(t.sendUpdate), logged(t.sendRemove), logged(t.sendRemoveMany),
                  logged(t.sendAddMany)};
  }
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

  bool usesBackend() const { return backendInUse(calls_->description()); }
  bool sendsWrites() const { return calls_->description().policy.sendAfterWrite && usesBackend(); }
  bool feedInUse() const {
    return usesBackend() && !(calls_->feedOffUnderTests && isTestEnvironment());
  }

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
      platform::system::printLine(lines.prefix + lines.call + QStringLiteral(" called for parishId: ") + parishId);
      if (lines.refreshAlways || kit.usesBackend()) kit.refresh(parishId);
      auto rows = ((*kit.local_).*(kit.calls_->watch))(parishId);
      return rows.listen(
          [onData, parishId, lines](const Entities &records) {
            platform::system::printLine(lines.prefix + QStringLiteral("Watching %1 ").arg(records.size()) +
                                        lines.noun + QStringLiteral(" from local for parishId: ") + parishId);
            onData(Result<Entities>::success(records));
          },
          [onData, lines](std::exception_ptr error) {
            const QString text = lines.text(error);
            platform::system::printLine(lines.prefix + QStringLiteral("Error watching local ") + lines.noun +
                                        QStringLiteral(": ") + text);
            onData(Result<Entities>::failure(UnknownFailure(text)));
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

  QCoro::Task<Result<Entity>> get(QString id) const { return found(calls_, local_, std::move(id)); }

  // The local add or update, unsynchronised, then the send where writes are sent.
  QCoro::Task<Result<Unit>> write(Entity record, bool update) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    const Entity unsynced = calls->writesUnsynced ? withSynced(std::move(record), false) : std::move(record);
    if (calls->sendAloneWithinMs) {
      std::function<QCoro::Task<QStringList>()> send;
      if (sendsWrites())
        send = [calls, remote, unsynced, update] {
          return calls->send(remote, Entities{unsynced}, update ? SendKind::Update : SendKind::Add);
        };
      return changeThenSendAlone(
          calls, local, calls->keys(unsynced).id,
          [calls, local, unsynced, update] { return ((*local).*(update ? calls->update : calls->add))(unsynced); },
          update ? calls->failures.update : calls->failures.add, std::move(send),
          update ? calls->sendFailed.update : calls->sendFailed.add);
    }
    WriteThenSend steps;
    steps.write = [calls, local, unsynced, update] {
      return ((*local).*(update ? calls->update : calls->add))(unsynced);
    };
    steps.failure = update ? calls->failures.update : calls->failures.add;
    if (sendsWrites())
      steps.send = [calls, local, remote, unsynced, update] {
        return sendStored(calls, local, remote, Entities{unsynced}, update ? SendKind::Update : SendKind::Add);
      };
    steps.sendFailed = update ? calls->sendFailed.update : calls->sendFailed.add;
    return writeThenSend(std::move(steps));
  }

  QCoro::Task<Result<Unit>> remove(QString id) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    if (calls->sendAloneWithinMs) {
      std::function<QCoro::Task<QStringList>()> send;
      if (usesBackend()) send = [calls, remote, id] { return allTaken(((*remote).*(calls->removeRemote))(id)); };
      return changeThenSendAlone(
          calls, local, id, [calls, local, id] { return ((*local).*(calls->remove))(id); }, calls->failures.remove,
          std::move(send), calls->sendFailed.remove);
    }
    if (calls->removeRemoteInParish) return removeInParish(std::move(id));
    std::function<QCoro::Task<>()> send;
    if (usesBackend()) send = [calls, remote, id] { return ((*remote).*(calls->removeRemote))(id); };
    return mirror([calls, local, id] { return ((*local).*(calls->remove))(id); }, calls->failures.remove,
                  std::move(send), calls->sendFailed.remove);
  }

  // Only the parish's records: the back end hears of the ids the local step marked.
  QCoro::Task<Result<Unit>> removeMany(QString parishId, QStringList ids) const {
    if (ids.isEmpty()) return done();
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    auto marked = std::make_shared<QStringList>();
    std::function<QCoro::Task<>()> send;
    if (usesBackend()) send = [calls, remote, marked] { return sendMarked(calls, remote, marked); };
    std::function<QCoro::Task<>()> write = [calls, local, parishId, ids, marked] {
      return markMany(calls, local, parishId, ids, marked);
    };
    return mirror(std::move(write), calls->failures.removeMany, std::move(send), calls->sendFailed.removeMany);
  }

  // Only what the import stored under the file's own ids goes up directly;
  // the outbox carries the rest and what was not marked.
  QCoro::Task<Result<Unit>> addMany(Entities records) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    const Entities given = calls->importsUnsynced ? withSynced(std::move(records), false) : std::move(records);
    WriteThenSend steps;
    steps.write = [calls, local, given] { return ((*local).*(calls->addMany))(given); };
    steps.failure = calls->failures.addMany;
    if (usesBackend())
      steps.send = [calls, local, remote, given] { return sendStored(calls, local, remote, given, SendKind::Many); };
    steps.sendFailed = calls->sendFailed.addMany;
    return writeThenSend(std::move(steps));
  }

  QCoro::Task<Result<ImportStats>> import(Entities records, bool overwriteDuplicates) const {
    const Calls *calls = calls_;
    auto local = local_;
    const auto importing = [calls, local, overwriteDuplicates,
                            records = calls->importsUnsynced ? withSynced(std::move(records), false)
                                                             : std::move(records)] {
      return ((*local).*(calls->importCounted))(records, overwriteDuplicates);
    };
    return resultOrFailure(importing, calls->failures.import);
  }

  QCoro::Task<Result<QStringList>> actNumbers(QString parishId) const {
    const Calls *calls = calls_;
    auto local = local_;
    const auto reading = [calls, local, parishId] { return ((*local).*(calls->actNumbers))(parishId); };
    return resultOrFailure(reading, calls->failures.actNumbers);
  }

  // Sends what is stored under the given records' own ids and marks
  // synchronised (the flag only) what the back end took and nobody changed.
  static QCoro::Task<> sendStored(const Calls *calls, std::shared_ptr<Local> local, std::shared_ptr<Remote> remote,
                                  Entities records, SendKind kind) {
    std::function<QCoro::Task<std::optional<Entity>>(QString)> find = [calls, local](QString id) {
      return ((*local).*(calls->find))(id);
    };
    std::function<RecordRow(const Entity &)> keys = calls->keys;
    auto reading = storedUnderOwnIds(std::move(records), find, keys);
    Entities stored = co_await reading;
    if (stored.empty()) co_return;
    QStringList ids;
    for (const auto &r : stored) ids << calls->keys(r).id;
    auto held = std::make_shared<Entities>(std::move(stored));
    std::function<QCoro::Task<QStringList>()> send = [calls, remote, held, kind] {
      return calls->send(remote, *held, kind);
    };
    auto sending = sendAndMark(local, ids, send);
    co_await sending;
  }

  // The local step decides the result; the back-end step after it (when
  // given) fails only into its log line.
  static QCoro::Task<Result<Unit>> mirror(std::function<QCoro::Task<>()> write, FailureOf failure,
                                          std::function<QCoro::Task<>()> send, ErrorLine sendFailed) {
    WriteThenSend steps;
    steps.write = std::move(write);
    steps.failure = std::move(failure);
    steps.send = std::move(send);
    steps.sendFailed = std::move(sendFailed);
    return writeThenSend(std::move(steps));
  }

  const std::shared_ptr<Local> &local() const { return local_; }
  const std::shared_ptr<Remote> &remote() const { return remote_; }

 private:
  static QCoro::Task<Result<Unit>> done() { co_return Unit{}; }

  static QCoro::Task<> markMany(const Calls *calls, std::shared_ptr<Local> local, QString parishId, QStringList ids,
                                std::shared_ptr<QStringList> marked) {
    auto marking = ((*local).*(calls->removeMany))(std::move(parishId), std::move(ids));
    *marked = co_await marking;
  }
  static QCoro::Task<> sendMarked(const Calls *calls, std::shared_ptr<Remote> remote,
                                  std::shared_ptr<QStringList> marked) {
    if (marked->isEmpty()) co_return;
    auto sending = ((*remote).*(calls->removeManyRemote))(*marked);
    co_await sending;
  }

  // A record already gone is deleted already: the deletion succeeds and the
  // back end, with no parish to name, is not asked. A failed read fails the
  // deletion as a failed local step does.
  QCoro::Task<Result<Unit>> removeInParish(QString id) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    auto parish = std::make_shared<std::optional<QString>>();
    std::function<QCoro::Task<>()> send;
    if (usesBackend()) send = [calls, remote, id, parish] { return sendInParish(calls, remote, id, parish); };
    return mirror([calls, local, id, parish] { return readThenRemove(calls, local, id, parish); },
                  calls->failures.remove, std::move(send), calls->sendFailed.remove);
  }
  static QCoro::Task<> readThenRemove(const Calls *calls, std::shared_ptr<Local> local, QString id,
                                      std::shared_ptr<std::optional<QString>> parish) {
    auto reading = ((*local).*(calls->find))(id);
    const std::optional<Entity> found = co_await reading;
    auto removing = ((*local).*(calls->remove))(id);
    co_await removing;
    if (found) *parish = calls->keys(*found).parishId;
  }
  static QCoro::Task<> sendInParish(const Calls *calls, std::shared_ptr<Remote> remote, QString id,
                                    std::shared_ptr<std::optional<QString>> parish) {
    if (!*parish) co_return;
    auto sending = ((*remote).*(calls->removeRemoteInParish))(id, **parish);
    co_await sending;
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

  // The local step decides the result; the marks of the row it left are
  // read right after it, and the send and the mark run on their own.
  static QCoro::Task<Result<Unit>> changeThenSendAlone(const Calls *calls, std::shared_ptr<Local> local, QString id,
                                                       std::function<QCoro::Task<>()> write, FailureOf failure,
                                                       std::function<QCoro::Task<QStringList>()> send,
                                                       ErrorLine sendFailed) {
    auto marks = std::make_shared<std::vector<SyncedMark>>();
    WriteThenSend steps;
    steps.write = [local, id, write, marks] { return writeAndReadMarks(local, id, write, marks); };
    steps.failure = std::move(failure);
    if (send)
      steps.send = [calls, local, send, marks] {
        return sendWithinThenMark(local, *marks, send(), calls->sendAloneWithinMs());
      };
    steps.sendFailed = std::move(sendFailed);
    steps.sendInBackground = true;
    return writeThenSend(std::move(steps));
  }

  static QCoro::Task<> writeAndReadMarks(std::shared_ptr<Local> local, QString id,
                                         std::function<QCoro::Task<>()> write,
                                         std::shared_ptr<std::vector<SyncedMark>> marks) {
    auto writing = write();
    co_await writing;
    auto reading = local->syncMarks(QStringList{id});
    *marks = co_await reading;
  }

  static QCoro::Task<Result<Entity>> found(const Calls *calls, std::shared_ptr<Local> local, QString id) {
    const auto read = [calls, local, id] { return ((*local).*(calls->find))(id); };
    auto reading = platform::state::attempt(read);
    const auto record = co_await reading;
    if (!record.ok()) co_return calls->failures.get(record.error());
    if (!record.value()) co_return calls->failures.notFound();
    co_return Entity(*record.value());
  }

  const Calls *calls_;
  std::shared_ptr<Local> local_;
  std::shared_ptr<Remote> remote_;
};

}  // namespace sarvel::registers

// A repository kit's whole table of named calls (core/registers/register_facades.h):
// the description and keys of Register, the local calls, the live feed
// (tag and noun name its lines) and the back end's calls.
#define SARVEL_REPOSITORY_NAMED_CALLS(c, Kit, Register, Local, Remote, E, One, Many, tag, noun)                    \
  SARVEL_REPOSITORY_KIND_CALLS(c, Kit, Register, Local, Remote, One, Many, tag, noun)                              \
  SARVEL_REPOSITORY_REMOTE_CALLS(c, Remote, E, One, Many)

// The same but for the back end's calls, where the register's back-end source has calls of its own.
#define SARVEL_REPOSITORY_KIND_CALLS(c, Kit, Register, Local, Remote, One, Many, tag, noun)                         \
  c.description = &Register::description;                                                                          \
  c.keys = &Register::keys;                                                                                        \
  c.feed = SARVEL_REPOSITORY_FEED(Kit, Local, Remote, Many, tag, noun);                                            \
  SARVEL_REPOSITORY_LOCAL_CALLS(c, Local, One, Many)

// The function `name` giving that table, made once, with the failures and
// send lines of `texts` (an expression giving RepositoryTexts).
#define SARVEL_REPOSITORY_CALLS_TABLE(name, Kit, Register, Local, Remote, E, One, Many, tag, noun, texts)          \
  const Kit::Calls &name() {                                                                                       \
    static const Kit::Calls calls = [] {                                                                           \
      Kit::Calls c;                                                                                                \
      SARVEL_REPOSITORY_NAMED_CALLS(c, Kit, Register, Local, Remote, E, One, Many, tag, noun)                      \
      c.describe(texts);                                                                                           \
      return c;                                                                                                    \
    }();                                                                                                           \
    return calls;                                                                                                  \
  }
