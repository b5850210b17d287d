#include "core/registers/register_repository.h"

#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"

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

// The live records the local store holds under the ids, as they are
// stored; where parishes are given (one per id), only those in theirs.
QCoro::Task<std::vector<Taken>> storedLive(const RepositoryRules *calls, const RepositoryKind *kind,
                                           std::shared_ptr<void> local, QStringList ids, QStringList parishes) {
  std::vector<Taken> out;
  for (qsizetype i = 0; i < ids.size(); ++i) {
    auto reading = kind->find(*calls, local.get(), ids[i]);
    Taken stored = co_await reading;
    if (!stored) continue;
    const RecordRow held = kind->keys(*calls, stored.get());
    if (held.isDeleted || (!parishes.isEmpty() && held.parishId != parishes[i])) continue;
    out.push_back(std::move(stored));
  }
  co_return out;
}

// The rows the back end did not take stay unsynchronised.
void dropNotTaken(std::vector<SyncedMark> &marks, const QStringList &notTaken) {
  marks.erase(std::remove_if(marks.begin(), marks.end(),
                             [&notTaken](const SyncedMark &m) { return notTaken.contains(m.id); }),
              marks.end());
}


QCoro::Task<> writeAndReadMarks(const RepositoryKind *kind, std::shared_ptr<void> local, QString id,
                                std::function<QCoro::Task<>()> write, std::shared_ptr<std::vector<SyncedMark>> marks) {
  auto writing = write();
  co_await writing;
  auto reading = kind->syncMarks(local.get(), QStringList{id});
  *marks = co_await reading;
}

// The deletions, then the revisions they left, read right after them:
// each mark goes up with the revision its deletion was made at.
QCoro::Task<> markMany(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                       QString parishId, QStringList ids, std::shared_ptr<std::vector<SyncedMark>> marked,
                       bool readMarks) {
  auto marking = kind->removeMany(*calls, local.get(), std::move(parishId), std::move(ids));
  const QStringList removed = co_await marking;
  if (removed.isEmpty() || !readMarks) co_return;
  auto reading = kind->syncMarks(local.get(), removed);
  *marked = co_await reading;
}

QCoro::Task<> sendMarked(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> remote,
                         std::shared_ptr<std::vector<SyncedMark>> marked) {
  QStringList ids;
  QList<qint64> revisions;
  for (const auto &m : *marked) {
    if (!m.isDeleted) continue;
    ids << m.id;
    revisions << m.revision;
  }
  if (ids.isEmpty()) co_return;
  auto sending = kind->removeManyRemote(*calls, remote.get(), ids, revisions);
  co_await sending;
}

// The deletion's mark, under the revision read right after the deletion; a
// row no longer there (or revived meanwhile) has none to send.
QCoro::Task<> sendDeletion(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> remote,
                           QString id, std::shared_ptr<std::vector<SyncedMark>> marks) {
  if (marks->empty() || !marks->front().isDeleted) co_return;
  auto sending = kind->removeRemote(*calls, remote.get(), id, marks->front().revision);
  co_await sending;
}

QCoro::Task<> readThenRemove(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                             QString id, std::shared_ptr<std::optional<QString>> parish,
                             std::shared_ptr<std::vector<SyncedMark>> marks, bool readMarks) {
  auto reading = kind->find(*calls, local.get(), id);
  const Taken found = co_await reading;
  auto removing = kind->remove(*calls, local.get(), id);
  co_await removing;
  if (!found) co_return;
  *parish = kind->keys(*calls, found.get()).parishId;
  if (!readMarks) co_return;
  auto marking = kind->syncMarks(local.get(), QStringList{id});
  *marks = co_await marking;
}

QCoro::Task<> sendInParish(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> remote,
                           QString id, std::shared_ptr<std::optional<QString>> parish,
                           std::shared_ptr<std::vector<SyncedMark>> marks) {
  if (!*parish || marks->empty() || !marks->front().isDeleted) co_return;
  auto sending = kind->removeRemoteInParish(*calls, remote.get(), id, **parish, marks->front().revision);
  co_await sending;
}

QCoro::Task<Result<Taken>> found(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                                 QString id) {
  const auto read = [calls, kind, local, id] { return kind->find(*calls, local.get(), id); };
  auto reading = platform::state::attempt(read);
  const auto record = co_await reading;
  if (!record.ok()) co_return calls->failures.get(record.error());
  if (!record.value()) co_return calls->failures.notFound();
  co_return record.value();
}

QCoro::Task<> storeMany(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                        Held records, std::shared_ptr<QStringList> stored) {
  auto storing = kind->addMany(*calls, local.get(), records.get());
  *stored = co_await storing;
}

}  // namespace

