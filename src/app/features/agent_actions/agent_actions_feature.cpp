/*
 * Connects the assistant to the parish books through four hooks: two add records, one finds free
 * Mass times and one counts or lists entries. A writer first refuses what it cannot store, then
 * builds full records with their ids and runs them as one AddCommand in the command history, so
 * that the batch is undone as a whole; after that it invalidates the lists showing them. The two
 * readers query the local database directly. The hooks are set by installAgentRecordWriters(),
 * which the feature's registration calls.
 */
#include "features/agent_actions/agent_actions_feature.h"

#include <QUuid>
#include <algorithm>

#include "core/commands/command_history.h"
#include "core/composition/feature_registry.h"
#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/baptisms_table.h"
#include "data/local/tables/confirmations_table.h"
#include "data/local/tables/families_table.h"
#include "data/local/tables/first_communions_table.h"
#include "data/local/tables/funerals_table.h"
#include "data/local/tables/intentions_table.h"
#include "data/local/tables/marriages_table.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Goes into the notes of every intention written here; offerings do not carry it.
const char *const kAgentNote = "Zarejestrowano przez Asystenta Kancelarii Sarvel";

// Ids are made before anything is stored, because both the clean-up after a failure and a later
// undo delete by id.
QString newAgentId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Runs after the records are stored, so an exception from a provider must not make a finished
// write look like a failed one.
void invalidateEach(ProviderContainer &container, const std::vector<const platform::state::ProviderBase *> &list) {
  for (const auto *p : list) {
    try {
      container.invalidate(*p);
    } catch (...) {
      // One list that cannot reload does not keep the others from it.
    }
  }
}

AgentWriteOutcome refusedWrite(QString why) {
  AgentWriteOutcome o;
  o.message = std::move(why);
  return o;
}

AgentWriteOutcome written(int count) {
  AgentWriteOutcome o;
  o.ok = true;
  o.written = count;
  return o;
}

// Adds every record or none: a failure part-way removes what was added.
template <typename T, typename Add, typename Remove>
QCoro::Task<> addAllOrNone(std::vector<T> records, Add add, Remove remove) {
  // An id enters this list only after its add succeeded. If the second of three records fails, the
  // list holds one id, that one is removed, and the third is never tried.
  std::vector<QString> added;
  std::exception_ptr failure;
  for (const T &r : records) {
    try {
      auto adding = add(r);
      const auto result = co_await adding;
      // A failure returned as a value becomes an exception, so that both kinds of failure end in
      // the same handler.
      if (result.isFailure()) throw AppError(result.failure().message());
      added.push_back(r.id);
    } catch (...) {
      // co_await is not allowed inside a catch block. The exception is therefore kept, and the
      // removal runs after the loop.
      failure = std::current_exception();
      break;
    }
  }
  if (!failure) co_return;
  for (const QString &id : added) {
    auto removing = remove(id);
    co_await removing;
  }
  // The caller receives the failure that stopped the adding, once the clean-up has run.
  std::rethrow_exception(failure);
}

