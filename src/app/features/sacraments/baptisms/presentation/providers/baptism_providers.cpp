#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"

#include <QDebug>
#include <QPointer>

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
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "data/local/database_request_queue_provider.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<BaptismRepository>> baptismScreenRepositoryProvider(
    "baptismScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<BaptismRepository> { return ref.watch(baptismRepositoryProvider); });

const platform::state::Provider<BaptismRestore> baptismRestoreProvider(
    "baptismRestoreProvider", [](const Ref &ref) -> BaptismRestore {
      auto store = std::make_shared<registers::RegisterLocalStore<BaptismRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QStringList ids) { return store->restore(std::move(ids)); };
    });

const platform::state::Provider<BaptismSyncNow> baptismSyncNowProvider(
    "baptismSyncNowProvider", [](const Ref &ref) -> BaptismSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      auto repo = ref.watch(baptismScreenRepositoryProvider);
      // A run of the synchronisation sends the outbox; the stored flag says whether this record went.
      return [sync, repo](QString id) -> QCoro::Task<bool> {
        auto running = sync->synchronizeAll(false);
        co_await running;
        auto reading = repo->getBaptism(id);
        const Result<Baptism> stored = co_await reading;
        co_return stored.isSuccess() && stored.value().isSynced();
      };
    });

const platform::state::StateProvider<std::optional<BaptismFilterParams>> baptismFilterProvider(
    "baptismFilterProvider", std::optional<BaptismFilterParams>{});
const platform::state::StateProvider<QString> searchQueryProvider("searchQueryProvider", QString());

const platform::state::NotifierProvider<BaptismNotifier> baptismNotifierProvider("baptismNotifierProvider");

QString baptismUndoFailedText() { return QStringLiteral("Nie udało się przywrócić usuniętych wpisów chrztu."); }

namespace {

bool baptismListTestMode(const Ref &ref) { return isTestEnvironment() || ref.read(testModeProvider); }

QString baptismFailureText(const Failure &f) { return f.message(); }

}  // namespace

const registers::RegisterListDescription<Baptism> &BaptismNotifier::description() {
  static const registers::RegisterListDescription<Baptism> d{
      [](const Baptism &b) { return b.id(); },
      [](const Baptism &b) { return b.baptismNumber(); },
      [](const Baptism &b) { return b.baptismDate(); },
      [](const Baptism &b) { return b.isSynced(); },
      [](const Baptism &b) { return b.updatedAt(); },
      [](const Baptism &b) {
        return QStringList{b.baptizedFirstName(), b.baptizedLastName(), b.baptismNumber(), b.birthCertificateNumber()};
      },
      // The query is one trimmed line, so it never spans two of the texts.
      [](const Baptism &b, const QString &q) { return !q.contains(QLatin1Char('\n')) && b.listSearchText().contains(q); },
      [](const Baptism &b) -> const ActNumberSortUtils::Key & { return b.listKey(); },
      [](const Baptism &b) -> const QString & { return b.listFingerprint(); },
  };
  return d;
}

std::function<bool(const Baptism &)> BaptismNotifier::filterPredicate(const std::optional<BaptismFilterParams> &filter) {
  if (!filter) return {};
  const BaptismFilterParams f = *filter;
  const QString officiant = f.officiant ? f.officiant->toLower() : QString();
  // Bounds and dates of the same kind compare on the wall clock; others as instants.
  const std::optional<QDateTime> fromAt = f.dateFrom, toAt = f.dateTo;
  const auto before = [](const QDateTime &a, const QDateTime &b) {
    if (registers::RegisterListQuery::sameKind(a, b))
      return registers::RegisterListQuery::wallClockMs(a) < registers::RegisterListQuery::wallClockMs(b);
    return a < b;
  };
  return [fromAt, toAt, officiant, before](const Baptism &b) {
    const QDateTime &at = b.baptismDate();
    if (fromAt && before(at, *fromAt)) return false;
    if (toAt && before(*toAt, at)) return false;
    if (!officiant.isEmpty() && (officiant.contains(QLatin1Char('\n')) || !b.listMinisterText().contains(officiant)))
      return false;
    return true;
  };
}

QString BaptismNotifier::computeBaptismsHash(const std::vector<Baptism> &rows) {
  return registers::RegisterListQuery::fingerprint(description(), rows);
}

