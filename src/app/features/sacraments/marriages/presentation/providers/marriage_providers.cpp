#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"

#include <QSet>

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
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<MarriageRepository>> marriageScreenRepositoryProvider(
    "marriageScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<MarriageRepository> { return ref.watch(marriageRepositoryProvider); });

const platform::state::Provider<MarriageRestore> marriageRestoreProvider(
    "marriageRestoreProvider", [](const Ref &ref) -> MarriageRestore {
      auto store = std::make_shared<registers::RegisterLocalStore<MarriageRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QStringList ids) { return store->restore(std::move(ids)); };
    });

const platform::state::Provider<MarriageSyncNow> marriageSyncNowProvider(
    "marriageSyncNowProvider", [](const Ref &ref) -> MarriageSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      // A run of the synchronisation sends the outbox; the stored flag says whether this record went.
      return [sync, repo](QString id) -> QCoro::Task<bool> {
        auto running = sync->synchronizeAll(false);
        co_await running;
        auto reading = repo->getMarriage(id);
        const Result<Marriage> stored = co_await reading;
        co_return stored.isSuccess() && stored.value().isSynced;
      };
    });

const platform::state::Provider<MarriagesBefore> marriagesBeforeProvider(
    "marriagesBeforeProvider", [](const Ref &ref) -> MarriagesBefore {
      auto local = ref.watch(marriageLocalDatasourceProvider);
      return [local](QString parishId, QDateTime before, int limit) {
        return local->fetchMarriagesBefore(std::move(parishId), std::move(before), limit);
      };
    });

const platform::state::StateProvider<std::optional<MarriageFilterParams>> marriageFilterProvider(
    "marriageFilterProvider", std::optional<MarriageFilterParams>{});
const platform::state::StateProvider<QString> marriageSearchQueryProvider("marriageSearchQueryProvider", QString());
const platform::state::StateProvider<std::optional<QString>> marriagesTestMessageProvider(
    "marriagesTestMessageProvider", std::optional<QString>{});

const platform::state::NotifierProvider<MarriageNotifier> marriageNotifierProvider("marriageNotifierProvider");

namespace {

QString marriageCurrentParish(const Ref &ref) {
  const auto parish = ref.watch(currentParishProvider);
  return parish ? parish->id : QString();
}

QCoro::Task<std::vector<Marriage>> marriageReadAll(std::shared_ptr<MarriageRepository> repo, QString parish) {
  if (parish.isEmpty()) co_return std::vector<Marriage>{};
  auto reading = repo->getMarriages(parish);
  const Result<std::vector<Marriage>> all = co_await reading;
  co_return all.isSuccess() ? all.value() : std::vector<Marriage>{};
}

void marriageDebug(const QString &line) { platform::system::printLine(QStringLiteral("[MarriageDebug] ") + line); }

}  // namespace

const platform::state::FutureProvider<std::vector<Marriage>> allMarriagesProvider(
    "allMarriagesProvider", [](platform::state::Ref ref) -> QCoro::Task<std::vector<Marriage>> {
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      const QString parish = marriageCurrentParish(ref);
      auto reading = marriageReadAll(repo, parish);
      co_return co_await reading;
    });

const platform::state::FutureProvider<std::vector<MarriageWithSpouses>> allMarriagesWithSpousesProvider(
    "allMarriagesWithSpousesProvider", [](platform::state::Ref ref) -> QCoro::Task<std::vector<MarriageWithSpouses>> {
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      const QString parish = marriageCurrentParish(ref);
      auto reading = marriageReadAll(repo, parish);
      const std::vector<Marriage> all = co_await reading;
      std::vector<MarriageWithSpouses> out;
      out.reserve(all.size());
      for (const auto &m : all) out.emplace_back(m);
      co_return out;
    });

QString marriageUndoFailedText() { return QStringLiteral("Nie udało się przywrócić usuniętych wpisów małżeństw."); }

QString MarriageNotifier::noParishText() {
  return QStringLiteral("Brak skonfigurowanej parafii – nie można wczytać małżeństw.");
}

const registers::RegisterListDescription<MarriageWithSpouses> &MarriageNotifier::description() {
  static const registers::RegisterListDescription<MarriageWithSpouses> d{
      [](const MarriageWithSpouses &m) { return m.marriage.id; },
      [](const MarriageWithSpouses &m) { return m.marriage.certificateNumber; },
      [](const MarriageWithSpouses &m) { return m.marriage.marriageDate; },
      [](const MarriageWithSpouses &m) { return m.marriage.isSynced; },
      [](const MarriageWithSpouses &m) { return m.marriage.updatedAt; },
      [](const MarriageWithSpouses &m) {
        const Marriage &r = m.marriage;
        QStringList texts{r.husbandFirstName, r.husbandLastName, r.wifeFirstName, r.wifeLastName, r.certificateNumber};
        if (r.marriagePlace) texts << *r.marriagePlace;
        return texts;
      },
  };
  return d;
}

