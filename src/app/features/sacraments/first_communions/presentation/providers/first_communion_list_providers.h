#pragma once

// The list state of the first communion register and the providers around it:
// the page's filter and search text and the register's description for the
// shared list notifier.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "l10n/generated/app_localizations.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "features/sacraments/first_communions/domain/repositories/first_communion_repository.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include <QCoreApplication>

namespace sarvel {

struct FirstCommunionFilterParams {
  std::optional<QDateTime> dateFrom;
  std::optional<QDateTime> dateTo;
  // Parts of the school, class and celebrant; stored trimmed and never empty.
  std::optional<QString> school;
  std::optional<QString> schoolClass;
  std::optional<QString> celebrant;
  friend bool operator==(const FirstCommunionFilterParams &, const FirstCommunionFilterParams &) = default;
};

using FirstCommunionStatus = RegisterListStatus;
using FirstCommunionState = RegisterListState<FirstCommunion>;

extern const platform::state::StateProvider<std::optional<FirstCommunionFilterParams>> firstCommunionFilterProvider;
extern const platform::state::StateProvider<QString> firstCommunionSearchQueryProvider;
// The repository the screens use (tests replace it).
extern const platform::state::Provider<std::shared_ptr<FirstCommunionRepository>> firstCommunionScreenRepositoryProvider;
// The register's import use case over the screens' repository.
extern const platform::state::Provider<std::shared_ptr<AddMultipleFirstCommunionsWithStats>>
    addMultipleFirstCommunionsWithStatsProvider;

struct FirstCommunionListTraits {
  using Entity = FirstCommunion;
  using Filter = FirstCommunionFilterParams;
  using Repository = FirstCommunionRepository;
  static constexpr bool pages = false;

  static const registers::RegisterListDescription<FirstCommunion> &description();
  static std::function<bool(const FirstCommunion &)> filterPredicate(const std::optional<FirstCommunionFilterParams> &f);
  static const platform::state::StateProvider<std::optional<FirstCommunionFilterParams>> &filterProvider() {
    return firstCommunionFilterProvider;
  }
  static const platform::state::StateProvider<QString> &searchProvider() { return firstCommunionSearchQueryProvider; }
  static std::shared_ptr<FirstCommunionRepository> repository(platform::state::ProviderContainer &c);
  static QString parishOf(const FirstCommunion &e) { return e.parishId; }

  static platform::state::Stream<Result<std::vector<FirstCommunion>>> watch(FirstCommunionRepository &r, QString parish) {
    return r.watchFirstCommunions(parish);
  }
  static QCoro::Task<Result<std::vector<FirstCommunion>>> listAll(FirstCommunionRepository &r, QString parish);
  static QCoro::Task<Result<FirstCommunion>> get(FirstCommunionRepository &r, QString id) { return r.getFirstCommunion(id); }
  static QCoro::Task<Result<Unit>> add(FirstCommunionRepository &r, FirstCommunion e) {
    return r.addFirstCommunion(e);
  }
  static QCoro::Task<Result<Unit>> update(FirstCommunionRepository &r, FirstCommunion e) {
    return r.updateFirstCommunion(e);
  }
  static QCoro::Task<Result<Unit>> remove(FirstCommunionRepository &r, QString id) { return r.deleteFirstCommunion(id); }
  static QCoro::Task<Result<Unit>> removeMany(FirstCommunionRepository &r, QString parish, QStringList ids) {
    return r.deleteMultipleFirstCommunions(std::move(parish), std::move(ids));
  }
  static QCoro::Task<Result<Unit>> addMany(FirstCommunionRepository &r, std::vector<FirstCommunion> e) {
    return r.addMultipleFirstCommunions(std::move(e));
  }
  // The import stores through the register's use case, as the other callers do.
  static QCoro::Task<Result<ImportStats>> addManyWithStats(platform::state::ProviderContainer &c, std::vector<FirstCommunion> e,
                                                           bool overwrite);
  static QCoro::Task<std::vector<FirstCommunion>> fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                            QDateTime before, int limit);
  static QCoro::Task<int> restore(platform::state::ProviderContainer &c, QString parish, QStringList ids);

  static QString noParishText() {
    return QCoreApplication::translate("FirstCommunionListProviders", "Brak ID parafii do pobrania wpisów I Komunii.");
  }
  // The local table: its deleted rows stay while an undo can bring them back.
  static constexpr const char *table = "first_communions";
  static QString deletedLabel() {
    return QCoreApplication::translate("FirstCommunionListProviders", "Usunięto wpis I Komunii");
  }
  static QString undoFailedText() {
    return QCoreApplication::translate("FirstCommunionListProviders", "Nie udało się cofnąć zmiany w kartotece I Komunii.");
  }
  static QString importLabel(int n) {
    return QCoreApplication::translate("FirstCommunionListProviders", "Cofnij import I Komunii (%n rekordów)", nullptr, n);
  }
};

// Compiled once, in first_communion_list_providers.cpp.
extern template class RegisterListNotifier<FirstCommunionListTraits>;

using FirstCommunionNotifier = RegisterListNotifier<FirstCommunionListTraits>;
extern const platform::state::NotifierProvider<FirstCommunionNotifier> firstCommunionNotifierProvider;

// Sends one entry to the back end at once; true when it went and is marked synchronised.
using FirstCommunionSyncNow = std::function<QCoro::Task<bool>(QString id)>;
extern const platform::state::Provider<FirstCommunionSyncNow> firstCommunionSyncNowProvider;

// All live first communions of the current parish, unfiltered, in act-number order: the printouts' snapshot.
extern const platform::state::FutureProvider<std::vector<FirstCommunion>> allFirstCommunionsProvider;

// The next act number of the current year for the current parish; empty under tests.
QCoro::Task<QString> suggestNextFirstCommunionNumber(platform::state::ProviderContainer &container);

}  // namespace sarvel
