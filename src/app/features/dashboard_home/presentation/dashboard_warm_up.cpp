#include "features/dashboard_home/presentation/dashboard_warm_up.h"

#include <exception>

#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

constexpr qint64 kSetupWaitMs = 3000;
constexpr qint64 kFigureWaitMs = 2000;

// The figure's load within the bound; its failure or time-out is ignored.
template <typename T, typename P>
QCoro::Task<> settleWithin(ProviderContainer *container, const P *provider) {
  auto settled = platform::state::firstValue(platform::state::settledValues(*container, *provider));
  auto bounded = platform::state::withTimeout(std::move(settled), kFigureWaitMs);
  auto outcome = platform::state::attempt(std::move(bounded));
  co_await outcome;
}

}  // namespace

QCoro::Task<bool> dashboardWarmUp(ProviderContainer &c) {
  ProviderContainer *container = &c;
  const std::weak_ptr<bool> alive = c.lifetime();
  auto setup = platform::state::firstValue(
      platform::state::detail::settledValuesOf<ParishSetupState>(c, parishSetupNotifierProvider));
  auto boundedSetup = platform::state::withTimeout(std::move(setup), kSetupWaitMs);
  auto setupOutcome = platform::state::attempt(std::move(boundedSetup));
  auto outcome = co_await setupOutcome;
  if (alive.expired()) co_return true;
  bool named = false;
  if (outcome.ok() && outcome.value()) {
    const auto &config = outcome.value()->parishConfiguration;
    named = config && !config->name().trimmed().isEmpty();
  }
  if (!named) co_return true;
  // Started side by side, awaited one after the other: the bounds overlap.
  auto intentions = settleWithin<std::vector<Intention>>(container, &upcomingIntentionsUiProvider);
  auto monthIntentions = settleWithin<int>(container, &monthlyIntentionsCountProvider);
  auto monthSacraments = settleWithin<int>(container, &monthlySacramentsCountProvider);
  auto recent = settleWithin<QList<SacramentInfo>>(container, &recentSacramentsProvider(SacramentType::baptism));
  co_await intentions;
  co_await monthIntentions;
  co_await monthSacraments;
  co_await recent;
  co_return true;
}

void prewarmDashboardFigures(ProviderContainer &container) {
  try {
    (void)container.read(upcomingIntentionsUiProvider);
    (void)container.read(baptismsYearCountProvider);
    (void)container.read(confirmationsYearCountProvider);
    (void)container.read(marriagesYearCountProvider);
    (void)container.read(funeralsYearCountProvider);
    (void)container.read(recentSacramentsProvider(SacramentType::baptism));
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: unknown error"));
  }
}

}  // namespace sarvel
