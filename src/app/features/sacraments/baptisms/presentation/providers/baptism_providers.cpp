/*
 * Connects the baptism screens to storage and gives the shared list notifier its baptism rules.
 * The use cases, the single-record sync, the full list and the act-number readers go through
 * baptismScreenRepositoryProvider, while restoring deleted rows and fetching older pages go to the
 * local store and datasource directly. The list notifier takes its filter and search text from the
 * two state providers and asks BaptismListTraits how to describe, filter, page and restore rows.
 * The last line instantiates that notifier for the whole program.
 */
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "features/sacraments/presentation/register_list/register_list_notifier_impl.h"


#include "core/providers/repository_providers.h"
#include "features/sacraments/baptisms/baptism_providers.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/register_local_store.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/act_number_sort_utils.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "data/local/database_request_queue_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::Ref;

// Passes on the application's repository under a name of its own, so one override reaches the
// readers and use cases below. The restore and the older pages do not pass through here and need
// their own override.
const platform::state::Provider<std::shared_ptr<BaptismRepository>> baptismScreenRepositoryProvider(
    "baptismScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<BaptismRepository> { return ref.watch(baptismRepositoryProvider); });

const platform::state::Provider<BaptismRestore> baptismRestoreProvider(
    "baptismRestoreProvider", [](const Ref &ref) -> BaptismRestore {
      // The returned function shares ownership of the store, which therefore lives as long as a
      // copy of the function does.
      auto store = std::make_shared<registers::RegisterLocalStore<BaptismRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QString parishId, QStringList ids) {
        return store->restore(std::move(parishId), std::move(ids));
      };
    });

