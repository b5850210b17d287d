#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/register_local_store.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<FuneralRepository>> funeralScreenRepositoryProvider(
    "funeralScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<FuneralRepository> { return ref.watch(funeralRepositoryProvider); });

const platform::state::Provider<FuneralRestore> funeralRestoreProvider(
    "funeralRestoreProvider", [](const Ref &ref) -> FuneralRestore {
      auto store = std::make_shared<registers::RegisterLocalStore<FuneralRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QStringList ids) { return store->restore(std::move(ids)); };
    });

const platform::state::Provider<FuneralSyncNow> funeralSyncNowProvider(
    "funeralSyncNowProvider", [](const Ref &ref) -> FuneralSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      return [sync](QString id) { return sync->syncSingleRecord(id, QStringLiteral("funerals")); };
    });

const platform::state::Provider<FuneralPageBefore> funeralPageBeforeProvider(
    "funeralPageBeforeProvider", [](const Ref &ref) -> FuneralPageBefore {
      auto local = std::make_shared<FuneralLocalDatasourceImpl>(ref.watch(appDatabaseProvider));
      return [local](QString parishId, QDateTime before) { return local->fetchFuneralsBefore(parishId, before); };
    });

const platform::state::StateProvider<std::optional<FuneralFilterParams>> funeralFilterProvider(
    "funeralFilterProvider", std::optional<FuneralFilterParams>{});
const platform::state::StateProvider<QString> funeralSearchQueryProvider("funeralSearchQueryProvider", QString());

const platform::state::NotifierProvider<FuneralNotifier> funeralNotifierProvider("funeralNotifierProvider");

const platform::state::FutureProvider<std::vector<Funeral>> allFuneralsProvider(
    "allFuneralsProvider", [](Ref ref) -> QCoro::Task<std::vector<Funeral>> {
      const auto parish = ref.watch(currentParishProvider);
      if (!parish || parish->id.isEmpty()) co_return std::vector<Funeral>{};
      auto repository = ref.watch(funeralScreenRepositoryProvider);
      auto first = platform::state::firstValue(repository->watchFunerals(parish->id));
      const Result<std::vector<Funeral>> value = co_await first;
      co_return value.isSuccess() ? value.value() : std::vector<Funeral>{};
    });

namespace {

bool funeralListTestMode(const Ref &ref) { return isTestEnvironment() || ref.read(testModeProvider); }

QString funeralUndoFailedText() { return QStringLiteral("Nie udało się przywrócić usuniętych wpisów pogrzebów."); }

// Bounds and dates of the same kind compare on the wall clock; others as instants.
bool funeralBefore(const QDateTime &a, const QDateTime &b) {
  using registers::RegisterListQuery;
  if (RegisterListQuery::sameKind(a, b)) return RegisterListQuery::wallClockMs(a) < RegisterListQuery::wallClockMs(b);
  return a < b;
}

}  // namespace

const registers::RegisterListDescription<Funeral> &FuneralNotifier::description() {
  static const registers::RegisterListDescription<Funeral> d{
      [](const Funeral &f) { return f.id; },
      [](const Funeral &f) { return f.funeralActNumber; },
      [](const Funeral &f) { return f.funeralDate; },
      [](const Funeral &f) { return f.isSynced; },
      [](const Funeral &f) { return f.updatedAt; },
      [](const Funeral &f) {
        QStringList texts{f.deceasedFirstName + QLatin1Char(' ') + f.deceasedLastName, f.deceasedFirstName,
                          f.deceasedLastName, f.funeralActNumber};
        if (f.burialPlace) texts << *f.burialPlace;
        if (f.priestPerforming) texts << *f.priestPerforming;
        return texts;
      },
  };
  return d;
}

bool FuneralNotifier::matchesFilter(const Funeral &f, const FuneralFilterParams &filter) {
  if (filter.dateFrom && funeralBefore(f.funeralDate, *filter.dateFrom)) return false;
  if (filter.dateTo && funeralBefore(*filter.dateTo, f.funeralDate)) return false;
  if (filter.priest && !filter.priest->isEmpty() &&
      !f.priestPerforming.value_or(QString()).toLower().contains(filter.priest->toLower()))
    return false;
  return true;
}

