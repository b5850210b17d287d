/*
 * Keeps the calendar's month in step with the database: a fetch reads the masses, then a
 * subscription delivers the month's intentions while a table watch has the masses read again. What
 * must outlast a single fetch sits in a Shared block that build() replaces, so a fetch resuming
 * late compares its block with the current one and gives up if they differ. Counters in that block
 * let the newest fetch and the newest mass read win. Deletions and imports are handed to the
 * command history, which can undo them.
 */
#include "features/intentions/presentation/state/intention_calendar_state.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "core/commands/command_history.h"
#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/sync/local_record_marks.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/domain/repositories/intention_repository.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/intentions/domain/usecases/watch_monthly_intentions.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "features/masses/domain/usecases/get_masses.h"
#include "platform/sql/search_fold.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::attempt;
using platform::state::Ref;
using Kind = IntentionCalendarState::Kind;

const platform::state::Provider<std::shared_ptr<IntentionRepository>> intentionScreenRepositoryProvider(
    "intentionScreenRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<IntentionRepository> {
      return ref.watch(intentionRepositoryProvider);
    });

const platform::state::NotifierProvider<IntentionCalendarStateNotifier> intentionCalendarStateProvider(
    "intentionCalendarStateProvider");
const platform::state::NotifierProvider<IntentionCalendarStateNotifier> intentionsCalendarNotifierProvider(
    "intentionsCalendarNotifierProvider");
const platform::state::StateProvider<PaidFilter> paidFilterProvider("paidFilterProvider", PaidFilter::all);
const platform::state::StateProvider<QString> intentionsSearchQueryProvider("intentionsSearchQueryProvider", QString());
const platform::state::StateProvider<std::optional<QString>> intentionsTestMessageProvider(
    "intentionsTestMessageProvider", std::optional<QString>());
// Written by the form's save() once its command has succeeded, for an addition and an edit alike.
const platform::state::StateProvider<std::optional<QString>> lastSavedIntentionIdProvider(
    "lastSavedIntentionIdProvider", std::optional<QString>());

namespace {

// Days are compared by the local clock: at UTC+2, 22:30 UTC on 4 May is already 5 May.
bool calendarSameDay(const QDateTime &a, const QDateTime &b) { return a.toLocalTime().date() == b.toLocalTime().date(); }
bool calendarSameMonth(const QDateTime &a, const QDateTime &b) {
  const QDate x = a.toLocalTime().date(), y = b.toLocalTime().date();
  return x.year() == y.year() && x.month() == y.month();
}

}  // namespace

QCoro::Task<> CreateIntention::call(Intention intention) const {
  // The pointer is copied into the coroutine's frame, so the repository stays alive through the
  // wait even if this object is destroyed meanwhile.
  auto repository = repository_;
  auto adding = repository->addIntention(std::move(intention));
  const auto result = co_await adding;
  if (result.isFailure()) throw AppError(result.failure().message());
}

QCoro::Task<> UpdateIntention::call(Intention intention) const {
  auto repository = repository_;
  auto updating = repository->updateIntention(std::move(intention));
  const auto result = co_await updating;
  if (result.isFailure()) throw AppError(result.failure().message());
}

IntentionCalendarState IntentionCalendarState::copyWith(const QDateTime &focused,
                                                        std::optional<QDateTime> selected) const {
  IntentionCalendarState s = *this;
  // The copy is loaded whatever the source was, so callers check isLoaded() first. Without a
  // selected day the previous one stays.
  s.kind = Kind::loaded;
  s.focusedDay = focused;
  if (selected) s.selectedDay = *selected;
  return s;
}

std::vector<Intention> filteredIntentions(PaidFilter filter, const std::vector<Intention> &intentions,
                                          const QString &search) {
  std::vector<Intention> out;
  // Every word, in any of the texts, case and accents aside.
  const QStringList words = platform::sql::searchWords(search);
  for (const auto &i : intentions) {
    if (filter == PaidFilter::paid && !i.isPaid) continue;
    if (filter == PaidFilter::unpaid && i.isPaid) continue;
    // A search without words lets every intention through that passed the paid filter.
    if (!words.isEmpty()) {
      // The line break between the texts separates the end of one from the start of the next, so
      // that a word is not found across two fields.
      const QString texts = platform::sql::foldForSearch(QStringList{i.description, i.orderedBy, i.notes.value_or(QString()),
                                                                     i.time.value_or(QString())}
                                                             .join(QLatin1Char('\n')));
      if (!std::all_of(words.begin(), words.end(), [&](const QString &w) { return texts.contains(w); })) continue;
    }
    out.push_back(i);
  }
  return out;
}

