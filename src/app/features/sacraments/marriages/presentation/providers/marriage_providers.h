#pragma once

// The list state of the marriage register and the providers around it: the
// page's filter and search text, the repository as the screens use it, the
// restore of deleted records, the immediate send of one record and the
// register's rules for the shared list notifier.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "l10n/generated/app_localizations.h"
#include "core/domain/import_record.h"
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"
#include "features/sacraments/marriages/presentation/providers/marriage_filter_params.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

// Brings soft-deleted records back; gives how many came back.
using MarriageRestore = std::function<QCoro::Task<int>(QString parishId, QStringList ids)>;
// Sends one record to the back end now; true when it is stored there and marked synchronised.
using MarriageSyncNow = std::function<QCoro::Task<bool>(QString id)>;
// The live local marriages of the parish older than the given date, newest first.
using MarriagesBefore = std::function<QCoro::Task<std::vector<Marriage>>(QString parishId, QDateTime before, int limit)>;

extern const platform::state::Provider<std::shared_ptr<MarriageRepository>> marriageScreenRepositoryProvider;
// The register's use cases over the screens' repository.
extern const platform::state::Provider<std::shared_ptr<AddMarriage>> addMarriageProvider;
extern const platform::state::Provider<std::shared_ptr<UpdateMarriage>> updateMarriageProvider;
extern const platform::state::Provider<std::shared_ptr<AddMultipleMarriages>> addMultipleMarriagesProvider;
extern const platform::state::Provider<std::shared_ptr<AddMultipleMarriagesWithStats>> addMultipleMarriagesWithStatsProvider;
extern const platform::state::Provider<MarriageRestore> marriageRestoreProvider;
extern const platform::state::Provider<MarriageSyncNow> marriageSyncNowProvider;
extern const platform::state::Provider<MarriagesBefore> marriagesBeforeProvider;
extern const platform::state::StateProvider<std::optional<MarriageFilterParams>> marriageFilterProvider;
extern const platform::state::StateProvider<QString> marriageSearchQueryProvider;
// The page's messages in test mode, printed at its foot.
extern const platform::state::StateProvider<std::optional<QString>> marriagesTestMessageProvider;

// The marriage register's rules for the shared list state.
struct MarriageListTraits {
  using Entity = MarriageWithSpouses;
  using Filter = MarriageFilterParams;
  using Repository = MarriageRepository;
  static constexpr bool pages = true;
  static constexpr bool waitsForParish = true;
  static constexpr bool noParishIsError = true;
  static constexpr bool searchAsTyped = true;
  static constexpr bool redoRewritesImport = true;

  static const registers::RegisterListDescription<MarriageWithSpouses> &description();
  static std::function<bool(const MarriageWithSpouses &)> filterPredicate(const std::optional<MarriageFilterParams> &f);
  static const auto &filterProvider() { return marriageFilterProvider; }
  static const auto &searchProvider() { return marriageSearchQueryProvider; }
  static std::shared_ptr<MarriageRepository> repository(platform::state::ProviderContainer &c);
  static QString parishOf(const MarriageWithSpouses &e) { return e.marriage.parishId; }
  static QString testModeParish() { return QStringLiteral("test-parish-id"); }
  // The repository's own message, as the register shows it.
  static QString failureText(const Failure &f) { return f.message(); }

  static platform::state::Stream<Result<std::vector<MarriageWithSpouses>>> watch(MarriageRepository &r, QString parish);
  static QCoro::Task<Result<std::vector<MarriageWithSpouses>>> listAll(MarriageRepository &r, QString parish);
  static QCoro::Task<Result<MarriageWithSpouses>> get(MarriageRepository &r, QString id);
  static QCoro::Task<Result<Unit>> add(MarriageRepository &r, MarriageWithSpouses e) {
    return r.addMarriage(std::move(e.marriage));
  }
  static QCoro::Task<Result<Unit>> update(MarriageRepository &r, MarriageWithSpouses e) {
    return r.updateMarriage(std::move(e.marriage));
  }
  static QCoro::Task<Result<Unit>> remove(MarriageRepository &r, QString id) { return r.deleteMarriage(id); }
  static QCoro::Task<Result<Unit>> removeMany(MarriageRepository &r, QString parish, QStringList ids) {
    return r.deleteMultipleMarriages(std::move(parish), std::move(ids));
  }
  // The page's bulk add and import, through their use cases.
  static QCoro::Task<Result<Unit>> addMany(platform::state::ProviderContainer &c, std::vector<MarriageWithSpouses> e);
  static QCoro::Task<Result<ImportStats>> addManyWithStats(platform::state::ProviderContainer &c,
                                                           std::vector<MarriageWithSpouses> e, bool overwrite);
  static QCoro::Task<std::vector<MarriageWithSpouses>> fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                                   QDateTime before, int limit);
  static QCoro::Task<int> restore(platform::state::ProviderContainer &c, QString parish, QStringList ids);

  static QString noParishText() {
    return QCoreApplication::translate("MarriageProviders", "Brak skonfigurowanej parafii – nie można wczytać małżeństw.");
  }
  // The local table: its deleted rows stay while an undo can bring them back.
  static constexpr const char *table = "marriages";
  static QString deletedLabel() { return QCoreApplication::translate("MarriageProviders", "Usunięto małżeństwo"); }
  static QString undoFailedText() {
    return QCoreApplication::translate("MarriageProviders", "Nie udało się przywrócić usuniętych wpisów małżeństw.");
  }
  static QString importUndoFailedText() {
    return QCoreApplication::translate("MarriageProviders", "Nie udało się cofnąć importu małżeństw.");
  }
  static QString importLabel(int n) {
    return QCoreApplication::translate("MarriageProviders", "Cofnij import małżeństw (%n rekordów)", nullptr, n);
  }

  static std::vector<Marriage> plain(const std::vector<MarriageWithSpouses> &rows);
  static std::vector<MarriageWithSpouses> withSpouses(const std::vector<Marriage> &rows);
};

// Compiled once, in marriage_providers.cpp.
extern template class RegisterListNotifier<MarriageListTraits>;

using MarriageState = RegisterListState<MarriageWithSpouses>;
using MarriageNotifier = RegisterListNotifier<MarriageListTraits>;
extern const platform::state::NotifierProvider<MarriageNotifier> marriageNotifierProvider;

// The live marriages of the current parish, read once (printouts, selections).
extern const platform::state::FutureProvider<std::vector<Marriage>> allMarriagesProvider;
extern const platform::state::FutureProvider<std::vector<MarriageWithSpouses>> allMarriagesWithSpousesProvider;

// The next act number of the current year for the current parish.
QCoro::Task<QString> suggestNextMarriageNumber(platform::state::ProviderContainer &container);

}  // namespace sarvel
