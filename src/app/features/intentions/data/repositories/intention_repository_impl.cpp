#include "features/intentions/data/repositories/intention_repository_impl.h"

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using data::local::AppDatabase;
using platform::state::attempt;
using platform::state::detach;
using platform::state::withTimeout;
using registers::SyncedMark;
using IntentionList = IntentionRepository::IntentionList;

namespace {

QDateTime intentionsLocalMidnight(const QDateTime &moment) {
  return QDateTime(moment.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}
QDateTime intentionsEndOfLocalDay(const QDateTime &moment) {
  return QDateTime(moment.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
}

// The one realtime mirror of the process, the parish it serves and the
// database it writes to.
using IntentionMirror = LiveSubscriptionSlot<AppDatabase, Intention>;

QCoro::Task<> intentionsMirrorRows(std::shared_ptr<AppDatabase> database, IntentionList intentions, QString parishId) {
  auto local = std::make_shared<IntentionLocalDatasource>(std::move(database));
  // A failing event is dropped; the next one carries the whole list again.
  auto storing = attempt(local->storeReceived(std::move(intentions), parishId));
  co_await storing;
}

// The background send of one write. The marks were read right after the
// local write, so a newer edit (or an undone deletion) since then keeps its
// row unsynchronised; only the flag ever changes here.
QCoro::Task<> intentionsSendJob(std::shared_ptr<IntentionLocalDatasource> local, QCoro::Task<> sending,
                                std::vector<SyncedMark> marks) {
  auto bounded = attempt(withTimeout(std::move(sending), IntentionRepositoryImpl::remoteTimeoutMs()));
  const auto sent = co_await bounded;
  // A failure or time-out leaves the row unsynced; the outbox delivers it.
  if (!sent.ok() || !sent.value()) co_return;
  auto marking = attempt(local->markSynced(std::move(marks)));
  co_await marking;
}

}  // namespace

struct IntentionRepositoryImpl::Core {
  std::shared_ptr<IntentionLocalDatasource> local;
  std::shared_ptr<IntentionRemoteDatasource> remote;
  UuidGenerator uuid;
  std::optional<QString> cachedParishId;
  platform::state::SharedLoad<std::optional<QString>> parishLoad;
  quint64 generation = 0;  // bumped by clearCachedParishId

  Core(std::shared_ptr<AppDatabase> db, std::shared_ptr<IntentionRemoteDatasource> r, UuidGenerator u)
      : local(std::make_shared<IntentionLocalDatasource>(std::move(db))), remote(std::move(r)), uuid(std::move(u)) {}

  static QCoro::Task<std::optional<QString>> currentParishId(std::shared_ptr<Core> core) {
    if (core->cachedParishId && !core->cachedParishId->isEmpty()) co_return std::optional<QString>(core->cachedParishId);
    const quint64 generation = core->generation;
    auto local = core->local;
    std::function<QCoro::Task<std::optional<QString>>()> load = [local] { return local->loadCurrentParishId(); };
    auto loading = core->parishLoad.run(load);
    const std::optional<QString> parishId = co_await loading;
    // A load that a reset overtook answers its callers but is not kept.
    if (core->generation == generation && parishId && !parishId->isEmpty()) core->cachedParishId = parishId;
    co_return parishId;
  }

  // The live intentions of the current parish; none without a parish.
  static QCoro::Task<IntentionList> parishRows(std::shared_ptr<Core> core, std::optional<std::pair<QDateTime, QDateTime>> between) {
    auto resolving = currentParishId(core);
    const auto parishId = co_await resolving;
    if (!parishId || parishId->isEmpty()) co_return IntentionList{};
    if (!between) {
      auto reading = core->local->parishIntentions(*parishId);
      co_return co_await reading;
    }
    auto reading = core->local->parishIntentionsBetween(*parishId, between->first, between->second);
    co_return co_await reading;
  }

  // From today's local midnight; with a known parish, its rows and those without one.
  static QCoro::Task<IntentionList> upcoming(std::shared_ptr<Core> core, int limit) {
    auto resolving = currentParishId(core);
    const auto parishId = co_await resolving;
    auto listing =
        core->local->upcoming(parishId.value_or(QString()), intentionsLocalMidnight(platform::system::nowUtc()), limit);
    co_return co_await listing;
  }

  struct MonthListening {
    bool cancelled = false;
    platform::state::Subscription subscription;
  };

  // Resolves the parish, opens the mirror for it, then follows the month's rows.
  static QCoro::Task<> watchMonth(std::shared_ptr<Core> core, std::shared_ptr<MonthListening> listening, int year,
                                  int month, platform::state::Stream<Result<IntentionList>>::DataFn onData,
                                  platform::state::Stream<Result<IntentionList>>::ErrorFn onError) {
    auto resolving = attempt(currentParishId(core));
    const auto resolved = co_await resolving;
    if (listening->cancelled) co_return;
    if (!resolved.ok()) {
      onError(resolved.error());
      co_return;
    }
    const QString parishId = resolved.value().value_or(QString());
    if (!parishId.isEmpty()) ensureRemoteStreamListening(core, parishId);
    const QDate first(year, month, 1);
    listening->subscription =
        core->local
            ->watchBetween(parishId, QDateTime(first, QTime(0, 0), Qt::LocalTime),
                           QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59, 999), Qt::LocalTime))
            .listen([onData](const IntentionList &rows) { onData(Result<IntentionList>(rows)); }, onError);
  }

