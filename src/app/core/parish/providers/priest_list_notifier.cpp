/*
 * Keeps the priest list in memory in step with the repository and applies the saved display order
 * to it. Adding, updating and deleting write through a use case and then run fetchPriests, so the
 * list shown comes from the repository and not from the edited object. Reordering changes only the
 * state and the preferences. Failures in the repository work become an error text in the state,
 * with the earlier list kept. The providers at the end start a load when a configuration with an
 * id is present and expose the plain list.
 */
#include "core/parish/providers/priest_list_notifier.h"

#include <algorithm>

#include "core/error/exceptions.h"
#include "core/services/platform/platform_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

QString priestListErrorText(const std::exception_ptr &error) { return describeError(error); }

}  // namespace

// An omitted list or flag keeps its present value, while an empty vector counts as given and
// empties the list.
PriestListState PriestListState::copyWith(std::optional<std::vector<Priest>> p, std::optional<bool> loading,
                                          std::optional<QString> e) const {
  PriestListState next;
  next.priests = p ? std::move(*p) : priests;
  next.isLoading = loading.value_or(isLoading);
  next.error = std::move(e);
  return next;
}

PriestListState PriestListNotifier::build() {
  const auto &r = ref();
  container_ = &r.container();
  // Lets live() tell, after a suspension, whether container_ may still be used.
  alive_ = container_->lifetime();
  add_ = r.read(addPriestProvider);
  update_ = r.read(updatePriestProvider);
  delete_ = r.read(deletePriestProvider);
  list_ = r.read(listPriestsProvider);
  return PriestListState{};
}

// Sorts by position in savedOrder. With the saved order b, a and the priests a, c, b, the
// positions are 1, 9999 and 0, which gives b, a, c.
std::vector<Priest> PriestListNotifier::ordered(std::vector<Priest> priests, const QStringList &savedOrder) {
  if (savedOrder.isEmpty()) return priests;
  const auto position = [&savedOrder](const Priest &p) {
    const auto at = savedOrder.indexOf(p.id());
    return at < 0 ? 9999 : at;
  };
  // The sort must be stable, as unlisted priests all share position 9999 and would otherwise lose
  // their own order.
  std::stable_sort(priests.begin(), priests.end(),
                   [&position](const Priest &a, const Priest &b) { return position(a) < position(b); });
  return priests;
}

// Catches its own failures and puts them in the state, so a caller that awaits it sees no
// exception from a failed load.
QCoro::Task<> PriestListNotifier::fetchPriests(QString parishId) {
  // Holds the notifier until the coroutine ends, even if its other owners let go during a
  // suspension.
  auto self = shared_from_this();
  setState(state().copyWith(std::nullopt, true));
  std::exception_ptr failure;
  std::vector<Priest> loaded;
  try {
    auto listing = list_->call(ListPriestsParams{parishId});
    auto priests = co_await listing;
    QStringList savedOrder;
    if (live()) {
      auto prefs = container_->read(preferencesProvider);
      if (prefs) {
        if (const auto stored = prefs->value(QLatin1String(kPriestOrderPrefix) + parishId)) savedOrder = stored->toStringList();
      }
    }
    loaded = ordered(std::move(priests), savedOrder);
  } catch (...) {
    failure = std::current_exception();
  }
  // The container may have ended while the listing was awaited, so the state is left alone then.
  if (!live()) co_return;
  if (failure) setState(state().copyWith(std::nullopt, false, priestListErrorText(failure)));
  else setState(state().copyWith(std::move(loaded), false));
}

// Unmarks every main priest in the loaded list except keepId, one update at a time. A failure
// passes to the caller, which then skips its own write.
QCoro::Task<> PriestListNotifier::clearOtherMains(QString keepId) {
  // A copy, since the state's list may be replaced while an update is awaited.
  const std::vector<Priest> current = state().priests;
  for (const auto &other : current) {
    if (!other.isMain() || other.id() == keepId) continue;
    auto clearing = update_->call(UpdatePriestParams{other.copyWith({.isMain = false})});
    co_await clearing;
  }
}

QCoro::Task<> PriestListNotifier::addPriest(Priest priest) {
  auto self = shared_from_this();
  setState(state().copyWith(std::nullopt, true));
  std::exception_ptr failure;
  try {
    // The other mains are cleared before the write, so the reload that follows already shows the
    // new main priest alone among those known here.
    if (priest.isMain()) {
      auto clearing = clearOtherMains(priest.id());
      co_await clearing;
    }
    auto adding = add_->call(AddPriestParams{priest});
    co_await adding;
    auto reloading = fetchPriests(priest.parishId());
    co_await reloading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && live()) setState(state().copyWith(std::nullopt, false, priestListErrorText(failure)));
}