std::vector<Funeral> FuneralNotifier::filterFunerals(const FilterTask &task) {
  std::function<bool(const Funeral &)> predicate;
  if (task.filter) {
    const FuneralFilterParams filter = *task.filter;
    predicate = [filter](const Funeral &f) { return matchesFilter(f, filter); };
  }
  return registers::RegisterListQuery::apply(description(), task.list, predicate, task.search).rows;
}

QString FuneralNotifier::computeFuneralsHash(const std::vector<Funeral> &rows) {
  return registers::RegisterListQuery::fingerprint(description(), rows);
}

std::shared_ptr<FuneralRepository> FuneralNotifier::repository() const {
  return ref().container().read(funeralScreenRepositoryProvider);
}

QString FuneralNotifier::resolveParishId(const std::optional<QString> &given) const {
  if (given && !given->isEmpty()) return *given;
  if (funeralListTestMode(ref())) return QStringLiteral("test_parish");
  return ref().container().read(activeParishIdProvider).value_or(QString());
}

FuneralState FuneralNotifier::build() {
  ++generation_;
  subscription_.reset();
  timer_.reset();
  const std::optional<QString> parishId = ref().watch(activeParishIdProvider);
  if (!disposalRegistered_) {
    disposalRegistered_ = true;
    std::weak_ptr<FuneralNotifier> weak = weak_from_this();
    ref().onDispose([weak] {
      if (auto self = weak.lock()) {
        self->timer_.reset();
        self->errorTimer_.reset();
        self->subscription_.reset();
        ++self->generation_;
        self->disposalRegistered_ = false;
      }
    });
  }
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  const auto onChange = [weak, parishId](const auto &, const auto &) {
    auto self = weak.lock();
    if (self && parishId && !parishId->isEmpty()) self->scheduleFetch(*parishId);
  };
  ref().listen(funeralFilterProvider, onChange);
  ref().listen(funeralSearchQueryProvider, onChange);
  if (parishId && !parishId->isEmpty()) {
    ref().defer([weak, parishId] {
      if (auto self = weak.lock()) platform::state::detach(self->getFunerals(parishId));
    });
  }
  return FuneralState{};
}

void FuneralNotifier::scheduleFetch(const QString &parishId) {
  const QString parish = resolveParishId(parishId);
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  if (funeralListTestMode(ref())) {
    platform::state::detach(getFunerals(parish));
    return;
  }
  timer_ = std::make_unique<platform::system::Timer>();
  timer_->startSingleShot(kDebounceMs, [weak, parish] {
    if (auto self = weak.lock()) platform::state::detach(self->getFunerals(parish));
  });
}

void FuneralNotifier::setError(const QString &message, bool transient) {
  FuneralState next = state();
  next.status = FuneralStatus::error;
  next.errorMessage = message;
  next.error = message;
  next.isRefreshing = false;
  setState(std::move(next));
  if (!transient) return;
  // The transient error clears itself unless a newer one took its place.
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  errorTimer_ = std::make_unique<platform::system::Timer>();
  errorTimer_->startSingleShot(kErrorClearMs, [weak, message] {
    auto self = weak.lock();
    if (!self || !self->mounted() || self->state().error != message) return;
    FuneralState cleared = self->state();
    cleared.error.reset();
    self->setState(std::move(cleared));
  });
}

void FuneralNotifier::startFilter(std::vector<Funeral> list, QString search, std::optional<FuneralFilterParams> filter,
                                  quint64 generation) {
  const quint64 run = ++run_;
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  auto task = std::make_shared<FilterTask>(FilterTask{std::move(list), std::move(search), std::move(filter)});
  // The worker gets its own copy and gives a new list back to the interface thread.
  QThreadPool::globalInstance()->start([weak, task, generation, run] {
    auto rows = std::make_shared<std::vector<Funeral>>(filterFunerals(*task));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, rows, generation, run] {
          if (auto self = weak.lock()) self->applyResult(std::move(*rows), generation, run);
        },
        Qt::QueuedConnection);
  });
}

