#include "core/registers/register_repository.h"

#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"
#include "core/sync/outbox_delivery.h"
#include "core/sync/outgoing_row.h"

#include <QSet>
#include <algorithm>

namespace sarvel::registers {

namespace register_repository_detail {

QCoro::Task<> sendLogged(std::function<QCoro::Task<>()> send, std::function<void(const std::exception_ptr &)> failed) {
  auto sending = platform::state::attempt(send);
  const auto sent = co_await sending;
  if (!sent.ok() && failed) failed(sent.error());
}

}  // namespace register_repository_detail

using register_repository_detail::sendLogged;

namespace watch_lines {

void called(const QString &prefix, const QString &call, const QString &parishId) {
  platform::system::printLine(prefix + call + QStringLiteral(" called for parishId: ") + parishId);
}

void watching(const QString &prefix, std::size_t count, const QString &noun, const QString &parishId) {
  platform::system::printLine(prefix + QStringLiteral("Watching %1 ").arg(count) + noun +
                              QStringLiteral(" from local for parishId: ") + parishId);
}

Failure failed(const QString &prefix, const QString &noun, const QString &text) {
  platform::system::printLine(prefix + QStringLiteral("Error watching local ") + noun + QStringLiteral(": ") + text);
  return UnknownFailure(text);
}

}  // namespace watch_lines

namespace live_feed {

QCoro::Task<> reportedFetch(QString tag, QString noun, QCoro::Task<int> fetching) {
  auto running = platform::state::attempt(std::move(fetching));
  const auto outcome = co_await running;
  if (tag.isEmpty()) co_return;
  if (outcome.ok())
    platform::system::printLine(tag + QStringLiteral(" Initial REST fetch ok: ") + QString::number(outcome.value()) +
                                QLatin1Char(' ') + noun);
  else
    platform::system::printLine(tag + QStringLiteral(" Initial REST fetch error: ") +
                                registerErrorText(outcome.error()));
}

QCoro::Task<> reportedDelivery(QString tag, int count, qint64 started, QCoro::Task<> storing,
                               std::shared_ptr<const void> held) {
  auto running = platform::state::attempt(std::move(storing));
  const auto outcome = co_await running;
  held.reset();
  if (tag.isEmpty()) co_return;
  if (outcome.ok())
    platform::system::printLine(tag + QStringLiteral(" Remote real-time sync ok (%1) in %2 ms")
                                          .arg(count)
                                          .arg(platform::system::timeSource().monotonicMs() - started));
  else
    platform::system::printLine(tag + QStringLiteral(" Error storing remote stream data locally: ") +
                                registerErrorText(outcome.error()));
}

}  // namespace live_feed

QCoro::Task<Result<Unit>> writeThenSend(WriteThenSend steps) {
  auto writing = platform::state::attempt(steps.write);
  const auto written = co_await writing;
  if (!written.ok()) co_return steps.failure(written.error());
  if (!steps.send) co_return Unit{};
  auto sending = sendLogged(std::move(steps.send), std::move(steps.sendFailed));
  if (steps.sendInBackground) {
    platform::state::detach(std::move(sending));
    co_return Unit{};
  }
  co_await sending;
  co_return Unit{};
}

Failure failureByKind(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return ServerFailure(e.message());
  } catch (const CacheException &e) {
    return DatabaseFailure(e.message());
  } catch (...) {
    return UnknownFailure(describeError(std::current_exception()));
  }
}

ErrorLine savedLocally(QString tag, QString what) {
  return [tag = std::move(tag), what = std::move(what)](const std::exception_ptr &error) {
    platform::system::printLine(tag + QLatin1Char(' ') + what +
                                QStringLiteral(" saved locally; the back end did not take it: ") +
                                remoteErrorText(error));
  };
}


void RepositoryRules::failWith(const FailureOf &failure, std::function<Failure()> notFound) {
  failures = {failure, failure, failure, failure, failure, failure, failure, failure, {}, std::move(notFound)};
}

