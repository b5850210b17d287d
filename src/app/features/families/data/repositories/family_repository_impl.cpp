/*
 * Puts the household datasource behind calls that report a failure as a value. A one-shot
 * operation starts the datasource's task and hands it to familyGuarded or familyGuardedUnit, which
 * awaits it and turns an exception into a DatabaseFailure. A watch goes through
 * familyGuardedStream, which wraps the values in a Result and turns a throwing setup into a stream
 * of one failure. The shared datasource pointer is the only state, so nothing read is remembered
 * between calls.
 */
#include "features/families/data/repositories/family_repository_impl.h"

#include <functional>

#include "core/registers/register_store.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

// The error text is appended directly, so the phrase has to bring its own separator, as in "Błąd
// usuwania rodziny: ". It is decoded as UTF-8 because the Polish phrases hold letters outside
// ASCII.
DatabaseFailure familyFailure(const char *phrase, const std::exception_ptr &error) {
  return DatabaseFailure(QString::fromUtf8(phrase) + registers::registerErrorText(error));
}

// The operation's value, or its failure under the phrase. Awaited here, not
// through attempt(): one coroutine per value type instead of two.
template <typename T>
QCoro::Task<Result<T>> familyGuarded(QCoro::Task<T> task, const char *phrase) {
  // Stays empty until the await succeeds, and spares T the need for a default constructor.
  std::optional<T> value;
  std::exception_ptr error;
  try {
    value.emplace(co_await task);
  } catch (...) {
    // Only stored here; the result is built after the handler. From then on a set error means that
    // value is empty, so error has to be tested before value is dereferenced.
    error = std::current_exception();
  }
  if (error) co_return Result<T>(familyFailure(phrase, error));
  co_return Result<T>(std::move(*value));
}

// A Task<> yields nothing that an optional<T> could hold, so it cannot go through familyGuarded.
// attempt() gives an outcome instead, and success becomes Unit{}.
QCoro::Task<Result<Unit>> familyGuardedUnit(QCoro::Task<> task, const char *phrase) {
  auto running = platform::state::attempt(std::move(task));
  auto outcome = co_await running;
  if (!outcome.ok()) co_return Result<Unit>(familyFailure(phrase, outcome.error()));
  co_return Result<Unit>(Unit{});
}

// A stream whose setting up failed gives that one failure; later errors of
// the query reach the listener as stream errors. Each value of the source
// becomes the stream's by `keep` (a copy unless told otherwise).
template <typename T, typename Make, typename Keep = std::identity>
platform::state::Stream<Result<T>> familyGuardedStream(Make make, const char *phrase, Keep keep = {}) {
  using Out = platform::state::Stream<Result<T>>;
  try {
    // make runs right here and is not kept, which is why the callers' lambdas may capture their
    // parameters by reference. The returned stream holds copies of source and keep.
    auto source = make();
    return Out([source, keep](typename Out::DataFn onData, typename Out::ErrorFn onError) {
      // With std::identity, keep hands back the source's own value and T(...) makes the copy.
      // Errors go to onError as they are, without the phrase, so a listener has to handle both a
      // failed Result and a stream error.
      return source.listen([onData, keep](const auto &value) { onData(Result<T>(T(keep(value)))); }, onError);
    });
  } catch (...) {
    // Turned into a value while the handler still runs, since std::current_exception() gives
    // nothing after it. The lambda below owns a copy of it.
    const Result<T> failed(familyFailure(phrase, std::current_exception()));
    // The failure is delivered from inside the listen function, before it returns. The
    // Subscription is an empty one, as there is no query behind it to cancel.
    return Out([failed](typename Out::DataFn onData, typename Out::ErrorFn) {
      onData(failed);
      return platform::state::Subscription();
    });
  }
}

}  // namespace

platform::state::Stream<Result<FamilyList>> FamilyRepositoryImpl::watchFamilies(QString parishId) {
  // The one copy of the parish's households on the interface thread: the
  // list state, its readers and the page share it.
  return familyGuardedStream<FamilyList>(
      [&] { return local_->watchFamilies(parishId); }, "Błąd pobierania rodzin: ",
      [](const std::vector<Family> &families) { return std::make_shared<const std::vector<Family>>(families); });
}

