/*
 * Wraps the steps of a local source, which arrive as tasks, with progress lines, error logging and
 * a change of exception type. The wrappers await the task they are given and pass a failure on as
 * an exception, so they can be nested. Imports are reduced to the ids they stored, and a deletion
 * gets its audit entry first and its outbox entry second.
 */
#include "core/registers/register_local_source.h"

#include <QSet>

namespace sarvel::registers {

// Definitions behind the extern template declarations of failingAs; a caller using one of these
// result types may fail to link without its line here.
template QCoro::Task<> failingAs<void>(QCoro::Task<>, QString, LocalErrors);
template QCoro::Task<bool> failingAs<bool>(QCoro::Task<bool>, QString, LocalErrors);
template QCoro::Task<QStringList> failingAs<QStringList>(QCoro::Task<QStringList>, QString, LocalErrors);
template QCoro::Task<ImportOutcome> failingAs<ImportOutcome>(QCoro::Task<ImportOutcome>, QString, LocalErrors);

namespace local_source {

void line(const LocalStepLines &l, const QString &text) { platform::system::printLine(l.tag + text); }

// The success line is reached only when the step returns, since loggedError prints a failure and
// throws it again. With name "add" and One "Record" the lead is "addRecord: ".
QCoro::Task<> logged(QCoro::Task<> step, LocalStepLines l, const char *name, const char *doing, const char *done,
                     QString id) {
  const QString lead = QLatin1String(name) + l.One + QStringLiteral(": ");
  line(l, lead + QLatin1String(doing) + QLatin1Char(' ') + l.one + QStringLiteral(" with ID: ") + id);
  auto running = loggedError(std::move(step), l.tag + lead);
  co_await running;
  line(l, lead + QStringLiteral("Successfully ") + QLatin1String(done) + QLatin1Char(' ') + l.one +
              QStringLiteral(" with ID: ") + id);
}

namespace {
template <typename T>
QCoro::Task<T> loggedErrorOf(QCoro::Task<T> step, QString lead) {
  auto running = platform::state::attempt(std::move(step));
  auto outcome = co_await running;
  if (!outcome.ok()) {
    platform::system::printLine(lead + QStringLiteral("Error: ") + registerErrorText(outcome.error()));
    // Throws the same exception again, so a surrounding failingAs can still tell a CacheException
    // from other errors.
    std::rethrow_exception(outcome.error());
  }
  if constexpr (!std::is_void_v<T>) co_return std::move(outcome).value();
}
}  // namespace

QCoro::Task<> loggedError(QCoro::Task<> step, QString lead) { return loggedErrorOf(std::move(step), std::move(lead)); }
QCoro::Task<QStringList> loggedError(QCoro::Task<QStringList> step, QString lead) {
  return loggedErrorOf(std::move(step), std::move(lead));
}

namespace {
// Drops empty and repeated ids but keeps first-seen order, which the set alone would lose: a,
// empty, b, a gives a, b.
QStringList storedIds(const ImportOutcome &outcome) {
  QStringList ids;
  QSet<QString> seen;
  for (const QString &id : outcome.storedIds)
    if (!id.isEmpty() && !seen.contains(id)) {
      seen.insert(id);
      ids << id;
    }
  return ids;
}
}  // namespace

// Without errors, an exception passes through unchanged and prefix goes unused.
QCoro::Task<QStringList> imported(QCoro::Task<ImportOutcome> importing, std::optional<LocalErrors> errors,
                                  QString prefix) {
  if (errors) {
    auto failing = failingAs(std::move(importing), std::move(prefix), *errors);
    co_return storedIds(co_await failing);
  }
  auto running = std::move(importing);
  co_return storedIds(co_await running);
}

QCoro::Task<> withoutIds(QCoro::Task<QStringList> importing) {
  auto running = std::move(importing);
  co_await running;
}

void deleting(const LocalStepLines &l, const QString &id) {
  line(l, QStringLiteral("delete") + l.One + QStringLiteral(": Deleting ") + l.one + QStringLiteral(" with ID: ") + id);
}

QString addingMany(const LocalStepLines &l, std::size_t count) {
  const QString lead = QStringLiteral("addMultiple") + l.Many + QStringLiteral(": ");
  line(l, lead + QStringLiteral("Adding ") + QString::number(count) + QLatin1Char(' ') + l.many + QLatin1Char('.'));
  return lead;
}

QCoro::Task<QStringList> importedLogged(QCoro::Task<ImportOutcome> importing, QString lead,
                                        std::optional<LocalErrors> errors, QString prefix) {
  // Logging sits inside failingAs, so the log shows the error before it is converted; imported is
  // therefore given no errors of its own.
  auto logging = loggedError(imported(std::move(importing), std::nullopt, {}), std::move(lead));
  if (errors) {
    auto failing = failingAs(std::move(logging), std::move(prefix), *errors);
    co_return co_await failing;
  }
  co_return co_await logging;
}

// The shared pointer, held by value, keeps the engine alive across both awaits. A failed audit
// throws before the outbox entry is queued, and either failure is rethrown with the deleteFailed
// text.
QCoro::Task<> auditQueueDeletion(std::shared_ptr<const RegisterStore> engine, QString id, QString parishId) {
  const RegisterTexts &texts = engine->description().texts;
  auto auditing = platform::state::attempt(
      engine->mixins().logAudit(*engine->database(), QStringLiteral("delete"), parishId, id));
  const auto audited = co_await auditing;
  if (!audited.ok()) rethrowAsRegisterCacheError(audited.error(), texts.deleteFailed);
  auto queuing = platform::state::attempt(engine->outbox().enqueueOutbox(
      RegisterStore::deletePayload(id, parishId), id, engine->description().table, QStringLiteral("delete")));
  const auto queued = co_await queuing;
  if (!queued.ok()) rethrowAsRegisterCacheError(queued.error(), texts.deleteFailed);
}

}  // namespace local_source

}  // namespace sarvel::registers
