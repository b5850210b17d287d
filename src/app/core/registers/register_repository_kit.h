#pragma once

// A register's repository, written once: the register's facade gives the
// calls of its two data sources and its texts (RepositoryCalls) and keeps
// only what is its own. Sending follows the description: a single add or
// update goes up when the policy sends after a write, every other step when
// the back end is in use at all.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/exceptions.h"
#include "core/registers/register_repository.h"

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

// A log line of prefix and the error's text.
inline ErrorLine loggedAs(QString prefix, QString (*text)(const std::exception_ptr &) = describeError) {
  return [prefix, text](const std::exception_ptr &error) { platform::system::printLine(prefix + text(error)); };
}

template <typename Local, typename Remote, typename Entity>
struct RepositoryCalls {
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Local, Remote, Entity>;

  const RegisterDescription &(*description)() = nullptr;
  RecordRow (*keys)(const Entity &) = nullptr;
  typename Feed::Hooks feed;

  // The local data source.
  QCoro::Task<std::optional<Entity>> (Local::*find)(QString) = nullptr;
  platform::state::Stream<Entities> (Local::*watch)(QString) = nullptr;
  QCoro::Task<> (Local::*add)(Entity) = nullptr;
  QCoro::Task<> (Local::*update)(Entity) = nullptr;
  QCoro::Task<> (Local::*remove)(QString) = nullptr;
  QCoro::Task<> (Local::*removeMany)(QStringList) = nullptr;
  QCoro::Task<> (Local::*addMany)(Entities) = nullptr;
  QCoro::Task<ImportStats> (Local::*importCounted)(Entities, bool) = nullptr;
  QCoro::Task<QStringList> (Local::*actNumbers)(QString) = nullptr;
  // A file's records are stored unsynchronised (the store clears the row's
  // flag either way; this clears the records' own, which their payloads carry).
  bool importsUnsynced = true;

  // The back end: the upload of stored records, giving the ids not taken,
  // and the deletions.
  QCoro::Task<QStringList> (*send)(std::shared_ptr<Remote>, Entities, SendKind) = nullptr;
  QCoro::Task<> (Remote::*removeRemote)(QString) = nullptr;
  QCoro::Task<> (Remote::*removeManyRemote)(QStringList) = nullptr;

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
};

template <typename Local, typename Remote, typename Entity>
class RegisterRepositoryKit {
 public:
  using Calls = RepositoryCalls<Local, Remote, Entity>;
  using Entities = std::vector<Entity>;
  using Feed = RegisterLiveFeed<Local, Remote, Entity>;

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

  void refresh(QString parishId) const { Feed::refresh(calls_->feed, local_, remote_, std::move(parishId)); }

  // The parish's local records, the feed refreshed first where the back end
  // is in use; a watch that cannot start is one failure.
  platform::state::Stream<Result<Entities>> watch(QString parishId) const {
    using Stream = platform::state::Stream<Result<Entities>>;
    const RegisterRepositoryKit kit = *this;
    return Stream([kit, parishId](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
      if (kit.usesBackend()) kit.refresh(parishId);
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

  QCoro::Task<Result<Entity>> get(QString id) const { return found(calls_, local_, std::move(id)); }

  // The local add or update, unsynchronised, then the send where writes are sent.
  QCoro::Task<Result<Unit>> write(Entity record, bool update) const {
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    const Entity unsynced = withSynced(std::move(record), false);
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
    std::function<QCoro::Task<>()> send;
    if (usesBackend()) send = [calls, remote, id] { return ((*remote).*(calls->removeRemote))(id); };
    return mirror([calls, local, id] { return ((*local).*(calls->remove))(id); }, calls->failures.remove,
                  std::move(send), calls->sendFailed.remove);
  }

  QCoro::Task<Result<Unit>> removeMany(QStringList ids) const {
    if (ids.isEmpty()) return done();
    const Calls *calls = calls_;
    auto local = local_;
    auto remote = remote_;
    std::function<QCoro::Task<>()> send;
    if (usesBackend()) send = [calls, remote, ids] { return ((*remote).*(calls->removeManyRemote))(ids); };
    return mirror([calls, local, ids] { return ((*local).*(calls->removeMany))(ids); }, calls->failures.removeMany,
                  std::move(send), calls->sendFailed.removeMany);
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