std::shared_ptr<BaptismRepository> BaptismNotifier::repository() const {
  return ref().container().read(baptismScreenRepositoryProvider);
}

std::optional<QString> BaptismNotifier::resolveParishId(bool watch) const {
  return watch ? ref().watch(activeParishIdProvider) : ref().container().read(activeParishIdProvider);
}

BaptismState BaptismNotifier::build() {
  ++generation_;
  subscription_.reset();
  const std::optional<QString> parishId = resolveParishId(true);
  if (!disposalRegistered_) {
    disposalRegistered_ = true;
    std::weak_ptr<BaptismNotifier> weak = weak_from_this();
    ref().onDispose([weak] {
      if (auto self = weak.lock()) {
        self->timer_.reset();
        self->subscription_.reset();
        self->disposalRegistered_ = false;
      }
    });
  }
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  const auto onChange = [weak, parishId](const auto &, const auto &) {
    auto self = weak.lock();
    if (self && parishId) self->scheduleFetch(*parishId);
  };
  ref().listen(baptismFilterProvider, onChange);
  ref().listen(searchQueryProvider, onChange);
  if (parishId) {
    ref().defer([weak, parishId] {
      if (auto self = weak.lock()) platform::state::detach(self->getBaptisms(parishId));
    });
  }
  return BaptismState{};
}

void BaptismNotifier::scheduleFetch(const QString &parishId) {
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  if (baptismListTestMode(ref())) {
    platform::state::detach(getBaptisms(parishId));
    return;
  }
  timer_ = std::make_unique<platform::system::Timer>();
  timer_->startSingleShot(kDebounceMs, [weak, parishId] {
    if (auto self = weak.lock()) platform::state::detach(self->getBaptisms(parishId));
  });
}

void BaptismNotifier::setError(const QString &message) {
  BaptismState next = state();
  next.status = BaptismStatus::error;
  next.errorMessage = message;
  next.error = message;
  next.isRefreshing = false;
  setState(std::move(next));
}

void BaptismNotifier::applyRows(const std::vector<Baptism> &rows, const std::optional<BaptismFilterParams> &filter,
                                const QString &search) {
  auto shown = registers::RegisterListQuery::apply(description(), rows, filterPredicate(filter), search);
  BaptismState next = state();
  if (next.status == BaptismStatus::loaded && next.dataHash == shown.fingerprint) {
    next.isRefreshing = false;
    next.hasMore = false;
    setState(std::move(next));
    return;
  }
  next.status = BaptismStatus::loaded;
  next.baptisms = std::make_shared<const std::vector<Baptism>>(std::move(shown.rows));
  next.hasMore = false;
  next.isRefreshing = false;
  next.dataHash = std::move(shown.fingerprint);
  setState(std::move(next));
}

QCoro::Task<> BaptismNotifier::getBaptisms(std::optional<QString> parishId) {
  auto self = shared_from_this();
  if (!mounted()) co_return;
  if (!parishId) parishId = resolveParishId(false);
  if (!parishId) {
    BaptismState next = state();
    next.status = BaptismStatus::error;
    next.errorMessage = QStringLiteral("Brak ID parafii do pobrania chrztów.");
    setState(std::move(next));
    co_return;
  }
  BaptismState next = state();
  if (next.status == BaptismStatus::loaded) next.isRefreshing = true;
  else next.status = BaptismStatus::loading;
  setState(std::move(next));
  const auto filter = ref().container().read(baptismFilterProvider);
  const QString search = ref().container().read(searchQueryProvider).trimmed().toLower();
  subscription_.reset();
  const quint64 generation = ++generation_;
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  auto stream = repository()->watchBaptisms(*parishId);
  subscription_ = stream.listen(
      [weak, generation, filter, search](const Result<std::vector<Baptism>> &event) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        if (event.isFailure()) {
          s->setError(baptismFailureText(event.failure()));
          return;
        }
        s->applyRows(event.value(), filter, search);
      },
      [weak, generation](std::exception_ptr error) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        s->setError(describeError(error));
      });
  co_return;
}

