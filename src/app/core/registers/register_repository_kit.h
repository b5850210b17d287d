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

  // Every step fails by the same mapping; a record not found is notFound.
  void failWith(const FailureOf &failure, std::function<Failure()> notFound);
  // The failures and send lines of the texts.
  void describe(const RepositoryTexts &t);
};

// A repository's kind as its core calls it, without its types: local and
// remote are its data sources, a record is its Entity, records a
// std::vector<Entity>, calls its RepositoryCalls (RepositoryKindOf fills it).
struct RepositoryKind {
  using Taken = std::shared_ptr<void>;
  using Held = std::shared_ptr<const void>;
  RecordRow (*keys)(const RepositoryRules &calls, const void *record);
  std::size_t (*size)(const void *records);
  const void *(*at)(const void *records, std::size_t i);
  // The records (each an Entity) as one list.
  Held (*listOf)(std::vector<Taken> records);
  // One record, as a list.
  Held (*single)(const void *record);
  // The stored record (an Entity; null for none).
  QCoro::Task<Taken> (*find)(const RepositoryRules &calls, void *local, QString id);
  QCoro::Task<> (*write)(const RepositoryRules &calls, void *local, const void *record, bool update);
  QCoro::Task<> (*remove)(const RepositoryRules &calls, void *local, QString id);
  QCoro::Task<QStringList> (*removeMany)(const RepositoryRules &calls, void *local, QString parishId, QStringList ids);
  // Gives the ids the records were stored under.
  QCoro::Task<QStringList> (*addMany)(const RepositoryRules &calls, void *local, const void *records);
  QCoro::Task<ImportStats> (*importCounted)(const RepositoryRules &calls, void *local, const void *records,
                                            bool overwriteDuplicates);
  QCoro::Task<QStringList> (*actNumbers)(const RepositoryRules &calls, void *local, QString parishId);
  QCoro::Task<std::vector<SyncedMark>> (*syncMarks)(void *local, QStringList ids);
  QCoro::Task<int> (*markSynced)(void *local, std::vector<SyncedMark> marks);
  // The back end's upload of records (the ids not taken) and its deletions;
  // hasRemove... tell which deletions the calls name.
  QCoro::Task<QStringList> (*send)(const RepositoryRules &calls, const std::shared_ptr<void> &remote,
                                   const void *records, SendKind kind);
  // Each deletion goes up with the revision it was made at.
  QCoro::Task<> (*removeRemote)(const RepositoryRules &calls, void *remote, QString id, qint64 revision);
  QCoro::Task<> (*removeRemoteInParish)(const RepositoryRules &calls, void *remote, QString id, QString parishId,
                                        qint64 revision);
  QCoro::Task<> (*removeManyRemote)(const RepositoryRules &calls, void *remote, QStringList ids,
                                    QList<qint64> revisions);
  bool (*hasRemoveRemoteInParish)(const RepositoryRules &calls);
  // The record (an Entity) as one list, carrying the given revision where it keeps one.
  Held (*withRevision)(const void *record, qint64 revision);
};

// The lines of RegisterRepositoryKit::watchLogged (register_repository.cpp).
namespace watch_lines {
void called(const QString &prefix, const QString &call, const QString &parishId);
void watching(const QString &prefix, std::size_t count, const QString &noun, const QString &parishId);
// Logs the error's text; gives its failure.
Failure failed(const QString &prefix, const QString &noun, const QString &text);
}  // namespace watch_lines

// The steps of a repository, written once over its kind (register_repository.cpp):
// what RegisterRepositoryKit does for every kind.
class RepositoryCore {
 public:
  using Taken = RepositoryKind::Taken;
  using Held = RepositoryKind::Held;

  RepositoryCore(const RepositoryRules &calls, const RepositoryKind &kind, std::shared_ptr<void> local,
                 std::shared_ptr<void> remote)
      : calls_(&calls), kind_(&kind), local_(std::move(local)), remote_(std::move(remote)) {}

  bool usesBackend() const;
  bool sendsWrites() const;
  bool feedInUse() const;

  // The record (an Entity), or the failure of its read or of none.
  QCoro::Task<Result<Taken>> get(QString id) const;
  // record: an Entity; records: a std::vector<Entity>; as the kit's calls of these names.
  QCoro::Task<Result<Unit>> write(Held record, bool update) const;
  QCoro::Task<Result<Unit>> remove(QString id) const;
  QCoro::Task<Result<Unit>> removeMany(QString parishId, QStringList ids) const;
  QCoro::Task<Result<Unit>> addMany(Held records) const;
  QCoro::Task<Result<ImportStats>> import(Held records, bool overwriteDuplicates) const;
  QCoro::Task<Result<QStringList>> actNumbers(QString parishId) const;

