#pragma once

// The members of `RegisterListNotifier`, out of the class body and not inline, so
// that each register's list state is compiled once: a register's header declares
// its instantiation (`extern template class RegisterListNotifier<XListTraits>;`),
// and only the file that defines it includes this header.

#include "features/sacraments/presentation/register_list/register_list_notifier.h"

namespace sarvel {

template <typename Traits>
auto RegisterListNotifier<Traits>::build() -> State {
  ++generation_;
  subscription_.reset();
  const std::optional<QString> parishId = this->ref().watch(activeParishIdProvider);
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  if (!disposalRegistered_) {
    disposalRegistered_ = true;
    this->ref().onDispose([weak] {
      if (auto self = weak.lock()) {
        self->fetchTimer_.reset();
        self->errorTimer_.reset();
        self->subscription_.reset();
        self->disposalRegistered_ = false;
      }
    });
  }
  // The watched parish is the one fetched, whatever the test mode reads by default.
  const bool fetches = parishId && (!registerListWaitsForParish<Traits>() || !parishId->isEmpty());
  const auto onChange = [weak, fetches, parishId](const auto &, const auto &) {
    auto self = weak.lock();
    if (self && fetches) self->scheduleFetch(*parishId);
  };
  this->ref().listen(Traits::filterProvider(), onChange);
  this->ref().listen(Traits::searchProvider(), onChange);
  if (fetches) {
    this->ref().defer([weak, parishId] {
      if (auto self = weak.lock()) platform::state::detach(self->reload(parishId));
    });
  }
  return State{};
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::reload(std::optional<QString> parishId) {
  auto self = this->shared_from_this();
  if (!this->mounted()) co_return;
  State next = this->state();
  if (next.status == Status::loaded) next.isRefreshing = true;
  else next.status = Status::loading;
  this->setState(next);
  if constexpr (requires { Traits::testModeParish(); })
    if (!parishId && testMode()) parishId = Traits::testModeParish();
  if (!parishId) parishId = this->ref().container().read(activeParishIdProvider);
  if (!parishId || (!registerListEmptyParishLoads<Traits>() && parishId->isEmpty())) {
    if constexpr (registerListNoParishShowsEmpty<Traits>()) {
      subscription_.reset();
      ++generation_;
      State empty = this->state();
      empty.status = Status::loaded;
      rowsOf(empty) = std::make_shared<const Entities>();
      empty.isRefreshing = false;
      this->setState(std::move(empty));
    } else if constexpr (registerListNoParishIsError<Traits>()) {
      State failed = this->state();
      failed.isRefreshing = false;
      this->setState(std::move(failed));
      writeFailedText(Traits::noParishText());
    } else {
      State failed = this->state();
      failed.status = Status::error;
      failed.errorMessage = Traits::noParishText();
      failed.isRefreshing = false;
      this->setState(std::move(failed));
    }
    co_return;
  }
  const auto filter = this->ref().container().read(Traits::filterProvider());
  const QString search = this->ref().container().read(Traits::searchProvider());
  subscription_.reset();
  const quint64 generation = ++generation_;
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  auto stream = Traits::watch(*repository(), *parishId);
  subscription_ = stream.listen(
      [weak, generation, filter, search](const Result<Entities> &event) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        if (event.isFailure()) {
          s->setLoadError(failureText(event.failure()));
          return;
        }
        s->deliver(event.value(), filter, search, generation);
      },
      [weak, generation](std::exception_ptr error) {
        auto s = weak.lock();
        if (!s || !s->mounted() || generation != s->generation_) return;
        s->setLoadError(describeError(error));
      });
}

template <typename Traits>
QString RegisterListNotifier<Traits>::currentParish() {
  std::optional<QString> parishId;
  if constexpr (requires { Traits::testModeParish(); })
    if (testMode()) parishId = Traits::testModeParish();
  if (!parishId) parishId = this->ref().container().read(activeParishIdProvider);
  return parishId.value_or(QString());
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::loadMore() {
  auto self = this->shared_from_this();
  std::optional<QString> parishId;
  if constexpr (requires { Traits::pageParish(this->ref().container()); }) {
    parishId = Traits::pageParish(this->ref().container());
  } else {
    if constexpr (requires { Traits::testModeParish(); })
      if (testMode()) parishId = Traits::testModeParish();
    if (!parishId) parishId = this->ref().container().read(activeParishIdProvider);
  }
  if (!parishId || parishId->isEmpty()) co_return;
  if (this->state().status != Status::loaded || this->state().rows().empty()) co_return;
  const QDateTime cursor = Traits::description().date(this->state().rows().back());
  auto fetching = Traits::fetchBefore(this->ref().container(), *parishId, cursor, kPageSize);
  const Entities page = co_await fetching;
  if (!this->mounted() || page.empty()) co_return;
  const auto filter = this->ref().container().read(Traits::filterProvider());
  QString search = this->ref().container().read(Traits::searchProvider());
  const auto pass = shownBy(filter, search);
  const auto narrowed = registers::RegisterListQuery::narrow(Traits::description(), page, pass, search);
  State next = this->state();
  auto rows = std::make_shared<Entities>(next.rows());
  QSet<QString> shown;
  for (const auto &e : *rows) shown.insert(Traits::description().id(e));
  // The live list already holds every entry; paging only adds what is not shown.
  for (const auto &e : narrowed)
    if (!shown.contains(Traits::description().id(e))) rows->push_back(e);
  rowsOf(next) = rows;
  next.status = Status::loaded;
  next.hasMore = int(page.size()) == kPageSize;
  this->setState(std::move(next));
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::add(Entity entry) {
  auto self = this->shared_from_this();
  setStatus(Status::loading);
  auto adding = Traits::add(*repository(), std::move(entry));
  const Result<Unit> result = co_await adding;
  if (this->mounted() && result.isFailure()) writeFailed(result.failure());
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::update(Entity entry) {
  auto self = this->shared_from_this();
  setStatus(Status::loading);
  auto updating = Traits::update(*repository(), std::move(entry));
  const Result<Unit> result = co_await updating;
  if (this->mounted() && result.isFailure()) writeFailed(result.failure());
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::remove(QString id) {
  auto self = this->shared_from_this();
  optimisticallyRemove({id});
  auto deleting = Traits::remove(*repository(), id);
  const Result<Unit> result = co_await deleting;
  lastDeleteFailed_ = result.isFailure();
  if (this->mounted() && result.isFailure()) writeFailed(result.failure());
}

template <typename Traits>
void RegisterListNotifier<Traits>::optimisticallyRemove(const QStringList &ids) {
  if (ids.isEmpty()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  auto rows = std::make_shared<Entities>();
  rows->reserve(this->state().rows().size());
  for (const auto &e : this->state().rows())
    if (!gone.contains(Traits::description().id(e))) rows->push_back(e);
  State next = this->state();
  rowsOf(next) = rows;
  this->setState(std::move(next));
}

template <typename Traits>
QCoro::Task<bool> RegisterListNotifier<Traits>::undoableDelete(QString id) {
  auto self = this->shared_from_this();
  auto repo = repository();
  auto reading = Traits::get(*repo, id);
  const Result<Entity> record = co_await reading;
  if (!this->mounted()) co_return false;
  if (record.isFailure()) {
    auto deleting = remove(id);
    co_await deleting;
    co_return !lastDeleteFailed_;
  }
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  auto &container = this->ref().container();
  AsyncAction run = [weak, id]() -> QCoro::Task<> {
    if (auto s = weak.lock()) {
      auto deleting = s->remove(id);
      co_await deleting;
      // A refused delete is not recorded as a command.
      if (s->lastDeleteFailed_) throw AppError(s->state().error.value_or(QString()));
    }
  };
  const QString parish = Traits::parishOf(record.value());
  // While the command can be undone its row stays stored, marked deleted,
  // whatever the synchronisation sends and receives meanwhile.
  auto held = sync::holdDeletedRows(QString::fromLatin1(Traits::table), QStringList{id});
  AsyncAction undo = [weak, id, parish, &container, held]() -> QCoro::Task<> {
    // The row is still stored, marked deleted: bring it back as it was.
    auto restoring = Traits::restore(container, parish, QStringList{id});
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    if (revived < 1) throw AppError(Traits::undoFailedText());
  };
  auto command = std::make_shared<DeleteCommand<Entity>>(Traits::deletedLabel(), run, undo);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = platform::state::attempt(history->execute(command));
  const auto executed = co_await executing;
  co_return executed.ok();
}

template <typename Traits>
QCoro::Task<bool> RegisterListNotifier<Traits>::undoableBulkDelete(QStringList ids) {
  auto self = this->shared_from_this();
  if (ids.isEmpty()) co_return false;
  auto repo = repository();
  Entities gathered;
  for (const auto &id : ids) {
    bool found = false;
    for (const auto &e : this->state().rows())
      if (Traits::description().id(e) == id) {
        gathered.push_back(e);
        found = true;
        break;
      }
    if (found) continue;
    auto reading = Traits::get(*repo, id);
    const Result<Entity> record = co_await reading;
    if (!this->mounted()) co_return false;
    if (record.isSuccess()) gathered.push_back(record.value());
  }
  optimisticallyRemove(ids);
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  auto &container = this->ref().container();
  // Only the records of the parish on screen are deleted and restored.
  const QString parish = currentParish();
  typename BulkDeleteCommand<Entity>::DeleteIds onDelete = [weak, repo,
                                                            parish](const QStringList &which) -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(which);
    auto deleting = Traits::removeMany(*repo, parish, which);
    const Result<Unit> result = co_await deleting;
    if (result.isFailure()) {
      if (auto s = weak.lock()) s->writeFailed(result.failure());
      throw AppError(failureText(result.failure()));
    }
  };
  auto held = sync::holdDeletedRows(QString::fromLatin1(Traits::table), ids);
  typename BulkDeleteCommand<Entity>::Restore onRestore = [weak, parish, &container,
                                                           held](const Entities &records) -> QCoro::Task<> {
    QStringList which;
    for (const auto &e : records) which << Traits::description().id(e);
    auto restoring = Traits::restore(container, parish, which);
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    if (revived < int(which.size())) throw AppError(Traits::undoFailedText());
  };
  auto command = std::make_shared<BulkDeleteCommand<Entity>>(gathered, Traits::description().id, onDelete, onRestore);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = platform::state::attempt(history->execute(command));
  const auto executed = co_await executing;
  co_return executed.ok();
}

template <typename Traits>
void RegisterListNotifier<Traits>::registerUndoableImport(const Entities &records) {
  if (records.empty()) return;
  // Exactly what the store says it stored: the ids it inserted under (a
  // file's id may have been replaced) and the records it overwrote.
  const QStringList inserted = std::exchange(importInserted_, {});
  const Entities overwritten = std::exchange(importOverwritten_, {});
  const Entities rewritten = std::exchange(importRewritten_, {});
  // The parish the file was imported into: nothing of another parish is touched.
  const QString parish = Traits::parishOf(records.front());
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  auto &container = this->ref().container();
  auto repo = repository();
  AsyncAction undo = [weak, repo, parish, inserted, overwritten]() -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(inserted);
    bool failed = false;
    if (!inserted.isEmpty()) {
      auto deleting = Traits::removeMany(*repo, parish, inserted);
      const Result<Unit> removed = co_await deleting;
      failed = removed.isFailure();
    }
    for (const auto &old : overwritten) {
      auto writing = Traits::update(*repo, old);
      const Result<Unit> written = co_await writing;
      if (written.isFailure()) failed = true;
    }
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    if (failed) throw AppError(importUndoFailedText());
  };
  // What the undo deletes stays stored, marked deleted, for the redo.
  auto held = sync::holdDeletedRows(QString::fromLatin1(Traits::table), inserted);
  AsyncAction redo = [weak, parish, inserted, rewritten, repo, &container, held]() -> QCoro::Task<> {
    // The inserted rows are stored, marked deleted: they come back with their values.
    auto restoring = Traits::restore(container, parish, inserted);
    co_await restoring;
    if constexpr (registerListRedoRewritesImport<Traits>()) {
      // The overwritten records get the values the import gave them, under their own ids.
      for (const auto &after : rewritten) {
        auto writing = Traits::update(*repo, after);
        co_await writing;
      }
    }
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
  };
  auto command = std::make_shared<CallbackCommand>(Traits::importLabel(int(records.size())), redo, undo);
  container.notifier(commandHistoryProvider).push(command);
}

// A register whose bulk stores go through its use cases' providers takes the
// container; the others store through the repository.
template <typename Traits, typename Entities>
QCoro::Task<Result<Unit>> registerListAddMany(platform::state::ProviderContainer &c, typename Traits::Repository &r,
                                              Entities records) {
  if constexpr (requires { Traits::addMany(c, std::move(records)); }) return Traits::addMany(c, std::move(records));
  else return Traits::addMany(r, std::move(records));
}

template <typename Traits, typename Entities>
QCoro::Task<Result<ImportStats>> registerListAddManyWithStats(platform::state::ProviderContainer &c,
                                                              typename Traits::Repository &r, Entities records,
                                                              bool overwrite) {
  if constexpr (requires { Traits::addManyWithStats(c, std::move(records), overwrite); })
    return Traits::addManyWithStats(c, std::move(records), overwrite);
  else return Traits::addManyWithStats(r, std::move(records), overwrite);
}

template <typename Traits>
QCoro::Task<> RegisterListNotifier<Traits>::addMultiple(Entities records) {
  auto self = this->shared_from_this();
  if constexpr (!registerListQuietBatchSave<Traits>()) setStatus(Status::loading);
  auto storing = registerListAddMany<Traits>(this->ref().container(), *repository(), std::move(records));
  const Result<Unit> result = co_await storing;
  if (!this->mounted()) co_return;
  if (result.isFailure()) {
    writeFailed(result.failure());
    co_return;
  }
  if constexpr (registerListQuietBatchSave<Traits>()) co_return;
  auto reloading = reload();
  co_await reloading;
}

template <typename Traits>
QCoro::Task<ImportStats> RegisterListNotifier<Traits>::addMultipleWithStats(Entities records,
                                                                             bool overwriteDuplicates) {
  auto self = this->shared_from_this();
  auto repo = repository();
  // The stored values an overwrite may change, read before it runs: its undo writes them back.
  QHash<QString, Entity> before;
  if (overwriteDuplicates) {
    QSet<QString> parishes;
    for (const auto &r : records) parishes.insert(Traits::parishOf(r));
    for (const auto &parish : parishes) {
      auto reading = Traits::listAll(*repo, parish);
      const Result<Entities> stored = co_await reading;
      if (stored.isFailure()) continue;
      for (const auto &e : stored.value()) before.insert(Traits::description().id(e), e);
    }
  }
  auto storing = registerListAddManyWithStats<Traits>(this->ref().container(), *repo, std::move(records),
                                                      overwriteDuplicates);
  Result<ImportStats> result = co_await storing;
  if (result.isFailure()) {
    const QString message = failureText(result.failure());
    if (this->mounted()) writeFailedText(message);
    throw AppError(message);
  }
  const ImportStats &stats = result.value();
  importInserted_ << stats.idsOf(ImportedRecord::Outcome::inserted);
  QSet<QString> known(importInserted_.begin(), importInserted_.end());
  for (const auto &o : importOverwritten_) known.insert(Traits::description().id(o));
  for (const auto &id : stats.idsOf(ImportedRecord::Outcome::updated)) {
    // A record this import inserted is undone by its deletion; one overwritten twice keeps its first values.
    if (known.contains(id)) continue;
    known.insert(id);
    if (auto it = before.constFind(id); it != before.constEnd()) importOverwritten_.push_back(it.value());
    if constexpr (registerListRedoRewritesImport<Traits>()) {
      auto reading = Traits::get(*repo, id);
      const Result<Entity> after = co_await reading;
      if (after.isSuccess()) importRewritten_.push_back(after.value());
    }
  }
  co_return stats;
}

template <typename Traits>
QString RegisterListNotifier<Traits>::failureText(const Failure &f) {
  if constexpr (requires { Traits::failureText(f); }) return Traits::failureText(f);
  else return registerListFailureText(f);
}

template <typename Traits>
QString RegisterListNotifier<Traits>::importUndoFailedText() {
  if constexpr (requires { Traits::importUndoFailedText(); }) return Traits::importUndoFailedText();
  else return Traits::undoFailedText();
}

template <typename Traits>
auto RegisterListNotifier<Traits>::shownBy(const std::optional<Filter> &filter, QString &search)
    -> std::function<bool(const Entity &)> {
  auto pass = Traits::filterPredicate(filter);
  if constexpr (registerListSearchAsTyped<Traits>()) {
    const QString typed = registers::RegisterListQuery::normalisedSearch(std::exchange(search, QString()));
    if (typed.isEmpty()) return pass;
    return [pass, typed](const Entity &e) {
      if (pass && !pass(e)) return false;
      return registers::RegisterListQuery::containsAllWords(
          registers::RegisterListQuery::fold(Traits::description().searchTexts(e).join(QLatin1Char('\n'))), typed);
    };
  }
  return pass;
}

template <typename Traits>
void RegisterListNotifier<Traits>::scheduleFetch(const QString &parishId) {
  if (testMode()) {
    platform::state::detach(reload(parishId));
    return;
  }
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  fetchTimer_ = std::make_unique<platform::system::Timer>();
  fetchTimer_->startSingleShot(kDebounceMs, [weak, parishId] {
    if (auto self = weak.lock()) platform::state::detach(self->reload(parishId));
  });
}

template <typename Traits>
void RegisterListNotifier<Traits>::setLoadError(const QString &message) {
  State next = this->state();
  next.status = Status::error;
  next.errorMessage = message;
  next.error = message;
  next.isRefreshing = false;
  this->setState(std::move(next));
}

template <typename Traits>
void RegisterListNotifier<Traits>::writeFailedText(const QString &message) {
  State next = this->state();
  next.error = message;
  next.status = Status::error;
  next.errorMessage = message;
  if constexpr (registerListKeepsErrors<Traits>()) next.isRefreshing = false;
  this->setState(std::move(next));
  if constexpr (registerListKeepsErrors<Traits>()) return;
  std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
  const auto check = [weak, message] {
    auto self = weak.lock();
    if (self && self->mounted() && self->state().error == message) self->clearError();
  };
  errorTimer_.reset();
  if (testMode()) {
    this->ref().defer(check);
    return;
  }
  errorTimer_ = std::make_unique<platform::system::Timer>();
  errorTimer_->startSingleShot(kErrorLifetimeMs, check);
}

template <typename Traits>
auto RegisterListNotifier<Traits>::narrowAndOrder(const Entities &rows, const std::optional<Filter> &filter,
                                                  QString search) -> Shown {
  const auto pass = shownBy(filter, search);
  return registers::RegisterListQuery::apply(Traits::description(), rows, pass, search);
}

template <typename Traits>
void RegisterListNotifier<Traits>::deliver(const Entities &rows, const std::optional<Filter> &filter,
                                           const QString &search, quint64 generation) {
  if constexpr (registerListOffThread<Traits>()) {
    const quint64 run = ++run_;
    std::weak_ptr<RegisterListNotifier> weak = this->weak_from_this();
    auto task = std::make_shared<std::tuple<Entities, std::optional<Filter>, QString>>(rows, filter, search);
    // The worker works on its own copy and hands a new list back to the interface thread.
    QThreadPool::globalInstance()->start([weak, task, generation, run] {
      auto shown = std::make_shared<Shown>(
          narrowAndOrder(std::get<0>(*task), std::get<1>(*task), std::get<2>(*task)));
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [weak, shown, generation, run] {
            auto s = weak.lock();
            if (!s || !s->mounted()) return;
            // A result of an older delivery or subscription never replaces a newer one.
            if (generation != s->generation_ || run != s->run_) {
              ++s->discarded_;
              return;
            }
            s->applyShown(std::move(*shown));
          },
          Qt::QueuedConnection);
    });
  } else {
    applyShown(narrowAndOrder(rows, filter, search));
  }
}

template <typename Traits>
void RegisterListNotifier<Traits>::applyShown(Shown shown) {
  State next = this->state();
  const bool more = int(shown.rows.size()) >= kPageSize && Traits::pages;
  if (next.status == Status::loaded && next.dataHash == shown.fingerprint) {
    next.isRefreshing = false;
    next.hasMore = more;
    this->setState(std::move(next));
    return;
  }
  next.status = Status::loaded;
  rowsOf(next) = std::make_shared<const Entities>(std::move(shown.rows));
  next.hasMore = more;
  next.isRefreshing = false;
  next.dataHash = std::move(shown.fingerprint);
  this->setState(std::move(next));
}

}  // namespace sarvel
