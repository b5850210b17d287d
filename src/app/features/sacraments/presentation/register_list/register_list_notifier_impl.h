/*
 * Each call is a static function whose signature is free of the register's row and repository
 * types, so the shared core can reach them through plain members of one table. Rows travel as an
 * untyped shared pointer to an immutable vector, and every call casts it back to the register's
 * own vector before touching it. The notifier hands the finished table to the core on
 * construction; from then on the core reads the state through `meta()` and `rows()` and writes it
 * through `put()`. Row lists are not changed in place: a new vector is made and takes the old
 * one's place.
 */
#pragma once

// A register's traits made into its `RegisterListKind`, and the few members of
// its notifier that read and write its own state; only the register's
// providers file includes this header and instantiates the notifier.

#include <QDateTime>
#include <concepts>
#include <utility>

#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "platform/state/stream.h"

namespace sarvel {

namespace register_list_kind {

// The casts below are unchecked, so rows, filters and repositories may only go to the calls of the
// Traits type that produced them.
template <typename Traits>
struct Calls {
  using E = typename Traits::Entity;
  using Entities = std::vector<E>;
  using Filter = typename Traits::Filter;
  using Repository = typename Traits::Repository;
  using Container = platform::state::ProviderContainer;

  // The pointer must be the address of the vector itself, not of its first entry, and must not be
  // null.
  static const Entities &of(const void *rows) { return *static_cast<const Entities *>(rows); }
  // The pointer has to have been a `Repository *` when `repository()` turned it into void; a
  // pointer to a base class could be misread here.
  static Repository &repo(void *r) { return *static_cast<Repository *>(r); }
  static RegisterRows share(Entities rows) { return std::make_shared<const Entities>(std::move(rows)); }

  static std::size_t count(const void *rows) { return of(rows).size(); }
  static QString idAt(const void *rows, std::size_t at) { return Traits::description().id(of(rows)[at]); }
  static QDateTime dateAt(const void *rows, std::size_t at) { return Traits::description().date(of(rows)[at]); }
  static RegisterRecord recordAt(const void *rows, std::size_t at) { return RegisterRecord(of(rows)[at]); }
  static QString idOf(const RegisterRecord &r) { return Traits::description().id(r.as<E>()); }
  static QString parishOf(const RegisterRecord &r) { return Traits::parishOf(r.as<E>()); }
  static QString parishAt(const void *rows, std::size_t at) { return Traits::parishOf(of(rows)[at]); }
  // Keeps the order and the repeats of the given positions: {2, 0} over a, b, c gives c, a.
  // Positions are not range checked.
  static RegisterRows pick(const void *rows, const std::vector<std::size_t> &at) {
    Entities out;
    out.reserve(at.size());
    for (const std::size_t i : at) out.push_back(of(rows)[i]);
    return share(std::move(out));
  }
  // The older list is copied, so holders of it see no change. Entries present in both lists appear
  // twice in the result.
  static RegisterRows join(const void *rows, const void *more) {
    Entities out = of(rows);
    out.insert(out.end(), of(more).begin(), of(more).end());
    return share(std::move(out));
  }
  static RegisterRows copy(const void *rows) { return share(of(rows)); }