std::vector<Mass> IntentionCalendarStateNotifier::mergeMasses(const std::vector<Mass> &stored,
                                                             const std::vector<Mass> &generated) {
  std::vector<Mass> merged;
  std::map<QString, std::size_t> at;
  const auto put = [&](const Mass &m) {
    // The key holds the whole timestamp, not just the day. Two masses fall together only when
    // their date prints identically and time and parish are equal too.
    const QString key = m.massDate.toString(Qt::ISODateWithMs) + QLatin1Char('_') + m.massTime + QLatin1Char('_') + m.parishId;
    const auto it = at.find(key);
    if (it != at.end()) {
      // The later mass takes over the earlier one's slot, so the positions kept in the map stay
      // valid. With 08:00 and 10:00 stored and another 10:00 generated for the same date and
      // parish, the second slot is overwritten and two masses remain.
      merged[it->second] = m;
    } else {
      at.emplace(key, merged.size());
      merged.push_back(m);
    }
  };
  for (const auto &m : stored) put(m);
  for (const auto &m : generated) put(m);
  // Times are compared as text, which is clock order only when the hours have two digits: "09:30"
  // sorts before "10:00", "9:30" after it. Masses equal in day and time keep the order in which
  // they were put in.
  std::stable_sort(merged.begin(), merged.end(), [](const Mass &a, const Mass &b) {
    const QDate x = a.massDate.toLocalTime().date(), y = b.massDate.toLocalTime().date();
    if (x != y) return x < y;
    return a.massTime < b.massTime;
  });
  return merged;
}

// The data of one build. Coroutines and callbacks hold it by shared pointer, so they can still
// read it when the notifier is gone or has been built anew.
struct IntentionCalendarStateNotifier::Shared {
  std::optional<QDateTime> selectedDay;
  std::optional<QDateTime> focusedDay;
  platform::state::Subscription month;
  // Runs again after every change of the stored masses and the schedules.
  platform::sql::WatchSubscription schedules;
  // Zero stands for no watched month. It equals no real month, so the next fetch subscribes.
  int watchedYear = 0;
  int watchedMonth = 0;
  // The intentions delivered last, needed when a fetch starts from the error state and the month's
  // subscription is still running.
  std::vector<Intention> lastIntentions;
  // The masses of the watched month as last read: every delivery of the
  // month's intentions shows these, not those of the load that opened it.
  std::vector<Mass> masses;
  // The number of the latest fetch. A fetch that finds a higher number after its wait has been
  // overtaken.
  quint64 fetches = 0;
  // Counted by fetches and by reloadMasses() together, so the read started last wins whichever of
  // the two began it.
  quint64 massReads = 0;

  // Clearing the month along with the subscriptions is what makes the next fetch subscribe again,
  // even for the same month.
  void stopWatching() {
    month.cancel();
    schedules.cancel();
    watchedYear = watchedMonth = 0;
  }
};

namespace {

// The month's stored masses of the parish (all without one) merged with its schedules' expansion.
QCoro::Task<std::vector<Mass>> calendarMassesOf(std::shared_ptr<data::local::AppDatabase> database,
                                                std::shared_ptr<GetMasses> getMasses,
                                                std::optional<QString> parishId, QDate month) {
  // For any day of February 2024 the range runs from 1 to 29 February: one month after the first,
  // less one day. Both ends are at local midnight.
  const QDate first(month.year(), month.month(), 1);
  const QDateTime start(first, QTime(0, 0), Qt::LocalTime);
  const QDateTime end(first.addMonths(1).addDays(-1), QTime(0, 0), Qt::LocalTime);
  auto readingStored = getMasses->call();
  const auto storedResult = co_await readingStored;
  std::vector<Mass> stored;
  // A failed read leaves the stored list empty and does not throw, so the generated masses are
  // still returned.
  if (storedResult.isSuccess())
    for (const auto &m : storedResult.value())
      if (!parishId || m.parishId == *parishId) stored.push_back(m);
  // Only the current parish's schedules are expanded; without a parish there are none to read.
  std::vector<Mass> generated;
  if (parishId) {
    auto generating = GetMasses::generateMassesFromSchedules(database, *parishId, start, end);
    generated = co_await generating;
  }
  co_return IntentionCalendarStateNotifier::mergeMasses(stored, generated);
}

}  // namespace

