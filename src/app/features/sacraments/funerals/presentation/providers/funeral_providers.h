#pragma once

// The list state of the funeral register and the providers around it: the
// page's filter and search text, the repository as the screens reach it, the
// restore of deleted entries, the sync-now of one entry and the one-shot list
// of all funerals of the current parish.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "l10n/generated/app_localizations.h"
#include "core/domain/import_record.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"
#include "features/sacraments/funerals/presentation/providers/funeral_filter_params.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

// Brings soft-deleted entries back with their saved values (revision raised,
// audit and outbox written); gives how many came back.
using FuneralRestore = std::function<QCoro::Task<int>(QString parishId, QStringList ids)>;
// Sends one entry to the back end now; true when it is stored there and marked synchronised.
using FuneralSyncNow = std::function<QCoro::Task<bool>(QString id)>;
// The older page of the local table: live entries before the time, latest first.
using FuneralPageBefore = std::function<QCoro::Task<std::vector<Funeral>>(QString parishId, QDateTime before)>;

extern const platform::state::Provider<std::shared_ptr<FuneralRepository>> funeralScreenRepositoryProvider;
extern const platform::state::Provider<FuneralRestore> funeralRestoreProvider;
extern const platform::state::Provider<FuneralSyncNow> funeralSyncNowProvider;
extern const platform::state::Provider<FuneralPageBefore> funeralPageBeforeProvider;
extern const platform::state::StateProvider<std::optional<FuneralFilterParams>> funeralFilterProvider;
extern const platform::state::StateProvider<QString> funeralSearchQueryProvider;
// Every live funeral of the current parish, newest funeral first (the funerals book).
extern const platform::state::FutureProvider<std::vector<Funeral>> allFuneralsProvider;

// The funeral register's rules for the shared list state.
struct FuneralListTraits {
  using Entity = Funeral;
  using Filter = FuneralFilterParams;
  using Repository = FuneralRepository;
  static constexpr bool pages = true;
  static constexpr bool waitsForParish = true;
  static constexpr bool noParishShowsEmpty = true;
  static constexpr bool offThread = true;
  static constexpr bool redoRewritesImport = true;

  static const registers::RegisterListDescription<Funeral> &description();
  static std::function<bool(const Funeral &)> filterPredicate(const std::optional<FuneralFilterParams> &f);
  static const auto &filterProvider() { return funeralFilterProvider; }
  static const auto &searchProvider() { return funeralSearchQueryProvider; }
  static std::shared_ptr<FuneralRepository> repository(platform::state::ProviderContainer &c);
  static QString parishOf(const Funeral &e) { return e.parishId; }
  static QString testModeParish() { return QStringLiteral("test_parish"); }
  // The repository's own message, as the register shows it.
  static QString failureText(const Failure &f) { return f.message(); }

  static platform::state::Stream<Result<std::vector<Funeral>>> watch(FuneralRepository &r, QString parish) {
    return r.watchFunerals(parish);
  }
  static QCoro::Task<Result<std::vector<Funeral>>> listAll(FuneralRepository &r, QString parish);
  static QCoro::Task<Result<Funeral>> get(FuneralRepository &r, QString id);
  static QCoro::Task<Result<Unit>> add(FuneralRepository &r, Funeral e) { return r.addFuneral(std::move(e)); }
  static QCoro::Task<Result<Unit>> update(FuneralRepository &r, Funeral e) { return r.updateFuneral(std::move(e)); }
  static QCoro::Task<Result<Unit>> remove(FuneralRepository &r, QString id) { return r.deleteFuneral(id); }
  static QCoro::Task<Result<Unit>> removeMany(FuneralRepository &r, QString parish, QStringList ids) {
    return r.deleteMultipleFunerals(std::move(parish), std::move(ids));
  }
  static QCoro::Task<Result<Unit>> addMany(FuneralRepository &r, std::vector<Funeral> e) {
    return r.addMultipleFunerals(std::move(e));
  }
  static QCoro::Task<Result<ImportStats>> addManyWithStats(FuneralRepository &r, std::vector<Funeral> e, bool overwrite) {
    return r.addMultipleFuneralsWithStats(std::move(e), overwrite);
  }
  static QCoro::Task<std::vector<Funeral>> fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                       QDateTime before, int limit);
  static QCoro::Task<int> restore(platform::state::ProviderContainer &c, QString parish, QStringList ids);

  // The local table: its deleted rows stay while an undo can bring them back.
  static constexpr const char *table = "funerals";
  static QString deletedLabel() { return QCoreApplication::translate("FuneralProviders", "Usunięto pogrzeb"); }
  static QString undoFailedText() {
    return QCoreApplication::translate("FuneralProviders", "Nie udało się przywrócić usuniętych wpisów pogrzebów.");
  }
  static QString importUndoFailedText() {
    return QCoreApplication::translate("FuneralProviders", "Nie udało się cofnąć importu pogrzebów.");
  }
  static QString importLabel(int n) {
    return QCoreApplication::translate("FuneralProviders", "Cofnij import pogrzebów (%n rekordów)", nullptr, n);
  }
};

// Compiled once, in funeral_providers.cpp.
extern template class RegisterListNotifier<FuneralListTraits>;

using FuneralStatus = RegisterListStatus;
using FuneralState = RegisterListState<Funeral>;

class FuneralNotifier : public RegisterListNotifier<FuneralListTraits> {
 public:
  // What the background worker does with one delivery: search, filter, order.
  struct FilterTask {
    std::vector<Funeral> list;
    QString search;  // trimmed, lower-cased
    std::optional<FuneralFilterParams> filter;
  };
  static std::vector<Funeral> filterFunerals(const FilterTask &task);
  static bool matchesFilter(const Funeral &f, const FuneralFilterParams &filter);
};

extern const platform::state::NotifierProvider<FuneralNotifier> funeralNotifierProvider;

// The next act number of the current year for the current parish, read anew each time.
QCoro::Task<QString> suggestNextFuneralNumber(platform::state::ProviderContainer &container);

}  // namespace sarvel