  // No filter leaves `n.filter` null. A set one is stored untyped, and `shownBy` and `filterKey`
  // cast it back to the same Filter type.
  static RegisterListNarrowing narrowing(Container &c) {
    RegisterListNarrowing n;
    if (auto filter = c.read(Traits::filterProvider())) n.filter = std::make_shared<const Filter>(std::move(*filter));
    n.search = c.read(Traits::searchProvider());
    return n;
  }
  // The callback gets no values, so its receiver has to take a new `narrowing()`. Changing both
  // the filter and the search calls it twice.
  static void followNarrowing(const platform::state::Ref &ref, std::function<void()> onChange) {
    ref.listen(Traits::filterProvider(), [onChange](const auto &, const auto &) { onChange(); });
    ref.listen(Traits::searchProvider(), [onChange](const auto &, const auto &) { onChange(); });
  }
  // The filter's predicate; a register that searches the text as typed gets
  // the search folded into it (and `search` emptied for the shared query).
  static std::function<bool(const E &)> shownBy(const RegisterListNarrowing &n, QString &search) {
    std::optional<Filter> filter;
    if (n.filter) filter = *static_cast<const Filter *>(n.filter.get());
    auto pass = Traits::filterPredicate(filter);
    search = n.search;
    if constexpr (requires { Traits::searchAsTyped; }) {
      if constexpr (Traits::searchAsTyped) {
        // The exchange takes the text and empties the out-parameter in one step; otherwise the
        // shared query would apply the search a second time.
        const QString typed = registers::RegisterListQuery::normalisedSearch(std::exchange(search, QString()));
        if (typed.isEmpty()) return pass;
        // Filter and text are captured by value because the predicate outlives this call.
        return [pass, typed](const E &e) {
          // An empty `pass` means that no filter applies, and calling it would throw, hence the
          // test before the call.
          if (pass && !pass(e)) return false;
          // The newline keeps neighbouring texts apart: "ab" and "cd" joined directly would
          // contain "bc", which neither text has.
          return registers::RegisterListQuery::containsAllWords(
              registers::RegisterListQuery::fold(Traits::description().searchTexts(e).join(QLatin1Char('\n'))),
              typed);
        };
      }
    }
    return pass;
  }
  // What the predicate of shownBy is made of: the filter's value and the search.
  static registers::RegisterListQuery::FilterKey filterKey(const RegisterListNarrowing &n) {
    // The search belongs in the key because `shownBy` may fold it into the predicate: with the
    // same filter, "jan" and "jana" must give different keys. A Filter without equality cannot be
    // compared, so it gets the default key.
    if constexpr (std::equality_comparable<Filter>) {
      std::optional<Filter> filter;
      if (n.filter) filter = *static_cast<const Filter *>(n.filter.get());
      return registers::RegisterListQuery::FilterKey::of(std::make_pair(std::move(filter), n.search));
    } else {
      return {};
    }
  }
  static RegisterShownRows narrowAndOrder(const void *rows, const RegisterListNarrowing &n) {
    QString search;
    // Has to run before the query, since it also decides what is left in `search`.
    const auto pass = shownBy(n, search);
    // Without a predicate there is nothing for a key to describe, so the default one is passed.
    auto shown = registers::RegisterListQuery::apply(Traits::description(), of(rows), pass, search,
                                                     pass ? filterKey(n) : registers::RegisterListQuery::FilterKey());
    // Read before the return, because its first element moves the rows away and the size would
    // then be taken from the emptied vector.
    const std::size_t size = shown.rows.size();
    return {share(std::move(shown.rows)), size, std::move(shown.fingerprint)};
  }
  // Uses the same predicate as `narrowAndOrder`, but gives back the rows alone, with no count or
  // fingerprint.
  static RegisterRows narrow(const void *rows, const RegisterListNarrowing &n) {
    QString search;
    const auto pass = shownBy(n, search);
    return share(registers::RegisterListQuery::narrow(Traits::description(), of(rows), pass, search));
  }

