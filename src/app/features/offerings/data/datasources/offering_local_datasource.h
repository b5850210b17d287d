#pragma once

// The local book of offerings over the tables offerings and
// offering_categories: single writes with their audit entry, the soft
// deletion, the parish's gifts of a period and their totals (aggregate
// statements with bound values), the system categories, the file import
// matched by payment reference, the marks of a finished send and the
// copies of the back end's live rows.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/domain/entities/offering_category.h"
#include "platform/state/stream.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

struct OfferingRegister;
struct OfferingCategoryRegister;
namespace registers {
template <typename Traits>
class RegisterLocalStore;
}

// Totals keyed by a name, in the order the statement gives them.
using OfferingTotals = std::vector<std::pair<QString, double>>;


// What an import did, and the gifts it stored as new rows, as stored (a
// file's id that is no UUID gets a fresh one).
struct OfferingImportResult {
  ImportStats stats;
  QStringList insertedIds;
  std::vector<OfferingEntity> inserted;
};

class OfferingLocalDatasource {
 public:
  virtual ~OfferingLocalDatasource() = default;
  virtual QCoro::Task<std::vector<OfferingCategoryEntity>> getCategories(QString parishId) const = 0;
  virtual QCoro::Task<> upsertOffering(OfferingEntity offering) = 0;
  virtual QCoro::Task<std::optional<OfferingEntity>> getOfferingById(QString id) const = 0;
  virtual QCoro::Task<> deleteOffering(QString id) = 0;
  virtual QCoro::Task<OfferingImportResult> importOfferings(std::vector<OfferingEntity> offerings,
                                                            bool overwriteDuplicates) = 0;
};

class OfferingLocalDatasourceImpl : public OfferingLocalDatasource {
 public:
  explicit OfferingLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database);
  ~OfferingLocalDatasourceImpl() override;

  const std::shared_ptr<data::local::AppDatabase> &database() const;

  // The parish's live categories, as the database returns them.
  QCoro::Task<std::vector<OfferingCategoryEntity>> getCategories(QString parishId) const override;
  // Inserts, or updates the stored row with its revision raised; one audit entry "upsert".
  QCoro::Task<> upsertOffering(OfferingEntity offering) override;
  // Deleted or not.
  QCoro::Task<std::optional<OfferingEntity>> getOfferingById(QString id) const override;
  // Marks the row deleted and not synchronised (its revision raised, its
  // times kept); one audit entry "delete" when the row existed.
  QCoro::Task<> deleteOffering(QString id) override;
  // The file's gifts in one transaction, matched by payment reference within
  // the parish; every insert and merge queued in the outbox after the commit.
  QCoro::Task<OfferingImportResult> importOfferings(std::vector<OfferingEntity> offerings,
                                                    bool overwriteDuplicates) override;

  // The five system categories the parish lacks by name (deleted ones count), inserted unsynchronised.
  QCoro::Task<int> ensureSystemCategories(QString parishId) const;

  // Live gifts of the parish dated from start to end (both inclusive), newest
  // first; again after every change of the table.
  platform::state::Stream<std::vector<OfferingEntity>> watchInRange(QString parishId, QDateTime start,
                                                                    QDateTime end) const;
  // The gifts and the paid intentions' stipends (paidIntentionsTotal) of the range.
  QCoro::Task<double> totalForRange(QString parishId, QDateTime start, QDateTime end) const;
  // "Bez kategorii" for gifts without a known category; the paid intentions'
  // stipends under the mass stipends' category; largest first.
  QCoro::Task<OfferingTotals> totalsByCategory(QString parishId, QDateTime start, QDateTime end) const;
  // By the stored name, "other" for none; the paid intentions' stipends
  // under paidIntentionsChannel().
  QCoro::Task<OfferingTotals> totalsByPaymentMethod(QString parishId, QDateTime start, QDateTime end) const;
  // The stipends of the parish's paid intentions booked from start to end,
  // save those whose gift the book holds (an offering names the intention).
  QCoro::Task<double> paidIntentionsTotal(QString parishId, QDateTime start, QDateTime end) const;

  // The gifts' rows not yet synchronised, as the back-fill queues them (a
  // single write queues no entry), and the marks of what the back end took.
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const;
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const;

  // The back end's live rows of the parish, synchronised, in one
  // transaction; rows of another parish are dropped, an unsent local change
  // and a row of a higher revision stay.
  QCoro::Task<> storeReceived(std::vector<OfferingEntity> offerings, QString parishId) const;
  QCoro::Task<> storeReceivedCategories(std::vector<OfferingCategoryEntity> categories, QString parishId) const;

  // Kit shapes.
  QCoro::Task<> add(OfferingEntity offering) { return upsertOffering(std::move(offering)); }
  QCoro::Task<> remove(QString id) { return deleteOffering(std::move(id)); }
  QCoro::Task<std::optional<OfferingEntity>> findLive(QString id);

 private:
  std::shared_ptr<registers::RegisterLocalStore<OfferingRegister>> store_;
  std::shared_ptr<registers::RegisterLocalStore<OfferingCategoryRegister>> categories_;
};

}  // namespace sarvel