std::function<bool(const MarriageWithSpouses &)> MarriageNotifier::filterPredicate(
    const std::optional<MarriageFilterParams> &filter) {
  if (!filter) return {};
  const MarriageFilterParams f = *filter;
  const QString surname = f.surname ? f.surname->toLower() : QString();
  const QString act = f.actNumber ? f.actNumber->toLower() : QString();
  // Bounds compared as moments: a bound at midnight leaves out later hours of that day.
  const auto before = [](const QDateTime &a, const QDateTime &b) {
    if (registers::RegisterListQuery::sameKind(a, b))
      return registers::RegisterListQuery::wallClockMs(a) < registers::RegisterListQuery::wallClockMs(b);
    return a < b;
  };
  return [f, surname, act, before](const MarriageWithSpouses &row) {
    const Marriage &m = row.marriage;
    if (f.dateFrom && before(m.marriageDate, *f.dateFrom)) return false;
    if (f.dateTo && before(*f.dateTo, m.marriageDate)) return false;
    if (!surname.isEmpty() && !m.husbandLastName.toLower().contains(surname) &&
        !m.wifeLastName.toLower().contains(surname))
      return false;
    if (!act.isEmpty() && !m.certificateNumber.toLower().contains(act)) return false;
    return true;
  };
}

std::vector<MarriageWithSpouses> MarriageNotifier::narrow(const std::vector<Marriage> &rows,
                                                          const std::optional<MarriageFilterParams> &filter,
                                                          const QString &search) {
  const auto pass = filterPredicate(filter);
  const QString q = search.toLower();
  std::vector<MarriageWithSpouses> out;
  out.reserve(rows.size());
  for (const auto &m : rows) {
    MarriageWithSpouses row(m);
    if (pass && !pass(row)) continue;
    if (!q.isEmpty()) {
      bool found = false;
      for (const auto &t : description().searchTexts(row))
        if (t.toLower().contains(q)) {
          found = true;
          break;
        }
      if (!found) continue;
    }
    out.push_back(std::move(row));
  }
  return out;
}

QString MarriageNotifier::computeMarriagesHash(const std::vector<MarriageWithSpouses> &rows) {
  return registers::RegisterListQuery::fingerprint(description(), rows);
}

std::shared_ptr<MarriageRepository> MarriageNotifier::repository() const {
  return ref().container().read(marriageScreenRepositoryProvider);
}

bool MarriageNotifier::testMode() const { return isTestEnvironment() || ref().container().read(testModeProvider); }

std::optional<QString> MarriageNotifier::resolveParishId() const {
  if (testMode()) return QStringLiteral("test-parish-id");
  return ref().container().read(activeParishIdProvider);
}

MarriageState MarriageNotifier::build() {
  ++generation_;
  subscription_.reset();
  timer_.reset();
  errorTimer_.reset();
  const std::optional<QString> parishId = ref().watch(activeParishIdProvider);
  if (!disposalRegistered_) {
    disposalRegistered_ = true;
    std::weak_ptr<MarriageNotifier> weak = weak_from_this();
    ref().onDispose([weak] {
      if (auto self = weak.lock()) {
        self->timer_.reset();
        self->errorTimer_.reset();
        self->subscription_.reset();
        self->disposalRegistered_ = false;
      }
    });
  }
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  const auto onChange = [weak, parishId](const auto &, const auto &) {
    auto self = weak.lock();
    if (self && parishId) self->scheduleFetch(*parishId);
  };
  ref().listen(marriageFilterProvider, onChange);
  ref().listen(marriageSearchQueryProvider, onChange);
  if (parishId && !parishId->isEmpty()) {
    ref().defer([weak, parishId] {
      if (auto self = weak.lock()) platform::state::detach(self->getMarriages(parishId));
    });
  }
  return MarriageState{};
}

void MarriageNotifier::scheduleFetch(const QString &parishId) {
  if (testMode()) {
    platform::state::detach(getMarriages(parishId));
    return;
  }
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  timer_ = std::make_unique<platform::system::Timer>();
  timer_->startSingleShot(kDebounceMs, [weak, parishId] {
    if (auto self = weak.lock()) platform::state::detach(self->getMarriages(parishId));
  });
}