QCoro::Task<> BaptismNotifier::loadMore() {
  auto self = shared_from_this();
  const auto parish = ref().container().read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) co_return;
  if (state().status != BaptismStatus::loaded || state().rows().empty()) co_return;
  const QDateTime before = state().rows().back().baptismDate().isValid() ? state().rows().back().baptismDate()
                                                                          : platform::system::nowUtc();
  auto local = ref().container().read(baptismLocalDatasourceProvider);
  auto reading = local->fetchBaptismsBefore(parish->id, before, kPageSize);
  const std::vector<Baptism> page = co_await reading;
  if (!mounted() || page.empty()) co_return;
  const auto filter = ref().container().read(baptismFilterProvider);
  const QString search = ref().container().read(searchQueryProvider);
  auto narrowed = registers::RegisterListQuery::narrow(description(), page, filterPredicate(filter), search);
  BaptismState next = state();
  auto rows = std::make_shared<std::vector<Baptism>>(next.rows());
  rows->insert(rows->end(), narrowed.begin(), narrowed.end());
  next.baptisms = rows;
  next.status = BaptismStatus::loaded;
  next.hasMore = int(page.size()) == kPageSize;
  setState(std::move(next));
}

void BaptismNotifier::optimisticallyRemove(const QStringList &ids) {
  if (state().rows().empty() || ids.isEmpty()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  auto rows = std::make_shared<std::vector<Baptism>>();
  rows->reserve(state().rows().size());
  for (const auto &b : state().rows())
    if (!gone.contains(b.id())) rows->push_back(b);
  BaptismState next = state();
  next.baptisms = rows;
  setState(std::move(next));
}

QCoro::Task<> BaptismNotifier::deleteBaptism(QString id) {
  auto self = shared_from_this();
  optimisticallyRemove({id});
  auto deleting = repository()->deleteBaptism(id);
  const Result<Unit> result = co_await deleting;
  if (mounted() && result.isFailure()) setError(result.failure().message());
}

QCoro::Task<> BaptismNotifier::undoableDeleteBaptism(QString id) {
  auto self = shared_from_this();
  auto reading = repository()->getBaptism(id);
  const Result<Baptism> record = co_await reading;
  if (!mounted()) co_return;
  if (record.isFailure()) {
    auto deleting = deleteBaptism(id);
    co_await deleting;
    co_return;
  }
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto command = std::make_shared<DeleteCommand<Baptism>>(
      QStringLiteral("Usunięto chrzest"),
      [weak, id]() -> QCoro::Task<> {
        if (auto s = weak.lock()) {
          auto deleting = s->deleteBaptism(id);
          co_await deleting;
        }
      },
      [weak, id, &container]() -> QCoro::Task<> {
        // The row still exists, marked deleted: bring it back as it was.
        BaptismRestore restore = container.read(baptismRestoreProvider);
        auto restoring = restore(QStringList{id});
        const int revived = co_await restoring;
        if (auto s = weak.lock()) {
          auto reloading = s->getBaptisms();
          co_await reloading;
        }
        if (revived < 1) throw AppError(baptismUndoFailedText());
      });
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

QCoro::Task<> BaptismNotifier::undoableBulkDeleteBaptism(QStringList ids) {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return;
  std::vector<Baptism> collected;
  for (const auto &id : ids) {
    bool found = false;
    for (const auto &b : state().rows())
      if (b.id() == id) {
        collected.push_back(b);
        found = true;
        break;
      }
    if (found) continue;
    auto reading = repository()->getBaptism(id);
    const Result<Baptism> record = co_await reading;
    if (!mounted()) co_return;
    if (record.isSuccess()) collected.push_back(record.value());
  }
  optimisticallyRemove(ids);
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  auto &container = ref().container();
  auto repo = repository();
  BulkDeleteCommand<Baptism>::DeleteIds onDelete = [weak, repo](const QStringList &which) -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(which);
    auto deleting = repo->deleteMultipleBaptisms(which);
    co_await deleting;
  };
  BulkDeleteCommand<Baptism>::Restore onRestore = [weak, &container](const std::vector<Baptism> &records) -> QCoro::Task<> {
    QStringList which;
    for (const auto &b : records) which << b.id();
    BaptismRestore restore = container.read(baptismRestoreProvider);
    auto restoring = restore(which);
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->getBaptisms();
      co_await reloading;
    }
    if (revived < int(which.size())) throw AppError(baptismUndoFailedText());
  };
  auto command = std::make_shared<BulkDeleteCommand<Baptism>>(
      collected, [](const Baptism &b) { return b.id(); }, onDelete, onRestore);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = history->execute(command);
  co_await executing;
}