void RepositoryRules::describe(const RepositoryTexts &t) {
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

namespace {

using Taken = RepositoryCore::Taken;
using Held = RepositoryCore::Held;

QCoro::Task<Result<Unit>> done() { co_return Unit{}; }

QCoro::Task<Result<Taken>> found(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                                 QString id) {
  const auto read = [calls, kind, local, id] { return kind->find(*calls, local.get(), id); };
  auto reading = platform::state::attempt(read);
  const auto record = co_await reading;
  if (!record.ok()) co_return calls->failures.get(record.error());
  if (!record.value()) co_return calls->failures.notFound();
  co_return record.value();
}

// The local step, then the pending entries of the records it names, read
// right after it: a change made later has entries of its own.
QCoro::Task<> changeThenRead(const RepositoryKind *kind, std::shared_ptr<void> local,
                             std::function<QCoro::Task<>()> change, std::shared_ptr<QStringList> ids,
                             std::shared_ptr<std::vector<sync::OutboxEntry>> entries, bool read) {
  auto changing = change();
  co_await changing;
  if (!read || ids->isEmpty()) co_return;
  auto reading = kind->outgoingEntries(local.get(), *ids);
  *entries = co_await reading;
}

// The entries pushed as the outbox run pushes a chunk, once, and marked the same way.
QCoro::Task<> pushEntries(const RepositoryKind *kind, std::shared_ptr<void> local, std::shared_ptr<void> remote,
                          QString table, std::shared_ptr<std::vector<sync::OutboxEntry>> entries) {
  if (entries->empty()) co_return;
  QStringList sentIds;
  std::vector<Json> rows = sync::outgoingRowsOf(*entries, table, QString(), sentIds);
  if (rows.empty()) co_return;
  auto upserting = kind->upsertRows(remote.get(), table, std::move(rows));
  const UpsertReport report = co_await upserting;
  auto marking = kind->markDelivered(local.get(), *entries, sync::deliveryOf(report, sentIds, *entries));
  co_await marking;
}

// The same within a bound: an answer after it does not count, and the entries wait for the outbox.
QCoro::Task<> pushEntriesWithin(const RepositoryKind *kind, std::shared_ptr<void> local, std::shared_ptr<void> remote,
                                QString table, std::shared_ptr<std::vector<sync::OutboxEntry>> entries,
                                qint64 timeoutMs) {
  if (entries->empty()) co_return;
  QStringList sentIds;
  std::vector<Json> rows = sync::outgoingRowsOf(*entries, table, QString(), sentIds);
  if (rows.empty()) co_return;
  auto bounded = platform::state::withTimeout(kind->upsertRows(remote.get(), table, std::move(rows)), timeoutMs);
  const std::optional<UpsertReport> report = co_await bounded;
  if (!report) co_return;
  auto marking = kind->markDelivered(local.get(), *entries, sync::deliveryOf(*report, sentIds, *entries));
  co_await marking;
}

}  // namespace

bool RepositoryCore::usesBackend() const { return backendInUse(calls_->description()); }
bool RepositoryCore::sendsWrites() const { return calls_->description().policy.sendAfterWrite && usesBackend(); }
bool RepositoryCore::feedInUse() const { return usesBackend() && !(calls_->feedOffUnderTests && isTestEnvironment()); }

QCoro::Task<Result<Taken>> RepositoryCore::get(QString id) const { return found(calls_, kind_, local_, std::move(id)); }

QCoro::Task<Result<Unit>> RepositoryCore::changeThenPush(std::function<QCoro::Task<>()> change,
                                                         std::shared_ptr<QStringList> ids, FailureOf failure,
                                                         bool send, ErrorLine sendFailed) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  auto entries = std::make_shared<std::vector<sync::OutboxEntry>>();
  WriteThenSend steps;
  steps.write = [kind, local, change = std::move(change), ids, entries, send] {
    return changeThenRead(kind, local, change, ids, entries, send);
  };
  steps.failure = std::move(failure);
  if (send) {
    const QString table = calls->description().table;
    if (calls->sendAloneWithinMs) {
      steps.send = [calls, kind, local, remote, table, entries] {
        return pushEntriesWithin(kind, local, remote, table, entries, calls->sendAloneWithinMs());
      };
      steps.sendInBackground = true;
    } else {
      steps.send = [kind, local, remote, table, entries] { return pushEntries(kind, local, remote, table, entries); };
    }
  }
  steps.sendFailed = std::move(sendFailed);
  return writeThenSend(std::move(steps));
}

