/*
 * Answers intention queries from the local database and routes single writes through the register
 * kit, which intentionCalls() configures once with the local and remote operations. List reads
 * resolve the current parish first, then query the local source, and a shared wrapper turns
 * exceptions into a failed Result. The state lives in a shared Core, so that an operation holding
 * a copy can finish after the repository is gone. The bulk import differs: it reports counts
 * instead of a Result.
 */
#include "features/intentions/data/repositories/intention_repository_impl.h"

#include "core/registers/current_parish.h"
#include "core/registers/register_repository_kit.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using data::local::AppDatabase;
using IntentionList = IntentionRepository::IntentionList;

namespace {

// The one realtime mirror of the process follows one parish into one
// database: every repository of that database scope shares it.
using IntentionKit = registers::RegisterRepositoryKit<IntentionLocalDatasource, IntentionRemoteDatasource, Intention,
                                                      AppDatabase>;

// Stores one received list for the kit's feed. It builds its own local source from the database,
// so it depends on no repository, and the coroutine frame keeps that source alive until the
// storing has ended.
QCoro::Task<> intentionsMirrorRows(std::shared_ptr<AppDatabase> database, IntentionList intentions, QString parishId) {
  auto local = std::make_shared<IntentionLocalDatasource>(std::move(database));
  auto storing = local->storeReceived(std::move(intentions), parishId);
  co_await storing;
}

// Reads and writes alike report a DatabaseFailure; only the text differs.
registers::FailureOf intentionsFailure(registers::RegisterText text) {
  return registers::failingWith<DatabaseFailure>(text);
}

// The reads that answer a list share one wrapped call: the failure coroutine
// is compiled once for them, not once a lambda.
QCoro::Task<Result<IntentionList>> intentionRowsOrFailure(std::function<QCoro::Task<IntentionList>()> rows,
                                                          registers::RegisterText prefix) {
  return registers::resultOrFailure(std::move(rows), intentionsFailure(prefix));
}

// The back end gets single writes and deletions in the background. The mirror stays closed under the test runner and
// writes no diagnostic lines: a failing event is dropped (the next one
// carries the whole list again) and stream errors leave the subscription
// open. Imports reach the back end through the outbox only.
const IntentionKit::Calls &intentionCalls() {
  // Built at the first call and kept until the process ends, so the returned reference stays
  // valid. C++ guarantees that the initialisation runs once even if two threads arrive together.
  static const IntentionKit::Calls calls = [] {
    IntentionKit::Calls c;
    const auto &texts = IntentionRegister::description().texts;
    c.description = &IntentionRegister::description;
    c.keys = &IntentionRegister::keys;
    c.feed.watch = [](IntentionRemoteDatasource &remote, QString parishId) { return remote.watchIntentions(parishId); };
    c.feed.storeForParish = &intentionsMirrorRows;
    c.find = &IntentionLocalDatasource::findLive;
    c.add = &IntentionLocalDatasource::add;
    c.update = &IntentionLocalDatasource::update;
    c.remove = &IntentionLocalDatasource::softDelete;
    c.writesUnsynced = false;
    // The function is handed over, not its result, so the table holds no fixed number of
    // milliseconds.
    c.sendAloneWithinMs = &IntentionRepositoryImpl::remoteTimeoutMs;
    c.feedOffUnderTests = true;
    c.failures.add = intentionsFailure(texts.addFailed);
    c.failures.update = intentionsFailure(texts.updateFailed);
    c.failures.remove = intentionsFailure(texts.deleteFailed);
    return c;
  }();
  return calls;
}

}  // namespace

// What an operation needs while it runs, held through a shared pointer. The kit must stay declared
// before the parish: members are initialised in declaration order, and the parish loader takes its
// local source from the kit.
struct IntentionRepositoryImpl::Core {
  IntentionKit kit;
  UuidGenerator uuid;
  registers::CurrentParish parish;