  // Sends what is stored under the given records' own ids and marks
  // synchronised (the flag only) what the back end took and nobody changed.
  static QCoro::Task<> sendStored(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                                  std::shared_ptr<void> remote, Held records, SendKind sendKind);
  // The same for the live records stored under the ids.
  static QCoro::Task<> sendStoredIds(const RepositoryRules *calls, const RepositoryKind *kind,
                                     std::shared_ptr<void> local, std::shared_ptr<void> remote, QStringList ids,
                                     SendKind sendKind);

  // The local step decides the result; the back-end step after it (when
  // given) fails only into its log line.
  static QCoro::Task<Result<Unit>> mirror(std::function<QCoro::Task<>()> write, FailureOf failure,
                                          std::function<QCoro::Task<>()> send, ErrorLine sendFailed);

 private:
  QCoro::Task<Result<Unit>> removeInParish(QString id) const;
  // marks, when given, receives the marks read after the write, before send is called.
  QCoro::Task<Result<Unit>> changeThenSendAlone(QString id, std::function<QCoro::Task<>()> write, FailureOf failure,
                                                std::function<QCoro::Task<QStringList>()> send, ErrorLine sendFailed,
                                                std::shared_ptr<std::vector<SyncedMark>> marks = nullptr) const;

  const RepositoryRules *calls_;
  const RepositoryKind *kind_;
  std::shared_ptr<void> local_;
  std::shared_ptr<void> remote_;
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

  // The back end: the upload of stored records, giving the ids not taken,
  // and the deletions.
  QCoro::Task<QStringList> (*send)(std::shared_ptr<Remote>, Entities, SendKind) = nullptr;
  QCoro::Task<> (Remote::*removeRemote)(QString, qint64) = nullptr;
  // Where given instead, the back end's deletion names the record's parish:
  // the record is read first and the back end hears only of one that was there.
  QCoro::Task<> (Remote::*removeRemoteInParish)(QString, QString, qint64) = nullptr;
  QCoro::Task<> (Remote::*removeManyRemote)(QStringList, QList<qint64>) = nullptr;
};

// The kind's calls for RepositoryCore: only conversions and forwards.
template <typename Local, typename Remote, typename Entity, typename Scope>
struct RepositoryKindOf {
  using Calls = RepositoryCalls<Local, Remote, Entity, Scope>;
  using Entities = std::vector<Entity>;
  using Taken = RepositoryKind::Taken;
  using Held = RepositoryKind::Held;

  static const Calls &c(const RepositoryRules &calls) { return static_cast<const Calls &>(calls); }
  static const Entity &of(const void *record) { return *static_cast<const Entity *>(record); }
  static const Entities &all(const void *records) { return *static_cast<const Entities *>(records); }
  static Local &local(void *l) { return *static_cast<Local *>(l); }
  static Remote &remote(void *r) { return *static_cast<Remote *>(r); }

  static RecordRow keys(const RepositoryRules &calls, const void *record) { return c(calls).keys(of(record)); }
  static std::size_t size(const void *records) { return all(records).size(); }
  static const void *at(const void *records, std::size_t i) { return &all(records)[i]; }
  static Held listOf(std::vector<Taken> records) {
    auto out = std::make_shared<Entities>();
    out->reserve(records.size());
    for (auto &r : records) out->push_back(std::move(*static_cast<Entity *>(r.get())));
    return out;
  }
  static Held single(const void *record) { return std::make_shared<const Entities>(Entities{of(record)}); }
  static Taken taken(std::optional<Entity> &found) {
    if (!found) return Taken();
    return std::make_shared<Entity>(std::move(*found));
  }
  static QCoro::Task<Taken> find(const RepositoryRules &calls, void *l, QString id) {
    return takenAs(((local(l)).*(c(calls).find))(std::move(id)), &taken);
  }
  static QCoro::Task<> write(const RepositoryRules &calls, void *l, const void *record, bool update) {
    return ((local(l)).*(update ? c(calls).update : c(calls).add))(of(record));
  }
  static QCoro::Task<> remove(const RepositoryRules &calls, void *l, QString id) {
    return ((local(l)).*(c(calls).remove))(std::move(id));
  }
  static QCoro::Task<QStringList> removeMany(const RepositoryRules &calls, void *l, QString parishId, QStringList ids) {
    return ((local(l)).*(c(calls).removeMany))(std::move(parishId), std::move(ids));
  }
  static QCoro::Task<QStringList> addMany(const RepositoryRules &calls, void *l, const void *records) {
    return ((local(l)).*(c(calls).addMany))(all(records));
  }
  static QCoro::Task<ImportStats> importCounted(const RepositoryRules &calls, void *l, const void *records,
                                                bool overwriteDuplicates) {
    return ((local(l)).*(c(calls).importCounted))(all(records), overwriteDuplicates);
  }
  static QCoro::Task<QStringList> actNumbers(const RepositoryRules &calls, void *l, QString parishId) {
    return ((local(l)).*(c(calls).actNumbers))(std::move(parishId));
  }
  // A local data source that is never sent from may have no marks.
  static QCoro::Task<std::vector<SyncedMark>> syncMarks(void *l, QStringList ids) {
    if constexpr (requires(Local &x) { x.syncMarks(ids); })
      return local(l).syncMarks(std::move(ids));
    else
      throw std::logic_error("The local data source keeps no sync marks");
  }
  static QCoro::Task<int> markSynced(void *l, std::vector<SyncedMark> marks) {
    if constexpr (requires(Local &x) { x.markSynced(marks); })
      return local(l).markSynced(std::move(marks));
    else
      throw std::logic_error("The local data source keeps no sync marks");
  }
  static QCoro::Task<QStringList> send(const RepositoryRules &calls, const std::shared_ptr<void> &r,
                                       const void *records, SendKind kind) {
    return c(calls).send(std::static_pointer_cast<Remote>(r), all(records), kind);
  }
  static QCoro::Task<> removeRemote(const RepositoryRules &calls, void *r, QString id, qint64 revision) {
    return ((remote(r)).*(c(calls).removeRemote))(std::move(id), revision);
  }
  static QCoro::Task<> removeRemoteInParish(const RepositoryRules &calls, void *r, QString id, QString parishId,
                                            qint64 revision) {
    return ((remote(r)).*(c(calls).removeRemoteInParish))(std::move(id), std::move(parishId), revision);
  }
  static QCoro::Task<> removeManyRemote(const RepositoryRules &calls, void *r, QStringList ids, QList<qint64> revisions) {
    return ((remote(r)).*(c(calls).removeManyRemote))(std::move(ids), std::move(revisions));
  }
  static bool hasRemoveRemoteInParish(const RepositoryRules &calls) { return c(calls).removeRemoteInParish != nullptr; }
  static Held withRevision(const void *record, qint64 revision) {
    Entity e = of(record);
    if constexpr (requires { e.revision = revision; }) e.revision = revision;
    return std::make_shared<const Entities>(Entities{std::move(e)});
  }

