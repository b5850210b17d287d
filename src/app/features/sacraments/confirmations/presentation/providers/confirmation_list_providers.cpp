/*
 * Connects the confirmation list to its data. The providers at the top hold the filter and search
 * text and hand out the use cases, which work over confirmationScreenRepositoryProvider.
 * ConfirmationListTraits tells the shared RegisterListNotifier, instantiated here, how to
 * describe, filter, read and store entries; fetchBefore and restore go to the local storage
 * directly, the other operations through the repository. Two further entry points give the whole
 * book of the current parish and a proposal for the next act number.
 */
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "features/sacraments/presentation/register_list/register_list_notifier_impl.h"

#include "core/providers/repository_providers.h"
#include "features/sacraments/confirmations/confirmation_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

// Starts without a value, which filterPredicate reads as no filter at all.
const platform::state::StateProvider<std::optional<ConfirmationFilterParams>> confirmationFilterProvider(
    "confirmationFilterProvider", std::optional<ConfirmationFilterParams>{});
const platform::state::StateProvider<QString> confirmationSearchQueryProvider("confirmationSearchQueryProvider",
                                                                              QString());
// Passes on the general repository under a name of its own. The use cases and reads below go
// through it, so replacing this one provider replaces the repository for all of them.
const platform::state::Provider<std::shared_ptr<ConfirmationRepository>> confirmationScreenRepositoryProvider(
    "confirmationScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<ConfirmationRepository> { return ref.watch(confirmationRepositoryProvider); });
const platform::state::Provider<std::shared_ptr<AddMultipleConfirmations>> addMultipleConfirmationsProvider(
    "addMultipleConfirmationsProvider", [](const Ref &ref) {
      return std::make_shared<AddMultipleConfirmations>(ref.watch(confirmationScreenRepositoryProvider));
    });
const platform::state::Provider<std::shared_ptr<AddMultipleConfirmationsWithStats>>
    addMultipleConfirmationsWithStatsProvider("addMultipleConfirmationsWithStatsProvider", [](const Ref &ref) {
      return std::make_shared<AddMultipleConfirmationsWithStats>(ref.watch(confirmationScreenRepositoryProvider));
    });
const platform::state::Provider<QString> confirmationParishCityProvider(
    "confirmationParishCityProvider", [](const Ref &ref) -> QString {
      const auto config = ref.watch(parishConfigurationProvider);
      // A missing configuration and a missing city both give an empty string, so users of the
      // value need no optional.
      return config && config->addressCity() ? config->addressCity()->trimmed() : QString();
    });
const platform::state::Provider<ConfirmationSyncNow> confirmationSyncNowProvider(
    "confirmationSyncNowProvider", [](const Ref &ref) -> ConfirmationSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      // The service handle is captured by value, so the function does not depend on the local
      // variable above. The table name has to be the same as ConfirmationMapper::kTable.
      return [sync](QString id) { return sync->syncSingleRecord(id, QStringLiteral("confirmations")); };
    });
const platform::state::NotifierProvider<ConfirmationNotifier> confirmationNotifierProvider(
    "confirmationNotifierProvider");

// The description is built on the first call and shared from then on. Its entries are positional:
// each {} keeps the place of a slot this register leaves unset, so that the revision reader lands
// in its own slot. The plus sign turns a lambda into a plain function pointer, which is why none
// of them may capture anything.
const registers::RegisterListDescription<Confirmation> &ConfirmationListTraits::description() {
  static const registers::RegisterListDescription<Confirmation> d{
      +[](const Confirmation &e) { return e.id; },
      +[](const Confirmation &e) { return e.certificateNumber; },
      +[](const Confirmation &e) { return e.dateOfConfirmation; },
      +[](const Confirmation &e) { return e.isSynced; },
      +[](const Confirmation &e) { return e.updatedAt; },
      +[](const Confirmation &e) {
        QStringList texts{e.firstName, e.lastName, e.certificateNumber};
        // An absent minister or place is left out instead of being added as an empty text.
        if (e.givenBy) texts << *e.givenBy;
        // The place the list shows.
        if (const auto place = registers::roleOptional(ConfirmationKind::fields(), e, registers::FieldRole::Place)) texts << *place;
        return texts;
      },
      {},
      {},
      {},
      +[](const Confirmation &e) { return e.revision; },
  };
  return d;
}

// Builds the test for one filter setting; an entry has to meet every criterion that is set.
std::function<bool(const Confirmation &)> ConfirmationListTraits::filterPredicate(
    const std::optional<ConfirmationFilterParams> &filter) {
  // With no criterion the returned function is empty. It must be tested before use, since calling
  // an empty std::function throws.
  if (!filter || (!filter->dateFrom && !filter->dateTo && !filter->bishop)) return {};
  const ConfirmationFilterParams f = *filter;
  // Lowered once here rather than for each entry; the predicate lowers the entry's side, which
  // makes the match independent of letter case.
  const QString bishop = f.bishop ? f.bishop->toLower() : QString();
  return [f, bishop](const Confirmation &e) {
    // Both bounds are inclusive and compare date and time: with dateTo at 10 May 00:00, an entry
    // of 10 May 00:00 passes and one of 10 May 08:00 does not.
    if (f.dateFrom && e.dateOfConfirmation < *f.dateFrom) return false;
    if (f.dateTo && e.dateOfConfirmation > *f.dateTo) return false;
    // A part of the name is enough, so "kowal" finds "Kowalski". An entry without a minister fails
    // as soon as this criterion is set.
    if (f.bishop && (!e.givenBy || !e.givenBy->toLower().contains(bishop))) return false;
    return true;
  };
}