const platform::state::Provider<std::shared_ptr<AddBaptism>> addBaptismProvider(
    "addBaptismProvider",
    [](const Ref &ref) { return std::make_shared<AddBaptism>(ref.watch(baptismScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<UpdateBaptism>> updateBaptismProvider(
    "updateBaptismProvider",
    [](const Ref &ref) { return std::make_shared<UpdateBaptism>(ref.watch(baptismScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<AddMultipleBaptisms>> addMultipleBaptismsProvider(
    "addMultipleBaptismsProvider",
    [](const Ref &ref) { return std::make_shared<AddMultipleBaptisms>(ref.watch(baptismScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<AddMultipleBaptismsWithStats>> addMultipleBaptismsWithStatsProvider(
    "addMultipleBaptismsWithStatsProvider", [](const Ref &ref) {
      return std::make_shared<AddMultipleBaptismsWithStats>(ref.watch(baptismScreenRepositoryProvider));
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
        // A failed read counts as not sent; value() is reached only after isSuccess().
        co_return stored.isSuccess() && stored.value().isSynced();
      };
    });

// Starts as an absent filter, for which filterPredicate returns no predicate.
const platform::state::StateProvider<std::optional<BaptismFilterParams>> baptismFilterProvider(
    "baptismFilterProvider", std::optional<BaptismFilterParams>{});
const platform::state::StateProvider<QString> searchQueryProvider("searchQueryProvider", QString());

const platform::state::NotifierProvider<BaptismNotifier> baptismNotifierProvider("baptismNotifierProvider");

QString baptismUndoFailedText() {
  return QCoreApplication::translate("BaptismProviders", "Nie udało się przywrócić usuniętych wpisów chrztu.");
}

// The entries are positional, so their order has to match the fields of RegisterListDescription.
// The unary plus turns each lambda into a plain function pointer, and the whole description is
// built once, on the first call. The last two entries spell out a reference return type; without
// it they would return copies.
const registers::RegisterListDescription<Baptism> &BaptismListTraits::description() {
  static const registers::RegisterListDescription<Baptism> d{
      +[](const Baptism &b) { return b.id(); },
      +[](const Baptism &b) { return b.baptismNumber(); },
      +[](const Baptism &b) { return b.baptismDate(); },
      +[](const Baptism &b) { return b.isSynced(); },
      +[](const Baptism &b) { return b.updatedAt(); },
      +[](const Baptism &b) {
        return QStringList{b.baptizedFirstName(), b.baptizedLastName(), b.baptismNumber(), b.birthCertificateNumber(),
                           b.birthPlace()};
      },
      // The query is one trimmed line, so it never spans two of the texts.
      +[](const Baptism &b, const QString &q) { return registers::RegisterListQuery::containsAllWords(b.listSearchText(), q); },
      +[](const Baptism &b) -> const ActNumberSortUtils::Key & { return b.listKey(); },
      +[](const Baptism &b) -> const QString & { return b.listFingerprint(); },
  };
  return d;
}

// Returns an empty function when there is no filter, so a caller must test it before calling. The
// predicate holds its own copies of the bounds and the name and does not depend on the argument's
// lifetime; the name is lowercased once here instead of once per row.
std::function<bool(const Baptism &)> BaptismListTraits::filterPredicate(const std::optional<BaptismFilterParams> &filter) {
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
    // Both bounds are inclusive, since a row is dropped only when strictly outside them. With an
    // upper bound of 31 March 23:59:59.999, a baptism on 31 March at 00:00 stays and one on 1
    // April at 00:00 goes.
    if (fromAt && before(at, *fromAt)) return false;
    if (toAt && before(*toAt, at)) return false;
    // A name containing a line break matches no row, so it cannot match across two lines of
    // listMinisterText().
    if (!officiant.isEmpty() && (officiant.contains(QLatin1Char('\n')) || !b.listMinisterText().contains(officiant)))
      return false;
    return true;
  };
}

QString BaptismNotifier::computeBaptismsHash(const std::vector<Baptism> &rows) {
  return registers::RegisterListQuery::fingerprint(description(), rows);
}

QString BaptismListTraits::undoFailedText() { return baptismUndoFailedText(); }

std::shared_ptr<BaptismRepository> BaptismListTraits::repository(platform::state::ProviderContainer &c) {
  return c.read(baptismScreenRepositoryProvider);
}

// The parish whose list is shown: an older page of another would mix two books.
std::optional<QString> BaptismListTraits::pageParish(platform::state::ProviderContainer &c) {
  return c.read(activeParishIdProvider);
}

QCoro::Task<std::vector<Baptism>> BaptismListTraits::fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                                 QDateTime before, int limit) {
  // Older pages come from the local datasource, not from the screens' repository.
  auto local = c.read(baptismLocalDatasourceProvider);
  // An invalid position is replaced by the current UTC time, so paging without a starting point
  // begins from now.
  auto reading = local->fetchBaptismsBefore(std::move(parish), before.isValid() ? before : platform::system::nowUtc(),
                                            limit);
  co_return co_await reading;
}

QCoro::Task<int> BaptismListTraits::restore(platform::state::ProviderContainer &c, QString parish, QStringList ids) {
  return restoreRegisterEntries(c.read(baptismRestoreProvider), std::move(parish), std::move(ids));
}

// The Ref is taken by value because the coroutine still needs it after the caller's statement has
// ended.
const platform::state::FutureProvider<std::vector<Baptism>> allBaptismsProvider(
    "allBaptismsProvider", [](Ref ref) -> QCoro::Task<std::vector<Baptism>> {
      // The current parish's book: the printouts name that parish over it.
      QString parish;
      // The current parish comes first and the parish configuration is asked only when that gives
      // no identifier. With neither, the result is an empty list and the repository is not called.
      if (const auto current = ref.watch(currentParishProvider)) parish = current->id;
      if (parish.isEmpty())
        if (const auto config = ref.watch(parishConfigurationProvider)) parish = config->id();
      if (parish.isEmpty()) co_return std::vector<Baptism>{};
      // This is the last watch before the first suspension, so the dependencies are registered by
      // the time the coroutine waits.
      auto repo = ref.watch(baptismScreenRepositoryProvider);
      auto reading = repo->getBaptisms(parish);
      const Result<std::vector<Baptism>> all = co_await reading;
      // A failure also ends as an empty list, so the printouts see no error state from this
      // provider.
      if (all.isFailure()) co_return std::vector<Baptism>{};
      co_return ActNumberSortUtils::sortList(
          all.value(), [](const Baptism &b) { return b.baptismNumber(); },
          [](const Baptism &b) { return b.baptismDate(); });
    });

QCoro::Task<QString> suggestNextBaptismNumber(platform::state::ProviderContainer &container) {
  auto repo = container.read(baptismScreenRepositoryProvider);
  // The reader shares ownership of the repository and is a local of this coroutine, so it stays
  // valid until the awaited proposal is finished.
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto proposing = proposeRegisterActNumber(container, read);
  co_return co_await proposing;
}

// Gives the raw numbers instead of a finished proposal, because the form recalculates its proposal
// when the baptism date changes.
QCoro::Task<std::optional<QStringList>> baptismActNumbers(platform::state::ProviderContainer &container) {
  auto repo = container.read(baptismScreenRepositoryProvider);
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto reading = readRegisterActNumbers(container, read);
  co_return co_await reading;
}

// Matches the extern template declaration in the header. The member bodies come from
// register_list_notifier_impl.h, included above; without this line the other translation units
// would fail to link.
template class RegisterListNotifier<BaptismListTraits>;

}  // namespace sarvel
