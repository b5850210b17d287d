#pragma once

// The list state of the marriage register and the providers around it: the
// page's filter and search text, the repository as the screens use it, the
// restore of deleted records and the immediate send of one record.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/ui/register_list_query.h"
#include "features/sacraments/marriages/domain/entities/marriage_status.h"
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"
#include "features/sacraments/marriages/presentation/providers/marriage_filter_params.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

// Shown and compared by object: every change is a new state.
struct MarriageState {
  MarriageStatus status = MarriageStatus::initial;
  std::shared_ptr<const std::vector<MarriageWithSpouses>> marriages =
      std::make_shared<const std::vector<MarriageWithSpouses>>();
  std::optional<QString> errorMessage;
  std::optional<QString> error;
  bool hasMore = false;
  bool isRefreshing = false;
  std::optional<QString> dataHash;

  const std::vector<MarriageWithSpouses> &rows() const { return *marriages; }
};

// Brings soft-deleted records back; gives how many came back.
using MarriageRestore = std::function<QCoro::Task<int>(QStringList ids)>;
// Sends one record to the back end now; true when it is stored there and marked synchronised.
using MarriageSyncNow = std::function<QCoro::Task<bool>(QString id)>;
// The live local marriages of the parish older than the given date, newest first.
using MarriagesBefore = std::function<QCoro::Task<std::vector<Marriage>>(QString parishId, QDateTime before, int limit)>;

extern const platform::state::Provider<std::shared_ptr<MarriageRepository>> marriageScreenRepositoryProvider;
extern const platform::state::Provider<MarriageRestore> marriageRestoreProvider;
extern const platform::state::Provider<MarriageSyncNow> marriageSyncNowProvider;
extern const platform::state::Provider<MarriagesBefore> marriagesBeforeProvider;
extern const platform::state::StateProvider<std::optional<MarriageFilterParams>> marriageFilterProvider;
extern const platform::state::StateProvider<QString> marriageSearchQueryProvider;
// The page's messages in test mode, printed at its foot.
extern const platform::state::StateProvider<std::optional<QString>> marriagesTestMessageProvider;

class MarriageNotifier : public platform::state::Notifier<MarriageState>,
                         public std::enable_shared_from_this<MarriageNotifier> {
 public:
  static constexpr int kPageSize = 500;
  static constexpr qint64 kDebounceMs = 300;
  static constexpr qint64 kErrorClearMs = 5000;

  MarriageState build() override;

  QCoro::Task<> getMarriages(std::optional<QString> parishId = std::nullopt);
  QCoro::Task<> loadMore();
  QCoro::Task<> addMarriage(Marriage marriage);
  void optimisticallyRemove(const QStringList &ids);
  QCoro::Task<> deleteMarriage(QString id);
  QCoro::Task<> undoableDeleteMarriage(QString id);
  QCoro::Task<> undoableBulkDeleteMarriage(QStringList ids);
  // Records a finished import as one command; its undo removes what the
  // import inserted and writes back what it overwrote.
  void registerUndoableImportMarriages(const std::vector<Marriage> &records);
  QCoro::Task<> addMultiple(std::vector<Marriage> records);
  QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Marriage> records, bool overwriteDuplicates);
  void clearError();

  static QString noParishText();
  static const registers::RegisterListDescription<MarriageWithSpouses> &description();
  static std::function<bool(const MarriageWithSpouses &)> filterPredicate(
      const std::optional<MarriageFilterParams> &filter);
  // Filter, then the search text as typed (lower-cased, not trimmed).
  static std::vector<MarriageWithSpouses> narrow(const std::vector<Marriage> &rows,
                                                 const std::optional<MarriageFilterParams> &filter,
                                                 const QString &search);
  static QString computeMarriagesHash(const std::vector<MarriageWithSpouses> &rows);

 private:
  std::shared_ptr<MarriageRepository> repository() const;
  bool testMode() const;
  std::optional<QString> resolveParishId() const;
  void scheduleFetch(const QString &parishId);
  void applyRows(const std::vector<Marriage> &rows, const std::optional<MarriageFilterParams> &filter,
                 const QString &search);
  void setError(const QString &message, bool alsoError = true);
  void setErrorWithAutoClear();

  std::unique_ptr<platform::system::Timer> timer_;
  std::unique_ptr<platform::system::Timer> errorTimer_;
  std::optional<platform::state::Subscription> subscription_;
  bool disposalRegistered_ = false;
  quint64 generation_ = 0;
  QStringList importInserted_;
  std::vector<Marriage> importOverwritten_;
};

extern const platform::state::NotifierProvider<MarriageNotifier> marriageNotifierProvider;

// The live marriages of the current parish, read once (printouts, selections).
extern const platform::state::FutureProvider<std::vector<Marriage>> allMarriagesProvider;
extern const platform::state::FutureProvider<std::vector<MarriageWithSpouses>> allMarriagesWithSpousesProvider;

// The next act number of the current year for the current parish.
QCoro::Task<QString> suggestNextMarriageNumber(platform::state::ProviderContainer &container);

QString marriageUndoFailedText();

}  // namespace sarvel