void BaptismNotifier::registerUndoableImportBaptisms(const std::vector<Baptism> &records) {
  if (records.empty()) return;
  const QStringList inserted = std::exchange(importInserted_, {});
  const std::vector<Baptism> overwritten = std::exchange(importOverwritten_, {});
  std::weak_ptr<BaptismNotifier> weak = weak_from_this();
  auto repo = repository();
  // Undo: remove only what the import inserted, write back what it overwrote.
  AsyncAction undo = [weak, repo, inserted, overwritten]() -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(inserted);
    bool failed = false;
    if (!inserted.isEmpty()) {
      auto deleting = repo->deleteMultipleBaptisms(inserted);
      failed = (co_await deleting).isFailure();
    }
    for (const auto &old : overwritten) {
      auto writing = repo->updateBaptism(old);
      if ((co_await writing).isFailure()) failed = true;
    }
    if (auto s = weak.lock()) {
      auto reloading = s->getBaptisms();
      co_await reloading;
    }
    if (failed) throw AppError(QStringLiteral("Nie udało się cofnąć importu chrztów."));
  };
  // Redo: the import's records stored again.
  AsyncAction redo = [weak, repo, records]() -> QCoro::Task<> {
    auto storing = repo->addMultipleBaptisms(records);
    co_await storing;
    if (auto s = weak.lock()) {
      auto reloading = s->getBaptisms();
      co_await reloading;
    }
  };
  auto command = std::make_shared<CallbackCommand>(
      QStringLiteral("Cofnij import chrztów (") + QString::number(records.size()) + QStringLiteral(" rekordów)"), redo,
      undo);
  ref().container().notifier(commandHistoryProvider).push(command);
}

QCoro::Task<> BaptismNotifier::addMultiple(std::vector<Baptism> records) {
  auto self = shared_from_this();
  auto storing = repository()->addMultipleBaptisms(std::move(records));
  const Result<Unit> result = co_await storing;
  if (mounted() && result.isFailure()) setError(result.failure().message());
}

QCoro::Task<ImportStats> BaptismNotifier::addMultipleWithStats(std::vector<Baptism> records, bool overwriteDuplicates) {
  auto self = shared_from_this();
  auto repo = repository();
  // What the batch will insert and what it will overwrite, known before it runs.
  QHash<QString, Baptism> byId;
  QHash<QString, Baptism> byAct;
  QSet<QString> parishes;
  for (const auto &r : records) parishes.insert(r.parishId());
  for (const auto &parish : parishes) {
    auto reading = repo->getBaptisms(parish);
    const Result<std::vector<Baptism>> stored = co_await reading;
    if (stored.isFailure()) continue;
    for (const auto &b : stored.value()) {
      byId.insert(b.id(), b);
      if (!b.baptismNumber().trimmed().isEmpty()) byAct.insert(b.parishId() + QLatin1Char('\n') + b.baptismNumber(), b);
    }
  }
  QStringList inserted;
  std::vector<Baptism> overwritten;
  for (const auto &r : records) {
    const QString actKey = r.parishId() + QLatin1Char('\n') + r.baptismNumber();
    std::optional<Baptism> match;
    if (auto it = byId.constFind(r.id()); it != byId.constEnd()) match = it.value();
    else if (auto at = byAct.constFind(actKey); !r.baptismNumber().isEmpty() && at != byAct.constEnd()) match = at.value();
    if (!match) {
      inserted << r.id();
      continue;
    }
    if (!overwriteDuplicates || importInserted_.contains(match->id())) continue;
    // A second pass of the same import (the overwrite choice) keeps the first copy: the state before the import.
    bool known = false;
    for (const auto &o : importOverwritten_) known = known || o.id() == match->id();
    for (const auto &o : overwritten) known = known || o.id() == match->id();
    if (!known) overwritten.push_back(*match);
  }
  auto storing = repo->addMultipleBaptismsWithStats(std::move(records), overwriteDuplicates);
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

QCoro::Task<QString> suggestNextBaptismNumber(platform::state::ProviderContainer &container) {
  if (isTestEnvironment() || container.read(testModeProvider)) co_return QString();
  const auto parish = container.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) co_return QString();
  auto repo = container.read(baptismScreenRepositoryProvider);
  auto reading = repo->getAllActNumbers(parish->id);
  const Result<QStringList> numbers = co_await reading;
  co_return SacramentNumberUtils::suggestNextNumber(numbers.isSuccess() ? numbers.value() : QStringList());
}

}  // namespace sarvel