  Core(std::shared_ptr<AppDatabase> db, std::shared_ptr<IntentionRemoteDatasource> r, UuidGenerator u,
       ParishSource source)
      : kit(intentionCalls(), std::make_shared<IntentionLocalDatasource>(std::move(db)), std::move(r)),
        uuid(std::move(u)),
        parish(parishLoad(kit.local(), std::move(source))) {}

  // Chooses where the parish comes from. An empty source means a read of the local database;
  // otherwise the plain function is wrapped in a coroutine, so that both fit the one asynchronous
  // loader type.
  static registers::CurrentParish::Load parishLoad(std::shared_ptr<IntentionLocalDatasource> local,
                                                   ParishSource source) {
    if (!source) return [local] { return local->loadCurrentParishId(); };
    return [source = std::move(source)]() -> QCoro::Task<std::optional<QString>> { co_return source(); };
  }

  const std::shared_ptr<IntentionLocalDatasource> &local() const { return kit.local(); }

  // The live intentions of the current parish; none without a parish.
  static QCoro::Task<IntentionList> parishRows(std::shared_ptr<Core> core,
                                               std::optional<std::pair<QDateTime, QDateTime>> between) {
    auto resolving = core->parish.get();
    const auto parishId = co_await resolving;
    // Empty id is treated like no parish. The answer is then an empty list, which callers see as a
    // success, and no query is run.
    if (!parishId || parishId->isEmpty()) co_return IntentionList{};
    if (!between) {
      auto reading = core->local()->parishIntentions(*parishId);
      co_return co_await reading;
    }
    auto reading = core->local()->parishIntentionsBetween(*parishId, between->first, between->second);
    co_return co_await reading;
  }

  // From today's local midnight; with a known parish, its rows and those without one.
  static QCoro::Task<IntentionList> upcoming(std::shared_ptr<Core> core, int limit) {
    auto resolving = core->parish.get();
    const auto parishId = co_await resolving;
    // "Today" is the local day, not the UTC one: at 23:30 UTC in a UTC+1 zone it is already 00:30
    // of the next day, so the list starts at that next day's midnight.
    const QDateTime today = IntentionRegister::dayStart(platform::system::nowUtc());
    // Unlike parishRows, a missing parish does not end the call here: the empty text stands for it
    // and the query still runs.
    auto listing = core->local()->upcoming(parishId.value_or(QString()), today, limit);
    co_return co_await listing;
  }
};

IntentionRepositoryImpl::IntentionRepositoryImpl(std::shared_ptr<AppDatabase> database,
                                                 std::shared_ptr<IntentionRemoteDatasource> remote, UuidGenerator uuid,
                                                 ParishSource parish)
    : core_(std::make_shared<Core>(std::move(database), std::move(remote), std::move(uuid), std::move(parish))) {}

// Gives up only this object's share of the core; an operation that captured a copy keeps it alive
// until it is done.
IntentionRepositoryImpl::~IntentionRepositoryImpl() = default;

int IntentionRepositoryImpl::remoteTimeoutMs() { return isTestEnvironment() ? 1000 : 10000; }

void IntentionRepositoryImpl::clearCachedParishId() { core_->parish.clear(); }

void IntentionRepositoryImpl::stopRemoteStream() { IntentionKit::Feed::close(); }

