#pragma once

// The list state of the baptism register and the providers around it: the
// page's filter and search text, the repository as its interface, the
// restore of deleted records and the proposal of the next act number.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "l10n/generated/app_localizations.h"
#include "core/domain/import_record.h"
#include "core/registers/ui/register_list_query.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_filter_params.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

// Shown and compared by object: every change is a new state.
struct BaptismState {
  BaptismStatus status = BaptismStatus::initial;
  std::shared_ptr<const std::vector<Baptism>> baptisms = std::make_shared<const std::vector<Baptism>>();
  std::optional<QString> errorMessage;
  std::optional<QString> error;
  bool hasMore = false;
  bool isRefreshing = false;
  std::optional<QString> dataHash;

  const std::vector<Baptism> &rows() const { return *baptisms; }
};

// Brings soft-deleted records back (is_deleted and deleted_at cleared, revision
// raised, audit and outbox written); gives how many came back.
using BaptismRestore = std::function<QCoro::Task<int>(QString parishId, QStringList ids)>;

// The repository the screens use (tests replace it).
extern const platform::state::Provider<std::shared_ptr<BaptismRepository>> baptismScreenRepositoryProvider;
// The register's use cases over the screens' repository.
extern const platform::state::Provider<std::shared_ptr<AddBaptism>> addBaptismProvider;
extern const platform::state::Provider<std::shared_ptr<UpdateBaptism>> updateBaptismProvider;
extern const platform::state::Provider<std::shared_ptr<AddMultipleBaptisms>> addMultipleBaptismsProvider;
extern const platform::state::Provider<std::shared_ptr<AddMultipleBaptismsWithStats>> addMultipleBaptismsWithStatsProvider;
extern const platform::state::Provider<BaptismRestore> baptismRestoreProvider;
// Sends one record to the back end now; true when it is stored there and marked synchronised.
using BaptismSyncNow = std::function<QCoro::Task<bool>(QString id)>;
extern const platform::state::Provider<BaptismSyncNow> baptismSyncNowProvider;
extern const platform::state::StateProvider<std::optional<BaptismFilterParams>> baptismFilterProvider;
extern const platform::state::StateProvider<QString> searchQueryProvider;

// The baptism register's rules for the shared list state: a load never
// offers a next page (only a full older page does), an empty parish
// identifier is loaded as given, errors stay until the next one, and a batch
// save leaves the reload to the live stream.
struct BaptismListTraits {
  using Entity = Baptism;
  using Filter = BaptismFilterParams;
  using Repository = BaptismRepository;
  using State = BaptismState;
  static constexpr auto rowsField = &BaptismState::baptisms;
  static constexpr bool pages = false;
  static constexpr int pageSize = 1000;
  static constexpr qint64 debounceMs = 250;
  static constexpr bool emptyParishLoads = true;
  static constexpr bool keepsErrors = true;
  static constexpr bool quietBatchSave = true;
  static constexpr bool redoRewritesImport = true;

  static const registers::RegisterListDescription<Baptism> &description();
  static std::function<bool(const Baptism &)> filterPredicate(const std::optional<BaptismFilterParams> &filter);
  static const auto &filterProvider() { return baptismFilterProvider; }
  static const auto &searchProvider() { return searchQueryProvider; }
  static std::shared_ptr<BaptismRepository> repository(platform::state::ProviderContainer &c);
  static QString parishOf(const Baptism &b) { return b.parishId(); }
  static QString noParishText() {
    return QCoreApplication::translate("BaptismProviders", "Brak ID parafii do pobrania chrztów.");
  }
  // The repository's own message, as the register shows it.
  static QString failureText(const Failure &f) { return f.message(); }
  // The older pages are those of the current parish.
  static std::optional<QString> pageParish(platform::state::ProviderContainer &c);

