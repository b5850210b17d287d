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

#include "core/domain/import_record.h"
#include "core/registers/ui/register_list_query.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"
#include "features/sacraments/funerals/presentation/providers/funeral_filter_params.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

enum class FuneralStatus { initial, loading, loaded, error };

// Shown and compared by object: every change is a new state.
struct FuneralState {
  FuneralStatus status = FuneralStatus::initial;
  std::shared_ptr<const std::vector<Funeral>> funerals = std::make_shared<const std::vector<Funeral>>();
  std::optional<QString> errorMessage;
  std::optional<QString> error;
  bool hasMore = false;
  bool isRefreshing = false;
  std::optional<QString> dataHash;

  const std::vector<Funeral> &rows() const { return *funerals; }
};

// Brings soft-deleted entries back with their saved values (revision raised,
// audit and outbox written); gives how many came back.
using FuneralRestore = std::function<QCoro::Task<int>(QStringList ids)>;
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

class FuneralNotifier : public platform::state::Notifier<FuneralState>,
                        public std::enable_shared_from_this<FuneralNotifier> {
 public:
  static constexpr int kPageSize = 500;
  static constexpr qint64 kDebounceMs = 300;
  static constexpr qint64 kErrorClearMs = 5000;

  FuneralState build() override;

  QCoro::Task<> getFunerals(std::optional<QString> parishId = std::nullopt);
  QCoro::Task<> loadMore();
  QCoro::Task<> addFuneral(Funeral funeral);
  QCoro::Task<> updateFuneral(Funeral funeral);
  QCoro::Task<> deleteFuneral(QString id);
  void optimisticallyRemove(const QStringList &ids);
  QCoro::Task<> undoableDeleteFuneral(QString id);
  QCoro::Task<> undoableBulkDeleteFuneral(QStringList ids);
  // Records a finished import as one command; its undo removes what the
  // import inserted and writes back what it overwrote.
  void registerUndoableImportFunerals(const std::vector<Funeral> &entries);
  QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Funeral> entries, bool overwriteDuplicates);
  QCoro::Task<> addMultiple(std::vector<Funeral> entries);

  // What the background worker does with one emission: search, filter, order.
  struct FilterTask {
    std::vector<Funeral> list;
    QString search;  // trimmed, lower-cased
    std::optional<FuneralFilterParams> filter;
  };
  static std::vector<Funeral> filterFunerals(const FilterTask &task);
  static bool matchesFilter(const Funeral &f, const FuneralFilterParams &filter);
  static QString computeFuneralsHash(const std::vector<Funeral> &rows);
  static const registers::RegisterListDescription<Funeral> &description();
  // Worker runs whose result was dropped because a newer one was started.
  int discardedRuns() const { return discarded_; }

 private:
  std::shared_ptr<FuneralRepository> repository() const;
  QString resolveParishId(const std::optional<QString> &given) const;
  void scheduleFetch(const QString &parishId);
  void startFilter(std::vector<Funeral> list, QString search, std::optional<FuneralFilterParams> filter,
                   quint64 generation);
  void applyResult(std::vector<Funeral> rows, quint64 generation, quint64 run);
  void setError(const QString &message, bool transient);

  std::unique_ptr<platform::system::Timer> timer_;
  std::unique_ptr<platform::system::Timer> errorTimer_;
  std::optional<platform::state::Subscription> subscription_;
  bool disposalRegistered_ = false;
  quint64 generation_ = 0;
  quint64 run_ = 0;
  int discarded_ = 0;
  // What the import batches since the last recorded import inserted and overwrote.
  QStringList importInserted_;
  std::vector<Funeral> importOverwritten_;
};

extern const platform::state::NotifierProvider<FuneralNotifier> funeralNotifierProvider;

// The next act number of the current year for the current parish, read anew each time.
QCoro::Task<QString> suggestNextFuneralNumber(platform::state::ProviderContainer &container);

}  // namespace sarvel