IntentionCalendarStateNotifier::~IntentionCalendarStateNotifier() = default;

IntentionCalendarState IntentionCalendarStateNotifier::build() {
  // Every build starts afresh and loads again: the notifier outlives a
  // rebuild (a new session, another database), its last month and watches
  // must not.
  shared_ = std::make_shared<Shared>();
  auto shared = shared_;
  // The callback holds the block and not the notifier, so it stops the watches of the build being
  // disposed even when shared_ already points to the next one.
  ref().onDispose([shared] { shared->stopWatching(); });
  // Another database (another scope, the session's own reopened) builds the
  // calendar again over it; the old one's reads and watches end with it.
  ref().watch(appDatabaseProvider);
  std::weak_ptr<IntentionCalendarStateNotifier> me = weak_from_this();
  // Another parish chosen: its month is watched instead.
  ref().listen(activeParishIdProvider, [me, shared](const auto &previous, const auto &next) {
    // No previous value, no parish and an empty id all count as the same, so passing from one to
    // another reloads nothing.
    const QString before = previous && *previous ? **previous : QString();
    if (before == next.value_or(QString())) return;
    auto self = me.lock();
    // In the initial state the deferred load is still to come and will read the new parish by
    // itself.
    if (!self || !self->mounted() || self->state().kind == Kind::initial) return;
    // The watches must end before the refresh. The month is the same, so without this reset the
    // fetch would keep the subscription made for the former parish.
    shared->stopWatching();
    platform::state::detach(self->refreshData());
  });
  std::weak_ptr<IntentionCalendarStateNotifier> weak = weak_from_this();
  // The load reads and sets the state, so it waits until build() has returned the first one. The
  // comparison of the blocks drops a load whose build has been replaced in the meantime.
  ref().defer([weak, shared] {
    auto self = weak.lock();
    if (self && self->shared_ == shared) platform::state::detach(self->loadInitialData());
  });
  return IntentionCalendarState{};
}

QCoro::Task<> IntentionCalendarStateNotifier::loadInitialData() {
  // Only the initial state loads. The fetch below sets the loading state before its first wait, so
  // a second call made meanwhile ends here.
  if (!mounted() || state().kind != Kind::initial) co_return;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  if (!shared_->selectedDay) shared_->selectedDay = now;
  if (!shared_->focusedDay) shared_->focusedDay = now;
  auto fetching = fetchMassesAndIntentions(*shared_->focusedDay);
  co_await fetching;
}

