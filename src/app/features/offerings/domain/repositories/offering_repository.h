#pragma once

// The book of offerings as the screens, the scan input and the assistant
// reach it: local first, every change reported done after the local write.

#include <QDateTime>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/domain/entities/offering_category.h"
#include "platform/state/stream.h"

namespace sarvel {

class OfferingRepository {
 public:
  using Offerings = std::vector<OfferingEntity>;
  using Categories = std::vector<OfferingCategoryEntity>;
  // Totals keyed by a name, in the order of the statement.
  using Totals = std::vector<std::pair<QString, double>>;

  virtual ~OfferingRepository() = default;

  // None for an unknown or deleted gift.
  virtual QCoro::Task<Result<std::optional<OfferingEntity>>> getOffering(QString id) = 0;
  // The current parish's live gifts from start to end (inclusive), newest first.
  virtual platform::state::Stream<Result<Offerings>> watchOfferingsInRange(QDateTime start, QDateTime end) = 0;
  virtual QCoro::Task<Result<Unit>> addOffering(OfferingEntity offering) = 0;
  virtual QCoro::Task<Result<Unit>> updateOffering(OfferingEntity offering) = 0;
  virtual QCoro::Task<Result<Unit>> deleteOffering(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addMultipleOfferings(Offerings offerings) = 0;
  virtual QCoro::Task<ImportStats> addMultipleOfferingsWithStats(Offerings offerings, bool overwriteDuplicates = false) = 0;
  virtual QCoro::Task<Result<Categories>> getCategories() = 0;
  virtual QCoro::Task<Result<Unit>> ensureSystemCategories() = 0;
  virtual QCoro::Task<Result<double>> getTotalForDateRange(QDateTime start, QDateTime end) = 0;
  virtual QCoro::Task<Result<Totals>> getTotalsByCategory(QDateTime start, QDateTime end) = 0;
  virtual QCoro::Task<Result<Totals>> getTotalsByPaymentMethod(QDateTime start, QDateTime end) = 0;
};

}  // namespace sarvel