  static constexpr RepositoryKind kind{&keys,       &size,          &at,         &listOf,
                                       &single,     &find,          &write,      &remove,
                                       &removeMany, &addMany,       &importCounted, &actNumbers,
                                       &syncMarks,  &markSynced,    &send,       &removeRemote,
                                       &removeRemoteInParish, &removeManyRemote, &hasRemoveRemoteInParish,
                                       &withRevision};

  static Result<Entity> record(Result<Taken> &found) {
    if (!found.isSuccess()) return found.failure();
    return Entity(std::move(*static_cast<Entity *>(found.value().get())));
  }
};

template <typename Local, typename Remote, typename Entity, typename Scope = Local>
class RegisterRepositoryKit {
 public:
  using Calls = RepositoryCalls<Local, Remote, Entity, Scope>;
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Scope, Remote, Entity>;
  using Kind = RepositoryKindOf<Local, Remote, Entity, Scope>;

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

  bool usesBackend() const { return core().usesBackend(); }
  bool sendsWrites() const { return core().sendsWrites(); }
  bool feedInUse() const { return core().feedInUse(); }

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

  QCoro::Task<Result<Entity>> get(QString id) const { return takenAs(core().get(std::move(id)), &Kind::record); }

  // The local add or update, unsynchronised, then the send where writes are sent.
  QCoro::Task<Result<Unit>> write(Entity record, bool update) const {
    auto held = std::make_shared<const Entity>(calls_->writesUnsynced ? withSynced(std::move(record), false)
                                                                      : std::move(record));
    return core().write(std::move(held), update);
  }

  QCoro::Task<Result<Unit>> remove(QString id) const { return core().remove(std::move(id)); }

  // Only the parish's records: the back end hears of the ids the local step marked.
  QCoro::Task<Result<Unit>> removeMany(QString parishId, QStringList ids) const {
    return core().removeMany(std::move(parishId), std::move(ids));
  }

  // What the import stored goes up directly, by the ids it was stored under
  // (a file's own id may name nothing stored); the outbox carries what was not marked.
  QCoro::Task<Result<Unit>> addMany(Entities records) const { return core().addMany(unsyncedImport(std::move(records))); }

  QCoro::Task<Result<ImportStats>> import(Entities records, bool overwriteDuplicates) const {
    return core().import(unsyncedImport(std::move(records)), overwriteDuplicates);
  }

  QCoro::Task<Result<QStringList>> actNumbers(QString parishId) const {
    return core().actNumbers(std::move(parishId));
  }

  // Sends what is stored under the given records' own ids and marks
  // synchronised (the flag only) what the back end took and nobody changed.
  static QCoro::Task<> sendStored(const Calls *calls, std::shared_ptr<Local> local, std::shared_ptr<Remote> remote,
                                  Entities records, SendKind kind) {
    return RepositoryCore::sendStored(calls, &Kind::kind, std::move(local), std::move(remote),
                                      std::make_shared<const Entities>(std::move(records)), kind);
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
  RepositoryCore core() const { return RepositoryCore(*calls_, Kind::kind, local_, remote_); }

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