// Reads the masses of the day's month, then either subscribes to that month's intentions or, if
// the subscription is already running, shows the fresh masses with the intentions known so far.
// The notifier can be rebuilt, disposed or overtaken during the wait, so its state is noted
// beforehand and its validity checked afterwards.
QCoro::Task<> IntentionCalendarStateNotifier::fetchMassesAndIntentions(QDateTime day) {
  if (!mounted()) co_return;
  std::weak_ptr<IntentionCalendarStateNotifier> weak = weak_from_this();
  auto shared = shared_;
  // If fetch 4 still waits for May when the user turns to June, fetch 5 raises the counter, and
  // fetch 4 ends after its wait without touching the state.
  const quint64 fetch = ++shared->fetches;
  const IntentionCalendarState before = state();
  const bool loaded = before.isLoaded();
  std::optional<QDateTime> rememberedSelected, rememberedFocused;
  std::vector<Intention> remembered = shared->lastIntentions;
  if (loaded) {
    rememberedSelected = before.selectedDay;
    rememberedFocused = before.focusedDay;
    remembered = before.intentions;
  }
  const QDate d = day.toLocalTime().date();
  const bool newMonth = shared->watchedYear != d.year() || shared->watchedMonth != d.month();
  // A refresh within the month leaves the page as it is. Only a first load, a new month or a retry
  // after an error shows the loading state.
  if (!loaded || newMonth) {
    IntentionCalendarState loading;
    loading.kind = Kind::loading;
    setState(loading);
  }
  std::exception_ptr failure;
  std::vector<Mass> masses;
  std::shared_ptr<data::local::AppDatabase> database;
  std::shared_ptr<GetMasses> getMasses;
  std::shared_ptr<WatchMonthlyIntentions> watchMonth;
  std::optional<QString> parishId;
  const quint64 massRead = ++shared->massReads;
  // The exception is kept and handled further down, because the checks for an outdated fetch come
  // first: the failure of an overtaken fetch must not replace the newer result with an error.
  try {
    parishId = ref().read(activeParishIdProvider);
    database = ref().read(appDatabaseProvider);
    getMasses = ref().read(getMassesProvider);
    watchMonth = ref().read(watchMonthlyIntentionsProvider);
    auto reading = calendarMassesOf(database, getMasses, parishId, d);
    masses = co_await reading;
  } catch (...) {
    failure = std::current_exception();
  }
  auto self = weak.lock();
  // A fetch of an earlier build read the database of that build.
  if (!self || !self->mounted() || self->shared_ != shared) co_return;
  // A later fetch decides what is shown.
  if (shared->fetches != fetch) co_return;
  if (failure) {
    IntentionCalendarState error;
    error.kind = Kind::error;
    error.message = QCoreApplication::translate("IntentionCalendarState", "Błąd ładowania danych: %1").arg(describeError(failure));
    setState(error);
    co_return;
  }
  // A mass read started after this one has the newer masses.
  if (shared->massReads == massRead) shared->masses = masses;
  const QDateTime selected = rememberedSelected.value_or(day);
  const QDateTime focused = rememberedFocused.value_or(day);
  // Masses and days are taken from the block when a delivery arrives, not when this function is
  // made. Later deliveries thus carry reloaded masses and the day chosen last; the captured days
  // only fill in when the block has none.
  const auto make = [shared, selected, focused](std::vector<Intention> intentions) {
    IntentionCalendarState s;
    s.kind = Kind::loaded;
    s.intentions = std::move(intentions);
    s.masses = shared->masses;
    s.focusedDay = shared->focusedDay.value_or(focused);
    s.selectedDay = shared->selectedDay.value_or(selected);
    return s;
  };
  if (!shared->month.active() || newMonth) {
    // This has to come before the two assignments, since it sets the watched year and month back
    // to zero.
    shared->stopWatching();
    shared->watchedYear = d.year();
    shared->watchedMonth = d.month();
    // A changed schedule or mass shows at once and stays through the next intention change.
    auto first = std::make_shared<bool>(true);
    // The query returns a constant because only the signal matters: one of the two tables has
    // changed. The data itself is read by reloadMasses().
    shared->schedules = database->watch<int>(
        {QStringLiteral("mass_schedules"), QStringLiteral("masses")}, [](platform::sql::Connection &) { return 0; },
        [weak, first, d](const int &) {
          // The first delivery is skipped, as the masses have just been read. The flag is shared
          // so that copies of the callback see the same value.
          if (std::exchange(*first, false)) return;
          if (auto me = weak.lock(); me && me->mounted()) platform::state::detach(me->reloadMasses(d));
        });
    const auto deliver = [weak, shared, make](std::vector<Intention> intentions) {
      auto me = weak.lock();
      if (!me || !me->mounted() || me->shared_ != shared) return;
      // Kept outside the state too, because the error and loading states carry no intentions.
      shared->lastIntentions = intentions;
      me->setState(make(std::move(intentions)));
    };
    // A month that cannot be read is an error, never an empty month.
    const auto fail = [weak, shared](const QString &why) {
      auto me = weak.lock();
      if (!me || !me->mounted() || me->shared_ != shared) return;
      IntentionCalendarState error;
      error.kind = Kind::error;
      error.message = QCoreApplication::translate("IntentionCalendarState", "Błąd ładowania danych: %1").arg(why);
      me->setState(error);
    };
    // After a change of month the page stays in the loading state until the first event. A failed
    // result and an exception of the stream both end in the error state, while the subscription
    // remains in place for a later event.
    shared->month = watchMonth->call(d.year(), d.month())
                        .listen(
                            [deliver, fail](const Result<IntentionRepository::IntentionList> &event) {
                              if (event.isSuccess()) deliver(event.value());
                              else fail(event.failure().message());
                            },
                            [fail](std::exception_ptr e) { fail(describeError(e)); });
  } else {
    // The running subscription need not send anything now, so the new masses are shown here
    // directly.
    setState(make(remembered));
  }
}