QCoro::Task<> PriestListNotifier::updatePriest(Priest priest) {
  auto self = shared_from_this();
  setState(state().copyWith(std::nullopt, true));
  std::exception_ptr failure;
  try {
    if (priest.isMain()) {
      auto clearing = clearOtherMains(priest.id());
      co_await clearing;
    }
    auto updating = update_->call(UpdatePriestParams{priest});
    co_await updating;
    auto reloading = fetchPriests(priest.parishId());
    co_await reloading;
  } catch (...) {
    // Reached by a failed clearing or update; a failed reload has already set its own error in
    // fetchPriests.
    failure = std::current_exception();
  }
  if (failure && live()) setState(state().copyWith(std::nullopt, false, priestListErrorText(failure)));
}

QCoro::Task<> PriestListNotifier::deletePriest(QString priestId, QString parishId) {
  auto self = shared_from_this();
  setState(state().copyWith(std::nullopt, true));
  std::exception_ptr failure;
  try {
    auto deleting = delete_->call(DeletePriestParams{priestId});
    co_await deleting;
    auto reloading = fetchPriests(parishId);
    co_await reloading;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && live()) setState(state().copyWith(std::nullopt, false, priestListErrorText(failure)));
}

QCoro::Task<> PriestListNotifier::upsertMainPriest(Priest priest) {
  auto self = shared_from_this();
  std::optional<Priest> main;
  for (const auto &p : state().priests)
    if (p.isMain()) {
      main = p;
      break;
    }
  if (main) {
    // The stored id replaces the one passed in, so the existing record is updated instead of a
    // second main being added.
    auto updating = updatePriest(priest.copyWith({.id = main->id(), .isMain = true}));
    co_await updating;
  } else {
    auto adding = addPriest(priest.copyWith({.isMain = true}));
    co_await adding;
  }
}

// newIndex is the place in the finished list. Moving 0 to 2 in A, B, C first leaves B, C and then
// gives B, C, A.
void PriestListNotifier::reorderPriests(int oldIndex, int newIndex) {
  std::vector<Priest> list = state().priests;
  const int size = static_cast<int>(list.size());
  // An empty list fails this check for any index, so front() below has an element.
  if (oldIndex < 0 || oldIndex >= size || newIndex < 0 || newIndex >= size) return;
  Priest moved = list[oldIndex];
  list.erase(list.begin() + oldIndex);
  list.insert(list.begin() + newIndex, moved);
  QStringList ids;
  for (const auto &p : list) ids << p.id();
  const QString parishId = list.front().parishId();
  setState(state().copyWith(std::move(list)));
  try {
    // Uses the same key that fetchPriests reads, so the next load of this parish keeps the new
    // order.
    if (auto prefs = live() ? container_->read(preferencesProvider) : nullptr) prefs->setValue(QLatin1String(kPriestOrderPrefix) + parishId, ids);
  } catch (...) {
    // The order stays in memory.
  }
}

const platform::state::NotifierProvider<PriestListNotifier> priestListNotifierProvider("priestListNotifierProvider");

const platform::state::Provider<bool> priestsAutoLoaderProvider(
    "priestsAutoLoaderProvider", [](const platform::state::Ref &ref) {
      const auto configuration = ref.watch(parishConfigurationProvider);
      if (configuration && !configuration->id().isEmpty()) {
        const QString id = configuration->id();
        auto *container = &ref.container();
        std::weak_ptr<bool> alive = container->lifetime();
        // fetchPriests sets state as soon as it starts, so the load is deferred out of this
        // provider's own computation. The id is captured by value, and the lifetime token is
        // checked before the container pointer is used.
        ref.defer([container, alive, id] {
          if (alive.expired()) return;
          auto &notifier = container->notifier(priestListNotifierProvider);
          auto loading = notifier.fetchPriests(id);
          platform::state::detach(std::move(loading));
        });
      }
      return true;
    });

const platform::state::Provider<std::vector<Priest>> activePriestsProvider(
    "activePriestsProvider", [](const platform::state::Ref &ref) {
      // Watched for its effect of starting the load; its value is always true and is ignored.
      ref.watch(priestsAutoLoaderProvider);
      return ref.watch(priestListNotifierProvider).priests;
    });

}  // namespace sarvel