void FuneralNotifier::applyResult(std::vector<Funeral> rows, quint64 generation, quint64 run) {
  if (!mounted()) return;
  // A result of an older emission or subscription never replaces a newer one.
  if (generation != generation_ || run != run_) {
    ++discarded_;
    return;
  }
  const QString hash = computeFuneralsHash(rows);
  const bool more = int(rows.size()) >= kPageSize;
  FuneralState next = state();
  if (next.status == FuneralStatus::loaded && next.dataHash == hash) {
    next.isRefreshing = false;
    next.hasMore = more;
    setState(std::move(next));
    return;
  }
  next.status = FuneralStatus::loaded;
  next.funerals = std::make_shared<const std::vector<Funeral>>(std::move(rows));
  next.hasMore = more;
  next.isRefreshing = false;
  next.dataHash = hash;
  setState(std::move(next));
}

QCoro::Task<> FuneralNotifier::getFunerals(std::optional<QString> parishId) {
  auto self = shared_from_this();
  if (!mounted()) co_return;
  const QString parish = resolveParishId(parishId);
  if (parish.isEmpty()) {
    subscription_.reset();
    ++generation_;
    FuneralState next = state();
    next.status = FuneralStatus::loaded;
    next.funerals = std::make_shared<const std::vector<Funeral>>();
    next.isRefreshing = false;
    setState(std::move(next));
    co_return;
  }
  FuneralState next = state();
  if (next.status == FuneralStatus::loaded) next.isRefreshing = true;
  else next.status = FuneralStatus::loading;
  setState(std::move(next));
  const auto filter = ref().container().read(funeralFilterProvider);
  const QString search = registers::RegisterListQuery::normalisedSearch(ref().container().read(funeralSearchQueryProvider));
  subscription_.reset();
  const quint64 generation = ++generation_;
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  auto stream = repository()->watchFunerals(parish);
  subscription_ = stream.listen(
      [weak, generation, filter, search](const Result<std::vector<Funeral>> &event) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        if (event.isFailure()) {
          s->setError(event.failure().message(), false);
          return;
        }
        s->startFilter(event.value(), search, filter, generation);
      },
      [weak, generation](std::exception_ptr error) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        s->setError(describeError(error), false);
      });
}

QCoro::Task<> FuneralNotifier::loadMore() {
  auto self = shared_from_this();
  const QString parish = resolveParishId(std::nullopt);
  if (parish.isEmpty()) co_return;
  if (state().status != FuneralStatus::loaded || state().rows().empty()) co_return;
  const QDateTime last = state().rows().back().funeralDate;
  const QDateTime before = last.isValid() ? last : platform::system::nowUtc().toLocalTime();
  FuneralPageBefore page = ref().container().read(funeralPageBeforeProvider);
  auto reading = page(parish, before);
  const std::vector<Funeral> older = co_await reading;
  if (!mounted() || older.empty()) co_return;
  FuneralState next = state();
  // The watched list already holds most of them: an id is shown once.
  QSet<QString> shown;
  for (const auto &f : next.rows()) shown.insert(f.id);
  auto rows = std::make_shared<std::vector<Funeral>>(next.rows());
  for (const auto &f : older)
    if (!shown.contains(f.id)) rows->push_back(f);
  next.funerals = rows;
  next.status = FuneralStatus::loaded;
  next.hasMore = int(older.size()) >= kPageSize;
  setState(std::move(next));
}

QCoro::Task<> FuneralNotifier::addFuneral(Funeral funeral) {
  auto self = shared_from_this();
  const QString parish = funeral.parishId;
  auto adding = repository()->addFuneral(std::move(funeral));
  const Result<Unit> result = co_await adding;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message(), true);
    co_return;
  }
  auto reloading = getFunerals(parish);
  co_await reloading;
}

QCoro::Task<> FuneralNotifier::updateFuneral(Funeral funeral) {
  auto self = shared_from_this();
  const QString parish = funeral.parishId;
  auto updating = repository()->updateFuneral(std::move(funeral));
  const Result<Unit> result = co_await updating;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message(), true);
    co_return;
  }
  auto reloading = getFunerals(parish);
  co_await reloading;
}