Json IntentionRepositoryImpl::intentionToPayload(const Intention &i) { return IntentionLocalDatasource::outboxPayload(i); }

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getAllIntentions() {
  // The lambda is no coroutine itself. It passes the core by value into parishRows, whose frame
  // then holds it, so the query depends neither on the lambda nor on this object.
  return intentionRowsOrFailure([core = core_] { return Core::parishRows(core, std::nullopt); },
                                QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania wszystkich intencji"));
}

QCoro::Task<Result<std::optional<Intention>>> IntentionRepositoryImpl::getIntention(QString id) {
  // Looks up by id alone, without resolving a parish first.
  return registers::resultOrFailure([local = core_->local(), id] { return local->find(id); },
                                    intentionsFailure(IntentionRegister::description().texts.readFailed));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsForDate(QDateTime date) {
  return intentionRowsOrFailure(
      [core = core_, date] {
        // The moment is widened to its local day. For example, 10 June 22:30 UTC in a UTC+2 zone
        // is 11 June 00:30, so the range runs from 11 June 00:00:00 to 23:59:59.
        const auto day = std::make_pair(IntentionRegister::dayStart(date), IntentionRegister::dayEnd(date));
        return Core::parishRows(core, day);
      },
      QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania intencji dnia"));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsInRange(QDateTime start, QDateTime end) {
  // The bounds are used exactly as given, not widened to whole days: an end at midnight leaves out
  // the rest of that day.
  return intentionRowsOrFailure([core = core_, start, end] { return Core::parishRows(core, std::make_pair(start, end)); },
                                QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania intencji z okresu"));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getUpcomingIntentions(int limit) {
  return intentionRowsOrFailure([core = core_, limit] { return Core::upcoming(core, limit); },
                                QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania najbliższych intencji"));
}

// The month's rows of the current parish, its mirror opened first.
platform::state::Stream<Result<IntentionList>> IntentionRepositoryImpl::watchMonthlyIntentions(int year, int month) {
  auto core = core_;
  const QDate first(year, month, 1);
  const QDateTime from(first, QTime(0, 0), Qt::LocalTime);
  // Stepping a month ahead and a day back finds the last day whatever the month's length: 1
  // February 2024 gives 1 March, then 29 February. The bound runs to the last millisecond, where
  // dayEnd stops at the full second.
  const QDateTime to(first.addMonths(1).addDays(-1), QTime(23, 59, 59, 999), Qt::LocalTime);
  // The month's bounds are fixed by this call, while the parish is looked up by the first function
  // and handed to the second.
  return core->kit.watchResolved([core] { return core->parish.get(); },
                                 [local = core->local(), from, to](QString parishId) {
                                   return local->watchBetween(parishId, from, to);
                                 });
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::addIntention(Intention intention) {
  // The flag tells the kit's shared write path what to do: false adds, true updates.
  return core_->kit.write(std::move(intention), false);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::updateIntention(Intention intention) {
  return core_->kit.write(std::move(intention), true);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::deleteIntention(QString id) { return core_->kit.remove(std::move(id)); }

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::createCustomSeries(IntentionList intentions) {
  // The kit is copied into the coroutine frame, because this object may be destroyed while a write
  // is awaited.
  const IntentionKit kit = core_->kit;
  // Writes one after another and stops at the first failure, with no transaction around the
  // series. If the third of five fails, the first two stay written and the last two are not tried.
  // An empty list succeeds at once.
  for (const auto &intention : intentions) {
    auto adding = kit.write(intention, false);
    const auto result = co_await adding;
    if (result.isFailure())
      co_return DatabaseFailure(
          QCoreApplication::translate("RegisterTexts", "Błąd tworzenia serii intencji: %1").arg(result.failure().message()));
  }
  co_return Unit{};
}

// A file's intentions go into the current parish; without one nothing is written.
QCoro::Task<ImportStats> IntentionRepositoryImpl::addMultipleIntentionsWithStats(IntentionList intentions,
                                                                                 bool overwriteDuplicates) {
  // Copied before the first suspension, after which this object may be gone.
  auto core = core_;
  const int total = int(intentions.size());
  // The attempt turns an exception from the lookup into a value. A failed lookup, no parish and an
  // empty id then end alike: for 12 intentions the result is {0, 0, 12, 0}.
  auto resolving = platform::state::attempt(core->parish.get());
  const auto parishId = co_await resolving;
  if (!parishId.ok() || !parishId.value() || parishId.value()->isEmpty()) co_return ImportStats{0, 0, total, 0};
  // This call is not wrapped, so whatever it throws reaches the awaiting caller.
  auto importing = core->local()->importWithStats(std::move(intentions), *parishId.value(), overwriteDuplicates);
  co_return co_await importing;
}

}  // namespace sarvel
