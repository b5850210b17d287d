#pragma once

// The book of offerings over its local and back-end sources: every change
// written locally and reported done, the gift then pushed in the background
// within the remote time-out and marked synchronised only while the row
// still holds the pushed state; the parish's gifts and categories followed
// from the back end by two process-wide realtime streams that start again
// after an error.

#include <functional>
#include <memory>
#include <optional>

#include "features/offerings/domain/repositories/offering_repository.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}
class OfferingLocalDatasourceImpl;
class OfferingRemoteDatasource;

class OfferingRepositoryImpl : public OfferingRepository {
 public:
  // The parish selected in the frame; none while there is none.
  using ParishSource = std::function<std::optional<QString>()>;

  struct Options {
    // Follows the back end's rows; off by default under the test runner.
    std::optional<bool> followBackend;
  };

  OfferingRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database,
                         std::shared_ptr<OfferingRemoteDatasource> remote, ParishSource parish, Options options = {});
  ~OfferingRepositoryImpl() override;

  QCoro::Task<Result<std::optional<OfferingEntity>>> getOffering(QString id) override;
  platform::state::Stream<Result<Offerings>> watchOfferingsInRange(QDateTime start, QDateTime end) override;
  QCoro::Task<Result<Unit>> addOffering(OfferingEntity offering) override;
  QCoro::Task<Result<Unit>> updateOffering(OfferingEntity offering) override;
  QCoro::Task<Result<Unit>> deleteOffering(QString id) override;
  QCoro::Task<Result<Unit>> addMultipleOfferings(Offerings offerings) override;
  QCoro::Task<ImportStats> addMultipleOfferingsWithStats(Offerings offerings, bool overwriteDuplicates = false) override;
  QCoro::Task<Result<Categories>> getCategories() override;
  QCoro::Task<Result<Unit>> ensureSystemCategories() override;
  QCoro::Task<Result<double>> getTotalForDateRange(QDateTime start, QDateTime end) override;
  QCoro::Task<Result<Totals>> getTotalsByCategory(QDateTime start, QDateTime end) override;
  QCoro::Task<Result<Totals>> getTotalsByPaymentMethod(QDateTime start, QDateTime end) override;

  const std::shared_ptr<OfferingLocalDatasourceImpl> &local() const;
  // Forgets the parishes whose system categories were ensured (another parish chosen).
  void clearCachedParishId();

  // The bound of a background back-end call: 10 s, 1 s under the test runner.
  static int remoteTimeoutMs();
  // The parish the realtime streams follow; empty when none is open.
  static QString followedParishId();
  // Ends both process-wide streams (sign-out, tests).
  static void stopRemoteStreams();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace sarvel