void FuneralNotifier::optimisticallyRemove(const QStringList &ids) {
  if (ids.isEmpty() || state().rows().empty()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  auto rows = std::make_shared<std::vector<Funeral>>();
  rows->reserve(state().rows().size());
  for (const auto &f : state().rows())
    if (!gone.contains(f.id)) rows->push_back(f);
  FuneralState next = state();
  next.funerals = rows;
  setState(std::move(next));
}

QCoro::Task<> FuneralNotifier::deleteFuneral(QString id) {
  auto self = shared_from_this();
  optimisticallyRemove({id});
  auto deleting = repository()->deleteFuneral(id);
  const Result<Unit> result = co_await deleting;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message(), true);
    co_return;
  }
  auto reloading = getFunerals();
  co_await reloading;
}

QCoro::Task<> FuneralNotifier::undoableDeleteFuneral(QString id) {
  auto self = shared_from_this();
  auto reading = repository()->getFuneral(id);
  const Result<std::optional<Funeral>> entry = co_await reading;
  if (!mounted()) co_return;
  if (entry.isFailure() || !entry.value()) {
    auto deleting = deleteFuneral(id);
    co_await deleting;
    co_return;
  }
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto command = std::make_shared<DeleteCommand<Funeral>>(
      QStringLiteral("Usunięto pogrzeb"),
      [weak, id]() -> QCoro::Task<> {
        if (auto s = weak.lock()) {
          auto deleting = s->deleteFuneral(id);
          co_await deleting;
        }
      },
      [weak, id, &container]() -> QCoro::Task<> {
        // The row is still there, marked deleted: it comes back as it was.
        FuneralRestore restore = container.read(funeralRestoreProvider);
        auto restoring = restore(QStringList{id});
        const int revived = co_await restoring;
        if (auto s = weak.lock()) {
          auto reloading = s->getFunerals();
          co_await reloading;
        }
        if (revived < 1) throw AppError(funeralUndoFailedText());
      });
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

QCoro::Task<> FuneralNotifier::undoableBulkDeleteFuneral(QStringList ids) {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return;
  std::vector<Funeral> collected;
  for (const auto &id : ids) {
    bool found = false;
    for (const auto &f : state().rows())
      if (f.id == id) {
        collected.push_back(f);
        found = true;
        break;
      }
    if (found) continue;
    auto reading = repository()->getFuneral(id);
    const Result<std::optional<Funeral>> entry = co_await reading;
    if (!mounted()) co_return;
    if (entry.isSuccess() && entry.value()) collected.push_back(*entry.value());
  }
  optimisticallyRemove(ids);
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto repo = repository();
  BulkDeleteCommand<Funeral>::DeleteIds onDelete = [weak, repo](const QStringList &which) -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(which);
    auto deleting = repo->deleteMultipleFunerals(which);
    co_await deleting;
  };
  BulkDeleteCommand<Funeral>::Restore onRestore = [weak, &container](const std::vector<Funeral> &entries) -> QCoro::Task<> {
    QStringList which;
    for (const auto &f : entries) which << f.id;
    FuneralRestore restore = container.read(funeralRestoreProvider);
    auto restoring = restore(which);
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->getFunerals();
      co_await reloading;
    }
    if (revived < int(which.size())) throw AppError(funeralUndoFailedText());
  };
  auto command = std::make_shared<BulkDeleteCommand<Funeral>>(
      collected, [](const Funeral &f) { return f.id; }, onDelete, onRestore);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