QCoro::Task<> sendWithinThenMark(MarkSyncedCall mark, std::shared_ptr<void> local, std::vector<SyncedMark> marks,
                                 QCoro::Task<QStringList> sending, qint64 timeoutMs) {
  auto bounded = platform::state::attempt(platform::state::withTimeout(std::move(sending), timeoutMs));
  const auto sent = co_await bounded;
  if (!sent.ok() || !sent.value()) co_return;
  dropNotTaken(marks, *sent.value());
  auto marking = mark(local.get(), std::move(marks));
  co_await marking;
}

bool RepositoryCore::usesBackend() const { return backendInUse(calls_->description()); }
bool RepositoryCore::sendsWrites() const { return calls_->description().policy.sendAfterWrite && usesBackend(); }
bool RepositoryCore::feedInUse() const { return usesBackend() && !(calls_->feedOffUnderTests && isTestEnvironment()); }

QCoro::Task<Result<Taken>> RepositoryCore::get(QString id) const { return found(calls_, kind_, local_, std::move(id)); }

QCoro::Task<Result<Unit>> RepositoryCore::write(Held record, bool update) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  if (calls->sendAloneWithinMs) {
    std::function<QCoro::Task<QStringList>()> send;
    auto marks = std::make_shared<std::vector<SyncedMark>>();
    // The write goes up with the revision it was stored under, read right after it.
    if (sendsWrites())
      send = [calls, kind, remote, record, update, marks] {
        const Held sent = marks->empty() ? kind->single(record.get())
                                         : kind->withRevision(record.get(), marks->front().revision);
        return kind->send(*calls, remote, sent.get(), update ? SendKind::Update : SendKind::Add);
      };
    return changeThenSendAlone(
        kind->keys(*calls, record.get()).id,
        [calls, kind, local, record, update] { return kind->write(*calls, local.get(), record.get(), update); },
        update ? calls->failures.update : calls->failures.add, std::move(send),
        update ? calls->sendFailed.update : calls->sendFailed.add, marks);
  }
  WriteThenSend steps;
  steps.write = [calls, kind, local, record, update] { return kind->write(*calls, local.get(), record.get(), update); };
  steps.failure = update ? calls->failures.update : calls->failures.add;
  if (sendsWrites())
    steps.send = [calls, kind, local, remote, record, update] {
      return sendStored(calls, kind, local, remote, kind->single(record.get()),
                        update ? SendKind::Update : SendKind::Add);
    };
  steps.sendFailed = update ? calls->sendFailed.update : calls->sendFailed.add;
  return writeThenSend(std::move(steps));
}

QCoro::Task<Result<Unit>> RepositoryCore::remove(QString id) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  auto marks = std::make_shared<std::vector<SyncedMark>>();
  if (calls->sendAloneWithinMs) {
    std::function<QCoro::Task<QStringList>()> send;
    if (usesBackend())
      send = [calls, kind, remote, id, marks] { return allTaken(sendDeletion(calls, kind, remote, id, marks)); };
    return changeThenSendAlone(
        id, [calls, kind, local, id] { return kind->remove(*calls, local.get(), id); }, calls->failures.remove,
        std::move(send), calls->sendFailed.remove, marks);
  }
  if (kind->hasRemoveRemoteInParish(*calls)) return removeInParish(std::move(id));
  std::function<QCoro::Task<>()> send;
  if (usesBackend()) send = [calls, kind, remote, id, marks] { return sendDeletion(calls, kind, remote, id, marks); };
  std::function<QCoro::Task<>()> remove = [calls, kind, local, id] { return kind->remove(*calls, local.get(), id); };
  if (!send) return mirror(std::move(remove), calls->failures.remove, {}, calls->sendFailed.remove);
  return mirror([kind, local, id, remove, marks] { return writeAndReadMarks(kind, local, id, remove, marks); },
                calls->failures.remove, std::move(send), calls->sendFailed.remove);
}

QCoro::Task<Result<Unit>> RepositoryCore::removeMany(QString parishId, QStringList ids) const {
  if (ids.isEmpty()) return done();
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  auto marked = std::make_shared<std::vector<SyncedMark>>();
  std::function<QCoro::Task<>()> send;
  if (usesBackend()) send = [calls, kind, remote, marked] { return sendMarked(calls, kind, remote, marked); };
  std::function<QCoro::Task<>()> write = [calls, kind, local, parishId, ids, marked, readMarks = bool(send)] {
    return markMany(calls, kind, local, parishId, ids, marked, readMarks);
  };
  return mirror(std::move(write), calls->failures.removeMany, std::move(send), calls->sendFailed.removeMany);
}

