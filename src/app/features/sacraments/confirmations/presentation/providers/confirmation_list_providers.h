#pragma once

// The list state of the confirmation register and the providers around it:
// the page's filter and search text and the register's description for the
// shared list notifier.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "l10n/generated/app_localizations.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include <QCoreApplication>

namespace sarvel {

struct ConfirmationFilterParams {
  std::optional<QDateTime> dateFrom;
  std::optional<QDateTime> dateTo;
  // Part of the minister's name; stored trimmed and never empty.
  std::optional<QString> bishop;
  friend bool operator==(const ConfirmationFilterParams &, const ConfirmationFilterParams &) = default;
};

using ConfirmationStatus = RegisterListStatus;
using ConfirmationState = RegisterListState<Confirmation>;

extern const platform::state::StateProvider<std::optional<ConfirmationFilterParams>> confirmationFilterProvider;
extern const platform::state::StateProvider<QString> confirmationSearchQueryProvider;
// The repository the screens use (tests replace it).
extern const platform::state::Provider<std::shared_ptr<ConfirmationRepository>> confirmationScreenRepositoryProvider;
// The register's bulk use cases over the screens' repository.
extern const platform::state::Provider<std::shared_ptr<AddMultipleConfirmations>> addMultipleConfirmationsProvider;
extern const platform::state::Provider<std::shared_ptr<AddMultipleConfirmationsWithStats>>
    addMultipleConfirmationsWithStatsProvider;

struct ConfirmationListTraits {
  using Entity = Confirmation;
  using Filter = ConfirmationFilterParams;
  using Repository = ConfirmationRepository;
  static constexpr bool pages = true;

  static const registers::RegisterListDescription<Confirmation> &description();
  static std::function<bool(const Confirmation &)> filterPredicate(const std::optional<ConfirmationFilterParams> &f);
  static const platform::state::StateProvider<std::optional<ConfirmationFilterParams>> &filterProvider() {
    return confirmationFilterProvider;
  }
  static const platform::state::StateProvider<QString> &searchProvider() { return confirmationSearchQueryProvider; }
  static std::shared_ptr<ConfirmationRepository> repository(platform::state::ProviderContainer &c);
  static QString parishOf(const Confirmation &e) { return e.parishId; }

  static platform::state::Stream<Result<std::vector<Confirmation>>> watch(ConfirmationRepository &r, QString parish) {
    return r.watchConfirmations(parish);
  }
  static QCoro::Task<Result<std::vector<Confirmation>>> listAll(ConfirmationRepository &r, QString parish);
  static QCoro::Task<Result<Confirmation>> get(ConfirmationRepository &r, QString id) { return r.getConfirmation(id); }
  static QCoro::Task<Result<Unit>> add(ConfirmationRepository &r, Confirmation e) { return r.addConfirmation(e); }
  static QCoro::Task<Result<Unit>> update(ConfirmationRepository &r, Confirmation e) {
    return r.updateConfirmation(e);
  }
  static QCoro::Task<Result<Unit>> remove(ConfirmationRepository &r, QString id) { return r.deleteConfirmation(id); }
  static QCoro::Task<Result<Unit>> removeMany(ConfirmationRepository &r, QString parish, QStringList ids) {
    return r.deleteMultipleConfirmations(std::move(parish), std::move(ids));
  }
  static QCoro::Task<Result<Unit>> addMany(platform::state::ProviderContainer &c, std::vector<Confirmation> e);
  // The import stores through the register's use case, as the other callers do.
  static QCoro::Task<Result<ImportStats>> addManyWithStats(platform::state::ProviderContainer &c, std::vector<Confirmation> e,
                                                           bool overwrite);
  static QCoro::Task<std::vector<Confirmation>> fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                            QDateTime before, int limit);
  static QCoro::Task<int> restore(platform::state::ProviderContainer &c, QString parish, QStringList ids);

  static QString noParishText() {
    return QCoreApplication::translate("ConfirmationListProviders", "Brak ID parafii do pobrania bierzmowań.");
  }
  // The local table: its deleted rows stay while an undo can bring them back.
  static constexpr const char *table = "confirmations";
  static QString deletedLabel() {
    return QCoreApplication::translate("ConfirmationListProviders", "Usunięto bierzmowanie");
  }
  static QString undoFailedText() {
    return QCoreApplication::translate("ConfirmationListProviders", "Nie udało się cofnąć zmiany w kartotece bierzmowań.");
  }
  static QString importLabel(int n) {
    return QCoreApplication::translate("ConfirmationListProviders", "Cofnij import bierzmowań (%n rekordów)", nullptr, n);
  }
};

// Compiled once, in confirmation_list_providers.cpp.
extern template class RegisterListNotifier<ConfirmationListTraits>;

using ConfirmationNotifier = RegisterListNotifier<ConfirmationListTraits>;
extern const platform::state::NotifierProvider<ConfirmationNotifier> confirmationNotifierProvider;

// The city of the parish as set up, empty when unknown (the add form's default place).
extern const platform::state::Provider<QString> confirmationParishCityProvider;

// Sends one entry to the back end at once; true when it went and is marked synchronised.
using ConfirmationSyncNow = std::function<QCoro::Task<bool>(QString id)>;
extern const platform::state::Provider<ConfirmationSyncNow> confirmationSyncNowProvider;

// All live confirmations of the current parish, unfiltered, as the store delivers them: the printouts' snapshot.
extern const platform::state::FutureProvider<std::vector<Confirmation>> allConfirmationsProvider;

// The next act number of the current year for the current parish; empty under tests.
QCoro::Task<QString> suggestNextConfirmationNumber(platform::state::ProviderContainer &container);

}  // namespace sarvel