  // The untyped pointer still owns the repository. The other calls take it raw, so an owner must
  // be kept until their tasks have finished.
  static std::shared_ptr<void> repository(Container &c) { return Traits::repository(c); }
  static platform::state::Subscription watch(void *r, QString parish, RegisterListKind::RowsListener onRows,
                                             RegisterListKind::FailureListener onFailure,
                                             RegisterListKind::ErrorListener onError) {
    auto stream = Traits::watch(repo(r), std::move(parish));
    return stream.listen(
        [onRows, onFailure](const Result<Entities> &event) {
          // A failed delivery arrives as a value and goes to `onFailure`, apart from the stream's
          // own errors, which go to `onError`. The rows pointer leads into the event, so a
          // listener that keeps the rows must take a `copy()`.
          if (event.isFailure()) onFailure(event.failure());
          else onRows(&event.value());
        },
        onError);
  }
  // A failure is passed on unchanged. A parish without entries succeeds with an empty vector, not
  // a null pointer.
  static QCoro::Task<Result<RegisterRows>> listAll(void *r, QString parish) {
    auto reading = Traits::listAll(repo(r), std::move(parish));
    const Result<Entities> rows = co_await reading;
    if (rows.isFailure()) co_return Result<RegisterRows>::failure(rows.failure());
    co_return Result<RegisterRows>::success(share(rows.value()));
  }
  static QCoro::Task<Result<RegisterRecord>> get(void *r, QString id) {
    auto reading = Traits::get(repo(r), std::move(id));
    const Result<E> entry = co_await reading;
    if (entry.isFailure()) co_return Result<RegisterRecord>::failure(entry.failure());
    co_return Result<RegisterRecord>::success(RegisterRecord(entry.value()));
  }
  // Nothing is awaited here, so `e` ends with this call while the returned task may still run; a
  // trait that suspends has to take its entity by value.
  static QCoro::Task<Result<Unit>> add(void *r, RegisterRecord e) { return Traits::add(repo(r), e.as<E>()); }
  static QCoro::Task<Result<Unit>> update(void *r, RegisterRecord e) { return Traits::update(repo(r), e.as<E>()); }
  static QCoro::Task<Result<Unit>> remove(void *r, QString id) { return Traits::remove(repo(r), std::move(id)); }
  static QCoro::Task<Result<Unit>> removeMany(void *r, QString parish, QStringList ids) {
    return Traits::removeMany(repo(r), std::move(parish), std::move(ids));
  }
  // A register whose bulk stores go through its use cases' providers takes the
  // container; the others store through the repository.
  static QCoro::Task<Result<Unit>> addMany(Container &c, void *r, RegisterRows rows) {
    // The trait gets a reference into `rows`, and this function's share of them ends on return, so
    // a suspending trait needs its own copy or a caller that keeps the rows.
    if constexpr (requires { Traits::addMany(c, of(rows.get())); }) return Traits::addMany(c, of(rows.get()));
    else return Traits::addMany(repo(r), of(rows.get()));
  }
  static QCoro::Task<Result<ImportStats>> addManyWithStats(Container &c, void *r, RegisterRows rows, bool overwrite) {
    if constexpr (requires { Traits::addManyWithStats(c, of(rows.get()), overwrite); })
      return Traits::addManyWithStats(c, of(rows.get()), overwrite);
    else return Traits::addManyWithStats(repo(r), of(rows.get()), overwrite);
  }
  // The trait's task yields plain entities without a Result, so an error can reach the awaiting
  // caller only as an exception.
  static QCoro::Task<RegisterRows> fetchBefore(Container &c, QString parish, QDateTime before, int limit) {
    auto fetching = Traits::fetchBefore(c, std::move(parish), std::move(before), limit);
    co_return share(co_await fetching);
  }

