#include "features/intentions/data/repositories/intention_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_repository.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using data::local::AppDatabase;
using platform::state::attempt;
using platform::state::detach;
using registers::SyncedMark;
using IntentionList = IntentionRepository::IntentionList;

namespace {

// The one realtime mirror of the process follows one parish into one
// database: every repository of that database scope shares it.
using IntentionFeed = registers::RegisterLiveFeed<AppDatabase, IntentionRemoteDatasource, Intention>;

QCoro::Task<> intentionsMirrorRows(std::weak_ptr<AppDatabase> target, IntentionList intentions, QString parishId) {
  auto database = target.lock();
  if (!database) co_return;
  auto local = std::make_shared<IntentionLocalDatasource>(std::move(database));
  auto storing = local->storeReceived(std::move(intentions), parishId);
  co_await storing;
}

// No diagnostic lines: a failing event is dropped (the next one carries the
// whole list again) and stream errors leave the subscription open.
IntentionFeed::Hooks intentionsFeedHooks(const std::shared_ptr<AppDatabase> &database, const QString &parishId) {
  IntentionFeed::Hooks hooks;
  hooks.watch = [](IntentionRemoteDatasource &remote, QString parish) { return remote.watchIntentions(parish); };
  std::weak_ptr<AppDatabase> target = database;
  hooks.store = [target, parishId](AppDatabase &, IntentionList intentions) {
    return intentionsMirrorRows(target, std::move(intentions), parishId);
  };
  return hooks;
}

std::function<Failure(const std::exception_ptr &)> intentionsFailure(QString prefix) {
  return [prefix](const std::exception_ptr &error) -> Failure {
    return DatabaseFailure(prefix + describeError(error));
  };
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
    const QDateTime today = IntentionRegister::dayStart(platform::system::nowUtc());
    auto listing = core->local->upcoming(parishId.value_or(QString()), today, limit);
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
    if (!parishId.isEmpty() && !isTestEnvironment()) {
      const auto &database = core->local->database();
      IntentionFeed::follow(intentionsFeedHooks(database, parishId), database, core->remote, parishId);
    }
    const QDate first(year, month, 1);
    listening->subscription =
        core->local
            ->watchBetween(parishId, QDateTime(first, QTime(0, 0), Qt::LocalTime),
                           QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59, 999), Qt::LocalTime))
            .listen([onData](const IntentionList &rows) { onData(Result<IntentionList>(rows)); }, onError);
  }

  // The local write and its outbox entry decide the result; the back end
  // gets the record in the background. The marks are read right after the
  // local write, so a newer edit (or an undone deletion) since then keeps
  // its row unsynchronised.
  static QCoro::Task<Result<Unit>> change(std::shared_ptr<IntentionLocalDatasource> local, QString id,
                                          std::function<QCoro::Task<>()> write, std::function<QCoro::Task<>()> send,
                                          QString failureText) {
    auto marks = std::make_shared<std::vector<SyncedMark>>();
    registers::WriteThenSend steps;
    steps.write = [local, id, write, marks]() { return writeAndReadMarks(local, id, write, marks); };
    steps.failure = intentionsFailure(failureText);
    steps.send = [local, send, marks]() {
      return registers::sendWithinThenMark(local, *marks, send(), IntentionRepositoryImpl::remoteTimeoutMs());
    };
    steps.sendInBackground = true;
    auto running = registers::writeThenSend(std::move(steps));
    co_return co_await running;
  }

  static QCoro::Task<> writeAndReadMarks(std::shared_ptr<IntentionLocalDatasource> local, QString id,
                                         std::function<QCoro::Task<>()> write,
                                         std::shared_ptr<std::vector<SyncedMark>> marks) {
    auto writing = write();
    co_await writing;
    auto reading = local->syncMarks({id});
    *marks = co_await reading;
  }

  static QCoro::Task<Result<Unit>> save(std::shared_ptr<Core> core, Intention intention, bool adding) {
    auto local = core->local;
    auto remote = core->remote;
    const QString id = intention.id;
    std::function<QCoro::Task<>()> write = [local, intention, adding] {
      return adding ? local->add(intention) : local->update(intention);
    };
    std::function<QCoro::Task<>()> send = [remote, intention] { return remote->upsertIntention(intention); };
    auto running = change(local, id, write, send,
                          adding ? QStringLiteral("Failed to add intention: ")
                                 : QStringLiteral("Failed to update intention: "));
    co_return co_await running;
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

void IntentionRepositoryImpl::stopRemoteStream() { IntentionFeed::close(); }

Json IntentionRepositoryImpl::intentionToPayload(const Intention &i) { return IntentionLocalDatasource::outboxPayload(i); }

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getAllIntentions() {
  return registers::resultOrFailure([core = core_] { return Core::parishRows(core, std::nullopt); },
                                    intentionsFailure(QStringLiteral("Failed to get all intentions: ")));
}

QCoro::Task<Result<std::optional<Intention>>> IntentionRepositoryImpl::getIntention(QString id) {
  return registers::resultOrFailure([local = core_->local, id] { return local->find(id); },
                                    intentionsFailure(QStringLiteral("Failed to get intention: ")));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsForDate(QDateTime date) {
  return registers::resultOrFailure(
      [core = core_, date] {
        const auto day = std::make_pair(IntentionRegister::dayStart(date), IntentionRegister::dayEnd(date));
        return Core::parishRows(core, day);
      },
      intentionsFailure(QStringLiteral("Failed to get intentions for date: ")));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsInRange(QDateTime start, QDateTime end) {
  return registers::resultOrFailure(
      [core = core_, start, end] { return Core::parishRows(core, std::make_pair(start, end)); },
      intentionsFailure(QStringLiteral("Failed to get intentions in range: ")));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getUpcomingIntentions(int limit) {
  return registers::resultOrFailure([core = core_, limit] { return Core::upcoming(core, limit); },
                                    intentionsFailure(QStringLiteral("Failed to get upcoming intentions: ")));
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
  return Core::save(core_, std::move(intention), true);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::updateIntention(Intention intention) {
  return Core::save(core_, std::move(intention), false);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::deleteIntention(QString id) {
  auto local = core_->local;
  auto remote = core_->remote;
  std::function<QCoro::Task<>()> write = [local, id] { return local->softDelete(id); };
  std::function<QCoro::Task<>()> send = [remote, id] { return remote->deleteIntention(id); };
  return Core::change(local, id, write, send, QStringLiteral("Failed to delete intention: "));
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::createCustomSeries(IntentionList intentions) {
  auto core = core_;
  for (const auto &intention : intentions) {
    auto adding = Core::save(core, intention, true);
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
