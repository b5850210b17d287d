#pragma once

// The register figures of the dashboard, read straight from the local tables.

#include <QList>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/error/result.h"
#include "features/sacraments/domain/entities/sacrament_info.h"
#include "features/sacraments/domain/entities/sacrament_type.h"

namespace sarvel {

// A count per register, kept in the order the registers were put in.
class SacramentCounts {
 public:
  using Entry = std::pair<SacramentType, int>;
  // Replaces the count of a register already present, in its place.
  void insert(SacramentType type, int count);
  bool contains(SacramentType type) const;
  // 0 for a register that is not present.
  int value(SacramentType type) const;
  const std::vector<Entry> &entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool operator==(const SacramentCounts &) const = default;

 private:
  std::vector<Entry> entries_;
};

class SacramentRepository {
 public:
  virtual ~SacramentRepository() = default;
  // All five registers, in the order baptism, confirmation, marriage, funeral, firstCommunion.
  virtual QCoro::Task<Result<SacramentCounts>> getYearlySacramentCounts(int year) = 0;
  virtual QCoro::Task<Result<int>> getMonthlySacramentCount(SacramentType type, int year, int month) = 0;
  // Newest first, at most three.
  virtual QCoro::Task<Result<QList<SacramentInfo>>> getRecentSacraments(SacramentType type, int limit) = 0;
};

}  // namespace sarvel