QCoro::Task<Result<Unit>> RepositoryCore::write(Held record, bool update) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto ids = std::make_shared<QStringList>(QStringList{kind->keys(*calls, record.get()).id});
  return changeThenPush([calls, kind, local, record, update] { return kind->write(*calls, local.get(), record.get(), update); },
                        std::move(ids), update ? calls->failures.update : calls->failures.add, sendsWrites(),
                        update ? calls->sendFailed.update : calls->sendFailed.add);
}

QCoro::Task<Result<Unit>> RepositoryCore::remove(QString id) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  return changeThenPush([calls, kind, local, id] { return kind->remove(*calls, local.get(), id); },
                        std::make_shared<QStringList>(QStringList{id}), calls->failures.remove, usesBackend(),
                        calls->sendFailed.remove);
}

QCoro::Task<Result<Unit>> RepositoryCore::removeMany(QString parishId, QStringList ids) const {
  if (ids.isEmpty()) return done();
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  // Only the parish's records: the back end hears of the ids the local step marked.
  auto removed = std::make_shared<QStringList>();
  std::function<QCoro::Task<>()> change = [calls, kind, local, parishId, ids, removed]() -> QCoro::Task<> {
    auto marking = kind->removeMany(*calls, local.get(), parishId, ids);
    *removed = co_await marking;
  };
  return changeThenPush(std::move(change), removed, calls->failures.removeMany, usesBackend(),
                        calls->sendFailed.removeMany);
}

QCoro::Task<Result<Unit>> RepositoryCore::addMany(Held records) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  // What the import stored goes up by the ids it was stored under (a file's
  // own id may name nothing stored).
  auto stored = std::make_shared<QStringList>();
  std::function<QCoro::Task<>()> change = [calls, kind, local, records, stored]() -> QCoro::Task<> {
    auto storing = kind->addMany(*calls, local.get(), records.get());
    *stored = co_await storing;
  };
  return changeThenPush(std::move(change), stored, calls->failures.addMany, usesBackend(), calls->sendFailed.addMany);
}

QCoro::Task<Result<ImportStats>> RepositoryCore::import(Held records, bool overwriteDuplicates) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  const auto importing = [calls, kind, local, overwriteDuplicates, records] {
    return kind->importCounted(*calls, local.get(), records.get(), overwriteDuplicates);
  };
  return resultOrFailure(importing, calls->failures.import);
}

QCoro::Task<Result<QStringList>> RepositoryCore::actNumbers(QString parishId) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  const auto reading = [calls, kind, local, parishId] { return kind->actNumbers(*calls, local.get(), parishId); };
  return resultOrFailure(reading, calls->failures.actNumbers);
}

QCoro::Task<Result<Unit>> RepositoryCore::mirror(std::function<QCoro::Task<>()> write, FailureOf failure,
                                                 std::function<QCoro::Task<>()> send, ErrorLine sendFailed) {
  WriteThenSend steps;
  steps.write = std::move(write);
  steps.failure = std::move(failure);
  steps.send = std::move(send);
  steps.sendFailed = std::move(sendFailed);
  return writeThenSend(std::move(steps));
}

}  // namespace sarvel::registers