  // Traits assigned without a test are required, and leaving one out stops the build. The tested
  // ones leave the table's default in place when absent, so a misspelt optional name compiles and
  // is silently ignored.
  static RegisterListKind make() {
    RegisterListKind k;
    k.table = Traits::table;
    k.pages = Traits::pages;
    if constexpr (requires { Traits::waitsForParish; }) k.waitsForParish = Traits::waitsForParish;
    if constexpr (requires { Traits::noParishIsError; }) k.noParishIsError = Traits::noParishIsError;
    if constexpr (requires { Traits::noParishShowsEmpty; }) k.noParishShowsEmpty = Traits::noParishShowsEmpty;
    if constexpr (requires { Traits::offThread; }) k.offThread = Traits::offThread;
    if constexpr (requires { Traits::redoRewritesImport; }) k.redoRewritesImport = Traits::redoRewritesImport;
    if constexpr (requires { Traits::emptyParishLoads; }) k.emptyParishLoads = Traits::emptyParishLoads;
    if constexpr (requires { Traits::keepsErrors; }) k.keepsErrors = Traits::keepsErrors;
    if constexpr (requires { Traits::quietBatchSave; }) k.quietBatchSave = Traits::quietBatchSave;
    if constexpr (requires { Traits::pageSize; }) k.pageSize = Traits::pageSize;
    if constexpr (requires { Traits::debounceMs; }) k.debounceMs = Traits::debounceMs;
    if constexpr (requires { Traits::noParishText(); }) k.noParishText = &Traits::noParishText;
    if constexpr (requires(const Failure &f) { Traits::failureText(f); }) k.failureText = &Traits::failureText;
    k.deletedLabel = &Traits::deletedLabel;
    k.undoFailedText = &Traits::undoFailedText;
    if constexpr (requires { Traits::importUndoFailedText(); }) k.importUndoFailedText = &Traits::importUndoFailedText;
    k.importLabel = &Traits::importLabel;
    if constexpr (requires { Traits::testModeParish(); }) k.testModeParish = &Traits::testModeParish;
    if constexpr (requires(Container &c) { Traits::pageParish(c); }) k.pageParish = &Traits::pageParish;
    // Taking these addresses instantiates every call, so a missing repository trait shows up at
    // compile time even if the register never uses it.
    k.count = &count;
    k.idAt = &idAt;
    k.dateAt = &dateAt;
    k.recordAt = &recordAt;
    k.idOf = &idOf;
    k.parishOf = &parishOf;
    k.parishAt = &parishAt;
    k.pick = &pick;
    k.join = &join;
    k.copy = &copy;
    k.narrowing = &narrowing;
    k.followNarrowing = &followNarrowing;
    k.narrowAndOrder = &narrowAndOrder;
    k.narrow = &narrow;
    k.repository = &repository;
    k.watch = &watch;
    k.listAll = &listAll;
    k.get = &get;
    k.add = &add;
    k.update = &update;
    k.remove = &remove;
    k.removeMany = &removeMany;
    k.addMany = &addMany;
    k.addManyWithStats = &addManyWithStats;
    k.fetchBefore = &fetchBefore;
    // Goes in without a wrapper, so the trait's signature itself has to fit the table.
    k.restore = &Traits::restore;
    return k;
  }
};

// The shared list's status as the register's own status enum (the same steps).
template <typename S>
S ownStatus(RegisterListStatus s) {
  // The reverse of `registerListStatusOf`. There is no default branch, so the compiler can warn
  // when a status is added; an unmatched value ends as `initial`.
  switch (s) {
    case RegisterListStatus::loaded: return S::loaded;
    case RegisterListStatus::loading: return S::loading;
    case RegisterListStatus::error: return S::error;
    case RegisterListStatus::initial: break;
  }
  return S::initial;
}

// The reference keeps the constness of the state given: `rows()` reads through it, `put()` assigns
// through it.
template <typename Traits, typename State>
auto &rowsOf(State &s) {
  if constexpr (requires { Traits::rowsField; }) return s.*(Traits::rowsField);
  else return s.entries;
}

}  // namespace register_list_kind

template <typename Traits>
const RegisterListKind &registerListKind() {
  // Made on the first call and kept until the program ends, so all notifiers of a register can
  // refer to the same table.
  static const RegisterListKind kind = register_list_kind::Calls<Traits>::make();
  return kind;
}

template <typename Traits>
RegisterListNotifier<Traits>::RegisterListNotifier() : RegisterListCore(registerListKind<Traits>()) {}

template <typename Traits>
auto RegisterListNotifier<Traits>::build() -> State {
  // The core is set up first; the state then starts from its defaults, which for
  // `RegisterListState` means `initial` with an empty, non-null list.
  buildList();
  return State{};
}

template <typename Traits>
RegisterListMeta RegisterListNotifier<Traits>::meta() const {
  const State &s = this->state();
  // Filled by position: the two texts and the two flags have matching types, so swapping either
  // pair would still compile.
  return {registerListStatusOf(s.status), s.errorMessage, s.error, s.hasMore, s.isRefreshing, s.dataHash};
}

template <typename Traits>
RegisterRows RegisterListNotifier<Traits>::rows() const {
  // Shares the pointer without copying the entries.
  return register_list_kind::rowsOf<Traits>(this->state());
}

template <typename Traits>
void RegisterListNotifier<Traits>::put(const RegisterListMeta &meta, const RegisterRows *rows) {
  // Starting from the current state keeps the rows when none are given, along with any further
  // fields of a register's own state type.
  State next = this->state();
  next.status = register_list_kind::ownStatus<Status>(meta.status);
  next.errorMessage = meta.errorMessage;
  next.error = meta.error;
  next.hasMore = meta.hasMore;
  next.isRefreshing = meta.isRefreshing;
  next.dataHash = meta.dataHash;
  // Null means that the rows stay as they are; clearing the list takes a pointer to an empty
  // vector.
  if (rows) register_list_kind::rowsOf<Traits>(next) = std::static_pointer_cast<const Entities>(*rows);
  // Set once at the end, so status and rows change together.
  this->setState(std::move(next));
}

}  // namespace sarvel
