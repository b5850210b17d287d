#pragma once

// The list state of the baptism register and the providers around it: the
// page's filter and search text, the repository as its interface, the
// restore of deleted records and the proposal of the next act number.

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/ui/register_list_query.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_filter_params.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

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
using BaptismRestore = std::function<QCoro::Task<int>(QStringList ids)>;

// The repository the screens use (tests replace it).
extern const platform::state::Provider<std::shared_ptr<BaptismRepository>> baptismScreenRepositoryProvider;
extern const platform::state::Provider<BaptismRestore> baptismRestoreProvider;
// Sends one record to the back end now; true when it is stored there and marked synchronised.
using BaptismSyncNow = std::function<QCoro::Task<bool>(QString id)>;
extern const platform::state::Provider<BaptismSyncNow> baptismSyncNowProvider;
extern const platform::state::StateProvider<std::optional<BaptismFilterParams>> baptismFilterProvider;
extern const platform::state::StateProvider<QString> searchQueryProvider;

class BaptismNotifier : public platform::state::Notifier<BaptismState>,
                        public std::enable_shared_from_this<BaptismNotifier> {
 public:
  static constexpr int kPageSize = 1000;
  static constexpr qint64 kDebounceMs = 250;

  BaptismState build() override;

  QCoro::Task<> getBaptisms(std::optional<QString> parishId = std::nullopt);
  QCoro::Task<> loadMore();
  void optimisticallyRemove(const QStringList &ids);
  QCoro::Task<> deleteBaptism(QString id);
  QCoro::Task<> undoableDeleteBaptism(QString id);
  QCoro::Task<> undoableBulkDeleteBaptism(QStringList ids);
  // Records a finished import as one command; its undo removes what the
  // import inserted and writes back what it overwrote.
  void registerUndoableImportBaptisms(const std::vector<Baptism> &records);
  QCoro::Task<> addMultiple(std::vector<Baptism> records);
  QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Baptism> records, bool overwriteDuplicates);

  static const registers::RegisterListDescription<Baptism> &description();
  static std::function<bool(const Baptism &)> filterPredicate(const std::optional<BaptismFilterParams> &filter);
  static QString computeBaptismsHash(const std::vector<Baptism> &rows);

 private:
  std::shared_ptr<BaptismRepository> repository() const;
  std::optional<QString> resolveParishId(bool watch) const;
  void scheduleFetch(const QString &parishId);
  void applyRows(const std::vector<Baptism> &rows, const std::optional<BaptismFilterParams> &filter,
                 const QString &search);
  void setError(const QString &message);

  std::unique_ptr<platform::system::Timer> timer_;
  std::optional<platform::state::Subscription> subscription_;
  bool disposalRegistered_ = false;
  quint64 generation_ = 0;
  // What the import batches since the last recorded import inserted and overwrote.
  QStringList importInserted_;
  std::vector<Baptism> importOverwritten_;
};

extern const platform::state::NotifierProvider<BaptismNotifier> baptismNotifierProvider;

// The next act number of the current year for the current parish, read anew
// from the stored act numbers each time (a second new entry never gets a used one).
QCoro::Task<QString> suggestNextBaptismNumber(platform::state::ProviderContainer &container);

// The text of the delete's undo when it could not bring the records back.
QString baptismUndoFailedText();

}  // namespace sarvel