std::shared_ptr<ConfirmationRepository> ConfirmationListTraits::repository(platform::state::ProviderContainer &c) {
  return c.read(confirmationScreenRepositoryProvider);
}

// Reads the list once by taking the first value of the watch stream. `r` is a reference used
// inside a coroutine, so the caller has to keep the repository alive until the task ends.
QCoro::Task<Result<std::vector<Confirmation>>> ConfirmationListTraits::listAll(ConfirmationRepository &r, QString parish) {
  auto stream = r.watchConfirmations(parish);
  auto first = platform::state::firstValue(stream);
  co_return co_await first;
}

QCoro::Task<std::vector<Confirmation>> ConfirmationListTraits::fetchBefore(platform::state::ProviderContainer &c,
                                                                         QString parish, QDateTime before, int limit) {
  // Goes to the local datasource, past the repository, and answers bare rows without a Result.
  auto local = c.read(confirmationLocalDatasourceProvider);
  auto fetching = local->fetchConfirmationsBefore(parish, before, limit);
  co_return co_await fetching;
}

QCoro::Task<int> ConfirmationListTraits::restore(platform::state::ProviderContainer &c, QString parish,
                                                 QStringList ids) {
  // The store is made for this one call over the shared database and request queue; the local
  // pointer keeps it alive until the restore has finished.
  auto store = std::make_shared<ConfirmationLocalStore>(c.read(appDatabaseProvider), c.read(databaseRequestQueueProvider));
  auto restoring = store->restore(std::move(parish), std::move(ids));
  co_return co_await restoring;
}

const platform::state::FutureProvider<std::vector<Confirmation>> allConfirmationsProvider(
    "allConfirmationsProvider", [](Ref ref) -> QCoro::Task<std::vector<Confirmation>> {
      // The current parish's book: the printouts name that parish over it.
      QString parish;
      // The chosen parish comes first; the id from the configuration is used just when there is no
      // current parish or its id is empty.
      if (const auto current = ref.watch(currentParishProvider)) parish = current->id;
      if (parish.isEmpty())
        if (const auto config = ref.watch(parishConfigurationProvider)) parish = config->id();
      // Without a parish there is no book to read, so the answer is an empty list and the
      // repository is not touched.
      if (parish.isEmpty()) co_return std::vector<Confirmation>{};
      // This pointer holds the repository during the await below, as listAll takes it by
      // reference.
      auto repo = ref.watch(confirmationScreenRepositoryProvider);
      auto reading = ConfirmationListTraits::listAll(*repo, parish);
      const Result<std::vector<Confirmation>> all = co_await reading;
      // A failed reading is answered like an empty book; the failure itself goes no further.
      if (all.isFailure()) co_return std::vector<Confirmation>{};
      co_return std::vector<Confirmation>(all.value());
    });

// Proposes the act number for a new entry. The register supplies the reading of the numbers in
// use, while proposeRegisterActNumber picks the parish to read and works out the proposal.
QCoro::Task<QString> suggestNextConfirmationNumber(platform::state::ProviderContainer &container) {
  auto repo = container.read(confirmationScreenRepositoryProvider);
  // Capturing the shared pointer by value keeps the repository alive for as long as the function
  // exists.
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto proposing = proposeRegisterActNumber(container, read);
  co_return co_await proposing;
}

// Generates the notifier's code for this register here, where register_list_notifier_impl.h is
// included; other sources can then link to it without that header.
template class RegisterListNotifier<ConfirmationListTraits>;

// Stores many entries and answers the import counts; `overwrite` is handed to the use case
// unchanged.
QCoro::Task<Result<ImportStats>> ConfirmationListTraits::addManyWithStats(platform::state::ProviderContainer &c,
                                                          std::vector<Confirmation> e, bool overwrite) {
  const auto add = c.read(addMultipleConfirmationsWithStatsProvider);
  auto storing = add->call(std::move(e), overwrite);
  co_return co_await storing;
}

// The plain counterpart of addManyWithStats: no overwrite choice, and the answer tells just
// success or failure.
QCoro::Task<Result<Unit>> ConfirmationListTraits::addMany(platform::state::ProviderContainer &c,
                                                 std::vector<Confirmation> e) {
  const auto add = c.read(addMultipleConfirmationsProvider);
  auto storing = add->call(std::move(e));
  co_return co_await storing;
}

}  // namespace sarvel