// Checks all entries before it writes the first, so one refused entry refuses the whole batch with
// nothing stored. The parish and the entries are taken by value because the coroutine is suspended
// several times; the container is a reference and must live until it ends.
QCoro::Task<AgentWriteOutcome> writeAgentIntentions(ProviderContainer &container, QString parishId,
                                                    std::vector<ProposedIntention> entries) {
  // Held as a shared pointer, because the undo action below may need the repository long after
  // this coroutine has finished.
  std::shared_ptr<IntentionRepository> repository = container.read(intentionRepositoryProvider);
  auto detector = container.read(intentionCollisionDetectorProvider);
  if (!repository || !detector) co_return refusedWrite(QCoreApplication::translate("AgentActionsFeature", "księga intencji jest niedostępna."));
  auto database = container.read(appDatabaseProvider);
  for (const auto &e : entries) {
    // The day's Mass times, as the intention form checks them.
    QStringList scheduled;
    // Without a database the schedule stays empty, and the collision check still runs with that
    // empty list.
    if (database) {
      auto times = combinedMassTimesForDate(database, parishId, e.date);
      scheduled = co_await times;
    }
    auto checking = detector->checkCollision(e.date, parishId, scheduled, e.time);
    const IntentionCollisionResult collision = co_await checking;
    // Looked at before the collision, so an entry with both problems is refused for the schedule.
    // The message lists the free hours of that day, or a dash when there are none.
    if (collision.isOutsideSchedule)
      co_return refusedWrite(QCoreApplication::translate("AgentActionsFeature", "na %1 o godz. %2 nie ma Mszy w porządku nabożeństw (wolne godziny: %3).")
                                 .arg(e.date.date().toString(QStringLiteral("dd.MM.yyyy")), e.time,
                                      collision.freeScheduleTimes.isEmpty()
                                          ? QStringLiteral("—")
                                          : collision.freeScheduleTimes.join(QStringLiteral(", "))));
    // The three texts are filled in by one arg() call, so a description that happens to contain
    // "%1" is not taken for a placeholder.
    if (collision.hasCollision)
      co_return refusedWrite(QCoreApplication::translate("AgentActionsFeature", "na %1, godz. %2 jest już intencja (%3).")
                                 .arg(e.date.date().toString(QStringLiteral("dd.MM.yyyy")), e.time,
                                      collision.conflictingDescriptions.join(QStringLiteral("; "))));
  }
  // One moment for the whole batch: all its records carry the same creation and update time.
  const QDateTime now = platform::system::nowUtc().toUTC();
  std::vector<Intention> records;
  for (const auto &e : entries) {
    Intention i;
    i.id = newAgentId();
    i.parishId = parishId;
    i.intentionDate = e.date;
    i.time = e.time;
    i.description = e.description;
    i.orderedBy = e.orderedBy;
    i.amount = e.amount;
    i.isPaid = e.isPaid;
    i.isRecorded = e.isRecorded;
    i.notes = QString::fromUtf8(kAgentNote);
    i.createdAt = i.updatedAt = now;
    records.push_back(std::move(i));
  }
  const auto add = [repository](const Intention &i) { return repository->addIntention(i); };
  const auto remove = [repository](const QString &id) { return repository->deleteIntention(id); };
  // Captures the finished records, so running the action again stores them under the same ids, and
  // undo still finds them. The coroutine reads its captures from the lambda object, which must
  // therefore stay alive until the coroutine ends.
  AsyncAction act = [records, add, remove]() -> QCoro::Task<> {
    auto adding = addAllOrNone(records, add, remove);
    co_await adding;
  };
  AsyncAction undo = [records, remove]() -> QCoro::Task<> {
    for (const auto &i : records) {
      auto removing = remove(i.id);
      const auto result = co_await removing;
      // A failed removal is thrown on, so the undo does not pass for complete; the entries after
      // it are not tried.
      if (result.isFailure()) throw AppError(result.failure().message());
    }
  };
  const QString label = QCoreApplication::translate("AgentActionsFeature", "Asystent: dodano %1 intencji").arg(records.size());
  // The extra owner keeps the history notifier alive while execute() is suspended, even if its
  // provider is disposed meanwhile.
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(std::make_shared<AddCommand<Intention>>(label, act, undo));
  // The lines below run only if this does not throw, so the lists are invalidated and the count
  // reported after a completed write.
  co_await executing;
  std::vector<const platform::state::ProviderBase *> lists;
  // Calendar, monthly and plain lists each hold intentions, and each is named here because this
  // function refreshes nothing else.
  lists.push_back(&intentionsCalendarNotifierProvider);
  lists.push_back(&watchMonthlyIntentionsProvider);
  lists.push_back(&getMonthlyIntentionsProvider);
  lists.push_back(&getIntentionsProvider);
  invalidateEach(container, lists);
  co_return written(int(records.size()));
}

// Follows the same course as the intentions but has no schedule to check: the only refusal is a
// missing repository.
QCoro::Task<AgentWriteOutcome> writeAgentOfferings(ProviderContainer &container, QString parishId,
                                                   std::vector<ProposedOffering> entries) {
  std::shared_ptr<OfferingRepository> repository = container.read(offeringRepositoryProvider);
  if (!repository) co_return refusedWrite(QCoreApplication::translate("AgentActionsFeature", "księga ofiar jest niedostępna."));
  const QDateTime now = platform::system::nowUtc().toUTC();
  std::vector<OfferingEntity> records;
  for (const auto &e : entries) {
    OfferingEntity o;
    o.id = newAgentId();
    o.parishId = parishId;
    o.amount = e.amount;
    // The proposed entry supplies neither currency nor payment method, so every offering is
    // entered as cash in PLN.
    o.currency = QStringLiteral("PLN");
    o.paymentMethod = QStringLiteral("cash");
    o.description = e.description;
    o.donorName = e.donor;
    // The offering is dated to the moment of writing, the same for the whole batch.
    o.offeringDate = o.createdAt = o.updatedAt = now;
    // A new record starts as not synced, not deleted and at revision 0.
    o.isSynced = false;
    o.isDeleted = false;
    o.revision = 0;
    records.push_back(std::move(o));
  }
  const auto add = [repository](const OfferingEntity &o) { return repository->addOffering(o); };
  const auto remove = [repository](const QString &id) { return repository->deleteOffering(id); };
  AsyncAction act = [records, add, remove]() -> QCoro::Task<> {
    auto adding = addAllOrNone(records, add, remove);
    co_await adding;
  };
  AsyncAction undo = [records, remove]() -> QCoro::Task<> {
    for (const auto &o : records) {
      auto removing = remove(o.id);
      co_await removing;
    }
  };
  const QString label = QCoreApplication::translate("AgentActionsFeature", "Asystent: dodano %1 ofiar").arg(records.size());
  // Owned here for the length of the await, as in the intentions writer.
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(std::make_shared<AddCommand<OfferingEntity>>(label, act, undo));
  co_await executing;
  std::vector<const platform::state::ProviderBase *> lists;
  lists.push_back(&offeringsListProvider);
  lists.push_back(&offeringsTotalProvider);
  invalidateEach(container, lists);
  co_return written(int(records.size()));
}