void MarriageNotifier::setError(const QString &message, bool alsoError) {
  MarriageState next = state();
  next.status = MarriageStatus::error;
  next.errorMessage = message;
  if (alsoError) next.error = message;
  next.isRefreshing = false;
  setState(std::move(next));
}

void MarriageNotifier::clearError() {
  MarriageState next = state();
  next.error.reset();
  setState(std::move(next));
}

void MarriageNotifier::setErrorWithAutoClear() {
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  const auto check = [weak] {
    auto self = weak.lock();
    if (self && self->mounted() && self->state().error == noParishText()) self->clearError();
  };
  errorTimer_ = std::make_unique<platform::system::Timer>();
  if (testMode()) {
    ref().defer(check);
    return;
  }
  errorTimer_->startSingleShot(kErrorClearMs, check);
}

void MarriageNotifier::applyRows(const std::vector<Marriage> &rows, const std::optional<MarriageFilterParams> &filter,
                                 const QString &search) {
  const auto narrowed = narrow(rows, filter, search);
  std::vector<MarriageWithSpouses> sorted = registers::RegisterListQuery::sort(description(), narrowed);
  const bool more = int(sorted.size()) >= kPageSize;
  QString hash = computeMarriagesHash(sorted);
  MarriageState next = state();
  if (next.status == MarriageStatus::loaded && next.dataHash == hash) {
    next.isRefreshing = false;
    next.hasMore = more;
    setState(std::move(next));
    return;
  }
  next.status = MarriageStatus::loaded;
  next.marriages = std::make_shared<const std::vector<MarriageWithSpouses>>(std::move(sorted));
  next.hasMore = more;
  next.isRefreshing = false;
  next.dataHash = std::move(hash);
  setState(std::move(next));
}

QCoro::Task<> MarriageNotifier::getMarriages(std::optional<QString> parishId) {
  auto self = shared_from_this();
  if (!mounted()) co_return;
  marriageDebug(QStringLiteral("getMarriages: called."));
  MarriageState next = state();
  if (next.status == MarriageStatus::loaded) next.isRefreshing = true;
  else next.status = MarriageStatus::loading;
  setState(std::move(next));
  const QString search = ref().container().read(marriageSearchQueryProvider);
  marriageDebug(QStringLiteral("getMarriages: calling repository..."));
  if (!parishId) parishId = resolveParishId();
  if (!parishId || parishId->isEmpty()) {
    marriageDebug(QStringLiteral("getMarriages: parishId is null/empty -> ") + noParishText());
    setError(noParishText());
    setErrorWithAutoClear();
    co_return;
  }
  subscription_.reset();
  const quint64 generation = ++generation_;
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  try {
    auto stream = repository()->watchMarriages(*parishId);
    subscription_ = stream.listen(
        [weak, generation, search](const Result<std::vector<Marriage>> &event) {
          auto s = weak.lock();
          if (!s || !s->mounted() || generation != s->generation_) return;
          if (event.isFailure()) {
            marriageDebug(QStringLiteral("getMarriages: Failure from repository: ") + event.failure().message());
            s->setError(event.failure().message());
            return;
          }
          // Each delivery uses the filter in force when it arrives.
          s->applyRows(event.value(), s->ref().container().read(marriageFilterProvider), search);
        },
        [weak, generation](std::exception_ptr error) {
          auto s = weak.lock();
          if (!s || !s->mounted() || generation != s->generation_) return;
          const QString text = describeError(error);
          marriageDebug(QStringLiteral("getMarriages: Exception caught: ") + text);
          s->setError(text);
        });
  } catch (...) {
    const QString text = describeError(std::current_exception());
    marriageDebug(QStringLiteral("getMarriages: Initial Exception caught: ") + text);
    setError(text);
  }
}

QCoro::Task<> MarriageNotifier::loadMore() {
  auto self = shared_from_this();
  const auto parish = ref().container().read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) co_return;
  if (state().status != MarriageStatus::loaded || state().rows().empty()) co_return;
  const QDateTime before = state().rows().back().marriage.marriageDate.isValid()
                               ? state().rows().back().marriage.marriageDate
                               : platform::system::nowUtc();
  MarriagesBefore fetch = ref().container().read(marriagesBeforeProvider);
  auto reading = fetch(parish->id, before, kPageSize);
  const std::vector<Marriage> page = co_await reading;
  if (!mounted() || page.empty()) co_return;
  const auto narrowed = narrow(page, ref().container().read(marriageFilterProvider),
                               ref().container().read(marriageSearchQueryProvider));
  MarriageState next = state();
  // The watched list already holds every live row of the parish: append only the ones not shown yet.
  QSet<QString> held;
  for (const auto &r : next.rows()) held.insert(r.marriage.id);
  auto rows = std::make_shared<std::vector<MarriageWithSpouses>>(next.rows());
  for (const auto &r : narrowed)
    if (!held.contains(r.marriage.id)) {
      held.insert(r.marriage.id);
      rows->push_back(r);
    }
  next.marriages = rows;
  next.status = MarriageStatus::loaded;
  next.hasMore = int(page.size()) >= kPageSize;
  setState(std::move(next));
}