  static void ensureRemoteStreamListening(const std::shared_ptr<Core> &core, const QString &parishId) {
    if (isTestEnvironment()) return;
    // A mirror left writing into a database that was since replaced (another
    // user scope) would drop every event, so it is replaced too.
    auto remote = core->remote;
    IntentionMirror::processWide().follow(
        parishId, core->local->database(), [remote, parishId] { return remote->watchIntentions(parishId); },
        [parishId](const std::shared_ptr<AppDatabase> &database, const IntentionList &intentions) {
          detach(intentionsMirrorRows(database, intentions, parishId));
        },
        [](std::exception_ptr) {
          // Stream errors are ignored; the subscription stays open.
        });
  }

  static QCoro::Task<> writeLocally(std::shared_ptr<Core> core, Intention intention, bool adding) {
    auto local = core->local;
    auto writing = adding ? local->add(intention) : local->update(intention);
    co_await writing;
    auto reading = local->syncMarks({intention.id});
    auto marks = co_await reading;
    detach(intentionsSendJob(local, core->remote->upsertIntention(intention), std::move(marks)));
  }

  static QCoro::Task<Result<Unit>> write(std::shared_ptr<Core> core, Intention intention, bool adding) {
    auto writing = attempt(writeLocally(core, std::move(intention), adding));
    const auto written = co_await writing;
    if (!written.ok()) {
      co_return DatabaseFailure((adding ? QStringLiteral("Failed to add intention: ")
                                        : QStringLiteral("Failed to update intention: ")) +
                                describeError(written.error()));
    }
    co_return Unit{};
  }

  static QCoro::Task<> deleteLocally(std::shared_ptr<Core> core, QString id) {
    auto local = core->local;
    auto deleting = local->softDelete(id);
    co_await deleting;
    auto reading = local->syncMarks({id});
    auto marks = co_await reading;
    detach(intentionsSendJob(local, core->remote->deleteIntention(id), std::move(marks)));
  }
};

IntentionRepositoryImpl::IntentionRepositoryImpl(std::shared_ptr<AppDatabase> database,
                                                 std::shared_ptr<IntentionRemoteDatasource> remote, UuidGenerator uuid)
    : core_(std::make_shared<Core>(std::move(database), std::move(remote), std::move(uuid))) {}

IntentionRepositoryImpl::~IntentionRepositoryImpl() = default;