QCoro::Task<> IntentionCalendarStateNotifier::reloadMasses(QDate month) {
  if (!mounted()) co_return;
  std::weak_ptr<IntentionCalendarStateNotifier> weak = weak_from_this();
  auto shared = shared_;
  // Taking a number makes older reads give way, including the one of a fetch still waiting: that
  // fetch then shows the masses stored here instead of its own.
  const quint64 massRead = ++shared->massReads;
  const std::optional<QString> parishId = ref().read(activeParishIdProvider);
  std::vector<Mass> masses;
  try {
    auto reading = calendarMassesOf(ref().read(appDatabaseProvider), ref().read(getMassesProvider), parishId, month);
    masses = co_await reading;
  } catch (...) {
    co_return;  // The masses shown stay; the next change or refresh reads again.
  }
  auto self = weak.lock();
  if (!self || !self->mounted() || self->shared_ != shared || shared->massReads != massRead) co_return;
  // The month may have been left, or its watch stopped, during the wait.
  if (shared->watchedYear != month.year() || shared->watchedMonth != month.month()) co_return;
  // Stored even when the state is not loaded, so the next delivery of intentions shows them.
  shared->masses = std::move(masses);
  if (const auto &s = state(); s.isLoaded()) {
    IntentionCalendarState next = s;
    next.masses = shared->masses;
    setState(next);
  }
}

void IntentionCalendarStateNotifier::onPageChanged(QDateTime focusedDay) {
  if (!mounted()) return;
  const auto &s = state();
  // The error state is left by a month change too.
  if (s.isLoaded() && calendarSameMonth(focusedDay, s.focusedDay)) {
    shared_->focusedDay = focusedDay;
    setState(s.copyWith(focusedDay));
    return;
  }
  // While a load is under way or has not begun, a page change is ignored.
  if (!s.isLoaded() && s.kind != Kind::error) return;
  shared_->focusedDay = focusedDay;
  // In another month the focused day becomes the selected one as well, so the selection does not
  // stay behind in the month just left.
  shared_->selectedDay = focusedDay;
  platform::state::detach(fetchMassesAndIntentions(focusedDay));
}

// Shows the new days at once and then fetches. The fetch follows the selected day, so choosing 2
// June while May is watched loads June. Calls made before the calendar is loaded have no effect.
void IntentionCalendarStateNotifier::onDaySelected(QDateTime selectedDay, QDateTime focusedDay, bool forceRefresh) {
  if (!mounted() || !state().isLoaded()) return;
  const auto &s = state();
  const bool changed = !calendarSameDay(selectedDay, s.selectedDay) || !calendarSameDay(focusedDay, s.focusedDay);
  if (changed) setState(s.copyWith(focusedDay, selectedDay));
  // Set before the fetch starts, because the states it makes take their days from the block.
  shared_->selectedDay = selectedDay;
  shared_->focusedDay = focusedDay;
  if (forceRefresh || changed) platform::state::detach(fetchMassesAndIntentions(selectedDay));
}

QCoro::Task<> IntentionCalendarStateNotifier::refreshData() {
  if (!mounted()) co_return;
  const auto &s = state();
  if (s.isLoaded()) {
    // The days on screen are copied to the block, so that the refreshed state keeps them.
    shared_->selectedDay = s.selectedDay;
    shared_->focusedDay = s.focusedDay;
    auto fetching = fetchMassesAndIntentions(s.focusedDay);
    co_await fetching;
  } else if (s.kind == Kind::error) {
    // A refresh leaves the error state.
    auto fetching = fetchMassesAndIntentions(shared_->focusedDay.value_or(platform::system::nowUtc().toLocalTime()));
    co_await fetching;
  } else {
    // During a load this returns at once, since loadInitialData() acts only in the initial state.
    auto loading = loadInitialData();
    co_await loading;
  }
}