  static platform::state::Stream<Result<std::vector<Baptism>>> watch(BaptismRepository &r, QString parish) {
    return r.watchBaptisms(std::move(parish));
  }
  static QCoro::Task<Result<std::vector<Baptism>>> listAll(BaptismRepository &r, QString parish) {
    return r.getBaptisms(std::move(parish));
  }
  static QCoro::Task<Result<Baptism>> get(BaptismRepository &r, QString id) { return r.getBaptism(std::move(id)); }
  static QCoro::Task<Result<Unit>> add(BaptismRepository &r, Baptism b) { return r.addBaptism(std::move(b)); }
  static QCoro::Task<Result<Unit>> update(BaptismRepository &r, Baptism b) { return r.updateBaptism(std::move(b)); }
  static QCoro::Task<Result<Unit>> remove(BaptismRepository &r, QString id) { return r.deleteBaptism(std::move(id)); }
  static QCoro::Task<Result<Unit>> removeMany(BaptismRepository &r, QString parish, QStringList ids) {
    return r.deleteMultipleBaptisms(std::move(parish), std::move(ids));
  }
  static QCoro::Task<Result<Unit>> addMany(BaptismRepository &r, std::vector<Baptism> b) {
    return r.addMultipleBaptisms(std::move(b));
  }
  static QCoro::Task<Result<ImportStats>> addManyWithStats(BaptismRepository &r, std::vector<Baptism> b, bool overwrite) {
    return r.addMultipleBaptismsWithStats(std::move(b), overwrite);
  }
  static QCoro::Task<std::vector<Baptism>> fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                       QDateTime before, int limit);
  static QCoro::Task<int> restore(platform::state::ProviderContainer &c, QString parish, QStringList ids);

  // The local table: its deleted rows stay while an undo can bring them back.
  static constexpr const char *table = "baptisms";
  static QString deletedLabel() { return QCoreApplication::translate("BaptismProviders", "Usunięto chrzest"); }
  static QString undoFailedText();
  static QString importUndoFailedText() {
    return QCoreApplication::translate("BaptismProviders", "Nie udało się cofnąć importu chrztów.");
  }
  static QString importLabel(int n) {
    return QCoreApplication::translate("BaptismProviders", "Cofnij import chrztów (%n rekordów)", nullptr, n);
  }
};

// Compiled once, in baptism_providers.cpp.
extern template class RegisterListNotifier<BaptismListTraits>;

class BaptismNotifier : public RegisterListNotifier<BaptismListTraits> {
 public:
  QCoro::Task<> getBaptisms(std::optional<QString> parishId = std::nullopt) { return reload(std::move(parishId)); }
  QCoro::Task<> deleteBaptism(QString id) { return remove(std::move(id)); }
  // True when the record was deleted.
  QCoro::Task<bool> undoableDeleteBaptism(QString id) { return undoableDelete(std::move(id)); }
  QCoro::Task<bool> undoableBulkDeleteBaptism(QStringList ids) { return undoableBulkDelete(std::move(ids)); }
  // Records a finished import as one command; its undo removes what the
  // import inserted and writes back what it overwrote.
  void registerUndoableImportBaptisms(const std::vector<Baptism> &records) { registerUndoableImport(records); }

  static const registers::RegisterListDescription<Baptism> &description() { return BaptismListTraits::description(); }
  static QString computeBaptismsHash(const std::vector<Baptism> &rows);
};

extern const platform::state::NotifierProvider<BaptismNotifier> baptismNotifierProvider;

// All live baptisms of the current parish, unfiltered, in act-number order: the printouts' snapshot.
extern const platform::state::FutureProvider<std::vector<Baptism>> allBaptismsProvider;

// The next act number of the current year for the current parish, read anew
// from the stored act numbers each time (a second new entry never gets a used one).
QCoro::Task<QString> suggestNextBaptismNumber(platform::state::ProviderContainer &container);
// The parish's baptism numbers a new entry's number is proposed from; none where nothing is proposed.
QCoro::Task<std::optional<QStringList>> baptismActNumbers(platform::state::ProviderContainer &container);

// The text of the delete's undo when it could not bring the records back.
QString baptismUndoFailedText();

}  // namespace sarvel