QCoro::Task<> MarriageNotifier::addMarriage(Marriage marriage) {
  auto self = shared_from_this();
  auto adding = repository()->addMarriage(std::move(marriage));
  const Result<Unit> result = co_await adding;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message());
    co_return;
  }
  auto reloading = getMarriages();
  co_await reloading;
}

void MarriageNotifier::optimisticallyRemove(const QStringList &ids) {
  if (state().rows().empty() || ids.isEmpty()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  auto rows = std::make_shared<std::vector<MarriageWithSpouses>>();
  rows->reserve(state().rows().size());
  for (const auto &m : state().rows())
    if (!gone.contains(m.marriage.id)) rows->push_back(m);
  MarriageState next = state();
  next.marriages = rows;
  setState(std::move(next));
}

QCoro::Task<> MarriageNotifier::deleteMarriage(QString id) {
  auto self = shared_from_this();
  optimisticallyRemove({id});
  auto deleting = repository()->deleteMarriage(id);
  const Result<Unit> result = co_await deleting;
  if (!mounted()) co_return;
  if (result.isFailure()) {
    setError(result.failure().message(), false);
    co_return;
  }
  auto reloading = getMarriages();
  co_await reloading;
}

QCoro::Task<> MarriageNotifier::undoableDeleteMarriage(QString id) {
  auto self = shared_from_this();
  auto reading = repository()->getMarriage(id);
  const Result<Marriage> record = co_await reading;
  if (!mounted()) co_return;
  if (record.isFailure()) {
    auto deleting = deleteMarriage(id);
    co_await deleting;
    co_return;
  }
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto command = std::make_shared<DeleteCommand<Marriage>>(
      QStringLiteral("Usunięto małżeństwo"),
      [weak, id]() -> QCoro::Task<> {
        if (auto s = weak.lock()) {
          auto deleting = s->deleteMarriage(id);
          co_await deleting;
        }
      },
      [weak, id, &container]() -> QCoro::Task<> {
        // The row still exists, marked deleted: bring it back as it was.
        MarriageRestore restore = container.read(marriageRestoreProvider);
        auto restoring = restore(QStringList{id});
        const int revived = co_await restoring;
        if (auto s = weak.lock()) {
          auto reloading = s->getMarriages();
          co_await reloading;
        }
        if (revived < 1) throw AppError(marriageUndoFailedText());
      });
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

QCoro::Task<> MarriageNotifier::undoableBulkDeleteMarriage(QStringList ids) {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return;
  std::vector<Marriage> collected;
  for (const auto &id : ids) {
    bool found = false;
    for (const auto &m : state().rows())
      if (m.marriage.id == id) {
        collected.push_back(m.marriage);
        found = true;
        break;
      }
    if (found) continue;
    auto reading = repository()->getMarriage(id);
    const Result<Marriage> record = co_await reading;
    if (!mounted()) co_return;
    if (record.isSuccess()) collected.push_back(record.value());
  }
  optimisticallyRemove(ids);
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto repo = repository();
  BulkDeleteCommand<Marriage>::DeleteIds onDelete = [weak, repo](const QStringList &which) -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(which);
    auto deleting = repo->deleteMultipleMarriages(which);
    co_await deleting;
  };
  BulkDeleteCommand<Marriage>::Restore onRestore = [weak, &container](const std::vector<Marriage> &records) -> QCoro::Task<> {
    QStringList which;
    for (const auto &m : records) which << m.id;
    MarriageRestore restore = container.read(marriageRestoreProvider);
    auto restoring = restore(which);
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->getMarriages();
      co_await reloading;
    }
    if (revived < int(which.size())) throw AppError(marriageUndoFailedText());
  };
  auto command = std::make_shared<BulkDeleteCommand<Marriage>>(
      collected, [](const Marriage &m) { return m.id; }, onDelete, onRestore);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

void MarriageNotifier::registerUndoableImportMarriages(const std::vector<Marriage> &records) {
  if (records.empty()) return;
  const QStringList inserted = std::exchange(importInserted_, {});
  const std::vector<Marriage> overwritten = std::exchange(importOverwritten_, {});
  std::weak_ptr<MarriageNotifier> weak = weak_from_this();
  auto repo = repository();
  // Undo: remove only what the import inserted, write back what it overwrote.
  AsyncAction undo = [weak, repo, inserted, overwritten]() -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(inserted);
    bool failed = false;
    if (!inserted.isEmpty()) {
      auto deleting = repo->deleteMultipleMarriages(inserted);
      failed = (co_await deleting).isFailure();
    }
    for (const auto &old : overwritten) {
      auto writing = repo->updateMarriage(old);
      if ((co_await writing).isFailure()) failed = true;
    }
    if (auto s = weak.lock()) {
      auto reloading = s->getMarriages();
      co_await reloading;
    }
    if (failed) throw AppError(QStringLiteral("Nie udało się cofnąć importu małżeństw."));
  };
  AsyncAction redo = [weak, repo, records]() -> QCoro::Task<> {
    auto storing = repo->addMultipleMarriages(records);
    co_await storing;
    if (auto s = weak.lock()) {
      auto reloading = s->getMarriages();
      co_await reloading;
    }
  };
  auto command = std::make_shared<CallbackCommand>(
      QStringLiteral("Cofnij import małżeństw (") + QString::number(records.size()) + QStringLiteral(" rekordów)"),
      redo, undo);
  ref().container().notifier(commandHistoryProvider).push(command);
}