// Collects at most count free Mass times in order of day. Without a given day it searches from
// tomorrow to the sixtieth day ahead; with one it looks at that day alone, today included. No
// database, a past day or a count of zero gives an empty list.
QCoro::Task<std::vector<FreeMassSlot>> freeAgentMassSlots(ProviderContainer &container, QString parishId, int count,
                                                          std::optional<QDate> only) {
  std::vector<FreeMassSlot> out;
  auto database = container.read(appDatabaseProvider);
  if (!database) co_return out;
  // Days are counted in local time: at 23:30 UTC in a zone two hours ahead, today is already the
  // next date.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  if (only && *only < today) co_return out;
  // With today on 10 May and 12 May asked for, first and last are both 2 and the loop runs once.
  const int first = only ? int(today.daysTo(*only)) : 1;
  const int last = only ? first : 60;
  for (int d = first; d <= last && int(out.size()) < count; ++d) {
    // Each day is built anew from the date and local midnight. Adding 24 hours at a time would
    // drift off midnight when the clocks change.
    const QDateTime day(today.addDays(d), QTime(0, 0), Qt::LocalTime);
    auto times = combinedMassTimesForDate(database, parishId, day);
    const QStringList scheduled = co_await times;
    // A day without Masses needs no second query.
    if (scheduled.isEmpty()) continue;
    auto taken = occupiedMassTimesForDate(database, parishId, day);
    const QSet<QString> occupied = co_await taken;
    // Hours are compared as text, so a slot counts as taken only if both queries write it the same
    // way. The limit is tested again here because one day can offer more hours than are still
    // wanted.
    for (const QString &time : scheduled)
      if (!occupied.contains(time) && int(out.size()) < count) out.push_back({day.date(), time});
  }
  co_return out;
}

QString textOf(const std::optional<QString> &s) { return s.value_or(QString()); }

// The entries of one register in the parish (not deleted), on [from, to) when the days are given.
template <typename T, typename DateColumn>
QCoro::Task<qint64> countEntries(std::shared_ptr<data::local::AppDatabase> database, const T &table, DateColumn dated,
                                 QString parishId, QDate from, QDate to) {
  platform::sql::Where where = table.parishId().eq(parishId) && table.isDeleted().eq(false);
  // Both days must be valid for the limits to apply; with only one the whole register is counted.
  // The end day is not included, so May runs from 1 May to 1 June.
  if (from.isValid() && to.isValid())
    where = where && dated.ge(QDateTime(from, QTime(0, 0), Qt::LocalTime)) &&
            dated.lt(QDateTime(to, QTime(0, 0), Qt::LocalTime));
  auto reading = database->select(table, platform::sql::SelectQuery{where, {}, {}, {}});
  const auto rows = co_await reading;
  co_return qint64(rows.size());
}