QCoro::Task<Result<Unit>> RepositoryCore::addMany(Held records) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  auto stored = std::make_shared<QStringList>();
  WriteThenSend steps;
  steps.write = [calls, kind, local, records, stored] { return storeMany(calls, kind, local, records, stored); };
  steps.failure = calls->failures.addMany;
  if (usesBackend())
    steps.send = [calls, kind, local, remote, stored] {
      return sendStoredIds(calls, kind, local, remote, *stored, SendKind::Many);
    };
  steps.sendFailed = calls->sendFailed.addMany;
  return writeThenSend(std::move(steps));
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

namespace {

// The marks first, then the records: a change between the two reads goes
// up with its newer revision, and the older mark then flips nothing.
QCoro::Task<> sendLive(const RepositoryRules *calls, const RepositoryKind *kind, std::shared_ptr<void> local,
                       std::shared_ptr<void> remote, QStringList given, QStringList parishes, SendKind sendKind) {
  if (given.isEmpty()) co_return;
  auto marking = kind->syncMarks(local.get(), given);
  std::vector<SyncedMark> marks = co_await marking;
  auto reading = storedLive(calls, kind, local, std::move(given), std::move(parishes));
  std::vector<Taken> found = co_await reading;
  if (found.empty()) co_return;
  QSet<QString> ids;
  for (const auto &r : found) ids.insert(kind->keys(*calls, r.get()).id);
  marks.erase(std::remove_if(marks.begin(), marks.end(), [&ids](const SyncedMark &m) { return !ids.contains(m.id); }),
              marks.end());
  Held held = kind->listOf(std::move(found));
  auto sending = kind->send(*calls, remote, held.get(), sendKind);
  dropNotTaken(marks, co_await sending);
  auto flipping = kind->markSynced(local.get(), std::move(marks));
  co_await flipping;
}

}  // namespace

QCoro::Task<> RepositoryCore::sendStored(const RepositoryRules *calls, const RepositoryKind *kind,
                                         std::shared_ptr<void> local, std::shared_ptr<void> remote, Held records,
                                         SendKind sendKind) {
  QStringList given, parishes;
  for (std::size_t i = 0, n = kind->size(records.get()); i < n; ++i) {
    const RecordRow keys = kind->keys(*calls, kind->at(records.get(), i));
    given << keys.id;
    parishes << keys.parishId;
  }
  return sendLive(calls, kind, std::move(local), std::move(remote), std::move(given), std::move(parishes), sendKind);
}

QCoro::Task<> RepositoryCore::sendStoredIds(const RepositoryRules *calls, const RepositoryKind *kind,
                                            std::shared_ptr<void> local, std::shared_ptr<void> remote, QStringList ids,
                                            SendKind sendKind) {
  return sendLive(calls, kind, std::move(local), std::move(remote), std::move(ids), {}, sendKind);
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

// A record already gone is deleted already: the deletion succeeds and the
// back end, with no parish to name, is not asked. A failed read fails the
// deletion as a failed local step does.
QCoro::Task<Result<Unit>> RepositoryCore::removeInParish(QString id) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  auto remote = remote_;
  auto parish = std::make_shared<std::optional<QString>>();
  auto marks = std::make_shared<std::vector<SyncedMark>>();
  std::function<QCoro::Task<>()> send;
  if (usesBackend())
    send = [calls, kind, remote, id, parish, marks] { return sendInParish(calls, kind, remote, id, parish, marks); };
  const bool readMarks = bool(send);
  return mirror([calls, kind, local, id, parish, marks, readMarks] {
                  return readThenRemove(calls, kind, local, id, parish, marks, readMarks);
                },
                calls->failures.remove, std::move(send), calls->sendFailed.remove);
}

// The local step decides the result; the marks of the row it left are
// read right after it, and the send and the mark run on their own.
QCoro::Task<Result<Unit>> RepositoryCore::changeThenSendAlone(QString id, std::function<QCoro::Task<>()> write,
                                                              FailureOf failure,
                                                              std::function<QCoro::Task<QStringList>()> send,
                                                              ErrorLine sendFailed,
                                                              std::shared_ptr<std::vector<SyncedMark>> marks) const {
  const RepositoryRules *calls = calls_;
  const RepositoryKind *kind = kind_;
  auto local = local_;
  if (!marks) marks = std::make_shared<std::vector<SyncedMark>>();
  WriteThenSend steps;
  steps.write = [kind, local, id, write, marks] { return writeAndReadMarks(kind, local, id, write, marks); };
  steps.failure = std::move(failure);
  if (send)
    steps.send = [calls, kind, local, send, marks] {
      return sendWithinThenMark(kind->markSynced, local, *marks, send(), calls->sendAloneWithinMs());
    };
  steps.sendFailed = std::move(sendFailed);
  steps.sendInBackground = true;
  return writeThenSend(std::move(steps));
}

}  // namespace sarvel::registers
