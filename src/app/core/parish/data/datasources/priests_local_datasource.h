#pragma once

// The priests of a parish in the local table priests. Every write also
// queues the change in the sync outbox; deletion is a mark, never a removal.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/sync/outbox_writer.h"
#include "core/parish/domain/entities/priest.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}

class PriestsLocalDataSource {
 public:
  virtual ~PriestsLocalDataSource() = default;
  // The parish's priests not marked deleted, in no particular order.
  virtual QCoro::Task<std::vector<Priest>> listPriests(QString parishId) = 0;
  virtual QCoro::Task<> addPriest(Priest priest) = 0;
  // Writes names, title and main flag; marks the row unsynchronised, now.
  virtual QCoro::Task<> updatePriest(Priest priest) = 0;
  // Gives the revision the deletion left, which its direct mark names.
  virtual QCoro::Task<qint64> deletePriest(QString id) = 0;
  // The stored row of that id, deleted or not; lets background completions
  // see whether a newer local change came first.
  virtual QCoro::Task<std::optional<Priest>> findPriest(QString id) = 0;
};

class PriestsLocalDataSourceImpl : public PriestsLocalDataSource {
 public:
  explicit PriestsLocalDataSourceImpl(std::shared_ptr<data::local::AppDatabase> database);

  QCoro::Task<std::vector<Priest>> listPriests(QString parishId) override;
  QCoro::Task<> addPriest(Priest priest) override;
  QCoro::Task<> updatePriest(Priest priest) override;
  QCoro::Task<qint64> deletePriest(QString id) override;
  QCoro::Task<std::optional<Priest>> findPriest(QString id) override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  OutboxWriter outbox_;
};

}  // namespace sarvel