QCoro::Task<> MarriageNotifier::addMultiple(std::vector<Marriage> records) {
  auto self = shared_from_this();
  auto storing = repository()->addMultipleMarriages(std::move(records));
  const Result<Unit> result = co_await storing;
  if (mounted() && result.isFailure()) setError(result.failure().message());
}

QCoro::Task<ImportStats> MarriageNotifier::addMultipleWithStats(std::vector<Marriage> records, bool overwriteDuplicates) {
  auto self = shared_from_this();
  auto repo = repository();
  // What the batch will insert and what it will overwrite, known before it runs.
  QHash<QString, Marriage> byId;
  QHash<QString, Marriage> byAct;
  QSet<QString> parishes;
  for (const auto &r : records) parishes.insert(r.parishId);
  for (const auto &parish : parishes) {
    auto reading = repo->getMarriages(parish);
    const Result<std::vector<Marriage>> stored = co_await reading;
    if (stored.isFailure()) continue;
    for (const auto &m : stored.value()) {
      byId.insert(m.id, m);
      if (!m.certificateNumber.trimmed().isEmpty()) byAct.insert(m.parishId + QLatin1Char('\n') + m.certificateNumber, m);
    }
  }
  QStringList inserted;
  std::vector<Marriage> overwritten;
  for (const auto &r : records) {
    std::optional<Marriage> match;
    if (auto it = byId.constFind(r.id); it != byId.constEnd()) match = it.value();
    else if (auto at = byAct.constFind(r.parishId + QLatin1Char('\n') + r.certificateNumber);
             !r.certificateNumber.isEmpty() && at != byAct.constEnd())
      match = at.value();
    if (!match) {
      inserted << r.id;
      continue;
    }
    if (!overwriteDuplicates || importInserted_.contains(match->id)) continue;
    // A second pass of the same import (the overwrite choice) keeps the first copy: the state before the import.
    bool known = false;
    for (const auto &o : importOverwritten_) known = known || o.id == match->id;
    for (const auto &o : overwritten) known = known || o.id == match->id;
    if (!known) overwritten.push_back(*match);
  }
  auto storing = repo->addMultipleMarriagesWithStats(std::move(records), overwriteDuplicates);
  Result<ImportStats> result = co_await storing;
  if (result.isFailure()) {
    const QString message = result.failure().message();
    if (mounted()) setError(message);
    throw AppError(message);
  }
  importInserted_ << inserted;
  importOverwritten_.insert(importOverwritten_.end(), overwritten.begin(), overwritten.end());
  co_return result.value();
}

QCoro::Task<QString> suggestNextMarriageNumber(platform::state::ProviderContainer &container) {
  if (isTestEnvironment() || container.read(testModeProvider)) co_return QString();
  const auto parish = container.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) co_return QString();
  auto repo = container.read(marriageScreenRepositoryProvider);
  auto reading = repo->getAllActNumbers(parish->id);
  const Result<QStringList> numbers = co_await reading;
  co_return SacramentNumberUtils::suggestNextNumber(numbers.isSuccess() ? numbers.value() : QStringList());
}

}  // namespace sarvel
