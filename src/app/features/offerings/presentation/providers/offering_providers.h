#pragma once

// The book of offerings in the provider container: its sources and
// repository, the month the screens show (it follows the calendar), the
// watched gifts of that month, the totals (computed again at every change
// of the book), the categories, and the changes with undo.

#include <QDateTime>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/failures.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/domain/entities/offering_category.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

class OfferingLocalDatasourceImpl;
class OfferingRemoteDatasourceImpl;
class OfferingRepositoryImpl;

struct OfferingsDateRange {
  QDateTime start;
  QDateTime end;
  bool operator==(const OfferingsDateRange &) const = default;

  // The calendar month of a local moment: its first day at 00:00:00 to its last at 23:59:59.
  static OfferingsDateRange monthOf(const QDateTime &moment);
};

// The current month, moved on at the first midnight of the next one.
class OfferingsDateRangeNotifier : public platform::state::Notifier<OfferingsDateRange> {
 public:
  OfferingsDateRange build() override;

 private:
  void armForNextMonth();
  platform::system::Timer timer_;
};

using OfferingTotalsList = std::vector<std::pair<QString, double>>;

extern const platform::state::Provider<std::shared_ptr<OfferingLocalDatasourceImpl>> offeringLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<OfferingRemoteDatasourceImpl>> offeringRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<OfferingRepositoryImpl>> offeringRepositoryProvider;
extern const platform::state::NotifierProvider<OfferingsDateRangeNotifier> offeringsDateRangeProvider;
extern const platform::state::StreamProvider<std::vector<OfferingEntity>> offeringsListProvider;
extern const platform::state::FutureProvider<double> offeringsTotalProvider;
// "today", "week", "month", "year", in this order.
extern const platform::state::FutureProvider<OfferingTotalsList> offeringsQuickStatsProvider;
extern const platform::state::FutureProvider<OfferingTotalsList> offeringsByCategoryProvider;
extern const platform::state::FutureProvider<OfferingTotalsList> offeringsByPaymentMethodProvider;
extern const platform::state::FutureProvider<std::vector<OfferingCategoryEntity>> offeringCategoriesProvider;

// The five figures of the page, in their order.
void invalidateOfferingFigures(platform::state::ProviderContainer &container);

// The import without overwriting, then the five figures invalidated.
QCoro::Task<ImportStats> addMultipleOfferings(platform::state::ProviderContainer &container,
                                              std::vector<OfferingEntity> offerings);
// An add that can be undone (label "Dodano ofiarę"); the failure of the add, if any.
QCoro::Task<std::optional<Failure>> undoableAddOffering(platform::state::ProviderContainer &container,
                                                        OfferingEntity offering);
// A correction that can be undone ("Zaktualizowano ofiarę"), or a plain
// update when no live stored gift is found; the failure, if any.
QCoro::Task<std::optional<Failure>> undoableUpdateOffering(platform::state::ProviderContainer &container,
                                                           OfferingEntity offering);

}  // namespace sarvel