// Answers one of three kinds of question: free Mass times, coming intentions or, for any other
// kind, the number of entries in a book. Only the fields of that kind are filled in.
QCoro::Task<RecordFacts> agentRecordFacts(ProviderContainer &container, QString parishId, RecordQuestion question) {
  RecordFacts facts;
  auto database = container.read(appDatabaseProvider);
  // Thrown rather than answered with empty facts, which would read as a book with no entries.
  if (!database) throw AppError(QStringLiteral("no local database"));
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QDateTime startOfToday(today, QTime(0, 0), Qt::LocalTime);
  if (question.kind == RecordQuestion::Kind::free) {
    // The day asked about alone, else the next seven.
    const int first = question.from.isValid() ? int(today.daysTo(question.from)) : 0;
    // The loop includes its last day, so the count is lowered by one: seven days starting today
    // are 0 to 6.
    const int last = question.from.isValid() ? first : LocalAssistantEngine::kFreeDays - 1;
    for (int d = first; d <= last; ++d) {
      const QDateTime day(today.addDays(d), QTime(0, 0), Qt::LocalTime);
      auto times = combinedMassTimesForDate(database, parishId, day);
      const QStringList scheduled = co_await times;
      if (scheduled.isEmpty()) continue;
      auto taken = occupiedMassTimesForDate(database, parishId, day);
      const QSet<QString> occupied = co_await taken;
      FreeMassDay free{day.date(), {}};
      for (const QString &time : scheduled)
        if (!occupied.contains(time)) free.times << time;
      // Fully booked days are left out, so each day reported has at least one free hour.
      if (!free.times.isEmpty()) facts.freeDays.push_back(std::move(free));
    }
    co_return facts;
  }
  const auto &it = database->intentions();
  if (question.kind == RecordQuestion::Kind::coming) {
    // The limit is local midnight, not the present moment, so intentions from earlier today are
    // still included.
    auto reading = database->select(
        it, platform::sql::SelectQuery{it.parishId().eq(parishId) && it.isDeleted().eq(false) &&
                                           it.intentionDate().ge(startOfToday),
                                       {}, {}, {}});
    auto rows = co_await reading;
    // Sorts by local calendar day first, so a time of day inside intentionDate cannot decide the
    // order. Within a day the separate hour is compared as text, which follows the clock for
    // two-digit hours: "08:00" comes before "18:00".
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
      const QDate da = a.intentionDate.toLocalTime().date(), db = b.intentionDate.toLocalTime().date();
      if (da != db) return da < db;
      const QString ta = textOf(a.time).trimmed(), tb = textOf(b.time).trimmed();
      // A day's intentions without an hour come last.
      if (ta.isEmpty() != tb.isEmpty()) return tb.isEmpty();
      return ta < tb;
    });
    // The count covers all coming intentions, while the list below stops at kComingListed.
    facts.count = qint64(rows.size());
    for (const auto &r : rows) {
      if (int(facts.next.size()) >= LocalAssistantEngine::kComingListed) break;
      facts.next.push_back({r.intentionDate.toLocalTime().date(), textOf(r.time), r.description});
    }
    co_return facts;
  }
  const QString &book = question.book;
  // Picks the table and the date column that belong to the book's name. The lambda is no coroutine
  // itself: it passes on the task made by countEntries(), so its captured references are used only
  // while it is being called.
  auto counting = [&]() -> QCoro::Task<qint64> {
    if (book == QLatin1String("intentions"))
      return countEntries(database, it, it.intentionDate(), parishId, question.from, question.to);
    if (book == QLatin1String("confirmations")) {
      const auto &t = database->confirmations();
      return countEntries(database, t, t.dateOfConfirmation(), parishId, question.from, question.to);
    }
    if (book == QLatin1String("first_communions")) {
      const auto &t = database->firstCommunions();
      return countEntries(database, t, t.communionDate(), parishId, question.from, question.to);
    }
    if (book == QLatin1String("baptisms")) {
      const auto &t = database->baptisms();
      return countEntries(database, t, t.baptismDate(), parishId, question.from, question.to);
    }
    if (book == QLatin1String("marriages")) {
      const auto &t = database->marriages();
      return countEntries(database, t, t.dateOfMarriage(), parishId, question.from, question.to);
    }
    if (book == QLatin1String("funerals")) {
      const auto &t = database->funerals();
      return countEntries(database, t, t.funeralDate(), parishId, question.from, question.to);
    }
    // Families, and any name not matched above, end here. The empty dates switch the limits off,
    // so the whole register is counted whatever period was asked for.
    const auto &t = database->families();
    return countEntries(database, t, t.createdAt(), parishId, QDate(), QDate());
  };
  auto count = counting();
  facts.count = co_await count;
  co_return facts;
}

}  // namespace

// All hooks are set in one shared object, so calling this again simply assigns the same functions
// once more.
void installAgentRecordWriters() {
  agentWriteHooks().recordFacts = agentRecordFacts;
  agentWriteHooks().freeMassSlots = freeAgentMassSlots;
  agentWriteHooks().writeIntentions = writeAgentIntentions;
  agentWriteHooks().writeOfferings = writeAgentOfferings;
}

// The registry entry carries only the feature's name; the working part is the installing of the
// hooks.
void registerAgentActionsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution c;
  c.feature = QStringLiteral("agent_actions");
  registry.add(std::move(c));
  installAgentRecordWriters();
}

}  // namespace sarvel