QCoro::Task<Result<FamilyList>> FamilyRepositoryImpl::searchFamilies(QString parishId, QString query) {
  return familyGuarded(local_->searchFamilies(std::move(parishId), std::move(query)), "Błąd wyszukiwania rodzin: ");
}

// There are three outcomes: the reading failed and its failure is passed on, the reading worked
// but found no household, which is a failure without error text, or the household itself.
QCoro::Task<Result<Family>> FamilyRepositoryImpl::getFamily(QString id) {
  // The copied pointer lives in the coroutine frame and keeps the datasource alive across the
  // await, even if the repository is destroyed meanwhile.
  auto local = local_;
  auto reading = familyGuarded(local->getFamilyById(std::move(id)), "Błąd pobierania rodziny: ");
  const auto found = co_await reading;
  // Checked before value() is used. The failure is wrapped anew because the reading is a Result of
  // an optional, while the caller gets a Result<Family>.
  if (found.isFailure()) co_return Result<Family>(found.failure());
  if (!found.value()) co_return Result<Family>(DatabaseFailure(QStringLiteral("Nie znaleziono rodziny")));
  co_return Result<Family>(*found.value());
}

// A missing household can arrive as an empty optional inside a successful Result, unlike in
// getFamily, where it is a failure.
platform::state::Stream<Result<std::optional<Family>>> FamilyRepositoryImpl::watchFamily(QString id) {
  return familyGuardedStream<std::optional<Family>>([&] { return local_->watchFamilyById(id); },
                                                    "Błąd obserwowania rodziny: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::addFamily(Family family) {
  return familyGuardedUnit(local_->addFamily(std::move(family)), "Błąd dodawania rodziny: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::updateFamily(Family family) {
  return familyGuardedUnit(local_->updateFamily(std::move(family)), "Błąd aktualizacji rodziny: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::addFamilyWithMembers(Family family, std::vector<FamilyMember> members) {
  return familyGuardedUnit(local_->saveFamilyWithMembers(std::move(family), std::move(members)),
                           "Błąd dodawania rodziny: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::deleteFamily(QString id) {
  return familyGuardedUnit(local_->deleteFamily(std::move(id)), "Błąd usuwania rodziny: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::deleteMultipleFamilies(QStringList ids) {
  // No ids means success without a call to the datasource. This method is not a coroutine itself,
  // so a small one supplies the finished task; its lambda captures nothing, so the task does not
  // depend on the lambda living on.
  if (ids.isEmpty()) {
    auto none = [] () -> QCoro::Task<Result<Unit>> { co_return Result<Unit>(Unit{}); };
    return none();
  }
  return familyGuardedUnit(local_->deleteMultipleFamilies(std::move(ids)), "Błąd masowego usuwania rodzin: ");
}

// The statistics are the task's value, hence familyGuarded and not the Unit variant. An exception
// leaves the caller with a failure and no partial statistics.
QCoro::Task<Result<ImportStats>> FamilyRepositoryImpl::addMultipleWithStats(std::vector<Family> families,
                                                                            bool overwriteDuplicates) {
  return familyGuarded(local_->addMultipleWithStats(std::move(families), overwriteDuplicates), "Błąd importu rodzin: ");
}

platform::state::Stream<Result<std::vector<FamilyMember>>> FamilyRepositoryImpl::watchMembers(QString familyId) {
  return familyGuardedStream<std::vector<FamilyMember>>([&] { return local_->watchMembers(familyId); },
                                                        "Błąd pobierania członków: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::addMember(FamilyMember member) {
  return familyGuardedUnit(local_->addMember(std::move(member)), "Błąd dodawania członka: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::updateMember(FamilyMember member) {
  return familyGuardedUnit(local_->updateMember(std::move(member)), "Błąd aktualizacji członka: ");
}

QCoro::Task<Result<Unit>> FamilyRepositoryImpl::deleteMember(QString id) {
  return familyGuardedUnit(local_->deleteMember(std::move(id)), "Błąd usuwania członka: ");
}

}  // namespace sarvel