void FuneralNotifier::registerUndoableImportFunerals(const std::vector<Funeral> &entries) {
  if (entries.empty()) return;
  const QStringList inserted = std::exchange(importInserted_, {});
  const std::vector<Funeral> overwritten = std::exchange(importOverwritten_, {});
  std::weak_ptr<FuneralNotifier> weak = weak_from_this();
  auto repo = repository();
  auto &container = ref().container();
  // Undo: remove only what the import inserted, write back what it overwrote.
  AsyncAction undo = [weak, repo, inserted, overwritten]() -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(inserted);
    bool failed = false;
    if (!inserted.isEmpty()) {
      auto deleting = repo->deleteMultipleFunerals(inserted);
      failed = (co_await deleting).isFailure();
    }
    for (const auto &old : overwritten) {
      auto writing = repo->updateFuneral(old);
      if ((co_await writing).isFailure()) failed = true;
    }
    if (auto s = weak.lock()) {
      auto reloading = s->getFunerals();
      co_await reloading;
    }
    if (failed) throw AppError(QStringLiteral("Nie udało się cofnąć importu pogrzebów."));
  };
  // Redo: the removed entries live again, then the file's values once more.
  AsyncAction redo = [weak, repo, entries, inserted, &container]() -> QCoro::Task<> {
    if (!inserted.isEmpty()) {
      FuneralRestore restore = container.read(funeralRestoreProvider);
      auto restoring = restore(inserted);
      co_await restoring;
    }
    auto storing = repo->addMultipleFunerals(entries);
    co_await storing;
    if (auto s = weak.lock()) {
      auto reloading = s->getFunerals();
      co_await reloading;
    }
  };
  auto command = std::make_shared<CallbackCommand>(QStringLiteral("Cofnij import pogrzebów (") +
                                                       QString::number(entries.size()) + QStringLiteral(" rekordów)"),
                                                   redo, undo);
  container.notifier(commandHistoryProvider).push(command);
}

QCoro::Task<ImportStats> FuneralNotifier::addMultipleWithStats(std::vector<Funeral> entries, bool overwriteDuplicates) {
  auto self = shared_from_this();
  auto repo = repository();
  // What the batch will insert and what it will overwrite, known before it runs.
  QHash<QString, Funeral> byAct;
  QSet<QString> parishes;
  for (const auto &f : entries) parishes.insert(f.parishId);
  for (const auto &parish : parishes) {
    auto first = platform::state::firstValue(repo->watchFunerals(parish));
    const Result<std::vector<Funeral>> stored = co_await first;
    if (stored.isFailure()) continue;
    for (const auto &f : stored.value())
      if (!f.funeralActNumber.trimmed().isEmpty()) byAct.insert(f.parishId + QLatin1Char('\n') + f.funeralActNumber, f);
  }
  QStringList inserted;
  std::vector<Funeral> overwritten;
  for (const auto &f : entries) {
    std::optional<Funeral> match;
    auto reading = repo->getFuneral(f.id);
    const Result<std::optional<Funeral>> byId = co_await reading;
    if (byId.isSuccess() && byId.value()) match = *byId.value();
    else if (auto at = byAct.constFind(f.parishId + QLatin1Char('\n') + f.funeralActNumber);
             !f.funeralActNumber.isEmpty() && at != byAct.constEnd())
      match = at.value();
    if (!match) {
      inserted << f.id;
      continue;
    }
    if (!overwriteDuplicates || importInserted_.contains(match->id)) continue;
    // A second pass of the same import (the overwrite choice) keeps the state before the import.
    bool known = false;
    for (const auto &o : importOverwritten_) known = known || o.id == match->id;
    for (const auto &o : overwritten) known = known || o.id == match->id;
    if (!known) overwritten.push_back(*match);
  }
  auto storing = repo->addMultipleFuneralsWithStats(std::move(entries), overwriteDuplicates);
  const Result<ImportStats> result = co_await storing;
  if (result.isFailure()) {
    const QString message = result.failure().message();
    if (mounted()) setError(message, true);
    throw AppError(message);
  }
  importInserted_ << inserted;
  importOverwritten_.insert(importOverwritten_.end(), overwritten.begin(), overwritten.end());
  co_return result.value();
}

QCoro::Task<> FuneralNotifier::addMultiple(std::vector<Funeral> entries) {
  auto self = shared_from_this();
  auto storing = repository()->addMultipleFunerals(std::move(entries));
  const Result<Unit> result = co_await storing;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message(), true);
    co_return;
  }
  auto reloading = getFunerals();
  co_await reloading;
}

QCoro::Task<QString> suggestNextFuneralNumber(platform::state::ProviderContainer &container) {
  const auto parish = container.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) co_return QString();
  auto repo = container.read(funeralScreenRepositoryProvider);
  auto reading = repo->getAllActNumbers(parish->id);
  const Result<QStringList> numbers = co_await reading;
  co_return SacramentNumberUtils::suggestNextNumber(numbers.isSuccess() ? numbers.value() : QStringList());
}

}  // namespace sarvel
