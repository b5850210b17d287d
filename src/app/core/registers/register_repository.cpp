/*
 * Carries a register's writes through two steps, the local change and then the send to the back
 * end, and turns errors into failures or log lines. changeThenPush and mirror each fill a
 * WriteThenSend and give it to writeThenSend, which runs the steps in that order. A failed local
 * step ends the write with a failure; a failed send reaches the log at most, as the record is
 * already stored. In changeThenPush the two steps share a list of outbox entries: the local step
 * fills it, the send pushes it and marks what was delivered.
 */
#include "core/registers/register_repository.h"

#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"
#include "core/sync/outbox_delivery.h"
#include "core/sync/outgoing_row.h"

#include <QSet>
#include <algorithm>

namespace sarvel::registers {

namespace register_repository_detail {

// The error of send ends here, so this can be detached or awaited without a try around it. With an
// empty failed it is dropped without a line. send is held by value, so what it captured lives as
// long as this coroutine.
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

// Every error becomes an UnknownFailure here, whatever its kind; failureByKind is the one that
// tells kinds apart.
Failure failed(const QString &prefix, const QString &noun, const QString &text) {
  platform::system::printLine(prefix + QStringLiteral("Error watching local ") + noun + QStringLiteral(": ") + text);
  return UnknownFailure(text);
}

}  // namespace watch_lines

namespace live_feed {

QCoro::Task<> reportedFetch(QString tag, QString noun, QCoro::Task<int> fetching) {
  auto running = platform::state::attempt(std::move(fetching));
  const auto outcome = co_await running;
  // Checked after the wait, so an empty tag silences the line but the fetch and its storing still
  // run.
  if (tag.isEmpty()) co_return;
  if (outcome.ok())
    platform::system::printLine(tag + QStringLiteral(" Initial REST fetch ok: ") + QString::number(outcome.value()) +
                                QLatin1Char(' ') + noun);
  else
    platform::system::printLine(tag + QStringLiteral(" Initial REST fetch error: ") +
                                registerErrorText(outcome.error()));
}

QCoro::Task<> reportedDelivery(QString tag, int count, qint64 started, QCoro::Task<> storing,
                               std::shared_ptr<const void> keptAlive) {
  auto running = platform::state::attempt(std::move(storing));
  const auto outcome = co_await running;
  // The storing may still read the hooks' closures while it runs, so they are let go no earlier
  // than here. The tag below is this coroutine's own copy.
  keptAlive.reset();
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
  // A register that does not send leaves send empty, and the local write is then the whole job.
  if (!steps.send) co_return Unit{};
  auto sending = sendLogged(std::move(steps.send), std::move(steps.sendFailed));
  // Detached, the send may still be running when the caller gets its result; otherwise the caller
  // waits for it, yet gets Unit even when it fails.
  if (steps.sendInBackground) {
    platform::state::detach(std::move(sending));
    co_return Unit{};
  }
  co_await sending;
  co_return Unit{};
}

// Rethrows the error to sort it by type, so error must not be null. A CacheException comes out as
// a DatabaseFailure.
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

// With tag "[Baptisms]" and what "Baptism" the line begins "[Baptisms] Baptism saved locally; the
// back end did not take it: ".
ErrorLine savedLocally(QString tag, QString what) {
  return [tag = std::move(tag), what = std::move(what)](const std::exception_ptr &error) {
    platform::system::printLine(tag + QLatin1Char(' ') + what +
                                QStringLiteral(" saved locally; the back end did not take it: ") +
                                remoteErrorText(error));
  };
}


void RepositoryRules::failWith(const FailureOf &failure, std::function<Failure()> notFound) {
  // Filled by position: the same failure eight times, one value left empty, then notFound. A field
  // added or moved in that type shifts them. The whole value is replaced, so anything describe put
  // into failures before is lost, while sendFailed stays.
  failures = {failure, failure, failure, failure, failure, failure, failure, failure, {}, std::move(notFound)};
}

void RepositoryRules::describe(const RepositoryTexts &t) {
  const auto local = [](QString prefix) { return localWriteFailing(std::move(prefix)); };
  const auto imported = [](QString prefix) { return importFailing(std::move(prefix)); };
  // An empty prefix gives an empty ErrorLine, which sendLogged skips: that send then fails without
  // a line.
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
  // The text is copied into the lambda, since t is a reference that may be gone when notFound is
  // called.
  failures.notFound = [text = t.notFound] { return Failure(DatabaseFailure(text)); };
  // By position again: add, update, remove, removeMany, addMany.
  sendFailed = {logged(t.sendAdd), logged(t.sendUpdate), logged(t.sendRemove), logged(t.sendRemoveMany),
                logged(t.sendAddMany)};
}

bool RepositoryRules::usesBackend() const { return backendInUse(description()); }
bool RepositoryRules::sendsWrites() const { return description().policy.sendAfterWrite && usesBackend(); }
// feedOffUnderTests stops the feed alone; under tests sendsWrites can still be true.
bool RepositoryRules::feedInUse() const { return usesBackend() && !(feedOffUnderTests && isTestEnvironment()); }

namespace {

// The local step, then the pending entries of the records it names, read
// right after it: a change made later has entries of its own.
QCoro::Task<> changeThenRead(OutboxRoad road, std::function<QCoro::Task<>()> change, std::shared_ptr<QStringList> ids,
                             std::shared_ptr<std::vector<sync::OutboxEntry>> entries, bool read) {
  auto changing = change();
  co_await changing;
  // ids is looked at after the change has finished, so the change itself may fill it, for instance
  // with the id of a record it creates.
  if (!read || ids->isEmpty()) co_return;
  auto reading = road.pendingEntries(*ids);
  *entries = co_await reading;
}

// The entries pushed as the outbox run pushes a chunk, once, and marked the same way.
QCoro::Task<> pushEntries(OutboxRoad road, QString table, std::shared_ptr<std::vector<sync::OutboxEntry>> entries,
                          std::optional<qint64> withinMs) {
  if (entries->empty()) co_return;
  QStringList sentIds;
  std::vector<Json> rows = sync::outgoingRowsOf(*entries, table, QString(), sentIds);
  // Entries may yield no row to send; nothing is marked then.
  if (rows.empty()) co_return;
  std::optional<UpsertReport> report;
  if (withinMs) {
    // Within a bound: an answer after it does not count, and the entries wait for the outbox.
    auto bounded = platform::state::withTimeout(road.upsertRows(table, std::move(rows)), *withinMs);
    report = co_await bounded;
    // Returns without an error, so sendFailed writes no line for a time-out.
    if (!report) co_return;
  } else {
    auto upserting = road.upsertRows(table, std::move(rows));
    report = co_await upserting;
  }
  // Reached only with a report in hand: an upsert that throws leaves the entries unmarked.
  auto marking = road.markDelivered(*entries, sync::deliveryOf(*report, sentIds, *entries));
  co_await marking;
}

}  // namespace

QCoro::Task<Result<Unit>> RepositoryCore::changeThenPush(std::function<QCoro::Task<>()> change,
                                                         std::shared_ptr<QStringList> ids, FailureOf failure,
                                                         bool send, ErrorLine sendFailed) const {
  // The send lambda keeps this plain pointer, so the rules must still exist when the send starts,
  // after the local write. road is copied into the lambdas, and neither holds this object.
  const RepositoryRules *calls = calls_;
  const OutboxRoad &road = road_;
  auto entries = std::make_shared<std::vector<sync::OutboxEntry>>();
  WriteThenSend steps;
  steps.write = [road, change = std::move(change), ids, entries, send] {
    return changeThenRead(road, change, ids, entries, send);
  };
  steps.failure = std::move(failure);
  if (send) {
    const QString table = calls->description().table;
    // The limit is asked for when the send starts, not here. If it gives 5000, an answer after
    // 6000 ms marks nothing, and the caller has had its result since the local write.
    if (calls->sendAloneWithinMs) {
      steps.send = [calls, road, table, entries] {
        return pushEntries(road, table, entries, qint64(calls->sendAloneWithinMs()));
      };
      steps.sendInBackground = true;
    } else {
      // No limit and not in the background: the caller's result waits until the back end has
      // answered or failed.
      steps.send = [road, table, entries] { return pushEntries(road, table, entries, std::nullopt); };
    }
  }
  steps.sendFailed = std::move(sendFailed);
  return writeThenSend(std::move(steps));
}

// Unlike changeThenPush, reads and marks no outbox entries itself. The send is awaited, as
// sendInBackground keeps its default of false.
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