int IntentionRepositoryImpl::remoteTimeoutMs() { return isTestEnvironment() ? 1000 : 10000; }

void IntentionRepositoryImpl::clearCachedParishId() {
  core_->cachedParishId.reset();
  core_->parishLoad.forget();
  ++core_->generation;
}

void IntentionRepositoryImpl::stopRemoteStream() { IntentionMirror::processWide().close(); }

Json IntentionRepositoryImpl::intentionToPayload(const Intention &i) { return IntentionLocalDatasource::outboxPayload(i); }

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getAllIntentions() {
  return resultOf<DatabaseFailure>([core = core_] { return Core::parishRows(core, std::nullopt); },
                                   QStringLiteral("Failed to get all intentions: "));
}

QCoro::Task<Result<std::optional<Intention>>> IntentionRepositoryImpl::getIntention(QString id) {
  return resultOf<DatabaseFailure>([local = core_->local, id] { return local->find(id); },
                                   QStringLiteral("Failed to get intention: "));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsForDate(QDateTime date) {
  return resultOf<DatabaseFailure>(
      [core = core_, date] {
        return Core::parishRows(core, std::make_pair(intentionsLocalMidnight(date), intentionsEndOfLocalDay(date)));
      },
      QStringLiteral("Failed to get intentions for date: "));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsInRange(QDateTime start, QDateTime end) {
  return resultOf<DatabaseFailure>([core = core_, start, end] { return Core::parishRows(core, std::make_pair(start, end)); },
                                   QStringLiteral("Failed to get intentions in range: "));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getUpcomingIntentions(int limit) {
  return resultOf<DatabaseFailure>([core = core_, limit] { return Core::upcoming(core, limit); },
                                   QStringLiteral("Failed to get upcoming intentions: "));
}

platform::state::Stream<Result<IntentionList>> IntentionRepositoryImpl::watchMonthlyIntentions(int year, int month) {
  using Out = platform::state::Stream<Result<IntentionList>>;
  auto core = core_;
  return Out([core, year, month](Out::DataFn onData, Out::ErrorFn onError) {
    auto listening = std::make_shared<Core::MonthListening>();
    detach(Core::watchMonth(core, listening, year, month, onData, onError));
    return platform::state::Subscription([listening] {
      listening->cancelled = true;
      listening->subscription.cancel();
    });
  });
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::addIntention(Intention intention) {
  return Core::write(core_, std::move(intention), true);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::updateIntention(Intention intention) {
  return Core::write(core_, std::move(intention), false);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::deleteIntention(QString id) {
  auto core = core_;
  auto deleting = attempt(Core::deleteLocally(core, id));
  const auto deleted = co_await deleting;
  if (!deleted.ok())
    co_return DatabaseFailure(QStringLiteral("Failed to delete intention: ") + describeError(deleted.error()));
  co_return Unit{};
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::createCustomSeries(IntentionList intentions) {
  auto core = core_;
  for (const auto &intention : intentions) {
    auto adding = Core::write(core, intention, true);
    const auto result = co_await adding;
    if (result.isFailure())
      co_return DatabaseFailure(QStringLiteral("Błąd tworzenia serii intencji: ") + result.failure().message());
  }
  co_return Unit{};
}

QCoro::Task<ImportStats> IntentionRepositoryImpl::addMultipleIntentionsWithStats(IntentionList intentions,
                                                                                 bool overwriteDuplicates) {
  auto core = core_;
  const int total = int(intentions.size());
  auto resolving = attempt(Core::currentParishId(core));
  const auto parishId = co_await resolving;
  if (!parishId.ok() || !parishId.value() || parishId.value()->isEmpty()) co_return ImportStats{0, 0, total, 0};
  auto importing = core->local->importWithStats(std::move(intentions), *parishId.value(), overwriteDuplicates);
  co_return co_await importing;
}

}  // namespace sarvel