QCoro::Task<> IntentionCalendarStateNotifier::undoableDeleteIntention(QString id) {
  auto repository = ref().read(intentionScreenRepositoryProvider);
  auto &history = ref().container().notifier(commandHistoryProvider);
  // The shared pointer keeps the history alive through the waits below.
  auto historyPtr = history.shared_from_this();
  // The intention is read before it is deleted, because undoing needs a full copy of it.
  auto reading = repository->getIntention(id);
  const auto read = co_await reading;
  const std::optional<Intention> found = read.isSuccess() ? read.value() : std::nullopt;
  // A failed deletion is an error, never a silent success.
  AsyncAction remove = [repository, id]() -> QCoro::Task<> {
    auto deleting = repository->deleteIntention(id);
    const auto result = co_await deleting;
    if (result.isFailure()) throw AppError(result.failure().message());
  };
  // Without a copy there is nothing to restore, so the deletion runs directly and leaves no entry
  // in the history.
  if (!found) {
    co_await remove();
    co_return;
  }
  const Intention intention = *found;
  auto create = ref().read(createIntentionProvider);
  // While the command can be undone the row stays stored, marked deleted,
  // whatever the synchronisation sends and receives meanwhile: the re-add
  // then raises its revision above the deletion's.
  auto held = sync::holdDeletedRows(QStringLiteral("intentions"), QStringList{id});
  // The action does not use held. Capturing it makes it live as long as the command that holds the
  // action.
  AsyncAction restore = [create, intention, held]() -> QCoro::Task<> {
    auto adding = create->call(intention);
    co_await adding;
  };
  auto command = std::make_shared<DeleteCommand<Intention>>(QCoreApplication::translate("IntentionCalendarState", "Usunięto intencję"), remove, restore);
  auto executing = historyPtr->execute(command);
  co_await executing;
}

// Registers nothing in the history; registerUndoableImportIntentions() does that separately. The
// statistics are returned even when the notifier has gone and the refresh is left out.
QCoro::Task<ImportStats> IntentionCalendarStateNotifier::addMultiple(std::vector<Intention> intentions,
                                                                     bool overwriteDuplicates) {
  std::weak_ptr<IntentionCalendarStateNotifier> weak = weak_from_this();
  auto repository = ref().read(intentionScreenRepositoryProvider);
  auto importing = repository->addMultipleIntentionsWithStats(std::move(intentions), overwriteDuplicates);
  const ImportStats stats = co_await importing;
  if (auto self = weak.lock(); self && self->mounted()) {
    auto refreshing = self->refreshData();
    co_await refreshing;
  }
  co_return stats;
}

void IntentionCalendarStateNotifier::registerUndoableImportIntentions(std::vector<Intention> intentions) {
  if (intentions.empty() || !mounted()) return;
  auto repository = ref().read(intentionScreenRepositoryProvider);
  std::weak_ptr<IntentionCalendarStateNotifier> weak = weak_from_this();
  // Both actions own copies of the list and the repository but hold the notifier weakly. They
  // still work after the calendar has closed, and the history does not keep it alive.
  AsyncAction redo = [repository, intentions, weak]() -> QCoro::Task<> {
    for (const auto &i : intentions) {
      auto adding = repository->addIntention(i);
      co_await adding;
    }
    if (auto self = weak.lock(); self && self->mounted()) {
      auto refreshing = self->refreshData();
      co_await refreshing;
    }
  };
  AsyncAction undo = [repository, intentions, weak]() -> QCoro::Task<> {
    for (const auto &i : intentions) {
      // Undoing finds the intentions by id, so the list must carry the ids under which they are
      // stored.
      auto deleting = repository->deleteIntention(i.id);
      co_await deleting;
    }
    if (auto self = weak.lock(); self && self->mounted()) {
      auto refreshing = self->refreshData();
      co_await refreshing;
    }
  };
  // The count fills %n in the label and lets the translation choose its plural form.
  const int count = int(intentions.size());
  const QString label =
      QCoreApplication::translate("IntentionCalendarState", "Cofnij import intencji (%n rekordów)", nullptr, count);
  // Pushed and not executed, unlike the deletion above, which the history runs itself.
  ref().container().notifier(commandHistoryProvider).push(std::make_shared<CallbackCommand>(label, redo, undo));
}

}  // namespace sarvel
